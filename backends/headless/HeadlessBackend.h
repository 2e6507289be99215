#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fake/RecordingLog.h"
#include "headless/FolderResources.h"
#include "headless/HeadlessCalendar.h"
#include "headless/HeadlessHost.h"
#include "headless/HeadlessPhone.h"
#include "headless/RecordingRenderer.h"
#include "headless/SvgSpriteCatalog.h"
#include "platform/engine/Engine.h"

namespace corvela::backends {

// The engine with no window and no sound, on a clock the test drives and with scripted
// touches. Text resources come from the assets folder, sprites from its sprites/ folder.
// Touch positions are virtual units in the world, turned into pixels as a device would send.
class HeadlessBackend {
  public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessBackend(const std::filesystem::path& assets);

    engine::Engine& Engine() { return engine_; }
    HeadlessHost& Host() { return host_; }
    HeadlessPhone& Phone() { return phone_; }
    HeadlessCalendar& Calendar() { return calendar_; }
    SvgSpriteCatalog& Sprites() { return sprites_; }
    RecordingLog& Log() { return log_; }
    const engine::DrawList& LastDrawList() const { return renderer_.Last(); }
    const RecordingRenderer& Renderer() const { return renderer_; }
    RecordingRenderer& Renderer() { return renderer_; }

    // Runs frames of `frame` seconds until `seconds` have passed; the last frame is shorter
    // when `frame` does not divide `seconds`.
    void Advance(double seconds, double frame = kFrame);
    void Frame(double seconds = kFrame) { engine_.Tick(seconds); }

    void Press(engine::Vec2 point, int finger = 0);
    void MoveTo(engine::Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    // One move to each point in turn.
    void DragAlong(const std::vector<engine::Vec2>& points, int finger = 0);

    // The centre of the named object's collider box (else widget rectangle, else position).
    std::optional<engine::Vec2> CenterOf(std::string_view objectName);
    // These return false, touching nothing, when an object of that name does not exist.
    bool PressOn(std::string_view objectName, int finger = 0);
    bool DragThrough(const std::vector<std::string>& objectNames, int finger = 0);
    bool Tap(std::string_view objectName);

  private:
    void Send(engine::TouchEvent::Phase phase, engine::Vec2 point, int finger);

    HeadlessHost host_;
    HeadlessPhone phone_;
    HeadlessCalendar calendar_;
    FolderResources resources_;
    SvgSpriteCatalog sprites_;
    RecordingRenderer renderer_;
    RecordingLog log_;
    engine::Engine engine_;
    engine::Vec2 last_;
};

}  // namespace corvela::backends

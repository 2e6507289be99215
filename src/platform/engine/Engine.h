#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/HostEvents.h"
#include "platform/engine/HostInfo.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SpriteCatalog.h"
#include "platform/engine/Surface.h"
#include "platform/engine/TemplateStore.h"
#include "platform/engine/TextResources.h"
#include "platform/engine/Time.h"
#include "platform/engine/View.h"
#include "platform/engine/World.h"

namespace corvela::engine {

// What a backend lends the engine; all must outlive it.
struct EngineHooks {
    TextResources& resources;
    SpriteCatalog& sprites;
    HostInfo& host;
    platform::Log& log;
    Renderer* renderer = nullptr;  // none: nothing is drawn
};

// The scene engine: one scene of objects at a time, the frame loop, time, and the hooks to the
// platform. A frame runs the fixed steps that are due, the updates, the delayed calls and
// routines, then frees destroyed objects, replaces the scene if one was asked for, and draws.
class Engine final : public HostEvents {
  public:
    explicit Engine(EngineHooks hooks);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Game code adds its component types and handlers here before the first scene loads.
    ComponentRegistry& Registry() { return registry_; }

    // What draws the scene and takes its touches and back key, installed before the first
    // scene loads. Without one nothing is drawn or touched and the back key goes to the
    // scene.
    void SetSurface(std::unique_ptr<Surface> surface) { surface_ = std::move(surface); }

    // Replaces the scene at the end of the frame (at the start of the next one when asked
    // between frames). A name without a file under scenes/ is logged and changes nothing.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }
    // The error a scene or template file would give, empty when it loads.
    std::string CheckScene(std::string_view name);
    std::string CheckTemplate(std::string_view name);
    static std::string ScenePath(std::string_view name);

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` under `parent` (at the top when null); its components' Awake
    // runs before this returns.
    GameObject& Instantiate(const GameObject& original, GameObject* parent);
    GameObject* Find(std::string_view name) const { return world_.Find(name); }
    // The object goes with its children at the end of the frame; it is ignored from now on.
    void Destroy(GameObject& object) { world_.Destroy(object); }
    void KeepAcrossLoads(GameObject& object) { world_.Keep(object); }
    // A template from templates/<name>.json; null, with a log line, when it does not load.
    GameObject* Template(std::string_view name);

    // Runs `call` in the next frame, with its delayed calls, whatever scene is loaded then; for
    // completions that must not run inside the call that asked for them. Safe from any thread.
    void Post(std::function<void()> call);

    const Time& GetTime() const { return time_; }
    Scheduler& GetScheduler() { return scheduler_; }
    World& GetWorld() { return world_; }
    TemplateStore& Templates() { return templates_; }

    // The camera of the object named "Camera" on the host's screen; size 1 at the origin when
    // there is none.
    View CurrentView() const;

    TextResources& Resources() const { return hooks_.resources; }
    SpriteCatalog& Sprites() const { return hooks_.sprites; }
    HostInfo& Host() const { return hooks_.host; }
    platform::Log& GetLog() const { return hooks_.log; }

    // The scene is being left (its fade-out has begun, or the next scene is asked for):
    // touches and the back key are ignored until a scene load is tried. A touch under way
    // ends as a release first.
    void IgnoreInputUntilNextScene();

    void Tick(double seconds) override;
    void Touch(const TouchEvent& touch) override;
    void SetInBackground(bool inBackground) override;
    // Every running component hears it at once, in tree order; not while in the background.
    void Back() override;
    // While set, the back key goes to `handler` and not to the scene: what the platform lays
    // over the game (an advert's screen) takes it, as the front window of a phone would.
    // Null gives it back to the scene.
    void SetBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }
    // Whether the back key reaches the scene now: not in the background, not while the scene
    // is being left, not under an overlay or an open pop-up that takes it.
    bool BackKeyReachesScene() const;
    double SecondsToNextFrame() override;
    void PassIdleTime(double seconds) override;
    bool FrameDrawn() const override { return drawn_; }
    void Redraw() override { redraw_ = true; }
    void SetWakeUp(std::function<void()> wake) override;
    bool PrepareAhead() override {
        return hooks_.renderer != nullptr && hooks_.renderer->PrepareAhead();
    }

    std::uint64_t NextSerial() { return ++serial_; }

  private:
    void ApplyPendingScene();
    void RemoveDestroyed();
    bool PostsWaiting();
    // Draws the list unless the output already shows it.
    void Present(DrawList list);
    DrawList Picture() const;

    EngineHooks hooks_;
    ComponentRegistry registry_;
    std::uint64_t serial_ = 0;
    Time time_;
    double fixedBacklog_ = 0;
    Scheduler scheduler_{time_};
    World world_{scheduler_};
    TemplateStore templates_{*this};
    std::unique_ptr<Surface> surface_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    bool inBackground_ = false;
    std::function<void()> backHandler_;
    // Input or a host's request arrived since the last frame.
    bool eventsWaiting_ = false;
    bool redraw_ = true;
    bool drawn_ = false;
    DrawList shown_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    bool inputIgnored_ = false;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

}  // namespace corvela::engine

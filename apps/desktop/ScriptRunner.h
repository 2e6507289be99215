#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ScreenshotGame.h"
#include "ScriptCommand.h"
#include "platform/engine/HostEvents.h"

namespace corvela::desktop {

// Plays a script on a headless game, command after command, as a tester would on a phone.
// Every touch, key, handler and load is followed by one frame, so that what it started is on
// the screen; while the game is in the background it is paused and time does not pass.
class ScriptRunner {
  public:
    explicit ScriptRunner(ScreenshotGame& game) : game_(game) {}

    // What can only be checked once the game exists (the handlers' names): the first line
    // that names something unknown.
    std::optional<ScriptError> Check(const std::vector<ScriptCommand>& commands) const;
    // Runs the commands in order and stops at the first that does not hold.
    std::optional<ScriptError> Run(const std::vector<ScriptCommand>& commands);

  private:
    // Empty when the command held; otherwise what was expected and what was found.
    std::string Execute(const ScriptCommand& command);
    std::string Touch(const ScriptCommand& command);
    std::string DrawCells(const std::vector<Point>& cells);
    std::string Invoke(const std::string& handler);
    std::string Dump(const std::string& file) const;
    std::string ExpectPref(const std::string& key, const std::string& wanted) const;
    std::string ExpectActive(const std::string& name, bool wanted) const;

    void Frame();
    // The first scene starts with the first frame: what comes before it (preferences, the
    // level) is there when it starts.
    void EnsureStarted();
    void Send(engine::TouchEvent::Phase phase, engine::Vec2 point);

    ScreenshotGame& game_;
    bool started_ = false;
    bool inBackground_ = false;
    engine::Vec2 finger_;
};

}  // namespace corvela::desktop

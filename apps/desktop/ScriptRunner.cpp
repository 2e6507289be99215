/*
 * Plays parsed commands on a ScreenshotGame and reports the first one that fails. Check looks at
 * handler names without running anything; Run passes the commands in order to Execute, where an
 * empty string means the command held. Engine time moves only through Frame, which does nothing to
 * the game while it is in the background. Touches go through Send, which remembers where the
 * finger was last. Commands that need a running scene call EnsureStarted first, while those that
 * prepare one do not, so a script can set preferences, the day or the level before the first
 * frame.
 */
#include "ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "model/Difficulty.h"
#include "platform/engine/EventBinding.h"
#include "platform/ui/TouchPoint.h"
#include "play/Game.h"

namespace corvela::desktop {

namespace {

using Phase = engine::TouchEvent::Phase;

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A stored value as a tester reads it: a number bare, a text in quotes.
std::string Shown(const std::variant<int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    return "the text \"" + std::get<std::string>(value) + "\"";
}

// Compares as text, so the type does not matter: a stored number 5 and a stored text "5" both
// match "5". A number does not match "05".
bool Holds(const std::variant<int, std::string>& value, const std::string& wanted) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number) == wanted;
    }
    return std::get<std::string>(value) == wanted;
}

}  // namespace

std::optional<ScriptError> ScriptRunner::Check(const std::vector<ScriptCommand>& commands) const {
    const engine::ComponentRegistry& registry = game_.Engine().Registry();
    for (const ScriptCommand& command : commands) {
        if (command.verb != ScriptVerb::Invoke) {
            continue;
        }
        const engine::HandlerInfo* handler = registry.FindHandler(command.name);
        if (handler == nullptr) {
            return ScriptError{command.line, "no handler is named " + Quoted(command.name)};
        }
        // A script has no way to give arguments, so only handlers that take none and return
        // nothing can be invoked.
        if (handler->signature != std::type_index(typeid(void()))) {
            return ScriptError{command.line, "handler " + Quoted(command.name) +
                                                 " takes arguments; only a control can run it"};
        }
    }
    return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        if (std::string failure = Execute(command); !failure.empty()) {
            // The message starts with the script's own words, as in "expect-scene menu: expected
            // scene 'menu', found 'game'".
            return ScriptError{command.line, command.source + ": " + failure};
        }
    }
    return std::nullopt;
}

void ScriptRunner::Frame() {
    started_ = true;
    // Frames asked for in the background are dropped, so "wait 5" there ends at once and no engine
    // time passes.
    if (!inBackground_) {
        game_.Frame();
    }
}

void ScriptRunner::EnsureStarted() {
    if (!started_) {
        Frame();
    }
}

void ScriptRunner::Send(Phase phase, engine::Vec2 point) {
    finger_ = point;
    engine::Engine& engine = game_.Engine();
    // Scripts give points in the engine's units but Touch takes screen positions. The view is
    // asked at each touch, since it may have changed since the last one.
    engine.Touch({phase, 0, engine.CurrentView().WorldToScreen(point)});
}

std::string ScriptRunner::Execute(const ScriptCommand& command) {
    engine::Engine& engine = game_.Engine();
    switch (command.verb) {
        // The level is set before the scene is loaded, and LevelFile is cleared so that no file
        // chosen earlier stays beside it. ReadLevel has already accepted the name, which is why
        // the difficulty is dereferenced without a test.
        case ScriptVerb::Level:
            Game::Diff = *DifficultyFromName(command.name);
            Game::Level = command.number;
            Game::LevelFile.reset();
            engine.LoadScene("game");
            Frame();
            return {};
        case ScriptVerb::Scene:
            // Asked before loading, so a scene that cannot be loaded ends the script with a
            // message and the current scene stays.
            if (std::string error = engine.CheckScene(command.name); !error.empty()) {
                return error;
            }
            engine.LoadScene(command.name);
            Frame();
            return {};
        // Neither this, set-pref-text nor today draws a frame. At the top of a script their values
        // are therefore in place when the first scene starts.
        case ScriptVerb::SetPref:
            game_.Store().SetInt(command.name, command.number);
            return {};
        case ScriptVerb::SetPrefText:
            game_.Store().SetString(command.name, command.value);
            return {};
        case ScriptVerb::Tap:
        case ScriptVerb::Press:
        case ScriptVerb::Drag:
        case ScriptVerb::Release:
            return Touch(command);
        case ScriptVerb::Cells:
            return DrawCells(command.cells);
        case ScriptVerb::Invoke:
            return Invoke(command.name);
        case ScriptVerb::Wait:
            EnsureStarted();
            // Half a second is 30 frames. Unlike ScreenshotGame::Advance, a wait of 0 adds none.
            for (long i = std::lround(command.seconds / ScreenshotGame::kFrame); i > 0; --i) {
                Frame();
            }
            return {};
        case ScriptVerb::KeyBack:
            EnsureStarted();
            engine.Back();
            Frame();
            return {};
        case ScriptVerb::Background:
            // The first frame has to come before the flag is set, because Frame draws nothing
            // afterwards.
            EnsureStarted();
            engine.SetInBackground(true);
            inBackground_ = true;
            return {};
        case ScriptVerb::Today:
            game_.Calendar().SetToday(*command.day);
            return {};
        case ScriptVerb::Foreground:
            EnsureStarted();
            engine.SetInBackground(false);
            // Cleared before Frame is called, or that frame would be skipped.
            inBackground_ = false;
            Frame();
            return {};
        case ScriptVerb::Screenshot: {
            // The picture is that of the last frame drawn, so there must be one. In the background
            // it shows the game as it was before the pause.
            EnsureStarted();
            std::string error;
            return game_.Save(command.name, error) ? std::string()
                                                   : "cannot write the picture: " + error;
        }
        case ScriptVerb::Dump:
            EnsureStarted();
            return Dump(command.name);
        case ScriptVerb::ExpectScene:
            EnsureStarted();
            return engine.SceneName() == command.name ? std::string()
                                                      : "expected scene " + Quoted(command.name) +
                                                            ", found " + Quoted(engine.SceneName());
        case ScriptVerb::ExpectPref:
            EnsureStarted();
            return ExpectPref(command.name, command.value);
        case ScriptVerb::ExpectNoPref:
            EnsureStarted();
            return game_.Store().HasKey(command.name)
                       ? "expected no key " + Quoted(command.name) + ", found " +
                             Shown(game_.StoredPreferences().at(command.name))
                       : std::string();
        case ScriptVerb::ExpectActive:
            EnsureStarted();
            return ExpectActive(command.name, command.active);
    }
    // The switch has no default, which lets a compiler warn about a verb without a case. Only a
    // value outside the cases gets here.
    return "a command this program cannot run";
}

std::string ScriptRunner::Touch(const ScriptCommand& command) {
    EnsureStarted();
    if (command.verb == ScriptVerb::Release) {
        // Lifts the finger where the last press, drag, tap or stroke left it.
        Send(Phase::Up, finger_);
        Frame();
        return {};
    }
    engine::Vec2 point;
    if (command.point) {
        point = *command.point;
    } else {
        // Looked up when the command runs, so the object must be in the scene at that moment. If
        // it is not, no touch is sent.
        const engine::GameObject* object = game_.Engine().Find(command.name);
        if (object == nullptr) {
            return "no object named " + Quoted(command.name) + " in scene " +
                   Quoted(game_.Engine().SceneName());
        }
        point = ui::TouchPointOf(*object);
    }
    // Tap and press both put the finger down, and drag moves it. Press leaves it down for a later
    // drag or release.
    Send(command.verb == ScriptVerb::Drag ? Phase::Move : Phase::Down, point);
    Frame();
    // The finger goes up after a frame of its own, so the game sees it down for one frame. It goes
    // up at the same point even if the object has moved meanwhile.
    if (command.verb == ScriptVerb::Tap) {
        Send(Phase::Up, point);
        Frame();
    }
    return {};
}

std::string ScriptRunner::DrawCells(const std::vector<Point>& cells) {
    EnsureStarted();
    const auto size = static_cast<std::int32_t>(Game::GameField.size());
    // The field is static, so its size alone does not show that a game is there; the instance is
    // tested as well.
    if (Game::instance == nullptr || size == 0) {
        return "no field to draw on in scene " + Quoted(game_.Engine().SceneName());
    }
    std::vector<engine::Vec2> points;
    // Every point is worked out before the first touch, so a cell outside the field fails without
    // leaving half a stroke behind.
    for (const Point& cell : cells) {
        // The parser lets through 0 to 7 whatever the field: on a 6x6 field, 6-0 is refused here.
        // X picks the row and Y the place in it.
        if (cell.X >= size || cell.Y >= size) {
            return "cell " + cell.ToString() + " is outside the " + std::to_string(size) + "x" +
                   std::to_string(size) + " field";
        }
        const auto& row = Game::GameField[static_cast<std::size_t>(cell.X)];
        points.push_back(ui::TouchPointOf(*row[static_cast<std::size_t>(cell.Y)]));
    }
    // One frame for each cell and one for lifting the finger: three cells take four frames. The
    // list is not empty, because ReadCells refuses a line without cells. A single cell goes down
    // and up at the same point.
    Send(Phase::Down, points.front());
    Frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        Send(Phase::Move, points[i]);
        Frame();
    }
    Send(Phase::Up, points.back());
    Frame();
    return {};
}

std::string ScriptRunner::Invoke(const std::string& name) {
    EnsureStarted();
    const engine::HandlerInfo* handler = game_.Engine().Registry().FindHandler(name);
    // Check knows only that the handler exists. Whether the current scene has its component can
    // change during the script, so that is found out here.
    if (handler == nullptr || !engine::RunHandlerInScene(*handler, game_.Engine())) {
        return "nothing in scene " + Quoted(game_.Engine().SceneName()) +
               " carries the component of " + Quoted(name);
    }
    Frame();
    return {};
}

std::string ScriptRunner::Dump(const std::string& file) const {
    nlohmann::json preferences = nlohmann::json::object();
    for (const auto& [key, value] : game_.StoredPreferences()) {
        // Numbers stay numbers in the JSON and texts become strings, so a reader of the dump can
        // tell 5 from "5".
        if (const int* number = std::get_if<int>(&value)) {
            preferences[key] = *number;
        } else {
            preferences[key] = std::get<std::string>(value);
        }
    }
    const nlohmann::json out = {{"scene", game_.Engine().SceneName()},
                                {"preferences", preferences},
                                {"log", game_.LogLines()}};
    // An earlier file of the same name is replaced. Binary mode keeps '\n' as it is on every
    // platform.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    // Texts from outside (a saved game, a log line) may hold broken UTF-8: never fail on it.
    stream << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closed before the test, so that an error in writing out the last buffered bytes counts too.
    // A file that could not be opened fails the same test.
    stream.close();
    return stream ? std::string() : "cannot write " + Quoted(file);
}

std::string ScriptRunner::ExpectPref(const std::string& key, const std::string& wanted) const {
    // StoredPreferences returns a new map each time; it is kept in a variable so that the iterator
    // below stays valid.
    const auto stored = game_.StoredPreferences();
    const auto found = stored.find(key);
    if (found == stored.end()) {
        return "expected " + key + " = " + wanted + ", found no such key";
    }
    if (!Holds(found->second, wanted)) {
        return "expected " + key + " = " + wanted + ", found " + Shown(found->second);
    }
    return {};
}

std::string ScriptRunner::ExpectActive(const std::string& name, bool wanted) const {
    const engine::GameObject* object = game_.Engine().Find(name);
    // A missing object fails whichever state was wanted: absent does not count as hidden.
    if (object == nullptr) {
        return "no object named " + Quoted(name) + " in scene " +
               Quoted(game_.Engine().SceneName());
    }
    const bool active = object->ActiveInHierarchy();
    if (active == wanted) {
        return {};
    }
    return std::string("expected ") + Quoted(name) + (wanted ? " shown" : " hidden") +
           ", found it " + (active ? "shown" : "hidden");
}

}  // namespace corvela::desktop

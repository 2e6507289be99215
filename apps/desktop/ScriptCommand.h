#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Point.h"
#include "platform/engine/Vec.h"

namespace corvela::desktop {

enum class ScriptVerb {
    Level,         // level NAME N
    Scene,         // scene NAME
    SetPref,       // set-pref KEY INTEGER
    SetPrefText,   // set-pref-text KEY TEXT (the rest of the line)
    Tap,           // tap X Y | tap OBJECT
    Press,         // press X Y | press OBJECT
    Drag,          // drag X Y | drag OBJECT
    Release,       // release
    Cells,         // cells R-C R-C ...
    Invoke,        // invoke Component.Handler
    Wait,          // wait SECONDS
    KeyBack,       // key back
    Background,    // background
    Foreground,    // foreground
    Screenshot,    // screenshot FILE
    Dump,          // dump FILE
    ExpectScene,   // expect-scene NAME
    ExpectPref,    // expect-pref KEY VALUE
    ExpectNoPref,  // expect-no-pref KEY
    ExpectActive,  // expect-active OBJECT true|false
    Today,         // today YYYY-MM-DD
};

// One line of a script, read. Which fields mean something depends on the verb.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Release;
    int line = 0;
    // The scene, difficulty, preference key, object, handler or file.
    std::string name;
    // A preference's value as written.
    std::string value;
    // The level number; the integer of set-pref.
    std::int32_t number = 0;
    // Where tap, press and drag touch, in the engine's units; unset for a named object.
    std::optional<engine::Vec2> point;
    std::vector<Point> cells;
    double seconds = 0;
    // What expect-active wants.
    bool active = false;
    // What today takes for today.
    std::optional<std::chrono::local_days> day;

    // The line as the script said it, for messages.
    std::string source;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Every command of a script, or the first line that is not one. `#` at the start of a word
// begins a comment; blank lines are skipped.
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text);

}  // namespace corvela::desktop

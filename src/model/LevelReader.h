#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Difficulty.h"
#include "model/Field.h"
#include "model/StartPoint.h"

namespace corvela {

// A level as its file gives it: the cells' roles, and the start numbers in row-major order.
struct Level {
    Field field;
    std::int32_t PairCount = 0;
    std::vector<StartPoint> PathOptions;
};

// What is wrong with a level text and where; line and column count from 1.
struct LevelError {
    std::string source;
    std::int32_t line = 0;
    std::int32_t column = 0;
    std::string message;

    // "source:line:column: message", the form compilers use; line 0 is the whole file.
    std::string ToString() const;
};

using LevelReadResult = std::variant<Level, LevelError>;

// The most a level text may hold: eight rows of eight cells with room to spare (the shipped
// files have under 200 bytes). Anything longer is not a level, and is not read on.
inline constexpr std::size_t kMaxLevelBytes = 4096;

// "Levels/<name>/<value>-<level>", the resource path of a level file.
std::string LevelResourcePath(Difficulty diff, std::int32_t level);

// Reads a level text into the cells' model fields: values, endpoints and their input
// counts, bridges and their angles, the single-path endpoints' value 2, and the start
// numbers. Level files ship with the game, yet a broken one must never take the game down:
// every break of the format is reported, never guessed around.
LevelReadResult ReadLevel(std::string_view text, Difficulty diff, std::string_view source);

}  // namespace corvela

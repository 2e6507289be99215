#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/Field.h"
#include "model/Path.h"
#include "model/Point.h"

namespace corvela {

// The texts of a difficulty's saved game as the preferences hold them; an absent key is none.
struct SavedGameTexts {
    std::optional<std::string> save;         // D + "Save": one line per path
    std::optional<std::string> openedCells;  // D + "OpenedCells"
    std::optional<std::int32_t> moveCount;   // D + "MoveCount"
    std::optional<std::string> inputUsed;    // D + "InputUsed", Greedy levels only
};

// A saved game read back and checked against its level.
struct SavedGame {
    std::vector<std::shared_ptr<Path>> paths;
    std::vector<Point> openedCells;
    std::int32_t moveCount = 0;
    std::vector<std::int32_t> inputUsed;  // row-major; empty outside Greedy levels
};

// "3,2,0-0,0-1,0-2": start number, end value, start cell, every further cell; one line per
// path, joined by line feeds with none after the last.
std::string PathsText(const std::vector<std::shared_ptr<const Path>>& paths);
// Points as "r-c", joined by commas.
std::string PointsText(const std::vector<Point>& points);
// Numbers joined by commas.
std::string CountsText(const std::vector<std::int32_t>& counts);

// The saved game, or what is wrong with it. The preferences may hold anything, so every
// field is checked: numbers, points inside the field, each path a walk of neighbouring
// cells from its number's cell to an endpoint with as many cells as the number says, the
// paths together as the player could have drawn them, one count per cell in a Greedy level.
std::variant<SavedGame, std::string> ReadSavedGame(const SavedGameTexts& texts, const Field& level);

}  // namespace corvela

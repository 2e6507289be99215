#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Difficulty.h"
#include "model/SolutionSearch.h"

namespace corvela::generator {

// A level text run exactly as the play screen runs it: read, candidates built, and the
// search run to its end, here on the calling thread.
struct GameRun {
    bool readable = false;
    std::size_t pairs = 0;
    std::size_t candidates = 0;
    std::vector<std::size_t> candidatesPerNumber;  // in search order
    std::chrono::nanoseconds candidatesTime{0};
    SearchStats stats;
    // Each solution's paths as cells, from start number to endpoint, sorted.
    std::vector<std::vector<std::vector<std::int32_t>>> solutions;

    std::chrono::nanoseconds Total() const { return candidatesTime + stats.total; }
};

GameRun RunAsTheGame(const std::string& text, Difficulty diff);

}  // namespace corvela::generator

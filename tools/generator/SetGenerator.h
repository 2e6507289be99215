#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "LevelFacts.h"
#include "model/Difficulty.h"

namespace corvela::generator {

inline constexpr std::uint64_t kDefaultSeed = 20240611;

// Levels the game has of each difficulty.
std::size_t ShippedLevelCount(Difficulty diff);

struct SetRequest {
    std::vector<Difficulty> difficulties;
    std::size_t levelsEach = 0;  // 0: as many as the game has
    std::uint64_t seed = kDefaultSeed;
    unsigned threads = 1;
    // Called from the calling thread, now and then, with the number of levels found.
    std::function<void(std::size_t found, std::size_t wanted)> progress;
};

struct LevelSet {
    Difficulty diff = Difficulty::Classic5;
    std::vector<MadeLevel> levels;  // in playing order: easiest first
};

// Every level of one difficulty comes from its own seed and its place in the plan, and
// levels are ordered by grade afterwards, so the files are the same on every run whatever
// the number of threads.
std::vector<LevelSet> GenerateSets(const SetRequest& request);

}  // namespace corvela::generator

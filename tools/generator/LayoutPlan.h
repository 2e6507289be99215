#pragma once

#include <array>
#include <cstdint>

#include "model/Difficulty.h"

namespace corvela::generator {

// Fewer numbers make no puzzle.
inline constexpr std::int32_t kMinPairs = 3;
// The least share of the field a level's paths cover; the tutorial alone has less.
inline constexpr double kMinCoverage = 0.6;

// How one attempt lays out its paths. Levels early in a difficulty get few short paths on an
// open field; late ones many long paths that cover nearly every cell.
struct LayoutPlan {
    std::int32_t minLength = 2;  // cells of a path, number and endpoint included
    std::int32_t maxLength = 4;
    std::int32_t maxPairs = 3;
    double coverage = 0.4;  // stop laying new paths once this share of the cells is covered
    bool growEnds = false;  // then stretch path ends into the cells left over
    // How strongly walks keep to walls and to other paths (0: not at all). Hugging paths
    // leave fewer holes and fewer ways round.
    std::int32_t hug = 1;
    std::int32_t bridges = 0;  // Bridges pack: bridges laid first, each crossed both ways
    std::int32_t hubs = 0;     // Greedy pack: endpoints shared by several paths
    std::array<std::uint32_t, 3> hubCapacityWeights{1, 0, 0};  // for 2, 3 and 4 paths
    // Changes made to a layout with several solutions before it is given up; each one takes
    // cells from a rival solution, so few keep an early level sparse.
    std::int32_t repairs = 3;
};

// The plan for a level at `stage` (0 the first level of a difficulty, 1 the last).
LayoutPlan PlanFor(Difficulty diff, double stage);

struct GradeRange {
    double easiest = 0;  // also the floor: no level of the difficulty is easier
    double hardest = 0;
};

// The person's grades a difficulty climbs from its first level to its last.
GradeRange GradesOf(Difficulty diff);
// The grade a level at `stage` should have.
double TargetGrade(Difficulty diff, double stage);
// Whether a level at `stage` should need a trial (the deepest rule) to be solved: the last
// stretch of every 8x8 difficulty.
bool WantsTrial(Difficulty diff, double stage);

}  // namespace corvela::generator

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace corvela {

// What the game lets the analysis of one level cost. The shipped levels stay far below
// (at most 200,000 enumeration steps and 4,000 candidates each); a hand-made level past a
// bound is played without hints, or with hints from the solutions found so far.
struct AnalysisLimits {
    std::uint64_t maxWalkSteps = 50'000'000;  // cells the enumeration tries, all numbers
    std::size_t maxCandidates = 50'000;       // candidate paths, all numbers
    std::size_t maxSolutionBytes = std::size_t{128} << 20;

    // For tools that must see a level whole, whatever it costs.
    static constexpr AnalysisLimits Unbounded() {
        return {std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::size_t>::max(),
                std::numeric_limits<std::size_t>::max()};
    }
};

}  // namespace corvela

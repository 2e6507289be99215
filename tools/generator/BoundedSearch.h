#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/Field.h"

namespace corvela::generator {

struct BoundedSearchResult {
    std::size_t solutions = 0;
    // The search gave up: it tried more candidates than its budget, or found `stopAt`
    // solutions. The counts then cover only the part it searched.
    bool cutShort = false;
    std::uint64_t candidatesTried = 0;
    std::uint64_t pathsPlaced = 0;
    // The first solutions found (up to `stopAt`), as a candidate index per start point.
    std::vector<std::vector<std::size_t>> found;
};

// The game's search step for step, in its order and with its counts, so that a level it
// finishes within budget costs the game exactly what it cost here; but it can give up
// early, which the game's search never does. Rejecting most attempts must be cheap.
BoundedSearchResult SearchBounded(const Field& field, const PathOptionList& options,
                                  std::size_t stopAt, std::uint64_t budget);

}  // namespace corvela::generator

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LevelProbe.h"
#include "SetGenerator.h"

namespace corvela::generator {

struct GenerationFigures {
    double seconds = 0;
    unsigned threads = 1;
    std::uint64_t seed = kDefaultSeed;
    ProbeLimits limits;
};

// The report on the shipped levels in Markdown: the ramp of every difficulty, what the
// search costs, and how long generation took. `timesMs` holds each level's full search
// time, in the order of `sets`.
std::string RenderReport(const std::vector<LevelSet>& sets,
                         const std::vector<std::vector<double>>& timesMs,
                         const GenerationFigures& figures);

}  // namespace corvela::generator

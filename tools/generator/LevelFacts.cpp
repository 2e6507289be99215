#include "LevelFacts.h"

#include <algorithm>
#include <cmath>

namespace corvela::generator {

LevelFacts FactsOf(const Blueprint& blueprint, const LevelProbe& probe) {
    LevelFacts facts;
    for (const auto& path : blueprint.Paths()) {
        facts.pathLengths.push_back(static_cast<std::int32_t>(path.size()));
    }
    std::sort(facts.pathLengths.begin(), facts.pathLengths.end());
    facts.pairs = static_cast<std::int32_t>(facts.pathLengths.size());
    facts.coveredCells = blueprint.CoveredCells();
    facts.cellCount = blueprint.CellCount();
    facts.candidatesFound = probe.candidatesFound;
    facts.candidates = probe.candidates;
    facts.candidatesTried = probe.search.candidatesTried;
    facts.pathsPlaced = probe.search.pathsPlaced;
    for (std::int32_t cell = 0; cell < blueprint.CellCount(); ++cell) {
        if (blueprint.Role(cell) == CellRole::Bridge && blueprint.BridgeAxes(cell) != 0) {
            ++facts.bridges;
            facts.bridgesCrossedTwice += blueprint.BridgeAxes(cell) == (kAcross | kAlong);
        }
        if (blueprint.Role(cell) == CellRole::End) {
            const std::int32_t paths = blueprint.PathsEndingAt(cell);
            facts.sharedEndpoints += paths >= 2;
            facts.widestEndpoint = std::max(facts.widestEndpoint, paths);
        }
    }
    facts.grade = GradeOf(facts);
    return facts;
}

double GradeOf(const LevelFacts& facts) {
    const auto extraCandidates = static_cast<double>(facts.candidatesFound) - facts.pairs;
    const auto extraNodes = static_cast<double>(facts.pathsPlaced) - facts.pairs;
    const double grade = 10.0 * std::log2(1.0 + std::max(0.0, extraCandidates)) +
                         5.0 * std::log2(1.0 + std::max(0.0, extraNodes)) + 50.0 * facts.Coverage();
    // One decimal: ties then fall back to the plan's order instead of rounding noise.
    return std::round(grade * 10.0) / 10.0;
}

}  // namespace corvela::generator

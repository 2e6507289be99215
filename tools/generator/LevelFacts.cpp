/*
 * Sums up a finished level from two sources: the blueprint gives lengths, coverage and the use of
 * bridges and endpoints, the probe gives the candidate and search counts. The person's solve then
 * runs on the probe's field and options, so the probe must have got as far as setting both; they
 * stay null when it stops early.
 */
#include "LevelFacts.h"

#include <algorithm>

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
        // A bridge that no path crosses is left out of both bridge counts. The comparison below
        // adds 1 only when both axis bits are set.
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
    const PersonSolve person = SolveAsAPerson(*probe.field, *probe.options);
    facts.deductions = person.deductions;
    facts.deepestRule = person.deepestRule;
    facts.needsGuessing = !person.solved;
    facts.grade = person.solved ? person.grade : 0;
    return facts;
}

}  // namespace corvela::generator

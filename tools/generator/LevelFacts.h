#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Blueprint.h"
#include "LevelProbe.h"
#include "model/Difficulty.h"
#include "model/PersonSolver.h"

namespace corvela::generator {

// What a finished level is like and what its search costs the game; all of it the same on
// every run, so the order of the levels never depends on the machine.
struct LevelFacts {
    std::int32_t pairs = 0;
    std::vector<std::int32_t> pathLengths;  // ascending
    std::int32_t coveredCells = 0;
    std::int32_t cellCount = 0;
    std::size_t candidatesFound = 0;  // by the enumeration
    std::size_t candidates = 0;       // after the Classic pruning, what the search sees
    std::uint64_t candidatesTried = 0;
    std::uint64_t pathsPlaced = 0;
    std::int32_t bridges = 0;
    std::int32_t bridgesCrossedTwice = 0;
    std::int32_t sharedEndpoints = 0;  // endpoints that take two paths or more
    std::int32_t widestEndpoint = 0;   // the most paths one endpoint takes
    // How a person solves it: the deductions of each rule and the deepest one needed.
    std::array<std::uint32_t, kPersonRuleCount> deductions{};
    std::int32_t deepestRule = 0;
    bool needsGuessing = false;
    double grade = 0;  // the person's grade

    double Coverage() const { return static_cast<double>(coveredCells) / cellCount; }
};

// The person's solve is made here, from the probe's field; a level it cannot finish gets
// needsGuessing and no grade.
LevelFacts FactsOf(const Blueprint& blueprint, const LevelProbe& probe);

struct MadeLevel {
    Difficulty diff = Difficulty::Classic5;
    std::size_t slot = 0;  // where in the difficulty's plan it was made, before ordering
    std::string text;
    LevelFacts facts;
    std::array<std::uint64_t, kVerdictCount> verdicts{};  // attempts by verdict
};

}  // namespace corvela::generator

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BoundedSearch.h"
#include "model/CandidatePaths.h"
#include "model/Field.h"

namespace corvela::generator {

// What an attempt may cost the game at most; beyond any of these it is thrown away.
struct ProbeLimits {
    std::uint64_t walkSteps = 200000;     // cells the candidate enumeration visits
    std::size_t candidates = 4000;        // candidate paths after the Classic pruning
    std::uint64_t searchBudget = 400000;  // candidates the search tests
};

enum class Verdict {
    Unique,
    Unreadable,
    TooManyWalks,
    TooManyCandidates,
    NoSolution,
    SeveralSolutions,
    SearchTooLong,
    NeedsGuessing,  // unique, but a person's rules cannot finish it
    TooSparse,      // unique and fair, but it leaves too much of the field empty
};
inline constexpr std::size_t kVerdictCount = 9;

// "several solutions" and the like, for reports.
const char* Describe(Verdict verdict);

// A level text as the game sees it: read by the game's reader, candidates by the game's
// enumeration, the search bounded but otherwise the game's.
struct LevelProbe {
    Verdict verdict = Verdict::Unreadable;
    std::shared_ptr<const Field> field;
    std::shared_ptr<const PathOptionList> options;  // in search order
    std::uint64_t walkSteps = 0;
    std::size_t candidatesFound = 0;  // by the enumeration, before the Classic pruning
    std::size_t candidates = 0;       // left for the search
    BoundedSearchResult search;
};

LevelProbe ProbeLevel(const std::string& text, Difficulty diff, const ProbeLimits& limits);

// The paths of one found solution as cells, from start number to endpoint.
std::vector<std::vector<std::int32_t>> SolutionCells(const LevelProbe& probe,
                                                     const std::vector<std::size_t>& choice);

struct WalkCount {
    std::uint64_t steps = 0;       // cells the enumeration visits
    std::uint64_t candidates = 0;  // walks it records
};

// What the candidate enumeration does for all start numbers, counted up to `cap` steps:
// cheap next to building the candidates, and it grows just as fast.
WalkCount CountWalks(const Field& field, const PathOptionList& options, std::uint64_t cap);

}  // namespace corvela::generator

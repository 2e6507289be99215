#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/CandidatePaths.h"
#include "model/Field.h"
#include "model/Path.h"

namespace corvela {

// The deductions a person makes, shallowest first. A deeper one is tried only when every
// shallower one is stuck.
enum class PersonRule : std::int32_t {
    SingleWay = 1,    // a number with one candidate left is drawn
    LoneReach = 2,    // an endpoint that only one number can still reach takes it
    SharedCells = 3,  // cells all of a number's candidates pass are that number's
    NoDeadEnd = 4,    // a candidate that leaves another number, or an endpoint, stranded
    OneTrial = 5,     // a candidate whose drawing leads to a contradiction by rules 1-4
};
inline constexpr std::size_t kPersonRuleCount = 5;

// "single way", "lone reach", ... for reports; rule 1 to 5.
std::string_view PersonRuleName(std::int32_t rule);

struct PersonLimits {
    // Past this many candidates the level is not one a person reads cell by cell.
    std::size_t maxCandidates = 20000;
    std::uint64_t maxWalkSteps = 2'000'000;
    // Ways compared with one another, all rules together; past it the solve gives up. A
    // level that needs more is beyond what a person works through.
    std::uint64_t maxWork = 20'000'000;
    // The deepest rule allowed, to see whether a level can do without the deeper ones.
    std::int32_t deepestRule = static_cast<std::int32_t>(kPersonRuleCount);
};

struct PersonSolve {
    bool solved = false;
    bool needsGuessing = false;  // the rules got stuck before every number had its path
    bool noSolution = false;     // the rules ran into a contradiction
    bool tooLarge = false;       // past the limits: too many ways, or too much work
    // Deductions made by each rule, index 0 for rule 1. A deduction is one number drawn
    // (rule 1), one endpoint settled (2), one number whose shared cells struck others' ways
    // (3), one number whose dead ends were struck (4), one candidate struck by trial (5).
    std::array<std::uint32_t, kPersonRuleCount> deductions{};
    std::int32_t deepestRule = 0;  // 0: nothing was needed
    std::size_t candidates = 0;    // as the enumeration finds them, before any pruning
    double grade = 0;
    // When solved: the path of each start number, in the order they were given.
    std::vector<std::shared_ptr<const Path>> paths;
};

// Solves a level only by the person's rules, from every candidate the enumeration finds
// (as the player sees the field, before the game's pruning). `starts` are the level's start
// numbers; candidates they may already hold are not used.
PersonSolve SolveAsAPerson(const Field& field, const PathOptionList& starts,
                           const PersonLimits& limits = {});

// The grade of a solve: every deduction weighs by its depth, and the deepest rule needed
// adds a step of its own (docs/levels.md gives the formula). Only meaningful when solved.
double PersonGradeOf(const PersonSolve& solve);

// Cells the paths take, a cell two paths share (a bridge, a Greedy endpoint) counted once.
std::int32_t CoveredCells(const Field& field,
                          const std::vector<std::shared_ptr<const Path>>& paths);

}  // namespace corvela

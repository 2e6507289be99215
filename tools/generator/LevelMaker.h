#pragma once

#include <cstdint>

#include "LevelFacts.h"
#include "LevelProbe.h"
#include "model/Difficulty.h"

namespace corvela::generator {

// Makes levels of one difficulty: lays paths, mends the layout while a rival solution
// exists, and keeps it once the game's own search finds exactly the laid paths and nothing
// else. The same seed and stream give the same level on every machine and thread.
class LevelMaker {
  public:
    LevelMaker(Difficulty diff, std::uint64_t seed, ProbeLimits limits = {});

    MadeLevel Make(const struct LayoutPlan& plan, std::uint64_t stream) const;
    // The first level of the game teaches the rules: three short straight paths, each
    // number with a single way to go.
    MadeLevel MakeTutorial(std::uint64_t stream) const;

  private:
    MadeLevel Accept(const class Blueprint& blueprint, const LevelProbe& probe, LevelFacts facts,
                     bool tutorial) const;

    Difficulty diff_;
    std::uint64_t seed_;
    ProbeLimits limits_;
};

}  // namespace corvela::generator

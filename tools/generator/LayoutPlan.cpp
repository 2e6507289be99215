#include "LayoutPlan.h"

#include <algorithm>
#include <cmath>

namespace corvela::generator {

namespace {

std::int32_t Lerp(std::int32_t from, std::int32_t to, double t) {
    return from + static_cast<std::int32_t>(std::lround(t * (to - from)));
}

}  // namespace

LayoutPlan PlanFor(Difficulty diff, double stage) {
    const std::int32_t size = GetFieldSize(diff);
    const std::int32_t cells = size * size;
    const double t = std::clamp(stage, 0.0, 1.0);
    const double early = std::min(1.0, t / 0.6);  // the share of the field fills first
    LayoutPlan plan;
    // Long numbers come last: they give the most ways to go and the deepest searches.
    plan.minLength = t < 0.15 ? 2 : Lerp(3, size, (t - 0.15) / 0.85);
    plan.maxLength = Lerp(size - 1, size + 5, t);
    plan.maxPairs = Lerp(cells / 6, cells / 5, early);
    plan.coverage = 0.8 + 0.2 * early;
    plan.growEnds = true;
    plan.hug = 2;
    plan.repairs = Lerp(2, 30, t);
    if (IsBridges(diff)) {
        plan.bridges = Lerp(1, std::max(2, size - 4), t);
    }
    if (IsGreedy(diff)) {
        plan.hubs = Lerp(1, size - 3, t);
        plan.hubCapacityWeights = {6, static_cast<std::uint32_t>(Lerp(1, 4, t)),
                                   static_cast<std::uint32_t>(Lerp(0, 2, t))};
    }
    return plan;
}

}  // namespace corvela::generator

namespace corvela::generator {

GradeRange GradesOf(Difficulty diff) {
    // What the plans reach, from the person's grades of many layouts: the hardest is about
    // the top tenth of what the last stage's plan gives. Each size starts above where the
    // size below stands a third of the way through, so a larger field is never a step back.
    const std::int32_t step = GetFieldSize(diff) - 5;
    struct Ramp {
        std::array<double, 4> easiest;
        std::array<double, 4> hardest;
    };
    static constexpr Ramp kClassic{{5, 24, 45, 66}, {38, 60, 90, 130}};
    static constexpr Ramp kBridges{{5, 22, 44, 62}, {28, 55, 75, 120}};
    static constexpr Ramp kGreedy{{5, 24, 44, 60}, {36, 58, 80, 120}};
    const Ramp& ramp = IsBridges(diff) ? kBridges : IsGreedy(diff) ? kGreedy : kClassic;
    const auto at = static_cast<std::size_t>(std::clamp(step, 0, 3));
    return {ramp.easiest[at], ramp.hardest[at]};
}

double TargetGrade(Difficulty diff, double stage) {
    const GradeRange range = GradesOf(diff);
    return range.easiest + std::clamp(stage, 0.0, 1.0) * (range.hardest - range.easiest);
}

bool WantsTrial(Difficulty diff, double stage) {
    return GetFieldSize(diff) == 8 && stage >= 0.76;
}

}  // namespace corvela::generator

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
    plan.minLength = t < 0.15 ? 2 : Lerp(3, size - 1, (t - 0.15) / 0.85);
    plan.maxLength = Lerp(4, size + 5, t);
    plan.maxPairs = Lerp(3, cells / 5, early);
    plan.coverage = 0.3 + 0.7 * early;
    plan.growEnds = t > 0.4;
    plan.hug = 2;
    plan.repairs = Lerp(2, 30, t);
    if (IsBridges(diff)) {
        plan.bridges = Lerp(1, size - 3, t);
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
    // What the plans reach: the hardest is about the upper quarter of what the last
    // stage's plan gives, so the last levels are hard without being freaks.
    const std::int32_t size = GetFieldSize(diff);
    if (IsBridges(diff)) {
        return {12.0, 62.0 + 28.0 * (size - 4)};
    }
    if (IsGreedy(diff)) {
        return {10.0, 85.0 + 30.0 * (size - 4)};
    }
    return {10.0, 80.0 + 35.0 * (size - 4)};
}

double TargetGrade(Difficulty diff, double stage) {
    const GradeRange range = GradesOf(diff);
    return range.easiest + std::clamp(stage, 0.0, 1.0) * (range.hardest - range.easiest);
}

}  // namespace corvela::generator

/*
 * Fills the options in one Resume call, given no deadline, a flag that stays false and unbounded
 * limits.
 */
#include "model/CandidatePaths.h"

#include <atomic>

#include "model/PathOptionsBuilder.h"

namespace corvela {

void FillPathOptions(const Field& field, PathOptionList& pathOptions) {
    const std::atomic<bool> never{false};
    WorkBudget budget(WorkBudget::NoDeadline(), never);
    PathOptionsBuilder(field, pathOptions, AnalysisLimits::Unbounded()).Resume(budget);
}

}  // namespace corvela

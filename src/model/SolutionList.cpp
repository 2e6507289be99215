#include "model/SolutionList.h"

namespace corvela {

void SolutionList::Add(std::shared_ptr<Solution> solution) {
    std::lock_guard lock(mutex_);
    solutions_.push_back(std::move(solution));
}

std::size_t SolutionList::Count() const {
    std::lock_guard lock(mutex_);
    return solutions_.size();
}

std::vector<std::shared_ptr<Solution>> SolutionList::Snapshot() const {
    std::lock_guard lock(mutex_);
    return solutions_;
}

}  // namespace corvela

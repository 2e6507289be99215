#include "model/SolutionList.h"

namespace corvela {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::int32_t value) {
    hash ^= static_cast<std::uint32_t>(value);
    hash *= kFnvPrime;
}

}  // namespace

std::uint64_t SolutionList::ContentHash(const Solution& solution) {
    // Exactly what Path::Equals compares, so equal solutions always meet in one bucket.
    std::uint64_t hash = kFnvOffset;
    for (const auto& path : solution.Paths) {
        Mix(hash, path->StartValue);
        Mix(hash, path->startPoint.X);
        Mix(hash, path->startPoint.Y);
        Mix(hash, static_cast<std::int32_t>(path->midPoints.size()));
        for (const Point& p : path->midPoints) {
            Mix(hash, p.X);
            Mix(hash, p.Y);
        }
    }
    return hash;
}

bool SolutionList::AddUnlessPresent(std::shared_ptr<Solution> solution) {
    const std::uint64_t hash = ContentHash(*solution);
    std::lock_guard lock(mutex_);
    const auto [first, last] = index_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (it->second->Equals(*solution)) {
            return false;
        }
    }
    index_.emplace(hash, solution);
    solutions_.push_back(std::move(solution));
    return true;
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

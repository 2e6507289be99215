#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/Solution.h"

namespace corvela {

// The solutions of one level and the lock that guards them. The search appends from its
// worker thread; the main thread counts, reads, scores and reorders.
class SolutionList {
  public:
    // Appends unless an equal solution (Solution::Equals) is already recorded. An index by
    // content keeps this constant-time however many solutions a level has.
    bool AddUnlessPresent(std::shared_ptr<Solution> solution);

    std::size_t Count() const;
    std::vector<std::shared_ptr<Solution>> Snapshot() const;

    // Runs `f` on the list under the lock. It may reorder the entries and set FitPaths,
    // never add or remove: the span makes that plain.
    template <class F>
    decltype(auto) WithLock(F&& f) {
        std::lock_guard lock(mutex_);
        return f(std::span<std::shared_ptr<Solution>>(solutions_));
    }

  private:
    static std::uint64_t ContentHash(const Solution& solution);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Solution>> solutions_;
    std::unordered_multimap<std::uint64_t, std::shared_ptr<const Solution>> index_;
};

}  // namespace corvela

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "model/Solution.h"

namespace corvela {

// The solutions of one level and the lock that guards them. The search appends from its
// worker thread; the main thread counts, reads, scores and reorders.
class SolutionList {
  public:
    void Add(std::shared_ptr<Solution> solution);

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
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Solution>> solutions_;
};

}  // namespace corvela

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "model/Path.h"
#include "model/Solution.h"

namespace corvela {

// The solution form of every candidate (own midPoints, EndValue 0), one list per start number
// in search order: what a recorded solution's indices point at.
using SolutionCandidates = std::vector<std::vector<std::shared_ptr<const Path>>>;

// Recorded solutions as they are kept: for each, the index of its candidate for every start
// number, a byte or two a number, one solution after another in blocks of memory. A solution
// takes its Path objects from the candidates, so equal paths of two solutions are one object.
class SolutionRecords {
  public:
    // The bytes one solution takes: one index per start number, as wide as the most
    // candidates of a number need.
    static std::size_t RecordBytes(std::size_t numbers, std::size_t mostCandidates);

    std::size_t Count() const { return count_; }
    std::size_t Numbers() const { return candidates_ ? candidates_->size() : 0; }
    std::size_t Bytes() const { return count_ * stride_; }

    // Candidate index of start number `number` in solution `solution`.
    std::size_t Choice(std::size_t solution, std::size_t number) const;
    const std::shared_ptr<const Path>& PathOf(std::size_t solution, std::size_t number) const {
        return (*candidates_)[number][Choice(solution, number)];
    }
    // The index of the candidate of start number `number` equal to `path`, if any.
    std::optional<std::size_t> CandidateOf(std::size_t number, const Path& path) const;
    // The solution as an object of its own (FitPaths 0); its paths are the shared ones.
    std::shared_ptr<Solution> Materialise(std::size_t solution) const;

    // Reorders by `rank` (0 .. most), highest first; solutions of equal rank keep their order.
    template <class Rank>
    void StableSortDescending(Rank&& rank, std::size_t most);

  private:
    friend class SolutionList;
    // Records per block: about 256 KB each, so that growing never copies what is there.
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 18;
    static constexpr std::size_t kFirstBytes = 256;

    void SetCandidates(std::shared_ptr<const SolutionCandidates> candidates);
    void Add(std::span<const std::size_t> choice);
    const std::uint8_t* RecordAt(std::size_t solution) const;
    void Reorder(const std::vector<std::uint32_t>& rankOf, std::size_t most);

    std::shared_ptr<const SolutionCandidates> candidates_;
    std::size_t width_ = 1;   // bytes an index takes
    std::size_t stride_ = 0;  // bytes a solution takes
    std::size_t perBlock_ = 1;
    std::size_t count_ = 0;
    std::vector<std::vector<std::uint8_t>> blocks_;
};

template <class Rank>
void SolutionRecords::StableSortDescending(Rank&& rank, std::size_t most) {
    std::vector<std::uint32_t> rankOf(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        rankOf[i] = static_cast<std::uint32_t>(std::min<std::size_t>(rank(*this, i), most));
    }
    Reorder(rankOf, most);
}

// The solutions of one level and the lock that guards them. The search appends from its
// worker thread; the main thread counts, reads, scores and reorders.
class SolutionList {
  public:
    // Before the first solution: the candidates its indices point at.
    void SetCandidates(std::shared_ptr<const SolutionCandidates> candidates);
    // One solution: the candidate index for every start number, in search order.
    void Add(std::span<const std::size_t> choice);

    std::size_t Count() const;
    // Every solution as an object of its own, in order: for tools and tests, as it costs a
    // few hundred bytes a solution.
    std::vector<std::shared_ptr<Solution>> Snapshot() const;

    // Runs `f` on the records under the lock. It may read and reorder them, never add or
    // remove.
    template <class F>
    decltype(auto) WithLock(F&& f) {
        std::lock_guard lock(mutex_);
        return f(records_);
    }

  private:
    mutable std::mutex mutex_;
    SolutionRecords records_;
};

}  // namespace corvela

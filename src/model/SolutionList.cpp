/*
 * Packs found solutions into fixed-size records of candidate indices and turns them back into Path
 * objects on request. SetCandidates must come first: it fixes index width, record size and records
 * per block, which Add, Choice and Reorder rely on to locate bytes. SolutionRecords does no
 * locking itself; SolutionList holds its mutex around the calls it forwards.
 */
#include "model/SolutionList.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace corvela {

namespace {

// The width follows the highest index, one below the count: 256 candidates end at index 255 and
// fit one byte, 257 need two.
std::size_t IndexWidth(std::size_t mostCandidates) {
    if (mostCandidates <= std::size_t{1} << 8) {
        return 1;
    }
    if (mostCandidates <= std::size_t{1} << 16) {
        return 2;
    }
    return 4;
}

// The width must be the one used by Write. memcpy avoids reading bytes through a wider pointer
// type, which aliasing rules forbid.
std::size_t Read(const std::uint8_t* at, std::size_t width) {
    switch (width) {
        case 1:
            return at[0];
        case 2: {
            std::uint16_t value = 0;
            std::memcpy(&value, at, sizeof value);
            return value;
        }
        default: {
            std::uint32_t value = 0;
            std::memcpy(&value, at, sizeof value);
            return value;
        }
    }
}

void Write(std::uint8_t* at, std::size_t width, std::size_t index) {
    switch (width) {
        case 1:
            at[0] = static_cast<std::uint8_t>(index);
            break;
        case 2: {
            const auto value = static_cast<std::uint16_t>(index);
            std::memcpy(at, &value, sizeof value);
            break;
        }
        default: {
            const auto value = static_cast<std::uint32_t>(index);
            std::memcpy(at, &value, sizeof value);
            break;
        }
    }
}

}  // namespace

std::size_t SolutionRecords::RecordBytes(std::size_t numbers, std::size_t mostCandidates) {
    return numbers * IndexWidth(mostCandidates);
}

void SolutionRecords::SetCandidates(std::shared_ptr<const SolutionCandidates> candidates) {
    std::size_t most = 0;
    for (const auto& paths : *candidates) {
        most = std::max(most, paths.size());
    }
    candidates_ = std::move(candidates);
    width_ = IndexWidth(most);
    stride_ = candidates_->size() * width_;
    // Both guards prevent a division by zero: here when there are no start numbers, and in
    // RecordAt when one record exceeds a block. With 40 one-byte indices, 262144 / 40 gives 6553
    // records.
    perBlock_ = std::max<std::size_t>(1, kBlockBytes / std::max<std::size_t>(1, stride_));
    // Old records are dropped because their indices and layout belong to the previous candidates.
    count_ = 0;
    blocks_.clear();
}

// With 6553 records of 40 bytes, solution 7000 is in block 1, slot 447, at byte 17880.
const std::uint8_t* SolutionRecords::RecordAt(std::size_t solution) const {
    return blocks_[solution / perBlock_].data() + (solution % perBlock_) * stride_;
}

std::size_t SolutionRecords::Choice(std::size_t solution, std::size_t number) const {
    return Read(RecordAt(solution) + number * width_, width_);
}

// Expects one index per start number, since the record has room for exactly that many.
void SolutionRecords::Add(std::span<const std::size_t> choice) {
    const std::size_t end = (count_ % perBlock_ + 1) * stride_;
    // True when every block is full, and also before the first solution.
    if (count_ == blocks_.size() * perBlock_) {
        blocks_.emplace_back();
    }
    // A block grows to its full size by doubling: a level of few solutions takes little.
    if (std::vector<std::uint8_t>& block = blocks_.back(); block.size() < end) {
        // With 40-byte records the seventh ends at byte 280, so the block grows from 256 to 512.
        // The cap never cuts off the new record, as `end` is within a full block.
        block.resize(std::min(perBlock_ * stride_, std::max({end, 2 * block.size(), kFirstBytes})));
    }
    // Taken after the resize, which may move the block's bytes.
    std::uint8_t* record = blocks_.back().data() + (count_ % perBlock_) * stride_;
    if (width_ == 1) {
        for (std::size_t i = 0; i < choice.size(); ++i) {
            record[i] = static_cast<std::uint8_t>(choice[i]);
        }
    } else {
        for (std::size_t i = 0; i < choice.size(); ++i) {
            Write(record + i * width_, width_, choice[i]);
        }
    }
    ++count_;
}

// Compares by value in candidate order, so the first equal path wins.
std::optional<std::size_t> SolutionRecords::CandidateOf(std::size_t number,
                                                        const Path& path) const {
    const auto& paths = (*candidates_)[number];
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i]->Equals(path)) {
            return i;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Solution> SolutionRecords::Materialise(std::size_t solution) const {
    auto made = std::make_shared<Solution>();
    made->Paths.reserve(Numbers());
    for (std::size_t number = 0; number < Numbers(); ++number) {
        made->Paths.push_back(PathOf(solution, number));
    }
    return made;
}

// A stable counting sort into fresh blocks: linear, and ranks take few values.
void SolutionRecords::Reorder(const std::vector<std::uint32_t>& rankOf, std::size_t most) {
    // Holds counts per rank first, then the next free position per rank. Ranks above `most` would
    // index past it; StableSortDescending clamps them.
    std::vector<std::size_t> next(most + 1, 0);
    for (const std::uint32_t rank : rankOf) {
        ++next[rank];
    }
    std::size_t at = 0;
    // Highest rank gets the first positions. Ranks 1, 0, 2, 1 give starts 0, 1 and 3 for ranks 2,
    // 1 and 0, hence the order 2, 0, 3, 1.
    for (std::size_t rank = most + 1; rank-- > 0;) {
        const std::size_t here = next[rank];
        next[rank] = at;
        at += here;
    }
    std::vector<std::vector<std::uint8_t>> sorted(blocks_.size());
    // Keeping the block sizes lets Add continue in a partly grown last block.
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        sorted[block].resize(blocks_[block].size());
    }
    for (std::size_t i = 0; i < count_; ++i) {
        const std::size_t to = next[rankOf[i]]++;
        std::memcpy(sorted[to / perBlock_].data() + (to % perBlock_) * stride_, RecordAt(i),
                    stride_);
    }
    blocks_ = std::move(sorted);
}

void SolutionList::SetCandidates(std::shared_ptr<const SolutionCandidates> candidates) {
    std::lock_guard lock(mutex_);
    records_.SetCandidates(std::move(candidates));
}

void SolutionList::Add(std::span<const std::size_t> choice) {
    std::lock_guard lock(mutex_);
    records_.Add(choice);
}

std::size_t SolutionList::Count() const {
    std::lock_guard lock(mutex_);
    return records_.Count();
}

std::vector<std::shared_ptr<Solution>> SolutionList::Snapshot() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Solution>> all;
    all.reserve(records_.Count());
    // Asks the records for the count, because SolutionList::Count would lock the non-recursive
    // mutex again.
    for (std::size_t i = 0; i < records_.Count(); ++i) {
        all.push_back(records_.Materialise(i));
    }
    return all;
}

}  // namespace corvela

#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvela::generator {

// The standard distributions differ between library versions, so the shipped levels would
// change with the compiler; this one is ours and gives the same numbers everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        // SplitMix64.
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // A whole number in [0, bound); bound must be positive.
    std::uint32_t Below(std::uint32_t bound) {
        // Multiply-shift keeps the bias far below anything a level could show.
        return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
    }

    // A whole number in [lo, hi].
    std::int32_t Between(std::int32_t lo, std::int32_t hi) {
        return lo + static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(hi - lo + 1)));
    }

    // True with probability `p`.
    bool Chance(double p) { return Unit() < p; }

    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
        }
    }

    // An index drawn with probability proportional to its weight; weights must not all be 0.
    std::size_t Weighted(const std::vector<std::uint32_t>& weights) {
        std::uint64_t total = 0;
        for (const std::uint32_t w : weights) {
            total += w;
        }
        assert(total > 0 && "the weights must not all be 0");
        std::uint64_t pick = Next() % total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (pick < weights[i]) {
                return i;
            }
            pick -= weights[i];
        }
        return weights.size() - 1;
    }

  private:
    std::uint64_t state_;
};

// Seeds for independent streams from one seed and an index (a level, an attempt).
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t index) {
    Random random(seed ^ (index * 0xd1b54a32d192ed03ull));
    return random.Next();
}

}  // namespace corvela::generator

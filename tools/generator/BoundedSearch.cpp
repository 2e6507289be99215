/*
 * Depth-first backtracking over the start points in the order of `options`: depth j picks a
 * candidate for start point j, tests it against what depths 0 to j-1 have placed, and goes one
 * deeper. The keys are computed once, so a rejection costs a mask test and a count lookup. Once
 * cutShort is set, each loop still on the stack returns before its next candidate.
 */
#include "BoundedSearch.h"

#include "model/CrossingKey.h"

namespace corvela::generator {

namespace {

class Searcher {
  public:
    Searcher(const Field& field, const PathOptionList& options, std::size_t stopAt,
             std::uint64_t budget)
        : rule_(field),
          stopAt_(stopAt),
          budget_(budget),
          keys_(options.size()),
          chosen_(options.size(), 0),
          occupied_(options.size(), 0),
          used_(field.CellCount(), 0) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            for (const auto& path : options[i].Paths) {
                keys_[i].push_back(rule_.KeyOf(*path));
            }
        }
    }

    BoundedSearchResult Run() {
        if (!keys_.empty()) {
            Descend(0);
        }
        return result_;
    }

  private:
    bool ShouldStop() const { return result_.cutShort; }

    void Descend(std::size_t j) {
        const std::vector<CrossingKey>& keys = keys_[j];
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (ShouldStop()) {
                return;
            }
            // Tested before counting, so candidatesTried never passes the budget. A search that
            // needs exactly `budget` candidates ends without being cut short; one more sets the
            // flag.
            if (result_.candidatesTried >= budget_) {
                result_.cutShort = true;
                return;
            }
            ++result_.candidatesTried;
            const CrossingKey& key = keys[k];
            // Depth 0 has nothing placed before it, and Fits would read occupied_[-1].
            if (j > 0 && !Fits(key, j)) {
                continue;
            }
            chosen_[j] = k;
            // Each depth has its own mask, rebuilt from the depth above, so backtracking leaves it
            // alone. used_ is shared by all depths and has to be counted down again after the
            // descent.
            occupied_[j] = (j == 0 ? 0 : occupied_[j - 1]) | key.cells;
            ++used_[static_cast<std::size_t>(key.end)];
            ++result_.pathsPlaced;
            if (j + 1 == keys_.size()) {
                Record();
            } else {
                Descend(j + 1);
            }
            --used_[static_cast<std::size_t>(key.end)];
        }
    }

    bool Fits(const CrossingKey& key, std::size_t j) const {
        if ((key.cells & occupied_[j - 1]) != 0) {
            return false;
        }
        const std::int32_t used = used_[static_cast<std::size_t>(key.end)];
        return used == 0 || rule_.HasRoom(key.end, used);
    }

    void Record() {
        result_.found.push_back(chosen_);
        if (++result_.solutions >= stopAt_) {
            result_.cutShort = true;
        }
    }

    CrossingRule rule_;
    std::size_t stopAt_;
    std::uint64_t budget_;
    std::vector<std::vector<CrossingKey>> keys_;
    std::vector<std::size_t> chosen_;
    std::vector<std::uint64_t> occupied_;
    std::vector<std::int32_t> used_;
    BoundedSearchResult result_;
};

}  // namespace

BoundedSearchResult SearchBounded(const Field& field, const PathOptionList& options,
                                  std::size_t stopAt, std::uint64_t budget) {
    return Searcher(field, options, stopAt, budget).Run();
}

}  // namespace corvela::generator

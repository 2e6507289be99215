#include "model/SolutionSearch.h"

#include <system_error>
#include <thread>

namespace corvela {

SolutionSearch::SolutionSearch(std::shared_ptr<const Field> field,
                               std::shared_ptr<const PathOptionList> pathOptions,
                               std::shared_ptr<SolutionList> solutions, LogLine log)
    : field_(std::move(field)),
      pathOptions_(std::move(pathOptions)),
      solutions_(std::move(solutions)),
      log_(std::move(log)),
      rule_(*field_),
      startTime_(std::chrono::steady_clock::now()) {}

std::shared_ptr<SolutionSearch> SolutionSearch::Start(
    std::shared_ptr<const Field> field, std::shared_ptr<const PathOptionList> pathOptions,
    std::shared_ptr<SolutionList> solutions, LogLine log) {
    auto search = std::make_shared<SolutionSearch>(std::move(field), std::move(pathOptions),
                                                   std::move(solutions), std::move(log));
    try {
        std::thread([search] { search->CalculateSolutionsThread(); }).detach();
    } catch (const std::system_error& error) {
        // Without a thread the level is still playable, only without hints.
        if (search->log_) {
            search->log_(std::string("Solution search not started: ") + error.what());
        }
        search->Finish();
    }
    return search;
}

void SolutionSearch::CalculateSolutionsThread() {
    startTime_ = std::chrono::steady_clock::now();
    const PathOptionList& options = *pathOptions_;
    keys_.assign(options.size(), {});
    copies_.assign(options.size(), {});
    for (std::size_t i = 0; i < options.size(); ++i) {
        for (const auto& path : options[i].Paths) {
            keys_[i].push_back(rule_.KeyOf(*path));
            auto copy = std::make_shared<Path>(*path);
            copy->EndValue = 0;
            copies_[i].push_back(std::move(copy));
        }
    }
    chosen_.assign(options.size(), 0);
    occupied_.assign(options.size(), 0);
    usedCounts_.assign(field_->CellCount(), 0);

    if (!options.empty()) {
        for (std::size_t k = 0; k < options[0].Paths.size(); ++k) {
            if (StopRequested()) {
                break;
            }
            ++running_.candidatesTried;
            Place(0, k);
            if (options.size() == 1) {
                RecordSolution();
            } else {
                CalculateSolutions(0);
            }
            Unplace(0);
        }
    }
    if (log_) {
        log_(std::to_string(solutions_->Count()));
    }
    Finish();
}

void SolutionSearch::CalculateSolutions(std::size_t num) {
    const std::size_t j = num + 1;
    const PathOptionList& options = *pathOptions_;
    if (j == options.size()) {
        return;
    }
    const std::vector<CrossingKey>& keys = keys_[j];
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (StopRequested()) {
            return;
        }
        ++running_.candidatesTried;
        if (!Fits(keys[k], j)) {
            continue;
        }
        Place(j, k);
        if (j + 1 == options.size()) {
            RecordSolution();
        } else {
            CalculateSolutions(j);
        }
        Unplace(j);
    }
}

bool SolutionSearch::Fits(const CrossingKey& key, std::size_t placedCount) const {
    // The union of the placed paths' cells stands for testing each placed path in turn:
    // the answer is the same and the order of the tests cannot change it.
    if ((key.cells & occupied_[placedCount - 1]) != 0) {
        return false;
    }
    const std::int32_t used = usedCounts_[static_cast<std::size_t>(key.end)];
    return used == 0 || rule_.HasRoom(key.end, used);
}

void SolutionSearch::Place(std::size_t index, std::size_t candidate) {
    const CrossingKey& key = keys_[index][candidate];
    chosen_[index] = candidate;
    occupied_[index] = (index == 0 ? 0 : occupied_[index - 1]) | key.cells;
    ++usedCounts_[static_cast<std::size_t>(key.end)];
    ++running_.pathsPlaced;
}

void SolutionSearch::Unplace(std::size_t index) {
    const CrossingKey& key = keys_[index][chosen_[index]];
    --usedCounts_[static_cast<std::size_t>(key.end)];
}

void SolutionSearch::RecordSolution() {
    const PathOptionList& options = *pathOptions_;
    auto solution = std::make_shared<Solution>();
    solution->Paths.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        solution->Paths.push_back(copies_[i][chosen_[i]]);
    }
    if (solutions_->AddUnlessPresent(std::move(solution)) && !running_.firstSolution) {
        running_.firstSolution = std::chrono::steady_clock::now() - startTime_;
    }
}

void SolutionSearch::Finish() {
    std::lock_guard lock(finishMutex_);
    final_ = running_;
    final_.total = std::chrono::steady_clock::now() - startTime_;
    final_.stopped = StopRequested();
    finished_ = true;
    finishedCv_.notify_all();
}

bool SolutionSearch::Finished() const {
    std::lock_guard lock(finishMutex_);
    return finished_;
}

bool SolutionSearch::WaitUntilFinished(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(finishMutex_);
    return finishedCv_.wait_for(lock, timeout, [this] { return finished_; });
}

SearchStats SolutionSearch::Stats() const {
    std::lock_guard lock(finishMutex_);
    return final_;
}

}  // namespace corvela

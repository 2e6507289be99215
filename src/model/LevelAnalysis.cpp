/*
 * Runs a level's work in two stages on whichever thread calls Resume: a PathOptionsBuilder fills
 * the shared path options, then a SolutionSearch fills the shared solution list. Progress gathers
 * in running_, which has no lock because it belongs to the resuming thread. Finish publishes a
 * copy of it under finishMutex_ for threads that poll or wait. A stop request is just a flag
 * handed to the WorkBudget of each Resume call.
 */
#include "model/LevelAnalysis.h"

namespace corvela {

LevelAnalysis::LevelAnalysis(std::shared_ptr<const Field> field,
                             std::shared_ptr<PathOptionList> pathOptions,
                             std::shared_ptr<SolutionList> solutions, LogLine log,
                             AnalysisLimits limits)
    : field_(std::move(field)),
      pathOptions_(std::move(pathOptions)),
      solutions_(std::move(solutions)),
      log_(std::move(log)),
      limits_(limits),
      startTime_(WorkBudget::Clock::now()) {
    builder_.emplace(*field_, *pathOptions_, limits_);
}

bool LevelAnalysis::Resume(WorkBudget::Clock::time_point deadline) {
    if (ended_) {
        return true;
    }
    WorkBudget budget(deadline, stop_);
    // An empty search_ marks the first stage. BuildCandidates returns false both for a pause and
    // for an end, so ended_ tells the caller which of the two it was.
    if (!search_ && !BuildCandidates(budget)) {
        return ended_;
    }
    if (search_->Resume(budget) == SolutionSearch::Outcome::Paused) {
        return false;
    }
    running_.search = search_->Stats();
    running_.searched = true;
    Finish();
    return true;
}

// False until the candidates are final and the search exists; ends the analysis when it is
// stopped or a bound is passed.
bool LevelAnalysis::BuildCandidates(WorkBudget& budget) {
    const PathOptionsBuilder::Outcome outcome = builder_->Resume(budget);
    // Copied before the switch, because three of its cases call Finish, which publishes running_
    // as it stands.
    running_.walkSteps = builder_->WalkSteps();
    running_.candidates = builder_->Candidates();
    switch (outcome) {
        case PathOptionsBuilder::Outcome::Paused:
            return false;
        case PathOptionsBuilder::Outcome::Stopped:
            Finish();
            return false;
        case PathOptionsBuilder::Outcome::TooManyWalkSteps:
            Say("No hints for this level: its numbers have more than " +
                std::to_string(limits_.maxWalkSteps) + " ways to try");
            Finish();
            return false;
        case PathOptionsBuilder::Outcome::TooManyCandidates:
            Say("No hints for this level: its numbers have more than " +
                std::to_string(limits_.maxCandidates) + " candidate paths");
            Finish();
            return false;
        case PathOptionsBuilder::Outcome::Done:
            break;
    }
    // Wall time since construction, so the gaps between slices count as well.
    running_.candidatesTime = WorkBudget::Clock::now() - startTime_;
    builder_.reset();
    search_.emplace(field_, pathOptions_, solutions_, log_, limits_.maxSolutionBytes);
    return true;
}

void LevelAnalysis::Abandon(const std::string& reason) {
    if (!ended_) {
        Say(reason);
        Finish();
    }
}

void LevelAnalysis::Say(const std::string& line) const {
    if (log_) {
        log_(line);
    }
}

void LevelAnalysis::Finish() {
    ended_ = true;
    std::lock_guard lock(finishMutex_);
    final_ = running_;
    // The flag is read here, so a stop requested after the last step of work but before this line
    // still reports as stopped.
    final_.stopped = StopRequested();
    finished_ = true;
    finishedCv_.notify_all();
}

bool LevelAnalysis::Finished() const {
    std::lock_guard lock(finishMutex_);
    return finished_;
}

bool LevelAnalysis::WaitUntilFinished(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(finishMutex_);
    return finishedCv_.wait_for(lock, timeout, [this] { return finished_; });
}

AnalysisStats LevelAnalysis::Stats() const {
    std::lock_guard lock(finishMutex_);
    return final_;
}

}  // namespace corvela

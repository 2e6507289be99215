/*
 * Searches depth first for a start number's candidate paths, with its own stack in place of
 * recursion. At each turn of the running loop points_ and nextStep_ have equal length and laid_
 * holds the bits of points_, so Resume can return between steps and later go on from these members
 * alone.
 */
#include "model/CandidateWalk.h"

#include "model/Field.h"
#include "model/StartPoint.h"

namespace corvela {

CandidateWalk::CandidateWalk(StartPoint& start, const Field& field, std::vector<Point> points)
    : start_(start), field_(field), points_(std::move(points)), prefix_(points_.size()) {
    for (const Point& p : points_) {
        laid_ |= Bit(p);
    }
    if (!points_.empty()) {
        // 4 means all directions are tried, so only the last prefix cell is walked from.
        nextStep_.assign(points_.size(), 4);
        nextStep_.back() = 0;  // the walk goes on from the last cell of the prefix
    }
}

std::uint64_t CandidateWalk::Bit(const Point& p) const {
    // The shift stays below 64 because fields are at most 8 by 8; cells outside give no bit.
    return field_.Contains(p) ? std::uint64_t{1} << field_.IndexOf(p) : 0;
}

bool CandidateWalk::Holds(const Point& p) const {
    return (laid_ & Bit(p)) != 0;
}

CandidateWalk::Outcome CandidateWalk::Resume(WorkBudget& budget, std::uint64_t& steps,
                                             std::uint64_t maxSteps, std::size_t maxPaths) {
    while (points_.size() >= prefix_ && !points_.empty()) {
        std::uint8_t& direction = nextStep_.back();
        if (direction == 4) {
            if (points_.size() == prefix_) {
                // Emptying points_ makes a later Resume return Done at once.
                points_.clear();
                break;
            }
            laid_ &= ~Bit(points_.back());
            points_.pop_back();
            nextStep_.pop_back();
            continue;
        }
        // Checked before the direction advances, so a pause skips no step.
        if (budget.Spent()) {
            return Outcome::Paused;
        }
        if (++steps > maxSteps) {
            return Outcome::OverBound;
        }
        const Point last = points_.back();
        // The direction must advance before nextStep_ grows, since push_back may invalidate the
        // reference.
        const Point step = kNeighbourSteps[direction++];
        const Point next(last.X + step.X, last.Y + step.Y);
        std::optional<Point> last2;
        if (points_.size() >= 2) {
            last2 = points_[points_.size() - 2];
        }
        if (!StartPoint::IsBridgeValid(last, last2, next, field_) ||
            !StartPoint::IsPointValid(next, field_)) {
            continue;
        }
        // Value counts every cell of the path: for 4, two middle cells follow the start and the
        // next must be an endpoint.
        const bool needsMiddle = static_cast<std::int32_t>(points_.size()) < start_.Value - 1;
        const CellModel& cell = field_.Cell(next);
        if ((needsMiddle ? cell.Value != 0 : !cell.IsEnd) || Holds(next)) {
            continue;
        }
        points_.push_back(next);
        if (needsMiddle) {
            laid_ |= Bit(next);
            nextStep_.push_back(0);
        } else {
            // The endpoint is taken off again at once, so it gets neither a bit nor a direction.
            start_.AddPath(points_, field_);
            points_.pop_back();
            if (start_.Paths.size() > maxPaths) {
                return Outcome::OverBound;
            }
        }
    }
    return Outcome::Done;
}

}  // namespace corvela

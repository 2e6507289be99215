/*
 * Fills a blueprint with random paths, laying the most demanding shapes first while the field is
 * still empty. Each new path grows in a local list of cells by weighted random steps and enters
 * the blueprint only through AddPath, so a walk is checked against both the blueprint and itself.
 * reserved_ holds back cells for crossings and hubs that are planned but not yet laid, and is
 * clear again before the free paths start. The choices draw from one shared random_, so adding or
 * reordering draws changes the levels a seed gives.
 */
#include "PathLayer.h"

#include <algorithm>

namespace corvela::generator {

namespace {

// Directions come in opposite pairs: 0 and 1 are up and down, 2 and 3 left and right.
// LayBridgeCrossings uses d + 1 for the far side of a bridge and StepsFrom reads d < 2 as
// vertical, so the order must not change.
constexpr std::int32_t kRowStep[4] = {-1, 1, 0, 0};
constexpr std::int32_t kColumnStep[4] = {0, 0, -1, 1};

bool Holds(const std::vector<std::int32_t>& cells, std::int32_t cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

PathLayer::PathLayer(Blueprint& blueprint, Random& random, const LayoutPlan& plan)
    : blueprint_(blueprint),
      random_(random),
      plan_(plan),
      reserved_(static_cast<std::size_t>(blueprint.CellCount()), false) {}

// Bridges and hubs need cells with several open neighbours, which grow scarce once ordinary paths
// are down. Ends grow afterwards, into whatever cells are left over.
void PathLayer::Lay() {
    if (IsBridges(blueprint_.Diff())) {
        LayBridgeCrossings();
    }
    if (IsGreedy(blueprint_.Diff())) {
        LayHubs();
    }
    LayFreePaths();
    if (plan_.growEnds) {
        GrowEnds();
    }
    blueprint_.DropUncrossedBridges();
}

// The bounds are tested on row and column rather than on the index. On a field of size 5, a step
// right from row 1, column 4 gives column 5 and so -1, not the first cell of row 2.
std::int32_t PathLayer::Neighbour(std::int32_t cell, std::int32_t direction) const {
    const std::int32_t r = blueprint_.Row(cell) + kRowStep[direction];
    const std::int32_t c = blueprint_.Column(cell) + kColumnStep[direction];
    const std::int32_t size = blueprint_.Size();
    return r < 0 || c < 0 || r >= size || c >= size ? -1 : r * size + c;
}

// The test for a negative cell has to come first, since Neighbour's -1 must not be used as an
// index.
bool PathLayer::Open(std::int32_t cell, const std::vector<std::int32_t>& walk) const {
    return cell >= 0 && blueprint_.Role(cell) == CellRole::Free &&
           !reserved_[static_cast<std::size_t>(cell)] && !Holds(walk, cell);
}

std::vector<PathLayer::Step> PathLayer::StepsFrom(std::int32_t cell,
                                                  const std::vector<std::int32_t>& walk) const {
    std::vector<Step> steps;
    for (std::int32_t d = 0; d < 4; ++d) {
        const std::int32_t next = Neighbour(cell, d);
        if (next < 0) {
            continue;
        }
        if (Open(next, walk)) {
            steps.push_back({-1, next});
            continue;
        }
        // A bridge is passed straight through, in a direction no laid path has used. The walk
        // itself must not hold the bridge either, because its own crossing is unknown to the
        // blueprint until AddPath.
        const std::uint8_t axis = d < 2 ? kAlong : kAcross;
        if (blueprint_.Role(next) == CellRole::Bridge &&
            (blueprint_.BridgeAxes(next) & axis) == 0 && !Holds(walk, next)) {
            const std::int32_t beyond = Neighbour(next, d);
            if (Open(beyond, walk)) {
                steps.push_back({next, beyond});
            }
        }
    }
    return steps;
}

std::int32_t PathLayer::OpenNeighbours(std::int32_t cell,
                                       const std::vector<std::int32_t>& walk) const {
    std::int32_t open = 0;
    for (std::int32_t d = 0; d < 4; ++d) {
        open += Open(Neighbour(cell, d), walk);
    }
    return open;
}

std::uint32_t PathLayer::HugWeight(std::int32_t openNeighbours) const {
    // Fewer open neighbours, heavier: a walk that keeps to the edges leaves no pockets.
    const std::int32_t closed = std::max(0, 4 - openNeighbours);
    // With hug at 1, a cell with one open neighbour has closed = 3 and weighs 1 + 9 = 10, against
    // 1 for a cell with four. The leading 1 keeps the wide open cells possible.
    return 1u + static_cast<std::uint32_t>(plan_.hug * closed * closed);
}

void PathLayer::WalkFromBack(std::vector<std::int32_t>& cells, std::int32_t target) {
    while (static_cast<std::int32_t>(cells.size()) < target) {
        std::vector<Step> steps = StepsFrom(cells.back(), cells);
        // A crossing adds two cells, the bridge and the one beyond, so with room for just one it
        // would overshoot the target and is dropped.
        const std::int32_t room = target - static_cast<std::int32_t>(cells.size());
        std::erase_if(steps, [room](const Step& s) { return s.via >= 0 && room < 2; });
        if (steps.empty()) {
            return;
        }
        std::vector<std::uint32_t> weights;
        for (const Step& step : steps) {
            // Neighbours are counted as if the step had been taken, so the weight judges where the
            // walk would stand next.
            std::vector<std::int32_t> after = cells;
            after.push_back(step.to);
            // Crossing a bridge is rare by chance and it is what the Bridges pack is about.
            weights.push_back(HugWeight(OpenNeighbours(step.to, after)) *
                              (step.via >= 0 ? 4u : 1u));
        }
        const Step& chosen = steps[random_.Weighted(weights)];
        if (chosen.via >= 0) {
            cells.push_back(chosen.via);
        }
        cells.push_back(chosen.to);
    }
}

// The second half runs only when the first got stuck short of the target, and it leaves the list
// reversed. A caller that must know which cell is at the front passes frontFixed.
void PathLayer::Walk(std::vector<std::int32_t>& cells, std::int32_t target, bool frontFixed) {
    WalkFromBack(cells, target);
    if (!frontFixed && static_cast<std::int32_t>(cells.size()) < target) {
        std::reverse(cells.begin(), cells.end());
        WalkFromBack(cells, target);
    }
}

// With lengths 2 to 5, four draws in five pick from 3 to 5 and one in five from 2 to 5, so a
// target of 2 comes up about once in twenty. The min keeps the range valid when maxLength is 2.
std::int32_t PathLayer::TargetLength() {
    // A 2 is solved at a glance; a few are welcome, a field of them is not.
    const std::int32_t shortest = plan_.minLength <= 2 && !random_.Chance(0.2)
                                      ? std::min(3, plan_.maxLength)
                                      : plan_.minLength;
    return random_.Between(shortest, plan_.maxLength);
}

// Reaching maxPairs ends the laying whatever the coverage, while coverage alone also needs
// kMinPairs. The cast rounds down, so a coverage of 0.9 on 25 cells asks for 22.
bool PathLayer::Done() const {
    const auto pairs = static_cast<std::int32_t>(blueprint_.Paths().size());
    const bool covered = blueprint_.CoveredCells() >=
                         static_cast<std::int32_t>(plan_.coverage * blueprint_.CellCount());
    return pairs >= plan_.maxPairs || (covered && pairs >= kMinPairs);
}

void PathLayer::LayBridgeCrossings() {
    std::vector<std::int32_t> bridges;
    for (std::int32_t placed = 0; placed < plan_.bridges; ++placed) {
        std::vector<std::int32_t> sites;
        for (std::int32_t cell = 0; cell < blueprint_.CellCount(); ++cell) {
            if (blueprint_.OnBorder(cell) || !Open(cell, {}) || OpenNeighbours(cell, {}) < 4) {
                continue;
            }
            sites.push_back(cell);
        }
        if (sites.empty()) {
            break;
        }
        const std::int32_t site = sites[random_.Below(static_cast<std::uint32_t>(sites.size()))];
        blueprint_.PlaceBridge(site);
        // Reserving all four neighbours keeps both ways across free until the second loop. It also
        // keeps bridges at least three steps apart, since a later site needs four open neighbours
        // of its own.
        for (std::int32_t d = 0; d < 4; ++d) {
            reserved_[static_cast<std::size_t>(Neighbour(site, d))] = true;
        }
        bridges.push_back(site);
    }
    for (const std::int32_t bridge : bridges) {
        std::vector<std::int32_t> axes{0, 2};  // up-down first or left-right first
        random_.Shuffle(axes);
        for (const std::int32_t d : axes) {
            const std::int32_t before = Neighbour(bridge, d);
            const std::int32_t after = Neighbour(bridge, d + 1);
            // Only this axis is released. The other two neighbours stay reserved during the walk,
            // or it could block the second crossing.
            reserved_[static_cast<std::size_t>(before)] = false;
            reserved_[static_cast<std::size_t>(after)] = false;
            if (!Open(before, {}) || !Open(after, {})) {
                continue;
            }
            std::vector<std::int32_t> cells{before, bridge, after};
            Walk(cells, std::max(TargetLength(), 3), false);
            if (random_.Chance(0.5)) {
                std::reverse(cells.begin(), cells.end());
            }
            blueprint_.AddPath(std::move(cells));
        }
    }
}

void PathLayer::LayHubs() {
    for (std::int32_t hub = 0; hub < plan_.hubs && !Done(); ++hub) {
        // Index 0 of the weights means two paths, so index 2 gives a hub of four.
        const auto capacity = static_cast<std::int32_t>(
            2 + random_.Weighted(std::vector<std::uint32_t>(plan_.hubCapacityWeights.begin(),
                                                            plan_.hubCapacityWeights.end())));
        std::vector<std::int32_t> sites;
        for (std::int32_t cell = 0; cell < blueprint_.CellCount(); ++cell) {
            if (Open(cell, {}) && OpenNeighbours(cell, {}) >= capacity) {
                sites.push_back(cell);
            }
        }
        if (sites.empty()) {
            // The next turn may draw a smaller capacity that still fits somewhere, so the loop
            // goes on.
            continue;
        }
        const std::int32_t site = sites[random_.Below(static_cast<std::uint32_t>(sites.size()))];
        std::vector<std::int32_t> exits;
        for (std::int32_t d = 0; d < 4; ++d) {
            if (Open(Neighbour(site, d), {})) {
                exits.push_back(Neighbour(site, d));
            }
        }
        random_.Shuffle(exits);
        // The site has at least `capacity` open neighbours, so this can only shorten the list;
        // lengthening it would add cell 0 as an exit.
        exits.resize(static_cast<std::size_t>(capacity));
        for (const std::int32_t exit : exits) {
            reserved_[static_cast<std::size_t>(exit)] = true;
        }
        reserved_[static_cast<std::size_t>(site)] = true;
        for (const std::int32_t exit : exits) {
            // Exits are released one by one, so an early walk cannot use up the cell a later path
            // has to start with.
            reserved_[static_cast<std::size_t>(exit)] = false;
            std::vector<std::int32_t> cells{site, exit};
            Walk(cells, TargetLength(), true);
            // The walk began at the hub. Reversing puts the hub at the back, the end that several
            // paths may share.
            std::reverse(cells.begin(), cells.end());
            reserved_[static_cast<std::size_t>(site)] = false;
            blueprint_.AddPath(std::move(cells));
        }
    }
}

// A false return leaves the blueprint untouched, which lets BreakRival go on to another move,
// though random_ may have advanced.
bool PathLayer::LayPathFrom(std::int32_t cell) {
    if (!Open(cell, {})) {
        return false;
    }
    std::vector<std::int32_t> cells{cell};
    Walk(cells, TargetLength(), false);
    if (cells.size() < 2) {
        return false;
    }
    if (random_.Chance(0.5)) {
        std::reverse(cells.begin(), cells.end());
    }
    blueprint_.AddPath(std::move(cells));
    return true;
}

void PathLayer::LayFreePaths() {
    std::int32_t misses = 0;
    // Misses add up over the whole call and are not reset by a success, so 25 cells allow at most
    // 75 walks that come out too short.
    while (!Done() && misses < 3 * blueprint_.CellCount()) {
        std::vector<std::int32_t> starts;
        std::vector<std::uint32_t> weights;
        for (std::int32_t cell = 0; cell < blueprint_.CellCount(); ++cell) {
            if (!Open(cell, {}) || StepsFrom(cell, {cell}).empty()) {
                continue;
            }
            starts.push_back(cell);
            weights.push_back(HugWeight(OpenNeighbours(cell, {})));
        }
        if (starts.empty()) {
            return;
        }
        std::vector<std::int32_t> cells{starts[random_.Weighted(weights)]};
        Walk(cells, TargetLength(), false);
        if (static_cast<std::int32_t>(cells.size()) < std::max(2, plan_.minLength)) {
            ++misses;
            continue;
        }
        blueprint_.AddPath(std::move(cells));
    }
}

void PathLayer::GrowEnds() {
    bool grew = true;
    // Each cell taken can bring another open cell next to a path end, hence the repeated passes.
    // They come to an end because every growth uses up an open cell.
    while (grew) {
        grew = false;
        std::vector<std::int32_t> cells;
        for (std::int32_t cell = 0; cell < blueprint_.CellCount(); ++cell) {
            if (Open(cell, {})) {
                cells.push_back(cell);
            }
        }
        random_.Shuffle(cells);
        for (const std::int32_t cell : cells) {
            if (!Open(cell, {})) {
                continue;
            }
            struct Option {
                std::size_t path;
                bool atStart;
            };
            std::vector<Option> options;
            const auto& paths = blueprint_.Paths();
            for (std::size_t p = 0; p < paths.size(); ++p) {
                if (static_cast<std::int32_t>(paths[p].size()) >= plan_.maxLength) {
                    continue;
                }
                for (std::int32_t d = 0; d < 4; ++d) {
                    const std::int32_t next = Neighbour(cell, d);
                    if (next == paths[p].front()) {
                        options.push_back({p, true});
                    } else if (next == paths[p].back() && blueprint_.PathsEndingAt(next) == 1) {
                        options.push_back({p, false});
                    }
                }
            }
            if (options.empty()) {
                continue;
            }
            const Option chosen =
                options[random_.Below(static_cast<std::uint32_t>(options.size()))];
            blueprint_.ExtendPath(chosen.path, chosen.atStart, cell);
            grew = true;
        }
    }
}

}  // namespace corvela::generator

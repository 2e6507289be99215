/*
 * Holds a level under construction as parallel per-cell arrays and a list of paths, and writes it
 * out as level text. A bridge must be placed before the path that crosses it; AddPath then claims
 * cells, and paths already laid can be extended, flipped or split. Each of these steps keeps
 * roles, endpoint counts and paths in agreement, and a request that breaks its checks throws
 * std::logic_error.
 */
#include "Blueprint.h"

#include <algorithm>
#include <stdexcept>

namespace corvela::generator {

// Members are initialised in the order the class declares them, so size_ must stay declared before
// roles_, and roles_ before the two arrays sized from it.
Blueprint::Blueprint(Difficulty diff)
    : diff_(diff),
      size_(GetFieldSize(diff)),
      roles_(static_cast<std::size_t>(size_ * size_), CellRole::Free),
      endUse_(roles_.size(), 0),
      bridgeAxes_(roles_.size(), 0) {}

bool Blueprint::OnBorder(std::int32_t cell) const {
    const std::int32_t r = Row(cell);
    const std::int32_t c = Column(cell);
    return r == 0 || c == 0 || r == size_ - 1 || c == size_ - 1;
}

std::int32_t Blueprint::CoveredCells() const {
    std::int32_t covered = 0;
    for (std::int32_t cell = 0; cell < CellCount(); ++cell) {
        const CellRole role = Role(cell);
        // A bridge counts once however many ways it is crossed, and not at all while no path uses
        // it.
        covered += role == CellRole::Start || role == CellRole::End || role == CellRole::Middle ||
                   (role == CellRole::Bridge && BridgeAxes(cell) != 0);
    }
    return covered;
}

void Blueprint::PlaceBridge(std::int32_t cell) {
    // On the border at least one axis would lead off the field, so such a bridge could not be
    // crossed both ways.
    if (Role(cell) != CellRole::Free || OnBorder(cell)) {
        throw std::logic_error("a bridge needs a free cell off the border");
    }
    roles_[Index(cell)] = CellRole::Bridge;
}

void Blueprint::DropUncrossedBridges() {
    for (std::int32_t cell = 0; cell < CellCount(); ++cell) {
        if (Role(cell) == CellRole::Bridge && BridgeAxes(cell) == 0) {
            roles_[Index(cell)] = CellRole::Free;
        }
    }
}

std::uint8_t Blueprint::AxisBetween(std::int32_t a, std::int32_t b) const {
    // Only the rows are compared, so the answer has meaning just for two neighbouring cells.
    return Row(a) == Row(b) ? kAcross : kAlong;
}

void Blueprint::AddPath(std::vector<std::int32_t> cells) {
    if (cells.size() < 2) {
        throw std::logic_error("a path has at least two cells");
    }
    const std::int32_t start = cells.front();
    const std::int32_t end = cells.back();
    if (Role(start) != CellRole::Free ||
        (Role(end) != CellRole::Free && Role(end) != CellRole::End)) {
        throw std::logic_error(
            "a path must start on a free cell and end on a free cell or an endpoint");
    }
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        const std::int32_t cell = cells[i];
        if (Role(cell) == CellRole::Bridge) {
            const std::uint8_t axis = AxisBetween(cells[i - 1], cell);
            // The step in and the step out must share an axis that is still unused. In a field 5
            // wide, the path 6, 7, 8 marks bridge 7 with kAcross (1); a later 2, 7, 12 adds kAlong
            // (2), giving 3, and a third crossing throws.
            if ((BridgeAxes(cell) & axis) != 0 || AxisBetween(cell, cells[i + 1]) != axis) {
                throw std::logic_error("a bridge is crossed straight, once each way");
            }
            bridgeAxes_[Index(cell)] |= axis;
        } else if (Role(cell) == CellRole::Free) {
            // Marking the cell at once means that a path coming back to it finds it taken and
            // throws.
            roles_[Index(cell)] = CellRole::Middle;
        } else {
            throw std::logic_error("a path runs through free cells and bridges only");
        }
    }
    roles_[Index(start)] = CellRole::Start;
    roles_[Index(end)] = CellRole::End;
    // Counted up and not set to 1, because the cell may already be the endpoint of other paths.
    ++endUse_[Index(end)];
    paths_.push_back(std::move(cells));
}

void Blueprint::ExtendPath(std::size_t path, bool atStart, std::int32_t cell) {
    std::vector<std::int32_t>& cells = paths_.at(path);
    const std::int32_t old = atStart ? cells.front() : cells.back();
    // Moving an endpoint that other paths share would leave those paths ending on a middle cell.
    // Only the role of the new cell is checked, so the caller has to pass a neighbour of the end
    // being moved.
    if (Role(cell) != CellRole::Free || (!atStart && endUse_[Index(old)] != 1)) {
        throw std::logic_error(
            "only a free cell takes a moved end, and only a lone endpoint moves");
    }
    // The role has to be copied before the old cell becomes Middle on the next line.
    roles_[Index(cell)] = roles_[Index(old)];
    roles_[Index(old)] = CellRole::Middle;
    if (atStart) {
        cells.insert(cells.begin(), cell);
    } else {
        endUse_[Index(cell)] = endUse_[Index(old)];
        endUse_[Index(old)] = 0;
        cells.push_back(cell);
    }
}

void Blueprint::FlipPath(std::size_t path) {
    std::vector<std::int32_t>& cells = paths_.at(path);
    if (endUse_[Index(cells.back())] != 1) {
        throw std::logic_error("a shared endpoint stays where it is");
    }
    // Cleared before the reversal, while back() still names the old endpoint. Bridge axes need no
    // change, since they are the same in both directions.
    endUse_[Index(cells.back())] = 0;
    std::reverse(cells.begin(), cells.end());
    roles_[Index(cells.front())] = CellRole::Start;
    roles_[Index(cells.back())] = CellRole::End;
    endUse_[Index(cells.back())] = 1;
}

void Blueprint::SplitPath(std::size_t path, std::size_t at) {
    std::vector<std::int32_t>& cells = paths_.at(path);
    // For 6 cells, at may be 1 to 3; with 2 the parts are cells 0 to 2 and 3 to 5. The range is
    // tested first, so the cells are not read out of bounds.
    if (at < 1 || at + 2 >= cells.size() || Role(cells[at]) != CellRole::Middle ||
        Role(cells[at + 1]) != CellRole::Middle) {
        throw std::logic_error("both parts of a split path need two cells and plain ends");
    }
    std::vector<std::int32_t> back(cells.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                   cells.end());
    cells.resize(at + 1);
    roles_[Index(cells.back())] = CellRole::End;
    endUse_[Index(cells.back())] = 1;
    roles_[Index(back.front())] = CellRole::Start;
    // Must come last: growing paths_ can move its elements and leave the reference cells dangling.
    // The old endpoint keeps its role and count, because the back part still ends there.
    paths_.push_back(std::move(back));
}

std::string Blueprint::Text() const {
    std::vector<std::string> tokens(roles_.size(), "0");
    for (const auto& path : paths_) {
        // A start shows its path's length in cells, both ends included. Middle cells and uncrossed
        // bridges keep the "0", so the text does not show the route.
        tokens[Index(path.front())] = std::to_string(path.size());
    }
    for (std::int32_t cell = 0; cell < CellCount(); ++cell) {
        if (Role(cell) == CellRole::End) {
            tokens[Index(cell)] = "+" + std::to_string(IsGreedy(diff_) ? PathsEndingAt(cell) : 1);
        } else if (Role(cell) == CellRole::Bridge && BridgeAxes(cell) != 0) {
            // The picture is turned only for a bridge that is crossed top to bottom alone.
            tokens[Index(cell)] = BridgeAxes(cell) == kAlong ? "bv" : "bh";
        }
    }
    std::string text;
    for (std::int32_t cell = 0; cell < CellCount(); ++cell) {
        text += tokens[Index(cell)];
        text += Column(cell) + 1 == size_ ? '\n' : ' ';
    }
    return text;
}

}  // namespace corvela::generator

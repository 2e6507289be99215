#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Difficulty.h"

namespace corvela::generator {

enum class CellRole : std::uint8_t { Free, Start, End, Middle, Bridge };

// Axes along which a bridge is crossed.
inline constexpr std::uint8_t kAcross = 1;  // left to right or back
inline constexpr std::uint8_t kAlong = 2;   // top to bottom or back

// A level while it is being laid out: which cell plays which part, and the paths that make
// its intended solution. Cells are numbered row by row.
class Blueprint {
  public:
    explicit Blueprint(Difficulty diff);

    Difficulty Diff() const { return diff_; }
    std::int32_t Size() const { return size_; }
    std::int32_t CellCount() const { return size_ * size_; }
    std::int32_t Row(std::int32_t cell) const { return cell / size_; }
    std::int32_t Column(std::int32_t cell) const { return cell % size_; }
    bool OnBorder(std::int32_t cell) const;

    CellRole Role(std::int32_t cell) const { return roles_[Index(cell)]; }
    // Paths that end on an endpoint cell.
    std::int32_t PathsEndingAt(std::int32_t cell) const { return endUse_[Index(cell)]; }
    std::uint8_t BridgeAxes(std::int32_t cell) const { return bridgeAxes_[Index(cell)]; }

    // Each path runs from its start number's cell to its endpoint.
    const std::vector<std::vector<std::int32_t>>& Paths() const { return paths_; }
    std::int32_t CoveredCells() const;

    void PlaceBridge(std::int32_t cell);
    // Bridges that no path crosses become empty cells again.
    void DropUncrossedBridges();
    // The cells must be free, or bridges crossed straight on a free axis, except the last,
    // which may be an endpoint already (several paths ending there in a Greedy level).
    void AddPath(std::vector<std::int32_t> cells);
    // Moves the start number (front) or the endpoint (back) of a path onto a free
    // neighbour, making the path one cell longer.
    void ExtendPath(std::size_t path, bool atStart, std::int32_t cell);

    // Swaps the start number and the endpoint of a path whose endpoint takes it alone.
    void FlipPath(std::size_t path);
    // Cuts a path after its cell `at` (counted from its start): the front part gets an
    // endpoint there, the back part a start number on the next cell.
    void SplitPath(std::size_t path, std::size_t at);

    // The level file: one line per row, cells separated by one blank.
    std::string Text() const;

  private:
    std::size_t Index(std::int32_t cell) const { return static_cast<std::size_t>(cell); }
    std::uint8_t AxisBetween(std::int32_t a, std::int32_t b) const;

    Difficulty diff_;
    std::int32_t size_;
    std::vector<CellRole> roles_;
    std::vector<std::int32_t> endUse_;
    std::vector<std::uint8_t> bridgeAxes_;
    std::vector<std::vector<std::int32_t>> paths_;
};

}  // namespace corvela::generator

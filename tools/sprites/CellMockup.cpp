#include "CellMockup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "GamePalette.h"
#include "SpriteRoles.h"

namespace corvela::sprites {

namespace {

constexpr float kPitch = 66.8f;  // cell centres apart, in screen units
constexpr float kPad = 12;
constexpr int kRows = 5;
constexpr int kColumns = 12;
constexpr float kThickness = 110;  // segment thickness inside the cell
constexpr float kCellPitch = kPitch / kCellScale;

enum class Layer { Tile, Segment, Bridge, Overlay, Disc, Mark };
enum class Direction { Left, Right, Up, Down };

struct Placement {
    Layer layer;
    std::string sprite;
    float x;  // centre, screen units from the mock-up's top-left corner
    float y;
    float width;  // before turning, screen units
    float height;
    bool turned;
    Colour tint;
};

class MockField {
  public:
    void Part(int row, int column, Layer layer, std::string sprite, float offsetX, float offsetY,
              float width, float height, bool turned, Colour tint) {
        const float x = kPad + (static_cast<float>(column) + 0.5f) * kPitch;
        const float y = kPad + (static_cast<float>(row) + 0.5f) * kPitch;
        placements_.push_back({layer, std::move(sprite), x + offsetX * kCellScale,
                               y + offsetY * kCellScale, width * kCellScale, height * kCellScale,
                               turned, tint});
    }

    void Tile(int row, int column, Colour tint = {}) {
        Part(row, column, Layer::Tile, "cell", 0, 0, 250, 250, false, tint);
    }

    // A segment from `from` to `to` along the direction, in cell units from the centre.
    void Bar(int row, int column, Direction direction, float from, float to, Colour tint) {
        const float middle = (from + to) / 2;
        const float length = to - from;
        switch (direction) {
            case Direction::Right:
                return Part(row, column, Layer::Segment, "line_right", middle, 0, length,
                            kThickness, false, tint);
            case Direction::Left:
                return Part(row, column, Layer::Segment, "line_left", -middle, 0, length,
                            kThickness, false, tint);
            case Direction::Down:
                return Part(row, column, Layer::Segment, "line_down", 0, middle, length, kThickness,
                            true, tint);
            case Direction::Up:
                return Part(row, column, Layer::Segment, "line_up", 0, -middle, length, kThickness,
                            true, tint);
        }
    }

    // The template's own segment: from half a thickness behind the centre to half a
    // thickness before the neighbour's, so consecutive segments meet edge to edge.
    void Link(int row, int column, Direction direction, Colour tint) {
        Bar(row, column, direction, -kThickness / 2, kCellPitch - kThickness / 2, tint);
    }

    void Disc(int row, int column, const char* sprite, Colour tint) {
        Part(row, column, Layer::Disc, sprite, 0, 0, 200, 200, false, tint);
    }

    void Mark(int row, int column) {
        Part(row, column, Layer::Mark, "x_mark", 0, 0, 120, 120, false, {});
    }

    void Bridge(int row, int column, bool vertical) {
        Part(row, column, Layer::Bridge, "bridge", 0, 0, 267, 267, vertical, {});
    }

    // An overlay piece lying along the bridge's axis from `from` to `to`.
    void Piece(int row, int column, bool vertical, const char* sprite, float from, float to,
               Colour tint) {
        const float middle = (from + to) / 2;
        Part(row, column, Layer::Overlay, sprite, vertical ? 0 : middle, vertical ? middle : 0,
             to - from, kThickness, vertical, tint);
    }

    SurfacePtr Render(const SpriteLibrary& library, float pixelsPerUnit) {
        const auto pixels = [&](float units) {
            return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
        };
        SurfacePtr canvas = MakeCanvas(pixels(2 * kPad + kColumns * kPitch),
                                       pixels(2 * kPad + kRows * kPitch), kBackground);
        if (!canvas) {
            return canvas;
        }
        std::stable_sort(placements_.begin(), placements_.end(),
                         [](const Placement& a, const Placement& b) { return a.layer < b.layer; });
        const auto edge = [&](float units) {
            return static_cast<int>(std::lround(units * pixelsPerUnit));
        };
        for (const Placement& p : placements_) {
            // Edges rounded one by one, so that parts meeting in units meet in pixels.
            const float halfWide = (p.turned ? p.height : p.width) / 2;
            const float halfHigh = (p.turned ? p.width : p.height) / 2;
            const int left = edge(p.x - halfWide);
            const int top = edge(p.y - halfHigh);
            const int wide = std::max(1, edge(p.x + halfWide) - left);
            const int high = std::max(1, edge(p.y + halfHigh) - top);
            SurfacePtr image = p.turned ? library.DrawStretched(p.sprite, high, wide)
                                        : library.DrawStretched(p.sprite, wide, high);
            if (image && p.turned) {
                image = TurnClockwise(*image);
            }
            if (image) {
                DrawTinted(*canvas, *image, left, top, p.tint);
            }
        }
        return canvas;
    }

  private:
    std::vector<Placement> placements_;
};

// A path along a horizontal bridge at (2, 1), entered from the left and left to the right,
// and a path passing under it from above.
void BridgeCrossing(MockField& field) {
    const Colour along = kColors[5];
    const Colour under = kColors[4];
    field.Bridge(2, 1, false);
    field.Disc(2, 0, "dot_white", along);
    field.Bar(2, 0, Direction::Right, -53, 227, along);  // the bridge's left neighbour
    field.Bar(2, 1, Direction::Right, -20, 240, along);  // the bridge's own segment
    field.Link(2, 2, Direction::Right, along);
    field.Disc(2, 3, "dot_white", along);
    field.Mark(2, 3);
    // Blanked first, then marked in travel order: entering side big, leaving side small.
    field.Piece(2, 1, false, "bridge_left_small", -125, -25, kBridgeBlank);
    field.Piece(2, 1, false, "bridge_right_big", -35, 125, kBridgeBlank);
    field.Piece(2, 1, false, "bridge_left_big", -125, 35, along);
    field.Piece(2, 1, false, "bridge_right_small", 25, 125, along);

    field.Disc(1, 1, "dot_white", under);
    field.Link(1, 1, Direction::Down, under);
    field.Link(2, 1, Direction::Down, under);
    field.Link(3, 1, Direction::Down, under);
    field.Disc(4, 1, "dot_white", under);
    field.Mark(4, 1);
}

// A path with a turn in an empty cell and a turn at its end.
void Turns(MockField& field) {
    const Colour colour = kColors[3];
    field.Disc(0, 0, "dot_white", colour);
    field.Link(0, 0, Direction::Right, colour);
    field.Link(0, 1, Direction::Right, colour);
    field.Link(0, 2, Direction::Right, colour);
    field.Link(0, 3, Direction::Down, colour);
    field.Disc(1, 3, "dot_white", colour);
    field.Mark(1, 3);
}

// A vertical bridge at (2, 5) crossed by a horizontal path; its overlay stays blank.
void BlankBridge(MockField& field) {
    const Colour colour = kColors[7];
    field.Bridge(2, 5, true);
    for (const auto& [sprite, from, to] : {std::tuple{"bridge_left_small", -125.0f, -25.0f},
                                           {"bridge_left_big", -125.0f, 35.0f},
                                           {"bridge_right_small", 25.0f, 125.0f},
                                           {"bridge_right_big", -35.0f, 125.0f}}) {
        field.Piece(2, 5, true, sprite, from, to, kBridgeBlank);
    }
    field.Disc(2, 4, "dot_white", colour);
    field.Link(2, 4, Direction::Right, colour);
    field.Link(2, 5, Direction::Right, colour);
    field.Disc(2, 6, "dot_white", colour);
    field.Mark(2, 6);
    // Idle looks: a number, an endpoint, and a number 1 with its tile tinted.
    field.Disc(0, 5, "dot", kColors[0]);
    field.Disc(0, 6, "dot", kColors[0]);
    field.Mark(0, 6);
    field.Disc(4, 5, "dot", kColors[0]);
}

// Endpoints that several paths reach: two from the sides, three with the free side up,
// four from every side.
void SplitDiscs(MockField& field) {
    const auto arrive = [&](int row, int column, Direction direction, Colour colour) {
        field.Disc(row, column, "dot_white", colour);
        field.Link(row, column, direction, colour);
    };
    arrive(1, 7, Direction::Right, kColors[1]);
    arrive(1, 9, Direction::Left, kColors[4]);
    field.Disc(1, 8, "half1_p1", kColors[1]);
    field.Disc(1, 8, "half1_p2", kColors[4]);
    field.Mark(1, 8);

    arrive(3, 7, Direction::Right, kColors[8]);
    arrive(3, 9, Direction::Left, kColors[2]);
    arrive(4, 8, Direction::Up, kColors[6]);
    field.Disc(3, 8, "half2_p1", kColors[2]);
    field.Disc(3, 8, "half2_p2", kColors[8]);
    field.Disc(3, 8, "half2_p3", kColors[6]);
    field.Mark(3, 8);

    arrive(1, 10, Direction::Down, kColors[7]);
    arrive(2, 11, Direction::Left, kColors[3]);
    arrive(3, 10, Direction::Up, kColors[5]);
    arrive(2, 9, Direction::Right, kColors[1]);
    field.Disc(2, 10, "half3_p1", kColors[7]);
    field.Disc(2, 10, "half3_p2", kColors[3]);
    field.Disc(2, 10, "half3_p3", kColors[5]);
    field.Disc(2, 10, "half3_p4", kColors[1]);
    field.Mark(2, 10);
}

}  // namespace

SurfacePtr BuildCellMockup(const SpriteLibrary& library, float pixelsPerUnit) {
    MockField field;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            field.Tile(row, column, row == 4 && column == 5 ? kColors[1] : Colour{});
        }
    }
    BridgeCrossing(field);
    Turns(field);
    BlankBridge(field);
    SplitDiscs(field);
    return field.Render(library, pixelsPerUnit);
}

}  // namespace corvela::sprites

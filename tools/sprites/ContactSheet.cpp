/*
 * Renders the library's sprites into one picture of three parts, stacked from top to bottom: the
 * sprites as they are, the tinted ones multiplied by colours, and the cell mock-up. One drawing of
 * a sprite serves both shelves, so the tinted copy is made before the original moves into the
 * first shelf. A shelf only collects items until Render lays them out and paints them. If one of
 * the three parts is null, so is the result.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CellMockup.h"
#include "GamePalette.h"
#include "PixelFont.h"
#include "SpriteRoles.h"

namespace corvela::sprites {

namespace {

constexpr float kSheetWidth = 1100;  // screen units
constexpr float kGap = 14;

// Render reads the image's size without a check, so an item needs an image that is not null.
struct Item {
    SurfacePtr image;
    std::string caption;
};

// Items placed left to right in rows, each row as high as its highest item.
class Shelves {
  public:
    Shelves(int width, int gap, int captionSize)
        : width_(width), gap_(gap), captionSize_(captionSize) {}

    void Add(Item item) { items_.push_back(std::move(item)); }

    // Works in two passes, because the canvas height is known only once the last row is laid out.
    // The first pass fills spots in step with items_, the second paints item i at spot i.
    SurfacePtr Render(const std::string& title) const {
        struct Spot {
            int x, y;
        };
        std::vector<Spot> spots;
        const int captionHeight = CaptionHeight(captionSize_) + gap_ / 2;
        int x = gap_;
        int y = gap_ + captionHeight + gap_;  // the title row
        int rowHeight = 0;
        for (const Item& item : items_) {
            // A caption wider than its sprite widens the slot, so it does not run into the next
            // item.
            const int w = std::max(item.image->w, CaptionWidth(item.caption, captionSize_));
            const int h = item.image->h + captionHeight;
            // With width 1100 and gap 14, an item 300 wide at x 800 would need 1114, so it starts
            // a new row at x 14. The second condition leaves an item wider than the sheet at the
            // start of its row instead of opening an empty row before it.
            if (x + w + gap_ > width_ && x > gap_) {
                x = gap_;
                y += rowHeight + gap_;
                rowHeight = 0;
            }
            spots.push_back({x, y});
            x += w + gap_;
            rowHeight = std::max(rowHeight, h);
        }
        SurfacePtr sheet = MakeCanvas(width_, y + rowHeight + gap_, kBackground);
        if (!sheet) {
            return sheet;
        }
        DrawCaption(*sheet, gap_, gap_, title, captionSize_, Hex(0xF2F5FB));
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            const Spot spot = spots[i];
            // A faint frame shows the sprite's own box.
            FillRect(*sheet, spot.x - 1, spot.y - 1, item.image->w + 2, item.image->h + 2,
                     kBoxOutline);
            // Covers the inside of the filled frame, so that only its one pixel border stays
            // visible.
            FillRect(*sheet, spot.x, spot.y, item.image->w, item.image->h, kBackground);
            DrawTinted(*sheet, *item.image, spot.x, spot.y, {});
            DrawCaption(*sheet, spot.x, spot.y + item.image->h + gap_ / 2, item.caption,
                        captionSize_, kCaption);
        }
        return sheet;
    }

  private:
    int width_;
    int gap_;
    int captionSize_;
    std::vector<Item> items_;
};

// A copy of a sprite multiplied by a colour, on a transparent ground.
SurfacePtr Tinted(SDL_Surface& image, Colour tint) {
    SurfacePtr copy(
        SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (copy) {
        // Without blending, the blit writes the multiplied colour and the sprite's alpha as they
        // are. Blending onto the transparent copy would also scale the colour by alpha and darken
        // the smoothed edges.
        SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(&image, tint.r, tint.g, tint.b);
        SDL_BlitSurface(&image, nullptr, copy.get(), nullptr);
        // Undone because the caller goes on to show the same image untinted.
        SDL_SetSurfaceColorMod(&image, 255, 255, 255);
        SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_BLEND);
    }
    return copy;
}

// Every part must be non-null. A gap follows each part, the last one too, and holds a dividing
// line at its middle.
SurfacePtr Stack(const std::vector<SurfacePtr>& parts, int gap) {
    int width = 0;
    int height = 0;
    for (const auto& part : parts) {
        width = std::max(width, part->w);
        height += part->h + gap;
    }
    SurfacePtr sheet = MakeCanvas(width, height, kBackground);
    int y = 0;
    for (const auto& part : parts) {
        DrawTinted(*sheet, *part, 0, y, {});
        y += part->h + gap;
        FillRect(*sheet, 0, y - gap / 2, width, 1, kBoxOutline);
    }
    return sheet;
}

}  // namespace

SurfacePtr BuildContactSheet(const SpriteLibrary& library, float pixelsPerUnit) {
    const int width = static_cast<int>(std::lround(kSheetWidth * pixelsPerUnit));
    const int gap = static_cast<int>(std::lround(kGap * pixelsPerUnit));
    // The minimum of 2 keeps captions legible at small scales: 0.5 pixels per unit gives 1, raised
    // to 2, while 2 pixels per unit gives 3.
    const int captionSize = std::max(2, static_cast<int>(std::lround(1.5f * pixelsPerUnit)));

    Shelves all(width, gap, captionSize);
    Shelves tinted(width, gap, captionSize);
    std::size_t next = 1;
    for (const std::string& name : library.Names()) {
        const float scale = IsCellPart(name) ? kCellScale * pixelsPerUnit : pixelsPerUnit;
        SurfacePtr image = library.Draw(name, scale);
        if (!image) {
            continue;
        }
        if (IsTinted(name)) {
            // The idle disc takes the idle colour, the tile the colour of number 1, the rest
            // take path colours in turn.
            const std::size_t index = name == "dot" ? 0 : name == "cell" ? 1 : next++;
            // Cycles through colours 1 to 8 and leaves out the idle colour: index 8 gives 8, index
            // 9 gives 1 again. Index 0 is handled apart because index - 1 would wrap round in an
            // unsigned type.
            const std::size_t colour = index == 0 ? 0 : (index - 1) % (kColors.size() - 1) + 1;
            tinted.Add({Tinted(*image, kColors[colour]), name});
        }
        all.Add({std::move(image), name});
    }
    std::vector<SurfacePtr> parts;
    parts.push_back(all.Render("sprites at their size on screen"));
    parts.push_back(tinted.Render("tinted by path colours"));
    parts.push_back(BuildCellMockup(library, pixelsPerUnit));
    // Stack reads the size of each part, so a null one has to be caught here.
    if (std::any_of(parts.begin(), parts.end(), [](const SurfacePtr& part) { return !part; })) {
        return nullptr;
    }
    return Stack(parts, gap);
}

}  // namespace corvela::sprites

/*
 * Reads the packaged icon at four sizes and checks its dimensions and its alpha at six points.
 * Load turns whatever pixel layout the PNG has into one fixed layout, which is what lets AlphaAt
 * index the raw bytes. The test stops as soon as no picture comes back, because the later checks
 * dereference it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Picture Load(int size) {
    const std::string file = std::string(CORVELA_ICON_FOLDER) + "/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/com.corvela.puzzle.png";
    Picture loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        ADD_FAILURE() << file << ": " << IMG_GetError();
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order. The caller owns
    // this converted copy, while the surface read from the file is freed on return.
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
    // Rows are pitch bytes apart, which can be more than four times the width when rows are
    // padded.
    const auto* row = static_cast<const std::uint8_t*>(picture.pixels) +
                      static_cast<std::ptrdiff_t>(y) * picture.pitch;
    return row[static_cast<std::ptrdiff_t>(x) * 4 + 3];
}

class IconTest : public ::testing::TestWithParam<int> {};

// Launchers draw the icon over their own background: the rounded corners must let it through
// and the face must be solid.
TEST_P(IconTest, IsASquareOfItsSizeWithClearCornersAndASolidFace) {
    const int size = GetParam();
    const Picture picture = Load(size);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, size);
    EXPECT_EQ(picture->h, size);
    for (const auto& [x, y] :
         {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_EQ(AlphaAt(*picture, x, y), 0) << "corner " << x << "," << y;
    }
    EXPECT_EQ(AlphaAt(*picture, size / 2, size / 2), 255);
    EXPECT_EQ(AlphaAt(*picture, size / 2, size / 8), 255);
}

INSTANTIATE_TEST_SUITE_P(EverySize, IconTest, ::testing::Values(48, 64, 128, 256));

}  // namespace

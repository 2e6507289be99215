#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "../ScratchDirectory.h"
#include "fake/RecordingLog.h"
#include "headless/HeadlessBackend.h"
#include "sdl/DrawColor.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SurfaceTarget.h"

namespace corvela::backends {

// Found by argument lookup, for the test's messages.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

namespace {

bool operator<=(const Rgb& a, const Rgb& b) {
    return a.r <= b.r && a.g <= b.g && a.b <= b.b;
}

// Within a step or two of rounding.
::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected) {
    const auto close = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= 2; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    ::testing::Message message;
    message << actual << " is not " << expected;
    return ::testing::AssertionFailure(message);
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kWhite{255, 255, 255};

// A scene of the test data drawn by the SDL renderer into a picture of the given size.
class RenderedScene {
  public:
    RenderedScene(const std::string& scene, int width, int height)
        : backend_(CORVELA_TEST_DATA_DIR),
          picture_(width, height),
          renderer_(picture_.Renderer(),
                    {std::string(CORVELA_TEST_DATA_DIR) + "/sprites", CORVELA_FONT_FILE}, log_) {
        backend_.Host().SetScreenSize(width, height);
        backend_.Engine().LoadScene(scene);
        backend_.Frame();
        EXPECT_EQ(backend_.Engine().SceneName(), scene)
            << ::testing::PrintToString(backend_.Log().Lines());
    }

    void Draw() { renderer_.Draw(backend_.LastDrawList()); }
    Rgb At(int x, int y) const { return picture_.PixelAt(x, y); }
    const SurfaceTarget& Picture() const { return picture_; }
    SdlRenderer& Renderer() { return renderer_; }
    HeadlessBackend& Backend() { return backend_; }

  private:
    SdlLibraries libraries_{0};
    RecordingLog log_;
    HeadlessBackend backend_;
    SurfaceTarget picture_;
    SdlRenderer renderer_;
};

class SdlRendererTest : public ::testing::Test {
  protected:
    SdlRendererTest() : scene("pixels", 450, 800) { scene.Draw(); }
    RenderedScene scene;
};

TEST_F(SdlRendererTest, ASpriteFillsItsRectangleAndNothingElse) {
    // "Red" spans pixels 55..155 across and 100..200 down.
    EXPECT_TRUE(Near(scene.At(105, 150), kRed));
    EXPECT_TRUE(Near(scene.At(57, 102), kRed));
    EXPECT_TRUE(Near(scene.At(153, 198), kRed));
    EXPECT_TRUE(Near(scene.At(52, 150), kBlack));
    EXPECT_TRUE(Near(scene.At(158, 150), kBlack));
    EXPECT_TRUE(Near(scene.At(105, 97), kBlack));
    EXPECT_TRUE(Near(scene.At(105, 203), kBlack));
}

TEST_F(SdlRendererTest, AWhiteSpriteTakesItsTint) {
    EXPECT_TRUE(Near(scene.At(345, 150), {0x33, 0x66, 0xCC}));
}

TEST_F(SdlRendererTest, APanelsAlphaHalvesTheColourOverTheBackground) {
    EXPECT_TRUE(Near(scene.At(105, 350), {128, 128, 128}));
}

TEST_F(SdlRendererTest, RotationTurnsCounterClockwise) {
    // Red on the left, green on the right, turned a quarter: green on top, red below.
    EXPECT_TRUE(Near(scene.At(345, 325), kGreen));
    EXPECT_TRUE(Near(scene.At(345, 375), kRed));
}

TEST_F(SdlRendererTest, MirroringSwapsLeftAndRight) {
    EXPECT_TRUE(Near(scene.At(80, 550), kGreen));
    EXPECT_TRUE(Near(scene.At(130, 550), kRed));
}

TEST_F(SdlRendererTest, ALabelDrawsItsColouredRunsInsideItsBlockAroundItsPosition) {
    // The label's centre is (345, 550); "HH" in red, then "HH" in white.
    int red = 0;
    int white = 0;
    int redRight = 0;
    for (int y = 520; y <= 580; ++y) {
        for (int x = 265; x <= 425; ++x) {
            const Rgb c = scene.At(x, y);
            if (Near(c, kRed)) {
                ++red;
                redRight += x > 345 ? 1 : 0;
            } else if (Near(c, kWhite)) {
                ++white;
            }
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(redRight, 0) << "the red run is the left half";
    // Nothing of the text beyond its block.
    for (int x = 230; x < 450; ++x) {
        EXPECT_TRUE(Near(scene.At(x, 505), kBlack)) << x;
        EXPECT_TRUE(Near(scene.At(x, 595), kBlack)) << x;
    }
}

TEST_F(SdlRendererTest, AStretchedSpriteIsRasterisedAtItsDrawnShape) {
    // "Bar" spans 75..375 across and 680..720 down.
    EXPECT_TRUE(Near(scene.At(77, 682), kRed));
    EXPECT_TRUE(Near(scene.At(373, 718), kRed));
    EXPECT_TRUE(Near(scene.At(72, 700), kBlack));
    EXPECT_TRUE(Near(scene.At(378, 700), kBlack));
    EXPECT_TRUE(Near(scene.At(225, 677), kBlack));
    EXPECT_TRUE(Near(scene.At(225, 723), kBlack));
}

TEST_F(SdlRendererTest, TheSameSceneGivesTheSamePixelsEveryTime) {
    RenderedScene again("pixels", 450, 800);
    again.Draw();
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 450; ++x) {
            ASSERT_EQ(scene.At(x, y), again.At(x, y)) << x << "," << y;
        }
    }
}

TEST_F(SdlRendererTest, ColoursBakedIntoTexturesLookAsTintedOnes) {
    // The software renderer bakes a colour held for a few frames into a texture of its own.
    RenderedScene settled("pixels", 450, 800);
    for (int frame = 0; frame < 10; ++frame) {
        settled.Draw();
    }
    EXPECT_GT(settled.Renderer().Sprites().TextureCount(),
              scene.Renderer().Sprites().TextureCount());
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 450; ++x) {
            ASSERT_TRUE(Near(settled.At(x, y), scene.At(x, y))) << x << "," << y;
        }
    }
}

TEST_F(SdlRendererTest, ThePictureSavesAsAPngOfTheSamePixels) {
    test_support::ScratchDirectory folder;
    std::string error;
    ASSERT_TRUE(scene.Picture().SavePng(folder / "shot.png", error)) << error;
    SurfaceHandle loaded(IMG_Load((folder / "shot.png").string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    ASSERT_EQ(loaded->w, 450);
    ASSERT_EQ(loaded->h, 800);
    SurfaceHandle rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    const int x = 345;
    const int y = 150;
    const auto* pixel = static_cast<const Uint8*>(rgb->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgb->pitch +
                        static_cast<std::ptrdiff_t>(x) * 3;
    EXPECT_EQ((Rgb{pixel[0], pixel[1], pixel[2]}), scene.At(x, y));
}

// How many pixels of one row are neither the background nor the disc: the soft edge.
int SoftPixels(const RenderedScene& scene, int y, int width) {
    int soft = 0;
    for (int x = 0; x < width; ++x) {
        const Rgb c = scene.At(x, y);
        if (!(c <= Rgb{8, 8, 8}) && !(Rgb{247, 247, 247} <= c)) {
            ++soft;
        }
    }
    return soft;
}

TEST(SdlRendererSharpness, AVectorSpriteIsSharpAtEveryScreenSize) {
    // The disc's image is 10 units wide; a raster of that size stretched 15 or 30 times
    // would blur its edge over many pixels.
    for (const int scale : {1, 2}) {
        RenderedScene scene("disc", 450 * scale, 800 * scale);
        scene.Draw();
        const int middle = 400 * scale;
        EXPECT_TRUE(Near(scene.At(225 * scale, middle), kWhite));
        EXPECT_LE(SoftPixels(scene, middle, 450 * scale), 4) << "at " << scale << "x";
    }
}

TEST(SdlRendererCache, HeldSizesRasteriseOnceAndChangingOnesReuseAFewSizes) {
    RenderedScene scene("disc", 450, 800);
    for (int i = 0; i < 10; ++i) {
        scene.Draw();
    }
    // A first, rounded raster, then the exact size once it is seen held.
    EXPECT_LE(scene.Renderer().Sprites().RasterCount(), 2U);

    auto* disc = scene.Backend().Engine().Find("Disc");
    ASSERT_NE(disc, nullptr);
    const std::size_t before = scene.Renderer().Sprites().RasterCount();
    for (int frame = 0; frame < 60; ++frame) {
        // A tween growing the disc by half a pixel each frame.
        disc->SetLocalScale(
            {1 + static_cast<float>(frame) / 300, 1 + static_cast<float>(frame) / 300, 1});
        scene.Backend().Frame();
        scene.Draw();
    }
    EXPECT_LE(scene.Renderer().Sprites().RasterCount() - before, 8U);
}

TEST(SdlRendererMissing, ASpriteWithoutAFileIsSkippedAndSaidOnce) {
    SdlLibraries libraries(0);
    RecordingLog log;
    SurfaceTarget picture(100, 100);
    SdlRenderer renderer(picture.Renderer(),
                         {std::string(CORVELA_TEST_DATA_DIR) + "/sprites", CORVELA_FONT_FILE}, log);
    engine::DrawList list{100, 100, {}};
    engine::SpriteItem item;
    item.sprite = "nowhere";
    item.size = {50, 50};
    list.items.push_back({item, 0, nullptr});
    renderer.Draw(list);
    renderer.Draw(list);
    EXPECT_TRUE(Near(picture.PixelAt(50, 50), kBlack));
    EXPECT_EQ(log.Lines().size(), 1U);
    EXPECT_TRUE(log.Contains("nowhere"));
}

// A renderer on a picture of 450 × 800 pixels, one pixel a unit, fed lists by hand.
class SdlRendererLists : public ::testing::Test {
  protected:
    static engine::DrawItem Item(const std::string& sprite, engine::Vec2 center, engine::Vec2 size,
                                 engine::Color color = {1, 1, 1, 1}) {
        engine::SpriteItem item;
        item.sprite = sprite;
        item.center = center;
        item.size = size;
        item.color = color;
        const engine::Vec2 half = size * 0.5f;
        item.corners = {center + engine::Vec2{-half.x, half.y}, center + half,
                        center + engine::Vec2{half.x, -half.y}, center - half};
        return {item, 0, nullptr};
    }
    static engine::DrawList ListOf(const std::string& sprite, engine::Vec2 center,
                                   engine::Vec2 size) {
        return {450, 800, {Item(sprite, center, size)}};
    }
    std::vector<Rgb> Pixels() const {
        std::vector<Rgb> pixels;
        for (int y = 0; y < 800; y += 3) {
            for (int x = 0; x < 450; x += 3) {
                pixels.push_back(picture_.PixelAt(x, y));
            }
        }
        return pixels;
    }

    SdlLibraries libraries_{0};
    RecordingLog log_;
    SurfaceTarget picture_{450, 800};
    SdlRenderer renderer_{picture_.Renderer(),
                          {std::string(CORVELA_TEST_DATA_DIR) + "/sprites", CORVELA_FONT_FILE},
                          log_};
};

TEST_F(SdlRendererLists, ASpriteOffScreenIsRasterisedOnlyWhenPreparedAhead) {
    // Just below the bottom edge, as a pop-up waits to slide in.
    const engine::DrawList below = ListOf("disc", {0, -460}, {100, 100});
    renderer_.Draw(below);
    EXPECT_EQ(renderer_.Sprites().RasterCount(), 0U);
    EXPECT_TRUE(Near(picture_.PixelAt(225, 799), kBlack));

    EXPECT_TRUE(renderer_.PrepareAhead());
    EXPECT_FALSE(renderer_.PrepareAhead());
    const std::size_t prepared = renderer_.Sprites().RasterCount();
    EXPECT_EQ(prepared, 1U);

    // Slid in, it is drawn from the raster made ahead, already settled.
    renderer_.Draw(ListOf("disc", {0, 0}, {100, 100}));
    EXPECT_EQ(renderer_.Sprites().RasterCount(), prepared);
    EXPECT_FALSE(renderer_.Unsettled());
    EXPECT_TRUE(Near(picture_.PixelAt(225, 400), kWhite));
}

TEST_F(SdlRendererLists, ASpriteReachingIntoTheScreenByAPixelIsDrawn) {
    renderer_.Draw(ListOf("red", {0, -449}, {100, 100}));
    EXPECT_TRUE(Near(picture_.PixelAt(225, 799), kRed));
    EXPECT_FALSE(renderer_.PrepareAhead());
}

TEST_F(SdlRendererLists, ANewSizeIsUnsettledUntilItsExactRasterIsMade) {
    const engine::DrawList list = ListOf("disc", {0, 0}, {101, 101});
    renderer_.Draw(list);
    EXPECT_TRUE(renderer_.Unsettled());
    int draws = 1;
    while (renderer_.Unsettled() && draws < 20) {
        renderer_.Draw(list);
        ++draws;
    }
    EXPECT_FALSE(renderer_.Unsettled());
    EXPECT_LT(draws, 10);
}

TEST_F(SdlRendererLists, ALargeImageOfOneColourIsStretchedFromASmallRaster) {
    const auto sideOf = [this](const std::string& sprite) {
        const SpriteTexture texture = renderer_.Sprites().Get(sprite, 900, 1600, {1, 1, 1, 1});
        int width = 0;
        SDL_QueryTexture(texture.texture, nullptr, nullptr, &width, nullptr);
        return width;
    };
    EXPECT_LT(sideOf("red"), 100);
    EXPECT_GE(sideOf("disc"), 900);  // not one colour: rasterised in full

    renderer_.Draw(ListOf("red", {0, 0}, {900, 1600}));
    for (const auto& [x, y] : {std::pair{0, 0}, {449, 0}, {0, 799}, {449, 799}, {225, 400}}) {
        EXPECT_EQ(picture_.PixelAt(x, y), kRed) << x << "," << y;
    }
}

// A sprite larger than the screen is rasterised only where it is seen, and drawn where the
// whole would be: inside the circle white, outside it the clear colour, for circles reaching
// past every side.
TEST_F(SdlRendererLists, ASpriteLargerThanTheScreenIsRasterisedWhereItIsSeen) {
    for (const engine::Vec2 center : {engine::Vec2{300, -200}, {-700, 500}, {0, 0}, {40, 950}}) {
        const float radius = 1000;  // pixels: the output is 450 × 800, one pixel a unit
        const engine::DrawList list = ListOf("disc", center, {2 * radius, 2 * radius});
        for (int draws = 0; draws < 10; ++draws) {
            renderer_.Draw(list);
        }
        ASSERT_FALSE(renderer_.Unsettled());
        const float cx = 225 + center.x;
        const float cy = 400 - center.y;
        for (int y = 0; y < 800; y += 7) {
            for (int x = 0; x < 450; x += 7) {
                const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx,
                                                  static_cast<float>(y) + 0.5f - cy);
                // A disc is drawn at full resolution however large: its edge is a pixel.
                if (distance < radius - 1) {
                    ASSERT_EQ(picture_.PixelAt(x, y), kWhite) << x << "," << y;
                } else if (distance > radius + 1) {
                    ASSERT_EQ(picture_.PixelAt(x, y), kBlack) << x << "," << y;
                }
            }
        }
    }
    // What a seen part costs: not much more than itself, never the whole.
    const SpriteShare seen{0.1f, 0.2f, 0.3f, 0.6f};
    const SpriteTexture part = renderer_.Sprites().Get("disc", 2000, 2000, {1, 1, 1, 1}, seen);
    int width = 0;
    int height = 0;
    ASSERT_EQ(SDL_QueryTexture(part.texture, nullptr, nullptr, &width, &height), 0);
    EXPECT_LE(width, 400 + 128);
    EXPECT_LE(height, 800 + 128);
    EXPECT_LE(part.covers.left, seen.left);
    EXPECT_LE(part.covers.top, seen.top);
    EXPECT_GE(part.covers.right, seen.right);
    EXPECT_GE(part.covers.bottom, seen.bottom);
    // Half resolution is for flat shapes only, and only past a phone's screen; discs are drawn
    // without the rasteriser, fast enough at full resolution.
    const auto widthOf = [this](const std::string& sprite, float side) {
        const SpriteTexture whole = renderer_.Sprites().Get(sprite, side, side, {1, 1, 1, 1});
        int w = 0;
        SDL_QueryTexture(whole.texture, nullptr, nullptr, &w, nullptr);
        return w;
    };
    EXPECT_LE(widthOf("split", 2000), 1100);
    EXPECT_GE(widthOf("split", 1200), 1200);
    EXPECT_GE(widthOf("disc", 2000), 2000);
    EXPECT_GE(widthOf("stripes", 2000), 2000);
}
TEST_F(SdlRendererLists, LargeTranslucentShapesAtTheBackGiveTheSamePixelsFromTheirTexture) {
    const std::vector<engine::DrawItem> rings = {
        Item("disc", {0, 60}, {1000, 1000}, {0.13f, 0.16f, 0.24f, 0.4f}),
        Item("disc", {0, 60}, {720, 720}, {0.13f, 0.16f, 0.24f, 0.6f}),
        Item("white", {0, 0}, {460, 460}, {0.17f, 0.21f, 0.32f, 0.8f}),
    };
    const engine::DrawItem mark = Item("red", {0, 100}, {50, 50});
    // An invisible item in front keeps the same shapes from being made a backdrop.
    engine::DrawList direct{450, 800, {Item("red", {0, 0}, {10, 10}, {1, 1, 1, 0})}};
    engine::DrawList backed{450, 800, {}};
    for (const engine::DrawItem& ring : rings) {
        direct.items.push_back(ring);
        backed.items.push_back(ring);
    }
    direct.items.push_back(mark);
    backed.items.push_back(mark);
    renderer_.SetClearColor({0.08f, 0.1f, 0.16f, 1});
    renderer_.Draw(direct);
    for (int i = 0; i < 30 && renderer_.Unsettled(); ++i) {  // every raster and tint final
        renderer_.Draw(direct);
    }
    ASSERT_FALSE(renderer_.Unsettled());
    const std::vector<Rgb> expected = Pixels();
    for (int i = 0; i < 3; ++i) {
        renderer_.Draw(backed);
        EXPECT_EQ(Pixels(), expected) << "draw " << i;
    }
    EXPECT_TRUE(Near(picture_.PixelAt(225, 300), kRed));
}

}  // namespace
}  // namespace corvela::backends

namespace corvela::backends {
namespace {

// Text in a colour baked into its own texture looks as SDL's colour and alpha modulation of
// the white text draws it; a colour not drawn again is let go after a few frames.
TEST(TextTintBaking, BakedColoursLookAsModulatedOnesAndGoWhenUnused) {
    SdlLibraries libraries(0);
    RecordingLog log;
    const engine::Color colours[] = {{1, 0, 0, 1}, {0.2f, 0.6f, 0.9f, 0.5f}, {1, 1, 1, 0.3f}};
    for (const engine::Color& colour : colours) {
        SurfaceTarget baked(120, 60);
        SurfaceTarget modulated(120, 60);
        TextTextures bakedTexts(baked.Renderer(), CORVELA_FONT_FILE, log, true);
        TextTextures plainTexts(modulated.Renderer(), CORVELA_FONT_FILE, log, false);
        for (SurfaceTarget* target : {&baked, &modulated}) {
            ClearTo(target->Renderer(), {0.1f, 0.1f, 0.1f, 1});
        }
        const TextTexture tinted = bakedTexts.Get("Hg 42", 30, colour);
        ASSERT_TRUE(tinted.texture);
        EXPECT_TRUE(tinted.tinted);
        const TextTexture white = plainTexts.Get("Hg 42", 30, colour);
        ASSERT_TRUE(white.texture);
        EXPECT_FALSE(white.tinted);
        ASSERT_EQ(tinted.width, white.width);
        SDL_SetTextureColorMod(white.texture, Channel(colour.r), Channel(colour.g),
                               Channel(colour.b));
        SDL_SetTextureAlphaMod(white.texture, Channel(colour.a));
        const SDL_Rect place{4, 4, white.width, white.height};
        SDL_RenderCopy(&baked.Renderer(), tinted.texture, nullptr, &place);
        SDL_RenderCopy(&modulated.Renderer(), white.texture, nullptr, &place);
        int drawn = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 120; ++x) {
                ASSERT_TRUE(Near(baked.PixelAt(x, y), modulated.PixelAt(x, y))) << x << "," << y;
                drawn += baked.PixelAt(x, y) == Rgb{26, 26, 26} ? 0 : 1;
            }
        }
        EXPECT_GT(drawn, 50) << "the text is drawn";
        EXPECT_EQ(bakedTexts.TintedCount(), 1U);
        for (int frame = 0; frame < 10; ++frame) {
            bakedTexts.EndFrame();
        }
        EXPECT_EQ(bakedTexts.TintedCount(), 0U);
    }
}

}  // namespace
}  // namespace corvela::backends

namespace corvela::backends {
namespace {

// A fade's steps bake into one texture in place; each step looks as that colour baked anew,
// and the steps make no texture of their own.
TEST(SpriteTintBaking, AFadesStepsBakeInPlaceIntoTheSamePixelsAsFreshOnes) {
    SdlLibraries libraries(0);
    RecordingLog log;
    const std::string sprites = std::string(CORVELA_TEST_DATA_DIR) + "/sprites";
    SurfaceTarget faded(100, 100);
    SurfaceTarget fresh(100, 100);
    SpriteTextures fading(faded.Renderer(), sprites, log, true);
    std::size_t textures = 0;
    for (int step = 0; step <= 20; ++step) {
        const engine::Color colour{0.9f, 0.5f, 0.2f, static_cast<float>(step) / 20};
        const SpriteTexture texture = fading.Get("split", 80, 60, colour);
        ASSERT_TRUE(texture.texture);
        ASSERT_TRUE(texture.tinted);
        if (step == 3) {
            textures = fading.TextureCount();
        } else if (step > 3) {
            EXPECT_EQ(fading.TextureCount(), textures) << "step " << step << " made a texture";
        }
        if (step % 5 == 0) {
            SpriteTextures once(fresh.Renderer(), sprites, log, true);
            const SpriteTexture baked = once.Get("split", 80, 60, colour);
            ASSERT_TRUE(baked.texture);
            const SDL_Rect place{10, 20, 80, 60};
            for (SurfaceTarget* target : {&faded, &fresh}) {
                ClearTo(target->Renderer(), {0.2f, 0.2f, 0.2f, 1});
            }
            SDL_RenderCopy(&faded.Renderer(), texture.texture, nullptr, &place);
            SDL_RenderCopy(&fresh.Renderer(), baked.texture, nullptr, &place);
            for (int y = 0; y < 100; y += 3) {
                for (int x = 0; x < 100; x += 3) {
                    ASSERT_EQ(faded.PixelAt(x, y), fresh.PixelAt(x, y))
                        << "step " << step << " at " << x << "," << y;
                }
            }
        }
        fading.EndFrame();
    }
}

}  // namespace
}  // namespace corvela::backends

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../backends/ScratchDirectory.h"
#include "ScriptRunner.h"
#include "play/Game.h"

namespace corvela::desktop {
namespace {

using backends::Rgb;

Rgb Hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A level file of this folder played on the real renderer, drawn by a script.
class PlayLooksTest : public ::testing::Test {
  protected:
    PlayLooksTest() { setenv("CORVELA_DATA_DIR", folder.Path().c_str(), 1); }
    ~PlayLooksTest() override {
        Game::LevelFile.reset();
        unsetenv("CORVELA_DATA_DIR");
    }

    void Play(const char* level, Difficulty diff, const std::string& script) {
        Game::Diff = diff;
        Game::Level = 2;
        Game::LevelFile = std::filesystem::path(CORVELA_TEST_DATA_DIR) / level;
        game.emplace(ScreenSize{540, 960}, DesktopFiles{CORVELA_ASSETS_DIR, CORVELA_FONT_FILE},
                     "game");
        auto parsed = ParseScript(script + "\nwait 1");
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
        const auto failure = ScriptRunner(*game).Run(std::get<std::vector<ScriptCommand>>(parsed));
        ASSERT_FALSE(failure) << failure->message;
    }

    // The pixel under a point given in the cell's own units.
    Rgb PixelOf(const Point& cell, engine::Vec2 local) {
        const engine::GameObject& object =
            *Game::GameField[static_cast<std::size_t>(cell.X)][static_cast<std::size_t>(cell.Y)];
        const engine::Vec2 pixel =
            game->Engine().CurrentView().WorldToScreen(object.WorldMatrix().Apply(local));
        return game->Picture().PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    test_support::ScratchDirectory folder;
    std::optional<ScreenshotGame> game;
};

struct BridgeCase {
    const char* level;
    const char* cells;
    bool upright;
};

// A path along a bridge covers its whole deck in the path's colour, to the last plank on
// the side where it leaves, whichever way it runs.
TEST_F(PlayLooksTest, APathAlongABridgeCoversEveryPlank) {
    const BridgeCase cases[] = {
        {"bridge-rightward", "2-0 2-1 2-2 2-3 2-4", false},
        {"bridge-leftward", "2-4 2-3 2-2 2-1 2-0", false},
        {"bridge-downward", "0-2 1-2 2-2 3-2 4-2", true},
        {"bridge-upward", "4-2 3-2 2-2 1-2 0-2", true},
    };
    const Rgb pathColor = Hex(0xE69F00);  // the colour of a 5's path
    for (const BridgeCase& c : cases) {
        SCOPED_TRACE(c.level);
        Play(c.level, Difficulty::Bridges5, std::string("cells ") + c.cells);
        // The planks run from 115 units left of the bridge's centre to 115 right of it.
        for (float along = -112; along <= 112; along += 4) {
            const engine::Vec2 at = c.upright ? engine::Vec2{0, along} : engine::Vec2{along, 0};
            const Rgb seen = PixelOf({2, 2}, at);
            EXPECT_LT(Distance(seen, pathColor), 60) << "at " << along << ": " << int(seen.r) << ","
                                                     << int(seen.g) << "," << int(seen.b);
        }
    }
}

// A split disc that one path reaches reads as one disc: no background between its halves.
TEST_F(PlayLooksTest, AnEndpointOfSeveralPathsShowsNoSeamBetweenItsSectors) {
    Play("greedy-one-path", Difficulty::Greedy5, "cells 3-2 2-2");
    const Rgb cream = Hex(0xEFEBDD);  // the colour of a 2's path
    // Along the split, above the mark and inside the rim.
    for (float up = 66; up <= 88; up += 2) {
        const Rgb seen = PixelOf({2, 2}, {0, up});
        EXPECT_LT(Distance(seen, cream), 60)
            << "at " << up << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    }
}

}  // namespace
}  // namespace corvela::desktop

/*
 * Plays the game without a window at a series of screen shapes and pastes the pictures into one
 * labelled PNG. WriteContactSheet sets the language and runs one Tour per shape, each finished
 * before the next begins, because the environment and the screens' static fields are shared by the
 * whole process. A Tour drives the screens through their controllers and collects named captures.
 * Row names come from the first column and the others are matched by position, so a tour must take
 * the same pictures in the same order at every shape.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "ScreenshotGame.h"
#include "fake/MemoryPreferences.h"
#include "localads/VideoScreen.h"
#include "platform/engine/Engine.h"
#include "platform/ui/PositionTween.h"
#include "play/Game.h"
#include "screens/Levels.h"
#include "screens/Map.h"
#include "screens/Menu.h"
#include "sdl/SdlHandles.h"
#include "services/GameSettings.h"

namespace corvela::desktop {

namespace {

using backends::SurfaceHandle;

// Layout in pixels: a strip on top for the column labels, a strip on the left for the row names,
// and the space after each tile in both directions.
constexpr int kHeaderHeight = 44;
constexpr int kNameWidth = 260;
constexpr int kGap = 12;
constexpr SDL_Color kInk{0xF2, 0xF5, 0xFB, 0xFF};
constexpr Uint32 kPaper = 0xFF0B0E15;  // behind the tiles, darker than any screen

// What a screen looked like, at its own pixel size.
using Capture = SurfaceHandle;

// The system language the headless game reads, as a player's desktop would set it; called
// between tours, while no game and so none of its threads runs.
// NOLINTBEGIN(concurrency-mt-unsafe)
void UseLanguage(const std::string& language) {
    const char* locale = language == "ru" ? "ru_RU.UTF-8" : "en_US.UTF-8";
    // All three variables are overwritten, so nothing inherited from the shell shows through. They
    // stay set until the next call.
    setenv("LC_ALL", locale, 1);
    setenv("LANG", locale, 1);
    setenv("LANGUAGE", language.c_str(), 1);
}
// NOLINTEND(concurrency-mt-unsafe)

Capture Grab(ScreenshotGame& game) {
    SDL_Renderer& renderer = game.Picture().Renderer();
    // Sends drawing commands that are still queued to the renderer before its pixels are read.
    SDL_RenderFlush(&renderer);
    const int width = game.Picture().Width();
    const int height = game.Picture().Height();
    Capture capture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The surface is tested first, since its pixels and pitch are used in the same condition. It
    // has the sheet's own pixel format.
    if (!capture || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         capture->pixels, capture->pitch) != 0) {
        throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    }
    return capture;
}

// Opens a panel by its object name instead of through a controller. A panel that is not found is
// passed over without an error, and the fog is switched on either way.
void SlideIn(engine::Engine& engine, const char* panel) {
    if (engine::GameObject* object = engine.Find(panel)) {
        object->SetActive(true);
        if (auto* slide = object->GetComponent<ui::PositionTween>()) {
            slide->PlayForward();
        }
    }
    if (engine::GameObject* fog = engine.Find("FogPanel")) {
        fog->SetActive(true);
    }
}

// The screens of one shape, in the sheet's order of rows.
class Tour {
  public:
    // The shape is copied but the files are held by reference, so they must outlive the tour.
    Tour(const SheetShape& shape, const DesktopFiles& files) : shape_(shape), files_(files) {}

    // Takes all pictures in a fixed order: splash, menu, map, levels, tutorial, then a level in
    // play. Most steps put the screen back as it was for the next one. The captures are moved out
    // at the end, so a Tour is good for one run.
    std::vector<std::pair<std::string, Capture>> Run() {
        // What the screens keep across scenes starts afresh for every shape.
        Map::panelName.clear();
        Menu::played = false;
        Menu::exitCounter = 0;
        // This splash has a game of its own, which is gone again before the next line makes the
        // one used for the rest of the tour.
        Splash(platform::StoreNotice::Repaired, "splash, store repaired");
        ScreenshotGame game(shape_.screen, files_, "splash");
        engine::Engine& engine = game.Engine();
        platform::Preferences& prefs = game.Store();
        // Set for the menu, map and levels pictures; the key is deleted further down, just before
        // the tutorial is shown.
        prefs.SetInt("Tutorialed", 1);
        game.Advance(0.2);
        Take(game, "splash");
        // By now, 1.2 seconds in, the menu scene has to be up, because Menu::instance is
        // dereferenced next.
        game.Advance(1.0);

        Menu& menu = *Menu::instance;
        Take(game, "menu");
        Step(
            game, "menu, settings", [&] { menu.OnSettings(); }, [&] { menu.OnSettingsClose(); });
        Step(
            game, "menu, credits", [&] { menu.OnCredits(); }, [&] { menu.OnCloseCredits(); });
        Step(
            game, "menu, consent", [&] { menu.ShowConsent(); }, [&] { menu.OnConsentYes(); });
        Step(
            game, "menu, daily", [&] { SlideIn(engine, "DailyPanel"); }, [&] { menu.OnOkDaily(); });
        Step(
            game, "menu, rating", [&] { SlideIn(engine, "RatePanel"); },
            [&] { menu.OnRateLater(); });
        // Nothing is closed here; three seconds pass instead, so that the toast is out of the way
        // of the next picture.
        Step(
            game, "menu, exit toast", [&] { menu.OnBackKey(); }, [&] { game.Advance(3); });
        Step(
            game, "menu, leaderboard", [&] { menu.OnLb(); }, [&] { engine.Back(); });
        Step(
            game, "menu, achievements", [&] { menu.OnAch(); }, [&] { engine.Back(); });

        // Progress for the map to show. The value 1 + level % 3 stores 2 for level 1, 3 for level
        // 2 and 1 for level 3, so all three values turn up among the 70 levels.
        prefs.SetInt("Classic7Done", 70);
        for (int level = 1; level <= 70; ++level) {
            prefs.SetInt("Classic7lvl" + std::to_string(level), 1 + level % 3);
        }
        Load(game, "map");
        // Fetched only after Load, when the instance is the new scene's; the menu reference above
        // is not used from here on.
        Map& map = *Map::instance;
        Take(game, "map, packs");
        Step(
            game, "map, Classic sizes", [&] { map.OnClassicPack(); }, [&] { map.OnBack(); });
        Step(
            game, "map, Bridges sizes", [&] { map.OnBridgesPack(); }, [&] { map.OnBack(); });
        Step(
            game, "map, Nodes sizes", [&] { map.OnGreedyPack(); }, [&] { map.OnBack(); });
        Step(
            game, "map, hint panel", [&] { map.OnShowStore(); }, [&] { map.OnCloseStore(); });
        Step(
            game, "map, reward pop-up", [&] { map.ShowRewardedPopup(); },
            [&] { map.OnCloseRewarded(); });

        // The stored count picks the page, so the scene is loaded afresh for each value. The last
        // round leaves 149 stored and its scene open for the hint panel step below.
        for (const auto& [done, name] :
             {std::pair{0, "levels, first page"}, std::pair{70, "levels, middle page"},
              std::pair{149, "levels, last page"}}) {
            prefs.SetInt("Classic7Done", done);
            Levels::Diff = Difficulty::Classic7;
            Load(game, "levels");
            Take(game, name);
        }
        Step(
            game, "levels, hint panel", [&] { Levels::instance->OnShowStore(); },
            [&] { Levels::instance->OnCloseStore(); });

        // The deleted key and the two static fields must be in place before Load, because the
        // scene starts from them.
        prefs.DeleteKey("Tutorialed");
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        Load(game, "game");
        Game& tutorial = *Game::instance;
        Take(game, "tutorial step 1");
        // The tutorial steps close nothing: each one goes on from where the step before left the
        // scene, so their order matters. Steps 3 and 5 are opened by a direct call, the others by
        // the OK of the step before.
        Step(
            game, "tutorial step 2", [&] { tutorial.OnOkStep1(); }, [] {});
        Step(
            game, "tutorial step 3", [&] { tutorial.ShowStep3(); }, [] {});
        Step(
            game, "tutorial step 4", [&] { tutorial.OnOkStep3(); }, [] {});
        Step(
            game, "tutorial step 5", [&] { tutorial.ShowStep5(); }, [] {});
        Step(
            game, "tutorial step 6", [&] { tutorial.OnOkStep5(); }, [] {});

        // Marks the tutorial as done again, so that the next load gives an ordinary level.
        prefs.SetInt("Tutorialed", 1);
        Game::Diff = Difficulty::Bridges7;
        Game::Level = 3;
        Load(game, "game");
        game.Advance(1.5);
        Game& play = *Game::instance;
        Take(game, "game, Bridges 7x7");
        Step(
            game, "game, hint panel", [&] { play.OnShowStore(); }, [&] { play.OnCloseStore(); });
        Step(
            game, "game, video stand-in",
            [&] {
                // Runs for the length in the deployment settings and is given empty callbacks, so
                // its end sets off nothing in the game.
                backends::VideoScreen::Show(
                    engine, DeploymentSettings(engine).rewardedVideoStandIn.videoSeconds, {}, {});
            },
            [&] {
                // The screen is removed by destroying its object, if it is still there after the
                // 1.5 seconds of settling.
                if (engine::GameObject* video = engine.Find(backends::VideoScreen::kObjectName)) {
                    engine.Destroy(*video);
                }
            },
            1.5);
        Step(
            game, "game, reward pop-up", [&] { play.ShowRewardedPopup(); },
            [&] { play.OnCloseRewarded(); });
        // Not now on the rating prompt completes the level.
        Step(
            game, "game, rating", [&] { SlideIn(engine, "RatePanel"); },
            [&] { play.OnRateLater(); });
        // Added to the 0.7 seconds that Step lets pass after closing, this gives the level's end
        // 2.2 seconds before its picture.
        game.Advance(1.5);
        Take(game, "game, level complete");
        return std::move(captures_);
    }

  private:
    void Splash(platform::StoreNotice notice, const std::string& name) {
        ScreenshotGame game(shape_.screen, files_, "splash");
        // Only the in-memory store can be given a notice; with another store the picture is simply
        // the ordinary splash. The notice is set before the first frame advances.
        if (auto* memory = dynamic_cast<backends::MemoryPreferences*>(&game.Store())) {
            memory->SetStartupNotice(notice);
        }
        game.Advance(0.2);
        Take(game, name);
    }

    void Load(ScreenshotGame& game, const char* scene) {
        game.Engine().LoadScene(scene);
        // Time for the new scene to start and settle before anything is taken or pressed.
        game.Advance(0.8);
    }

    void Take(ScreenshotGame& game, const std::string& name) {
        captures_.emplace_back(name, Grab(game));
    }

    // Opens what `open` opens, lets it settle, takes it and closes it again.
    void Step(ScreenshotGame& game, const std::string& name, const std::function<void()>& open,
              const std::function<void()>& close, double settle = 0.7) {
        open();
        game.Advance(settle);
        Take(game, name);
        close();
        // Lets the closing movement end, or the old panel could still be seen in the next picture.
        game.Advance(0.7);
    }

    SheetShape shape_;
    const DesktopFiles& files_;
    std::vector<std::pair<std::string, Capture>> captures_;
};

// Draws the text with its top left corner at x, y. A text that cannot be rendered is left out and
// the sheet goes on without it.
void Write(SDL_Surface& sheet, TTF_Font& font, const std::string& text, int x, int y) {
    SurfaceHandle words(TTF_RenderUTF8_Blended(&font, text.c_str(), kInk));
    if (words) {
        SDL_Rect at{x, y, words->w, words->h};
        SDL_BlitSurface(words.get(), nullptr, &sheet, &at);
    }
}

}  // namespace

// Seven sizes in two languages make 14 columns, all the English ones first.
std::vector<SheetShape> ContactSheetShapes() {
    std::vector<SheetShape> shapes;
    for (const char* language : {"en", "ru"}) {
        for (const ScreenSize size :
             {ScreenSize{540, 960}, ScreenSize{1080, 2340}, ScreenSize{1080, 2400},
              ScreenSize{1080, 2520}, ScreenSize{1536, 2048}, ScreenSize{1920, 1080},
              ScreenSize{2560, 1080}}) {
            shapes.push_back({size, language});
        }
    }
    return shapes;
}

bool WriteContactSheet(const DesktopFiles& files, const std::filesystem::path& file,
                       std::string& error, int tileHeight) {
    try {
        // Keeps the nominal shape for the label beside the width actually drawn.
        struct Column {
            SheetShape shape;
            int width;
            std::vector<std::pair<std::string, Capture>> captures;
        };
        std::vector<Column> columns;
        for (const SheetShape& shape : ContactSheetShapes()) {
            // Must come before the tour, whose games read the language from the environment.
            UseLanguage(shape.language);
            // Drawn at the tile's own size: the layout depends on the shape alone.
            const int width = tileHeight * shape.screen.width / shape.screen.height;
            // The width is rounded down: at a tile height of 300, 540x960 is played at 168x300 and
            // 1920x1080 at 533x300.
            Tour tour({{width, tileHeight}, shape.language}, files);
            columns.push_back({shape, width, tour.Run()});
        }
        std::vector<std::string> rows;
        for (const auto& [name, capture] : columns.front().captures) {
            rows.push_back(name);
        }
        // With the default tile height the 14 columns and their gaps take 4244 pixels, which makes
        // the sheet 4504 wide with the name strip.
        int sheetWidth = kNameWidth;
        for (const Column& column : columns) {
            sheetWidth += column.width + kGap;
        }
        const int sheetHeight = kHeaderHeight + static_cast<int>(rows.size()) * (tileHeight + kGap);
        SurfaceHandle sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, 32,
                                                           SDL_PIXELFORMAT_ARGB8888));
        if (!sheet) {
            error = SDL_GetError();
            return false;
        }
        SDL_FillRect(sheet.get(), nullptr, kPaper);

        // Started for the labels; each way out after this succeeds has to call TTF_Quit.
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return false;
        }
        TTF_Font* font = TTF_OpenFont(files.font.string().c_str(), 18);
        if (font == nullptr) {
            error = TTF_GetError();
            TTF_Quit();
            return false;
        }
        int x = kNameWidth;
        for (const Column& column : columns) {
            Write(*sheet, *font,
                  std::to_string(column.shape.screen.width) + "x" +
                      std::to_string(column.shape.screen.height) + " " + column.shape.language,
                  x, 10);
            // Stops at the shorter of the two lists, so a column with fewer or more captures never
            // reads past either. The blit does not scale: a tile fits because its tour was played
            // at exactly this size.
            for (std::size_t row = 0; row < column.captures.size() && row < rows.size(); ++row) {
                SDL_Rect at{x, kHeaderHeight + static_cast<int>(row) * (tileHeight + kGap),
                            column.width, tileHeight};
                SDL_BlitSurface(column.captures[row].second.get(), nullptr, sheet.get(), &at);
            }
            x += column.width + kGap;
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Names start halfway down their row: at a tile height of 300 the first is at 44 + 150
            // = 194.
            Write(*sheet, *font, rows[row], 10,
                  kHeaderHeight + static_cast<int>(row) * (tileHeight + kGap) + tileHeight / 2);
        }
        TTF_CloseFont(font);
        TTF_Quit();

        // Drops the alpha channel, so the PNG holds plain opaque colours.
        SurfaceHandle rgb(SDL_ConvertSurfaceFormat(sheet.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!rgb || IMG_SavePNG(rgb.get(), file.string().c_str()) != 0) {
            error = SDL_GetError();
            return false;
        }
        return true;
    } catch (const std::exception& failure) {
        // Whatever a tour throws, such as a failed Grab, ends the whole sheet and becomes the
        // caller's message.
        error = failure.what();
        return false;
    }
}

}  // namespace corvela::desktop

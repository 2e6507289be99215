/*
 * Runs scripts against the real game in two ways: inside the test process through ScriptRunner,
 * and by starting the built program. In the first, text passes through ParseScript, then the
 * runner's Check, then Run, and the tests look at the game's state afterwards. The game's level,
 * difficulty and paths are static, so they outlive a single script and the fixture resets what it
 * depends on. In the second, only the exit code, the error output and what a later run finds
 * stored can be seen.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../../backends/ScratchDirectory.h"
#include "ScriptRunner.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchPoint.h"
#include "play/Game.h"

namespace corvela::desktop {
namespace {

DesktopFiles Files() {
    return {CORVELA_ASSETS_DIR, CORVELA_FONT_FILE};
}

std::vector<ScriptCommand> Commands(const std::string& text) {
    auto parsed = ParseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        // A script that does not parse fails the test here, so what Play returns speaks only of
        // checking and running.
        return {};
    }
    return std::get<std::vector<ScriptCommand>>(parsed);
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The real game, headless, on the play screen's first level unless a script says otherwise.
// The data folder is a scratch folder, so that the log goes there.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    // The members below, the game included, are already built when this body runs, so these
    // settings reach only what is read after construction. The level file is cleared because it is
    // static and could be left over from another test.
    ScriptRunnerTest() {
        setenv("CORVELA_DATA_DIR", folder.Path().c_str(), 1);
        Game::Diff = Difficulty::Classic5;
        Game::Level = 1;
        Game::LevelFile.reset();
    }
    ~ScriptRunnerTest() override { unsetenv("CORVELA_DATA_DIR"); }

    // The failure of the script, or nothing when every line held.
    std::optional<ScriptError> Play(const std::string& script) {
        const auto commands = Commands(script);
        // Check gets the whole script first, and an error from it ends Play before Run is called.
        if (auto unknown = runner.Check(commands)) {
            return unknown;
        }
        return runner.Run(commands);
    }

    std::string Message(const std::string& script) {
        const auto failure = Play(script);
        return failure ? failure->message : "no failure";
    }

    test_support::ScratchDirectory folder;
    // Declared before the runner, which is built from it.
    ScreenshotGame game{{270, 480}, Files(), "game"};
    // One runner for the test, as one script would have.
    ScriptRunner runner{game};
};

TEST_F(ScriptRunnerTest, PreferencesSetBeforeTheFirstFrameAreThereWhenTheSceneStarts) {
    // An empty result means that no line failed, hence the ASSERT_FALSE around scripts that should
    // work. The constructor chose level 1, so finding level 3 below shows that the script replaced
    // it.
    ASSERT_FALSE(Play("set-pref Hints 7\nlevel Classic5 3\nexpect-scene game"));
    const auto* label = game.Engine().Find("hintCountLbl")->GetComponent<ui::Label>();
    EXPECT_EQ(label->Text(), "7");
    EXPECT_EQ(Game::Level, 3);
}

TEST_F(ScriptRunnerTest, AFailedExpectationSaysWhatWasExpectedAndWhatWasFound) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"wait 0.1\nexpect-scene menu", 2,
         "expect-scene menu: expected scene 'menu', found 'game'"},
        {"set-pref Hints 2\nexpect-pref Hints 3", 2, "expected Hints = 3, found 2"},
        {"set-pref-text Hints two\nexpect-pref Hints 2", 2,
         "expected Hints = 2, found the text \"two\""},
        {"expect-pref Rated 1", 1, "expected Rated = 1, found no such key"},
        {"set-pref Rated 1\nexpect-no-pref Rated", 2, "expected no key 'Rated', found 1"},
        {"expect-active FogPanel true", 1, "expected 'FogPanel' shown, found it hidden"},
        {"expect-active Nowhere false", 1, "no object named 'Nowhere' in scene 'game'"},
        {"tap Nowhere", 1, "no object named 'Nowhere'"},
        {"cells 0-4 5-4", 1, "cell 5-4 is outside the 5x5 field"},
        {"scene nowhere", 1, "scene 'nowhere' not found"},
        {"wait 0\ninvoke Game.OnNothing", 2, "no handler is named 'Game.OnNothing'"},
        {"invoke Cell.OnPress", 1, "handler 'Cell.OnPress' takes arguments"},
        {"screenshot no-such-folder/x.png", 1, "cannot write the picture"},
    };
    // The cases share one game, so their order matters: the one that expects no Rated key stands
    // before the one that sets it. Cell 5-4 is well formed, and is refused only because this
    // level's field is 5x5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto failure =
            Play(std::string("set-pref Tutorialed 1\nlevel Classic5 2\n") + c.script);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->line, c.line + 2);
        EXPECT_NE(failure->message.find(c.message), std::string::npos) << failure->message;
    }
}

TEST_F(ScriptRunnerTest, TheScriptStopsAtTheFirstFailure) {
    const auto failure = Play("level Classic5 2\nexpect-scene menu\nset-pref Hints 9");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 2);
    EXPECT_FALSE(game.Store().HasKey("Hints"));
}

TEST_F(ScriptRunnerTest, CellsDrawAPathAndATapOnItTakesItAway) {
    ASSERT_FALSE(
        Play("set-pref Classic5Done 1\n"
             "level Classic5 2\n"
             "cells 4-3 3-3 3-2\n"
             "expect-pref Classic5MoveCount 1"));
    ASSERT_EQ(Game::Paths.size(), 1u);
    // The path starts on the endpoint 4-3, which is not among its middle points; the other two
    // cells are, in the order drawn.
    EXPECT_EQ(Game::Paths.front()->midPoints, (std::vector<Point>{{3, 3}, {3, 2}}));
    // Touching one middle cell removes the whole path, not just the part after it.
    ASSERT_FALSE(Play("cells 3-3"));
    EXPECT_TRUE(Game::Paths.empty());
}

TEST_F(ScriptRunnerTest, InvokeRunsAHandlerAsItsButtonWould) {
    ASSERT_FALSE(
        Play("set-pref Classic5Done 1\n"
             "level Classic5 2\n"
             "cells 4-3 3-3 3-2\n"
             "invoke Game.OnRestart\n"
             "expect-no-pref Classic5Save\n"
             "expect-scene game"));
    // Checked besides the missing save, since the paths in memory are separate from the stored
    // ones.
    EXPECT_TRUE(Game::Paths.empty()) << "the level starts again, empty";
}

TEST_F(ScriptRunnerTest, TouchesInTheEnginesUnitsAndOnNamedObjectsReachTheControls) {
    // The restart button, by name and by its place; each load starts the level empty.
    ASSERT_FALSE(Play("level Classic5 2"));
    const engine::GameObject* button = game.Engine().Find("Restart");
    ASSERT_NE(button, nullptr);
    // Only the coordinates are kept, because the loop loads the level again and the button found
    // here may not last.
    const engine::Vec2 restart = ui::TouchPointOf(*button);
    const std::string at = std::to_string(restart.x) + " " + std::to_string(restart.y);
    // The first element is spelled as std::string so that the whole list has one type. The third
    // way splits the tap into a press and a release on separate lines.
    for (const std::string& tap :
         {std::string("tap Restart"), "tap " + at, "press " + at + "\nrelease"}) {
        SCOPED_TRACE(tap);
        ASSERT_FALSE(Play("level Classic5 2\ncells 4-3 3-3 3-2"));
        // Without a path at this point, the empty list checked below would prove nothing.
        ASSERT_EQ(Game::Paths.size(), 1u);
        // The wait gives the game frames in which to act on the touch.
        ASSERT_FALSE(Play(tap + "\nwait 0.1"));
        EXPECT_TRUE(Game::Paths.empty());
    }
}

TEST_F(ScriptRunnerTest, InTheBackgroundTheGameIsPausedAndTakesNoTouches) {
    ASSERT_FALSE(Play("level Classic5 2\nwait 0.5"));
    const double before = game.Engine().GetTime().now;
    ASSERT_FALSE(Play("background\nwait 10\ncells 4-3 3-3 3-2"));
    // Compared for equality, since ten seconds in the background must add nothing at all to the
    // clock.
    EXPECT_DOUBLE_EQ(game.Engine().GetTime().now, before);
    EXPECT_TRUE(Game::Paths.empty());
    ASSERT_FALSE(Play("foreground\nwait 1"));
    // The clock goes on from where it stopped: one second waited plus one frame, with none of the
    // ten background seconds. The tolerance covers the rounding of many added frames.
    EXPECT_NEAR(game.Engine().GetTime().now, before + 1 + ScreenshotGame::kFrame, 1e-6);
}

TEST_F(ScriptRunnerTest, TheDumpHoldsTheSceneEveryPreferenceAndTheLog) {
    const std::filesystem::path file = folder / "dump.json";
    ASSERT_FALSE(
        Play("set-pref Hints 4\nset-pref-text Name Ann Lee\nlevel Classic5 2\nwait 0.5\n"
             "dump " +
             file.string()));
    // Text that is not valid JSON makes parse throw, which fails the test.
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(dump["scene"], "game");
    EXPECT_EQ(dump["preferences"]["Hints"], 4);
    EXPECT_EQ(dump["preferences"]["Name"], "Ann Lee");
    // Equal sizes show that the dump neither drops nor adds keys beyond the two checked by name.
    EXPECT_EQ(dump["preferences"].size(), game.StoredPreferences().size());
    ASSERT_TRUE(dump["log"].is_array());
    EXPECT_EQ(dump["log"].size(), game.LogLines().size());
    EXPECT_NE(std::find(dump["log"].begin(), dump["log"].end(), "Solutions found: 1"),
              dump["log"].end())
        << "the level's one solution is logged: " << dump["log"];
}

// The program: exit codes, and the file and line of what went wrong.
class ScriptProgramTest : public ::testing::Test {
  protected:
    struct Outcome {
        // Stays -1 when the program did not exit normally, which matches no exit code a test
        // expects.
        int exitCode = -1;
        std::string errors;
    };

    Outcome Run(const std::string& script, const std::string& options = "") {
        const std::filesystem::path file = folder / "test.script";
        // The unnamed stream closes at the end of this statement, so the script is fully written
        // before the program starts.
        std::ofstream(file) << script;
        const std::filesystem::path errors = folder / "errors.txt";
        // The shell runs this line: paths are quoted against blanks, while the options are left
        // bare so that they split into separate arguments. Only the error output is kept.
        const std::string command = std::string("'") + CORVELA_PROGRAM + "' --script '" +
                                    file.string() + "' --screen 216x384 " + options +
                                    " > /dev/null 2> '" + errors.string() + "'";
        // The program inherits the variable, and system returns only after the program ends, so it
        // can be removed straight afterwards.
        setenv("CORVELA_DATA_DIR", folder.Path().c_str(), 1);
        const int status = std::system(command.c_str());
        unsetenv("CORVELA_DATA_DIR");
        Outcome outcome;
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.errors = ReadFile(errors);
        return outcome;
    }

    test_support::ScratchDirectory folder;
};

TEST_F(ScriptProgramTest, ExitsZeroOneOrTwoAndNamesTheLine) {
    const struct {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"level Greedy5 1\ncells 2-3 3-3\nexpect-pref Greedy5MoveCount 1\n", 0, ""},
        {"level Greedy5 1\n\nexpect-scene levels\n", 1,
         "test.script:3: expect-scene levels: expected scene 'levels', found 'game'"},
        {"level Greedy5 1\nhop\n", 2, "test.script:2: unknown command 'hop'"},
        {"wait 1\ninvoke Nobody.Home\n", 2, "test.script:2: no handler is named 'Nobody.Home'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome outcome = Run(c.script);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    }
}

TEST_F(ScriptProgramTest, TheStoreIsInMemoryUnlessADataFolderIsGiven) {
    // Level 2 is the next in order, so the drawn path is saved.
    const std::string draw = "set-pref Classic5Done 1\nlevel Classic5 2\ncells 4-3 3-3 3-2\n";
    const std::string stored = "level Classic5 2\nexpect-pref Classic5MoveCount 1\n";
    ASSERT_EQ(Run(draw).exitCode, 0);
    // Run sets CORVELA_DATA_DIR both times, yet the second run finds no move count: the variable
    // alone does not make the store last. With the option below, the same two scripts share their
    // preferences.
    EXPECT_EQ(Run(stored).exitCode, 1) << "nothing was kept";
    const std::string keep = "--data-dir '" + folder.Path().string() + "'";
    ASSERT_EQ(Run(draw, keep).exitCode, 0);
    const Outcome again = Run(stored, keep);
    EXPECT_EQ(again.exitCode, 0) << again.errors;
}

TEST_F(ScriptProgramTest, AMissingScriptIsAUsageError) {
    const std::string command = std::string("'") + CORVELA_PROGRAM + "' --script '" +
                                (folder / "none.script").string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code can be read from the status only after a normal exit, so this must hold first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace corvela::desktop

/*
 * Builds small asset trees under a scratch prefix and checks which folder and font
 * FindDesktopFiles picks from them. The fixture clears the environment override before a test and
 * restores it after, so a test sets up just the sources it wants to compete. The cases cover the
 * order of precedence, the fallback font, a run from the build folder and the error when nothing
 * is found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "../../backends/ScratchDirectory.h"
#include "DesktopFiles.h"

namespace corvela::desktop {
namespace {

namespace fs = std::filesystem;

// An install tree as `cmake --install` lays it out, under a scratch prefix. Every test starts
// without $CORVELA_ASSETS_DIR, which would take precedence over everything else.
class DesktopFilesTest : public ::testing::Test {
  protected:
    DesktopFilesTest() {
        if (const char* set = std::getenv("CORVELA_ASSETS_DIR")) {
            // Copied before the unsetenv below, because the pointer from getenv may not outlive a
            // change to the environment.
            saved_ = set;
        }
        unsetenv("CORVELA_ASSETS_DIR");
        fs::create_directories(Bin());
    }
    ~DesktopFilesTest() override {
        if (saved_) {
            setenv("CORVELA_ASSETS_DIR", saved_->c_str(), 1);
        } else {
            // Removes a value that a test itself set, so that it does not reach the next test.
            unsetenv("CORVELA_ASSETS_DIR");
        }
    }

    fs::path Bin() const { return prefix / "bin"; }
    fs::path Shared() const { return prefix / "share" / "corvela"; }
    // The font is only the word "font", so finding it proves which path was chosen, not that the
    // file can be loaded.
    static void MakeAssets(const fs::path& folder, bool withFont) {
        fs::create_directories(folder / "scenes");
        if (withFont) {
            fs::create_directories(folder / "fonts");
            std::ofstream(folder / "fonts" / "DejaVuSans.ttf") << "font";
        }
    }

    test_support::ScratchDirectory prefix;

  private:
    std::optional<std::string> saved_;
};

TEST_F(DesktopFilesTest, AnInstalledProgramFindsTheAssetsBesideItsOwnFolder) {
    MakeAssets(Shared(), true);
    const DesktopFiles files = FindDesktopFiles(std::nullopt, Bin());
    EXPECT_EQ(files.assets, Shared());
    EXPECT_EQ(files.font, Shared() / "fonts" / "DejaVuSans.ttf");
}

TEST_F(DesktopFilesTest, AMovedInstallStillFindsItsAssets) {
    MakeAssets(Shared(), true);
    // Renaming does not create parent folders, so the new parent must exist first.
    const fs::path moved = prefix / "elsewhere";
    fs::create_directories(moved);
    fs::rename(prefix / "bin", moved / "bin");
    fs::rename(prefix / "share", moved / "share");
    EXPECT_EQ(FindDesktopFiles(std::nullopt, moved / "bin").assets, moved / "share" / "corvela");
}

TEST_F(DesktopFilesTest, TheOptionAndThenTheEnvironmentComeBeforeTheInstall) {
    MakeAssets(Shared(), true);
    const fs::path mine = prefix / "mine";
    const fs::path theirs = prefix / "theirs";
    MakeAssets(mine, false);
    MakeAssets(theirs, false);
    setenv("CORVELA_ASSETS_DIR", theirs.c_str(), 1);
    // All three sources exist here: the option beats the variable, and without the option the
    // variable beats the install.
    EXPECT_EQ(FindDesktopFiles(mine.string(), Bin()).assets, mine);
    EXPECT_EQ(FindDesktopFiles(std::nullopt, Bin()).assets, theirs);
}

TEST_F(DesktopFilesTest, AssetsWithoutAFontUseTheBuildsFont) {
    const fs::path mine = prefix / "mine";
    MakeAssets(mine, false);
    EXPECT_EQ(FindDesktopFiles(mine.string(), Bin()).font, fs::path(CORVELA_FONT_FILE));
}

TEST_F(DesktopFilesTest, TheProgramInItsBuildFolderReadsTheSourceAssets) {
    const fs::path programFolder = fs::path(CORVELA_PROGRAM).parent_path();
    const DesktopFiles files = FindDesktopFiles(std::nullopt, programFolder);
    // Compares the files themselves, so a differently spelled path to the same folder passes. Here
    // CORVELA_ASSETS_DIR is the build's macro, not the variable of that name.
    EXPECT_TRUE(fs::equivalent(files.assets, CORVELA_ASSETS_DIR));
    EXPECT_TRUE(fs::equivalent(files.font, CORVELA_FONT_FILE));
}

TEST_F(DesktopFilesTest, NoGameFilesAnywhereSaysWhereItLookedAndWhatToDo) {
    const fs::path empty = prefix / "empty";
    fs::create_directories(empty);
    try {
        FindDesktopFiles(empty.string(), Bin());
        FAIL() << "an empty folder was taken for the assets";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(empty.string()), std::string::npos) << message;
        EXPECT_NE(message.find("--assets"), std::string::npos) << message;
    }
    // With no option and no variable, only the install is left, and its share folder was never
    // made.
    EXPECT_THROW(FindDesktopFiles(std::nullopt, Bin()), std::runtime_error);
}

}  // namespace
}  // namespace corvela::desktop

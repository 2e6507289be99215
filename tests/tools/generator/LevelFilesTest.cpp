/*
 * Tests writing generated level sets to disk, using a scratch folder that is made before each test
 * and removed after it. One test covers the file names, contents and removal of outdated levels,
 * the other the problem list returned when a folder cannot be created.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LevelFiles.h"

namespace corvela::generator {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LevelFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart; clearing the folder
        // first removes leftovers of an interrupted run.
        root_ = std::filesystem::temp_directory_path() /
                ("corvela-level-files-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Greedy6");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
};

TEST_F(LevelFilesTest, WritesThePathsTheGameReadsAndDropsStaleLevels) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // WriteLevelFiles runs.
    std::ofstream(root_ / "Greedy6" / "10-3") << "stale";
    std::ofstream(root_ / "Greedy6" / "notes.txt") << "not a level";
    LevelSet set;
    set.diff = Difficulty::Greedy6;
    set.levels.resize(2);
    set.levels[0].text = "first\n";
    set.levels[1].text = "second\n";

    EXPECT_TRUE(WriteLevelFiles(root_, {set}).empty());
    EXPECT_EQ(ReadAll(root_ / "Greedy6" / "10-1"), "first\n");
    EXPECT_EQ(ReadAll(root_ / "Greedy6" / "10-2"), "second\n");
    // The set has two levels, numbered from 1, so 10-3 is outdated and goes, while a file not
    // named like a level stays.
    EXPECT_FALSE(std::filesystem::exists(root_ / "Greedy6" / "10-3"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "Greedy6" / "notes.txt"));
}

TEST_F(LevelFilesTest, ReportsAFolderItCannotMake) {
    // A plain file already holds the folder's name, so creating the directory fails. The problem
    // must be returned as text naming that folder.
    std::ofstream(root_ / "Classic5") << "a file where the folder should be";
    LevelSet set;
    set.diff = Difficulty::Classic5;
    set.levels.resize(1);
    const auto problems = WriteLevelFiles(root_, {set});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("Classic5"), std::string::npos) << problems.front();
}

}  // namespace
}  // namespace corvela::generator

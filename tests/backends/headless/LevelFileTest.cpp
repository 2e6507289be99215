/*
 * Checks that a level file loads into a level, and that a missing path, a folder, a device or an
 * oversized file each gives an error that says what is wrong. The files live in a scratch
 * directory made for the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <variant>

#include "../ScratchDirectory.h"
#include "headless/LevelFile.h"

namespace corvela {
namespace {

// A valid level of five rows with five cells each, matching the Classic5 difficulty it is loaded
// with.
constexpr const char* kClassic5 =
    "3 0 +1 0 0\n"
    "0 bh 0 hr 0\n"
    "+3 0 bv 0 4\n"
    "0 0 0 0 0\n"
    "2 +1 0 0 +5";

TEST(LevelFileTest, ReadsALevelAndSaysWhatIsWrongWithAnythingElse) {
    const test_support::ScratchDirectory scratch;
    const std::filesystem::path& dir = scratch.Path();
    const auto file = dir / "1-1";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(file) << kClassic5;
    const LevelReadResult found = backends::LoadLevelFile(file, Difficulty::Classic5);
    EXPECT_TRUE(std::holds_alternative<Level>(found));

    const LevelReadResult missing = backends::LoadLevelFile(dir / "1-2", Difficulty::Classic5);
    const auto* error = std::get_if<LevelError>(&missing);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ToString(), (dir / "1-2").string() + ": no such level file");

    // Each says what it is: a folder, a device that never ends.
    const std::pair<std::filesystem::path, const char*> others[] = {
        {dir, "not a level file: a folder"}, {"/dev/zero", "not a level file: not a regular file"}};
    // Reading /dev/zero to its end would never finish, so the kind of file has to be settled
    // before its content is read.
    for (const auto& [path, says] : others) {
        const LevelReadResult other = backends::LoadLevelFile(path, Difficulty::Classic5);
        const auto* otherError = std::get_if<LevelError>(&other);
        ASSERT_NE(otherError, nullptr) << path;
        EXPECT_EQ(otherError->ToString(), path.string() + ": " + says);
    }

    // A huge file, mostly a hole on disk, is refused after its first few kilobytes.
    const auto huge = dir / "1-3";
    {
        std::ofstream out(huge, std::ios::binary);
        out << kClassic5;
    }
    // Grows the closed file to 20 GiB without writing data. The wide type is needed because 20 <<
    // 30 does not fit in an int.
    std::filesystem::resize_file(huge, std::uintmax_t{20} << 30);
    const LevelReadResult tooLong = backends::LoadLevelFile(huge, Difficulty::Classic5);
    const auto* longError = std::get_if<LevelError>(&tooLong);
    ASSERT_NE(longError, nullptr);
    EXPECT_NE(longError->message.find("not a level: longer than 4096 bytes"), std::string::npos);
}

}  // namespace
}  // namespace corvela

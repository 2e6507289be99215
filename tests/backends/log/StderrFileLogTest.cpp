/*
 * Writes lines through StderrFileLog and reads back both places they go: the log file in a scratch
 * folder and a temporary stream used in place of stderr. ReadLines returns the file's content and
 * Console::Text the stream's. Where a test needs the log closed before it looks at the file, an
 * inner block ends the log's life first. The Console is declared before the log in each test, so
 * the stream is still open when the log is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../ScratchDirectory.h"
#include "log/StderrFileLog.h"

namespace corvela::backends {
namespace {

using test_support::ScratchDirectory;
using ::testing::ElementsAre;

// The line ends are stripped, and a file that cannot be opened gives an empty list, which shows up
// as a mismatch in the caller.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Stands in for stderr, so that what reaches the console can be read back.
class Console {
  public:
    // The object owns the stream, and closing it also removes the temporary file. Copying is
    // disabled because two owners would close it twice.
    Console() : file_(std::tmpfile()) {}
    ~Console() { std::fclose(file_); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    std::FILE* Stream() const { return file_; }
    // Flushing and rewinding are what allow reading after writing on one stream. Reading runs to
    // the end of the file, so the position is back at the end and later writes follow the earlier
    // text.
    std::string Text() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text += static_cast<char>(c);
        }
        return text;
    }

  private:
    std::FILE* file_;
};

TEST(StderrFileLog, LinesReachTheConsoleAndAreAppendedToTheFile) {
    ScratchDirectory dir;
    const auto file = dir / "corvela.log";
    Console console;
    {
        StderrFileLog log(file, console.Stream());
        log.Write("solutions: 12");
        log.Write("country: GB");
    }
    {
        // A second log on the same path stands for the next run of the program: the two earlier
        // lines must survive its opening.
        StderrFileLog log(file, console.Stream());
        log.Write("Ach unlocked!");
    }
    EXPECT_THAT(ReadLines(file), ElementsAre("solutions: 12", "country: GB", "Ach unlocked!"));
    EXPECT_EQ(console.Text(), "solutions: 12\ncountry: GB\nAch unlocked!\n");
}

TEST(StderrFileLog, ALineWithBreaksInsideStaysOneLine) {
    ScratchDirectory dir;
    const auto file = dir / "corvela.log";
    Console console;
    StderrFileLog log(file, console.Stream());
    // Each break character becomes one space, so the lone \n gives one space and \r\n gives two.
    log.Write("first\nsecond\r\nthird");
    EXPECT_THAT(ReadLines(file), ElementsAre("first second  third"));
}

// Eight threads write 300 lines each, so 2400 lines are expected. A line carries its thread, its
// index and 150 copies of a letter that belongs to the thread: thread 3 writes "3 0 ddd…", then "3
// 1 ddd…". Text from another thread inside a line would break the exact comparison.
TEST(StderrFileLog, ConcurrentWritersNeverMixWithinALine) {
    ScratchDirectory dir;
    const auto file = dir / "corvela.log";
    Console console;
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 300;
    {
        StderrFileLog log(file, console.Stream());
        std::vector<std::thread> writers;
        writers.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&log, t] {
                const std::string filler(150, static_cast<char>('a' + t));
                for (int i = 0; i < kLinesEach; ++i) {
                    log.Write(std::to_string(t) + " " + std::to_string(i) + " " + filler);
                }
            });
        }
        // The threads hold a reference to the log, so they have to finish before the block
        // destroys it.
        for (auto& writer : writers) {
            writer.join();
        }
    }
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
    // Holds the index due next from each thread, starting at 0 because the map creates missing
    // entries as zero. Threads may interleave in any way, but the lines of one thread must come in
    // the order written.
    std::map<int, int> nextOfThread;
    for (const std::string& line : lines) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d", &t, &i), 2) << line;
        // Checked before t is used to work out the filler letter below.
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        const std::string expected = std::to_string(t) + " " + std::to_string(i) + " " +
                                     std::string(150, static_cast<char>('a' + t));
        ASSERT_EQ(line, expected);
        EXPECT_EQ(i, nextOfThread[t]++) << "lines of one thread out of order";
    }
}

TEST(StderrFileLog, AFileGrownPastAMegabyteIsKeptAsTheOldLog) {
    ScratchDirectory dir;
    const auto file = dir / "corvela.log";
    {
        std::ofstream big(file);
        // 1024 * 1024 + 1 characters and the newline make 1048578 bytes, just over a megabyte. The
        // renamed file must have exactly this size, which shows that it was moved whole and got
        // none of the new line.
        big << std::string(1024 * 1024 + 1, 'x') << '\n';
    }
    Console console;
    {
        StderrFileLog log(file, console.Stream());
        log.Write("after the restart");
    }
    EXPECT_THAT(ReadLines(file), ElementsAre("after the restart"));
    EXPECT_EQ(std::filesystem::file_size(dir / "corvela.log.1"), 1024u * 1024u + 2u);
}

TEST(StderrFileLog, AFileThatCannotBeOpenedLeavesTheConsole) {
    ScratchDirectory dir;
    // A directory under the log's own name makes opening it for writing fail, whatever the user's
    // permissions.
    std::filesystem::create_directory(dir / "corvela.log");
    Console console;
    StderrFileLog log(dir / "corvela.log", console.Stream());
    log.Write("still shown");
    const std::string shown = console.Text();
    EXPECT_THAT(shown, ::testing::HasSubstr("cannot open the log file"));
    // The complaint about the file comes first, so only the end of the text is compared with the
    // written line.
    EXPECT_THAT(shown, ::testing::EndsWith("still shown\n"));
}

}  // namespace
}  // namespace corvela::backends

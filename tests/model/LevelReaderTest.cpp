/*
 * Feeds short level texts to the reader and checks the cells, start numbers and error positions
 * that come back. Valid texts go through MustRead, which reports a reading error as a test failure
 * and then hands back an empty level. Texts that must be refused, and the one at the length bound,
 * call ReadLevel directly and look at which alternative the result holds. One 5x5 sample serves
 * several tests, and no test changes shared state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "LevelFixture.h"
#include "model/LevelReader.h"

namespace corvela {
namespace {

using testing::MustRead;

// Cells are parted by one blank and rows by one line end. The last row has no line end, so the
// layout and length tests can append their own.
constexpr const char* kClassic5 =
    "3 0 +1 0 0\n"
    "0 bh 0 hr 0\n"
    "+3 0 bv 0 4\n"
    "0 0 0 0 0\n"
    "2 +1 0 0 +5";

TEST(LevelReaderTest, CellRoles) {
    const Level level = MustRead(kClassic5, Difficulty::Classic5);
    const Field& field = level.field;

    EXPECT_EQ(field.Cell(0, 0).Value, 3);
    EXPECT_FALSE(field.Cell(0, 0).IsEnd);

    // A single-path endpoint reads as 2 whatever its number; the file's number is kept.
    const CellModel& end = field.Cell(2, 0);
    EXPECT_TRUE(end.IsEnd);
    EXPECT_EQ(end.Value, 2);
    EXPECT_EQ(end.InputCount, 1);
    EXPECT_EQ(field.Solution({2, 0}), 3);

    // Bridges are read in a Classic level too. All three stand off the border, where the reader
    // would refuse them.
    for (const Point p : {Point(1, 1), Point(1, 3), Point(2, 2)}) {
        EXPECT_TRUE(field.Cell(p).IsBridge) << p.ToString();
        EXPECT_EQ(field.Cell(p).Value, 0);
        EXPECT_EQ(field.Solution(p), 0);
    }
    EXPECT_EQ(field.Cell(1, 1).Angle, 0);
    EXPECT_EQ(field.Cell(1, 3).Angle, 0);  // "hr" is another spelling of "bh"
    EXPECT_EQ(field.Cell(2, 2).Angle, 90);

    // X is the row and Y the column. The cell is off the diagonal so that swapped coordinates
    // would show.
    EXPECT_EQ(field.Cell(3, 2).X, 3);
    EXPECT_EQ(field.Cell(3, 2).Y, 2);
    EXPECT_EQ(field.Cell(3, 2).Value, 0);
}

// The 4 at 2-4 comes before the 2 at 4-0 because rows are read first; going by columns would swap
// these two.
TEST(LevelReaderTest, StartNumbersInRowMajorOrder) {
    const Level level = MustRead(kClassic5, Difficulty::Classic5);
    ASSERT_EQ(level.PairCount, 3);
    ASSERT_EQ(level.PathOptions.size(), 3u);
    EXPECT_EQ(level.PathOptions[0].LocPoint, Point(0, 0));
    EXPECT_EQ(level.PathOptions[0].Value, 3);
    EXPECT_EQ(level.PathOptions[1].LocPoint, Point(2, 4));
    EXPECT_EQ(level.PathOptions[1].Value, 4);
    EXPECT_EQ(level.PathOptions[2].LocPoint, Point(4, 0));
    EXPECT_EQ(level.PathOptions[2].Value, 2);
    // Reading only places the start numbers. Their candidates stay empty until FillPathOptions
    // builds them.
    EXPECT_TRUE(level.PathOptions[0].Paths.empty());
}

// The same text is read under two difficulties, so the differences come from the difficulty alone:
// "+3" takes three paths in Greedy and one in Classic.
TEST(LevelReaderTest, GreedyEndpointsTakeTheirNumber) {
    const char* text =
        "0 0 0 0 0 0 0\n0 +3 0 0 0 +1 0\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n"
        "0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0";
    const Level greedy = MustRead(text, Difficulty::Greedy7);
    EXPECT_EQ(greedy.field.Cell(1, 1).InputCount, 3);
    EXPECT_EQ(greedy.field.Cell(1, 1).Value, 3);
    EXPECT_EQ(greedy.field.Cell(1, 5).InputCount, 1);
    // An endpoint for one path has the value 2 in Greedy as well, so Value is not simply a copy of
    // InputCount.
    EXPECT_EQ(greedy.field.Cell(1, 5).Value, 2);

    const Level classic = MustRead(text, Difficulty::Classic7);
    EXPECT_EQ(classic.field.Cell(1, 1).InputCount, 1);
    EXPECT_EQ(classic.field.Cell(1, 1).Value, 2);
    EXPECT_EQ(classic.field.Solution({1, 1}), 3);
}

// Line ends, carriage returns and anything past the field must not change what is read.
TEST(LevelReaderTest, LayoutVariantsReadAlike) {
    const std::string plain = kClassic5;
    // The first three add lines below the field. The fourth has carriage returns and extra cells
    // after the fifth column, the fifth has trailing blanks, and the last has a carriage return in
    // the middle of a row.
    const std::string variants[] = {
        plain + "\n",
        plain + "\n\n",
        plain + "\nthis line is past the field\n",
        "3 0 +1 0 0 9\r\n0 bh 0 hr 0 junk\r\n+3 0 bv 0 4\r\n0 0 0 0 0\r\n2 +1 0 0 +5\r\n",
        "3 0 +1 0 0  \n0 bh 0 hr 0\n+3 0 bv 0 4\n0 0 0 0 0\n2 +1 0 0 +5",
        "3 0 +1\r 0 0\n0 bh 0 hr 0\n+3 0 bv 0 4\n0 0 0 0 0\n2 +1 0 0 +5",
    };
    const Level reference = MustRead(plain, Difficulty::Classic5);
    for (const std::string& text : variants) {
        SCOPED_TRACE(text);
        const Level level = MustRead(text, Difficulty::Classic5);
        for (std::int32_t r = 0; r < 5; ++r) {
            for (std::int32_t c = 0; c < 5; ++c) {
                const CellModel& a = level.field.Cell(r, c);
                const CellModel& b = reference.field.Cell(r, c);
                EXPECT_EQ(a.Value, b.Value);
                EXPECT_EQ(a.IsEnd, b.IsEnd);
                EXPECT_EQ(a.IsBridge, b.IsBridge);
                EXPECT_EQ(a.Angle, b.Angle);
                EXPECT_EQ(level.field.Solution({r, c}), reference.field.Solution({r, c}));
            }
        }
        // The 9 after the first row would be a valid start number. If it were counted, this would
        // be 4 instead of 3, while the 25 cells compared above could still agree.
        EXPECT_EQ(level.PairCount, reference.PairCount);
    }
}

// One text the reader must refuse, with the place and the wording it must report.
struct BrokenLevel {
    const char* text;
    Difficulty diff;
    // Lines count from 1, and a missing row is reported on the line where it should have begun.
    std::int32_t line;
    // Columns count characters from 1, not cells: in "0 0 0 26 0" the 26 is the fourth cell but
    // starts at column 7. A row that is too short points just past its end, so "0 0 0 0" gives 8.
    std::int32_t column;
    // A part of the message, found anywhere in it.
    const char* message;
};

TEST(LevelReaderTest, BrokenFilesReportWhereAndWhat) {
    // Two blanks in a row enclose an empty cell, so "2  +1" fails at column 3. A tab does not part
    // cells: "2\t+1" is one unreadable cell at column 1. Numbers are judged by value: 99999999999,
    // which does not fit 32 bits, is still reported as too large for the field, and "001" is as
    // short as "1". Four rows give the same error with or without a line end after the fourth.
    const BrokenLevel cases[] = {
        {"", Difficulty::Classic5, 1, 1, "the file ends after 0 of 5 rows"},
        {"0 0 0 0 0\n\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 2, 1,
         "row 2 is empty"},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 5, 1,
         "the file ends after 4 of 5 rows"},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n", Difficulty::Classic5, 5, 1,
         "the file ends after 4 of 5 rows"},
        {"0 0 0 0 0\n0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 2, 8,
         "row 2 has 4 of 5 cells"},
        {"2  +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 1, 3,
         "empty cell"},
        {" 2 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 1, 1,
         "empty cell"},
        {"2 x 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 1, 3,
         "unreadable cell \"x\""},
        {"2\t+1 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 1, 1,
         "unreadable cell"},
        {"0 0 0 0 0\n0 + 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 2, 3,
         "unreadable cell \"+\""},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 -3 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 3, 5,
         "negative number \"-3\""},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 26 0\n0 0 0 0 0", Difficulty::Classic5, 4, 7,
         "is larger than the field's 25 cells"},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n99999999999 0 0 0 0", Difficulty::Classic5, 5,
         1, "is larger than the field's 25 cells"},
        {"0 0 0 0 0\nbh 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Bridges5, 2, 1,
         "bridge \"bh\" on the border"},
        {"0 0 bv 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Bridges5, 1, 5,
         "bridge \"bv\" on the border"},
        {"0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 hr", Difficulty::Classic5, 5, 9,
         "on the border"},
        {"0 0 0 0 0\n0 +0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Greedy5, 2, 3,
         "endpoint \"+0\" takes no path"},
        {"0 0 0 0 0\n0 0 +1 0 0\n0 1 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5, 3, 3,
         "start number \"1\" is too short"},
        {"0 0 0 0 0\n0 0 +1 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 001 0", Difficulty::Greedy5, 5, 7,
         "start number \"001\" is too short"},
    };
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.text);
        const LevelReadResult result = ReadLevel(broken.text, broken.diff, "Levels/x/1-1");
        const auto* error = std::get_if<LevelError>(&result);
        // get_if gives null when the text was read as a level, so the test must end here before
        // the error is dereferenced.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->source, "Levels/x/1-1");
        EXPECT_EQ(error->line, broken.line);
        EXPECT_EQ(error->column, broken.column);
        EXPECT_NE(error->message.find(broken.message), std::string::npos) << error->message;
        // rfind from position 0 can match only at the start, so the text must begin with source
        // and line, such as "Levels/x/1-1:2:".
        EXPECT_EQ(error->ToString().rfind("Levels/x/1-1:" + std::to_string(broken.line) + ":", 0),
                  0u);
    }
}

// Outside Greedy the number of an endpoint does not set how many paths it takes, so "+0" is
// accepted here, while the Greedy case among the broken levels is refused.
TEST(LevelReaderTest, ClassicEndpointZeroStillTakesOnePath) {
    const Level level =
        MustRead("2 +0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0", Difficulty::Classic5);
    EXPECT_TRUE(level.field.Cell(0, 1).IsEnd);
    EXPECT_EQ(level.field.Cell(0, 1).Value, 2);
}

TEST(LevelReaderTest, TextsLongerThanALevelAreNotLevels) {
    // Line ends past the field are ignored, so they can pad the sample to exactly kMaxLevelBytes.
    // The bound itself is allowed; one more byte is not. The sample must not be longer than the
    // bound, or the unsigned subtraction would wrap.
    const std::string fits = kClassic5 + std::string(kMaxLevelBytes - std::strlen(kClassic5), '\n');
    EXPECT_TRUE(std::holds_alternative<Level>(ReadLevel(fits, Difficulty::Classic5, "fits")));
    const LevelReadResult longer = ReadLevel(fits + "\n", Difficulty::Classic5, "longer");
    const auto* error = std::get_if<LevelError>(&longer);
    ASSERT_NE(error, nullptr);
    // This error concerns the whole text, so the message follows the source with no line or column
    // between them.
    EXPECT_EQ(error->ToString(), "longer: not a level: longer than 4096 bytes");
}

}  // namespace
}  // namespace corvela

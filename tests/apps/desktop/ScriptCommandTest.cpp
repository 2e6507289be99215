/*
 * Feeds script text to ParseScript and checks the commands or the error that come back. The parser
 * returns one or the other, so the helpers unwrap the side a test expects and record a failure
 * when they find the other. The tests go from single commands and their arguments to line counting
 * in a longer script, and end with a table of wrong lines and their messages.
 */
#include <gtest/gtest.h>

#include "ScriptCommand.h"

namespace corvela::desktop {
namespace {

std::vector<ScriptCommand> Parsed(std::string_view text) {
    auto parsed = ParseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        // The failure is already recorded, so an empty list lets the test go on instead of reading
        // the wrong side of the variant.
        return {};
    }
    return std::get<std::vector<ScriptCommand>>(parsed);
}

// The size check guards front(), which must not be called on an empty list.
ScriptCommand One(std::string_view line) {
    const auto commands = Parsed(line);
    if (commands.size() != 1) {
        ADD_FAILURE() << "'" << line << "' gave " << commands.size() << " commands";
        return {};
    }
    return commands.front();
}

ScriptError ErrorOf(std::string_view text) {
    auto parsed = ParseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        return *error;
    }
    ADD_FAILURE() << "'" << text << "' was read as a script";
    return {};
}

TEST(ScriptCommandTest, EachCommandIsReadWithItsArguments) {
    const ScriptCommand level = One("level Bridges6 12");
    EXPECT_EQ(level.verb, ScriptVerb::Level);
    EXPECT_EQ(level.name, "Bridges6");
    EXPECT_EQ(level.number, 12);

    // A negative whole number is accepted for a preference.
    const ScriptCommand pref = One("set-pref Hints -3");
    EXPECT_EQ(pref.verb, ScriptVerb::SetPref);
    EXPECT_EQ(pref.name, "Hints");
    EXPECT_EQ(pref.number, -3);

    // A text runs to the end of the line, inner blanks and all.
    const ScriptCommand text = One("set-pref-text Classic5Save 0-1 0-2;  1-1 # the save");
    // The comment and the blank before it are cut off, while the two blanks inside the text stay.
    EXPECT_EQ(text.verb, ScriptVerb::SetPrefText);
    EXPECT_EQ(text.name, "Classic5Save");
    EXPECT_EQ(text.value, "0-1 0-2;  1-1");
    // A missing text is an empty value, not an error.
    EXPECT_EQ(One("set-pref-text Name").value, "");

    // Two numbers make a place; a single word, as in the press below, leaves the point unset and
    // fills the name.
    const ScriptCommand tapPoint = One("tap -12.5 300");
    EXPECT_EQ(tapPoint.verb, ScriptVerb::Tap);
    ASSERT_TRUE(tapPoint.point);
    EXPECT_FLOAT_EQ(tapPoint.point->x, -12.5f);
    EXPECT_FLOAT_EQ(tapPoint.point->y, 300);

    const ScriptCommand pressObject = One("press Restart");
    EXPECT_EQ(pressObject.verb, ScriptVerb::Press);
    EXPECT_FALSE(pressObject.point);
    EXPECT_EQ(pressObject.name, "Restart");

    EXPECT_EQ(One("drag Cell23").name, "Cell23");

    const ScriptCommand cells = One("cells 0-4 0-3 7-7");
    EXPECT_EQ(cells.verb, ScriptVerb::Cells);
    // Cells are written row-column and keep that order in Point, so 0-4 becomes {0, 4}.
    EXPECT_EQ(cells.cells, (std::vector<Point>{{0, 4}, {0, 3}, {7, 7}}));

    EXPECT_DOUBLE_EQ(One("wait 0.25").seconds, 0.25);
    EXPECT_EQ(One("invoke Game.OnBack").name, "Game.OnBack");
    EXPECT_EQ(One("key back").verb, ScriptVerb::KeyBack);
}

TEST(ScriptCommandTest, ExpectationsKeepWhatTheyWant) {
    const ScriptCommand pref = One("expect-pref Classic5Done 3");
    EXPECT_EQ(pref.verb, ScriptVerb::ExpectPref);
    EXPECT_EQ(pref.name, "Classic5Done");
    // The wanted value stays text, unlike the number that set-pref reads.
    EXPECT_EQ(pref.value, "3");
    EXPECT_TRUE(One("expect-active hintBtn true").active);
    EXPECT_FALSE(One("expect-active hintBtn false").active);
    EXPECT_EQ(One("expect-no-pref Classic5Save").verb, ScriptVerb::ExpectNoPref);
    EXPECT_EQ(One("expect-scene menu").name, "menu");
}

TEST(ScriptCommandTest, CommentsAndBlankLinesAreSkippedButCounted) {
    const auto commands = Parsed(
        "# a whole level\n"
        "\n"
        "level Classic5 2   # the first after the tutorial\r\n"
        "   \t\n"
        "set-pref-text Key a#b\n"
        "release");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    // The source kept for messages leaves out the trailing comment and the line ending.
    EXPECT_EQ(commands[0].source, "level Classic5 2");
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_EQ(commands[1].value, "a#b") << "a # inside a word is no comment";
    EXPECT_EQ(commands[2].line, 6);
    // An empty script is valid and simply has no commands.
    EXPECT_TRUE(Parsed("").empty());
}

TEST(ScriptCommandTest, AWrongLineIsNamedWithWhatIsWrong) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"level Classic9 1", "unknown difficulty 'Classic9'"},
        {"level Classic5 151", "its levels are 1 to 150"},
        {"level Classic5", "'level' wants a difficulty and a level number"},
        {"set-pref Hints many", "'many' is not a whole number"},
        {"set-pref Hints 99999999999", "is not a whole number"},
        {"tap 1", "'tap' wants X Y in the engine's units, or an object's name"},
        {"tap 1 y", "is not a place"},
        {"tap 1 nan", "is not a place"},
        {"drag 1 2 3", "'drag' wants X Y in the engine's units, or an object's name"},
        {"press 1e9 0", "is not a place"},
        {"release now", "'release' wants nothing after it"},
        {"cells", "'cells' wants cells written row-column"},
        {"cells 0-0 8-1", "'8-1' is not a cell"},
        {"cells 0,0", "'0,0' is not a cell"},
        {"cells -1-0", "'-1-0' is not a cell"},
        {"invoke OnBack", "'OnBack' is not a handler's name"},
        {"invoke Game.", "is not a handler's name"},
        {"wait -1", "'-1' is not a wait"},
        {"wait 7200", "'7200' is not a wait"},
        {"key home", "'key' wants 'back'"},
        {"screenshot", "'screenshot' wants a file name"},
        {"expect-active hintBtn yes", "an object's name and true or false"},
        {"expect-pref Hints", "a key and the value it should hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptError error = ErrorOf(std::string("wait 1\n# fine so far\n") + c.line);
        EXPECT_EQ(error.line, 3);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

}  // namespace
}  // namespace corvela::desktop

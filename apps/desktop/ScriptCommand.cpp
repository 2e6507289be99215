/*
 * Turns the text of a script into a list of commands, or into the number and message of the first
 * bad line. ParseScript cuts the text into lines, drops comments and gives each line that has
 * words to a LineReader of its own. The reader looks the first word up in a table and calls the
 * member function found there, which checks the arguments and fills in one ScriptCommand. These
 * functions share one convention: an empty string means success, anything else is the message for
 * the user. Nothing is run here, so names of scenes, objects and handlers are not looked up.
 */
#include "ScriptCommand.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "model/WholeNumber.h"
#include "play/PlayLaunch.h"
#include "sdl/DesktopCalendar.h"

namespace corvela::desktop {

namespace {

// Far beyond any screen; keeps a typo from sending a touch to nowhere in particular.
constexpr double kFarthestUnit = 100000;
// In seconds. At 60 frames a second the longest wait is 216000 frames.
constexpr double kLongestWait = 3600;

// Two lists of equal length: words[i] begins at starts[i]. The offsets hold only for the text that
// was split.
struct Words {
    std::vector<std::string> words;
    // Where each word begins in the line, for a value that runs to the end of it.
    std::vector<std::size_t> starts;
};

// Only spaces and tabs separate words; quotes have no meaning, so a word cannot contain a blank.
// "tap  10 20" gives the words tap, 10 and 20 with starts 0, 5 and 8.
Words SplitWords(std::string_view line) {
    Words out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        // Blanks at the end of the line bring the scan here; without the break an empty word would
        // be added.
        if (i >= line.size()) {
            break;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        out.words.emplace_back(line.substr(start, i - start));
        out.starts.push_back(start);
    }
    return out;
}

// The line without its comment and the blanks around what is left.
std::string_view ContentOf(std::string_view line) {
    // ParseScript cuts at '\n', so a line ending in "\r\n" still has its '\r'. It goes first,
    // because the trimming below knows only spaces and tabs and would stop at it.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept: "scene a#b" stays whole, while "scene a #b" is cut before
        // the '#'. This holds for the text of set-pref-text too.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line = line.substr(0, i);
            break;
        }
    }
    // Blanks at the end would otherwise become part of a set-pref-text value, which runs to the
    // end of the line. Blanks at the start are left to SplitWords.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<double> ReadDecimal(const std::string& text, double largest) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    // The number must use up the whole text, so "12px" is refused. strtod also accepts "inf" and
    // "nan", hence the finite test. The limit is on the size without the sign: with 100000, -5
    // passes, and a caller that wants no negatives must test for them.
    if (stop != text.c_str() + text.size() || !std::isfinite(value) || std::fabs(value) > largest) {
        return std::nullopt;
    }
    return value;
}

// "2-3": row 2, column 3, as the level tool prints cells.
std::optional<Point> ReadCell(const std::string& text) {
    // The first dash divides the two numbers, so a text that begins with a minus sign is refused
    // here.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos || dash == 0) {
        return std::nullopt;
    }
    const auto row = ReadWholeNumber(text.substr(0, dash));
    const auto column = ReadWholeNumber(text.substr(dash + 1));
    // 0 to 7 is the widest range a script may write. Whether the cell lies on the field being
    // played is known only at run time, and DrawCells checks it.
    if (!row || !column || *row < 0 || *column < 0 || *row > 7 || *column > 7) {
        return std::nullopt;
    }
    return Point{*row, *column};
}

// Reads one line and is used once. The line must hold at least one word, which ParseScript makes
// sure of. text_ is a view, so the script's text must outlive the reader.
class LineReader {
  public:
    LineReader(int line, std::string_view text) : text_(text), words_(SplitWords(text)) {
        command_.line = line;
        command_.source = std::string(text);
    }

    // The command, or what is wrong with the line.
    std::variant<ScriptCommand, std::string> Read();

  private:
    using Reader = std::string (LineReader::*)();
    static const std::map<std::string, std::pair<ScriptVerb, Reader>, std::less<>>& Verbs();

    // Arg(0) is the word after the verb. The index is not checked, so each reader tests ArgCount
    // first.
    const std::string& Arg(std::size_t i) const { return words_.words[i + 1]; }
    // Unsigned: with no words at all this would wrap round to a huge number.
    std::size_t ArgCount() const { return words_.words.size() - 1; }
    std::string Wants(std::size_t count, const std::string& form) const {
        return ArgCount() == count ? std::string() : Usage(form);
    }
    std::string Usage(const std::string& form) const {
        return "'" + words_.words[0] + "' wants " + form;
    }

    std::string NoArguments() { return Wants(0, "nothing after it"); }
    std::string OneName() { return ReadName("a name"); }
    std::string OneFile() { return ReadName("a file name"); }
    std::string ReadName(const std::string& form);
    std::string ReadLevel();
    std::string ReadIntegerPref();
    std::string ReadTextPref();
    // X Y, or an object's name.
    std::string ReadPlace();
    std::string ReadPoint();
    std::string ReadCells();
    std::string ReadHandler();
    std::string ReadWait();
    std::string ReadDay();
    std::string ReadKey();
    std::string ReadPrefExpectation();
    std::string ReadActiveExpectation();

    std::string_view text_;
    Words words_;
    ScriptCommand command_;
};

// Built on the first call and shared by all readers. A new verb needs an entry here, a value in
// ScriptVerb and a case in ScriptRunner::Execute.
const std::map<std::string, std::pair<ScriptVerb, LineReader::Reader>, std::less<>>&
LineReader::Verbs() {
    static const std::map<std::string, std::pair<ScriptVerb, Reader>, std::less<>> verbs = {
        {"level", {ScriptVerb::Level, &LineReader::ReadLevel}},
        {"scene", {ScriptVerb::Scene, &LineReader::OneName}},
        {"set-pref", {ScriptVerb::SetPref, &LineReader::ReadIntegerPref}},
        {"set-pref-text", {ScriptVerb::SetPrefText, &LineReader::ReadTextPref}},
        {"tap", {ScriptVerb::Tap, &LineReader::ReadPlace}},
        {"press", {ScriptVerb::Press, &LineReader::ReadPlace}},
        {"drag", {ScriptVerb::Drag, &LineReader::ReadPlace}},
        {"release", {ScriptVerb::Release, &LineReader::NoArguments}},
        {"cells", {ScriptVerb::Cells, &LineReader::ReadCells}},
        {"invoke", {ScriptVerb::Invoke, &LineReader::ReadHandler}},
        {"wait", {ScriptVerb::Wait, &LineReader::ReadWait}},
        {"key", {ScriptVerb::KeyBack, &LineReader::ReadKey}},
        {"background", {ScriptVerb::Background, &LineReader::NoArguments}},
        {"foreground", {ScriptVerb::Foreground, &LineReader::NoArguments}},
        {"screenshot", {ScriptVerb::Screenshot, &LineReader::OneFile}},
        {"dump", {ScriptVerb::Dump, &LineReader::OneFile}},
        {"expect-scene", {ScriptVerb::ExpectScene, &LineReader::OneName}},
        {"expect-pref", {ScriptVerb::ExpectPref, &LineReader::ReadPrefExpectation}},
        {"expect-no-pref", {ScriptVerb::ExpectNoPref, &LineReader::OneName}},
        {"expect-active", {ScriptVerb::ExpectActive, &LineReader::ReadActiveExpectation}},
        {"today", {ScriptVerb::Today, &LineReader::ReadDay}},
    };
    return verbs;
}

std::variant<ScriptCommand, std::string> LineReader::Read() {
    const auto found = Verbs().find(words_.words.front());
    if (found == Verbs().end()) {
        return "unknown command '" + words_.words.front() + "'";
    }
    command_.verb = found->second.first;
    // The reader fills in only the fields its verb uses; the others keep their defaults.
    if (std::string problem = (this->*found->second.second)(); !problem.empty()) {
        return problem;
    }
    return command_;
}

std::string LineReader::ReadName(const std::string& form) {
    if (std::string problem = Wants(1, form); !problem.empty()) {
        return problem;
    }
    command_.name = Arg(0);
    return {};
}

std::string LineReader::ReadLevel() {
    if (std::string problem = Wants(2, "a difficulty and a level number, e.g. level Bridges6 12");
        !problem.empty()) {
        return problem;
    }
    // Gives either the level or a message, which is passed on unchanged. ScriptRunner later
    // dereferences DifficultyFromName for this name without a test, so it relies on the name
    // having been accepted here.
    auto shipped = ReadShippedLevel(Arg(0), Arg(1));
    if (auto* problem = std::get_if<std::string>(&shipped)) {
        return std::move(*problem);
    }
    command_.name = Arg(0);
    command_.number = std::get<ShippedLevel>(shipped).level;
    return {};
}

std::string LineReader::ReadIntegerPref() {
    if (std::string problem = Wants(2, "a key and a whole number"); !problem.empty()) {
        return problem;
    }
    const auto value = ReadWholeNumber(Arg(1));
    if (!value) {
        return "'" + Arg(1) + "' is not a whole number (set-pref-text stores a text)";
    }
    command_.name = Arg(0);
    command_.number = *value;
    return {};
}

std::string LineReader::ReadTextPref() {
    if (ArgCount() < 1) {
        return Usage("a key and a text");
    }
    command_.name = Arg(0);
    if (ArgCount() >= 2) {
        // Word 2 is the first after the key, and the text is taken from the line itself to keep
        // its inner blanks: "set-pref-text Name two  words" stores "two  words" with both spaces.
        // With a key alone the value stays empty.
        command_.value = std::string(text_.substr(words_.starts[2]));
    }
    return {};
}

std::string LineReader::ReadPlace() {
    // A lone number is half a place, not an object's name.
    if (ArgCount() == 1 && !ReadDecimal(Arg(0), kFarthestUnit)) {
        command_.name = Arg(0);
        return {};
    }
    // Reached by "tap 100" as well, which then fails on the count of arguments. Leaving
    // command_.point unset is what tells ScriptRunner to look for an object by name.
    return ReadPoint();
}

std::string LineReader::ReadPoint() {
    if (std::string problem = Wants(2, "X Y in the engine's units, or an object's name");
        !problem.empty()) {
        return problem;
    }
    const auto x = ReadDecimal(Arg(0), kFarthestUnit);
    const auto y = ReadDecimal(Arg(1), kFarthestUnit);
    if (!x || !y) {
        return "'" + Arg(0) + " " + Arg(1) + "' is not a place: two numbers, X and Y";
    }
    command_.point = engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
    return {};
}

std::string LineReader::ReadCells() {
    if (ArgCount() == 0) {
        return Usage("cells written row-column, such as 0-0 0-1 1-1");
    }
    // The order is kept, since it is the path the finger takes. Repeated cells and jumps between
    // cells are not refused.
    for (std::size_t i = 0; i < ArgCount(); ++i) {
        const auto cell = ReadCell(Arg(i));
        if (!cell) {
            return "'" + Arg(i) + "' is not a cell: row-column, each from 0 to 7, such as 2-3";
        }
        command_.cells.push_back(*cell);
    }
    return {};
}

std::string LineReader::ReadHandler() {
    if (std::string problem = Wants(1, "a handler's name, such as Game.OnBack"); !problem.empty()) {
        return problem;
    }
    // Something must stand on both sides of the first dot: ".OnBack" and "Game." are refused.
    // ScriptRunner::Check finds out whether the handler exists.
    const std::size_t dot = Arg(0).find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == Arg(0).size()) {
        return "'" + Arg(0) + "' is not a handler's name: Component.Handler, such as Game.OnBack";
    }
    command_.name = Arg(0);
    return {};
}

std::string LineReader::ReadDay() {
    if (std::string problem = Wants(1, "a date as 2026-12-25"); !problem.empty()) {
        return problem;
    }
    // An unreadable date leaves day unset and fails the line, so a Today command that gets through
    // has a day to dereference.
    command_.day = backends::DesktopCalendar::ReadIsoDay(Arg(0));
    return command_.day ? std::string() : "'" + Arg(0) + "' is not a date as 2026-12-25";
}

std::string LineReader::ReadWait() {
    if (std::string problem = Wants(1, "seconds of engine time"); !problem.empty()) {
        return problem;
    }
    const auto seconds = ReadDecimal(Arg(0), kLongestWait);
    // ReadDecimal limits only the size, so -5 gets this far. Zero is allowed.
    if (!seconds || *seconds < 0) {
        return "'" + Arg(0) + "' is not a wait: seconds from 0 to 3600";
    }
    command_.seconds = *seconds;
    return {};
}

std::string LineReader::ReadKey() {
    // The word is checked but not stored, as the verb KeyBack already says it all.
    if (ArgCount() != 1 || Arg(0) != "back") {
        return Usage("'back', the only key the game knows");
    }
    return {};
}

std::string LineReader::ReadPrefExpectation() {
    if (std::string problem = Wants(2, "a key and the value it should hold"); !problem.empty()) {
        return problem;
    }
    command_.name = Arg(0);
    // Kept as text because the type of the stored value is not known until the script runs.
    command_.value = Arg(1);
    return {};
}

std::string LineReader::ReadActiveExpectation() {
    // Only these two spellings pass; "True" or "1" is an error, not a silent false.
    if (ArgCount() != 2 || (Arg(1) != "true" && Arg(1) != "false")) {
        return Usage("an object's name and true or false");
    }
    command_.name = Arg(0);
    command_.active = Arg(1) == "true";
    return {};
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    std::size_t begin = 0;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; begin < text.size(); ++number) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = ContentOf(text.substr(begin, end - begin));
        // For a last line without '\n' this goes one past the end of the text, which ends the
        // loop.
        begin = end + 1;
        // Keeps LineReader from getting a line without a first word.
        if (SplitWords(line).words.empty()) {
            continue;
        }
        auto read = LineReader(number, line).Read();
        if (auto* problem = std::get_if<std::string>(&read)) {
            // Commands already read are dropped: a script with one bad line yields none.
            return ScriptError{number, std::move(*problem)};
        }
        commands.push_back(std::move(std::get<ScriptCommand>(read)));
    }
    return commands;
}

}  // namespace corvela::desktop

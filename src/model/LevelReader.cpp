/*
 * Turns the text of a level file into a Level, or into a LevelError that names the first break
 * found. ReadLevel bounds the length and hands the text to a Reader, which cuts it into lines,
 * each line into tokens, and each token into a cell's role and number. Errors travel upwards as
 * optionals: the first one ends the row, then the whole read. Columns are carried along with the
 * tokens so that a message can point at the exact cell.
 */
#include "model/LevelReader.h"

#include <optional>

namespace corvela {

namespace {

// Holds a view, not a copy, so a token is valid only as long as the text that its line was cut
// from.
struct Token {
    std::string_view text;
    std::int32_t column = 0;  // 1-based character column of the token's first character
};

// Returns at least one line, even for an empty text, which is why Read may call back() on the
// result. "a\nb\n" gives "a", "b" and an empty third line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(begin));
            return lines;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// Each single blank separates, so a doubled blank shows up as an empty token instead of vanishing:
// "3  4" gives "3" at column 1, an empty token at column 3 and "4" at column 4.
std::vector<Token> SplitTokens(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = line.find(' ', begin);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        tokens.push_back({line.substr(begin, stop - begin), static_cast<std::int32_t>(begin + 1)});
        if (end == std::string_view::npos) {
            return tokens;
        }
        begin = end + 1;
    }
}

enum class NumberProblem { None, Unreadable, Negative, TooLarge };

// Decimal digits only; the bound keeps numbers within what a field can hold.
NumberProblem ParseNumber(std::string_view digits, std::int32_t bound, std::int32_t& out) {
    if (digits.empty()) {
        return NumberProblem::Unreadable;
    }
    bool negative = false;
    if (digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
        if (digits.empty()) {
            return NumberProblem::Unreadable;
        }
    }
    // The bound is tested after every digit, so the 64-bit value cannot overflow however long the
    // digits run. With a bound of 25, "999" stops at 99 and its last digit is not looked at.
    std::int64_t value = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') {
            return NumberProblem::Unreadable;
        }
        value = value * 10 + (ch - '0');
        if (value > bound) {
            return negative ? NumberProblem::Negative : NumberProblem::TooLarge;
        }
    }
    // "-0" passes as plain 0; out is written only on success, so callers must check the result
    // first.
    if (negative && value != 0) {
        return NumberProblem::Negative;
    }
    out = static_cast<std::int32_t>(value);
    return NumberProblem::None;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

class Reader {
  public:
    // size_ is taken from level_.field, which works because level_ is declared, and so
    // initialised, before size_. The source text must outlive the reader, since source_ is only a
    // view.
    Reader(Difficulty diff, std::string_view source)
        : level_{Field(diff), 0, {}}, source_(source), size_(level_.field.FieldSize()) {}

    LevelReadResult Read(std::string_view rawText) {
        // The lines and tokens are views into this local copy, which lives until Read returns.
        // Carriage returns are removed before the split, so they neither end up in a cell nor
        // shift a column.
        std::string text(rawText);
        std::erase(text, '\r');
        const std::vector<std::string_view> lines = SplitLines(text);
        // An empty last line is only the final line feed, not a row.
        const std::size_t rows = lines.back().empty() ? lines.size() - 1 : lines.size();
        if (static_cast<std::int32_t>(rows) < size_) {
            return Fail(static_cast<std::int32_t>(rows) + 1, 1,
                        "the file ends after " + std::to_string(rows) + " of " +
                            std::to_string(size_) + " rows");
        }
        for (std::int32_t r = 0; r < size_; ++r) {
            if (auto error = ReadRow(r, lines[static_cast<std::size_t>(r)])) {
                return *error;
            }
        }
        // Moves the level out, which makes a Reader good for one Read only.
        return std::move(level_);
    }

  private:
    std::optional<LevelError> ReadRow(std::int32_t r, std::string_view line) {
        const std::vector<Token> tokens = SplitTokens(line);
        const std::int32_t line_no = r + 1;
        // An empty line still yields one empty token, so without this test it would be reported as
        // an empty cell rather than an empty row.
        if (line.empty()) {
            return Fail(line_no, 1,
                        "row " + std::to_string(line_no) + " is empty; " + std::to_string(size_) +
                            " cells expected");
        }
        for (std::int32_t c = 0; c < size_; ++c) {
            if (c >= static_cast<std::int32_t>(tokens.size())) {
                return Fail(line_no, static_cast<std::int32_t>(line.size()) + 1,
                            "row " + std::to_string(line_no) + " has " +
                                std::to_string(tokens.size()) + " of " + std::to_string(size_) +
                                " cells");
            }
            const Token& token = tokens[static_cast<std::size_t>(c)];
            if (token.text.empty()) {
                return Fail(line_no, token.column,
                            "empty cell: cells are separated by exactly one blank");
            }
            if (auto error = ReadCell(r, c, token)) {
                return error;
            }
        }
        return std::nullopt;
    }

    std::optional<LevelError> ReadCell(std::int32_t r, std::int32_t c, const Token& token) {
        const Point p(r, c);
        Field& field = level_.field;
        CellModel& cell = field.Cell(p);
        const std::int32_t line_no = r + 1;
        const std::int32_t cellBound = size_ * size_;

        if (token.text == "bh" || token.text == "hr" || token.text == "bv") {
            // A bridge is passed straight over in both directions, so it needs a neighbour on all
            // four sides, which a border cell lacks.
            if (r == 0 || c == 0 || r == size_ - 1 || c == size_ - 1) {
                return Fail(line_no, token.column,
                            "bridge " + Quoted(token.text) + " on the border of the field");
            }
            field.Solution(p) = 0;
            cell.IsBridge = true;
            cell.Angle = token.text == "bv" ? 90 : 0;
        } else if (token.text.find('+') != std::string_view::npos) {
            // The plus sign marks an endpoint wherever it stands in the token, so "3+" and "+3"
            // both read as 3. A lone "+" leaves no digits and is reported as unreadable.
            std::string digits(token.text);
            std::erase(digits, '+');
            std::int32_t n = 0;
            if (auto error = CheckNumber(ParseNumber(digits, cellBound, n), token, line_no)) {
                return error;
            }
            // In Greedy mode the number is how many paths the endpoint takes, so 0 would make an
            // endpoint that no path can use; other modes accept 0.
            if (field.IsGreedyMode() && n < 1) {
                return Fail(line_no, token.column,
                            "endpoint " + Quoted(token.text) + " takes no path");
            }
            field.Solution(p) = n;
            cell.IsEnd = true;
            if (field.IsGreedyMode()) {
                cell.InputCount = n;
            }
        } else {
            std::int32_t n = 0;
            if (auto error = CheckNumber(ParseNumber(token.text, cellBound, n), token, line_no)) {
                return error;
            }
            // Only 1 is refused: 0 is a plain cell without a start number, and 2 is the shortest
            // path, a start followed directly by its endpoint.
            if (n == 1) {
                return Fail(line_no, token.column,
                            "start number " + Quoted(token.text) +
                                " is too short: a path holds its number's cell and an endpoint");
            }
            field.Solution(p) = n;
        }

        cell.Value = field.Solution(p);
        // Read goes through rows and then columns, so pushing here gives the start numbers their
        // row-major order. PairCount grows in step with the list.
        if (cell.Value > 0 && !cell.IsEnd) {
            ++level_.PairCount;
            StartPoint start(p);
            start.Value = cell.Value;
            level_.PathOptions.push_back(std::move(start));
        }
        cell.X = r;
        cell.Y = c;
        // The cell's state update: an endpoint that takes one path reads as 2, which the
        // candidate enumeration relies on.
        if (cell.IsEnd && !cell.Opened && cell.InputCount == 1) {
            cell.Value = 2;
        }
        return std::nullopt;
    }

    // Words a parse problem for the log; nullopt means that the number was read and the caller may
    // use it.
    std::optional<LevelError> CheckNumber(NumberProblem problem, const Token& token,
                                          std::int32_t line_no) {
        switch (problem) {
            case NumberProblem::None:
                return std::nullopt;
            case NumberProblem::Unreadable:
                return Fail(line_no, token.column, "unreadable cell " + Quoted(token.text));
            case NumberProblem::Negative:
                return Fail(line_no, token.column, "negative number " + Quoted(token.text));
            case NumberProblem::TooLarge:
                return Fail(line_no, token.column,
                            "number " + Quoted(token.text) + " is larger than the field's " +
                                std::to_string(size_ * size_) + " cells");
        }
        // Every enumerator has returned by now; this covers a value outside the enumeration.
        return std::nullopt;
    }

    // Copies source_ into the error, so the result stays valid after the reader and the caller's
    // views are gone.
    LevelError Fail(std::int32_t line, std::int32_t column, std::string message) const {
        return LevelError{std::string(source_), line, column, std::move(message)};
    }

    Level level_;
    std::string_view source_;
    std::int32_t size_;
};

}  // namespace

std::string LevelError::ToString() const {
    if (line == 0) {
        return source + ": " + message;
    }
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

std::string LevelResourcePath(Difficulty diff, std::int32_t level) {
    return "Levels/" + std::string(DifficultyName(diff)) + "/" + std::to_string(ToInt(diff)) + "-" +
           std::to_string(level);
}

LevelReadResult ReadLevel(std::string_view text, Difficulty diff, std::string_view source) {
    if (text.size() > kMaxLevelBytes) {
        return LevelError{std::string(source), 0, 0,
                          "not a level: longer than " + std::to_string(kMaxLevelBytes) + " bytes"};
    }
    return Reader(diff, source).Read(text);
}

}  // namespace corvela

/*
 * Writes a game's paths, points and counts as plain text and reads them back against the level
 * they belong to. Saved text may be damaged, so Reader checks syntax, field bounds and the level's
 * own numbers before it hands out a SavedGame. The first problem ends the reading with a one-line
 * reason, and a half-read game is never returned. The writers and Reader share the separators:
 * newlines between paths, commas within a line, so a change to one side needs the same change to
 * the other.
 */
#include "play/SavedGameFormat.h"

#include <algorithm>
#include <cstdlib>

#include "play/SavedPathRules.h"

namespace corvela {

namespace {

// Gives at least one piece: empty text yields one empty piece, and "a," yields "a" and an empty
// one. The pieces are views, so the text has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// A piece of a damaged save may be kilobytes of anything: the log line quotes its start.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 24;
    std::string quoted = "'";
    for (const char c : text.substr(0, kLongest)) {
        // Anything but printable ASCII becomes a question mark, so a line break in the save cannot
        // split the log line.
        quoted += c >= ' ' && c <= '~' ? c : '?';
    }
    if (text.size() > kLongest) {
        quoted += "...' (" + std::to_string(text.size()) + " characters)";
        return quoted;
    }
    return quoted + "'";
}

// Decimal digits only, small enough for any count of a field.
std::optional<std::int32_t> ReadCount(std::string_view text) {
    // Six digits give at most 999999, so the sum below cannot overflow. A sign is refused, which
    // rules out negative counts.
    if (text.empty() || text.size() > 6) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    return value;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Serves one Read: the game is filled in piece by piece and moved out at the end. The level is
// held by reference and must outlive the reader. The helpers that return an optional string use an
// empty one for success.
class Reader {
  public:
    explicit Reader(const Field& level) : level_(level) {}

    std::variant<SavedGame, std::string> Read(const SavedGameTexts& texts) {
        if (!texts.save) {
            return std::string("no saved paths");
        }
        // A missing integer reads as 0, as everywhere in the preferences.
        game_.moveCount = texts.moveCount.value_or(0);
        if (auto error = ReadPaths(*texts.save)) {
            return *error;
        }
        // Runs on the complete list, after each path has passed its own checks.
        if (auto error = CheckPathsTogether(game_.paths, level_)) {
            return *error;
        }
        // Missing opened cells read as none, unlike missing paths, which end the reading. The
        // temporary text lasts for this call, and the points are copied out of it.
        if (auto error = ReadOpenedCells(texts.openedCells.value_or(""))) {
            return *error;
        }
        // In other modes stored counts are ignored and inputUsed stays empty.
        if (level_.IsGreedyMode()) {
            if (!texts.inputUsed) {
                return std::string("the endpoint counts are missing");
            }
            if (auto error = ReadCounts(*texts.inputUsed)) {
                return *error;
            }
        }
        return std::move(game_);
    }

  private:
    std::optional<std::string> ReadPoint(std::string_view text, Point& out) const {
        // Exactly one digit on each side, so "2-3" is read and "10-3" is not; rows and columns
        // beyond 9 have no form here.
        if (text.size() != 3 || !IsDigit(text[0]) || text[1] != '-' || !IsDigit(text[2])) {
            return "point " + Quoted(text) + " is not row-column";
        }
        out = Point(text[0] - '0', text[2] - '0');
        if (!level_.Contains(out)) {
            const std::string size = std::to_string(level_.FieldSize());
            return "point " + Quoted(text) + " is outside the " + size + "x" + size + " field";
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadPaths(std::string_view text) {
        const std::vector<std::string_view> lines = Split(text, '\n');
        if (lines.size() == 1 && lines[0].empty()) {
            return std::nullopt;  // every path was removed
        }
        std::vector<Point> starts;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto path = ReadPath(lines[i]);
            if (auto* error = std::get_if<std::string>(&path)) {
                return "path " + std::to_string(i + 1) + ": " + *error;
            }
            auto& read = std::get<std::shared_ptr<Path>>(path);
            // A start number can have one path only. The linear search is enough for the few
            // starts on a field.
            if (std::find(starts.begin(), starts.end(), read->startPoint) != starts.end()) {
                return "path " + std::to_string(i + 1) + ": a second path for the number at " +
                       read->startPoint.ToString();
            }
            starts.push_back(read->startPoint);
            game_.paths.push_back(std::move(read));
        }
        return std::nullopt;
    }

    // The line "3,5,0-0,0-1,1-1" gives start value 3, end value 5, the start 0-0 and two
    // midpoints, the last of which is the path's end.
    std::variant<std::shared_ptr<Path>, std::string> ReadPath(std::string_view line) const {
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() < 3) {
            return "'" + std::string(line) + "' has fewer than three fields";
        }
        const std::optional<std::int32_t> startValue = ReadCount(fields[0]);
        const std::optional<std::int32_t> endValue = ReadCount(fields[1]);
        if (!startValue || !endValue) {
            return "'" + std::string(line) + "' does not start with two numbers";
        }
        auto path = std::make_shared<Path>(*startValue);
        path->EndValue = *endValue;
        if (auto error = ReadPoint(fields[2], path->startPoint)) {
            return *error;
        }
        for (std::size_t f = 3; f < fields.size(); ++f) {
            Point p;
            if (auto error = ReadPoint(fields[f], p)) {
                return *error;
            }
            path->midPoints.push_back(p);
        }
        if (auto error = CheckAgainstLevel(*path)) {
            return *error;
        }
        return path;
    }

    std::optional<std::string> CheckAgainstLevel(const Path& path) const {
        const CellModel& start = level_.Cell(path.startPoint);
        // ReadPoint has already checked that the start lies on the field, so the cell can be
        // looked up. Values below 2 are refused because such a path would have no midpoint.
        if (start.IsEnd || start.Value != path.StartValue || path.StartValue < 2) {
            return "no number " + std::to_string(path.StartValue) + " at " +
                   path.startPoint.ToString();
        }
        // The start counts as a cell: a 3 needs two midpoints. Together with the minimum of 2 this
        // guarantees a last midpoint for the endpoint test below.
        if (static_cast<std::int32_t>(path.midPoints.size()) != path.StartValue - 1) {
            return "the path for " + std::to_string(path.StartValue) + " has " +
                   std::to_string(path.midPoints.size() + 1) + " cells";
        }
        Point previous = path.startPoint;
        std::vector<Point> visited{previous};
        for (const Point& p : path.midPoints) {
            // One step along a row or column adds up to 1. A diagonal step gives 2 and a repeated
            // cell 0, so both are refused.
            if (std::abs(p.X - previous.X) + std::abs(p.Y - previous.Y) != 1) {
                return p.ToString() + " does not neighbour " + previous.ToString();
            }
            if (std::find(visited.begin(), visited.end(), p) != visited.end()) {
                return "the path visits " + p.ToString() + " twice";
            }
            visited.push_back(p);
            previous = p;
        }
        if (!level_.Cell(path.midPoints.back()).IsEnd) {
            return "the path ends at " + path.midPoints.back().ToString() +
                   ", which is not an endpoint";
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadOpenedCells(std::string_view text) {
        const std::vector<std::string_view> pieces = Split(text, ',');
        if (pieces.size() == 1 && pieces[0].empty()) {
            return std::nullopt;
        }
        for (const std::string_view piece : pieces) {
            Point p;
            if (auto error = ReadPoint(piece, p)) {
                return "opened cells: " + *error;
            }
            game_.openedCells.push_back(p);
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadCounts(std::string_view text) {
        const std::vector<std::string_view> pieces = Split(text, ',');
        // LoadSave walks its cells and indexes these counts without a bounds check, so a list of
        // the wrong length must stop here.
        if (pieces.size() != level_.CellCount()) {
            return "endpoint counts: " + std::to_string(pieces.size()) + " values for " +
                   std::to_string(level_.CellCount()) + " cells";
        }
        for (const std::string_view piece : pieces) {
            const std::optional<std::int32_t> count = ReadCount(piece);
            if (!count) {
                return "endpoint counts: " + Quoted(piece) + " is not a number";
            }
            game_.inputUsed.push_back(*count);
        }
        return std::nullopt;
    }

    const Field& level_;
    SavedGame game_;
};

}  // namespace

// No paths give empty text, which ReadPaths takes as an empty list. The newline goes between paths
// only, since one at the end would read as an extra, broken path.
std::string PathsText(const std::vector<std::shared_ptr<const Path>>& paths) {
    std::string text;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Path& path = *paths[i];
        if (i > 0) {
            text += '\n';
        }
        text += std::to_string(path.StartValue) + "," + std::to_string(path.EndValue) + "," +
                path.startPoint.ToString();
        for (const Point& p : path.midPoints) {
            text += "," + p.ToString();
        }
    }
    return text;
}

std::string PointsText(const std::vector<Point>& points) {
    std::string text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += points[i].ToString();
    }
    return text;
}

// The order of the values is their only link to the cells, so it has to match the order in which
// LoadSave walks them.
std::string CountsText(const std::vector<std::int32_t>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(counts[i]);
    }
    return text;
}

std::variant<SavedGame, std::string> ReadSavedGame(const SavedGameTexts& texts,
                                                   const Field& level) {
    return Reader(level).Read(texts);
}

}  // namespace corvela

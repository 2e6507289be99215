/*
 * Draws levels and solutions as rows of fixed-width text cells and describes solved paths in
 * words. DrawLevel and DrawSolution each fill a flat list with one string per cell, indexed by
 * Field::IndexOf, and Rows turns it into lines. DrawSolution and DescribePaths take a path's
 * letter from its position in the solution, so the letters in the grid and in the list agree.
 */
#include "TextGrid.h"

#include <cstdio>

namespace corvela::tools {

namespace {

constexpr int kCellWidth = 4;

std::string Pad(const std::string& text) {
    // The size is made signed before the subtraction, as an unsigned result would wrap for long
    // text. "12" gets two spaces in front; text of four characters or more is returned unpadded.
    return std::string(
               static_cast<std::size_t>(std::max(0, kCellWidth - static_cast<int>(text.size()))),
               ' ') +
           text;
}

char PathLetter(std::size_t index, bool capital) {
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
    // Shifting by the distance between the cases turns index 2 from 'c' into 'C'.
    const char letter = index < 26 ? kLetters[index] : '?';
    return capital ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::vector<std::string> Rows(const Field& field, const std::vector<std::string>& cells) {
    std::vector<std::string> rows;
    for (std::int32_t r = 0; r < field.FieldSize(); ++r) {
        std::string row;
        for (std::int32_t c = 0; c < field.FieldSize(); ++c) {
            // cells must hold an entry for every index of the field, because nothing is checked
            // here.
            row += Pad(cells[field.IndexOf({r, c})]);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string LevelCell(const Field& field, const Point& p) {
    const CellModel& cell = field.Cell(p);
    // The kinds are tested in this order, so an end cell shows its number, as in "+7", before the
    // bridge and value tests are reached.
    if (cell.IsEnd) {
        return std::string("+").append(std::to_string(field.Solution(p)));
    }
    if (cell.IsBridge) {
        return cell.Angle == 90 ? "|" : "=";
    }
    return cell.Value == 0 ? "." : std::to_string(cell.Value);
}

}  // namespace

std::vector<std::string> DrawLevel(const Field& field) {
    std::vector<std::string> cells(field.CellCount());
    for (std::int32_t r = 0; r < field.FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field.FieldSize(); ++c) {
            cells[field.IndexOf({r, c})] = LevelCell(field, {r, c});
        }
    }
    return Rows(field, cells);
}

std::vector<std::string> DrawSolution(const Field& field, const Solution& solution) {
    std::vector<std::string> cells(field.CellCount());
    std::vector<int> visits(field.CellCount(), 0);
    for (std::int32_t r = 0; r < field.FieldSize(); ++r) {
        for (std::int32_t c = 0; c < field.FieldSize(); ++c) {
            const CellModel& cell = field.Cell(r, c);
            std::string& text = cells[field.IndexOf({r, c})];
            // This is the bottom layer; path letters overwrite it below, so what remains visible
            // are cells no midpoint covers.
            text = cell.IsEnd        ? "o"
                   : cell.IsBridge   ? "#"
                   : cell.Value == 0 ? "."
                                     : std::to_string(cell.Value);
        }
    }
    for (std::size_t i = 0; i < solution.Paths.size(); ++i) {
        const Path& path = *solution.Paths[i];
        for (std::size_t k = 0; k < path.midPoints.size(); ++k) {
            const Point& p = path.midPoints[k];
            // Points outside the field are skipped before their index is used on cells and visits.
            if (!field.Contains(p)) {
                continue;
            }
            const std::size_t index = field.IndexOf(p);
            const bool end = k + 1 == path.midPoints.size();
            ++visits[index];
            // A cell used more than once cannot show two letters, so it gets a mark chosen by the
            // latest visit: '*' if that path ends there, '+' if it goes on.
            if (visits[index] > 1) {
                cells[index].assign(1, end ? '*' : '+');
            } else {
                cells[index] = std::string(1, PathLetter(i, end));
            }
        }
    }
    return Rows(field, cells);
}

std::vector<std::string> DescribePaths(const Solution& solution) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < solution.Paths.size(); ++i) {
        const Path& path = *solution.Paths[i];
        std::string line(1, PathLetter(i, false));
        line += "  " + std::to_string(path.StartValue) + " from " + path.startPoint.ToString();
        // back() needs at least one element, so a path without midpoints is described by its start
        // alone.
        if (!path.midPoints.empty()) {
            line += " to " + path.midPoints.back().ToString();
        }
        // What `corvela --script` takes to draw the path, ready to paste.
        line += ":  cells " + path.startPoint.ToString();
        for (const Point& p : path.midPoints) {
            line += " " + p.ToString();
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace corvela::tools

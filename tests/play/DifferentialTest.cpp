#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "play/SavedGameFormat.h"
#include "shell/Progress.h"

// Seeded random play over copies of shipped levels of every pack, compared line by line with
// what the play screen did when the expectations were recorded. A line holds the player's
// paths, the moves, the stored saved game, the stars, the hints left and a digest of every
// cell's look after one stroke, tap, hint or reopening of the level.
//
// CORVELA_RECORD_DIFFERENTIAL=<folder> writes expected.txt and saves.txt there instead of
// comparing. An episode whose play differs on purpose (a mended fault) is listed with its
// first differing step and the reason in mended.txt; the rest of that episode is not compared.

namespace corvela::testing {
namespace {

struct DifferentialLevel {
    const char* file;  // in data/differential
    Difficulty diff;
    std::int32_t level;
};

const DifferentialLevel kLevels[] = {
    {"Classic5-5", Difficulty::Classic5, 5},   {"Classic5-60", Difficulty::Classic5, 60},
    {"Classic6-30", Difficulty::Classic6, 30}, {"Classic8-100", Difficulty::Classic8, 100},
    {"Bridges5-20", Difficulty::Bridges5, 20}, {"Bridges6-12", Difficulty::Bridges6, 12},
    {"Bridges7-40", Difficulty::Bridges7, 40}, {"Bridges8-60", Difficulty::Bridges8, 60},
    {"Greedy5-4", Difficulty::Greedy5, 4},     {"Greedy6-7", Difficulty::Greedy6, 7},
    {"Greedy7-20", Difficulty::Greedy7, 20},   {"Greedy8-30", Difficulty::Greedy8, 30},
};

constexpr int kEpisodes = 10;
// The race checker slows play 25-fold and can find nothing in it but the hand-over of each
// level's analysis from its worker, which every episode's start does alike.
#if defined(__SANITIZE_THREAD__)
constexpr int kEpisodesCompared = 2;
#else
constexpr int kEpisodesCompared = kEpisodes;
#endif
constexpr int kStepsPerEpisode = 32;

std::string Flat(std::string text) {
    for (char& c : text) {
        if (c == '\n') {
            c = ';';
        }
    }
    return text;
}

int Byte(float channel) {
    return static_cast<int>(std::lround(channel * 255.0f));
}

void Describe(std::ostringstream& out, const engine::Color& color) {
    out << Byte(color.r) << '.' << Byte(color.g) << '.' << Byte(color.b) << '.' << Byte(color.a);
}

void Describe(std::ostringstream& out, const ui::Sprite* sprite) {
    if (sprite == nullptr) {
        out << '-';
        return;
    }
    // A hidden part shows nothing, whatever colour it was left in.
    if (!sprite->Object().ActiveSelf() || !sprite->Enabled()) {
        out << 'h';
        return;
    }
    out << sprite->SpriteName() << ':';
    Describe(out, sprite->GetColor());
    out << '@' << sprite->Depth() << ',';
}

void Describe(std::ostringstream& out, const Half* half) {
    if (!half->Object().ActiveSelf()) {
        out << "h|";
        return;
    }
    // A disc of one colour looks the same however it is turned.
    const ui::Sprite* first = half->p1;
    bool oneColour = true;
    for (const ui::Sprite* part : {half->p2, half->p3, half->p4}) {
        oneColour = oneColour && (part == nullptr || part->GetColor() == first->GetColor());
    }
    if (!oneColour) {
        out << half->Object().LocalRotation() << 'x' << half->Object().LocalScale().x;
    }
    for (const ui::Sprite* part : {half->p1, half->p2, half->p3, half->p4}) {
        Describe(out, part);
    }
    out << '|';
}

// What a bridge's deck shows along its axis: for every stretch between the ends of its
// pieces, the colour of the topmost piece there that is not transparent. The pieces' depths
// count only as far as they decide which one is seen.
void DescribeDeck(std::ostringstream& out, const Cell& cell) {
    if (!cell.Bridge->ActiveSelf()) {
        return;
    }
    struct Extent {
        const ui::Sprite* piece;
        float from;
        float to;
    };
    std::vector<Extent> extents;
    std::vector<float> ends;
    for (const ui::Sprite* piece :
         {cell.left_small, cell.right_small, cell.left_big, cell.right_big}) {
        const float x = piece->Object().LocalPosition().x;
        const float width = piece->Width();
        const bool fromLeft = piece->GetPivot() == engine::Pivot::Left;
        const Extent extent{piece, fromLeft ? x : x - width, fromLeft ? x + width : x};
        extents.push_back(extent);
        ends.push_back(extent.from);
        ends.push_back(extent.to);
    }
    std::sort(ends.begin(), ends.end());
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const float middle = (ends[i] + ends[i + 1]) / 2;
        if (ends[i] == ends[i + 1]) {
            continue;
        }
        const ui::Sprite* top = nullptr;
        for (const Extent& e : extents) {
            if (e.from < middle && middle < e.to && e.piece->GetColor().a > 0 &&
                (top == nullptr || e.piece->Depth() > top->Depth())) {
                top = e.piece;
            }
        }
        if (top == nullptr) {
            out << "-,";
        } else {
            Describe(out, top->GetColor());
            out << ',';
        }
    }
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// FNV-1a over the look of every cell as it is seen: shown parts, sprites, colours, labels,
// and of a bridge's deck what shows on top. With `trace` every cell's look is also written
// there, to find which cell differs.
std::string LookDigest(std::ostream* trace = nullptr) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto& row : Game::GameFieldCells) {
        for (const Cell* cell : row) {
            std::ostringstream out;
            // A blank label shows no ink.
            out << cell->Lbl->Text() << '/';
            if (!Blank(cell->Lbl->Text())) {
                Describe(out, cell->Lbl->GetColor());
            }
            for (const ui::Sprite* part :
                 {cell->circle, cell->xSprite, cell->right, cell->left, cell->up, cell->down,
                  cell->ur, cell->ul, cell->dr, cell->dl}) {
                Describe(out, part);
            }
            DescribeDeck(out, *cell);
            for (const Half* half : {cell->half1, cell->half2, cell->half3}) {
                Describe(out, half);
            }
            if (trace != nullptr) {
                *trace << cell->Object().Name() << ' ' << out.str() << '\n';
            }
            for (const char c : out.str()) {
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
        }
    }
    std::ostringstream hex;
    hex << std::hex << hash;
    return hex.str();
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// "Greedy6-7 e3 s12 <reason>": the episode's steps from s12 on differ on purpose.
std::map<std::string, int> MendedEpisodes() {
    std::map<std::string, int> mended;
    for (const std::string& line : ReadLines(TestLevel("differential/mended.txt"))) {
        std::istringstream in(line);
        std::string level;
        std::string episode;
        std::string step;
        in >> level >> episode >> step;
        mended[level + " " + episode] = std::stoi(step.substr(1));
    }
    return mended;
}

class Differential : public PlayScreenTest {
  protected:
    std::uint32_t Next(std::uint32_t below) { return static_cast<std::uint32_t>(random() % below); }

    void Begin(const DifferentialLevel& level) {
        const std::string d(DifficultyName(level.diff));
        for (const char* key : {"Save", "OpenedCells", "MoveCount", "InputUsed"}) {
            prefs.DeleteKey(d + key);
        }
        prefs.SetInt(d + "Done", level.level - 1);
        // What one episode does to the hints and the stars leaves the next alone.
        prefs.SetInt("Hints", 1000);
        prefs.DeleteKey(LevelStarsKey(level.diff, level.level));
        OpenFile(std::string("differential/") + level.file, level.diff, level.level);
        FinishSearch();
    }

    Point RandomCell() {
        const auto size = static_cast<std::uint32_t>(Game::FieldSize);
        return {static_cast<std::int32_t>(Next(size)), static_cast<std::int32_t>(Next(size))};
    }

    Point RandomStart() {
        std::vector<Point> starts;
        for (const auto& row : Game::GameFieldCells) {
            for (const Cell* cell : row) {
                if (cell->Value > 0 && !cell->IsEnd) {
                    starts.push_back(cell->Location());
                }
            }
        }
        return starts[Next(static_cast<std::uint32_t>(starts.size()))];
    }

    std::vector<Point> RandomWalk() {
        std::vector<Point> stroke{Next(10) < 7 ? RandomStart() : RandomCell()};
        const std::uint32_t steps = 1 + Next(static_cast<std::uint32_t>(2 * Game::FieldSize));
        for (std::uint32_t i = 0; i < steps; ++i) {
            if (stroke.size() >= 2 && Next(5) == 0) {
                stroke.push_back(stroke[stroke.size() - 2]);
                continue;
            }
            static constexpr Point kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            const Point step = kSteps[Next(4)];
            const Point next{stroke.back().X + step.X, stroke.back().Y + step.Y};
            if (next.X >= 0 && next.X < Game::FieldSize && next.Y >= 0 &&
                next.Y < Game::FieldSize) {
                stroke.push_back(next);
            }
        }
        return stroke;
    }

    static std::string Cells(const std::vector<Point>& cells) {
        std::string text;
        for (const Point& p : cells) {
            text += p.ToString() + " ";
        }
        return text;
    }

    // One random step; what it did, for the line.
    std::string Step() {
        const std::uint32_t roll = Next(100);
        if (roll < 50) {
            const std::vector<Point> stroke = RandomWalk();
            Drag(stroke);
            return "walk " + Cells(stroke);
        }
        if (roll < 65) {
            const auto solutions = Game::Solutions->Snapshot();
            const auto& paths = solutions.front()->Paths;
            const Path& path = *paths[Next(static_cast<std::uint32_t>(paths.size()))];
            std::vector<Point> stroke{path.startPoint};
            stroke.insert(stroke.end(), path.midPoints.begin(), path.midPoints.end());
            Drag(stroke);
            return "path " + Cells(stroke);
        }
        if (roll < 80) {
            Point p = RandomCell();
            if (!Game::Paths.empty() && Next(2) == 0) {
                const Path& path =
                    *Game::Paths[Next(static_cast<std::uint32_t>(Game::Paths.size()))];
                p = path.midPoints.empty()
                        ? path.startPoint
                        : path.midPoints[Next(static_cast<std::uint32_t>(path.midPoints.size()))];
            }
            Tap(p);
            return "tap " + p.ToString();
        }
        if (roll < 92) {
            Screen().OnHintMode();
            backend.Advance(3);
            return "hint";
        }
        Load();
        FinishSearch();
        return "reopen";
    }

    std::string State(const DifferentialLevel& level) {
        const std::string d(DifficultyName(level.diff));
        std::ostringstream out;
        out << "| P=" << Flat(PathsText(Game::Paths)) << " M=" << Game::MoveCount
            << " L=" << Screen().moveCountLabel->Text() << ',' << Screen().pathCountLabel->Text()
            << " V=" << LookDigest()
            << " S=" << (prefs.HasKey(d + "Save") ? Flat(prefs.GetString(d + "Save")) : "-")
            << " SM=" << prefs.GetInt(d + "MoveCount")
            << " SI=" << (prefs.HasKey(d + "InputUsed") ? prefs.GetString(d + "InputUsed") : "-")
            << " St=" << prefs.GetInt(LevelStarsKey(level.diff, level.level))
            << " D=" << prefs.GetInt(d + "Done") << " H=" << prefs.GetInt("Hints");
        return out.str();
    }

    std::mt19937 random{20261225};
};

// The key of a line: "Greedy6-7 e3 s12".
std::string KeyOf(const std::string& line) {
    std::istringstream in(line);
    std::string level;
    std::string episode;
    std::string step;
    in >> level >> episode >> step;
    return level + " " + episode + " " + step;
}

int EpisodeOf(const std::string& key) {
    const std::size_t at = key.find(" e") + 2;
    return std::stoi(key.substr(at, key.find(' ', at) - at));
}

std::string Field(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

std::string Without(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) {
        return line;
    }
    const std::size_t end = line.find(' ', at + 1);
    return line.substr(0, at) + (end == std::string::npos ? "" : line.substr(end));
}

// The Greedy endpoint counts a saved game holds, as its saved paths make them: the recorded
// build stored them one short while a hint was still being drawn.
std::string CountsOfSavedPaths(const std::string& line) {
    const std::string stored = Field(line, "SI");
    const auto cells = static_cast<std::size_t>(std::count(stored.begin(), stored.end(), ',') + 1);
    const auto size = static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(cells))));
    std::vector<std::int32_t> counts(cells, 0);
    std::istringstream paths(Field(line, "S"));
    for (std::string path; std::getline(paths, path, ';');) {
        const std::size_t last = path.rfind(',');
        if (path.size() >= 3 && last != std::string::npos && last + 3 < path.size()) {
            const std::int32_t row = path[last + 1] - '0';
            const std::int32_t column = path[last + 3] - '0';
            const std::int32_t cell = row * size + column;
            ++counts[static_cast<std::size_t>(cell)];
        }
    }
    return CountsText(counts);
}

// Equal, or different only where a saved game's endpoint counts are now those of its paths.
// Without a saved game the counts are what the last one left behind, read by nobody.
bool SameButTheMendedCounts(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return true;
    }
    if (Without(actual, "SI") != Without(expected, "SI")) {
        return false;
    }
    return Field(expected, "S") == "-" || Field(actual, "SI") == CountsOfSavedPaths(expected);
}

bool Mended(const std::map<std::string, int>& mended, const std::string& key) {
    const std::size_t stepAt = key.rfind(" s");
    const auto known = mended.find(key.substr(0, stepAt));
    return known != mended.end() && std::stoi(key.substr(stepAt + 2)) >= known->second;
}

TEST_F(Differential, RandomPlayDoesWhatItDidWhenRecorded) {
    const char* record = std::getenv("CORVELA_RECORD_DIFFERENTIAL");
    // "Greedy6-7 e3 s12": the looks of every cell after that step go to the output.
    const char* trace = std::getenv("CORVELA_TRACE_DIFFERENTIAL");
    prefs.SetInt("Rated", 1);
    prefs.SetInt("Tutorialed", 1);
    const int episodes = record != nullptr ? kEpisodes : kEpisodesCompared;
    std::vector<std::string> lines;
    std::vector<std::string> saves;
    for (std::size_t l = 0; l < std::size(kLevels); ++l) {
        const DifferentialLevel& level = kLevels[l];
        const std::string d(DifficultyName(level.diff));
        for (int episode = 0; episode < episodes; ++episode) {
            // Each episode its own seed: one that plays differently leaves the others alone.
            random.seed(static_cast<std::uint32_t>(1000 * l + static_cast<std::size_t>(episode)));
            Game::Level = level.level;
            ASSERT_NO_FATAL_FAILURE(Begin(level));
            for (int step = 0; step < kStepsPerEpisode; ++step) {
                const std::string save =
                    std::string(" S=") +
                    (prefs.HasKey(d + "Save") ? Flat(prefs.GetString(d + "Save")) : "-") +
                    " SM=" + std::to_string(prefs.GetInt(d + "MoveCount")) + " SI=" +
                    (prefs.HasKey(d + "InputUsed") ? prefs.GetString(d + "InputUsed") : "-");
                std::string what;
                ASSERT_NO_FATAL_FAILURE(what = Step());
                const std::string state = State(level);
                std::ostringstream line;
                line << level.file << " e" << episode << " s" << step << ' ' << what << state;
                if (trace != nullptr && KeyOf(line.str()) == trace) {
                    LookDigest(&std::cout);
                }
                lines.push_back(line.str());
                if (what == "reopen" && save.find(" S=-") == std::string::npos) {
                    saves.push_back(std::string(level.file) + save + " " + state);
                }
                if (Game::Level != level.level) {
                    break;  // completed: the next episode starts afresh
                }
            }
        }
    }
    if (record != nullptr) {
        const std::filesystem::path folder(record);
        std::ofstream expected(folder / "expected.txt");
        for (const std::string& line : lines) {
            expected << line << '\n';
        }
        std::ofstream savesOut(folder / "saves.txt");
        for (const std::string& line : saves) {
            savesOut << line << '\n';
        }
        GTEST_SKIP() << "recorded " << lines.size() << " steps into " << folder;
    }
    std::map<std::string, std::string> actual;
    for (const std::string& line : lines) {
        actual[KeyOf(line)] = line;
    }
    const std::map<std::string, int> mended = MendedEpisodes();
    std::size_t compared = 0;
    for (const std::string& line : ReadLines(TestLevel("differential/expected.txt"))) {
        const std::string key = KeyOf(line);
        if (EpisodeOf(key) >= episodes) {
            continue;
        }
        const auto found = actual.find(key);
        if (Mended(mended, key)) {
            if (found != actual.end()) {
                actual.erase(found);
            }
            continue;
        }
        ++compared;
        if (found == actual.end()) {
            ADD_FAILURE() << "step " << key << " was not played\nexpected: " << line;
            continue;
        }
        EXPECT_PRED2(SameButTheMendedCounts, found->second, line);
        actual.erase(found);
    }
    for (const auto& [key, line] : actual) {
        if (!Mended(mended, key)) {
            ADD_FAILURE() << "step " << key << " was not played when recorded: " << line;
        }
    }
    EXPECT_GT(compared, 200u * static_cast<unsigned>(episodes));
}

// Saved games the recorded build wrote, each with what it restored to: the paths, the moves,
// the counters and the look of every cell come back the same.
TEST_F(Differential, SavedGamesOfTheRecordedBuildRestoreAsThen) {
    prefs.SetInt("Rated", 1);
    prefs.SetInt("Tutorialed", 1);
    const std::vector<std::string> saves = ReadLines(TestLevel("differential/saves.txt"));
    ASSERT_FALSE(saves.empty());
    const auto field = [](const std::string& line, const std::string& name) {
        const std::size_t at = line.find(" " + name + "=") + name.size() + 2;
        return line.substr(at, line.find(' ', at) - at);
    };
    for (const std::string& line : saves) {
        const std::string file = line.substr(0, line.find(' '));
        const DifferentialLevel* level = nullptr;
        for (const DifferentialLevel& candidate : kLevels) {
            level = file == candidate.file ? &candidate : level;
        }
        ASSERT_NE(level, nullptr) << line;
        const std::string d(DifficultyName(level->diff));
        std::string save = field(line, "S");
        for (char& c : save) {
            c = c == ';' ? '\n' : c;
        }
        prefs.SetInt(d + "Done", level->level - 1);
        prefs.SetString(d + "Save", save);
        prefs.SetString(d + "OpenedCells", "");
        prefs.SetInt(d + "MoveCount", std::stoi(field(line, "SM")));
        if (const std::string counts = field(line, "SI"); counts != "-") {
            prefs.SetString(d + "InputUsed", counts);
        } else {
            prefs.DeleteKey(d + "InputUsed");
        }
        ASSERT_NO_FATAL_FAILURE(
            OpenFile(std::string("differential/") + level->file, level->diff, level->level));
        const std::string restored = State(*level);
        // What the restore itself shows; the stars, progress and hints are the run's own.
        const auto shown = [](const std::string& state) {
            return state.substr(state.find("| P="), state.find(" S=") - state.find("| P="));
        };
        EXPECT_EQ(shown(restored), shown(line.substr(line.find("| P=")))) << line;
    }
}

}  // namespace
}  // namespace corvela::testing

// A saved game of any content, restored against one of a few real levels: the first byte
// picks the level, the rest is the saved paths, the opened cells and the endpoint counts,
// separated by the unit separator (0x1f).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/LevelReader.h"
#include "play/SavedGameFormat.h"

namespace {

using namespace corvela;

struct FuzzLevel {
    Difficulty diff;
    const char* text;
};

constexpr std::array<FuzzLevel, 3> kLevels = {{
    {Difficulty::Classic5, "3 0 +1 0 0\n4 +1 0 0 0\n0 0 0 0 0\n0 0 0 0 +1\n0 0 0 0 2"},
    {Difficulty::Bridges5, "0 0 5 0 0\n0 0 0 0 0\n5 0 bh 0 +1\n0 0 0 0 0\n0 0 +1 0 0"},
    {Difficulty::Greedy5, "0 4 0 0 5\n0 0 0 0 0\n3 0 +4 0 0\n0 0 2 0 0\n0 0 0 0 0"},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const std::vector<Field> fields = [] {
        std::vector<Field> made;
        for (const FuzzLevel& level : kLevels) {
            made.push_back(std::get<Level>(ReadLevel(level.text, level.diff, "fuzz")).field);
        }
        return made;
    }();
    const Field& field = fields[data[0] % fields.size()];

    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    SavedGameTexts texts;
    texts.moveCount = static_cast<std::int32_t>(size);
    std::optional<std::string>* parts[] = {&texts.save, &texts.openedCells, &texts.inputUsed};
    for (std::optional<std::string>* part : parts) {
        const std::size_t end = rest.find('\x1f');
        *part = std::string(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    const auto read = ReadSavedGame(texts, field);
    if (const auto* game = std::get_if<SavedGame>(&read)) {
        // What the restore hands on must be inside the field.
        for (const auto& path : game->paths) {
            for (const Point& p : path->midPoints) {
                if (!field.Contains(p)) {
                    __builtin_trap();
                }
            }
        }
    }
    return 0;
}

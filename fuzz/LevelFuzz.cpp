// A level text of any content: read as each pack of the field size its first line
// suggests, then its candidates and a short search, all within the game's bounds.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>

#include "model/LevelAnalysis.h"
#include "model/LevelReader.h"

namespace {

using namespace corvela;

std::int32_t SizeOfFirstLine(std::string_view text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    std::int32_t cells = 1;
    for (const char ch : line) {
        cells += ch == ' ' ? 1 : 0;
    }
    return cells < 5 || cells > 8 ? 5 : cells;
}

Difficulty Of(std::int32_t value) {
    return static_cast<Difficulty>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t fieldSize = SizeOfFirstLine(text);
    for (const std::int32_t first : {1, 5, 9}) {  // Classic, Bridges, Greedy of that size
        const Difficulty diff = Of(first + fieldSize - 5);
        LevelReadResult read = ReadLevel(text, diff, "fuzz");
        auto* level = std::get_if<Level>(&read);
        if (level == nullptr) {
            continue;
        }
        auto field = std::make_shared<const Field>(std::move(level->field));
        auto options = std::make_shared<PathOptionList>(std::move(level->PathOptions));
        // Bounds far below the game's, so that each input stays quick.
        LevelAnalysis analysis(field, options, std::make_shared<SolutionList>(), nullptr,
                               {.maxWalkSteps = 200'000,
                                .maxCandidates = 4'000,
                                .maxSolutionBytes = std::size_t{1} << 20});
        analysis.Resume(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
    }
    return 0;
}

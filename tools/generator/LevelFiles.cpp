/*
 * Brings each difficulty's folder in line with its set: first it writes the levels, numbered from
 * 1, then it deletes leftover level files. A failure to create a folder or write a file is noted
 * and the work goes on with the next one.
 */
#include "LevelFiles.h"

#include <fstream>
#include <set>

namespace corvela::generator {

std::vector<std::string> WriteLevelFiles(const std::filesystem::path& levels,
                                         const std::vector<LevelSet>& sets) {
    std::vector<std::string> problems;
    for (const LevelSet& set : sets) {
        const std::filesystem::path folder = levels / std::string(DifficultyName(set.diff));
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            problems.push_back(folder.string() + ": cannot create the folder: " + ec.message());
            continue;
        }
        std::set<std::string> written;
        for (std::size_t i = 0; i < set.levels.size(); ++i) {
            const std::string name = std::to_string(ToInt(set.diff)) + "-" + std::to_string(i + 1);
            std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
            out << set.levels[i].text;
            // Closing flushes the buffer, so the test below sees a failed open as well as a write
            // that fails only at the end.
            out.close();
            if (!out) {
                problems.push_back((folder / name).string() + ": cannot write the level");
            }
            // Recorded even when the write failed, so the clean-up below does not delete that
            // file.
            written.insert(name);
        }
        // Only names the game would read as levels of this difficulty go; anything else
        // in the folder is someone else's.
        const std::string prefix = std::to_string(ToInt(set.diff)) + "-";
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            // With the prefix "3-", the name "3-12" matches, while "3-" and "3-12.bak" do not.
            const bool levelName =
                name.rfind(prefix, 0) == 0 && name.size() > prefix.size() &&
                name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
            if (levelName && written.count(name) == 0) {
                std::filesystem::remove(entry.path(), ec);
            }
        }
    }
    return problems;
}

}  // namespace corvela::generator

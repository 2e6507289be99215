// docs/art.md lists every sprite with its size and whether the game tints it; the list, the
// files and the contact-sheet tool must agree.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SpriteLibrary.h"
#include "SpriteRoles.h"
#include "SvgHeader.h"

namespace corvela::sprites {
namespace {

struct ListedSprite {
    int width = 0;
    int height = 0;
    bool tinted = false;
};

// Strips blanks only, not tabs. Text that is empty or all blanks has no first character to find
// and gives an empty string; without that case substr would throw.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The rows of the table under "## Sprites": | `name` | W×H | yes/no | purpose |
std::map<std::string, ListedSprite> ReadSpriteTable(const std::string& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::map<std::string, ListedSprite> listed;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        // Each second-level heading switches the section on or off, so tables under other headings
        // are ignored. A "### " heading does not match, since its third character is not a blank.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Sprites";
            continue;
        }
        // Only rows whose first cell opens with a backquote count, which leaves out the table's
        // header and its line of dashes.
        if (!inSection || line.rfind("| `", 0) != 0) {
            continue;
        }
        std::vector<std::string> cells;
        // Dropping the leading bar keeps an empty cell from coming first, so cells[0] is the name,
        // cells[1] the size and cells[2] the tint.
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            cells.push_back(Trim(cell));
        }
        EXPECT_GE(cells.size(), 4u) << line;
        // ASSERT macros return void and cannot be used in a function with a result, so a short row
        // is reported above and skipped here.
        if (cells.size() < 4) {
            continue;
        }
        const std::string name = cells[0].substr(1, cells[0].size() - 2);
        ListedSprite sprite;
        const auto times = cells[1].find("×");
        EXPECT_NE(times, std::string::npos) << line;
        if (times != std::string::npos) {
            sprite.width = std::stoi(cells[1].substr(0, times));
            // The sign takes more than one byte in UTF-8, so its length comes from the string. For
            // 267×110 the height is read from just behind the whole sign.
            sprite.height = std::stoi(cells[1].substr(times + std::string("×").size()));
        }
        EXPECT_TRUE(cells[2] == "yes" || cells[2] == "no") << line;
        sprite.tinted = cells[2] == "yes";
        // emplace keeps the first row when a name comes twice, and the false result makes the
        // repeat a failure.
        EXPECT_TRUE(listed.emplace(name, sprite).second) << name << " is listed twice";
    }
    return listed;
}

// GoogleTest builds a new fixture object for each test, so the table and the folder are read again
// every time.
class SpriteDocsTest : public ::testing::Test {
  protected:
    const std::map<std::string, ListedSprite> listed_ =
        ReadSpriteTable(std::string(CORVELA_DOCS_DIR) + "/art.md");
    const std::vector<SpriteFile> files_ =
        ReadSpriteFolder(std::string(CORVELA_ASSETS_DIR) + "/sprites");
};

TEST_F(SpriteDocsTest, EveryListedSpriteHasAFileAndEveryFileIsListed) {
    std::set<std::string> listedNames;
    for (const auto& [name, sprite] : listed_) {
        listedNames.insert(name);
    }
    std::set<std::string> fileNames;
    for (const SpriteFile& file : files_) {
        fileNames.insert(file.name);
    }
    // Two empty sets would compare equal, so this keeps a renamed heading together with an empty
    // folder from passing.
    ASSERT_FALSE(listedNames.empty());
    EXPECT_EQ(listedNames, fileNames);
}

TEST_F(SpriteDocsTest, ListedSizesAreTheFilesSizes) {
    for (const SpriteFile& file : files_) {
        const auto it = listed_.find(file.name);
        if (it == listed_.end()) {
            continue;  // reported by the test above
        }
        const auto read = ReadSvgHeader(file.text);
        // Has to stop the test, because the lines below dereference the header.
        ASSERT_TRUE(read.header) << file.name << ": " << read.problem;
        // The table holds whole numbers while the header may hold fractions, so the file's size is
        // rounded: 54.6 matches a listed 55.
        EXPECT_EQ(it->second.width, std::lround(read.header->width)) << file.name;
        EXPECT_EQ(it->second.height, std::lround(read.header->height)) << file.name;
    }
}

TEST_F(SpriteDocsTest, TintedColumnMatchesTheSpritesTheToolChecksForTint) {
    std::set<std::string> listedTinted;
    for (const auto& [name, sprite] : listed_) {
        if (sprite.tinted) {
            listedTinted.insert(name);
        }
    }
    // Copied into a set so that the order of the tool's list plays no part in the comparison.
    const std::set<std::string> checked(kTintedSprites.begin(), kTintedSprites.end());
    EXPECT_EQ(listedTinted, checked);
}

}  // namespace
}  // namespace corvela::sprites

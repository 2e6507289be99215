// The menu's toast holds one text at a time in a box of fixed width: each line of every text
// it shows must fit inside that box in both languages, in the game's own font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/LocalizationTables.h"

namespace corvela::backends {
namespace {

// Searches depth first and returns a copy of the first object with that name, going through
// members and array elements alike. The is_object check must come before value(), which throws on
// other kinds of node; a plain value ends its branch with nullopt.
std::optional<nlohmann::json> FindObject(const nlohmann::json& node, const std::string& name) {
    if (node.is_object()) {
        if (node.value("name", "") == name) {
            return node;
        }
        for (const auto& [key, child] : node.items()) {
            if (auto found = FindObject(child, name)) {
                return found;
            }
        }
    } else if (node.is_array()) {
        for (const auto& child : node) {
            if (auto found = FindObject(child, name)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// Reads from the first component of the type. A missing type records a failure and gives 0,
// because the ASSERT_ macros cannot be used in a function that returns a value; a missing field or
// component list throws from at().
float ComponentField(const nlohmann::json& object, const std::string& type,
                     const std::string& field) {
    for (const auto& component : object.at("components")) {
        if (component.value("type", "") == type) {
            return component.at(field).get<float>();
        }
    }
    ADD_FAILURE() << "no " << type << " on " << object.value("name", "");
    return 0;
}

// TTF_SizeUTF8 measures a single line, so texts are split first. A final newline adds no empty
// line, and empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string TextOf(const StringTable& table, const std::string& key) {
    for (const auto& [k, text] : table) {
        if (k == key) {
            return text;
        }
    }
    // Without this failure a missing key would pass unnoticed, as empty text leaves nothing to
    // measure.
    ADD_FAILURE() << "no text " << key;
    return {};
}

TEST(ToastTexts, EveryLineFitsTheMenusToastInBothLanguages) {
    std::ifstream file(std::string(CORVELA_ASSETS_DIR) + "/scenes/menu.json");
    ASSERT_TRUE(file);
    const nlohmann::json scene =
        nlohmann::json::parse(file, nullptr, true, true);  // scene files allow comments
    const std::optional<nlohmann::json> toast = FindObject(scene, "Toast");
    const std::optional<nlohmann::json> label = FindObject(scene, "toastLbl");
    ASSERT_TRUE(toast && label);
    const float boxWidth = ComponentField(*toast, "Sprite", "width");
    const auto fontSize = static_cast<int>(ComponentField(*label, "Label", "fontSize"));

    // The library must be running before a font can be opened.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(CORVELA_FONT_FILE, fontSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    const Credits credits;
    for (const StringTable& table : {BuildStringsEN(credits), BuildStringsRU(credits)}) {
        for (const std::string key : {"againToExit", "sharedToClipboard", "cannotSave"}) {
            for (const std::string& line : Lines(TextOf(table, key))) {
                int width = 0;
                int height = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, line.c_str(), &width, &height), 0);
                // The comparison is strict: a line exactly as wide as the box fails.
                EXPECT_LT(static_cast<float>(width), boxWidth) << key << ": " << line;
            }
        }
    }
    // A font must be closed while the library is still running, so TTF_Quit comes last.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace corvela::backends

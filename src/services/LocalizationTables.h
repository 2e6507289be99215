#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvela {

// The names shown in the menu's credits; a deployment setting, not a text of the game.
struct Credits {
    std::string programming;
    std::string graphics;
    std::string sound;
    std::string levelDesign;
};

// Both languages hold the same keys in the same order.
using StringTable = std::vector<std::pair<std::string, std::string>>;

StringTable BuildStringsEN(const Credits& credits);
StringTable BuildStringsRU(const Credits& credits);

// Russian for Russian and Ukrainian devices, English for every other language. The code is
// the two-letter language of the system ("ru", "uk", "en", …), in any case.
bool UsesRussianTable(std::string_view languageCode);

}  // namespace corvela

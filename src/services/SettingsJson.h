#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvela {

struct SettingsJson {
    std::optional<nlohmann::json> root;  // none: the text is not JSON at all
    // Fields whose value could not be read (a number beyond any double, say): each is noted
    // once in the problems and reads as null, so that it falls back to its default.
    std::set<std::string, std::less<>> unreadable;
};

// Parses the settings text; every fault goes to `problems`, naming the field where one is
// to blame.
SettingsJson ParseSettingsJson(std::string_view text, std::vector<std::string>& problems);

}  // namespace corvela

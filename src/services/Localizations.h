#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "version/Version.h"

namespace corvela::engine {
class ComponentRegistry;
}

namespace corvela {

// Builds the string tables when its object is created and publishes the one of the system's
// language in `Strings`, which every screen reads when it starts.
class Localizations : public engine::Component {
  public:
    using StringMap = std::map<std::string, std::string, std::less<>>;

    StringMap StringsEN;
    StringMap StringsRU;

    // The current table; empty until a Localizations object has been created.
    static inline StringMap Strings;
    static inline const std::string version{kVersion};

    void Awake() override;
    void SetStrings();

    // The current text of `key`; the key itself when the table lacks it, so that a missing
    // text shows as something instead of ending the game.
    static std::string Text(std::string_view key);

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace corvela

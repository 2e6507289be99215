// A settings file of any content: every field falls back to its default, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    corvela::ReadGameSettings(text);
    return 0;
}

// A scene file of any content, read by the engine's loader with every game component known
// and the shipped templates at hand.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/GameComponents.h"
#include "headless/HeadlessBackend.h"
#include "platform/engine/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static corvela::backends::HeadlessBackend* backend = [] {
        auto* made = new corvela::backends::HeadlessBackend(CORVELA_ASSETS_DIR);
        corvela::RegisterGameComponents(made->Engine().Registry());
        return made;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    corvela::engine::SceneLoader(backend->Engine()).LoadScene("scenes/fuzz.json", text);
    return 0;
}

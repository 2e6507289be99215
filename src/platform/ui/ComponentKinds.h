#pragma once

#include <cstdint>

namespace corvela::ui {

// The toolkit's marks on its component types (engine::ComponentType::kinds).
inline constexpr std::uint32_t kDrawnKind = 1;  // a Widget
inline constexpr std::uint32_t kPanelKind = 2;  // a Panel

}  // namespace corvela::ui

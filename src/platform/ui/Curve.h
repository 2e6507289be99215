#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/FieldCodec.h"

namespace corvela::ui {

enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };

// Maps a tween's progress 0..1 to the share of the way from `from` to `to`.
float Evaluate(Curve curve, float progress);

}  // namespace corvela::ui

namespace corvela::engine {

template <>
struct FieldCodec<ui::Curve> {
    static std::string Read(const nlohmann::json& value, ui::Curve& out, LoadContext&);
};

}  // namespace corvela::engine

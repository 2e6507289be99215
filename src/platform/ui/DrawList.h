#pragma once

#include "platform/engine/DrawList.h"
#include "platform/ui/Pivot.h"

namespace corvela::ui {

// The draw list is the engine's, for its renderer; the toolkit fills it, and the renderers
// and tests written against the toolkit know it by these names.
using engine::DrawItem;
using engine::DrawList;
using engine::LabelItem;
using engine::SpriteItem;
using engine::TextRun;

}  // namespace corvela::ui

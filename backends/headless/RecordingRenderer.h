#pragma once

#include <string_view>

#include "platform/engine/Renderer.h"
#include "platform/ui/DrawList.h"

namespace corvela::backends {

// Draws nothing; keeps the last frame's draw list for tests to look at.
class RecordingRenderer final : public engine::Renderer {
  public:
    void Draw(const ui::DrawList& list) override { last_ = list; }

    const ui::DrawList& Last() const { return last_; }
    // The first item drawn by the object of that name; null when it drew nothing. Valid until
    // the objects of the last frame are freed.
    const ui::DrawItem* Find(std::string_view objectName) const;
    const ui::SpriteItem* FindSprite(std::string_view objectName) const;
    const ui::LabelItem* FindLabel(std::string_view objectName) const;

  private:
    ui::DrawList last_;
};

}  // namespace corvela::backends

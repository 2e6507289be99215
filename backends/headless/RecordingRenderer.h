#pragma once

#include <string_view>

#include "platform/engine/DrawList.h"
#include "platform/engine/Renderer.h"

namespace corvela::backends {

// Draws nothing; keeps the last frame's draw list for tests to look at.
class RecordingRenderer final : public engine::Renderer {
  public:
    void Draw(const engine::DrawList& list) override {
        last_ = list;
        ++draws_;
        unsettledDraws_ = unsettledDraws_ > 0 ? unsettledDraws_ - 1 : 0;
        unsettled_ = unsettledDraws_ > 0;
    }
    bool Unsettled() const override { return unsettled_; }

    const engine::DrawList& Last() const { return last_; }
    int DrawCount() const { return draws_; }
    // Reports stand-ins until `draws` more frames are drawn, as a renderer that makes its
    // rasters over a few frames does.
    void SetUnsettledFor(int draws) {
        unsettledDraws_ = draws;
        unsettled_ = draws > 0;
    }
    // The first item drawn by the object of that name; null when it drew nothing. Valid until
    // the objects of the last frame are freed.
    const engine::DrawItem* Find(std::string_view objectName) const;
    const engine::SpriteItem* FindSprite(std::string_view objectName) const;
    const engine::LabelItem* FindLabel(std::string_view objectName) const;

  private:
    engine::DrawList last_;
    int draws_ = 0;
    int unsettledDraws_ = 0;
    bool unsettled_ = false;
};

}  // namespace corvela::backends

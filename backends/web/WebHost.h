#pragma once

#include <string>
#include <string_view>

#include "platform/engine/HostInfo.h"

namespace corvela::backends {

// The browser as the engine sees it: the canvas's size in device pixels (its CSS size times
// devicePixelRatio), the browser's language, links opened in a new tab.
class WebHost final : public engine::HostInfo {
  public:
    WebHost();

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    std::string SystemLanguage() const override { return language_; }
    // Only web addresses: the game opens nothing else.
    void OpenUrl(std::string_view url) override;
    // Closes the window where the browser lets a page do that (an installed app's).
    void Quit() override;

  private:
    std::string language_;
};

}  // namespace corvela::backends

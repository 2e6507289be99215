#pragma once

#include <string>

#include "platform/Log.h"
#include "platform/engine/HostInfo.h"

namespace corvela::backends {

// The desktop as the engine sees it: the output's pixel size (kept up to date by whoever owns
// the window), the system language, and web pages opened in the user's browser.
class SdlHost final : public engine::HostInfo {
  public:
    SdlHost(platform::Log& log, std::string language, int width, int height);

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string SystemLanguage() const override { return language_; }
    // Only web addresses: the game opens nothing else.
    void OpenUrl(std::string_view url) override;
    // Queues the same quit event as closing the window.
    void Quit() override;

    void SetScreenSize(int width, int height);
    // A run without a window (screenshots, scripts, tests) opens nothing on the host: it
    // logs the address it would have opened.
    void KeepBrowserClosed() { opensBrowser_ = false; }

  private:
    platform::Log& log_;
    std::string language_;
    int width_;
    int height_;
    bool opensBrowser_ = true;
};

}  // namespace corvela::backends

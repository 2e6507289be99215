/*
 * Answers the engine's questions about its device from plain fields, and keeps what the engine
 * asks of the device so that a test can check it. Opening an address or quitting has no effect
 * beyond the record kept here.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/HostInfo.h"

namespace corvela::backends {

// A device without a screen: its size and language are whatever the test sets.
class HeadlessHost final : public engine::HostInfo {
  public:
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string SystemLanguage() const override { return language_; }
    void OpenUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
    // Stays true once asked for; nothing in this class clears it.
    void Quit() override { quitRequested_ = true; }

    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetSystemLanguage(std::string language) { language_ = std::move(language); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    bool QuitRequested() const { return quitRequested_; }

  private:
    int width_ = 1080;
    int height_ = 1920;
    std::string language_ = "en";
    // In the order asked for, repeats included.
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
};

}  // namespace corvela::backends

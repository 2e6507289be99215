#pragma once

#include <string>
#include <string_view>

namespace corvela::engine {

// What the engine asks of the device it runs on.
class HostInfo {
  public:
    virtual ~HostInfo() = default;
    virtual int ScreenWidth() const = 0;   // pixels
    virtual int ScreenHeight() const = 0;  // pixels
    // Two lower-case letters, such as "en" or "ru".
    virtual std::string SystemLanguage() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Ends the application after the current frame, as the player closing it would.
    virtual void Quit() = 0;
};

}  // namespace corvela::engine

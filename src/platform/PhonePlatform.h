#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvela::platform {

struct ShareMessage {
    std::string subject;
    std::string title;
    std::string text;
};

// What the game asks of the phone's own system. Used from the main thread only.
class PhonePlatform {
  public:
    virtual ~PhonePlatform() = default;

    // The country of the default locale as the system gives it ("gb", "DE"; the
    // game upper-cases it); nullopt when the system cannot tell.
    virtual std::optional<std::string> DefaultLocaleCountry() = 0;

    // Hands the message to the system's share sheet; false when that failed.
    virtual bool Share(const ShareMessage& message) = 0;
    // True where a share only copies the text (a desktop has no share sheet): the game then
    // tells the player where the text went.
    virtual bool SharesByClipboard() const = 0;

    // Opens the app store on the page of the app with this package identifier;
    // false when that failed.
    virtual bool OpenStorePage(std::string_view packageId) = 0;
};

}  // namespace corvela::platform

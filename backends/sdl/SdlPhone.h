#pragma once

#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/PhonePlatform.h"
#include "platform/engine/HostInfo.h"

namespace corvela::backends {

// The phone's own features as a desktop can offer them: the locale's country, sharing by the
// clipboard, and the store's web page in the browser.
class SdlPhone final : public platform::PhonePlatform {
  public:
    // `storePage` is the web address of the app's store page; "{id}" in it stands for the
    // package identifier. Without one it is the page of the game itself, whatever is asked.
    SdlPhone(platform::Log& log, engine::HostInfo& host, std::optional<std::string> country,
             std::string storePage);

    std::optional<std::string> DefaultLocaleCountry() override { return country_; }
    // Puts the message's text on the clipboard and says so in the log.
    bool Share(const platform::ShareMessage& message) override;
    bool SharesByClipboard() const override { return true; }
    bool OpenStorePage(std::string_view packageId) override;

    // The store page's address for a package.
    std::string StorePageAddress(std::string_view packageId) const;

  private:
    platform::Log& log_;
    engine::HostInfo& host_;
    std::optional<std::string> country_;
    std::string storePage_;
};

}  // namespace corvela::backends

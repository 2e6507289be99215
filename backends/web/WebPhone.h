#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/PhonePlatform.h"
#include "platform/engine/HostInfo.h"

namespace corvela::backends {

// The phone's own features as a browser offers them: the locale's region, the share sheet
// (or the clipboard), and the store's web page in a new tab.
class WebPhone final : public platform::PhonePlatform {
  public:
    // `storePage` as in the deployment settings: "{id}" stands for the package identifier.
    WebPhone(platform::Log& log, engine::HostInfo& host, std::string storePage);

    std::optional<std::string> DefaultLocaleCountry() override;
    bool Share(const platform::ShareMessage& message) override;
    // Where the browser has no share sheet the text goes to the clipboard.
    bool SharesByClipboard() const override;
    bool OpenStorePage(std::string_view packageId) override;

  private:
    platform::Log& log_;
    engine::HostInfo& host_;
    std::string storePage_;
};

}  // namespace corvela::backends

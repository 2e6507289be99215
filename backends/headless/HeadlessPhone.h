#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/PhonePlatform.h"

namespace corvela::backends {

// The phone's own system, as a test sets it up: the locale's country, and a record of what
// was shared and which store pages were opened.
class HeadlessPhone final : public platform::PhonePlatform {
  public:
    std::optional<std::string> DefaultLocaleCountry() override { return country_; }
    bool Share(const platform::ShareMessage& message) override {
        shared_.push_back(message);
        return true;
    }
    bool SharesByClipboard() const override { return byClipboard_; }
    bool OpenStorePage(std::string_view packageId) override {
        storePages_.emplace_back(packageId);
        return true;
    }

    // None: the system cannot tell.
    void SetCountry(std::optional<std::string> country) { country_ = std::move(country); }
    void SetSharesByClipboard(bool byClipboard) { byClipboard_ = byClipboard; }
    const std::vector<platform::ShareMessage>& Shared() const { return shared_; }
    const std::vector<std::string>& StorePages() const { return storePages_; }

  private:
    std::optional<std::string> country_ = "US";
    bool byClipboard_ = false;
    std::vector<platform::ShareMessage> shared_;
    std::vector<std::string> storePages_;
};

}  // namespace corvela::backends

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Preferences.h"
#include "platform/PreferencesCache.h"

namespace corvela::backends {

// Preferences held in memory for tests, with the stores' rules for types and
// missing keys. Every write counts as durable at once, as in the SQLite store.
class MemoryPreferences final : public platform::Preferences {
  public:
    using Preferences::GetInt;
    bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
    int GetInt(std::string_view key, int fallback) const override {
        return values_.GetInt(key, fallback);
    }
    std::string GetString(std::string_view key) const override { return values_.GetString(key); }
    void SetInt(std::string_view key, int value) override { values_.SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        values_.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { values_.Erase(key); }
    void Flush() override { ++flushes_; }

    // Every key with its value, in key order: what a tester looks at after a run.
    std::map<std::string, std::variant<int, std::string>> Entries() const {
        return values_.Entries();
    }

    // How often the code under test asked for durability.
    int FlushCount() const { return flushes_; }

    platform::StoreNotice StartupNotice() const override { return notice_; }
    // As a store that found its file damaged would say.
    void SetStartupNotice(platform::StoreNotice notice) { notice_ = notice; }

    void KeepGoodCopy() override { ++goodCopies_; }
    int GoodCopyCount() const { return goodCopies_; }
    bool WritesFailing() const override { return values_.WritesFailing(); }
    // As a store on a full disk would say; the values are kept all the same.
    void SetWritesFailing(bool failing) { values_.ReportWrites(!failing); }

  private:
    platform::PreferencesCache values_;
    int flushes_ = 0;
    int goodCopies_ = 0;
    platform::StoreNotice notice_ = platform::StoreNotice::None;
};

}  // namespace corvela::backends

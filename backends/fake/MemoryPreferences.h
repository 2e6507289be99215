#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Preferences.h"

namespace corvela::backends {

// Preferences held in memory for tests, with the stores' rules for types and
// missing keys. Every write counts as durable at once, as in the SQLite store.
class MemoryPreferences final : public platform::Preferences {
  public:
    using Preferences::GetInt;
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override { ++flushes_; }

    // Every key with its value, in key order: what a tester looks at after a run.
    std::map<std::string, std::variant<int, std::string>> Entries() const;

    // How often the code under test asked for durability.
    int FlushCount() const { return flushes_; }

    platform::StoreNotice StartupNotice() const override { return notice_; }
    // As a store that found its file damaged would say.
    void SetStartupNotice(platform::StoreNotice notice) { notice_ = notice; }

    void KeepGoodCopy() override { ++goodCopies_; }
    int GoodCopyCount() const { return goodCopies_; }
    bool WritesFailing() const override { return failing_; }
    // As a store on a full disk would say; the values are kept all the same.
    void SetWritesFailing(bool failing) { failing_ = failing; }

  private:
    using Value = std::variant<int, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    void Store(std::string_view key, Value value);

    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    int flushes_ = 0;
    int goodCopies_ = 0;
    bool failing_ = false;
    platform::StoreNotice notice_ = platform::StoreNotice::None;
};

}  // namespace corvela::backends

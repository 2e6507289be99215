#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Preferences.h"

namespace corvela::platform {

// The values of a preferences store as the game reads them, held in memory, with the stores'
// rules for types and missing keys (see Preferences). A store keeps its file or database in
// step through two hooks, called after the value in memory has changed:
// - `persist` after a key is set; `changed` is false when the key held that value already;
// - `erase` after a key is removed; `existed` is false when there was nothing to remove.
// Each answers whether the store has taken every write it holds; from an answer of false
// until the next true one, WritesFailing() says so. Without hooks the values live in memory
// only.
class PreferencesCache {
  public:
    using Value = std::variant<int, std::string>;
    struct Hooks {
        std::function<bool(const std::string& key, const Value& value, bool changed)> persist;
        std::function<bool(const std::string& key, bool existed)> erase;
    };

    // A copy keeps the hooks, and so the store they write to: copy a cache without hooks.
    PreferencesCache() = default;
    explicit PreferencesCache(Hooks hooks) : hooks_(std::move(hooks)) {}

    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    // Null when the key holds nothing.
    const Value* Find(std::string_view key) const;
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    // Erases every key, in key order.
    void Clear();

    // A value the store already holds, as it starts: no hook hears of it.
    void Load(std::string key, Value value);

    // Every key with its value, in key order.
    std::map<std::string, Value> Entries() const { return {values_.begin(), values_.end()}; }
    std::size_t Size() const { return values_.size(); }

    bool WritesFailing() const { return failing_; }
    // What the store found of its writes outside a hook (a commit at a flush).
    void ReportWrites(bool allTaken) { failing_ = !allTaken; }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    Hooks hooks_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    bool failing_ = false;
};

// A store whose values live in a PreferencesCache: the reads and writes of Preferences go to
// it, and so does WritesFailing unless the store knows better.
class CachedPreferences : public Preferences {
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
    bool WritesFailing() const override { return values_.WritesFailing(); }

    // Every key with its value, in key order: what a tester looks at after a run.
    std::map<std::string, PreferencesCache::Value> Entries() const { return values_.Entries(); }

  protected:
    explicit CachedPreferences(PreferencesCache::Hooks hooks = {}) : values_(std::move(hooks)) {}

    PreferencesCache values_;
};

}  // namespace corvela::platform

/*
 * Implements typed reads and writes over the inherited `values_`, where each key holds either an
 * int or a string. Both setters go through Store, and a read of the wrong type acts as if the key
 * were missing.
 */
#include "MemoryPreferences.h"

#include <utility>

namespace corvela::backends {

bool MemoryPreferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    // A key holding the string "5" gives the fallback here, not 5, as nothing is converted.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string MemoryPreferences::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string();
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    // The view may not outlive the call, so the store keeps its own copy.
    Store(key, std::string(value));
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

void MemoryPreferences::Store(std::string_view key, Value value) {
    if (auto found = values_.find(key); found != values_.end()) {
        // Assigning the whole variant lets a key change type: an int written over a string
        // replaces it.
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

std::map<std::string, std::variant<int, std::string>> MemoryPreferences::Entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace corvela::backends

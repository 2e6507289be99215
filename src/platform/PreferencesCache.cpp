/*
 * Keeps typed values in a hash map and tells the store's hooks of each set and erase once the map
 * has changed; the hook's answer becomes the failing flag. Reads go through Find and treat a value
 * of the other type as missing.
 */
#include "platform/PreferencesCache.h"

#include <utility>

namespace corvela::platform {

const PreferencesCache::Value* PreferencesCache::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

int PreferencesCache::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : fallback;
}

std::string PreferencesCache::GetString(std::string_view key) const {
    const Value* value = Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string();
}

void PreferencesCache::Set(std::string_view key, Value value) {
    auto found = values_.find(key);
    bool changed = true;
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        // Compared before the move, which overwrites the old value. The variant compares types
        // too, so replacing the integer 1 with the text "1" counts as a change.
        changed = found->second != value;
        found->second = std::move(value);
    }
    if (hooks_.persist) {
        failing_ = !hooks_.persist(found->first, found->second, changed);
    }
}

void PreferencesCache::Erase(std::string_view key) {
    const auto found = values_.find(key);
    const bool existed = found != values_.end();
    if (existed) {
        values_.erase(found);
    }
    if (hooks_.erase) {
        // The map's own key went with the erased entry, so the hook gets a fresh string.
        failing_ = !hooks_.erase(std::string(key), existed);
    }
}

void PreferencesCache::Clear() {
    // Entries returns a sorted copy, so Erase can take keys out of the map while this loop runs.
    for (const auto& [key, value] : Entries()) {
        Erase(key);
    }
}

void PreferencesCache::Load(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace corvela::platform

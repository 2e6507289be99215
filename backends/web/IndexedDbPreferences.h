#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/PreferencesCache.h"

namespace corvela::backends {

// One object store of the page's IndexedDB database. The game reads the in-memory copy, loaded
// before the first scene; every write goes to the copy and, in a transaction of its own, to
// the database, whose transactions commit in order; a write that fails is tried again at the
// next write and flush until it commits. When the browser refuses storage (a
// private window), the copy is all there is: the game plays and forgets on closing.
class IndexedDbPreferences final : public platform::CachedPreferences {
  public:
    // Call once the page's store has opened (or been refused). Contents that do not read are
    // logged and skipped, key by key.
    IndexedDbPreferences(std::string store, platform::Log& log);

    // Every write is already on its way to the database (nothing can wait for it here); those
    // that failed are tried again.
    void Flush() override;
    // A group's writes go to the database in one transaction.
    void BeginWrites() override;
    void EndWrites() override;
    // From a write the database refused (a full disk, a quota) until every kept one commits;
    // the page learns of it after the write, so its own word holds, not the cache's.
    bool WritesFailing() const override;

    // The stored contents as the page hands them over: {"key": {"i": 3} | {"s": "text"}}.
    // Entries of another shape are left out; what was wrong goes to `problems`.
    using Value = platform::PreferencesCache::Value;
    static std::map<std::string, Value, std::less<>> ReadContents(std::string_view json,
                                                                  std::string& problems);

  private:
    // Hands the key's value (every set, even of the value it held), or its deletion, to the
    // page's database.
    bool Send(const std::string& key, const Value* value);

    std::string store_;
};

}  // namespace corvela::backends

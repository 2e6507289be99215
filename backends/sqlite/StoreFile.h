#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "SqliteHandle.h"
#include "platform/Log.h"

namespace corvela::backends {

// Another process has the store open. The message names the file.
class PreferencesStoreInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class SyncMode { Normal, Full };

// Opens the preferences database at `file`, made ready for use: WAL journal,
// the given sync mode, and an exclusive lock held until the handle is closed.
//
// The lock is SQLite's own: locking_mode=EXCLUSIVE with the WAL index kept in
// memory, so the first read takes a lock on the file that no other process can
// get past; it is not released until the connection closes.
//
// A file that is not a store of ours (garbage, truncated, another program's
// database) is renamed to "<file>.unusable-<time>", with its WAL, and logged; a
// new store takes its place. A file that is ours but fails SQLite's quick check
// is set aside too, and when every one of its rows still reads, they all go into
// the new store. Either way `notice` gets a short text for the player. Throws
// PreferencesStoreInUse when another process holds the store,
// std::runtime_error for any other failure (no permission, a full disk).
DatabaseHandle OpenStoreFile(const std::filesystem::path& file, SyncMode sync, platform::Log& log,
                             std::string* notice = nullptr);

}  // namespace corvela::backends

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "SqliteHandle.h"
#include "StoreRows.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace corvela::backends {

// Another process has the store open. The message names the file.
class PreferencesStoreInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class SyncMode { Normal, Full };

// An open store and every key it holds, deletions included.
struct OpenedStore {
    DatabaseHandle db;
    StoredRows rows;
};

// Opens the preferences database at `file`, made ready for use: WAL journal kept small,
// the given sync mode, and an exclusive lock held until the handle is closed.
//
// The lock is SQLite's own: locking_mode=EXCLUSIVE with the WAL index kept in
// memory, so the first read takes a lock on the file that no other process can
// get past; it is not released until the connection closes.
//
// Every row carries a check and a sequence number. A store that fails SQLite's quick
// check, holds a row whose check fails, or is older than what its own bytes or the last
// good copy (WriteGoodCopy) hold (a damaged write-ahead log, an emptied file) is renamed
// to "<file>.unusable-<time>" with its WAL, and logged; a new store takes its place with
// the newest checked version of every key found in the old file, its log and the copy.
// `notice` says what the player is to be told. Throws PreferencesStoreInUse when another
// process holds the store, std::runtime_error for any other failure (no permission).
OpenedStore OpenStoreFile(const std::filesystem::path& file, SyncMode sync, platform::Log& log,
                          platform::StoreNotice* notice = nullptr);

// The last good copy of the store at `file`.
std::filesystem::path GoodCopyName(const std::filesystem::path& file);

// Replaces the last good copy with what `db` holds now; the old copy stays when that fails.
bool WriteGoodCopy(sqlite3* db, const std::filesystem::path& file, platform::Log& log);

}  // namespace corvela::backends

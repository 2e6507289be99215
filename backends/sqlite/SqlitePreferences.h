#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "StoreFile.h"
#include "StoreLock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/PreferencesCache.h"

namespace corvela::backends {

enum class CommitMode {
    EachWrite,  // every write is its own transaction, durable when it returns
    OnFlush,    // writes gather in one transaction that Flush commits
};

struct SqliteStoreOptions {
    CommitMode commit = CommitMode::EachWrite;
    SyncMode sync = SyncMode::Normal;
};

// The preferences on an SQLite file (see OpenStoreFile for locking and for what
// happens to a damaged file). Reads come from a copy in memory; each write goes
// to the copy and to the file.
//
// The default, each write committed with synchronous=NORMAL in WAL mode, costs
// about 20 microseconds, survives the game being killed the moment the call
// returns, and on a power cut loses at most the writes since the last WAL
// checkpoint (about 100), never the file. FULL sync costs five times as much
// for every write; gathering a frame's writes saves little at the game's few
// writes per frame and loses the frame's writes if the game is killed first.
//
// A write the file refuses (a full disk) is logged and stays pending: the game
// goes on with the value in memory, and every later write and Flush tries again
// until the file takes it. Until then nothing calls the value stored.
class SqlitePreferences final : public platform::CachedPreferences {
  public:
    // "preferences.db" in the user's data folder.
    explicit SqlitePreferences(platform::Log& log);
    SqlitePreferences(const std::filesystem::path& file, platform::Log& log,
                      SqliteStoreOptions options = {});
    ~SqlitePreferences() override;

    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    void Flush() override;
    // In each-write mode a group's writes go into one transaction that its end commits.
    void BeginWrites() override;
    void EndWrites() override;

    platform::StoreNotice StartupNotice() const override { return notice_; }
    void KeepGoodCopy() override;

    // Keys whose value (or deletion) the file has not taken yet.
    std::size_t PendingWrites() const { return pending_.size() + uncommitted_.size(); }

    // The most pages the file may grow to (never below its size now), as on a full disk;
    // none lifts the bound.
    void LimitPages(std::optional<unsigned> pages);

  private:
    void LoadAll(const StoredRows& rows);
    // The cache's hooks: the key goes to the file with whatever else is pending, unless the
    // file holds it so already. Whether the file has taken every write.
    bool Persist(const std::string& key, bool changed);
    // Writes what is pending, in key order, until the file refuses one.
    void WritePending();
    bool Write(const std::string& key);
    void BeginIfGathering();
    bool Gathering() const { return commit_ == CommitMode::OnFlush || groups_ > 0; }
    // Commits the open transaction, if any; on failure its writes are pending again.
    void Commit();

    platform::Log& log_;
    CommitMode commit_;
    int groups_ = 0;  // open write groups
    platform::StoreNotice notice_ = platform::StoreNotice::None;
    std::filesystem::path file_;
    StoreLock lock_;  // before the file is opened, until after it is closed
    DatabaseHandle db_;
    sqlite3_int64 seq_ = 0;  // of the last write the file took
    StatementHandle upsert_;
    // values_ (the cache) says whether writes fail, from the first that failed: said once,
    // not at every retry.
    std::set<std::string, std::less<>> pending_;      // not yet taken by the file
    std::set<std::string, std::less<>> uncommitted_;  // taken, in the open transaction
};

}  // namespace corvela::backends

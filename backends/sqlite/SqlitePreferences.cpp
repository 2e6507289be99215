#include "SqlitePreferences.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "log/DataDirectory.h"

namespace corvela::backends {
namespace {

StatementHandle PrepareStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error("the preferences store cannot prepare \"" + std::string(sql) +
                                 "\": " + LastError(db));
    }
    return StatementHandle(statement);
}

// The views outlive the step that uses them, so SQLite need not copy (nullptr
// is SQLITE_STATIC, whose macro would be an old-style cast here). An empty view
// may have no data pointer, which SQLite would store as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.empty() ? "" : text.data();
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), nullptr);
}

int ClampToInt(sqlite3_int64 value) {
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

}  // namespace

SqlitePreferences::SqlitePreferences(platform::Log& log)
    : SqlitePreferences(UserDataDirectory() / "preferences.db", log) {}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, platform::Log& log,
                                     SqliteStoreOptions options)
    : CachedPreferences(
          {[this](const std::string& key, const platform::PreferencesCache::Value&, bool changed) {
               return Persist(key, changed);
           },
           [this](const std::string& key, bool existed) { return Persist(key, existed); }}),
      log_(log),
      commit_(options.commit),
      file_(file),
      lock_(file) {
    OpenedStore store = OpenStoreFile(file, options.sync, log, &notice_);
    db_ = std::move(store.db);
    // A deletion stays as a row without a value, so that no older version of the key found
    // in a damaged file's bytes or in the last good copy can come back.
    upsert_ = PrepareStatement(db_.get(),
                               "INSERT INTO preferences (key, value, seq, sum) VALUES (?1, ?2, "
                               "?3, ?4) ON CONFLICT (key) DO UPDATE SET value = excluded.value, "
                               "seq = excluded.seq, sum = excluded.sum");
    LoadAll(store.rows);
}

SqlitePreferences::~SqlitePreferences() {
    Flush();
}

void SqlitePreferences::LoadAll(const StoredRows& rows) {
    seq_ = LastSeq(rows);
    for (const auto& [key, row] : rows) {
        if (!row.value) {
            continue;
        }
        if (const auto* number = std::get_if<sqlite3_int64>(&*row.value)) {
            values_.Load(key, ClampToInt(*number));
        } else {
            values_.Load(key, std::get<std::string>(*row.value));
        }
    }
}

bool SqlitePreferences::Persist(const std::string& key, bool changed) {
    // The game stores the same values over and over; those are on disk already, unless an
    // earlier write of the key failed. A key deleted but not yet written counts as changed.
    if (changed || pending_.contains(key)) {
        pending_.emplace(key);
        WritePending();
    }
    return pending_.empty();
}

void SqlitePreferences::WritePending() {
    while (!pending_.empty()) {
        const auto first = pending_.begin();
        if (!Write(*first)) {
            return;
        }
        if (Gathering()) {
            uncommitted_.insert(*first);
        }
        pending_.erase(first);
    }
    if (values_.WritesFailing()) {
        values_.ReportWrites(true);
        log_.Write("Preferences: the store takes writes again; nothing was lost");
    }
}

// The key's value as memory holds it, or its deletion when memory has none.
bool SqlitePreferences::Write(const std::string& key) {
    BeginIfGathering();
    const platform::PreferencesCache::Value* value = values_.Find(key);
    StoredRow row;
    row.seq = seq_ + 1;
    if (value != nullptr) {
        if (const int* number = std::get_if<int>(value)) {
            row.value = sqlite3_int64{*number};
        } else {
            row.value = std::get<std::string>(*value);
        }
    }
    sqlite3_stmt* statement = upsert_.get();
    BindText(statement, 1, key);
    if (!row.value) {
        sqlite3_bind_null(statement, 2);
    } else if (const auto* number = std::get_if<sqlite3_int64>(&*row.value)) {
        sqlite3_bind_int64(statement, 2, *number);
    } else {
        BindText(statement, 2, std::get<std::string>(*row.value));
    }
    sqlite3_bind_int64(statement, 3, row.seq);
    sqlite3_bind_int64(statement, 4, RowCheck(key, row));
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    if (written) {
        seq_ = row.seq;
    } else if (!values_.WritesFailing()) {
        values_.ReportWrites(false);
        log_.Write("Preferences: could not store \"" + key + "\": " + LastError(db_.get()) +
                   "; kept in memory and tried again at the next write");
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return written;
}

void SqlitePreferences::BeginIfGathering() {
    if (Gathering() && sqlite3_get_autocommit(db_.get()) != 0) {
        sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr);
    }
}

void SqlitePreferences::Flush() {
    WritePending();
    Commit();
}

void SqlitePreferences::BeginWrites() {
    ++groups_;
}

void SqlitePreferences::EndWrites() {
    if (groups_ == 0) {
        return;
    }
    --groups_;
    if (groups_ == 0 && commit_ == CommitMode::EachWrite) {
        Commit();
    }
}

void SqlitePreferences::Commit() {
    if (sqlite3_get_autocommit(db_.get()) != 0) {
        return;
    }
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log_.Write("Preferences: could not commit: " + LastError(db_.get()) +
                   "; the writes stay pending");
        // Leave no transaction open for the next writes to pile onto; what it held is
        // written again.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        pending_.merge(uncommitted_);
        values_.ReportWrites(false);
    }
    uncommitted_.clear();
}

void SqlitePreferences::KeepGoodCopy() {
    Flush();
    if (PendingWrites() > 0) {
        log_.Write("Preferences: no good copy taken while writes are refused; the last one stays");
        return;
    }
    WriteGoodCopy(db_.get(), file_, log_);
}

void SqlitePreferences::LimitPages(std::optional<unsigned> pages) {
    // SQLite never sets the bound below the file's size, and reads 0 as a question.
    const std::string sql =
        "PRAGMA max_page_count = " + std::to_string(pages ? std::max(1u, *pages) : 1u << 30);
    sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace corvela::backends

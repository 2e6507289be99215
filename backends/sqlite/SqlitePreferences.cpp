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

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

int ClampToInt(sqlite3_int64 value) {
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

}  // namespace

SqlitePreferences::SqlitePreferences(platform::Log& log)
    : SqlitePreferences(UserDataDirectory() / "preferences.db", log) {}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, platform::Log& log,
                                     SqliteStoreOptions options)
    : log_(log), commit_(options.commit), db_(OpenStoreFile(file, options.sync, log)) {
    upsert_ = PrepareStatement(db_.get(),
                               "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = PrepareStatement(db_.get(), "DELETE FROM preferences WHERE key = ?1");
    LoadAll();
}

SqlitePreferences::~SqlitePreferences() {
    Flush();
}

void SqlitePreferences::LoadAll() {
    StatementHandle select = PrepareStatement(db_.get(), "SELECT key, value FROM preferences");
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key(ColumnText(select.get(), 0));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER:
                values_.emplace(std::move(key), ClampToInt(sqlite3_column_int64(select.get(), 1)));
                break;
            case SQLITE_TEXT:
                values_.emplace(std::move(key), std::string(ColumnText(select.get(), 1)));
                break;
            default:
                log_.Write("Preferences: ignored \"" + key + "\", neither an integer nor text");
        }
    }
    if (code != SQLITE_DONE) {
        throw std::runtime_error("cannot read the preferences store: " + LastError(db_.get()));
    }
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string SqlitePreferences::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string();
}

void SqlitePreferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void SqlitePreferences::Store(std::string_view key, Value value) {
    auto found = values_.find(key);
    // The game stores the same values over and over; those are on disk already.
    if (found != values_.end() && found->second == value) {
        return;
    }
    BindText(upsert_.get(), 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_.get(), 2, *number);
    } else {
        BindText(upsert_.get(), 2, std::get<std::string>(value));
    }
    Run(upsert_.get(), key);

    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return;
    }
    BindText(delete_.get(), 1, key);
    Run(delete_.get(), key);
    values_.erase(found);
}

void SqlitePreferences::Run(sqlite3_stmt* statement, std::string_view key) {
    BeginIfGathering();
    if (sqlite3_step(statement) != SQLITE_DONE) {
        log_.Write("Preferences: could not store \"" + std::string(key) +
                   "\": " + LastError(db_.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqlitePreferences::BeginIfGathering() {
    if (commit_ == CommitMode::OnFlush && sqlite3_get_autocommit(db_.get()) != 0) {
        sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr);
    }
}

void SqlitePreferences::Flush() {
    if (sqlite3_get_autocommit(db_.get()) != 0) {
        return;
    }
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log_.Write("Preferences: could not commit: " + LastError(db_.get()));
        // Leave no transaction open for the next writes to pile onto.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::map<std::string, std::variant<int, std::string>> SqlitePreferences::Entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace corvela::backends

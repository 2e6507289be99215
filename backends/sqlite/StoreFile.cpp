#include "StoreFile.h"

#include <unistd.h>

#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace corvela::backends {
namespace {

// "CRVP" in the database header tells our stores from other SQLite files.
constexpr sqlite3_int64 kApplicationId = 0x43525650;
constexpr sqlite3_int64 kLayoutVersion = 1;

// The reason given for a file that fails SQLite's quick check; its rows may still read.
const std::string kDamaged = "damaged: ";

struct SqlFailure {
    int code;
    std::string text;
};

bool MeansInUse(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool MeansNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        std::string text = message != nullptr ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw SqlFailure{code, text};
    }
}

StatementHandle Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    StatementHandle handle(statement);
    if (code != SQLITE_OK) {
        throw SqlFailure{code, LastError(db)};
    }
    return handle;
}

// The first column of the first row; pragmas and counts have exactly one.
StatementHandle QueryRow(sqlite3* db, const char* sql) {
    StatementHandle statement = Prepare(db, sql);
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) {
        throw SqlFailure{code == SQLITE_DONE ? SQLITE_FORMAT : code, LastError(db)};
    }
    return statement;
}

sqlite3_int64 QueryInt(sqlite3* db, const char* sql) {
    return sqlite3_column_int64(QueryRow(db, sql).get(), 0);
}

std::string QueryText(sqlite3* db, const char* sql) {
    StatementHandle row = QueryRow(db, sql);
    const unsigned char* text = sqlite3_column_text(row.get(), 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void UseWalAndSync(sqlite3* db, SyncMode sync) {
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal") {
        throw SqlFailure{SQLITE_ERROR, "the file system does not allow a WAL journal"};
    }
    Exec(db, sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // A checkpoint syncs the WAL written since the last one, and a frame that
    // runs it waits: 100 pages (a write is about one) keep that near a
    // millisecond, where SQLite's 1000 cost about ten.
    Exec(db, "PRAGMA wal_autocheckpoint=100");
}

void CreateLayout(sqlite3* db) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) +
        ";PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";COMMIT;";
    Exec(db, sql.c_str());
}

// Looks before it changes anything, so that another program's database is set
// aside exactly as it was. Returns why the file is unusable, or nothing.
std::optional<std::string> MakeReady(sqlite3* db, SyncMode sync) {
    // Before the first read, so that the lock and the in-memory WAL index apply.
    Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
    if (QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) {
        UseWalAndSync(db, sync);
        CreateLayout(db);
        return std::nullopt;
    }
    if (QueryInt(db, "PRAGMA application_id") != kApplicationId) {
        return "another program's database";
    }
    if (const sqlite3_int64 version = QueryInt(db, "PRAGMA user_version");
        version != kLayoutVersion) {
        return "layout version " + std::to_string(version) + " is not " +
               std::to_string(kLayoutVersion);
    }
    if (std::string check = QueryText(db, "PRAGMA quick_check(1)"); check != "ok") {
        return kDamaged + check;
    }
    try {
        Prepare(db, "SELECT key, value FROM preferences");
    } catch (const SqlFailure& failure) {
        return "no table of preferences: " + failure.text;
    }
    UseWalAndSync(db, sync);
    return std::nullopt;
}

// "disk I/O error" says little: whether the file or its folder refuses writes says more.
std::string WhyUnwritable(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (access(folder.c_str(), W_OK) != 0) {
        return " (the folder " + folder.string() + " is read-only)";
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = file.string() + suffix;
        if (access(name.c_str(), F_OK) == 0 && access(name.c_str(), W_OK) != 0) {
            return " (" + name + " is read-only)";
        }
    }
    return {};
}

DatabaseHandle OpenConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    if (code != SQLITE_OK) {
        throw std::runtime_error("cannot open the preferences store " + file.string() + ": " +
                                 (raw != nullptr ? LastError(raw) : sqlite3_errstr(code)));
    }
    if (sqlite3_db_readonly(raw, "main") == 1) {
        throw std::runtime_error("the preferences store " + file.string() +
                                 " is read-only: the game cannot keep its progress there");
    }
    sqlite3_extended_result_codes(raw, 1);
    // Never wait for a lock: a second game running is an error to report now.
    sqlite3_busy_timeout(raw, 0);
    return db;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    const std::string base = file.string() + ".unusable-" + stamp;
    std::filesystem::path name = base;
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

// One row of a damaged store, read before the file is set aside.
struct SalvagedRow {
    std::string key;
    std::optional<sqlite3_int64> number;
    std::string text;
};

// Every row of a store whose file fails the quick check, or nothing when any row does not
// read: a damaged page in the table itself is not guessed around.
std::optional<std::vector<SalvagedRow>> ReadEveryRow(sqlite3* db) {
    std::vector<SalvagedRow> rows;
    try {
        StatementHandle select = Prepare(db, "SELECT key, value FROM preferences");
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            SalvagedRow row;
            const unsigned char* key = sqlite3_column_text(select.get(), 0);
            row.key = key != nullptr ? reinterpret_cast<const char*>(key) : "";
            if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
                row.number = sqlite3_column_int64(select.get(), 1);
            } else {
                const unsigned char* text = sqlite3_column_text(select.get(), 1);
                row.text = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(std::move(row));
        }
        if (code != SQLITE_DONE) {
            return std::nullopt;
        }
    } catch (const SqlFailure&) {
        return std::nullopt;
    }
    return rows;
}

void WriteRows(sqlite3* db, const std::vector<SalvagedRow>& rows) {
    Exec(db, "BEGIN IMMEDIATE");
    StatementHandle insert = Prepare(db, "INSERT INTO preferences (key, value) VALUES (?1, ?2)");
    for (const SalvagedRow& row : rows) {
        sqlite3_bind_text(insert.get(), 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        if (row.number) {
            sqlite3_bind_int64(insert.get(), 2, *row.number);
        } else {
            sqlite3_bind_text(insert.get(), 2, row.text.c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            const std::string error = LastError(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw SqlFailure{SQLITE_ERROR, error};
        }
        sqlite3_reset(insert.get());
    }
    Exec(db, "COMMIT");
}

void MoveAside(const std::filesystem::path& file, const std::string& reason, platform::Log& log) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw std::runtime_error("the preferences store " + file.string() + " is unusable (" +
                                 reason + ") and cannot be moved aside: " + error.message());
    }
    // The WAL holds committed writes: it goes with its database, under the name
    // SQLite looks for, so the old file can still be opened.
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion)) {
            std::filesystem::rename(companion, aside.string() + suffix, error);
        }
    }
    log.Write("Preferences store " + file.string() + " is unusable (" + reason + "); moved it to " +
              aside.string() + " and started a new one");
}

}  // namespace

DatabaseHandle OpenStoreFile(const std::filesystem::path& file, SyncMode sync, platform::Log& log,
                             std::string* notice) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    std::optional<std::vector<SalvagedRow>> salvaged;
    for (bool retried = false;; retried = true) {
        DatabaseHandle db = OpenConnection(file);
        std::string reason;
        try {
            std::optional<std::string> problem = MakeReady(db.get(), sync);
            if (!problem) {
                if (salvaged) {
                    WriteRows(db.get(), *salvaged);
                    log.Write("Preferences: all " + std::to_string(salvaged->size()) +
                              " values of the damaged store were read back into the new one");
                }
                return db;
            }
            reason = *problem;
            if (reason.starts_with(kDamaged)) {
                salvaged = ReadEveryRow(db.get());
            }
        } catch (const SqlFailure& failure) {
            if (MeansInUse(failure.code)) {
                throw PreferencesStoreInUse("the preferences store " + file.string() +
                                            " is in use by another running copy of the game");
            }
            if (!MeansNotAStore(failure.code)) {
                throw std::runtime_error("cannot open the preferences store " + file.string() +
                                         ": " + failure.text + WhyUnwritable(file));
            }
            reason = failure.text;
        }
        db.reset();
        if (retried) {
            throw std::runtime_error("a new preferences store at " + file.string() +
                                     " is unusable too: " + reason);
        }
        MoveAside(file, reason, log);
        if (notice != nullptr) {
            *notice = salvaged ? "The saved progress was damaged and has been repaired."
                               : "The saved progress could not be read; the game starts afresh.";
        }
    }
}

}  // namespace corvela::backends

/*
 * Opens the preferences database, rebuilds it from whatever checked rows can be found when it is
 * damaged, and writes its last good copy. OpenStoreFile takes the raw bytes of the database, its
 * log and the good copy, then lets MakeReady judge the file and ReadCheckedRows collect its rows.
 * A sound store is returned as it is; otherwise the rows are merged by sequence number and written
 * to a new store, the old file having been moved aside. The helpers report SQLite errors as
 * SqlFailure, whose code decides between reporting a store in use, giving up, and replacing the
 * file.
 */
#include "StoreFile.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace corvela::backends {
namespace {

// "CRVP" in the database header tells our stores from other SQLite files.
constexpr sqlite3_int64 kApplicationId = 0x43525650;
// 1 had no check and no sequence number on its rows.
constexpr sqlite3_int64 kLayoutVersion = 2;

// Small pages keep each write's frame in the WAL small: the store is a thousand short rows.
constexpr int kNewPageSize = 1024;

// What is read of a file to look for rows beyond SQLite's reach; a store is some 100 KB.
constexpr std::uintmax_t kLongestScannedFile = 16u << 20;
// A log no longer than its header holds no frame, so OpenStoreFile does not count it as a log with
// something to save.
constexpr std::size_t kWalHeaderSize = 32;

// Thrown by the helpers below and caught inside OpenStoreFile, which turns it into
// std::runtime_error or PreferencesStoreInUse, or into the reason for replacing the file. It does
// not derive from std::exception, so a new caller of these helpers has to catch it by this type.
struct SqlFailure {
    int code;
    std::string text;
};

// OpenConnection turns extended result codes on, so the low byte must be cut out before comparing:
// SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff gives 5, which is SQLITE_BUSY.
bool MeansInUse(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only these codes let OpenStoreFile replace the file. Adding one that a sound store can also
// give, such as an I/O error, would set good data aside.
bool MeansNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Runs one or more statements separated by semicolons and stops at the first that fails. SQLite
// allocates the message, so it is copied before sqlite3_free, and it may be null, in which case
// the code's general text serves.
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
    // Owned before the check, so that both ways out finalize it; after a failed prepare it is
    // null, which the handle accepts.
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
        // No row where one is due counts as SQLITE_FORMAT, which MeansNotAStore accepts: the file
        // is then replaced instead of the start failing.
        throw SqlFailure{code == SQLITE_DONE ? SQLITE_FORMAT : code, LastError(db)};
    }
    return statement;
}

sqlite3_int64 QueryInt(sqlite3* db, const char* sql) {
    // The temporary handle lives to the end of the full expression, so the column is read before
    // its statement is finalized.
    return sqlite3_column_int64(QueryRow(db, sql).get(), 0);
}

std::string QueryText(sqlite3* db, const char* sql) {
    // The statement owns the text and must stay alive until the string returned has copied it. A
    // NULL column becomes an empty string.
    StatementHandle row = QueryRow(db, sql);
    const unsigned char* text = sqlite3_column_text(row.get(), 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void UseWalAndSync(sqlite3* db, SyncMode sync) {
    if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal") {
        throw SqlFailure{SQLITE_ERROR, "the file system does not allow a WAL journal"};
    }
    Exec(db, sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // A checkpoint syncs the WAL written since the last one, and a frame that runs it
    // waits: 50 pages of 1 KB keep that well under a millisecond. After each checkpoint
    // the WAL is cut back, so the store's files stay small on a small disk.
    Exec(db, "PRAGMA wal_autocheckpoint=50");
    // With 1 KB pages, 50 frames of 1024 + 24 bytes and the 32 byte header come to 52432 bytes, so
    // a log of the usual length fits below this limit.
    Exec(db, "PRAGMA journal_size_limit=65536");
}

// The value column has no declared type, so SQLite keeps an integer as an integer and a text as a
// text: the text "12" does not come back as a number. Reading picks the variant's alternative from
// that stored type.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value, seq INTEGER NOT NULL,"
    " sum INTEGER NOT NULL) WITHOUT ROWID;";

// Table, application id and layout version go in with one transaction. If the game is killed
// halfway the schema is still empty, and the next MakeReady creates the layout again instead of
// meeting a table without its id.
void CreateLayout(sqlite3* db) {
    const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                            "PRAGMA application_id = " + std::to_string(kApplicationId) +
                            ";PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";COMMIT;";
    Exec(db, sql.c_str());
}

// Binds all four parameters, so nothing of the row before stays in a reused statement. A deletion
// is bound as NULL but keeps its sequence number and check, as it must still win over older
// versions of its key.
void BindRow(sqlite3_stmt* insert, const std::string& key, const StoredRow& row) {
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (!row.value) {
        sqlite3_bind_null(insert, 2);
    } else if (const auto* number = std::get_if<sqlite3_int64>(&*row.value)) {
        sqlite3_bind_int64(insert, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(*row.value);
        sqlite3_bind_text(insert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(insert, 3, row.seq);
    sqlite3_bind_int64(insert, 4, RowCheck(key, row));
}

// Replaces a row of the same key without comparing sequence numbers, so the caller must have
// settled which version is newest. It opens no transaction either: WriteRows and BringToLayout2
// put one around it.
void InsertRows(sqlite3* db, const StoredRows& rows) {
    StatementHandle insert = Prepare(
        db, "INSERT OR REPLACE INTO preferences (key, value, seq, sum) VALUES (?1, ?2, ?3, ?4)");
    for (const auto& [key, row] : rows) {
        BindRow(insert.get(), key, row);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            throw SqlFailure{sqlite3_errcode(db), LastError(db)};
        }
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(insert.get());
    }
}

void WriteRows(sqlite3* db, const StoredRows& rows) {
    Exec(db, "BEGIN IMMEDIATE");
    try {
        InsertRows(db, rows);
    } catch (const SqlFailure&) {
        // InsertRows has finalized its statement by the time the exception arrives here. The
        // rollback's own result is ignored so that the first failure is the one reported.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Exec(db, "COMMIT");
}

// A store of the first layout gets its rows' checks, in order of the keys.
void BringToLayout2(sqlite3* db, platform::Log& log) {
    // The rows are held in memory while the table is dropped and made again. Those whose key is
    // not text, or whose value is neither integer nor text, are not carried over.
    StoredRows rows;
    StatementHandle select = Prepare(db, "SELECT key, value FROM preferences");
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
            continue;
        }
        const unsigned char* key = sqlite3_column_text(select.get(), 0);
        StoredRow row;
        // Numbers start at 1, because ReadCheckedRows refuses a sequence number of 0 or less. A
        // skipped row uses none up: after two rows kept, the next one gets 3 however many were
        // passed over.
        row.seq = static_cast<sqlite3_int64>(rows.size()) + 1;
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            row.value = sqlite3_column_int64(select.get(), 1);
        } else if (sqlite3_column_type(select.get(), 1) == SQLITE_TEXT) {
            row.value =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                            static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)));
        } else {
            continue;
        }
        rows.emplace(reinterpret_cast<const char*>(key), std::move(row));
    }
    if (code != SQLITE_DONE) {
        throw SqlFailure{code, LastError(db)};
    }
    // SQLite will not drop a table that a statement is still reading, so the select is finalized
    // first.
    select.reset();
    // The drop, the new table, its rows and the version number commit together: an interrupted
    // change leaves a complete layout 1, which the next start converts.
    Exec(db, "BEGIN IMMEDIATE");
    try {
        Exec(db, "DROP TABLE preferences");
        Exec(db, kCreateTable);
        InsertRows(db, rows);
        Exec(db, ("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
    } catch (const SqlFailure&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Exec(db, "COMMIT");
    log.Write("Preferences: the store's " + std::to_string(rows.size()) +
              " values now carry a check each (layout 1 to 2)");
}

// Looks before it changes anything, so that another program's database is set
// aside exactly as it was. Returns why the file is unusable, or nothing.
std::optional<std::string> MakeReady(sqlite3* db, SyncMode sync, platform::Log& log) {
    // Before the first read, so that the lock and the in-memory WAL index apply.
    Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
    // An empty schema means a file just created, or one whose layout was never committed.
    if (QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) {
        // Has to come before WAL mode, in which SQLite no longer changes the page size. A store
        // that already has a table keeps the size it was made with.
        Exec(db, ("PRAGMA page_size=" + std::to_string(kNewPageSize)).c_str());
        UseWalAndSync(db, sync);
        CreateLayout(db);
        return std::nullopt;
    }
    if (QueryInt(db, "PRAGMA application_id") != kApplicationId) {
        return "another program's database";
    }
    const sqlite3_int64 version = QueryInt(db, "PRAGMA user_version");
    if (version != kLayoutVersion && version != 1) {
        return "layout version " + std::to_string(version) + " is not " +
               std::to_string(kLayoutVersion);
    }
    if (std::string check = QueryText(db, "PRAGMA quick_check(1)"); check != "ok") {
        return "damaged: " + check;
    }
    try {
        // Only compiled, never stepped: preparing fails if the table or one of the two columns is
        // missing. Both layouts have these columns, so the test holds before a conversion too.
        Prepare(db, "SELECT key, value FROM preferences");
    } catch (const SqlFailure& failure) {
        return "no table of preferences: " + failure.text;
    }
    // The first step that may write to an existing file, hence after all the checks above.
    UseWalAndSync(db, sync);
    if (version == 1) {
        BringToLayout2(db, log);
    }
    return std::nullopt;
}

// A key as a log line can quote it: printable, and short.
std::string Quoted(const unsigned char* text, int size) {
    constexpr int kLongest = 40;
    std::string quoted = "\"";
    for (int i = 0; text != nullptr && i < size && i < kLongest; ++i) {
        const unsigned char c = text[i];
        // Works byte by byte, so a character of two bytes in UTF-8 shows as two question marks,
        // and a quote inside the key becomes one too. The result cannot break out of its quotes or
        // its log line.
        quoted += c >= 0x20 && c < 0x7f && c != '"' ? static_cast<char>(c) : '?';
    }
    return quoted + (size > kLongest ? "...\"" : "\"");
}

// Every row SQLite reads whose check holds; returns how many do not, and names a few.
int ReadCheckedRows(sqlite3* db, StoredRows& rows, std::string& named) {
    StatementHandle select = Prepare(db, "SELECT key, value, seq, sum FROM preferences");
    int bad = 0;
    const auto refuse = [&](sqlite3_stmt* s) {
        // Counts each refused row but names the first three: with five bad rows the caller gets 5
        // and three keys.
        if (++bad <= 3) {
            named += (bad > 1 ? ", " : "") +
                     Quoted(sqlite3_column_text(s, 0), sqlite3_column_bytes(s, 0));
        }
    };
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        const int valueType = sqlite3_column_type(s, 1);
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT ||
            sqlite3_column_type(s, 2) != SQLITE_INTEGER ||
            sqlite3_column_type(s, 3) != SQLITE_INTEGER ||
            (valueType != SQLITE_INTEGER && valueType != SQLITE_TEXT && valueType != SQLITE_NULL)) {
            refuse(s);
            continue;
        }
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        StoredRow row;
        if (valueType == SQLITE_INTEGER) {
            row.value = sqlite3_column_int64(s, 1);
        } else if (valueType == SQLITE_TEXT) {
            row.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        }
        row.seq = sqlite3_column_int64(s, 2);
        // The check is computed from the key and the row as read, so a change in the value or the
        // number shows here. A refused row stays out of the result, and OpenStoreFile may still
        // find a sound version of its key elsewhere.
        if (row.seq <= 0 || sqlite3_column_int64(s, 3) != RowCheck(key, row)) {
            refuse(s);
            continue;
        }
        KeepNewest(rows, key, row);
    }
    if (code != SQLITE_DONE) {
        // Rows collected so far stay in the caller's map, so when damage ends the walk early
        // OpenStoreFile still merges what was read before it.
        throw SqlFailure{code, LastError(db)};
    }
    return bad;
}

// Gives an empty string for a file that is missing or longer than the limit, so the search for
// rows finds nothing in it.
std::string ReadScanned(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLongestScannedFile) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "disk I/O error" says little: whether the file or its folder refuses writes says more.
std::string WhyUnwritable(const std::filesystem::path& file) {
    // SQLite creates its log beside the database, so the folder needs write access as well as the
    // file. A bare file name has no parent path and means the current folder.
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

// The connection is opened without SQLite's own mutex, so no two threads may use it at the same
// time.
DatabaseHandle OpenConnection(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails, and that one must be closed
    // too. It is null only when there was no memory for it, where the error text has to come from
    // the code.
    DatabaseHandle db(raw);
    if (code != SQLITE_OK) {
        throw std::runtime_error("cannot open the preferences store " + file.string() + ": " +
                                 (raw != nullptr ? LastError(raw) : sqlite3_errstr(code)));
    }
    // SQLite may open a write-protected file for reading only and still report success, so this
    // has to be asked for separately.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        throw std::runtime_error("the preferences store " + file.string() +
                                 " is read-only: the game cannot keep its progress there");
    }
    sqlite3_extended_result_codes(raw, 1);
    // Never wait for a lock: a second game running is an error to report now.
    sqlite3_busy_timeout(raw, 0);
    return db;
}

// The stamp counts whole seconds, so a second file set aside within the same second gets "-2"
// after it, and a third "-3".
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

// The connection to the file must be closed before this. If the database itself cannot be renamed
// it throws, since opening the same path again would only meet the unusable file.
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

// Rows without a value are deletions. A store of nothing but those has no preference to give back,
// and OpenStoreFile then reports Lost.
bool HasLiveValue(const StoredRows& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& entry) { return entry.second.value.has_value(); });
}

}  // namespace

// In the store's own folder, so the rename in WriteGoodCopy stays within one file system.
std::filesystem::path GoodCopyName(const std::filesystem::path& file) {
    return file.string() + ".last-good";
}

OpenedStore OpenStoreFile(const std::filesystem::path& file, SyncMode sync, platform::Log& log,
                          platform::StoreNotice* notice) {
    std::error_code ignored;
    // A failure is ignored here because opening the database in a missing folder fails next, with
    // a message that names the file.
    std::filesystem::create_directories(file.parent_path(), ignored);

    // Read before SQLite touches anything: opening may drop what it cannot use of the log.
    const std::filesystem::path walFile = file.string() + "-wal";
    const std::string mainBytes = ReadScanned(file);
    const std::string walBytes = ReadScanned(walFile);
    const bool hadFile = std::filesystem::exists(file, ignored);
    // Rows SQLite may not read: a frame of the log that holds a newer one than SQLite
    // gives means damage; a transaction the log never committed does not.
    const WalParts wal = SplitWal(walBytes);
    StoredRows inFiles;
    FindCheckedRows(mainBytes, inFiles);
    FindCheckedRows(wal.beyondReach, inFiles);
    StoredRows inCopy;
    FindCheckedRows(ReadScanned(GoodCopyName(file)), inCopy);

    OpenedStore store;
    std::string reason;
    bool readable = false;  // the file is a sound store of ours, whatever its rows say
    if (mainBytes.empty() && walBytes.size() > kWalHeaderSize) {
        reason = "an empty file beside its write-ahead log";
    } else {
        store.db = OpenConnection(file);
        try {
            if (std::optional<std::string> problem = MakeReady(store.db.get(), sync, log)) {
                reason = *problem;
            } else {
                readable = true;
                std::string named;
                if (const int bad = ReadCheckedRows(store.db.get(), store.rows, named); bad > 0) {
                    reason = std::to_string(bad) + " values fail their check: " + named;
                }
            }
        } catch (const SqlFailure& failure) {
            if (MeansInUse(failure.code)) {
                throw PreferencesStoreInUse("the preferences store " + file.string() +
                                            " is in use by another running copy of the game");
            }
            // A full disk, an I/O error or missing rights say nothing against the data. Throwing
            // leaves the file where it is, instead of starting an empty store in place of a sound
            // one.
            if (!MeansNotAStore(failure.code)) {
                throw std::runtime_error("cannot open the preferences store " + file.string() +
                                         ": " + failure.text + WhyUnwritable(file));
            }
            reason = failure.text;
        }
    }
    // Each write takes the next sequence number, so a larger one elsewhere proves that SQLite is
    // missing something. If it reads up to 40 and a log frame holds 41, the store is rebuilt; 40
    // against 40 passes.
    const sqlite3_int64 last = LastSeq(store.rows);
    if (reason.empty() && LastSeq(inFiles) > last) {
        reason = "its files hold newer values than SQLite reads (a damaged write-ahead log)";
    }
    if (reason.empty() && LastSeq(inCopy) > last) {
        reason = "it is older than its last good copy";
    }
    if (reason.empty()) {
        // The caller's notice is not touched on this path, so it keeps the value it was set to.
        return store;
    }

    // The newest checked version of every key, the store's own before the copy's.
    FindCheckedRows(wal.committed, inFiles);
    // The order of merging decides the counts: the store's own rows go in first, then those from
    // the files' bytes, then the copy's. A version found in both files and copy is therefore
    // credited to the files, and fromCopy stays 0 unless the copy added something.
    StoredRows merged = std::move(store.rows);
    int fromFiles = 0;
    int fromCopy = 0;
    for (const auto& [key, row] : inFiles) {
        fromFiles += KeepNewest(merged, key, row) ? 1 : 0;
    }
    for (const auto& [key, row] : inCopy) {
        fromCopy += KeepNewest(merged, key, row) ? 1 : 0;
    }
    // With the store missing and a good copy present, OpenConnection and MakeReady have just made
    // an empty store, which is older than the copy. The copy's rows are then written straight into
    // it.
    const bool keepFile = readable && !hadFile;  // made just now: nothing to set aside
    if (!keepFile) {
        // Closed first, so that SQLite no longer has the files open while they are renamed and a
        // new database takes their path.
        store.db.reset();
        if (hadFile || std::filesystem::exists(walFile, ignored)) {
            MoveAside(file, reason, log);
        }
        store.db = OpenConnection(file);
        try {
            // A second problem throws instead of moving another file aside, so the recovery runs
            // once at most. The std::runtime_error passes the catch below, which takes only
            // SqlFailure.
            if (std::optional<std::string> problem = MakeReady(store.db.get(), sync, log)) {
                throw std::runtime_error("a new preferences store at " + file.string() +
                                         " is unusable too: " + *problem);
            }
        } catch (const SqlFailure& failure) {
            throw std::runtime_error("cannot make a new preferences store at " + file.string() +
                                     ": " + failure.text + WhyUnwritable(file));
        }
    }
    try {
        WriteRows(store.db.get(), merged);
    } catch (const SqlFailure& failure) {
        throw std::runtime_error("cannot write what was saved of the preferences store " +
                                 file.string() + ": " + failure.text + WhyUnwritable(file));
    }
    // The caller gets the merged rows, deletions included, and SqlitePreferences goes on numbering
    // from their last sequence number, so its next write is newer than anything recovered.
    store.rows = std::move(merged);
    platform::StoreNotice told = platform::StoreNotice::Lost;
    if (HasLiveValue(store.rows)) {
        told = fromCopy > 0 ? platform::StoreNotice::Restored : platform::StoreNotice::Repaired;
        // A store set aside has said why; one kept in place says it here.
        const std::string why = keepFile ? " store " + file.string() + ": " + reason + ";" : ":";
        log.Write("Preferences" + why + " kept " + std::to_string(store.rows.size()) + " keys, " +
                  std::to_string(fromFiles) +
                  " of them found only in the damaged files' bytes and " +
                  std::to_string(fromCopy) + " from the last good copy");
    }
    if (notice != nullptr) {
        *notice = told;
    }
    return store;
}

// Copies into a ".new" file and renames it over the last copy only when complete, so a failure at
// any earlier step leaves that copy as it was. It copies what the database holds, which is why
// KeepGoodCopy flushes first and does not call this while writes are pending.
bool WriteGoodCopy(sqlite3* db, const std::filesystem::path& file, platform::Log& log) {
    const std::filesystem::path copy = GoodCopyName(file);
    const std::filesystem::path fresh = copy.string() + ".new";
    std::error_code ignored;
    // A file left by an interrupted attempt would otherwise be opened as the target.
    std::filesystem::remove(fresh, ignored);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DatabaseHandle target(raw);
    bool done = false;
    std::string error = "cannot create it";
    if (raw != nullptr) {
        if (sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main")) {
            // -1 copies all remaining pages in one call. Its result need not be read here, because
            // sqlite3_backup_finish leaves a failure on the target connection, where the next
            // check finds it, as it does when the backup could not start.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        done = sqlite3_errcode(raw) == SQLITE_OK;
        error = LastError(raw);
    }
    // Closes the new file before it is renamed. The error code and text had to be taken from the
    // connection before this.
    target.reset();
    if (done) {
        std::error_code renamed;
        std::filesystem::rename(fresh, copy, renamed);
        done = !renamed;
        if (renamed) {
            error = renamed.message();
        }
    }
    if (!done) {
        // The target may have left a journal or log of its own beside the unfinished file, so
        // those names are cleared too.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::remove(fresh.string() + suffix, ignored);
        }
        log.Write("Preferences: could not write the last good copy " + copy.string() + ": " +
                  error + "; the one before stays");
    }
    return done;
}

}  // namespace corvela::backends

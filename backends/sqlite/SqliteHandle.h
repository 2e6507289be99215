#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace corvela::backends {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// SQLite's own words for the last failure on `db`.
inline std::string LastError(sqlite3* db) {
    return sqlite3_errmsg(db);
}

}  // namespace corvela::backends

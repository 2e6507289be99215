#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace corvela::backends {

// One key's latest state in a store file: its value, or that it was deleted. `seq` orders
// every write the store ever took, so of two versions of a key the higher is the newer.
struct StoredRow {
    std::optional<std::variant<sqlite3_int64, std::string>> value;  // none: deleted
    sqlite3_int64 seq = 0;
};

using StoredRows = std::map<std::string, StoredRow, std::less<>>;

// The check each row carries: a bad key, value or sequence number never passes as good.
sqlite3_int64 RowCheck(std::string_view key, const StoredRow& row);

// Keeps `row` if `rows` has no version of `key` as new. Returns whether it was kept.
bool KeepNewest(StoredRows& rows, std::string_view key, const StoredRow& row);

// Every row whose check holds, found by its bytes anywhere in `bytes` (a store file, its
// write-ahead log, a copy), whatever became of the pages around it: pages SQLite no longer
// reaches, frames it skips after a damaged one, cells no pointer leads to. Of a key found
// more than once the newest is kept. Rows too long for one page are not found.
void FindCheckedRows(std::string_view bytes, StoredRows& rows);

// What a write-ahead log holds: the frames SQLite reads (up to its last commit), and those
// it cannot reach behind a damaged frame. A log that ends in frames of an earlier round, or
// of a transaction never committed, has nothing beyond reach.
struct WalParts {
    std::string committed;
    std::string beyondReach;
};
WalParts SplitWal(std::string_view wal);

// The highest sequence number in `rows`, 0 for none.
sqlite3_int64 LastSeq(const StoredRows& rows);

}  // namespace corvela::backends

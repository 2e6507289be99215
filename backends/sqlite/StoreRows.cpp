/*
 * Finds preference rows in raw store bytes, without asking SQLite, and accepts them by their hash.
 * FindCheckedRows tries ReadRecord at successive offsets; a record that parses and whose stored
 * check equals RowCheck goes to KeepNewest, which settles duplicates by sequence number. SplitWal
 * cuts a write-ahead log into page data that can be searched in the same way. No state is kept
 * between calls: results live in the containers the caller holds.
 */
#include "StoreRows.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace corvela::backends {
namespace {

// The 64-bit FNV-1a constants. Checks made with them are stored in the rows, so changing them
// would make existing rows fail.
constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
}

// Feeds the number in as eight bytes, lowest first, so the hash does not depend on the machine's
// byte order.
void Mix(std::uint64_t& hash, sqlite3_int64 number) {
    auto bits = static_cast<std::uint64_t>(number);
    std::array<char, 8> bytes{};
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xffu);
        bits >>= 8;
    }
    Mix(hash, std::string_view(bytes.data(), bytes.size()));
}

// SQLite's record format: big-endian varints, then the values their serial types give.
struct RecordReader {
    std::string_view bytes;
    std::size_t at;

    // Each byte gives seven bits, highest first, and its top bit says that more follow; a ninth
    // byte gives all eight of its bits. For example 0x81 0x00 reads as 128. Returns false when the
    // bytes run out.
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= bytes.size()) {
                return false;
            }
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            if (i == 8) {
                value = (value << 8) | byte;
                return true;
            }
            value = (value << 7) | (byte & 0x7fu);
            if ((byte & 0x80u) == 0) {
                return true;
            }
        }
        return true;
    }
};

// Type 7 is a float, which our rows do not use; 8 and 9 stand for the constants 0 and 1 and take
// no bytes in the body.
bool IsIntegerType(std::uint64_t type) {
    return (type >= 1 && type <= 6) || type == 8 || type == 9;
}

bool IsTextType(std::uint64_t type) {
    return type >= 13 && type % 2 == 1;
}

// From 12 up the length is part of the type: 19 is text of (19 - 12) / 2 = 3 bytes. Types 10 and
// 11 would wrap below zero, so callers check the type first.
std::size_t SizeOf(std::uint64_t type) {
    static constexpr std::array<std::size_t, 10> kSizes = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < kSizes.size()) {
        return kSizes[type];
    }
    return static_cast<std::size_t>((type - 12) / 2);
}

sqlite3_int64 IntegerOf(std::string_view bytes, std::uint64_t type) {
    if (type == 8) {
        return 0;
    }
    if (type == 9) {
        return 1;
    }
    const std::size_t size = SizeOf(type);
    // Starting with all ones when the top bit is set extends the sign: type 2 with bytes FF FE
    // gives -2.
    std::uint64_t bits = static_cast<unsigned char>(bytes[0]) >= 0x80 ? ~std::uint64_t{0} : 0;
    for (std::size_t i = 0; i < size; ++i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<sqlite3_int64>(bits);
}

// The row whose record starts at `at`, when it is one of ours and its check holds.
bool ReadRecord(std::string_view bytes, std::size_t at, std::string& key, StoredRow& row) {
    constexpr std::size_t kLongestKey = 256;
    RecordReader reader{bytes, at};
    std::uint64_t headerSize = 0;
    // The smallest header is five bytes: its own size and four one-byte types.
    if (!reader.Varint(headerSize) || headerSize < 5 || headerSize > 32) {
        return false;
    }
    const std::size_t headerEnd = at + static_cast<std::size_t>(headerSize);
    std::array<std::uint64_t, 4> types{};
    for (std::uint64_t& type : types) {
        if (reader.at >= headerEnd || !reader.Varint(type)) {
            return false;
        }
    }
    // The last varint may have run past the header's end, so the position must match exactly. The
    // columns are key, value, sequence number and check; a value of type 0 is NULL, which marks a
    // deletion.
    if (reader.at != headerEnd || !IsTextType(types[0]) || SizeOf(types[0]) > kLongestKey ||
        !(types[1] == 0 || IsIntegerType(types[1]) || IsTextType(types[1])) ||
        !IsIntegerType(types[2]) || !IsIntegerType(types[3])) {
        return false;
    }
    std::size_t body = headerEnd;
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t size = SizeOf(types[i]);
        // Comparing with what is left stops a huge length, read from stray bytes, before it is
        // used.
        if (body > bytes.size() || bytes.size() - body < size) {
            return false;
        }
        fields[i] = bytes.substr(body, size);
        body += size;
    }
    row.value.reset();
    if (IsIntegerType(types[1])) {
        row.value = IntegerOf(fields[1], types[1]);
    } else if (IsTextType(types[1])) {
        row.value = std::string(fields[1]);
    }
    row.seq = IntegerOf(fields[2], types[2]);
    key.assign(fields[0]);
    // The key and row are already filled in when the check fails, so the caller must ignore them
    // on false.
    return row.seq > 0 && IntegerOf(fields[3], types[3]) == RowCheck(key, row);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// SQLite's running checksum of the log, over 8 bytes at a time.
struct WalChecksum {
    bool bigEndian;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;

    std::uint32_t Word(std::string_view bytes, std::size_t at) const {
        const std::uint32_t big = BigEndian32(bytes, at);
        return bigEndian ? big
                         : ((big & 0xffu) << 24) | ((big & 0xff00u) << 8) | ((big >> 8) & 0xff00u) |
                               (big >> 24);
    }
    // The sums carry over from one call to the next, so the order of calls matters. From zero, the
    // words 1 and 2 give s0 = 1 and s1 = 3.
    void Add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            s0 += Word(bytes, at) + s1;
            s1 += Word(bytes, at + 4) + s0;
        }
    }
};

}  // namespace

WalParts SplitWal(std::string_view wal) {
    constexpr std::size_t kHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    WalParts parts;
    if (wal.size() < kHeader) {
        return parts;
    }
    const std::uint32_t magic = BigEndian32(wal, 0);
    std::size_t pageSize = BigEndian32(wal, 8);
    // An unusable page size is replaced, so that the walk still has a frame length when the header
    // is damaged.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        pageSize = 1024;
    }
    // The lowest bit of the magic number picks the byte order for the checksum words; the header
    // fields themselves are big-endian either way.
    WalChecksum sum{(magic & 1u) != 0};
    sum.Add(wal.substr(0, 24));
    bool valid = (magic & ~1u) == 0x377f0682u && sum.s0 == BigEndian32(wal, 24) &&
                 sum.s1 == BigEndian32(wal, 28);
    const std::uint32_t salt1 = BigEndian32(wal, 16);
    const std::uint32_t salt2 = BigEndian32(wal, 20);
    std::size_t committedEnd = 0;  // frames [0, committedEnd) are read by SQLite
    // Stays 0 when the header itself fails, so that frames count from the first one.
    std::size_t firstBad = 0;
    // A partly written last frame is dropped by the division: with 4096-byte pages a frame takes
    // 4120 bytes, and a log of 8372 bytes has two.
    std::size_t frames = (wal.size() - kHeader) / (kFrameHeader + pageSize);
    bool laterOfThisRound = false;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = kHeader + i * (kFrameHeader + pageSize);
        // SQLite changes the salts when it starts the log over, so leftover frames of an earlier
        // round do not match the header.
        const bool sameRound =
            BigEndian32(wal, at + 8) == salt1 && BigEndian32(wal, at + 12) == salt2;
        if (valid) {
            // The sum runs on from the header through every frame before this one. Once a frame
            // fails, nothing after it can be verified, and `valid` stays false.
            sum.Add(wal.substr(at, 8));
            sum.Add(wal.substr(at + kFrameHeader, pageSize));
            valid = sameRound && sum.s0 == BigEndian32(wal, at + 16) &&
                    sum.s1 == BigEndian32(wal, at + 20);
            // A nonzero size field marks the frame that ends a transaction; valid frames after the
            // last such frame are not committed.
            if (valid && BigEndian32(wal, at + 4) != 0) {
                committedEnd = i + 1;
            }
            if (!valid) {
                firstBad = i;
            }
        }
        // A damaged header's salts match nothing: then every frame that commits counts.
        if (!valid && i >= firstBad && (sameRound || BigEndian32(wal, at + 4) != 0)) {
            laterOfThisRound = true;
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = kHeader + i * (kFrameHeader + pageSize) + kFrameHeader;
        if (i < committedEnd) {
            // Only page data is copied, without frame headers, so the pages lie back to back.
            parts.committed.append(wal.substr(at, pageSize));
        } else if (laterOfThisRound && i >= firstBad) {
            parts.beyondReach.append(wal.substr(at, pageSize));
        }
    }
    return parts;
}

sqlite3_int64 RowCheck(std::string_view key, const StoredRow& row) {
    std::uint64_t hash = kFnvBasis;
    Mix(hash, key);
    // The length is given because a plain "\0" would convert to an empty view. The zero byte ends
    // the key, and the letters below keep a number apart from a text made of the same bytes.
    Mix(hash, std::string_view("\0", 1));
    if (!row.value) {
        Mix(hash, "n");
    } else if (const auto* number = std::get_if<sqlite3_int64>(&*row.value)) {
        Mix(hash, "i");
        Mix(hash, *number);
    } else {
        Mix(hash, "t");
        Mix(hash, std::get<std::string>(*row.value));
    }
    Mix(hash, row.seq);
    return static_cast<sqlite3_int64>(hash);
}

bool KeepNewest(StoredRows& rows, std::string_view key, const StoredRow& row) {
    const auto found = rows.find(key);
    if (found == rows.end()) {
        rows.emplace(std::string(key), row);
        return true;
    }
    // On equal sequence numbers the version already held stays.
    if (found->second.seq < row.seq) {
        found->second = row;
        return true;
    }
    return false;
}

void FindCheckedRows(std::string_view bytes, StoredRows& rows) {
    std::string key;
    // Written as a sum because size() - 5 would wrap on shorter input. A hit does not skip ahead;
    // the search goes on at the next byte.
    for (std::size_t at = 0; at + 5 < bytes.size(); ++at) {
        StoredRow row;
        if (ReadRecord(bytes, at, key, row)) {
            KeepNewest(rows, key, row);
        }
    }
}

sqlite3_int64 LastSeq(const StoredRows& rows) {
    sqlite3_int64 last = 0;
    // Deleted keys count too, since a deletion takes a sequence number as well.
    for (const auto& [key, row] : rows) {
        last = std::max(last, row.seq);
    }
    return last;
}

}  // namespace corvela::backends

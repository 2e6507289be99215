#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "../ScratchDirectory.h"
#include "fake/RecordingLog.h"
#include "sqlite/SqlitePreferences.h"
#include "sqlite/StoreFile.h"

namespace corvela::backends {
namespace {

using test_support::ScratchDirectory;
using Entries = std::map<std::string, std::variant<int, std::string>>;

const char* const kSizes[] = {"Classic5", "Classic6", "Classic7", "Classic8",
                              "Bridges5", "Bridges6", "Bridges7", "Bridges8",
                              "Greedy5",  "Greedy6",  "Greedy7",  "Greedy8"};

// Weeks of play: the best stars of a thousand levels, every pack's count, the counters.
void PlayWeeks(platform::Preferences& prefs) {
    int levels = 0;
    for (const char* size : kSizes) {
        const int played = std::string(size).starts_with("Classic") ? 150 : 67;
        for (int level = 1; level <= played && levels < 1000; ++level, ++levels) {
            prefs.SetInt(std::string(size) + "lvl" + std::to_string(level), 1 + level % 3);
        }
        prefs.SetInt(std::string(size) + "Done", std::min(played, 1000 - levels + played));
    }
    prefs.SetInt("Hints", 7);
    prefs.SetInt("HintsUsed", 31);
    prefs.SetInt("Tutorialed", 1);
    prefs.SetString("LastVisit", "2026-12-01");
    prefs.SetInt("LastVisitCount", 4);
    prefs.SetString("LastVisitDaily", "2026-11-30");
    prefs.SetInt("LastVisitDailyCount", 0);
    prefs.SetInt("Sound", 1);
    prefs.SetInt("Music", 0);
    prefs.SetString("RateSug", "2026-11-28T10:00:00");
}

// What changes after the last completed level: a level half played.
void PlayHalfALevel(platform::Preferences& prefs) {
    prefs.SetString("Greedy6Save", "3,2,0-0,0-1,0-2\n4,2,1-0,1-1,1-2,1-3");
    prefs.SetString("Greedy6OpenedCells", "");
    prefs.SetInt("Greedy6MoveCount", 2);
    prefs.SetString("Greedy6InputUsed", std::string(std::size_t{35} * 2, '0').replace(0, 1, "1"));
    prefs.SetInt("Hints", 6);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Eight bytes of the file changed at offsets fixed by the seed.
void Flip(const std::filesystem::path& file, unsigned seed) {
    std::string bytes = ReadBytes(file);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> offset(0, bytes.size() - 1);
    std::uniform_int_distribution<int> mask(1, 255);
    for (int i = 0; i < 8; ++i) {
        char& byte = bytes[offset(random)];
        byte = static_cast<char>(byte ^ mask(random));
    }
    WriteBytes(file, bytes);
}

struct Figures {
    int refused = 0;     // a start threw
    int lostAll = 0;     // the second start had none of the stars
    int silent = 0;      // values changed and the player was not told
    int lostBeyond = 0;  // a value neither the last nor the one of the last good copy
    int told = 0;        // the player was told
    int intact = 0;
};

// Each value is the last one, or when the player was told, the one of the last good copy.
void Classify(const Entries& last, const Entries& good, const Entries& found, bool told,
              Figures& figures) {
    int stars = 0;
    bool changed = false;
    bool beyond = false;
    std::map<std::string, bool> seen;
    for (const auto& [key, value] : found) {
        if (key.find("lvl") != std::string::npos) {
            ++stars;
        }
    }
    for (const Entries* side : {&last, &good}) {
        for (const auto& [key, value] : *side) {
            seen[key] = true;
        }
    }
    for (const auto& [key, unused] : seen) {
        const auto inLast = last.find(key);
        const auto inGood = good.find(key);
        const auto inFound = found.find(key);
        const bool asLast = inLast == last.end()
                                ? inFound == found.end()
                                : inFound != found.end() && inFound->second == inLast->second;
        const bool asGood = inGood == good.end()
                                ? inFound == found.end()
                                : inFound != found.end() && inFound->second == inGood->second;
        changed = changed || !asLast;
        beyond = beyond || (!asLast && !asGood);
    }
    for (const auto& [key, value] : found) {
        if (!seen.contains(key)) {
            changed = true;
            beyond = true;
        }
    }
    if (stars == 0) {
        ++figures.lostAll;
    }
    if (changed && !told) {
        ++figures.silent;
    }
    if (beyond) {
        ++figures.lostBeyond;
    }
    if (told) {
        ++figures.told;
    }
    if (!changed) {
        ++figures.intact;
    }
}

enum class Damage { StoreAtRest, WriteAheadLog };

// A store is made, closed (or, for the log, copied while open, as a killed game leaves it),
// damaged and started twice.
Figures Probe(Damage damage, int stores) {
    Figures figures;
    // The store is made once; each round damages its own copy of the files.
    ScratchDirectory made;
    const auto original = made / "preferences.db";
    const auto snapshot = made / "snapshot";
    Entries good;
    Entries last;
    {
        RecordingLog log;
        SqlitePreferences prefs(original, log);
        PlayWeeks(prefs);
        prefs.KeepGoodCopy();  // the last level completed
        good = prefs.Entries();
        PlayHalfALevel(prefs);
        prefs.Flush();
        last = prefs.Entries();
        if (damage == Damage::WriteAheadLog) {
            WriteBytes(snapshot, ReadBytes(original));
            WriteBytes(snapshot.string() + "-wal", ReadBytes(original.string() + "-wal"));
        }
    }
    const std::string storeBytes = ReadBytes(damage == Damage::WriteAheadLog ? snapshot : original);
    const std::string walBytes = ReadBytes(snapshot.string() + "-wal");
    const std::string copyBytes = ReadBytes(GoodCopyName(original));

    for (int round = 0; round < stores; ++round) {
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";
        WriteBytes(file, storeBytes);
        WriteBytes(GoodCopyName(file), copyBytes);
        if (damage == Damage::WriteAheadLog) {
            WriteBytes(file.string() + "-wal", walBytes);
            Flip(file.string() + "-wal", static_cast<unsigned>(round));
        } else {
            Flip(file, static_cast<unsigned>(round));
        }

        RecordingLog log;
        bool told = false;
        try {
            SqlitePreferences first(file, log);
            told = first.StartupNotice() != platform::StoreNotice::None;
        } catch (const std::exception&) {
            ++figures.refused;
        }
        try {
            SqlitePreferences second(file, log);
            told = told || second.StartupNotice() != platform::StoreNotice::None;
            Classify(last, good, second.Entries(), told, figures);
        } catch (const std::exception&) {
            ++figures.refused;
            ++figures.lostAll;
        }
    }
    return figures;
}

void Print(const char* name, const Figures& f, int stores) {
    std::printf(
        "%s, %d stores: %d refused to start, %d lost every star, %d changed silently, %d lost "
        "more than since the last good copy, %d told the player, %d intact\n",
        name, stores, f.refused, f.lostAll, f.silent, f.lostBeyond, f.told, f.intact);
}

struct ProbeCase {
    const char* name;
    Damage damage;
};

class DamagedStoreProbe : public ::testing::TestWithParam<ProbeCase> {};

// A hundred stores, eight bytes flipped in each: none refuses to start, none loses every
// star, none changes without telling the player, none loses more than the last good copy.
TEST_P(DamagedStoreProbe, EightFlippedBytesNeverSilentlyLoseProgress) {
    constexpr int kStores = 100;
    const Figures f = Probe(GetParam().damage, kStores);
    Print(GetParam().name, f, kStores);
    EXPECT_EQ(f.refused, 0);
    EXPECT_EQ(f.lostAll, 0);
    EXPECT_EQ(f.silent, 0);
    EXPECT_EQ(f.lostBeyond, 0);
}

INSTANTIATE_TEST_SUITE_P(Flips, DamagedStoreProbe,
                         ::testing::Values(ProbeCase{"StoreAtRest", Damage::StoreAtRest},
                                           ProbeCase{"WriteAheadLog", Damage::WriteAheadLog}),
                         [](const ::testing::TestParamInfo<ProbeCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace corvela::backends

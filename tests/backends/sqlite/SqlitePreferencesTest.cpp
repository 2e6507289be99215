/*
 * Checks on real files what the SQLite store keeps when its process is killed, its file is damaged
 * or edited, another process holds it, or the disk is full. A typical test opens a store in a
 * scratch directory, writes, then closes it or kills the child process that holds it, and opens
 * the same path again to compare what comes back. Children report through a pipe, so the parent
 * knows which writes had returned before it kills. Tests that alter the file do so between two
 * openings, and the startup notice, the recorded log and the files set aside show how the store
 * reacted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../ScratchDirectory.h"
#include "ChildProcess.h"
#include "fake/RecordingLog.h"
#include "sqlite/SqlitePreferences.h"
#include "sqlite/StoreFile.h"
#include "sqlite/StoreRows.h"

namespace corvela::backends {
namespace {

using test_support::ChildProcess;
using test_support::ScratchDirectory;
using ::testing::HasSubstr;

std::string Key(int i) {
    std::string key = "k";  // "k" + to_string trips a false -Wrestrict in g++ 12
    key += std::to_string(i);
    return key;
}

// A file that cannot be opened reads as an empty string; no error is raised.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Finds the files that the store renamed as unusable. Names containing "-wal" are left out, so a
// store moved together with its log counts once.
std::vector<std::filesystem::path> SetAside(const ScratchDirectory& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".unusable-") != std::string::npos &&
            name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Runs SQL on the file behind the store's back, as another program would.
void RunSql(const std::filesystem::path& file, const char* sql) {
    // sqlite3_open creates a missing file, which the case of another program's database relies on.
    // Callers run this while no store is open on the file. A failed ASSERT leaves only this
    // helper, not the test that called it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    // SQLite allocates the message, so SQLite must free it; on success the pointer is null and the
    // call does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Writes 300 values of 200 bytes, 60,000 bytes in all, so the file spans many pages and half of it
// still holds whole rows. The store closes on return, which lets the caller alter the file at
// once.
void MakeStoreWithManyKeys(const std::filesystem::path& file) {
    RecordingLog log;
    SqlitePreferences prefs(file, log);
    for (int i = 1; i <= 300; ++i) {
        prefs.SetString(Key(i), std::string(200, 'v'));
    }
}

struct KillCase {
    const char* name;
    SqliteStoreOptions options;
    // A report follows each write whose number is a multiple of this. With 8, the reports are 8,
    // 16, 24 and so on.
    int writesPerReport;
    // When commits wait for a flush, a write counts as stored only after Flush returns, so the
    // flush has to come before the report.
    bool flushBeforeReport;
};

// A writer killed inside a group of writes, or after it ended: the file has the whole group
// or none of it, and every write before the group.
TEST(SqlitePreferencesCrash, AGroupOfWritesSurvivesAKillWholeOrNotAtAll) {
    struct Case {
        const char* name;
        int ended;  // groups ended of the two opened, one inside the other
        bool kept;
    };
    for (const Case& c : {Case{"killed inside the group", 0, false},
                          Case{"killed inside the outer group", 1, false},
                          Case{"killed after the group", 2, true}}) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";
        ChildProcess writer([&](const ChildProcess::Report& report) {
            RecordingLog log;
            SqlitePreferences prefs(file, log);
            prefs.SetInt("before", 1);
            prefs.BeginWrites();
            prefs.SetString("Save", "3,2,0-0,0-1,0-2");
            prefs.BeginWrites();
            prefs.SetInt("MoveCount", 3);
            // With 0 neither group ends, with 1 only the inner one, with 2 both. Only the last
            // case may leave the writes in the file.
            for (int i = 0; i < c.ended; ++i) {
                prefs.EndWrites();
            }
            report(1);
            // The child sleeps with its store still open, so no destructor gets to end the group
            // or write anything before the kill.
            pause();
        });
        ASSERT_TRUE(writer.Started());
        int reported = 0;
        // The report comes after the last write of the child, so the kill cannot arrive too early
        // and make the test pass for the wrong reason.
        ASSERT_TRUE(writer.NextReport(reported));
        writer.Kill();
        // Waiting until the child is gone also releases its file locks, so the store opened next
        // does not find the file in use. The check rejects a child that ended by itself.
        ASSERT_TRUE(WIFSIGNALED(writer.Wait()));

        RecordingLog log;
        SqlitePreferences prefs(file, log);
        EXPECT_EQ(prefs.GetInt("before"), 1);
        EXPECT_EQ(prefs.HasKey("Save"), c.kept);
        EXPECT_EQ(prefs.HasKey("MoveCount"), c.kept);
    }
}

TEST(SqlitePreferencesCrash, EveryWriteThatReturnedSurvivesSigkill) {
    const KillCase cases[] = {
        {"each write", {CommitMode::EachWrite, SyncMode::Normal}, 1, false},
        {"on flush", {CommitMode::OnFlush, SyncMode::Normal}, 8, true},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";

        ChildProcess writer([&](const ChildProcess::Report& report) {
            RecordingLog log;
            SqlitePreferences prefs(file, log, c.options);
            // The bound is far beyond what is needed; the kill is meant to arrive while the child
            // is still writing.
            for (int i = 1; i <= 1'000'000; ++i) {
                prefs.SetInt(Key(i), i);
                if (i % c.writesPerReport == 0) {
                    if (c.flushBeforeReport) {
                        prefs.Flush();
                    }
                    report(i);
                }
            }
        });
        ASSERT_TRUE(writer.Started());

        int returned = 0;
        // Stops at the first report of 400 or more, or when the child has ended. With 8 writes per
        // report that is exactly 400, the 50th report.
        while (returned < 400 && writer.NextReport(returned)) {
        }
        writer.Kill();
        // Reports still in the pipe are of writes that returned before the kill.
        for (int more = 0; writer.NextReport(more);) {
            returned = more;
        }
        const int status = writer.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
        ASSERT_GE(returned, 400);

        RecordingLog log;
        SqlitePreferences prefs(file, log);
        EXPECT_THAT(log.Lines(), ::testing::IsEmpty());
        int kept = 0;
        // Counts the unbroken run of keys from k1 upwards. The fallback -1 can never equal a key's
        // number, so the first missing key stops the loop.
        while (prefs.GetInt(Key(kept + 1), -1) == kept + 1) {
            ++kept;
        }
        // More may be kept than was reported, because the kill can fall between a commit and its
        // report: 400 reported and 408 kept is a valid result.
        EXPECT_GE(kept, returned);
        // Looks past the first gap for a later write that survived. The window covers two further
        // groups and a little more: 18 keys with 8 writes per report, 4 keys with one.
        for (int i = kept + 1; i <= kept + 2 * c.writesPerReport + 2; ++i) {
            EXPECT_FALSE(prefs.HasKey(Key(i))) << "a write after a lost one survived: " << i;
        }
        if (c.flushBeforeReport) {
            // Gathered writes land together or not at all.
            EXPECT_EQ(kept % c.writesPerReport, 0);
        }
    }
}

struct DamageCase {
    const char* name;
    // Creates the file as well as damaging it, since the path does not exist yet when this is
    // called.
    std::function<void(const std::filesystem::path&)> damage;
    platform::StoreNotice notice;  // Repaired: rows were found in the file's bytes
};

TEST(SqlitePreferencesFile, UnusableFileIsMovedAsideUntouchedAndANewStoreStarts) {
    const DamageCase cases[] = {
        {"garbage",
         [](const std::filesystem::path& file) {
             // The bytes are computed from the index, so each run sees the same garbage. The first
             // is 0, which already rules out the text that an SQLite file starts with.
             std::ofstream out(file, std::ios::binary);
             for (int i = 0; i < 10000; ++i) {
                 out.put(static_cast<char>((i * 7919) % 251));
             }
         },
         platform::StoreNotice::Lost},
        {"cut inside the header",
         [](const std::filesystem::path& file) {
             MakeStoreWithManyKeys(file);
             // An SQLite header takes 100 bytes, so 60 leave neither a complete header nor a
             // single row to recover.
             std::filesystem::resize_file(file, 60);
         },
         platform::StoreNotice::Lost},
        {"cut in half",
         [](const std::filesystem::path& file) {
             MakeStoreWithManyKeys(file);
             // The header and the first pages remain, and rows can still be read from them. The
             // test expects k1 to be among those.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         },
         platform::StoreNotice::Repaired},
        {"another program's database",
         [](const std::filesystem::path& file) {
             // The foreign table holds the text 'k1', which is also what Key(1) returns. It must
             // not turn up as a key of the new store.
             RunSql(file,
                    "CREATE TABLE scores (name TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES ('k1', 1);");
         },
         platform::StoreNotice::Lost},
        {"ours without its table",
         [](const std::filesystem::path& file) {
             MakeStoreWithManyKeys(file);
             RunSql(file, "DROP TABLE preferences; CREATE TABLE notes (text);");
         },
         platform::StoreNotice::Lost},  // the dropped rows are wiped (secure delete)
        {"a newer layout of ours",
         [](const std::filesystem::path& file) {
             MakeStoreWithManyKeys(file);
             // The rows are intact and only the version number is unknown. The file must still be
             // set aside, with its rows carried into a new store.
             RunSql(file, "PRAGMA user_version = 99;");
         },
         platform::StoreNotice::Repaired},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";
        c.damage(file);
        // Taken after the damage and before the store sees the file, so the comparison below
        // proves that the file was moved without being changed.
        const std::string damaged = ReadBytes(file);

        RecordingLog log;
        {
            SqlitePreferences prefs(file, log);
            EXPECT_EQ(prefs.StartupNotice(), c.notice);
            if (c.notice == platform::StoreNotice::Repaired) {
                EXPECT_EQ(prefs.GetString(Key(1)), std::string(200, 'v'));
            } else {
                EXPECT_FALSE(prefs.HasKey(Key(1)));
            }
            prefs.SetInt("Fresh", 1);
        }
        // A lost store logs one line, about the unusable file. A repaired one logs a second.
        const std::size_t lines = c.notice == platform::StoreNotice::Repaired ? 2u : 1u;
        ASSERT_EQ(log.Lines().size(), lines);
        EXPECT_THAT(log.Lines()[0], HasSubstr("unusable"));
        EXPECT_THAT(log.Lines()[0], HasSubstr(file.string()));

        const auto aside = SetAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr(aside[0].string()));
        EXPECT_EQ(ReadBytes(aside[0]), damaged);

        // The replacement must be an ordinary store: the next start finds the new value, gives no
        // notice and adds nothing to the log.
        SqlitePreferences reopened(file, log);
        EXPECT_EQ(reopened.GetInt("Fresh"), 1);
        EXPECT_EQ(reopened.StartupNotice(), platform::StoreNotice::None);
        EXPECT_EQ(log.Lines().size(), lines);
    }
}

// A file that fails the quick check (here: pages lost from the free list) while every row
// still reads: the rows go into the new store, the damaged file stays beside it.
TEST(SqlitePreferencesFile, ADamagedStoreWhoseRowsAllReadIsSalvagedWhole) {
    ScratchDirectory dir;
    const auto file = dir / "preferences.db";
    {
        RecordingLog log;
        SqlitePreferences prefs(file, log);
        for (int i = 1; i <= 300; ++i) {
            prefs.SetString(Key(i), std::string(200, 'v'));
        }
        prefs.SetInt("Classic5Done", 42);
    }
    // Another program's scratch table leaves free pages behind.
    RunSql(file,
           "CREATE TABLE scratch (x); INSERT INTO scratch VALUES (randomblob(20000));"
           "DROP TABLE scratch;");
    {
        // Opening for both reading and writing keeps the rest of the file; an output stream alone
        // would truncate it.
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        // Bytes 32 to 35 hold the page number and 36 to 39 the count. With both zero, the free
        // pages belong to no table and to no list, while the pages with rows are untouched.
        out.seekp(32);  // the header's first free-list page and free-page count
        const char zeros[8] = {};
        out.write(zeros, sizeof zeros);
    }
    const std::string damaged = ReadBytes(file);

    RecordingLog log;
    {
        SqlitePreferences prefs(file, log);
        EXPECT_EQ(prefs.GetInt("Classic5Done"), 42);
        EXPECT_EQ(prefs.GetString(Key(2)), std::string(200, 'v'));
        EXPECT_EQ(prefs.GetString(Key(1)), std::string(200, 'v'));
        // The 300 text keys and Classic5Done make 301, the same number that the log line must
        // give.
        EXPECT_EQ(prefs.Entries().size(), 301u);
        EXPECT_EQ(prefs.StartupNotice(), platform::StoreNotice::Repaired);
    }
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("unusable (damaged"));
    EXPECT_THAT(log.Lines()[1], HasSubstr("kept 301 keys"));
    const auto aside = SetAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);

    SqlitePreferences reopened(file, log);
    EXPECT_EQ(reopened.GetInt("Classic5Done"), 42);
    EXPECT_EQ(reopened.StartupNotice(), platform::StoreNotice::None);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SqlitePreferencesFile, ASecondProcessGetsAClearErrorAndTheStoreStaysIntact) {
    ScratchDirectory dir;
    const auto file = dir / "preferences.db";
    ChildProcess owner([&](const ChildProcess::Report& report) {
        RecordingLog log;
        SqlitePreferences prefs(file, log);
        prefs.SetInt("Owner", 1);
        report(1);
        pause();
    });
    int ready = 0;
    // Waits until the other process has the store open and has written to it; otherwise this
    // process might open the file first.
    ASSERT_TRUE(owner.NextReport(ready));

    RecordingLog log;
    try {
        SqlitePreferences second(file, log);
        ADD_FAILURE() << "opened a store that another process holds";
    } catch (const PreferencesStoreInUse& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
        EXPECT_THAT(error.what(), HasSubstr("in use"));
    }
    owner.Kill();
    owner.Wait();

    // A file in use must not be mistaken for a damaged one and moved away under its owner.
    EXPECT_THAT(SetAside(dir), ::testing::IsEmpty());
    SqlitePreferences after(file, log);
    EXPECT_EQ(after.GetInt("Owner"), 1);
    EXPECT_THAT(log.Lines(), ::testing::IsEmpty());
}

// A full disk: the value the game shows is kept and written as soon as the file takes it,
// however often the game sets it again in the meantime.
TEST(SqlitePreferencesFile, AWriteTheFileRefusesStaysPendingUntilItIsTaken) {
    for (const CommitMode mode : {CommitMode::EachWrite, CommitMode::OnFlush}) {
        SCOPED_TRACE(mode == CommitMode::EachWrite ? "each write" : "on flush");
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";
        const std::string big(100'000, 'x');
        RecordingLog log;
        {
            SqlitePreferences prefs(file, log, {.commit = mode});
            // A small value is committed before the limit is set, so the file is already a working
            // store when it stops growing.
            prefs.SetInt("Stored", 1);
            prefs.Flush();
            prefs.LimitPages(0);
            // At 100,000 bytes the value needs new pages, which the limit refuses. Reads must
            // still return it from memory.
            prefs.SetString("Big", big);
            prefs.Flush();
            EXPECT_EQ(prefs.GetString("Big"), big);
            EXPECT_GT(prefs.PendingWrites(), 0u);
            EXPECT_TRUE(prefs.WritesFailing());
            prefs.SetString("Big", big);  // the same value again is not taken as stored
            prefs.Flush();
            EXPECT_GT(prefs.PendingWrites(), 0u);
            EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("could not store")));
            prefs.LimitPages(std::nullopt);
            // Once the limit is lifted, one more write and a flush must also bring in the value
            // that was refused earlier.
            prefs.SetInt("Stored", 2);
            prefs.Flush();
            EXPECT_EQ(prefs.PendingWrites(), 0u);
            EXPECT_FALSE(prefs.WritesFailing());
        }
        // A new object has only the file to read from, so this shows that the big value really
        // reached it.
        SqlitePreferences reopened(file, log);
        EXPECT_EQ(reopened.GetString("Big"), big);
        EXPECT_EQ(reopened.GetInt("Stored"), 2);
        EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("nothing was lost")));
    }
}

// A small disk of its own: a tmpfs of 256 KB, mounted where the test may (as root).
class SmallDisk {
  public:
    explicit SmallDisk(const std::filesystem::path& where) : where_(where) {
        std::filesystem::create_directories(where_);
        const std::string command =
            "mount -t tmpfs -o size=256k corvela-test '" + where_.string() + "' 2>/dev/null";
        // The user is checked first, so without root no mount command is run at all.
        mounted_ = geteuid() == 0 && std::system(command.c_str()) == 0;
    }
    // The unmount fails while a file on the disk is open, and it has to come before the directory
    // is removed. In the test the disk is therefore declared after the scratch directory and
    // before the stores.
    ~SmallDisk() {
        if (mounted_) {
            const std::string command = "umount '" + where_.string() + "'";
            [[maybe_unused]] const int ignored = std::system(command.c_str());
        }
    }
    // A copy would unmount the same disk a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

  private:
    std::filesystem::path where_;
    bool mounted_ = false;
};

// Levels played onto a disk that fills up and is then freed: what was played before stays,
// what was played while it was full is kept in memory and lands once there is room, the
// store's files stay within the disk, and the last good copy is never one with writes
// missing.
TEST(SqlitePreferencesFile, PlayOnAFullDiskIsKeptUntilThereIsRoomAgain) {
    ScratchDirectory dir;
    const SmallDisk disk(dir / "disk");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no small tmpfs can be mounted here (it takes root)";
    }
    const auto file = dir / "disk" / "preferences.db";
    const auto filler = dir / "disk" / "other-files";
    { std::ofstream(filler, std::ios::binary) << std::string(150'000, 'f'); }
    RecordingLog log;
    // One level as the game would store it: a save that is written and then deleted, the stars,
    // the count, and a good copy at the end.
    const auto play = [](SqlitePreferences& prefs, int level) {
        const std::string key = "Classic7lvl" + std::to_string(level);
        prefs.SetString("Classic7Save", std::string(600, 'p'));
        prefs.SetInt(key, 1 + level % 3);
        prefs.SetInt("Classic7Done", level);
        prefs.DeleteKey("Classic7Save");
        prefs.KeepGoodCopy();
    };
    int level = 0;
    {
        SqlitePreferences prefs(file, log);
        // The limit of 1000 levels keeps the loop finite if writes never fail; the assertion after
        // it then reports that.
        while (!prefs.WritesFailing() && level < 1000) {
            play(prefs, ++level);
        }
        ASSERT_TRUE(prefs.WritesFailing()) << "the disk never filled";
        const int full = level;
        // The good copy as it stands when writes first fail. It must stay the same, byte for byte,
        // through the five levels played next.
        const std::string copyWhenFull = ReadBytes(GoodCopyName(file));
        for (int more = 0; more < 5; ++more) {
            play(prefs, ++level);
        }
        EXPECT_TRUE(prefs.WritesFailing());
        EXPECT_EQ(prefs.GetInt("Classic7Done"), level);
        // The strings are compared inside EXPECT_TRUE so that a failure does not print two binary
        // files.
        EXPECT_TRUE(ReadBytes(GoodCopyName(file)) == copyWhenFull)
            << "a copy taken with writes missing, after level " << full;
        EXPECT_TRUE(log.Contains("could not store"));
        std::filesystem::remove(filler);  // space is freed
        // A single level after the space is freed must be enough to write out the whole backlog.
        play(prefs, ++level);
        EXPECT_FALSE(prefs.WritesFailing());
        EXPECT_EQ(prefs.PendingWrites(), 0u);
    }
    SqlitePreferences reopened(file, log);
    EXPECT_EQ(reopened.StartupNotice(), platform::StoreNotice::None);
    EXPECT_EQ(reopened.GetInt("Classic7Done"), level);
    // Covers the levels played while the disk was full too. The stars repeat as 2, 3, 1: level 1
    // gives 2, level 2 gives 3, level 3 gives 1.
    for (int i = 1; i <= level; ++i) {
        EXPECT_EQ(reopened.GetInt("Classic7lvl" + std::to_string(i)), 1 + i % 3) << i;
    }
    // The last deletion has to reach the file as well, or an old save would come back after a
    // restart.
    EXPECT_FALSE(reopened.HasKey("Classic7Save"));
}

// Two copies of the game started at the same moment on a store that does not exist yet, or
// on one that does: exactly one runs.
TEST(SqlitePreferencesFile, OfTwoCopiesStartedTogetherExactlyOneRuns) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        ScratchDirectory dir;
        const auto file = dir / "preferences.db";
        // Even rounds start with no file and odd rounds with a filled store, five of each.
        if (round % 2 == 1) {
            MakeStoreWithManyKeys(file);
        }
        // This pipe is the starting signal. No byte is ever sent: both children block in read
        // until the last write end is closed, and then both see end of file at nearly the same
        // moment.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const auto copy = [&](const ChildProcess::Report& report) {
            // Each child inherits a write end of its own. If it kept that open, its read would
            // never return.
            close(start[1]);
            char go = 0;
            if (read(start[0], &go, 1) < 0) {
                report(3);
            }
            RecordingLog log;
            try {
                SqlitePreferences prefs(file, log);
                report(1);
                // The winner keeps the store open. If it exited, the slower child could open the
                // file afterwards and both would report 1.
                pause();
            } catch (const PreferencesStoreInUse&) {
                report(0);
            } catch (const std::exception&) {
                report(2);
            }
        };
        ChildProcess first(copy);
        ChildProcess second(copy);
        close(start[0]);
        close(start[1]);  // both go
        int a = -1;
        int b = -1;
        ASSERT_TRUE(first.NextReport(a));
        ASSERT_TRUE(second.NextReport(b));
        // Reports are 1 for running, 0 for in use, and 2 or 3 for other failures, so a sum of 1 is
        // possible only with one winner and one refusal.
        EXPECT_EQ(a + b, 1) << "first " << a << ", second " << b;
        // The loser may meet a file that the winner is still creating, and it must not move that
        // away as unusable.
        EXPECT_THAT(SetAside(dir), ::testing::IsEmpty());
    }
}

// Rows another program wrote: a value the game never stores, a check that fails, a number
// beyond an int with its check right.
TEST(SqlitePreferencesFile, RowsFailingTheirCheckAreNeverTakenAndHugeIntegersClamped) {
    ScratchDirectory dir;
    const auto file = dir / "preferences.db";
    RecordingLog log;
    {
        SqlitePreferences prefs(file, log);
        prefs.SetInt("Keep", 1);
        prefs.SetInt("Stars", 3);
        prefs.KeepGoodCopy();
    }
    // Builds one row as key, value, sequence number and check. The check is computed with RowCheck
    // as the store would, so these rows pass and only the size of their values is out of the
    // ordinary.
    const auto checked = [](const char* key, sqlite3_int64 value, sqlite3_int64 seq) {
        StoredRow row{value, seq};
        return "('" + std::string(key) + "', " + std::to_string(value) + ", " +
               std::to_string(seq) + ", " + std::to_string(RowCheck(key, row)) + ")";
    };
    // The UPDATE changes the value of Stars but not its check, so that row fails as well. The
    // store must then fall back to the 3 in the good copy made above.
    const std::string sql =
        "INSERT INTO preferences VALUES ('Real', 1.5, 3, 0), ('Blob', x'00ff', 4, 0),"
        " ('Forged', 7, 5, 12345), " +
        checked("Huge", 9999999999, 6) + ", " + checked("Tiny", -9999999999, 7) +
        "; UPDATE preferences SET value = 99 WHERE key = 'Stars';";
    RunSql(file, sql.c_str());

    SqlitePreferences prefs(file, log);
    EXPECT_EQ(prefs.StartupNotice(), platform::StoreNotice::Restored);
    EXPECT_EQ(prefs.GetInt("Keep"), 1);
    EXPECT_EQ(prefs.GetInt("Stars"), 3) << "the value of the last good copy";
    for (const char* key : {"Real", "Blob", "Forged"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    // The four are Blob, Forged, Real and Stars; the text matched here ends before the fourth.
    // Huge and Tiny pass their check and are not counted.
    EXPECT_TRUE(log.Contains("4 values fail their check: \"Blob\", \"Forged\", \"Real\""));
    // 9,999,999,999 is above INT_MAX, which is 2,147,483,647. Cutting off the upper bits would
    // give an unrelated number, so the nearest int is expected.
    EXPECT_EQ(prefs.GetInt("Huge"), INT_MAX);
    EXPECT_EQ(prefs.GetInt("Tiny"), INT_MIN);
}

// A small disk: weeks of writes leave the store's files small, the log cut back after
// each checkpoint.
TEST(SqlitePreferencesFile, TheWriteAheadLogStaysSmall) {
    ScratchDirectory dir;
    const auto file = dir / "preferences.db";
    RecordingLog log;
    SqlitePreferences prefs(file, log);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 5000; ++i) {
        // The length runs from 100 to 299 and differs from one round to the next, so no save
        // equals the one before it.
        prefs.SetString("Greedy6Save", std::string(static_cast<std::size_t>(100 + i % 200), 'p'));
        // Only 1100 different keys are used, so the table stops growing and the later rounds
        // rewrite existing rows.
        prefs.SetInt(Key(i % 1100), i);
        if (i % 100 == 0) {
            // Measured while the store is open, since SQLite normally removes the log when the
            // last connection closes. The largest of the 50 samples is kept, so a log that grew
            // and shrank again between checks still shows if a sample caught it.
            largest = std::max(largest, std::filesystem::file_size(file.string() + "-wal"));
        }
    }
    EXPECT_LE(largest, 128u * 1024u);
    EXPECT_LE(std::filesystem::file_size(file), 256u * 1024u);
}

TEST(SqlitePreferencesFile, WithoutAPathTheStoreLivesInTheDataFolder) {
    ScratchDirectory dir;
    // None of these folders exists, so the store has to create the whole path.
    const auto data = dir / "not" / "yet" / "there";
    ASSERT_EQ(setenv("CORVELA_DATA_DIR", data.c_str(), 1), 0);
    RecordingLog log;
    {
        SqlitePreferences prefs(log);
        prefs.SetInt("Hints", 2);
    }
    // The variable belongs to the whole process and would otherwise affect later tests.
    unsetenv("CORVELA_DATA_DIR");
    // Opening by explicit path proves where the file went: in any other place, this would be a new
    // store and Hints would read as 0.
    SqlitePreferences again(data / "preferences.db", log);
    EXPECT_EQ(again.GetInt("Hints"), 2);
}

}  // namespace
}  // namespace corvela::backends

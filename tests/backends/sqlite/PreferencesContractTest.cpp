// The rules every preferences store keeps, checked on the SQLite store and on
// the in-memory one that stands in for it in tests. "Reopen" closes and opens
// the SQLite file again, so each rule is checked across a restart as well.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "../ScratchDirectory.h"
#include "fake/MemoryPreferences.h"
#include "fake/RecordingLog.h"
#include "sqlite/SqlitePreferences.h"

namespace corvela::backends {
namespace {

using platform::Preferences;

// The tests reach either store through this interface. A reference taken from Prefs() must not be
// held across Reopen, because the SQLite version destroys its object there and builds another.
class StoreUnderTest {
  public:
    virtual ~StoreUnderTest() = default;
    virtual Preferences& Prefs() = 0;
    virtual void Reopen() = 0;
};

class MemoryStore final : public StoreUnderTest {
  public:
    Preferences& Prefs() override { return prefs_; }
    // Nothing is closed here, so for this store the second round of checks runs on the same object
    // and its contents.
    void Reopen() override {}

  private:
    MemoryPreferences prefs_;
};

class SqliteStore final : public StoreUnderTest {
  public:
    SqliteStore() { prefs_.emplace(file_, log_); }
    Preferences& Prefs() override { return *prefs_; }
    void Reopen() override {
        // The old store is destroyed before the new one opens the same file, so what is read
        // afterwards comes from disk and not from memory.
        prefs_.reset();
        prefs_.emplace(file_, log_);
    }

  private:
    // The order of these members matters. The path is built from the directory, and destruction
    // runs in reverse, so the store closes while its log and its directory still exist.
    test_support::ScratchDirectory dir_;
    std::filesystem::path file_ = dir_ / "preferences.db";
    RecordingLog log_;
    std::optional<SqlitePreferences> prefs_;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoreUnderTest>()> make;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferencesContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    // The store is asked again on each call, so a check that runs after Reopen reaches the new
    // object and not a destroyed one.
    Preferences& Prefs() { return store_->Prefs(); }

    // Runs the checks on the open store, then again after a restart.
    void CheckNowAndAfterReopen(const std::function<void()>& checks) {
        {
            // The inner block ends this trace before the restart. Otherwise a failure in the
            // second round would carry both labels.
            SCOPED_TRACE("before reopening");
            checks();
        }
        store_->Reopen();
        SCOPED_TRACE("after reopening");
        checks();
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() works in an
    // initializer. Each test gets a new store.
    std::unique_ptr<StoreUnderTest> store_ = GetParam().make();
};

TEST_P(PreferencesContract, MissingKeysReadAsZeroTheFallbackOrEmpty) {
    // An unrelated key is stored first, so the missing keys are looked up in a store that is not
    // empty.
    Prefs().SetInt("Other", 5);
    CheckNowAndAfterReopen([&] {
        EXPECT_FALSE(Prefs().HasKey("Hints"));
        EXPECT_EQ(Prefs().GetInt("Hints"), 0);
        EXPECT_EQ(Prefs().GetInt("Hints", 2), 2);
        EXPECT_EQ(Prefs().GetString("LastVisit"), "");
    });
}

TEST_P(PreferencesContract, IntegersRoundTrip) {
    const std::pair<const char*, int> cases[] = {
        {"Zero", 0},          {"Classic5lvl12", 3},  {"Negative", -1},
        {"Largest", INT_MAX}, {"Smallest", INT_MIN},
    };
    for (const auto& [key, value] : cases) {
        Prefs().SetInt(key, value);
    }
    CheckNowAndAfterReopen([&] {
        for (const auto& [key, value] : cases) {
            EXPECT_TRUE(Prefs().HasKey(key)) << key;
            // The fallback 99 differs from each stored value, so a lost key cannot pass for a
            // stored one, not even the key that holds 0.
            EXPECT_EQ(Prefs().GetInt(key, 99), value) << key;
        }
    });
}

TEST_P(PreferencesContract, TextsRoundTripByteForByte) {
    // The explicit length 3 keeps the NUL and the letter after it; built from the literal alone,
    // the string would end at "a". The quotes in a value and in a key would break SQL put together
    // from text.
    const std::pair<std::string, std::string> cases[] = {
        {"Empty", ""},
        {"Classic5Save", "3,2,0-0,0-1,0-2\n2,1,4-4,4-3"},
        {"Cyrillic", "Загрузка..."},
        {"Star", "\u2605\u2605\u2605"},
        {"Quotes", "'); DROP TABLE preferences; --"},
        {"InnerNul", std::string("a\0b", 3)},
        {"Long", std::string(20000, 'x')},
        {"ключ \"quoted\" key", "value of an odd key"},
    };
    for (const auto& [key, value] : cases) {
        Prefs().SetString(key, value);
    }
    CheckNowAndAfterReopen([&] {
        for (const auto& [key, value] : cases) {
            // HasKey tells a stored empty text from a missing key, since GetString gives "" for
            // both.
            EXPECT_TRUE(Prefs().HasKey(key)) << key;
            EXPECT_EQ(Prefs().GetString(key), value) << key;
        }
    });
}

TEST_P(PreferencesContract, TheEmptyKeyIsAKeyLikeAnyOther) {
    // A default string_view has a null data pointer, while the literals below have a real one.
    // Both must name the same key.
    Prefs().SetInt(std::string_view(), 3);
    CheckNowAndAfterReopen([&] {
        EXPECT_TRUE(Prefs().HasKey(""));
        EXPECT_EQ(Prefs().GetInt(""), 3);
    });
}

// The numbers go 1, 2, 2, 1. A store that skips equal writes has to compare with the latest value:
// measured against the first write, the final 1 would be dropped and 2 would remain.
TEST_P(PreferencesContract, TheLastWriteWins) {
    Prefs().SetInt("MoveCount", 1);
    Prefs().SetInt("MoveCount", 2);
    Prefs().SetInt("MoveCount", 2);
    Prefs().SetInt("MoveCount", 1);
    Prefs().SetString("Save", "a");
    Prefs().SetString("Save", "b");
    CheckNowAndAfterReopen([&] {
        EXPECT_EQ(Prefs().GetInt("MoveCount"), 1);
        EXPECT_EQ(Prefs().GetString("Save"), "b");
    });
}

TEST_P(PreferencesContract, DeleteRemovesOnlyThatKey) {
    Prefs().SetString("Classic5Save", "3,2,0-0,0-1,0-2");
    Prefs().SetInt("Classic5MoveCount", 4);
    Prefs().DeleteKey("Classic5Save");
    // Deleting a key that was never stored must do no harm and leave no entry behind.
    Prefs().DeleteKey("NeverStored");
    CheckNowAndAfterReopen([&] {
        EXPECT_FALSE(Prefs().HasKey("Classic5Save"));
        EXPECT_EQ(Prefs().GetString("Classic5Save"), "");
        EXPECT_FALSE(Prefs().HasKey("NeverStored"));
        EXPECT_EQ(Prefs().GetInt("Classic5MoveCount"), 4);
    });
}

TEST_P(PreferencesContract, DeletedKeyCanBeStoredAgain) {
    Prefs().SetInt("Rated", 1);
    // The same value follows the delete, so a store that still remembered the old 1 as written
    // would wrongly skip the second write.
    Prefs().DeleteKey("Rated");
    Prefs().SetInt("Rated", 1);
    CheckNowAndAfterReopen([&] { EXPECT_EQ(Prefs().GetInt("Rated"), 1); });
}

TEST_P(PreferencesContract, AKeyHoldsOnlyItsLastType) {
    Prefs().SetInt("BecomesText", 7);
    Prefs().SetString("BecomesText", "7");
    Prefs().SetString("BecomesInt", "hello");
    Prefs().SetInt("BecomesInt", 0);
    CheckNowAndAfterReopen([&] {
        EXPECT_TRUE(Prefs().HasKey("BecomesText"));
        // A text does not read as a number even when it looks like one: "7" gives the fallback -5.
        // In the other direction a number reads as an empty text.
        EXPECT_EQ(Prefs().GetInt("BecomesText", -5), -5);
        EXPECT_EQ(Prefs().GetString("BecomesText"), "7");
        EXPECT_TRUE(Prefs().HasKey("BecomesInt"));
        EXPECT_EQ(Prefs().GetString("BecomesInt"), "");
        EXPECT_EQ(Prefs().GetInt("BecomesInt", -5), 0);
    });
}

TEST_P(PreferencesContract, WritesOfAGroupReadAtOnceAndStayAfterIt) {
    Prefs().SetInt("Classic5MoveCount", 2);
    {
        const platform::WritesTogether outer(Prefs());
        Prefs().SetString("Classic5Save", "3,2,0-0,0-1,0-2");
        {
            // Groups nest. When this inner one goes out of scope the outer one is still open, and
            // the two reads that follow must already see the writes of both.
            const platform::WritesTogether inner(Prefs());
            Prefs().SetInt("Classic5MoveCount", 3);
            Prefs().DeleteKey("Classic5InputUsed");
        }
        EXPECT_EQ(Prefs().GetInt("Classic5MoveCount"), 3) << "read inside the group";
        EXPECT_EQ(Prefs().GetString("Classic5Save"), "3,2,0-0,0-1,0-2");
    }
    // This write comes after both groups have ended, and it must reach the file like any single
    // write.
    Prefs().SetInt("Hints", 4);
    CheckNowAndAfterReopen([&] {
        EXPECT_EQ(Prefs().GetString("Classic5Save"), "3,2,0-0,0-1,0-2");
        EXPECT_EQ(Prefs().GetInt("Classic5MoveCount"), 3);
        EXPECT_EQ(Prefs().GetInt("Hints"), 4);
    });
}

// Each test above runs once per store. The last argument supplies the suffix, as in
// Stores/PreferencesContract.IntegersRoundTrip/Sqlite; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(StoreKind{"Sqlite", [] { return std::make_unique<SqliteStore>(); }},
                      StoreKind{"Memory", [] { return std::make_unique<MemoryStore>(); }}),
    [](const ::testing::TestParamInfo<StoreKind>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace corvela::backends

/*
 * Drives a cache of integer and text preferences and listens to what it tells the store behind it.
 * A change goes into the cache first and then to a persist or erase hook, whose answer says
 * whether the store took it. That answer decides what WritesFailing reports, and ReportWrites lets
 * the store set the same state directly. JournalStore plays the store for the table of changes and
 * for the refusal test, while the other tests use no hooks or their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/PreferencesCache.h"

namespace corvela::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Value = PreferencesCache::Value;

// A store behind the cache: notes each hook call as "persist key=value", "persist key=value
// (same)", "erase key" or "erase key (none)", and refuses the keys in `refused`.
struct JournalStore {
    std::vector<std::string> journal;
    std::vector<std::string> refused;

    bool Takes(const std::string& key) const {
        return std::find(refused.begin(), refused.end(), key) == refused.end();
    }
    // The hooks hold a pointer to this store, so it must outlive the cache that uses them. The
    // tests declare the store first, which makes it the last to be destroyed.
    PreferencesCache::Hooks Hooks() {
        return {[this](const std::string& key, const Value& value, bool changed) {
                    const std::string text = std::holds_alternative<int>(value)
                                                 ? std::to_string(std::get<int>(value))
                                                 : "'" + std::get<std::string>(value) + "'";
                    // Noted before the answer is given, so a refused write shows up in the journal
                    // too.
                    journal.push_back("persist " + key + "=" + text + (changed ? "" : " (same)"));
                    return Takes(key);
                },
                [this](const std::string& key, bool existed) {
                    journal.push_back("erase " + key + (existed ? "" : " (none)"));
                    return Takes(key);
                }};
    }
};

struct CacheCase {
    const char* name;
    std::function<void(PreferencesCache&)> act;
    std::vector<std::string> hooks;  // the calls the store hears, in order
    std::map<std::string, Value> after;
};

class PreferencesCacheCases : public ::testing::TestWithParam<CacheCase> {};

// Each row starts from one loaded entry, kept=7, and `after` lists the complete contents, so a row
// that leaves "kept" alone must name it again.
TEST_P(PreferencesCacheCases, KeepsTheValuesAndTellsTheStoreOfEachChange) {
    JournalStore store;
    PreferencesCache cache(store.Hooks());
    // Since Load calls no hook, the journal is still empty when the row's action begins and holds
    // just that action's calls.
    cache.Load("kept", 7);  // as a store starts: no hook
    GetParam().act(cache);
    EXPECT_THAT(store.journal, ElementsAreArray(GetParam().hooks));
    EXPECT_EQ(cache.Entries(), GetParam().after);
    EXPECT_FALSE(cache.WritesFailing());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PreferencesCacheCases,
    ::testing::Values(
        CacheCase{"SetANewKey",
                  [](PreferencesCache& c) { c.SetInt("Level", 3); },
                  {"persist Level=3"},
                  {{"Level", 3}, {"kept", 7}}},
        CacheCase{"OverwriteWithAnotherType",
                  [](PreferencesCache& c) { c.SetString("kept", "seven"); },
                  {"persist kept='seven'"},
                  {{"kept", std::string("seven")}}},
        CacheCase{"SetTheValueItHolds",
                  [](PreferencesCache& c) { c.SetInt("kept", 7); },
                  {"persist kept=7 (same)"},
                  {{"kept", 7}}},
        CacheCase{"SameNumberAsTextIsAChange",
                  [](PreferencesCache& c) { c.SetString("kept", "7"); },
                  {"persist kept='7'"},
                  {{"kept", std::string("7")}}},
        CacheCase{"EraseAKey", [](PreferencesCache& c) { c.Erase("kept"); }, {"erase kept"}, {}},
        CacheCase{"EraseAMissingKey",
                  [](PreferencesCache& c) { c.Erase("gone"); },
                  {"erase gone (none)"},
                  {{"kept", 7}}},
        CacheCase{"ClearErasesEveryKeyInKeyOrder",
                  [](PreferencesCache& c) {
                      // Set as b, then a, with "kept" already there; the erase calls still come as
                      // a, b, kept, so they follow the keys and not the order of insertion.
                      c.SetString("b", "x");
                      c.SetInt("a", 1);
                      c.Clear();
                  },
                  {"persist b='x'", "persist a=1", "erase a", "erase b", "erase kept"},
                  {}}),
    [](const ::testing::TestParamInfo<CacheCase>& c) { return c.param.name; });

TEST(PreferencesCache, ReadsByTheStoresRulesForTypesAndMissingKeys) {
    PreferencesCache cache;
    cache.SetInt("number", 4);
    cache.SetString("text", "four");
    cache.SetString("empty", "");
    const struct {
        const char* key;
        bool has;
        // Reading a text as a number gives the caller's fallback, even for an empty text.
        int asInt;  // with the fallback -1
        // Reading a number as text gives an empty string, the same as for a missing key. HasKey
        // tells the two apart.
        std::string asText;
    } cases[] = {
        {"number", true, 4, ""},
        {"text", true, -1, "four"},
        {"empty", true, -1, ""},
        {"missing", false, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(cache.HasKey(c.key), c.has);
        EXPECT_EQ(cache.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(cache.GetString(c.key), c.asText);
        EXPECT_EQ(cache.Find(c.key) != nullptr, c.has);
    }
    // Counted after the reads, so it also shows that asking for "missing" did not add an entry.
    EXPECT_EQ(cache.Size(), 3u);
}

TEST(PreferencesCache, AWriteTheStoreRefusesIsReportedUntilOneIsTaken) {
    JournalStore store;
    store.refused = {"full"};
    PreferencesCache cache(store.Hooks());

    cache.SetInt("full", 1);
    EXPECT_TRUE(cache.WritesFailing());
    EXPECT_EQ(cache.GetInt("full", 0), 1) << "the value stays in memory";
    // The erase hook refuses this key as well, so the state stays failing although the entry
    // leaves the cache.
    cache.Erase("full");
    EXPECT_TRUE(cache.WritesFailing());

    // A single accepted write clears the state, even for another key and though "full" never
    // reached the store.
    cache.SetInt("room", 2);
    EXPECT_FALSE(cache.WritesFailing());

    // What the store finds outside a hook (a commit that fails at a flush).
    cache.ReportWrites(false);
    EXPECT_TRUE(cache.WritesFailing());
    cache.ReportWrites(true);
    EXPECT_FALSE(cache.WritesFailing());
}

TEST(PreferencesCache, WithoutHooksOnlyTheStoresOwnWordChangesWhetherWritesFail) {
    PreferencesCache cache;
    cache.ReportWrites(false);
    // With no hook there is no answer to learn from, so neither this change nor the erase clears
    // the reported failure.
    cache.SetInt("a", 1);
    cache.Erase("a");
    EXPECT_TRUE(cache.WritesFailing());
    EXPECT_THAT(cache.Entries(), IsEmpty());
}

TEST(PreferencesCache, TheHookReadsTheNewValueFromTheCache) {
    // The hooks are built before the cache exists, so they reach it through this pointer. They
    // capture it by reference and see the address assigned below, which must happen before the
    // first change.
    PreferencesCache* self = nullptr;
    std::vector<std::string> seen;
    PreferencesCache cache({[&](const std::string& key, const Value&, bool) {
                                seen.push_back(self->GetString(key));
                                return true;
                            },
                            [&](const std::string& key, bool) {
                                // By the time the erase hook runs, the entry has left the cache,
                                // so a hook that needs the old value cannot read it there.
                                seen.push_back(self->HasKey(key) ? "still there" : "gone");
                                return true;
                            }});
    self = &cache;
    cache.SetString("k", "new");
    cache.Erase("k");
    EXPECT_THAT(seen, ElementsAre("new", "gone"));
}

}  // namespace
}  // namespace corvela::platform

/*
 * Feeds JSON text to IndexedDbPreferences::ReadContents and checks the two results: the map of
 * typed values it returns and the problems string it fills. Text that reads fully leaves problems
 * empty, a bad entry costs only itself, and text that is no object costs the whole store.
 */
#include <gtest/gtest.h>

#include <string>

#include "web/IndexedDbPreferences.h"

namespace corvela::backends {
namespace {

using Value = IndexedDbPreferences::Value;

TEST(StoredContents, IntegersAndTextsKeepTheirType) {
    std::string problems;
    const auto values = IndexedDbPreferences::ReadContents(
        R"({"Classic5Done": {"i": 12}, "Classic5Save": {"s": "1,2;3"}, "Hints": {"i": -3},
            "Empty": {"s": ""}})",
        problems);
    EXPECT_EQ(problems, "");
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values.at("Classic5Done"), Value(12));
    EXPECT_EQ(values.at("Classic5Save"), Value(std::string("1,2;3")));
    EXPECT_EQ(values.at("Hints"), Value(-3));
    // The inner key picks the type, "i" for an integer and "s" for a text, so an empty text is
    // still a stored value and not a missing one.
    EXPECT_EQ(values.at("Empty"), Value(std::string()));
}

// What another page of the same origin, an old build or a hand edit may leave in the store:
// each bad entry is skipped and named, the good ones around it stay.
TEST(StoredContents, EntriesThatDoNotReadAreSkippedByName) {
    struct Case {
        const char* entry;
        const char* problem;
    };
    // 3000000000 is whole but above 2147483647, the largest signed 32-bit integer, so it is
    // refused just like 1.5.
    const Case cases[] = {
        {R"("Bad": 3)", "Bad is not a stored value"},
        {R"("Bad": {"i": 1.5})", "Bad holds neither"},
        {R"("Bad": {"i": 3000000000})", "Bad holds neither"},
        {R"("Bad": {"i": "7"})", "Bad holds neither"},
        {R"("Bad": {"s": 7})", "Bad holds neither"},
        {R"("Bad": {})", "Bad holds neither"},
        {R"("Bad": null)", "Bad is not a stored value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string problems;
        const auto values = IndexedDbPreferences::ReadContents(
            std::string(R"({"Good": {"i": 1}, )") + c.entry + "}", problems);
        // Only a part of the message is matched; the full text is printed on failure.
        EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
        EXPECT_EQ(values.size(), 1u);
        EXPECT_EQ(values.count("Bad"), 0u);
    }
}

TEST(StoredContents, SomethingElseThanAnObjectGivesAnEmptyStore) {
    // "[]", "42" and "null" are valid JSON but no objects; "" and "{" do not parse at all.
    for (const char* json : {"", "[]", "{", "42", "null"}) {
        SCOPED_TRACE(json);
        std::string problems;
        EXPECT_TRUE(IndexedDbPreferences::ReadContents(json, problems).empty());
        EXPECT_NE(problems, "");
    }
}

}  // namespace
}  // namespace corvela::backends

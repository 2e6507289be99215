/*
 * Checks the English and Russian string tables as plain ordered lists of key and text, built from
 * a set of credit names without an engine. It also pins down which language codes select the
 * Russian table.
 */
#include <gtest/gtest.h>

#include "services/LocalizationTables.h"

namespace corvela {
namespace {

const Credits kCredits{"Ann", "Bo", "Cy", "Di, Ed"};

// The table is a sequence of pairs, so the lookup walks it. A missing key fails the test but
// returns an empty text, and the remaining checks still run.
std::string Find(const StringTable& table, const std::string& key) {
    for (const auto& [k, text] : table) {
        if (k == key) {
            return text;
        }
    }
    ADD_FAILURE() << "no key " << key;
    return {};
}

TEST(LocalizationTablesTest, BothLanguagesHoldTheSameKeysInTheSameOrder) {
    const StringTable en = BuildStringsEN(kCredits);
    const StringTable ru = BuildStringsRU(kCredits);
    // The loop indexes both tables with the same counter, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(en.size(), ru.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        EXPECT_EQ(en[i].first, ru[i].first);
        EXPECT_FALSE(en[i].second.empty()) << en[i].first;
        EXPECT_FALSE(ru[i].second.empty()) << ru[i].first;
    }
    EXPECT_EQ(Find(en, "name"), Find(ru, "name"));
}

TEST(LocalizationTablesTest, CreditsPutTheNamesAfterALineBreak) {
    EXPECT_EQ(Find(BuildStringsEN(kCredits), "leveldesign"), "[9EA3A8FF]Level desing:[-]\nDi, Ed");
    EXPECT_EQ(Find(BuildStringsRU(kCredits), "sound"), "[9EA3A8FF]Звук и музыка:[-]\nCy");
}

TEST(LocalizationTablesTest, TheEndpointMarkIsCyrillic) {
    for (const StringTable& table : {BuildStringsEN(kCredits), BuildStringsRU(kCredits)}) {
        const std::string text = Find(table, "tutStep1");
        // The Cyrillic letter looks like a Latin x, so the test compares its UTF-8 bytes. Retyping
        // it on a Latin keyboard would look right and fail.
        EXPECT_NE(text.find("(\xD1\x85)"), std::string::npos) << text;  // U+0445
        EXPECT_EQ(text.find("(x)"), std::string::npos);
    }
}

// Case and a region suffix make no difference: "RU" and "uk_UA" count as "ru" and "uk". Other
// codes, including "be" and an empty one, get English.
TEST(LocalizationTablesTest, LanguageChoice) {
    const struct {
        const char* code;
        bool russian;
    } cases[] = {{"ru", true},  {"uk", true},  {"RU", true},  {"uk_UA", true}, {"en", false},
                 {"pl", false}, {"es", false}, {"pt", false}, {"", false},     {"be", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UsesRussianTable(c.code), c.russian) << c.code;
    }
}

}  // namespace
}  // namespace corvela

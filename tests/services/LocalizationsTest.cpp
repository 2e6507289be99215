/*
 * Creates the Localizations component in a test engine and checks the static table that the rest
 * of the game reads. The system language must be set before the component is created, because the
 * table is chosen at that moment.
 */
#include <gtest/gtest.h>

#include "ServiceTestSupport.h"

namespace corvela::testing {
namespace {

class LocalizationsTest : public ServicesTest {
  protected:
    Localizations& Create() {
        return Engine().CreateObject("Localizations").AddComponent<Localizations>();
    }
};

TEST_F(LocalizationsTest, TheSystemLanguageChoosesTheTable) {
    const struct {
        const char* language;
        const char* heading;
    } cases[] = {
        {"ru", "ВЫБЕРИТЕ ПАКЕТ"}, {"uk", "ВЫБЕРИТЕ ПАКЕТ"}, {"en", "SELECT PACK"},
        {"pl", "SELECT PACK"},    {"es", "SELECT PACK"},    {"pt", "SELECT PACK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        backend.Host().SetSystemLanguage(c.language);
        // The table is static and outlives each component. Emptying it makes at() throw if the new
        // component fails to fill it.
        Localizations::Strings.clear();
        Create();
        EXPECT_EQ(Localizations::Strings.at("selectPack"), c.heading);
        EXPECT_EQ(Localizations::Strings.at("name"), "Corvela");
    }
}

TEST_F(LocalizationsTest, StringsStayEmptyUntilTheComponentIsCreated) {
    // Holds only if no earlier test has left its strings in the static table.
    EXPECT_TRUE(Localizations::Strings.empty());
    Localizations& strings = Create();
    EXPECT_EQ(Localizations::Strings, strings.StringsEN);
    EXPECT_EQ(strings.StringsEN.size(), strings.StringsRU.size());
    EXPECT_EQ(Localizations::version, "1.11");
}

TEST_F(LocalizationsTest, CreditsCarryTheNamesOfTheSettings) {
    backend.Host().SetSystemLanguage("uk");
    Localizations& strings = Create();
    EXPECT_EQ(Localizations::Text("programming"), "[9EA3A8FF]Программирование:[-]\nProg Name");
    // Both tables receive the names, including the one that the system language did not choose.
    EXPECT_EQ(strings.StringsEN.at("leveldesign"), "[9EA3A8FF]Level desing:[-]\nLevel Names");
}

// An unknown key yields visible text instead of an exception, unlike the at() calls above.
TEST_F(LocalizationsTest, AMissingKeyReadsAsTheKeyItself) {
    Create();
    EXPECT_EQ(Localizations::Text("noSuchKey"), "noSuchKey");
}

}  // namespace
}  // namespace corvela::testing

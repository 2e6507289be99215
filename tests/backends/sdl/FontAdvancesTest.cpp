// The game measures its texts without the font file (the page has none to read): its table of
// the font's advances must give the widths the font itself draws.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextMetrics.h"
#include "services/LocalizationTables.h"

namespace corvela::backends {
namespace {

TEST(FontAdvances, EveryTextMeasuresAsTheFontDrawsItInBothLanguages) {
    ASSERT_EQ(TTF_Init(), 0);
    const Credits credits;
    for (const int size : {14, 29, 60}) {
        TTF_Font* font = TTF_OpenFont(CORVELA_FONT_FILE, size);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_NEAR(ui::LineBoxHeight(static_cast<float>(size)),
                    static_cast<float>(TTF_FontHeight(font)), 1.5f)
            << "size " << size;
        for (const StringTable& table : {BuildStringsEN(credits), BuildStringsRU(credits)}) {
            for (const auto& [key, text] : table) {
                if (text.empty() || text.find('\n') != std::string::npos ||
                    text.find('[') != std::string::npos) {
                    continue;
                }
                int width = 0;
                int height = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &width, &height), 0);
                const float measured = ui::TextWidth(text, static_cast<float>(size));
                // Hinting rounds each glyph's advance to whole pixels.
                const float slack =
                    0.03f * static_cast<float>(width) + 0.05f * static_cast<float>(size) + 2;
                EXPECT_NEAR(measured, static_cast<float>(width), slack)
                    << key << " at " << size << ": " << text;
            }
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace corvela::backends

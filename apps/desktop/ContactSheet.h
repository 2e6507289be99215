#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopFiles.h"

namespace corvela::desktop {

// One column of the sheet: a screen shape in one language.
struct SheetShape {
    ScreenSize screen;
    std::string language;  // "en" or "ru"
};

// The phones people hold, a tablet and two wide windows, in English and Russian.
std::vector<SheetShape> ContactSheetShapes();

// Plays every screen and pop-up of the game headless at each shape and writes them side by
// side into one PNG, for a person to look over: a column per shape and language, a row per
// screen. Each screen is drawn at `tileHeight` pixels high (the layout follows the shape, not
// the pixels). False, with the reason in `error`, when the picture cannot be made or written.
bool WriteContactSheet(const DesktopFiles& files, const std::filesystem::path& file,
                       std::string& error, int tileHeight = 300);

}  // namespace corvela::desktop

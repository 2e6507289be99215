#pragma once

#include <SDL.h>

#include <string_view>

#include "Surface.h"

namespace corvela::sprites {

// A 3 by 5 pixel font for the sheet's captions: letters (shown as capitals), digits and
// "_.-x:/". Each font pixel is `size` pixels square; unknown characters leave a blank.
void DrawCaption(SDL_Surface& target, int x, int y, std::string_view text, int size, Colour colour);
int CaptionWidth(std::string_view text, int size);
int CaptionHeight(int size);

}  // namespace corvela::sprites

/*
 * Recognises SVG pictures made of nothing but filled circles and paints them directly.
 * ReadFlatDiscs walks the text from the root tag to the closing tag and turns each circle into a
 * disc in viewBox units; a tag, text or attribute it does not handle makes it return nothing for
 * the whole picture, never a partial one. DrawFlatDiscs scales such a picture to a full size and
 * paints one rectangular part of it. It relies on what the reader guarantees: a viewBox of
 * positive size and at least one disc.
 */
#include "sdl/DiscRaster.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "headless/SvgSpriteCatalog.h"
#include "svg/SvgRoot.h"

namespace corvela::backends {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::optional<float> Number(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number, so "12px" and "50%" are refused. from_chars also accepts
    // "inf" and "nan", which the isfinite test keeps out of the geometry.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "#RRGGBB" or "#RGB".
std::optional<std::array<Uint8, 3>> HexColour(std::string_view text) {
    if ((text.size() != 4 && text.size() != 7) || text.front() != '#') {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    // Each digit of the short form is doubled: "fa0" becomes "ffaa00".
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // Parsing stops at the first character that is no hex digit, so a stop before the end means a
    // bad colour.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return std::array<Uint8, 3>{static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
                                static_cast<Uint8>(value)};
}

// One `name="value"` after another up to the tag's end; false when the tag holds anything
// else.
template <class OnAttribute>
bool ReadAttributes(std::string_view tag, OnAttribute&& on) {
    std::size_t at = 0;
    for (;;) {
        while (at < tag.size() && IsBlank(tag[at])) {
            ++at;
        }
        if (at == tag.size()) {
            return true;
        }
        const std::size_t equals = tag.find('=', at);
        // The second test makes sure there is a character after the equals sign to read as the
        // quote.
        if (equals == std::string_view::npos || equals + 1 >= tag.size()) {
            return false;
        }
        std::string_view name = tag.substr(at, equals - at);
        while (!name.empty() && IsBlank(name.back())) {
            name.remove_suffix(1);
        }
        // The quote must follow the equals sign directly, while blanks before the sign are
        // trimmed: r ="5" is read, r= "5" is refused.
        const char quote = tag[equals + 1];
        if (quote != '"' && quote != '\'') {
            return false;
        }
        // The search is for the same kind of quote that opened the value, so the other kind may
        // stand inside it.
        const std::size_t close = tag.find(quote, equals + 2);
        if (close == std::string_view::npos || name.empty() ||
            !on(name, tag.substr(equals + 2, close - equals - 2))) {
            return false;
        }
        at = close + 1;
    }
}

std::optional<FlatDiscs::Disc> ReadCircle(std::string_view attributes) {
    FlatDiscs::Disc disc;
    bool filled = true;
    bool hasRadius = false;
    float fillOpacity = 1;
    float opacity = 1;
    const bool read =
        ReadAttributes(attributes, [&](std::string_view name, std::string_view value) {
            if (name == "fill") {
                // An unfilled circle is still a valid disc; it ends with alpha 0 and is passed
                // over when drawing.
                if (value == "none") {
                    filled = false;
                    return true;
                }
                const auto rgb = HexColour(value);
                disc.rgb = rgb.value_or(disc.rgb);
                // A colour in any other form, such as a name, fails the circle and with it the
                // whole picture.
                return rgb.has_value();
            }
            if (name == "stroke") {
                return value == "none";
            }
            // Every attribute from here on must hold a number, so a textual one such as an id
            // already fails here.
            std::optional<float> number = Number(value);
            if (!number) {
                return false;
            }
            if (name == "cx") {
                disc.cx = *number;
            } else if (name == "cy") {
                disc.cy = *number;
            } else if (name == "r") {
                disc.r = *number;
                hasRadius = true;
            } else if (name == "fill-opacity") {
                fillOpacity = std::clamp(*number, 0.0f, 1.0f);
            } else if (name == "opacity") {
                opacity = std::clamp(*number, 0.0f, 1.0f);
            } else {
                return false;  // a transform, a class, a stroke width...: not a flat disc
            }
            return true;
        });
    // SVG's default fill is black: a circle with no fill attribute is drawn so too.
    if (!read || !hasRadius || disc.r < 0) {
        return std::nullopt;
    }
    // The two opacities multiply: 0.5 and 0.5 leave a quarter. With no stroke and no overlap
    // inside a single circle, this gives the same as fading it as a group.
    disc.alpha = filled ? fillOpacity * opacity : 0;
    return disc;
}

// `colour` with alpha `alpha` (0..255) over the RGBA bytes `under`, premultiplied.
void Over(Uint8* under, const std::array<Uint8, 3>& colour, std::uint32_t alpha) {
    // The colour comes in straight and the pixel holds premultiplied values; adding 127 rounds the
    // division to nearest. Colour 200 at alpha 128 over an opaque 100 gives (25600 + 12700 + 127)
    // / 255 = 150, and the pixel's alpha stays 128 + 127 = 255.
    const std::uint32_t keep = 255 - alpha;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        under[channel] =
            static_cast<Uint8>((colour[channel] * alpha + under[channel] * keep + 127) / 255);
    }
    under[3] = static_cast<Uint8>(alpha + (under[3] * keep + 127) / 255);
}

}  // namespace

std::optional<FlatDiscs> ReadFlatDiscs(std::string_view svg) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root) {
        return std::nullopt;
    }
    FlatDiscs picture;
    if (const SvgRoot::Attribute* box = root->Find("viewBox")) {
        const auto numbers = SvgViewBox(box->value);
        if (!numbers) {
            return std::nullopt;
        }
        picture.viewBox = *numbers;
    } else {
        // Without a viewBox the picture's own size serves as one, starting at 0, 0.
        const std::optional<engine::Vec2> size = SvgSpriteCatalog::ReadSvgSize(svg);
        if (!size) {
            return std::nullopt;
        }
        picture.viewBox = {0, 0, size->x, size->y};
    }
    // The drawing divides by both of these to get its scale.
    if (picture.viewBox[2] <= 0 || picture.viewBox[3] <= 0) {
        return std::nullopt;
    }
    std::size_t at = root->tagEnd + 1;
    for (;;) {
        const std::size_t open = svg.find('<', at);
        if (open == std::string_view::npos) {
            return std::nullopt;  // no closing tag
        }
        for (std::size_t i = at; i < open; ++i) {
            if (!IsBlank(svg[i])) {
                return std::nullopt;  // text: not a picture of discs alone
            }
        }
        const std::size_t close = svg.find('>', open);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view tag = svg.substr(open + 1, close - open - 1);
        if (tag == "/svg") {
            break;
        }
        constexpr std::string_view kCircle = "circle";
        // The shortest tag let through is the name, one blank and the closing slash. This refuses
        // other elements, comments, names that merely begin with "circle", and circles that are
        // not self-closing.
        if (tag.size() < kCircle.size() + 2 || tag.substr(0, kCircle.size()) != kCircle ||
            !IsBlank(tag[kCircle.size()]) || tag.back() != '/') {
            return std::nullopt;
        }
        const auto disc =
            ReadCircle(tag.substr(kCircle.size() + 1, tag.size() - kCircle.size() - 2));
        if (!disc) {
            return std::nullopt;
        }
        picture.discs.push_back(*disc);
        at = close + 1;
    }
    // The drawing takes the first disc's colour for its empty pixels, so there must be one.
    if (picture.discs.empty()) {
        return std::nullopt;
    }
    return picture;
}

SurfaceHandle DrawFlatDiscs(const FlatDiscs& picture, int width, int height,
                            const RasterPart& part) {
    // The part must lie wholly inside the full picture; it is refused, not clipped.
    if (width <= 0 || height <= 0 || part.x < 0 || part.y < 0 || part.width <= 0 ||
        part.height <= 0 || part.x + part.width > width || part.y + part.height > height) {
        return nullptr;
    }
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, part.width, part.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    // Drawn premultiplied into the surface's zeroed pixels as bytes R, G, B, A, made straight
    // and put in the surface's order at the end.
    SDL_LockSurface(surface.get());
    auto* const pixels = static_cast<Uint8*>(surface->pixels);
    // The scale comes from the full size, not from the part, so parts drawn separately line up.
    const float scaleX = static_cast<float>(width) / picture.viewBox[2];
    const float scaleY = static_cast<float>(height) / picture.viewBox[3];
    for (const FlatDiscs::Disc& disc : picture.discs) {
        const auto alpha = static_cast<std::uint32_t>(std::lround(disc.alpha * 255));
        // Skipping a zero radius also keeps the edge formula below from dividing by zero.
        if (alpha == 0 || disc.r <= 0) {
            continue;
        }
        // The disc in the part's pixels: an ellipse when the picture is stretched.
        const float centreX = (disc.cx - picture.viewBox[0]) * scaleX - static_cast<float>(part.x);
        const float centreY = (disc.cy - picture.viewBox[1]) * scaleY - static_cast<float>(part.y);
        const float radiusX = disc.r * scaleX;
        const float radiusY = disc.r * scaleY;
        // A pixel is all outside the ellipse grown by a pixel, all inside the one shrunk by
        // one; only those between need their coverage.
        const float outerX = radiusX + 1;
        const float outerY = radiusY + 1;
        const float innerX = radiusX - 1;
        const float innerY = radiusY - 1;
        // Rows are clipped to the part. A centre at 10 with radius 4 has an outer radius of 5 and
        // touches rows 5 to 14.
        const int top = std::max(0, static_cast<int>(std::floor(centreY - outerY)));
        const int bottom = std::min(part.height, static_cast<int>(std::ceil(centreY + outerY)));
        for (int y = top; y < bottom; ++y) {
            const float dy = static_cast<float>(y) + 0.5f - centreY;
            const float outerShare = 1 - (dy / outerY) * (dy / outerY);
            if (outerShare <= 0) {
                continue;
            }
            // Half the width of the grown ellipse at this row's middle. With radius 4 and dy = 3
            // the share is 1 - 0.36 = 0.64, so the half width is 5 * 0.8 = 4.
            const float outerHalf = outerX * std::sqrt(outerShare);
            // While this stays negative, every pixel of the row has its coverage computed: in rows
            // near the top and bottom edge, and in discs with a radius of a pixel or less.
            float innerHalf = -1;
            if (innerX > 0 && innerY > 0 && std::abs(dy) < innerY) {
                innerHalf = innerX * std::sqrt(1 - (dy / innerY) * (dy / innerY));
            }
            const int left = std::max(0, static_cast<int>(std::floor(centreX - outerHalf)));
            const int right =
                std::min(part.width, static_cast<int>(std::ceil(centreX + outerHalf)));
            Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = left; x < right; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - centreX;
                std::uint32_t covered = alpha;
                if (std::abs(dx) > innerHalf) {
                    // The distance to the edge, from the ellipse's equation and its slope.
                    const float u = dx / (radiusX * radiusX);
                    const float v = dy / (radiusY * radiusY);
                    const float level = dx * u + dy * v - 1;
                    const float slope = 2 * std::sqrt(u * u + v * v);
                    // Level over slope approximates the signed distance to the edge in pixels,
                    // positive outside. In a circle of radius 10 with dy = 0, a pixel at dx = 10
                    // is half covered and one at 10.25 about a quarter. The floor on the slope
                    // avoids dividing by zero at the exact centre, where the slope vanishes and
                    // the coverage clamps to 1.
                    const float coverage =
                        std::clamp(0.5f - level / std::max(slope, 1e-6f), 0.0f, 1.0f);
                    covered = static_cast<std::uint32_t>(
                        std::lround(coverage * static_cast<float>(alpha)));
                    if (covered == 0) {
                        continue;
                    }
                }
                Uint8* pixel = row + static_cast<std::ptrdiff_t>(x) * 4;
                // Full cover replaces the pixel, which is what Over would give for alpha 255,
                // without the arithmetic.
                if (covered == 255) {
                    pixel[0] = disc.rgb[0];
                    pixel[1] = disc.rgb[1];
                    pixel[2] = disc.rgb[2];
                    pixel[3] = 255;
                } else {
                    Over(pixel, disc.rgb, covered);
                }
            }
        }
    }
    // Straight alpha, as the SVG rasteriser gives; where nothing is drawn, the colour of the
    // first disc with no alpha, so that a scaled copy does not darken its edge.
    const std::array<Uint8, 3> bleed = picture.discs.front().rgb;
    const auto packed = [](std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
        return Uint32{a << 24 | r << 16 | g << 8 | b};  // ARGB8888
    };
    for (int y = 0; y < part.height; ++y) {
        // Rows are stepped by the surface's pitch, which may be more than four bytes times the
        // width.
        Uint8* pixel = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < part.width; ++x, pixel += 4) {
            const std::uint32_t alpha = pixel[3];
            Uint32 value = 0;
            if (alpha == 0) {
                value = packed(bleed[0], bleed[1], bleed[2], 0);
            } else if (alpha == 255) {
                value = packed(pixel[0], pixel[1], pixel[2], 255);
            } else {
                const auto straight = [alpha](std::uint32_t channel) {
                    // Undoes the premultiplying, rounded to nearest: channel 64 at alpha 128
                    // becomes (16320 + 64) / 128 = 128. The cap holds a channel that rounding has
                    // left above its alpha to 255.
                    return std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha);
                };
                value = packed(straight(pixel[0]), straight(pixel[1]), straight(pixel[2]), alpha);
            }
            // The four bytes have been read by now and are overwritten in place. ARGB8888 is
            // defined on the whole 32-bit value, so copying that value gives the right byte order
            // on any machine.
            std::memcpy(pixel, &value, sizeof value);
        }
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace corvela::backends

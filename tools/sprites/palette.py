#!/usr/bin/env python3
"""Corvela's colours: the UI palette and the path colours for numbers 1 to 24.

The path colours start from the Okabe-Ito set, which stays apart under the common kinds of
colour blindness, and add two lightness steps of each of its hues. Numbers 1 to 8 take the
base colours, 9 to 24 the steps; each group is ordered so that neighbouring numbers differ
as much as possible for normal vision and for protanopia, deuteranopia and tritanopia alike.

Run it to print the path-colour table of docs/art.md.
"""

import functools
import itertools
import math

# The UI palette (dark theme).
BACKGROUND = "#141A29"
SURFACE = "#222A3E"
SURFACE_HIGH = "#2C3652"
OUTLINE = "#3B4868"
TEXT = "#F2F5FB"
TEXT_DIM = "#9BA7C2"
ACCENT = "#F6B53D"  # amber: play, next level, hint
ACCENT_DEEP = "#C98A1C"
SKY = "#4FB7EA"
SUCCESS = "#3CCB8A"
STAR = "#FFC83D"
STAR_DEEP = "#E09A12"
SHADOW = "#05070D"
SECONDARY = "#3C4A6C"  # small buttons
SECONDARY_LIP = "#263049"
LEVEL_DONE = "#22705F"
LEVEL_DONE_RIM = "#2F8B77"
LEVEL_NEXT = "#2F6ACB"
LEVEL_LOCKED = "#1D2436"
LEVEL_LOCKED_RIM = "#2A3349"
WAITING = "#66708A"  # the grey camera

# The cell tile is white at this opacity over the background; what shows is CELL_SEEN.
CELL_TILE_OPACITY = 0.10
IDLE = "#56627E"  # Colors[0]
DARK_TEXT = "#11141B"
LIGHT_TEXT = "#FFFFFF"

# Okabe-Ito's hues, each with two steps given by OKLab lightness: one lighter and one deeper,
# except yellow and ivory, which have no room above them and step down twice. The lightnesses
# were searched on a 0.02 grid for the largest smallest difference between any two of the 24
# colours, the idle colour and the tile, with no path darker than 0.50 (0.45 for the saturated
# navy) so that paths stay visible on the dark tile. Okabe-Ito's eighth colour is black, which
# vanishes on a dark field; ivory replaces it.
HUES = [
    ("orange", "#E69F00", ("apricot", 0.84), ("ochre", 0.54)),
    ("sky blue", "#56B4E9", ("ice blue", 0.82), ("steel blue", 0.58)),
    ("bluish green", "#009E73", ("mint", 0.77), ("pine", 0.50)),
    ("yellow", "#F0E442", ("mustard", 0.68), ("olive", 0.58)),
    ("blue", "#0072B2", ("azure", 0.65), ("navy", 0.45)),
    ("vermillion", "#D55E00", ("salmon", 0.76), ("rust", 0.50)),
    ("reddish purple", "#CC79A7", ("pink", 0.76), ("plum", 0.50)),
    ("ivory", "#EFEBDD", ("sand", 0.84), ("stone", 0.70)),
]


def hex_to_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02X}" for c in rgb)


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = max(0.0, min(1.0, c))
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def luminance(hex_colour):
    r, g, b = (to_linear(c) for c in hex_to_rgb(hex_colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def blend(top, bottom, opacity):
    t, b = hex_to_rgb(top), hex_to_rgb(bottom)
    return rgb_to_hex(tuple(opacity * x + (1 - opacity) * y for x, y in zip(t, b)))


CELL_SEEN = blend("#FFFFFF", BACKGROUND, CELL_TILE_OPACITY)  # also bgColor


def linear_to_oklab(rgb):
    r, g, b = rgb
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l, m, s = (math.copysign(abs(v) ** (1 / 3), v) for v in (l, m, s))
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)


def oklab_to_linear(lab):
    L, a, b = lab
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)


def oklab(hex_colour):
    return linear_to_oklab(tuple(to_linear(c) for c in hex_to_rgb(hex_colour)))


def from_oklab(lab):
    return rgb_to_hex(tuple(to_srgb(c) for c in oklab_to_linear(lab)))


def with_lightness(hex_colour, lightness):
    """The same hue at another OKLab lightness; chroma shrinks until it fits sRGB."""
    L, a, b = oklab(hex_colour)
    for shrink in (x / 100 for x in range(100, -1, -2)):
        rgb = oklab_to_linear((lightness, a * shrink, b * shrink))
        if all(-1e-4 <= c <= 1 + 1e-4 for c in rgb):
            return from_oklab((lightness, a * shrink, b * shrink))
    return from_oklab((lightness, 0, 0))


# Machado, Oliveira and Fernandes (2009), full severity, applied to linear RGB.
CVD = {
    "protan": ((0.152286, 1.052583, -0.204868),
               (0.114503, 0.786281, 0.099216),
               (-0.003882, -0.048116, 1.051998)),
    "deutan": ((0.367322, 0.860646, -0.227968),
               (0.280085, 0.672501, 0.047413),
               (-0.011820, 0.042940, 0.968881)),
    "tritan": ((1.255528, -0.076749, -0.178779),
               (-0.078411, 0.930809, 0.147602),
               (0.004733, 0.691367, 0.303900)),
}


def seen_as(hex_colour, kind):
    rgb = tuple(to_linear(c) for c in hex_to_rgb(hex_colour))
    if kind == "normal":
        return linear_to_oklab(rgb)
    m = CVD[kind]
    sim = tuple(max(0.0, min(1.0, sum(m[i][j] * rgb[j] for j in range(3)))) for i in range(3))
    return linear_to_oklab(sim)


@functools.lru_cache(maxsize=None)
def difference(a, b):
    """The smallest OKLab distance (x100) between two colours over the four kinds of vision."""
    return min(math.dist(seen_as(a, k), seen_as(b, k)) * 100
               for k in ("normal", "protan", "deutan", "tritan"))


def text_colour(hex_colour):
    dark, light = contrast(hex_colour, DARK_TEXT), contrast(hex_colour, LIGHT_TEXT)
    return (DARK_TEXT, dark) if dark >= light else (LIGHT_TEXT, light)


def readable(hex_colour):
    """Moves a colour's lightness away from the middle until its text reaches 4.5:1."""
    colour = hex_colour
    L = oklab(colour)[0]
    step = 0.005 if text_colour(colour)[0] == DARK_TEXT else -0.005
    while text_colour(colour)[1] < 4.5:
        L += step
        colour = with_lightness(hex_colour, L)
    return colour


def best_order(colours, before=None):
    """The order of colours whose closest neighbours (the colour before them included)
    differ most. Searches the largest threshold for which a chain through every colour exists,
    keeping for each set of visited colours the colours it can end on."""
    n = len(colours)
    gap = [[difference(a, b) for b in colours] for a in colours]
    thresholds = sorted({g for row in gap for g in row if g > 0})

    def chain(threshold):
        ends = [0] * (1 << n)  # bit e set: a chain through the mask's colours ends at e
        for e in range(n):
            if before is None or difference(before, colours[e]) >= threshold:
                ends[1 << e] |= 1 << e
        for mask in range(1, 1 << n):
            for e in range(n):
                if not ends[mask] >> e & 1:
                    continue
                for f in range(n):
                    if not mask >> f & 1 and gap[e][f] >= threshold:
                        ends[mask | 1 << f] |= 1 << f
        full = (1 << n) - 1
        if not ends[full]:
            return None
        order, mask = [], full
        last = min(e for e in range(n) if ends[full] >> e & 1)
        while True:
            order.append(last)
            previous = mask & ~(1 << last)
            if not previous:
                break
            last = min(e for e in range(n) if ends[previous] >> e & 1 and gap[e][last] >= threshold)
            mask = previous
        return [colours[i] for i in reversed(order)]

    low, high, best = 0, len(thresholds) - 1, None
    while low <= high:
        middle = (low + high) // 2
        found = chain(thresholds[middle])
        if found:
            best, low = found, middle + 1
        else:
            high = middle - 1
    return best


def path_colours():
    """(number, name, colour) for numbers 1 to 24."""
    names = {}
    base, steps = [], []
    for name, colour, *stepped in HUES:
        base.append(readable(colour))
        names[base[-1]] = name
        for step_name, lightness in stepped:
            steps.append(readable(with_lightness(colour, lightness)))
            names[steps[-1]] = step_name
    # The eight base colours take the most used numbers, 1 to 8; the steps follow in the
    # order that keeps neighbours furthest apart.
    order = best_order(base)
    order += best_order(steps, before=order[-1])
    return [(n + 1, names[c], c) for n, c in enumerate(order)]


# Label colours the scenes should use on each surface, with the surface.
UI_TEXT = [
    ("text on the background", TEXT, BACKGROUND),
    ("text on panels and pop-ups", TEXT, SURFACE),
    ("secondary text on panels", TEXT_DIM, SURFACE),
    ("text on pop-up headers, size buttons", TEXT, SURFACE_HIGH),
    ("label on `button` (amber)", DARK_TEXT, ACCENT),
    ("label on `button_small`", LIGHT_TEXT, SECONDARY),
    ("number on `level_comp`", LIGHT_TEXT, LEVEL_DONE),
    ("number on `next_level`", LIGHT_TEXT, LEVEL_NEXT),
]


def main():
    rows = path_colours()
    print("| Number | Colour | Name | Text | Contrast | Difference to the next |")
    print("|---|---|---|---|---|---|")
    for i, (number, name, colour) in enumerate(rows):
        text, ratio = text_colour(colour)
        following = f"{difference(colour, rows[i + 1][2]):.1f}" if i + 1 < len(rows) else "—"
        print(f"| {number} | `{colour}` | {name} | `{text}` | {ratio:.2f}:1 | {following} |")
    colours = [c for _, _, c in rows]
    pairs = sorted((difference(a, b), a, b) for a, b in itertools.combinations(colours, 2))
    normal = min(math.dist(oklab(a), oklab(b)) * 100 for a, b in itertools.combinations(colours, 2))
    idle_text, idle_ratio = text_colour(IDLE)
    print()
    print(f"idle {IDLE}: text {idle_text} {idle_ratio:.2f}:1; bgColor {CELL_SEEN}")
    print(f"closest pair over all vision kinds {pairs[0][0]:.1f} ({pairs[0][1]} {pairs[0][2]}); "
          f"closest pair for normal vision {normal:.1f}")
    print(f"closest to the tile {min(difference(c, CELL_SEEN) for c in colours):.1f}, "
          f"to idle {min(difference(c, IDLE) for c in colours):.1f}")
    for d, a, b in pairs[:6]:
        print(f"  {d:.1f} {a} {b}")
    print()
    print("| Where | Text | Surface | Contrast |")
    print("|---|---|---|---|")
    for where, text, surface in UI_TEXT:
        print(f"| {where} | `{text}` | `{surface}` | {contrast(text, surface):.2f}:1 |")


if __name__ == "__main__":
    main()

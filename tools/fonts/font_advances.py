#!/usr/bin/env python3
"""Writes the advance widths of the game's font as a C++ table, so that the game can wrap and
fit its texts by the width they are drawn at on every platform (the page has no font file to
measure). Run again when the font changes:

    python3 tools/fonts/font_advances.py assets/fonts/DejaVuSans.ttf \
        src/platform/ui/FontAdvances.cpp && clang-format -i src/platform/ui/FontAdvances.cpp
"""
import struct
import sys

# Latin, Latin-1, Cyrillic and the punctuation the texts use.
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x400, 0x45F), (0x2010, 0x2027), (0x2030, 0x203A),
          (0x2190, 0x2193), (0x2116, 0x2116), (0x2212, 0x2212), (0x00D7, 0x00D7)]


def tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        found[tag.decode("latin-1")] = (offset, length)
    return found


def cmap_format4(data, offset):
    """Code point -> glyph from the Unicode BMP subtable."""
    count = struct.unpack_from(">H", data, offset + 2)[0]
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", data, offset + 4 + 8 * i)
        start = offset + sub
        if struct.unpack_from(">H", data, start)[0] != 4 or (platform, encoding) not in (
                (3, 1), (0, 3), (0, 4)):
            continue
        segments = struct.unpack_from(">H", data, start + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segments, data, start + 14)
        starts = struct.unpack_from(">%dH" % segments, data, start + 16 + 2 * segments)
        deltas = struct.unpack_from(">%dh" % segments, data, start + 16 + 4 * segments)
        range_at = start + 16 + 6 * segments
        ranges = struct.unpack_from(">%dH" % segments, data, range_at)
        mapping = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", data, at)[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping
    raise SystemExit("no Unicode cmap of format 4")


def main():
    font, out = sys.argv[1], sys.argv[2]
    data = open(font, "rb").read()
    found = tables(data)
    units = struct.unpack_from(">H", data, found["head"][0] + 18)[0]
    hhea = found["hhea"][0]
    ascent, descent = struct.unpack_from(">hh", data, hhea + 4)
    metrics = struct.unpack_from(">H", data, hhea + 34)[0]
    hmtx = found["hmtx"][0]
    mapping = cmap_format4(data, found["cmap"][0])

    def advance(glyph):
        index = min(glyph, metrics - 1)
        return struct.unpack_from(">H", data, hmtx + 4 * index)[0]

    rows = []
    for low, high in RANGES:
        for code in range(low, high + 1):
            if code in mapping:
                rows.append((code, advance(mapping[code])))
    rows = sorted(set(rows))
    fallback = advance(mapping[ord("o")])
    lines = [
        "// Written by tools/fonts/font_advances.py from the game's font; do not edit.",
        '#include "platform/ui/FontAdvances.h"',
        "",
        "namespace corvela::ui::font {",
        "",
        "const int kUnitsPerEm = %d;" % units,
        "const int kAscent = %d;" % ascent,
        "const int kDescent = %d;" % -descent,
        "const int kFallbackAdvance = %d;" % fallback,
        "",
        "// (code point, advance) in code point order.",
        "const Advance kAdvances[] = {",
    ]
    for i in range(0, len(rows), 6):
        lines.append("    " + " ".join("{0x%04X, %d}," % row for row in rows[i:i + 6]))
    lines += ["};", "const int kAdvanceCount = sizeof(kAdvances) / sizeof(kAdvances[0]);", "",
              "}  // namespace corvela::ui::font", ""]
    open(out, "w").write("\n".join(lines))


if __name__ == "__main__":
    main()

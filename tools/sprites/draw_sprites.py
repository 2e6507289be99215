#!/usr/bin/env python3
"""Draws every sprite of the game as an SVG file.

    python3 tools/sprites/draw_sprites.py [output folder]

The output folder defaults to assets/sprites of the repository. Sizes are the game's units:
UI sprites in screen units (the screen is 450 wide), cell parts at four times their size on
screen because the cell template is scaled by 0.25.
"""

import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import palette as P  # noqa: E402
from svg import (circle, document, ellipse, group, linear_gradient, path, polar,  # noqa: E402
                 polygon, rect, sector_path, star_points)

WHITE = "#FFFFFF"
LIGHT_SHADE = "#E9E9E9"  # the only shading allowed on sprites the game tints
GLYPH = P.TEXT
GLYPH_OFF = P.TEXT_DIM
CROSS = "#EF6A5A"

SPRITES = {}


def sprite(name, width, height, children, defs=()):
    SPRITES[name] = document(width, height, children, defs)


def shadow_rect(x, y, w, h, rx, drop=4, spread=0, opacity=0.35):
    """A soft shadow: three offset translucent copies, each a little larger."""
    layers = []
    for grow, alpha in ((spread + 2, opacity * 0.35), (spread + 1, opacity * 0.5),
                        (spread, opacity)):
        layers.append(rect(x - grow, y + drop - grow, w + 2 * grow, h + 2 * grow, rx + grow,
                           fill=P.SHADOW, opacity=alpha))
    return "".join(layers)


def shadow_circle(cx, cy, r, drop=4, opacity=0.35):
    return "".join(circle(cx, cy + drop, r + grow, fill=P.SHADOW, opacity=opacity * alpha)
                   for grow, alpha in ((2, 0.35), (1, 0.5), (0, 1.0)))


# ---------------------------------------------------------------------------------------------
# Cell parts, at four times their size on screen. Neighbouring cell centres are 267.2 apart.

SEGMENT_THICKNESS = 110
DISC = 200


def cell_parts():
    # Flat inside, so that bgColor (the tile as seen over the background) blanks bridge pieces
    # without a visible edge. The light rim lets the tile of a number 1 show its colour, which
    # the faint fill alone would hardly take.
    sprite("cell", 250, 250, [
        rect(0, 0, 250, 250, 44, fill=WHITE, fill_opacity=P.CELL_TILE_OPACITY),
        rect(4, 4, 242, 242, 40, fill="none", stroke=WHITE, stroke_width=8,
             stroke_opacity=0.12),
    ])

    # Idle disc: a light rim around a grey face, so that an idle number reads as an open chip
    # and a disc in a path (solid) differs from it by shape as well as by colour.
    sprite("dot", DISC, DISC, [
        circle(100, 100, 100, fill=WHITE),
        circle(100, 100, 86, fill="#D2D2D2"),
        circle(100, 100, 80, fill="#C4C4C4"),
    ])
    sprite("dot_white", DISC, DISC, [
        circle(100, 100, 100, fill=LIGHT_SHADE),
        circle(100, 100, 92, fill=WHITE),
    ])

    # Straight, square-ended bars: the game stretches them to its own lengths and overlaps
    # consecutive ones by half a thickness, so square ends meet without notches in straight
    # runs and turns alike.
    for name in ("line_left", "line_right", "line_up", "line_down"):
        sprite(name, 267, SEGMENT_THICKNESS, [rect(0, 0, 267, SEGMENT_THICKNESS, fill=WHITE)])

    # Quarter-turn joints: a bent band of the segment's thickness running from the middle of
    # one open edge to the middle of the other, bent around the box corner between them. The
    # cell centre lies 55 in from the two edges the joint does not open to.
    for name, centre in (("corner_ur", (165, 0)), ("corner_ul", (0, 0)),
                         ("corner_dr", (165, 165)), ("corner_dl", (0, 165))):
        cx, cy = centre
        sx = -1 if cx else 1  # towards the inside of the box
        sy = 1 if cy == 0 else -1
        outer, inner = 165, 55
        start_outer = (cx + sx * outer, cy)
        end_outer = (cx, cy + sy * outer)
        start_inner = (cx + sx * inner, cy)
        end_inner = (cx, cy + sy * inner)
        sweep = 1 if sx * sy < 0 else 0
        d = (f"M{start_outer[0]} {start_outer[1]} A{outer} {outer} 0 0 {1 - sweep} "
             f"{end_outer[0]} {end_outer[1]} L{end_inner[0]} {end_inner[1]} "
             f"A{inner} {inner} 0 0 {sweep} {start_inner[0]} {start_inner[1]} Z")
        sprite(name, 165, 165, [path(d, fill=WHITE)])

    # Bridge overlay pieces: plain bars along the bridge's axis, coloured by the game.
    for name, length in (("bridge_small", 120), ("bridge_left_small", 120),
                         ("bridge_right_small", 120), ("bridge_big", 160),
                         ("bridge_left_big", 160), ("bridge_right_big", 160)):
        sprite(name, length, SEGMENT_THICKNESS, [rect(0, 0, length, SEGMENT_THICKNESS,
                                                      fill=WHITE)])

    bridge()
    endpoint_mark()
    split_discs()


def bridge():
    """A horizontal bridge: a deck as wide as a path between two rails, planks across it
    whose ends show beyond the rails, and a shadow below it. The deck itself is left open:
    the game's overlay pieces cover it, blank or in the colour of the path along the bridge.
    A path crossing the other way runs under it, hidden between the plank ends."""
    size = 267
    lane_top, lane_bottom = 78.5, 188.5
    rail = 16
    # Kept inside the tile along the axis, where the overlay hides it.
    children = [rect(18, lane_top - 14, 231, lane_bottom - lane_top + 40, 14, fill=P.SHADOW,
                     opacity=0.35)]
    planks, plank_width, left, right = 8, 17, 18, 249
    step = (right - left - plank_width) / (planks - 1)
    plank_top, plank_bottom = lane_top - rail - 16, lane_bottom + rail + 16
    for i in range(planks):
        x = left + i * step
        children.append(rect(x, plank_top, plank_width, plank_bottom - plank_top, 4,
                             fill="#7C88A5"))
        children.append(rect(x + 3, plank_top + 2, plank_width - 6, 4, 2, fill="#9AA6C1"))
    for y in (lane_top - rail, lane_bottom):
        children.append(rect(6, y, 255, rail, rail / 2, fill="#D7DEEC"))
        children.append(rect(16, y + 3, 235, 4, 2, fill=WHITE, opacity=0.6))
    for x in (16, 251):
        for y in (lane_top - rail / 2, lane_bottom + rail / 2):
            children.append(circle(x, y + 2, 13, fill=P.SHADOW, opacity=0.3))
            children.append(circle(x, y, 13, fill="#BAC4D9"))
            children.append(circle(x, y, 6, fill="#8C98B4"))
    sprite("bridge", size, size, children)


def endpoint_mark():
    """A target ring with a dot: light on every disc colour thanks to a dark halo. It keeps
    inside a radius of 52 so the count at the upper right of the cell stays clear."""
    c = 60
    sprite("x_mark", 120, 120, [
        circle(c, c, 40, fill="none", stroke=P.SHADOW, stroke_width=24, stroke_opacity=0.32),
        circle(c, c, 40, fill="none", stroke=WHITE, stroke_width=12),
        circle(c, c, 18, fill=P.SHADOW, opacity=0.32),
        circle(c, c, 12, fill=WHITE),
    ])


def split_discs():
    """Sectors of the 200 disc, each its own image around the same centre. Neighbours overlap
    a little, so that no background shows between them (a disc of one path's colour must
    read as one disc, at every scale the renderer draws it)."""
    overlap = 2

    def sector(name, first, last):
        sprite(name, DISC, DISC, [
            path(sector_path(100, 100, 100, first, last, -overlap), fill=LIGHT_SHADE),
            path(sector_path(100, 100, 92, first, last, -overlap), fill=WHITE),
        ])

    sector("half1_p1", 90, 270)    # left half
    sector("half1_p2", -90, 90)    # right half
    sector("half2_p1", -30, 90)    # centred at 30 degrees: faces right
    sector("half2_p2", 90, 210)    # centred at 150: faces left
    sector("half2_p3", 210, 330)   # centred at 270: faces down
    sector("half3_p1", 45, 135)    # up
    sector("half3_p2", -45, 45)    # right
    sector("half3_p3", 225, 315)   # down
    sector("half3_p4", 135, 225)   # left


# ---------------------------------------------------------------------------------------------
# Screens, in screen units.

def panels():
    sprite("panel", 400, 300, [
        shadow_rect(4, 2, 392, 290, 14, drop=5),
        rect(4, 2, 392, 290, 14, fill=P.SURFACE, stroke=P.OUTLINE, stroke_width=2),
        rect(16, 5, 368, 2, 1, fill=WHITE, opacity=0.08),
    ])
    sprite("panel_dark", 40, 40, [rect(0, 0, 40, 40, fill="#070A12", opacity=0.72)])
    sprite("popup", 420, 520, [
        shadow_rect(6, 4, 408, 506, 26, drop=6),
        rect(6, 4, 408, 506, 26, fill=P.SURFACE, stroke=P.OUTLINE, stroke_width=2),
        path("M7 90 V30 A25 25 0 0 1 32 5 H388 A25 25 0 0 1 413 30 V90 Z",
             fill=P.SURFACE_HIGH),
        rect(7, 89, 406, 2, fill=P.OUTLINE),
        rect(40, 8, 340, 2, 1, fill=WHITE, opacity=0.1),
    ])


def raised_button(name, width, height, face, lip, radius, highlight=0.2):
    """A flat button with a lip below it and a soft shadow under both."""
    body = height - 10
    sprite(name, width, height, [
        shadow_rect(4, 4, width - 8, body, radius, drop=4, opacity=0.4),
        rect(2, 7, width - 4, body, radius, fill=lip),
        rect(2, 2, width - 4, body, radius, fill=face),
        rect(radius * 0.6, 5, width - radius * 1.2, 3, 1.5, fill=WHITE, opacity=highlight),
    ])


def buttons():
    raised_button("button", 280, 80, P.ACCENT, P.ACCENT_DEEP, 22)
    raised_button("button_small", 120, 70, P.SECONDARY, P.SECONDARY_LIP, 18, highlight=0.12)
    raised_button("size_button", 180, 110, P.SURFACE_HIGH, "#1B2235", 18, highlight=0.1)


def badge(size, glyph, face=P.SURFACE_HIGH, rim=P.OUTLINE):
    """A round icon button of the given size with its glyph drawn in a 100-unit frame."""
    r = size / 2 - 4
    c = size / 2
    scale = (2 * r) / 100 * 0.9
    offset = c - 50 * scale
    return [
        shadow_circle(c, c - 1, r, drop=3),
        circle(c, c - 1, r, fill=face, stroke=rim, stroke_width=2),
        group(glyph, transform=f"translate({offset:.2f} {offset - 1:.2f}) scale({scale:.4f})"),
    ]


def stroke_style(colour=GLYPH, width=9):
    return dict(fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def icons():
    sprite("btn_back", 70, 70, badge(70, [
        path("M58 50 H34 M46 36 L32 50 L46 64", **stroke_style(width=10))]))
    # A progress bar and its track, tinted by the game.
    sprite("bar", 40, 12, [rect(0, 0, 40, 12, 6, fill=WHITE)])
    # The level pages' turn: a chevron on a rounded square, unlike the round Back arrow.
    sprite("btn_page", 80, 80, [
        shadow_rect(6, 6, 68, 64, 18, drop=3),
        rect(6, 6, 68, 64, 18, fill=P.SURFACE_HIGH, stroke=P.OUTLINE, stroke_width=2),
        path("M48 22 L32 38 L48 54", **stroke_style(P.ACCENT, 8))])
    sprite("btn_close", 70, 70, badge(70, [
        path("M34 34 L66 66 M66 34 L34 66", **stroke_style(width=10))]))
    sprite("btn_restart", 70, 70, badge(70, [
        path("M68 36 A22 22 0 1 0 72 56", **stroke_style(width=9)),
        polygon([(60, 22), (76, 36), (56, 42)], fill=GLYPH, stroke=GLYPH, stroke_width=4,
                stroke_linejoin="round")]))
    sprite("btn_hint", 90, 90, badge(90, [
        path("M50 18 A22 22 0 0 1 63 58 Q60 61 60 66 H40 Q40 61 37 58 A22 22 0 0 1 50 18 Z",
             fill="#2B2007"),
        rect(40, 70, 20, 6, 3, fill="#2B2007"),
        rect(43, 79, 14, 5, 2.5, fill="#2B2007"),
        path("M50 26 A14 14 0 0 0 38 36", **stroke_style("#FFE9B8", 5)),
    ], face=P.ACCENT, rim=P.ACCENT_DEEP))
    play_button()
    sprite("btn_settings", 80, 80, badge(80, gear()))
    sprite("btn_share", 80, 80, badge(80, [
        path("M36 50 L63 34 M36 50 L63 66", **stroke_style(width=6)),
        circle(34, 50, 10, fill=GLYPH), circle(66, 32, 10, fill=GLYPH),
        circle(66, 68, 10, fill=GLYPH)]))
    sprite("btn_rate", 80, 80, badge(80, [
        polygon(star_points(50, 52, 30, 13), fill=P.STAR, stroke=P.STAR, stroke_width=5,
                stroke_linejoin="round")]))
    sprite("btn_credits", 80, 80, badge(80, [
        circle(38, 38, 11, fill=GLYPH_OFF),
        path("M18 72 A20 18 0 0 1 58 72 Z", fill=GLYPH_OFF),
        circle(60, 40, 12, fill=GLYPH),
        path("M38 76 A22 20 0 0 1 82 76 Z", fill=GLYPH)]))
    sprite("btn_leaderboard", 80, 80, badge(80, [
        rect(22, 48, 17, 26, 3, fill=GLYPH_OFF),
        rect(42, 30, 17, 44, 3, fill=GLYPH),
        rect(62, 56, 17, 18, 3, fill=GLYPH_OFF),
        rect(18, 73, 65, 5, 2.5, fill=GLYPH)]))
    sprite("btn_achievements", 80, 80, badge(80, [
        path("M32 24 H68 V40 A18 18 0 0 1 32 40 Z", fill=P.STAR),
        path("M32 30 H22 A10 12 0 0 0 34 48 M68 30 H78 A10 12 0 0 1 66 48",
             **stroke_style(P.STAR, 5)),
        rect(46, 56, 8, 10, fill=P.STAR_DEEP),
        rect(36, 66, 28, 8, 3, fill=P.STAR),
        path("M40 30 V38", **stroke_style("#FFF1C7", 4))]))
    sprite("btn_tutorial", 80, 80, badge(80, [
        path("M38 38 A12 12 0 1 1 56 47 Q50 51 50 58 V60", **stroke_style(width=9)),
        circle(50, 73, 5.5, fill=GLYPH)]))

    speaker = "M24 42 H34 L50 28 V72 L34 58 H24 Z"
    sprite("btn_music", 80, 80, badge(80, [
        path(speaker, fill=GLYPH, stroke=GLYPH, stroke_width=4, stroke_linejoin="round"),
        path("M60 40 A14 14 0 0 1 60 60", **stroke_style(width=6)),
        path("M67 31 A26 26 0 0 1 67 69", **stroke_style(width=6))]))
    sprite("nomusic", 80, 80, badge(80, [
        path(speaker, fill=GLYPH_OFF, stroke=GLYPH_OFF, stroke_width=4,
             stroke_linejoin="round"),
        path("M59 41 L76 58 M76 41 L59 58", **stroke_style(CROSS, 6))]))
    note = [ellipse(40, 68, 11, 8.5, fill=GLYPH, transform="rotate(-20 40 68)"),
            rect(46, 24, 6, 44, 3, fill=GLYPH),
            path("M49 26 Q64 30 66 46 Q60 38 49 38 Z", fill=GLYPH)]
    sprite("btn_sound", 80, 80, badge(80, note))
    note_off = [shape.replace(f'"{GLYPH}"', f'"{GLYPH_OFF}"') for shape in note]
    sprite("nosound", 80, 80, badge(80, note_off + [
        path("M24 24 L76 76", **stroke_style(P.SURFACE_HIGH, 12)),
        path("M24 24 L76 76", **stroke_style(CROSS, 6))]))


def gear():
    teeth = 8
    points = []
    for i in range(teeth * 4):
        angle = i * 360 / (teeth * 4) + 360 / (teeth * 8)
        radius = 34 if (i // 2) % 2 == 0 else 25
        points.append(polar(50, 50, radius, angle))
    return [polygon(points, fill=GLYPH, stroke=GLYPH, stroke_width=3, stroke_linejoin="round"),
            circle(50, 50, 11, fill=P.SURFACE_HIGH)]


def play_button():
    size, c, r = 180, 90, 82
    sprite("btn_play", size, size, [
        shadow_circle(c, c - 3, r, drop=6, opacity=0.45),
        circle(c, c + 2, r, fill=P.ACCENT_DEEP),
        circle(c, c - 3, r, fill=P.ACCENT),
        circle(c, c - 3, r - 10, fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.25),
        polygon([(72, 52), (72, 124), (130, 88)], fill=WHITE, stroke=WHITE, stroke_width=12,
                stroke_linejoin="round"),
    ])


def stars():
    def filled(size, ident):
        s = size / 60
        outer = star_points(30 * s, 31.5 * s, 26 * s, 11.5 * s)
        return [
            polygon([(x, y + 3 * s) for x, y in outer], fill=P.SHADOW, opacity=0.35,
                    stroke=P.SHADOW, stroke_width=4 * s, stroke_linejoin="round"),
            polygon(outer, fill=f"url(#{ident})", stroke=P.STAR, stroke_width=4 * s,
                    stroke_linejoin="round"),
            polygon([(30 * s, 8 * s), (30 * s, 31.5 * s), (12 * s, 23 * s)], fill=WHITE,
                    opacity=0.22),
        ], [linear_gradient(ident, [(0, "#FFE08A", 1), (0.55, P.STAR, 1), (1, P.STAR_DEEP, 1)],
                            0, 5 * s, 0, 57 * s)]

    children, defs = filled(60, "gold")
    sprite("star", 60, 60, children, defs)
    children, defs = filled(24, "gold")
    sprite("star_small", 24, 24, children, defs)
    sprite("star_empty", 60, 60, [
        polygon(star_points(30, 31.5, 26, 11.5), fill="#10151F", fill_opacity=0.55,
                stroke=P.IDLE, stroke_width=3.5, stroke_linejoin="round")])


def lock():
    sprite("lock", 60, 70, [
        path("M18 34 V24 A12 12 0 0 1 42 24 V34", **stroke_style("#C3CBDD", 7)),
        shadow_rect(9, 31, 42, 34, 8, drop=3),
        rect(9, 31, 42, 34, 8, fill="#9DA8C2"),
        rect(13, 34, 34, 4, 2, fill=WHITE, opacity=0.3),
        circle(30, 45, 5, fill="#39435D"),
        rect(27.5, 46, 5, 11, 2.5, fill="#39435D"),
    ])


def level_buttons():
    def tile(name, face, extra=(), rim=None):
        children = [shadow_rect(5, 4, 80, 78, 18, drop=4)]
        children += list(extra)
        children += [rect(5, 4, 80, 78, 18, fill=face, stroke=rim, stroke_width=2 if rim else None),
                     rect(17, 7, 56, 3, 1.5, fill=WHITE, opacity=0.14)]
        sprite(name, 90, 90, children)

    tile("level_comp", P.LEVEL_DONE, rim=P.LEVEL_DONE_RIM)
    tile("next_level", P.LEVEL_NEXT, rim=P.ACCENT, extra=[
        rect(1, 0, 88, 86, 22, fill=P.ACCENT, opacity=0.22),
        rect(3, 2, 84, 82, 20, fill=P.ACCENT, opacity=0.3)])
    tile("lock_level_empty", P.LEVEL_LOCKED, rim=P.LEVEL_LOCKED_RIM)


def cameras():
    def camera(name, colour, lens):
        sprite(name, 70, 50, [
            shadow_rect(5, 10, 42, 30, 8, drop=3),
            rect(5, 10, 42, 30, 8, fill=colour),
            polygon([(49, 21), (64, 12), (64, 38), (49, 29)], fill=colour, stroke=colour,
                    stroke_width=4, stroke_linejoin="round"),
            circle(16, 20, 4, fill=lens),
            rect(9, 13, 30, 3, 1.5, fill=WHITE, opacity=0.25),
        ])

    camera("camera_green", P.SUCCESS, "#E9FFF5")
    camera("camera_gray", P.WAITING, "#39415A")


def pack_card(children):
    """A pack picture: a card holding a 3 by 3 piece of field."""
    card = [shadow_rect(8, 6, 184, 184, 26, drop=6),
            rect(8, 6, 184, 184, 26, fill=P.SURFACE_HIGH, stroke=P.OUTLINE, stroke_width=2)]
    for row in range(3):
        for column in range(3):
            card.append(rect(28 + column * 50, 26 + row * 50, 44, 44, 9, fill=WHITE,
                             fill_opacity=0.08))
    return card + children


def cell_centre(row, column):
    return 50 + column * 50, 48 + row * 50


def route(cells, colour, width=18):
    points = [cell_centre(r, c) for r, c in cells]
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    return path(d, **stroke_style(colour, width))


def chip(row, column, colour, mark=False):
    x, y = cell_centre(row, column)
    shapes = [circle(x, y, 15, fill=colour)]
    if mark:
        shapes += [circle(x, y, 8, fill="none", stroke=P.SHADOW, stroke_width=6,
                          stroke_opacity=0.3),
                   circle(x, y, 8, fill="none", stroke=WHITE, stroke_width=3)]
    return "".join(shapes)


def pack_pictures():
    orange, sky, purple, green = "#E69F00", "#56B4E9", "#CC79A7", "#009E73"
    sprite("pack_classic", 200, 200, pack_card([
        route([(0, 0), (0, 1), (1, 1), (2, 1), (2, 2)], sky),
        route([(1, 0), (2, 0)], orange),
        route([(0, 2), (1, 2)], purple),
        chip(0, 0, sky), chip(2, 2, sky, mark=True),
        chip(1, 0, orange), chip(2, 0, orange, mark=True),
        chip(0, 2, purple), chip(1, 2, purple, mark=True),
    ]))

    x, y = cell_centre(1, 1)
    plank = []
    for i in range(5):
        px = x - 20 + i * 9
        plank.append(rect(px, y - 19, 5, 38, 1.5, fill="#7C88A5"))
    sprite("pack_bridges", 200, 200, pack_card([
        route([(0, 1), (1, 1), (2, 1)], sky),
        *plank,
        rect(x - 23, y - 22, 46, 5, 2.5, fill="#D7DEEC"),
        rect(x - 23, y + 17, 46, 5, 2.5, fill="#D7DEEC"),
        route([(1, 0), (1, 1), (1, 2)], orange, width=16),
        chip(0, 1, sky), chip(2, 1, sky, mark=True),
        chip(1, 0, orange), chip(1, 2, orange, mark=True),
    ]))

    cx, cy = cell_centre(1, 1)
    sprite("pack_greedy", 200, 200, pack_card([
        route([(1, 0), (1, 1)], orange),
        route([(0, 1), (1, 1)], sky),
        route([(1, 2), (1, 1)], green),
        chip(1, 0, orange), chip(0, 1, sky), chip(1, 2, green),
        # The three-path disc turned half a turn: its open side faces down, the free side.
        path(sector_path(cx, cy, 24, 30, 150, 3.5), fill=sky),
        path(sector_path(cx, cy, 24, 150, 270, 3.5), fill=orange),
        path(sector_path(cx, cy, 24, 270, 390, 3.5), fill=green),
        circle(cx, cy, 8, fill="none", stroke=P.SHADOW, stroke_width=6, stroke_opacity=0.3),
        circle(cx, cy, 8, fill="none", stroke=WHITE, stroke_width=3),
    ]))


def logo():
    """A path in the game's own manner: from a start disc through right-angled turns to an
    endpoint, coloured from the first path colours."""
    width, height = 300, 160
    d = "M48 112 H110 A14 14 0 0 0 124 98 V62 A14 14 0 0 1 138 48 H162 A14 14 0 0 1 176 62 V98 A14 14 0 0 0 190 112 H252"
    grid = []
    for column in range(6):
        for row in range(3):
            grid.append(rect(16 + column * 46, 20 + row * 46, 40, 40, 9, fill=WHITE,
                             fill_opacity=0.05))
    sprite("logo", width, height, grid + [
        path(d, fill="none", stroke=P.SHADOW, stroke_width=26, stroke_linecap="round",
             stroke_linejoin="round", stroke_opacity=0.4, transform="translate(0 5)"),
        path(d, fill="none", stroke="url(#trail)", stroke_width=24, stroke_linecap="round",
             stroke_linejoin="round"),
        shadow_circle(48, 112, 28, drop=5),
        circle(48, 112, 28, fill="#E69F00"),
        circle(48, 112, 20, fill="#FFC44D"),
        shadow_circle(252, 112, 28, drop=5),
        circle(252, 112, 28, fill="#56B4E9"),
        circle(252, 112, 15, fill="none", stroke=P.SHADOW, stroke_width=11, stroke_opacity=0.3),
        circle(252, 112, 15, fill="none", stroke=WHITE, stroke_width=6),
        circle(252, 112, 4.5, fill=WHITE),
    ], [linear_gradient("trail", [(0, "#E69F00", 1), (0.5, "#CC79A7", 1), (1, "#56B4E9", 1)],
                        48, 0, 252, 0)])


def menu_sprites():
    """The menu's own: the policy link badge, the lamps of the daily pop-up, the toast."""
    sprite("btn_policy", 80, 80, badge(80, [
        path("M50 20 L74 30 V50 Q74 70 50 80 Q26 70 26 50 V30 Z", fill=GLYPH),
        path("M39 50 L47 58 L62 42", **stroke_style(P.SURFACE_HIGH, 7))]))
    sprite("day_lamp", 60, 60, [
        shadow_circle(30, 29, 24, drop=3),
        circle(30, 29, 24, fill=P.SURFACE_HIGH, stroke=P.OUTLINE, stroke_width=2),
        circle(30, 29, 14, fill=P.ACCENT),
        circle(25, 24, 4, fill=WHITE, opacity=0.45)])
    sprite("day_lamp_off", 60, 60, [
        shadow_circle(30, 29, 24, drop=3),
        circle(30, 29, 24, fill=P.SURFACE_HIGH, stroke=P.OUTLINE, stroke_width=2),
        circle(30, 29, 14, fill=P.SURFACE, stroke=P.OUTLINE, stroke_width=2)])
    sprite("toast", 400, 64, [
        shadow_rect(4, 4, 392, 54, 27, drop=4, opacity=0.45),
        rect(4, 2, 392, 54, 27, fill=P.SURFACE_HIGH, stroke=P.OUTLINE, stroke_width=2)])


def main():
    here = pathlib.Path(__file__).resolve().parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[1] / "assets/sprites"
    cell_parts()
    panels()
    buttons()
    icons()
    stars()
    lock()
    level_buttons()
    cameras()
    pack_pictures()
    logo()
    menu_sprites()
    out.mkdir(parents=True, exist_ok=True)
    for name, text in sorted(SPRITES.items()):
        (out / f"{name}.svg").write_text(text, encoding="utf-8")
    print(f"{len(SPRITES)} sprites written to {out}")


if __name__ == "__main__":
    main()

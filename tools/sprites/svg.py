"""Small SVG writing helpers, limited to what the game's rasteriser draws: basic shapes,
paths, groups with transforms, flat colours with opacity and linear gradients."""

import math


def num(value):
    """A coordinate with at most two decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**values):
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(parts)


def rect(x, y, w, h, rx=0, **style):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, **style)}/>"


def circle(cx, cy, r, **style):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **style)}/>"


def ellipse(cx, cy, rx, ry, **style):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style)}/>"


def points_text(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **style):
    return f'<polygon points="{points_text(points)}" {attrs(**style)}/>'


def path(d, **style):
    return f'<path d="{d}" {attrs(**style)}/>'


def group(children, transform=None, **style):
    head = attrs(transform=transform, **style)
    return f"<g{' ' + head if head else ''}>" + "".join(children) + "</g>"


def linear_gradient(ident, stops, x1, y1, x2, y2):
    """A gradient in the sprite's own units: nanosvg draws bounding-box gradients given as
    plain fractions in their last colour only."""
    inner = "".join(
        f'<stop offset="{num(offset)}" stop-color="{colour}"'
        + (f' stop-opacity="{num(opacity)}"' if opacity != 1 else "") + "/>"
        for offset, colour, opacity in stops)
    return (f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
            f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{inner}</linearGradient>')


def document(width, height, children, defs=()):
    """The whole file. width and height are the sprite's size in the game's units; the
    viewBox matches them, and preserveAspectRatio="none" lets a renderer that rewrites the
    size stretch the picture instead of letterboxing it."""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" '
            f'height="{num(height)}" viewBox="0 0 {num(width)} {num(height)}" '
            'preserveAspectRatio="none">')
    body = ("<defs>" + "".join(defs) + "</defs>" if defs else "") + "".join(children)
    return head + "\n" + body.replace("><", ">\n<") + "\n</svg>\n"


def polar(cx, cy, radius, degrees):
    """A point at an angle counted counter-clockwise from the right, in y-down coordinates."""
    a = math.radians(degrees)
    return cx + radius * math.cos(a), cy - radius * math.sin(a)


def star_points(cx, cy, outer, inner, tips=5, start=90):
    points = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        points.append(polar(cx, cy, radius, start + i * 180 / tips))
    return points


def sector_path(cx, cy, radius, first, last, gap):
    """The part of a disc between two angles (counter-clockwise from first to last), with
    both straight edges moved gap/2 inwards so that neighbouring sectors leave a gap."""
    half = gap / 2
    span = math.radians(last - first)
    a1, a2 = math.radians(first), math.radians(last)
    along = math.sqrt(radius * radius - half * half)
    # Edge points in y-up coordinates: along the ray, moved by half towards the inside.
    e1 = (along * math.cos(a1) - half * math.sin(a1), along * math.sin(a1) + half * math.cos(a1))
    e2 = (along * math.cos(a2) + half * math.sin(a2), along * math.sin(a2) - half * math.cos(a2))
    mid = (a1 + a2) / 2
    apex_distance = half / math.sin(span / 2)
    apex = (apex_distance * math.cos(mid), apex_distance * math.sin(mid))

    def screen(p):
        return f"{num(cx + p[0])} {num(cy - p[1])}"

    large = 1 if last - first > 180 else 0
    # Counter-clockwise on screen is the negative sweep direction of y-down SVG.
    return (f"M{screen(apex)} L{screen(e1)} A{num(radius)} {num(radius)} 0 {large} 0 "
            f"{screen(e2)} Z")

"""Shape helpers and the house palette for the mission HUD's art generators
(see assets/movie/STYLE.md). Every helper returns one shape dict of the movie
format (assets/movie/FORMAT.md)."""
import json
import math
import os
import re

NIGHT, DUSK = "#1b2430", "#2a3440"
PANEL, PANEL_BAR, EDGE = "#2e3b4a", "#3f5266", "#5c7590"
BRASS, AMBER, AMBER_EDGE, AMBER_DOWN = "#e8d9a8", "#f2a93b", "#9c6418", "#c9862a"
STEEL, LIGHT, DIM, DARK = "#8fa3b8", "#f4f1e8", "#a9b4c0", "#1a1a1a"
DANGER, DANGER_OVER, POSITIVE = "#d9483b", "#e4685c", "#4caf6a"
DISABLED, DISABLED_EDGE = "#6e747a", "#50555a"
SKIN = ["#e0b48a", "#b07a52", "#7a5234"]
CLOTH = ["#46525e", "#6b4e3a", "#3e5c45", "#8a6d4a"]
WOOD, WOOD_DARK = "#8a6d4a", "#5e4a32"
METAL, METAL_DARK = "#6e7f8f", "#4a5866"
CONCRETE, WATER, GRASS, SAND = "#8c8f94", "#3f7ea3", "#4f7a3a", "#d8c08a"
FIRE, FIRE_HOT, SMOKE, GOLD = "#f2a93b", "#d9483b", "#5a5f66", "#e8b93b"

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def rect(x, y, w, h, fill, **kw):
    return dict({"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": fill}, **kw)


def rrect(x, y, w, h, r, fill, **kw):
    return dict({"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "r": r, "fill": fill}, **kw)


def ellipse(x, y, w, h, fill, **kw):
    return dict({"type": "ellipse", "x": x, "y": y, "w": w, "h": h, "fill": fill}, **kw)


def circle(cx, cy, r, fill, **kw):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, **kw)


def poly(points, fill, **kw):
    return dict({"type": "polygon", "points": list(points), "fill": fill}, **kw)


def line(points, stroke, width=1, **kw):
    return dict({"type": "line", "points": list(points), "stroke": stroke, "strokeWidth": width}, **kw)


def text(x, y, w, h, t, size, color, bold=False, align="left"):
    return {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": t, "size": size, "color": color,
            "bold": bold, "align": align}


def text_box_height(size):
    """A text box is its line height (ceil(size x 1.17)) plus a 2 px gutter each side."""
    return math.ceil(size * 1.17) + 4


def ring(cx, cy, r, color=DANGER, width=2):
    """The target marker: a ring with four short ticks."""
    t = r * 0.45
    return [circle(cx, cy, r, "none", stroke=color, strokeWidth=width),
            line([cx - r - 2, cy, cx - r + t, cy], color, width),
            line([cx + r - t, cy, cx + r + 2, cy], color, width),
            line([cx, cy - r - 2, cx, cy - r + t], color, width),
            line([cx, cy + r - t, cx, cy + r + 2], color, width)]


def moved(shapes, dx, dy, k=1.0):
    """The shapes scaled by k about (0, 0), then moved by (dx, dy)."""
    out = []
    for s in shapes:
        s = dict(s)
        if "points" in s:
            s["points"] = [round(v * k + (dx if i % 2 == 0 else dy), 2) for i, v in enumerate(s["points"])]
        if "x" in s:
            s["x"], s["y"] = round(s["x"] * k + dx, 2), round(s["y"] * k + dy, 2)
            s["w"], s["h"] = round(s["w"] * k, 2), round(s["h"] * k, 2)
        if "r" in s:
            s["r"] = round(s["r"] * k, 2)
        if "strokeWidth" in s and k != 1.0:
            s["strokeWidth"] = round(max(0.75, s["strokeWidth"] * k), 2)
        out.append(s)
    return out


def read_source(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as f:
        return f.read()


def write_movie(relative, note, symbols):
    out = {"_note": note, "symbols": symbols}
    with open(os.path.join(ROOT, relative), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")


def catalogue_titles():
    """Mission label -> title, read from the dealer catalogue's literal table
    (src/classes/DealerHandler.cpp), in the table's order."""
    source = read_source("src/classes/DealerHandler.cpp")
    rows = re.findall(r'\{"((?:[^"\\]|\\.)*)",\s*"(?:[^"\\]|\\.)*",\s*"([A-Za-z0-9_\u00e9]+_mission)"', source)
    if not rows:
        raise SystemExit("no mission rows found in src/classes/DealerHandler.cpp")
    return {label: title for title, label in rows}

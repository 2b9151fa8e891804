"""Small helpers that write the library's placeholder art shapes (see
assets/movie/FORMAT.md) so scene artwork can be composed in code."""

NIGHT = "#1b2430"
DUSK = "#2a3440"
PANEL = "#2e3b4a"
PANEL_BAR = "#3f5266"
EDGE = "#5c7590"
BRASS = "#e8d9a8"
AMBER = "#f2a93b"
STEEL = "#8fa3b8"
DARK = "#1a1a1a"
DANGER = "#d9483b"
POSITIVE = "#4caf6a"
FURNITURE = "#2b2b2b"
CLOTH = ["#46525e", "#6b4e3a", "#3e5c45", "#8a6d4a"]
LIGHT = "#f4f1e8"


def _style(s, fill=None, alpha=None, stroke=None, width=None):
    if fill is not None:
        s["fill"] = fill
    if alpha is not None:
        s["alpha"] = alpha
    if stroke is not None:
        s["stroke"] = stroke
        s["strokeWidth"] = width if width is not None else 1
    return s


def rect(x, y, w, h, fill, alpha=None, stroke=None, width=None):
    return _style({"type": "rect", "x": x, "y": y, "w": w, "h": h}, fill, alpha, stroke, width)


def rrect(x, y, w, h, r, fill, alpha=None, stroke=None, width=None):
    return _style({"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "r": r}, fill, alpha, stroke, width)


def ellipse(x, y, w, h, fill, alpha=None, stroke=None, width=None):
    return _style({"type": "ellipse", "x": x, "y": y, "w": w, "h": h}, fill, alpha, stroke, width)


def circle(cx, cy, r, fill, alpha=None, stroke=None, width=None):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, alpha, stroke, width)


def poly(points, fill, alpha=None, stroke=None, width=None):
    return _style({"type": "polygon", "points": list(points)}, fill, alpha, stroke, width)


def line(points, stroke, width=1, alpha=None):
    s = {"type": "line", "points": list(points), "stroke": stroke, "strokeWidth": width}
    if alpha is not None:
        s["strokeAlpha"] = alpha
    return s


def text(x, y, w, h, txt, size, color, bold=True):
    return {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": txt, "size": size, "color": color,
            "align": "center", "bold": bold}


def vgrad(x, y, w, h, top, bottom, type_="rect"):
    return {"type": type_, "x": x, "y": y, "w": w, "h": h,
            "gradient": {"type": "linear", "angle": 90, "stops": [[0, top], [1, bottom]]}}


def sky(top, bottom, y1, y0=-800):
    """The sky over the whole scene width, from y0 down to the horizon y1."""
    return vgrad(-1200, y0, 2400, y1 - y0, top, bottom)


def band(y0, y1, fill, x0=-1200, x1=1200, alpha=None):
    return rect(x0, y0, x1 - x0, y1 - y0, fill, alpha)


def windows(x, y, cols, rows, w, h, gapx, gapy, lit=BRASS, dark=DARK, pattern=7, alpha=0.85):
    """A grid of windows; every `pattern`-th window (by a fixed stride) is lit."""
    out = []
    n = 0
    for r in range(rows):
        for c in range(cols):
            n += 1
            on = (n * 5 + r * 3) % pattern == 0
            out.append(rect(x + c * (w + gapx), y + r * (h + gapy), w, h, lit if on else dark,
                            alpha if on else 1))
    return out


def building(x, y, w, h, fill, win=None, roof=None):
    """A block from (x, y) down h; win = (cols, rows, ww, wh) windows spread over it."""
    out = [rect(x, y, w, h, fill)]
    if roof:
        out.append(rect(x - 4, y - 6, w + 8, 8, roof))
    if win:
        cols, rows, ww, wh = win
        gx = (w - cols * ww) / (cols + 1)
        gy = (h - rows * wh) / (rows + 1.5)
        out += windows(x + gx, y + gy, cols, rows, ww, wh, gx, gy)
    return out


def tree(x, ground, size, trunk="#4a3a2a", leaves="#2f4a35", light="#3e5c45"):
    """A round tree standing on `ground`, `size` its crown's width."""
    t = size * 0.12
    return [rect(x - t / 2, ground - size * 1.1, t, size * 1.1, trunk),
            ellipse(x - size / 2, ground - size * 1.6, size, size * 0.9, leaves),
            ellipse(x - size * 0.35, ground - size * 1.75, size * 0.6, size * 0.55, light)]


def lamp(x, ground, h, color=FURNITURE, glow=True):
    out = [rect(x - h * 0.02, ground - h, h * 0.04, h, color),
           rect(x - h * 0.02, ground - h, h * 0.18, h * 0.025, color),
           ellipse(x + h * 0.1, ground - h + h * 0.01, h * 0.1, h * 0.05, "#f7bd5e")]
    if glow:
        out.insert(0, ellipse(x + h * 0.15 - h * 0.35, ground - h - h * 0.2, h * 0.7, h * 0.5, "#f7bd5e", 0.12))
    return out


def car(x, ground, length, body, glass=STEEL, wheel=DARK, facing=1):
    """A car standing on `ground`, its middle at x."""
    L = length
    h = L * 0.26
    x0 = x - L / 2
    cab_x = x0 + (L * 0.22 if facing > 0 else L * 0.2)
    out = [rrect(x0, ground - h - L * 0.04, L, h, L * 0.06, body),
           rrect(cab_x, ground - h - L * 0.2, L * 0.55, L * 0.2, L * 0.07, body),
           rect(cab_x + L * 0.05, ground - h - L * 0.16, L * 0.2, L * 0.13, glass, 0.8),
           rect(cab_x + L * 0.29, ground - h - L * 0.16, L * 0.2, L * 0.13, glass, 0.8),
           circle(x0 + L * 0.2, ground - L * 0.08, L * 0.08, wheel),
           circle(x0 + L * 0.8, ground - L * 0.08, L * 0.08, wheel),
           circle(x0 + L * 0.2, ground - L * 0.08, L * 0.035, "#6e747a"),
           circle(x0 + L * 0.8, ground - L * 0.08, L * 0.035, "#6e747a")]
    return out


def railing(x0, x1, top, h, spacing, color=FURNITURE, width=None):
    w = width or max(1.5, h * 0.08)
    out = [line([x0, top, x1, top], color, w), line([x0, top + h * 0.5, x1, top + h * 0.5], color, w * 0.8)]
    x = x0
    while x <= x1:
        out.append(line([x, top, x, top + h], color, w))
        x += spacing
    return out


def waves(y0, y1, step, color="#8fa3b8", alpha=0.35, length=60):
    out = []
    y = y0
    row = 0
    while y < y1:
        x = -1200 + (row % 2) * length
        while x < 1200:
            out.append(line([x, y, x + length * 0.6, y], color, max(1, step * 0.08), alpha))
            x += length * 2
        y += step
        row += 1
    return out


def seat_chair(x, feet, facing, scale, wood="#8a6d4a", dark="#5e4a32"):
    """A café chair under a person sitting with his feet at (x, feet), drawn
    at his scale: the seat just under his thighs, its back behind him
    (facing 1 = he looks right, so the back is on his left)."""
    s = scale
    back_x = x - facing * 23 * s - 3 * s
    boxes = [(back_x, feet - 80 * s, 6 * s, 54 * s, dark), (back_x - 2 * s, feet - 82 * s, 10 * s, 6 * s, wood),
             (x - 22 * s, feet - 28 * s, 5 * s, 28 * s, dark), (x + 17 * s, feet - 28 * s, 5 * s, 28 * s, dark),
             (x - 27 * s, feet - 29 * s, 54 * s, 7 * s, wood)]
    return [rect(round(bx, 2), round(by, 2), round(bw, 2), round(bh, 2), fill) for bx, by, bw, bh, fill in boxes]


def cafe_table(x, feet, scale, top="#f4f1e8", stand="#4a5866", width=110):
    """A small round café table standing at (x, feet) between two sitters of
    this scale, its top at their elbows."""
    s = scale
    return [rect(x - 3 * s, feet - 52 * s, 6 * s, 52 * s, stand), rect(x - 16 * s, feet - 4 * s, 32 * s, 4 * s, stand),
            ellipse(x - width / 2 * s, feet - 60 * s, width * s, 14 * s, top)]

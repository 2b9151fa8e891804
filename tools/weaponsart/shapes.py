"""Shape and text helpers of the rifle shop's art scripts (the movie's art format)."""

import math


def text(x, y, w, h, t, size, color, bold=False, align="center"):
    return {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": t, "size": size, "color": color,
            "bold": bold, "align": align}


def rect(x, y, w, h, fill, **kw):
    s = {"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": fill}
    s.update(kw)
    return s


def rrect(x, y, w, h, r, fill, **kw):
    s = {"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "r": r, "fill": fill}
    s.update(kw)
    return s


def poly(points, fill, **kw):
    s = {"type": "polygon", "points": [round(p, 1) for p in points], "fill": fill}
    s.update(kw)
    return s


def ellipse(x, y, w, h, fill, **kw):
    s = {"type": "ellipse", "x": x, "y": y, "w": w, "h": h, "fill": fill}
    s.update(kw)
    return s


def line(points, stroke, width=1, **kw):
    s = {"type": "line", "points": [round(p, 1) for p in points], "stroke": stroke, "strokeWidth": width}
    s.update(kw)
    return s


def star(cx, cy, r, fill, **kw):
    """A five-pointed star around (cx, cy), its outer points at radius r."""
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts += [cx + rr * math.cos(a), cy + rr * math.sin(a)]
    return poly(pts, fill, **kw)


def text_symbol(t, size, color, width, height=None, bold=False, align="left"):
    """A text field symbol; its height is the house style's line height plus the gutters."""
    return {"kind": "text", "text": {"text": t, "size": size, "color": color, "align": align, "width": width,
                                     "height": height or (int(-(-size * 1.17 // 1)) + 4), "bold": bold}}


def grown(shapes, ax, ay, k):
    """The shapes scaled by k around (ax, ay); stroke widths stay."""
    if k == 1:
        return shapes
    out = []
    for sh in shapes:
        sh = dict(sh)
        if "points" in sh:
            pts = sh["points"]
            sh["points"] = [round((ax if i % 2 == 0 else ay) + (v - (ax if i % 2 == 0 else ay)) * k, 1)
                            for i, v in enumerate(pts)]
        else:
            sh["x"] = round(ax + (sh["x"] - ax) * k, 1)
            sh["y"] = round(ay + (sh["y"] - ay) * k, 1)
            sh["w"] = round(sh["w"] * k, 1)
            sh["h"] = round(sh["h"] * k, 1)
            if "r" in sh:
                sh["r"] = round(sh["r"] * k, 1)
        out.append(sh)
    return out


def bounds(shapes):
    """The box (x0, y0, x1, y1) that holds the shapes' geometry."""
    xs, ys = [], []
    for sh in shapes:
        if "points" in sh:
            xs += sh["points"][0::2]
            ys += sh["points"][1::2]
        else:
            xs += [sh["x"], sh["x"] + sh["w"]]
            ys += [sh["y"], sh["y"] + sh["h"]]
    return min(xs), min(ys), max(xs), max(ys)

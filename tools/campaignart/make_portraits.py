#!/usr/bin/env python3
"""Writes assets/movie/portraits.json: the dealers' portraits on the mission board.

Each portrait is drawn in a 200 x 260 box (registration top left) in the house's
people style: a lit window behind, shoulders and coat, the head with its hat or
cap, and a blink on the frames the timeline gives (the eyelids closed).
"""
import json
import os

DUSK = "#2a3440"
DARK = "#1a1a1a"
SKIN = "#c8956a"
SKIN_DARK = "#b07a52"


def backdrop(glow):
    return [
        {"type": "rect", "x": 0, "y": 0, "w": 200, "h": 260,
         "gradient": {"type": "linear", "angle": 90, "stops": [[0, DUSK], [1, glow]]}},
        {"type": "rect", "x": 16, "y": 22, "w": 26, "h": 36, "fill": "#e8d9a8", "alpha": 0.35},
        {"type": "rect", "x": 158, "y": 18, "w": 26, "h": 36, "fill": "#e8d9a8", "alpha": 0.35},
        {"type": "rect", "x": 16, "y": 66, "w": 26, "h": 36, "fill": "#e8d9a8", "alpha": 0.2},
    ]


def person(cx, top, scale, coat, shirt, skin, head_extra, body_extra=()):
    """Shoulders, neck and head centred on cx; `top` is the top of the head."""
    s = scale

    def p(points):
        return [round(v * s + (cx if i % 2 == 0 else top), 2) for i, v in enumerate(points)]

    def box(x, y, w, h):
        return {"x": round(cx + x * s, 2), "y": round(top + y * s, 2), "w": round(w * s, 2), "h": round(h * s, 2)}

    bottom = (260 - top) / s  # the coat reaches the bottom of the box
    shapes = [
        {"type": "polygon", "points": p([-90, bottom, -78, 126, -38, 106, 38, 106, 78, 126, 90, bottom]),
         "fill": coat},
        {"type": "polygon", "points": p([-24, 106, 0, 150, 24, 106]), "fill": shirt},
        {"type": "rect", **box(-14, 76, 28, 32), "fill": SKIN_DARK},
        {"type": "ellipse", **box(-38, 0, 76, 90), "fill": skin},
        {"type": "rect", **box(-22, 36, 16, 3), "fill": DARK},
        {"type": "rect", **box(6, 36, 16, 3), "fill": DARK},
        {"type": "ellipse", **box(-18, 43, 7, 6), "fill": DARK},
        {"type": "ellipse", **box(11, 43, 7, 6), "fill": DARK},
        {"type": "rect", **box(-10, 70, 20, 3), "fill": "#7a5234"},
    ]
    return shapes + [dict(shape, **box(*shape.pop("at"))) if "at" in shape else shape
                     for shape in [dict(e) for e in body_extra]] + \
        [dict(shape, **box(*shape.pop("at"))) if "at" in shape else shape for shape in [dict(e) for e in head_extra]]


def blink(cx, top, scale, skin):
    s = scale
    return [{"type": "rect", "x": round(cx - 22 * s, 2), "y": round(top + 40 * s, 2), "w": round(44 * s, 2),
             "h": round(11 * s, 2), "fill": skin},
            {"type": "rect", "x": round(cx - 20 * s, 2), "y": round(top + 46 * s, 2), "w": round(40 * s, 2),
             "h": round(2 * s, 2), "fill": DARK}]


# John Taylor: the old hand in a grey suit and a fedora, grey moustache.
taylor = backdrop("#5c7590") + person(
    100, 70, 1.0, "#3b4552", "#e8e4da", SKIN,
    head_extra=[
        {"type": "rect", "at": (-16, 58, 32, 6), "fill": "#9a9a9a"},
        {"type": "rect", "at": (-39, 20, 6, 26), "fill": "#9a9a9a"},
        {"type": "rect", "at": (33, 20, 6, 26), "fill": "#9a9a9a"},
        {"type": "polygon", "points": [48, 84, 152, 84, 140, 74, 60, 74], "fill": "#2b2b2b"},
        {"type": "polygon", "points": [66, 76, 134, 76, 128, 40, 100, 34, 72, 40], "fill": "#33302c"},
        {"type": "rect", "x": 67, "y": 64, "w": 66, "h": 9, "fill": "#7a1f1f"},
    ],
    body_extra=[
        {"type": "polygon", "points": [96, 178, 104, 178, 107, 224, 100, 234, 93, 224], "fill": "#7a1f1f"},
        {"type": "polygon", "points": [62, 176, 92, 214, 78, 176], "fill": "#2e3744"},
        {"type": "polygon", "points": [138, 176, 108, 214, 122, 176], "fill": "#2e3744"},
    ])

# Shane: brown coat, dark cap, a scar across the cheek.
shane = backdrop("#c9862a") + person(
    100, 70, 1.0, "#6b4e3a", DARK, SKIN_DARK,
    head_extra=[
        {"type": "polygon", "points": [60, 96, 140, 96, 160, 104, 138, 66, 62, 66], "fill": "#2b2b2b"},
        {"type": "line", "points": [120, 110, 128, 128], "stroke": "#d9483b", "strokeWidth": 2},
    ],
    body_extra=[
        {"type": "polygon", "points": [62, 176, 94, 212, 78, 176], "fill": "#5e4a32"},
        {"type": "polygon", "points": [138, 176, 106, 212, 122, 176], "fill": "#5e4a32"},
    ])

# Multi: the two partners, a blue hoodie behind and a beige jacket in front.
multi = backdrop("#3e5c45") + person(
    62, 66, 0.8, "#4a6b8c", "#2b3a4a", SKIN,
    head_extra=[{"type": "polygon", "points": [30, 92, 94, 92, 92, 64, 62, 56, 32, 64], "fill": "#3a5874"}]) + person(
    128, 88, 0.9, "#c9b48a", "#3b4552", SKIN_DARK,
    head_extra=[{"type": "rect", "x": 104, "y": 120, "w": 48, "h": 9, "fill": DARK, "alpha": 0.85}])

symbols = {
    "anim_dealer1_99": {
        "_note": "First dealer portrait (John Taylor); loops 2..360, a blink at 180..190.",
        "frames": 360,
        "art": [{"shapes": taylor}, {"from": 180, "to": 190, "shapes": blink(100, 70, 1.0, SKIN)}],
    },
    "anim_dealer2_106": {
        "_note": "Second dealer portrait (Shane): in to 209, \"eyeloop\" 210..711, \"eyeloop2\" 712..1215; blinks "
                 "at 400..410 and 1000..1010.",
        "frames": 1215,
        "labels": {"210": "eyeloop", "712": "eyeloop2"},
        "art": [{"shapes": shane}, {"from": 400, "to": 410, "shapes": blink(100, 70, 1.0, SKIN_DARK)},
                {"from": 1000, "to": 1010, "shapes": blink(100, 70, 1.0, SKIN_DARK)}],
    },
    "anim_dealer3_111": {
        "_note": "Third dealer portrait (the two partners), 280 frames.",
        "frames": 280,
        "art": [{"shapes": multi}],
    },
}

out = {"_note": "The dealers' portraits on the mission board (written by tools/campaignart/make_portraits.py).",
       "symbols": symbols}
path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "movie", "portraits.json")
with open(path, "w") as f:
    json.dump(out, f, indent=1)
    f.write("\n")

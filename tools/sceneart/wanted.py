"""Writes the wanted scenes' art: the three street pictures drawn into their
bitmaps (assets/movie/wanted.json) and the props placed over them, the 35
labelled frames of `generic_objects_holder` (assets/movie/wanted_props.json).

Pictures are 1136 x 640 with (0, 0) at the top left; the scene places them at
(-568, -320), so scene point (x, y) is picture pixel (x + 568, y + 320). Props
have their registration point at the top left, where the layout rows put
them; each is drawn to fit around the people the rows stand near it.

Run from the repository root: python3 tools/sceneart/wanted.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import *  # noqa: E402,F401,F403

GRASS, GRASS_DARK = "#4f7a3a", "#3d6030"
WATER, WATER_DEEP = "#3f7ea3", "#2b5a78"
SAND = "#d8c08a"
BRICK, BRICK_JOINT = "#8a4a3a", "#6e3a2e"
CONCRETE, CONCRETE_DARK = "#8c8f94", "#6d7075"
WOOD, WOOD_DARK = "#8a6d4a", "#5e4a32"
METAL, METAL_DARK = "#6e7f8f", "#4a5866"
GLASS = "#a9c4d6"
ASPHALT = "#5a5f66"
LEAVES, LEAVES_LIGHT = "#3d6030", "#4f7a3a"


def P(x, y):
    """Scene point to picture pixel."""
    return x + 568, y + 320


def pts(*xy):
    """Scene points to a flat list of picture coordinates."""
    out = []
    for i in range(0, len(xy), 2):
        px, py = P(xy[i], xy[i + 1])
        out += [px, py]
    return out


def sky_day(h):
    return vgrad(0, 0, 1136, h, "#7fa9cc", "#cfe0ea")


def brick_wall(x, y, w, h, rows=None):
    out = [rect(x, y, w, h, BRICK)]
    step = 8
    yy = y + step
    while yy < y + h:
        out.append(line([x, yy, x + w, yy], BRICK_JOINT, 1, 0.6))
        yy += step
    return out


def facade(x, y, w, h, fill, cols, rows, ww, wh, lit=GLASS, frame=None):
    """A front wall with a grid of windows (glass, some lit)."""
    out = [rect(x, y, w, h, fill)]
    gx = (w - cols * ww) / (cols + 1)
    gy = (h - rows * wh) / (rows + 1)
    n = 0
    for r in range(rows):
        for c in range(cols):
            n += 1
            wx, wy = x + gx + c * (ww + gx), y + gy + r * (wh + gy)
            if frame:
                out.append(rect(wx - 1.5, wy - 1.5, ww + 3, wh + 3, frame))
            out.append(rect(wx, wy, ww, wh, BRASS if (n * 7 + r) % 9 == 0 else lit, 0.85))
    return out


def tiles(x0, y0, x1, y1, step, colour, alpha=0.35):
    """Paving joints: two families of slanted lines over the area."""
    out = []
    x = x0 - (y1 - y0)
    while x < x1:
        out.append(line([x, y1, x + (y1 - y0) * 0.8, y0], colour, 1, alpha))
        x += step
    y = y0
    while y < y1:
        out.append(line([x0, y, x1, y], colour, 1, alpha))
        y += step * 0.6
    return out


def bush(cx, cy, w, h, dark=LEAVES, light=LEAVES_LIGHT):
    return [ellipse(cx - w / 2, cy - h / 2, w, h, dark), ellipse(cx - w * 0.35, cy - h * 0.5, w * 0.5, h * 0.6, light),
            ellipse(cx, cy - h * 0.4, w * 0.4, h * 0.5, light, 0.8)]


def crown_tree(x, ground, w, h, trunk=WOOD_DARK):
    """A tree of width w and height h standing on (x, ground), x its trunk."""
    t = max(2, w * 0.1)
    return [rect(x - t / 2, ground - h * 0.55, t, h * 0.55, trunk),
            ellipse(x - w / 2, ground - h, w, h * 0.62, LEAVES),
            ellipse(x - w * 0.42, ground - h * 0.98, w * 0.6, h * 0.4, LEAVES_LIGHT),
            ellipse(x - w * 0.05, ground - h * 0.85, w * 0.45, h * 0.35, LEAVES_LIGHT, 0.7)]


def street_lamp(x, ground, h, head=1):
    w = max(2, h * 0.045)
    return [rect(x - w / 2, ground - h, w, h, FURNITURE), rect(x - w, ground - w * 1.5, w * 2, w * 1.5, FURNITURE),
            line([x, ground - h, x + head * h * 0.16, ground - h - h * 0.04], FURNITURE, w * 0.8),
            ellipse(x + head * h * 0.16 - h * 0.06, ground - h - h * 0.05, h * 0.12, h * 0.06, "#f7bd5e")]


# ------------------------------------------------------------------ pictures

def olga_square():
    a = []
    # The far side: sky over the roofs, the terrace of houses along the top
    # of the square (the wall on the left carries the graffiti).
    a.append(sky_day(70))
    a += facade(0, 40, 1136, 130, "#b59a7a", 22, 2, 22, 28, frame="#8a6d4a")
    a.append(rect(0, 36, 1136, 6, WOOD_DARK))
    a += brick_wall(150, 60, 300, 80)
    a += [rect(200, 92, 26, 16, DANGER, 0.85), rect(234, 96, 34, 10, "#5c9ad9", 0.85),
          ellipse(276, 90, 30, 18, AMBER, 0.8), rect(312, 100, 24, 6, POSITIVE, 0.8)]
    # The square's pavement, the lawn strip under the row of trees, the
    # paved ring about the statue and the street crossing the corner.
    a.append(rect(0, 140, 1136, 500, CONCRETE))
    a += tiles(0, 140, 1136, 640, 38, CONCRETE_DARK)
    a.append(rect(0, 140, 1136, 6, CONCRETE_DARK))
    a.append(poly(pts(-568, 100, 40, -60, 60, -30, -568, 160), GRASS))
    a.append(poly(pts(-568, 150, 60, -30, 64, -24, -568, 158), GRASS_DARK))
    cx, cy = P(-78, 150)
    a.append(ellipse(cx - 130, cy - 50, 260, 100, "#a4a7ab"))
    a.append(ellipse(cx - 130, cy - 50, 260, 100, "none", stroke=CONCRETE_DARK, width=3))
    a.append(ellipse(cx - 90, cy - 34, 180, 68, "none", stroke=CONCRETE_DARK, width=1.5))
    a.append(poly(pts(420, 320, 568, 200, 568, 320), ASPHALT))
    a.append(line(pts(440, 320, 568, 216), LIGHT, 2, 0.7))
    a.append(line(pts(500, 320, 568, 265), LIGHT, 2, 0.4))
    # A path of darker slabs between the benches.
    a.append(poly(pts(140, 70, 180, 50, 440, 240, 400, 262), "#7b7e83"))
    return a


def insta_corner():
    a = []
    a.append(sky_day(60))
    # Houses across the back street, the wall where a man leans at the left.
    a += facade(0, 30, 620, 105, "#b59a7a", 12, 2, 22, 26, frame=WOOD_DARK)
    a += brick_wall(0, 60, 150, 76)
    a.append(rect(0, 26, 1136, 6, WOOD_DARK))
    # The back street with its kerbs.
    a.append(rect(0, 135, 1136, 115, ASPHALT))
    a.append(rect(0, 135, 1136, 4, CONCRETE_DARK))
    for x in range(20, 1136, 90):
        a.append(rect(x, 190, 44, 3, LIGHT, 0.6))
    # The pavement and the café terrace's boards.
    a.append(rect(0, 250, 1136, 270, CONCRETE))
    a += tiles(0, 250, 1136, 520, 30, CONCRETE_DARK, 0.3)
    a.append(rect(0, 250, 1136, 5, CONCRETE_DARK))
    a.append(poly(pts(-120, -100, 300, -100, 330, 40, -140, 40), WOOD))
    # The upper deck of the terrace along the back street, behind the house.
    a.append(rect(*P(60, -172), 508, 72, WOOD))
    a.append(rect(*P(60, -176), 508, 5, WOOD_DARK))
    for i in range(4):
        a.append(line(pts(60, -154 + i * 18, 568, -154 + i * 18), WOOD_DARK, 1, 0.7))
    for i in range(8):
        y = -100 + i * 18
        a.append(line(pts(-120 - i * 2.5, y, 300 + i * 4, y), WOOD_DARK, 1, 0.7))
    # The front street along the bottom.
    a.append(rect(0, 520, 1136, 120, ASPHALT))
    a.append(rect(0, 516, 1136, 6, CONCRETE_DARK))
    for x in range(40, 1136, 110):
        a.append(rect(x, 585, 56, 4, LIGHT, 0.7))
    return a


def pond_park():
    a = []
    a.append(sky_day(40))
    # Tree line at the back, then the lawns.
    for i, x in enumerate(range(-20, 1180, 70)):
        a.append(ellipse(x - 50, 10 + (i % 3) * 6, 100, 70, LEAVES))
        a.append(ellipse(x - 30, 14 + (i % 2) * 8, 50, 36, LEAVES_LIGHT, 0.8))
    a.append(rect(0, 60, 1136, 580, GRASS))
    for i in range(60):
        x = (i * 137) % 1136
        y = 80 + (i * 89) % 540
        a.append(line([x, y, x + 3, y - 6], GRASS_DARK, 1.5, 0.7))
    # The gravel path from the left, round the pond and down to the front.
    a.append(poly(pts(-568, -170, -300, -175, -60, -160, 20, -120, 60, -20, 80, 60, 260, 60, 568, 70, 568, 100,
                      250, 92, 40, 95, 20, 200, -20, 320, -80, 320, -20, 190, 0, -30, -20, -110, -120, -125,
                      -300, -135, -568, -135), SAND))
    # The pond with its reeds and the jetty.
    cx, cy = P(290, -110)
    a.append(ellipse(cx - 250, cy - 105, 500, 210, "#6d8f52"))
    a.append(ellipse(cx - 238, cy - 96, 476, 192, WATER))
    a.append(ellipse(cx - 150, cy - 55, 300, 110, WATER_DEEP, 0.6))
    for i in range(9):
        a.append(line([cx - 170 + i * 40, cy - 30 + (i % 3) * 25, cx - 140 + i * 40, cy - 30 + (i % 3) * 25],
                      LIGHT, 1.5, 0.5))
    for dx in (-230, -222, -214, 226, 232):
        a.append(line([cx + dx, cy + 10, cx + dx + 3, cy - 22], GRASS_DARK, 2))
    a.append(rect(cx - 40, cy + 56, 26, 60, WOOD))
    for k in range(5):
        a.append(line([cx - 40, cy + 64 + k * 11, cx - 14, cy + 64 + k * 11], WOOD_DARK, 1, 0.8))
    # Benches where people sit: by the pond and at the back on the left.
    # The one by the pond is turned a little, so that its two guests (feet at
    # 256, 99 and 284, 106, scale 0.16) both sit on it.
    a.append(poly(pts(240, 85, 300, 100, 300, 92, 240, 77), WOOD_DARK))
    a.append(poly(pts(240, 92, 300, 103, 300, 98, 240, 87), WOOD))
    a += [line(pts(246, 92, 246, 99), FURNITURE, 2), line(pts(294, 102, 294, 109), FURNITURE, 2)]
    bx, by, w = -128, -222, 34
    x, y = P(bx, by)
    a += [rect(x, y - w * 0.32, w, w * 0.1, WOOD_DARK), rect(x, y - w * 0.18, w, w * 0.12, WOOD),
          rect(x + 2, y - w * 0.08, 3, w * 0.12, FURNITURE), rect(x + w - 5, y - w * 0.08, 3, w * 0.12, FURNITURE)]
    # The tree the man at the left leans on.
    x, y = P(-332, -100)
    a += crown_tree(x, y, 70, 110)
    return a


# ------------------------------------------------------------------ props
# Each prop: (label, note, shapes in its own space, top left at 0, 0).

def olga_props():
    p = {}
    # The building on the left edge: its front wall and a shop door.
    p["olga_leftBuilding"] = ("A corner house on the left edge of the square.",
                              facade(0, 0, 86, 230, "#a77b5a", 2, 5, 18, 24, frame=WOOD_DARK) +
                              [rect(0, 0, 92, 8, WOOD_DARK), rect(30, 196, 26, 34, WOOD_DARK),
                               rect(0, 226, 86, 4, CONCRETE_DARK)])
    p["olga_burgerJoint"] = ("The burger joint: striped awning, big sign, windows and a door.",
                             [rect(0, 0, 290, 148, "#c9b48e"), rect(0, 0, 290, 10, WOOD_DARK),
                              rrect(70, 16, 150, 34, 8, DANGER), text(70, 20, 150, 26, "BURGERS", 20, LIGHT),
                              circle(246, 34, 14, AMBER), rect(238, 32, 16, 5, WOOD_DARK)] +
                             [rect(i * 24, 60, 12, 20, DANGER if i % 2 == 0 else LIGHT) for i in range(13)] +
                             [rect(0, 58, 290, 4, "#a8372d"), rect(14, 86, 110, 52, GLASS, 0.7),
                              rect(170, 86, 106, 52, GLASS, 0.7), rect(132, 84, 30, 64, WOOD_DARK),
                              rect(0, 144, 290, 4, CONCRETE_DARK)])
    p["olga_tallLampPost1"] = ("A tall street lamp.", street_lamp(6, 100, 100))
    p["olga_tallLampPost2"] = ("A tall street lamp.", street_lamp(6, 110, 110))
    for label in ("olga_tree1", "olga_tree2", "olga_tree3", "olga_tree4"):
        big = {"olga_tree1": 72, "olga_tree2": 64, "olga_tree3": 58, "olga_tree4": 54}[label]
        p[label] = ("A plane tree in the lawn strip.", crown_tree(big / 2, big * 1.3, big, big * 1.3))
    p["olga_rightBuilding"] = ("The house at the top right, its ground floor a café.",
                               facade(0, 0, 90, 250, "#8fa3b8", 2, 6, 18, 22, frame=METAL_DARK) +
                               [rect(0, 210, 90, 40, "#50555a"), rect(8, 216, 74, 28, GLASS, 0.7),
                                rect(0, 206, 90, 6, DANGER)])
    p["olga_phonebooth"] = ("A red phone booth.", [rect(0, 0, 18, 38, DANGER), rect(3, 6, 12, 26, GLASS, 0.7),
                                                  rect(0, 0, 18, 4, "#a8372d"), rect(5, 1, 8, 2, LIGHT)])
    p["olga_pole"] = ("A bollard at the street's edge.", [rrect(0, 0, 5, 14, 2, FURNITURE), rect(0, 3, 5, 2, LIGHT)])
    p["olga_lantern"] = ("A short park lantern.", [rect(3, 6, 2, 40, FURNITURE), rect(0, 0, 8, 8, FURNITURE),
                                                   rect(1.5, 1.5, 5, 5, "#f7bd5e"), rect(1, 44, 6, 2, FURNITURE)])
    p["olga_trashcan"] = ("A litter bin.", [rrect(0, 0, 10, 12, 2, "#3e5c45"), rect(0, 0, 10, 2, FURNITURE)])
    p["olga_bench"] = ("A bench along the diagonal path, seen from the side, long enough for a guest at either end.",
                       [poly([0, 4, 4, 0, 42, 27, 38, 31], WOOD), poly([0, 8, 4, 4, 42, 31, 38, 35], WOOD_DARK),
                        line([4, 8, 4, 14], FURNITURE, 1.5), line([36, 32, 36, 38], FURNITURE, 1.5)])
    p["olga_statue"] = ("The statue in the middle of the square: a man on a stone plinth.",
                        [rect(2, 66, 36, 6, CONCRETE_DARK), rect(6, 44, 28, 24, "#7b7e83"), rect(6, 44, 28, 4, LIGHT, 0.4),
                         rect(4, 40, 32, 5, CONCRETE_DARK), rrect(14, 12, 12, 30, 4, "#5c7a6a"),
                         circle(20, 8, 5, "#5c7a6a"), line([24, 18, 34, 4], "#5c7a6a", 3)])
    p["olga_frontBuilding"] = ("The corner of a house in front, along the kerb at the bottom left.",
                               [poly([0, 0, 30, 0, 160, 151, 0, 151], "#a77b5a"), rect(0, 0, 34, 6, WOOD_DARK)] +
                               [rect(6 + i * 22, 24 + i * 30, 14, 18, GLASS, 0.7) for i in range(4)])
    return p


def insta_props():
    p = {}
    # Drawn from 120 units right of its registration point: the café tables
    # placed behind it stand clear of its wall.
    p["instag_building"] = ("The corner building at the top right: upper floors and the shop front a man leans on.",
                            facade(120, 0, 400, 150, "#a9b4c0", 8, 3, 24, 26, frame=METAL_DARK) +
                            [rect(120, 0, 400, 8, METAL_DARK), rect(150, 150, 370, 230, "#7c8b99"),
                             rect(210, 190, 120, 110, GLASS, 0.6), rect(350, 200, 60, 140, WOOD_DARK),
                             rect(150, 150, 370, 12, DANGER), text(210, 164, 200, 22, "CAFÉ", 16, LIGHT),
                             rect(150, 372, 370, 8, CONCRETE_DARK)])
    p["instag_car2"] = ("A parked hatchback on the back street.", car(55, 45, 110, "#5c9ad9"))
    p["instag_car3"] = ("A car driving along the front street.", car(70, 60, 140, DANGER))
    # The chairs and tables of the terrace are drawn where the rows seat
    # people: a chair's sitter has his feet 34, 19 (back) or 24, 18.5 (turned
    # left) from its registration point; a table stands between the pair of
    # sitters it serves, 36, 1 from its own.
    p["instag_chair_back"] = ("A café chair under a guest who looks right.", seat_chair(34, 19, 1, 0.2, WOOD, WOOD_DARK))
    p["instag_chair_back_left"] = ("A café chair under a guest who looks left.", seat_chair(24, 18.5, -1, 0.2, WOOD, WOOD_DARK))
    p["instag_chair_front"] = ("A café chair facing us.", [rect(0, 0, 16, 4, WOOD), rect(0, 10, 16, 4, WOOD_DARK),
                                                           rect(1, 14, 2, 12, WOOD_DARK),
                                                           rect(13, 14, 2, 12, WOOD_DARK)])
    p["instag_lampPost1"] = ("A street lamp on the back street.", street_lamp(6, 200, 200))
    p["instag_lampPost2"] = ("A street lamp at the kerb in front.", street_lamp(6, 200, 200, head=-1))
    p["instag_parasol"] = ("A café parasol over a table.", [poly([0, 30, 50, 0, 100, 30], DANGER),
                                                           poly([0, 30, 50, 0, 25, 30], LIGHT, 0.9),
                                                           poly([50, 0, 75, 30, 100, 30], LIGHT, 0.9),
                                                           rect(48, 30, 3, 160, METAL_DARK)])
    p["instag_pole"] = ("A wooden pole carrying the overhead wires.", [rect(0, 0, 8, 240, WOOD_DARK),
                                                                      rect(-14, 12, 36, 4, WOOD_DARK)])
    p["instag_stuffInFront"] = ("Planters and parked bicycles along the kerb at the bottom left.",
                                [rect(0, 80, 200, 40, WOOD_DARK)] + bush(40, 70, 80, 60) + bush(150, 80, 70, 50) +
                                [circle(60 + dx, 320, 22, "none", stroke=FURNITURE, width=3) for dx in (0, 60)] +
                                [line([60, 320, 90, 290, 120, 320], FURNITURE, 3), rect(0, 120, 210, 227,
                                                                                         CONCRETE_DARK, 0.0)])
    p["instag_table"] = ("A small café table between two guests.", cafe_table(36, 1, 0.2, LIGHT, METAL_DARK, 100))
    p["instag_table_shade"] = ("A café table in its parasol's shade.", cafe_table(36, 1, 0.2, "#c9c2b0", METAL_DARK, 120))
    p["instag_tree1"] = ("A street tree in a grate by the back street.", crown_tree(60, 220, 120, 220))
    # Shallow enough to end over the head of the man leaning on the back
    # street's wall below its first place.
    p["instag_tree2"] = ("The crown of a big tree reaching in from above.",
                         [ellipse(0, 10, 200, 120, LEAVES), ellipse(30, 26, 110, 70, LEAVES_LIGHT),
                          ellipse(110, 52, 70, 54, LEAVES_LIGHT, 0.7)])
    p["instag_wires"] = ("Overhead wires across the street.",
                         [line([0, 40 + k * 10, 360, 95 + k * 8, 680, 60 + k * 10, 1136, 110 + k * 6], FURNITURE,
                               1.5) for k in range(3)])
    return p


def pond_props():
    p = {}
    p["pondPark_front"] = ("Foliage in front: branches over the top corners and bushes in the bottom corners.",
                           [ellipse(-60, -60, 220, 120, LEAVES), ellipse(-20, -40, 140, 70, LEAVES_LIGHT),
                            ellipse(990, -60, 220, 120, LEAVES), ellipse(1020, -30, 110, 60, LEAVES_LIGHT)] +
                           bush(40, 630, 200, 110) + bush(1100, 630, 220, 120))
    p["pondPark_trees"] = ("A group of trees on the lawn at the left.",
                           crown_tree(40, 230, 110, 220) + crown_tree(140, 250, 90, 190) + crown_tree(90, 290, 80,
                                                                                                     150))
    # Either side of the tree a man leans on, clear of him.
    p["pondPark_bushes"] = ("Bushes along the path at the left.", bush(40, 30, 80, 46) + bush(164, 38, 64, 36))
    return p


def build():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    pictures = {
        "Olga_Square_0": ("Street: Olga Square", olga_square()),
        "Instag_0": ("Street: Insta Corner", insta_corner()),
        "Pond_Park_0": ("Park: Pond Park", pond_park()),
    }
    out = {"_note": "Backgrounds of the three wanted scenes, drawn into their pictures at load; each picture is "
                    "linked to the game class of the same name (tools/sceneart/wanted.py writes it).",
           "symbols": {name: {"kind": "bitmap",
                              "bitmap": {"width": 1136, "height": 640, "color": "#8c8f94", "label": label},
                              "art": [{"shapes": shapes}]}
                       for name, (label, shapes) in pictures.items()}}
    with open(os.path.join(root, "assets/movie/wanted.json"), "w") as f:
        f.write(json.dumps(out, indent=1, ensure_ascii=False))
    props = {}
    props.update(insta_props())
    props.update(olga_props())
    props.update(pond_props())
    labels = sorted(props)
    holder = {"_note": "The wanted scenes' props, one labelled frame each, registration point top left.",
              "frames": len(labels), "labels": {str(i + 1): l for i, l in enumerate(labels)},
              "art": [{"from": i + 1, "to": i + 1, "shapes": props[l][1]} for i, l in enumerate(labels)]}
    out = {"_note": "Props of the wanted scenes (tools/sceneart/wanted.py writes it).",
           "symbols": {"generic_objects_holder": holder}}
    with open(os.path.join(root, "assets/movie/wanted_props.json"), "w") as f:
        f.write(json.dumps(out, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    build()

#!/usr/bin/env python3
"""Writes assets/movie/campaign_guides.json: the city-map guide and the
second dealer's presentation on the hub's tutorial overlay."""
import json
import math
import os

BRASS, AMBER, NIGHT, DUSK, EDGE, LIGHT, DIM = "#e8d9a8", "#f2a93b", "#1b2430", "#2a3440", "#5c7590", "#f4f1e8", "#a9b4c0"

# Where the pointer's origin sits: the right-hand middle of the button it shows.
CITY_BUTTON = (368, 480)      # hub "CITY VIEW", 260 x 80 at (108, 440)
FIRST_DEALER = (580, 330)     # map dealer1_btn, 260 x 80 at (320, 290)
CITY_BUTTON_IPHONEX = (310, 480)  # the tall iPhones' hub moves CITY VIEW to x 50


def caption(text, x=288, y=84, frm=None, to=None):
    layer = {"shapes": [
        {"type": "roundRect", "x": x, "y": y, "w": 560, "h": 56, "r": 12, "fill": DUSK, "alpha": 0.92,
         "stroke": EDGE, "strokeWidth": 2},
        {"type": "text", "x": x, "y": y + 15, "w": 560, "h": 27, "text": text, "size": 20, "color": BRASS,
         "bold": True},
    ]}
    if frm is not None:
        layer["from"], layer["to"] = frm, to
    return layer


symbols = {}

symbols["cityguide_fade"] = {
    "_note": "The guide's dim: the stage, and from \"iPhoneX\" the wide stage. The guide fades it.",
    "frames": 24,
    "labels": {"13": "iPhoneX"},
    "art": [
        {"from": 1, "to": 12, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": "#000000",
                                          "alpha": 0.35}]},
        {"from": 13, "to": 24, "shapes": [{"type": "rect", "x": -80, "y": 0, "w": 1296, "h": 640,
                                           "fill": "#000000", "alpha": 0.35}]},
    ],
}

symbols["cityguide_ring"] = {
    "_note": "A brass frame around a 260 x 80 button whose right-hand middle is the origin.",
    "kind": "shape",
    "art": [{"shapes": [
        {"type": "roundRect", "x": -272, "y": -52, "w": 284, "h": 104, "r": 16, "fill": "none", "stroke": BRASS,
         "strokeWidth": 4},
        {"type": "roundRect", "x": -280, "y": -60, "w": 300, "h": 120, "r": 20, "fill": "none", "stroke": AMBER,
         "strokeWidth": 2, "strokeAlpha": 0.6},
    ]}],
}

symbols["cityguide_pointer"] = {
    "_note": "The guide's pointer: a pulsing frame round the button and the hand tapping at its right end; "
             "rests on 1, loops 2..40.",
    "frames": 40,
    "children": [
        {"depth": 1, "symbol": "cityguide_ring", "alpha": 1, "tween": True,
         "keyframes": [{"frame": 20, "alpha": 0.25, "tween": True}, {"frame": 40, "alpha": 1}]},
        {"depth": 2, "symbol": "tutorial_guide_hand", "x": 6, "y": 0, "tween": True,
         "keyframes": [{"frame": 12, "x": 28, "tween": True}, {"frame": 24, "x": 4, "tween": True},
                       {"frame": 40, "x": 6}]},
    ],
}

# The guide: intro to 404, the city-map button (405-416, "iPhoneXCity" 417-426),
# the first dealer ("city" 427-440), the close ("part2" 441-485).
guide_fade = {"depth": 1, "symbol": "cityguide_fade", "name": "tut_fade", "alpha": 0, "tween": True,
              "keyframes": [{"frame": 20, "alpha": 1}, {"frame": 474, "alpha": 1, "tween": True},
                            {"frame": 484, "alpha": 0}]}
pointer = {"depth": 2, "symbol": "cityguide_pointer", "name": "anim_holder", "x": CITY_BUTTON[0],
           "y": CITY_BUTTON[1], "alpha": 0, "tween": True,
           "keyframes": [{"frame": 25, "alpha": 1},
                         {"frame": 417, "x": CITY_BUTTON_IPHONEX[0], "y": CITY_BUTTON_IPHONEX[1]},
                         {"frame": 427, "x": FIRST_DEALER[0], "y": FIRST_DEALER[1], "alpha": 1},
                         {"frame": 441, "alpha": 1, "tween": True},
                         {"frame": 456, "alpha": 0}]}
symbols["anim_tutorialGuide1_98"] = {
    "_note": "The city-map guide: dims the screen and points at the hub's CITY VIEW button (stops at 416, "
             "426 on iPhoneX), then at the first dealer on the map (stops at 440), then fades away (rests at 485).",
    "frames": 485,
    "labels": {"417": "iPhoneXCity", "427": "city", "441": "part2"},
    "children": [guide_fade, pointer],
}
# The captions stand above the dim, one child per step. The last one plays
# while John Taylor's board slides in from the right (its left edge comes to
# rest at x 615): it stands over the map, left of the board.
BOARD_FREE_X = 28
for i, (text, x, frm, to) in enumerate([("CONTRACTS ARE WAITING IN THE CITY", 288, 20, 120),
                                        ("TAP CITY VIEW TO OPEN THE MAP", 288, 121, 426),
                                        ("PICK YOUR FIRST CONTRACT", 288, 427, 440),
                                        ("GOOD HUNTING", BOARD_FREE_X, 441, 470)]):
    name = "cityguide_caption%d" % (i + 1)
    symbols[name] = {"kind": "shape", "art": [caption(text, x)]}
    symbols["anim_tutorialGuide1_98"]["children"].append(
        {"depth": 3 + i, "symbol": name, "from": frm, "to": to})

# The second dealer's presentation: a burst of light over a dim, his card
# pops in with his portrait from the mission board, his name and then his line
# follow, and everything fades out by the last frame.
PRES_IN, PRES_HOLD, PRES_END = 20, 330, 368


def pres_pop(depth, symbol, name=None, show_at=PRES_IN):
    """A piece of the card: it pops in with the card (scale 0.8 to 1.04 to 1)
    and fades in from `show_at`; all fade out together at the end."""
    child = {"depth": depth, "symbol": symbol, "x": 568, "y": 330, "alpha": 0, "scaleX": 0.8, "scaleY": 0.8,
             "tween": True,
             "keyframes": [{"frame": PRES_IN, "alpha": 1 if show_at <= PRES_IN else 0, "scaleX": 1.04, "scaleY": 1.04,
                            "tween": True},
                           {"frame": PRES_IN + 8, "scaleX": 1, "scaleY": 1, "tween": show_at > PRES_IN}]}
    if show_at > PRES_IN:
        child["keyframes"] += [{"frame": show_at, "alpha": 0, "y": 342, "tween": True},
                               {"frame": show_at + 10, "alpha": 1, "y": 330}]
    child["keyframes"] += [{"frame": PRES_HOLD, "alpha": 1, "tween": True}, {"frame": PRES_END, "alpha": 0}]
    if name:
        child["name"] = name
    return child


pres_cover = {"depth": 1, "symbol": "dealer2pres_cover", "alpha": 0, "tween": True,
              "keyframes": [{"frame": 15, "alpha": 1}, {"frame": PRES_HOLD, "alpha": 1, "tween": True},
                            {"frame": PRES_END, "alpha": 0}]}
pres_burst = {"depth": 2, "symbol": "dealer2pres_burst", "x": 568, "y": 300, "alpha": 0, "scaleX": 0.6,
              "scaleY": 0.6, "rotation": 0, "tween": True,
              "keyframes": [{"frame": PRES_IN, "alpha": 1, "scaleX": 1, "scaleY": 1, "rotation": 12, "tween": True},
                            {"frame": PRES_HOLD, "alpha": 0.75, "scaleX": 1.1, "scaleY": 1.1, "rotation": 90, "tween": True},
                            {"frame": PRES_END, "alpha": 0, "rotation": 100}]}
symbols["anim_dealer2Presentation_110"] = {
    "_note": "The second dealer's presentation on the map: a dim, a turning burst of light, his card with his "
             "portrait; his name, then his line come up on it; all faded out by 369, where it stops.",
    "frames": 369,
    "children": [pres_cover, pres_burst, pres_pop(3, "dealer2pres_card", "anim_holder"),
                 pres_pop(4, "dealer2pres_name", show_at=34), pres_pop(5, "dealer2pres_line", show_at=50)],
}
symbols["dealer2pres_cover"] = {
    "kind": "shape",
    "art": [{"shapes": [{"type": "rect", "x": -80, "y": 0, "w": 1296, "h": 640, "fill": "#000000",
                         "alpha": 0.6}]}],
}
rays = []
for i in range(16):
    a0 = math.radians(i * 22.5 - 4)
    a1 = math.radians(i * 22.5 + 4)
    r = 440
    rays += [{"type": "polygon", "points": [0, 0, round(r * math.cos(a0), 1), round(r * math.sin(a0), 1),
                                             round(r * math.cos(a1), 1), round(r * math.sin(a1), 1)],
              "fill": "#fff2b0", "alpha": 0.1 if i % 2 else 0.16}]
symbols["dealer2pres_burst"] = {
    "kind": "shape",
    "art": [{"shapes": [{"type": "ellipse", "x": -440, "y": -440, "w": 880, "h": 880,
                         "gradient": {"type": "radial", "stops": [[0, "#fff2b0", 0.22], [0.6, "#f2a93b", 0.06],
                                                                  [1, "#f2a93b", 0]]}}] + rays +
            [{"type": "ellipse", "x": -200, "y": -200, "w": 400, "h": 400,
              "gradient": {"type": "radial", "stops": [[0, "#fff2b0", 0.55], [1, "#f2a93b", 0]]}}]}],
}
# The card, around its centre: a panel with its title bar and, in a brass
# frame, his portrait from the mission board (200 x 260, shown at 0.76).
PORTRAIT_SCALE = 0.76
pw, ph = 200 * PORTRAIT_SCALE, 260 * PORTRAIT_SCALE
symbols["dealer2pres_card"] = {
    "_note": "The presentation's card: panel, title and Shane's board portrait in a brass frame.",
    "art": [{"shapes": [
        {"type": "roundRect", "x": -230, "y": -240, "w": 460, "h": 420, "r": 14, "fill": "#2e3b4a", "stroke": EDGE,
         "strokeWidth": 2},
        {"type": "roundRect", "x": -230, "y": -240, "w": 460, "h": 48, "r": 14, "fill": "#3f5266"},
        {"type": "rect", "x": -230, "y": -216, "w": 460, "h": 24, "fill": "#3f5266"},
        {"type": "text", "x": -214, "y": -231, "w": 428, "h": 30, "text": "NEW DEALER IN TOWN", "size": 22,
         "color": BRASS, "bold": True},
        {"type": "rect", "x": -pw / 2 - 6, "y": -180, "w": pw + 12, "h": ph + 12, "fill": "#1a1a1a"},
    ]}],
    "children": [
        {"depth": 1, "symbol": "anim_dealer2_106", "x": -pw / 2, "y": -174, "scaleX": PORTRAIT_SCALE,
         "scaleY": PORTRAIT_SCALE},
        {"depth": 2, "symbol": "dealer2pres_frame"},
    ],
}
symbols["dealer2pres_frame"] = {
    "kind": "shape",
    "art": [{"shapes": [{"type": "rect", "x": -pw / 2 - 3, "y": -177, "w": pw + 6, "h": ph + 6, "fill": "none",
                         "stroke": BRASS, "strokeWidth": 4}]}],
}
symbols["dealer2pres_name"] = {
    "kind": "shape",
    "art": [{"shapes": [{"type": "text", "x": -230, "y": 46, "w": 460, "h": 61, "text": "SHANE", "size": 48,
                         "color": BRASS, "bold": True}]}],
}
symbols["dealer2pres_line"] = {
    "kind": "shape",
    "art": [{"shapes": [
        {"type": "text", "x": -214, "y": 110, "w": 428, "h": 23, "text": "Bigger contracts, tougher targets.",
         "size": 16, "color": LIGHT},
        {"type": "text", "x": -214, "y": 138, "w": 428, "h": 18, "text": "Find him on the city map.", "size": 12,
         "color": DIM},
    ]}],
}

out = {"_note": "The hub overlay's city-map guide and the second dealer's presentation "
                "(written by tools/campaignart/make_guides.py).", "symbols": symbols}
path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "movie", "campaign_guides.json")
with open(path, "w") as f:
    json.dump(out, f, indent=1)
    f.write("\n")

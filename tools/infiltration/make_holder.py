#!/usr/bin/env python3
"""Writes assets/movie/infiltration.json: the infiltration mission's holder
(9,742 frames with the movie's labels), its choice button and icon clip, its
camera and its fail screen.

Run from the repository root: python3 tools/infiltration/make_holder.py"""
import json
import os
import sys

sys.dont_write_bytecode = True
from make_movie import FRAMES, LABELS

AMBER, AMBER_EDGE, DARK, DANGER, PANEL, EDGE, BRASS = "#f2a93b", "#9c6418", "#1a1a1a", "#d9483b", "#2e3b4a", "#5c7590", "#e8d9a8"
ONE = [168, 282, 1065, 1502, 3088, 4407, 6800, 8080]
TWO = [576, 2029, 2399, 4830, 7869, 8675]
# (first, last, btn2 too) of the quick-time windows
WINDOWS = [(4638, 4749, True), (6297, 6355, False), (6465, 6562, True)]
ICONS = [("icon_up", "\u2191", "UP"), ("icon_down", "\u2193", "DOWN"), ("icon_left", "\u2190", "LEFT"),
         ("icon_right", "\u2192", "RIGHT"), ("icon_shoot", "\u2295", "SHOOT"), ("icon_use", "\u261d", "USE"),
         ("icon_gas", "\u2601", "GAS"), ("icon_fist", "\u2694", "FIST"), ("icon_sneak", "\u2026", "SNEAK"),
         ("icon_vault", "\u25ce", "VAULT"), ("icon_suitcase_leave", "\u21e5", "LEAVE")]
# Button centres: prompts low on the stage, quick-times over the guards.
PROMPT_1, PROMPT_2, PROMPT_SOLO = (420, 520), (716, 520), (568, 520)
QUICK_1, QUICK_2 = (760, 420), (900, 420)


def text(x, y, w, h, t, size, color, bold=False, align="center"):
    return {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": t, "size": size, "color": color,
            "bold": bold, "align": align}


# The camera's moves over the film: (frame, centre x, centre y, zoom), zoom
# below 1 closing in. Each key tweens to the next unless the next starts a
# new shot (a cut). The camera is at rest (568, 320, 1) on every prompt, all
# through the quick-time windows and on the fail screen, so the buttons
# stand where they are tapped and nothing is cut at an edge.
REST = (568, 320, 1)
CAMERA = [
    # The tower: from the agent on the roof out to the whole view.
    (1, 330, 360, 0.8), (120, 420, 340, 0.9), (156, *REST), (168, *REST),
    # The line: following the ride.
    (169, *REST), (180, 420, 300, 0.85), (192, 600, 330, 0.85), (236, 880, 380, 0.85), (262, *REST), (282, *REST),
    # Through the glass; the smash at the computer; back for the guard.
    (283, *REST), (340, 300, 320, 0.85), (372, 400, 350, 0.8), (440, 480, 360, 0.75), (500, 560, 340, 0.9),
    (560, *REST), (576, *REST),
    # The strangle, close.
    (577, *REST), (700, 600, 330, 0.9), (770, 840, 380, 0.72), (1000, 820, 380, 0.75), (1050, *REST),
    (1065, *REST),
    # Up into the vent and along it.
    (1066, *REST), (1130, 540, 280, 0.85), (1190, 640, 220, 0.85), (1299, 900, 220, 0.85),
    # The kicked door and the two shots.
    (1300, *REST), (1340, 260, 350, 0.85), (1400, 568, 330, 0.95), (1488, *REST), (1502, *REST),
    (1503, *REST), (1567, 540, 280, 0.85), (1627, 640, 220, 0.85), (1735, 900, 220, 0.85),
    # Over the lab, looking down.
    (1736, 300, 280, 0.85), (1934, 420, 290, 0.85), (2015, *REST), (2029, *REST),
    # The vents, following the crawl.
    (2030, *REST), (2090, 420, 340, 0.8), (2370, 900, 340, 0.8), (2392, *REST), (2399, *REST),
    (2400, *REST), (2460, 860, 340, 0.8), (2759, 240, 340, 0.8),
    # The drop and the fight.
    (2760, *REST), (2830, 520, 340, 0.8), (3010, 600, 340, 0.8), (3076, *REST), (3088, *REST),
    # The two doors.
    (3089, *REST), (3170, 360, 320, 0.9), (3360, 800, 320, 0.9), (3436, 840, 320, 0.9),
    # The lab, the tubes, the gas.
    (3437, 420, 290, 0.85), (3540, 420, 330, 0.9), (3790, 600, 330, 0.9), (3880, 700, 330, 0.8),
    (4100, 560, 330, 0.9), (4392, *REST), (4407, *REST),
    # The security room: the agent in, then at rest for the quick-time.
    (4408, *REST), (4480, 300, 340, 0.85), (4600, *REST), (4750, *REST),
    (4751, *REST), (4830, *REST),
    # To the elevator.
    (4831, *REST), (5000, 480, 330, 0.9), (5200, 780, 330, 0.85), (5499, 790, 300, 0.75),
    # In the open; the alarm; caught.
    (5500, *REST), (5640, *REST), (5734, 620, 340, 0.85), (5766, 620, 340, 0.85),
    # Shot down.
    (5767, *REST), (5769, 576, 316, 1), (5771, 560, 324, 1), (5773, 576, 316, 1), (5775, 560, 324, 1),
    (5777, 576, 316, 1), (5779, 560, 324, 1), (5783, *REST), (5830, 200, 400, 0.8), (5894, 190, 410, 0.78),
    # The elevator up, its doors, the two quick-times at rest.
    (5895, 160, 330, 0.75), (6170, 170, 330, 0.75), (6236, *REST), (6297, *REST), (6356, *REST),
    (6420, 640, 330, 0.9), (6456, *REST), (6563, *REST), (6620, 600, 340, 0.9), (6788, *REST), (6800, *REST),
    # The run to the boss's door.
    (6801, *REST), (6830, 900, 320, 0.9), (6960, 260, 320, 0.9), (7017, 220, 320, 0.9),
    # The two ambushes.
    (7018, 420, 330, 0.85), (7120, 220, 360, 0.75), (7250, 220, 360, 0.75),
    (7251, *REST), (7330, 360, 360, 0.8), (7438, 360, 360, 0.8),
    # The boss's floor, the fight, the vault.
    (7439, 900, 320, 0.9), (7600, 900, 330, 0.9), (7810, 520, 330, 0.9), (7858, *REST), (7869, *REST),
    (7870, *REST), (7930, 900, 340, 0.85), (8066, *REST), (8080, *REST),
    (8081, *REST), (8150, 480, 330, 0.9), (8440, 880, 320, 0.8), (8600, 800, 320, 0.9), (8662, *REST),
    (8675, *REST),
    # The escapes: over the table, through the glass.
    (8676, *REST), (8790, 560, 330, 0.95), (8850, 200, 330, 0.85), (8936, 120, 380, 0.85),
    (8937, *REST), (9074, 560, 330, 0.95), (9134, 200, 330, 0.85), (9189, 140, 360, 0.85),
    # Out of the window, held by the tie.
    (9190, 550, 220, 0.62), (9330, 560, 300, 0.7), (9594, 560, 350, 0.8),
    # The parachute over the city, pulling back; at rest under the fade.
    (9595, 560, 200, 0.85), (9713, 610, 300, 1.15), (9714, *REST),
]
CUTS = {169, 283, 577, 1066, 1300, 1503, 1736, 2030, 2400, 2760, 3089, 3437, 4408, 4751, 4831, 5500, 5767, 5895,
        6801, 7018, 7251, 7439, 7870, 8081, 8676, 8937, 9190, 9595, 9714}


def camera_keyframes():
    k = []
    for i, (f, x, y, z) in enumerate(CAMERA):
        nxt = CAMERA[i + 1] if i + 1 < len(CAMERA) else None
        key = {"frame": f, "x": x, "y": y, "scaleX": z, "scaleY": z}
        if nxt and nxt[0] not in CUTS and nxt[1:] != (x, y, z):
            key["tween"] = True
        k.append(key)
    return k


def _first_camera():
    """The camera child's own fields are its first key (frame 1)."""
    keys = camera_keyframes()
    first = dict(keys[0])
    del first["frame"]
    first["keyframes"] = keys[1:]
    return first


def main():
    symbols = {}
    children = [
        {"depth": 10, "symbol": "infiltration_empty", "name": "anim_holder"},
        {"depth": 20, "symbol": "infiltration_fail_panel", "from": 9741, "to": 9741},
        # The fade stretched over the camera's widest view, so it covers the
        # stage however the camera stands when a branch fails.
        {"depth": 50, "symbol": "fadeout_mission_mc", "name": "fadeout_mc", "from": 1, "to": 9740, "x": -1136,
         "y": -640, "scaleX": 3, "scaleY": 3},
        dict({"depth": 60, "symbol": "Vcam_infiltration_397", "name": "vcam_infiltration"}, **_first_camera()),
        {"depth": 40, "symbol": "infiltration_replay_btn", "name": "replay_btn", "from": 9741, "to": 9741,
         "x": 348, "y": 380},
        {"depth": 41, "symbol": "btn_goHome", "name": "goHome_btn", "from": 9741, "to": 9741, "x": 648, "y": 388},
    ]
    for f in ONE:
        children.append({"depth": 30, "symbol": "Button_infiltration_398", "name": "btn1", "from": f, "to": f,
                         "x": PROMPT_SOLO[0], "y": PROMPT_SOLO[1]})
    for f in TWO:
        children.append({"depth": 30, "symbol": "Button_infiltration_398", "name": "btn1", "from": f, "to": f,
                         "x": PROMPT_1[0], "y": PROMPT_1[1]})
        children.append({"depth": 31, "symbol": "Button_infiltration_398", "name": "btn2", "from": f, "to": f,
                         "x": PROMPT_2[0], "y": PROMPT_2[1]})
    for first, last, two in WINDOWS:
        children.append({"depth": 30, "symbol": "Button_infiltration_398", "name": "btn1", "from": first, "to": last,
                         "x": QUICK_1[0], "y": QUICK_1[1]})
        if two:
            children.append({"depth": 31, "symbol": "Button_infiltration_398", "name": "btn2", "from": first,
                             "to": last, "x": QUICK_2[0], "y": QUICK_2[1]})
    symbols["holder_spec_mission_infiltration_395"] = {
        "frames": FRAMES,
        "labels": {str(f): l for f, l in sorted(LABELS.items())},
        "children": children,
        "art": [{"shapes": [{"type": "rect", "x": -1136, "y": -640, "w": 3408, "h": 1920, "fill": "#000000"}]}],
    }
    symbols["infiltration_empty"] = {}
    symbols["infiltration_fail_panel"] = {"art": [{"shapes": [
        {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": "#000000", "alpha": 0.6},
        {"type": "roundRect", "x": 248, "y": 160, "w": 640, "h": 320, "r": 12, "fill": PANEL, "stroke": EDGE,
         "strokeWidth": 2},
        text(248, 220, 640, 60, "MISSION FAILED", 48, DANGER, bold=True),
        text(248, 300, 640, 23, "Retry from the last checkpoint, or go home.", 16, "#f4f1e8"),
    ]}]}
    symbols["infiltration_replay_btn"] = {"kind": "button", "art": [
        {"from": f, "to": f, "shapes": [
            {"type": "roundRect", "x": d, "y": d, "w": 200, "h": 56, "r": 10, "fill": fill, "stroke": AMBER_EDGE,
             "strokeWidth": 2},
            text(d, 4 + d, 200, 28, "RETRY", 20, DARK, bold=True),
            text(d, 31 + d, 200, 18, "1 ENERGY", 12, DARK)]}
        for f, fill, d in [(1, AMBER, 0), (2, "#f7bd5e", 0), (3, "#c9862a", 2)]] +
        [{"from": 4, "to": 4, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 200, "h": 56}]}]}
    symbols["Button_infiltration_398"] = {
        "frames": 24,
        "children": [
            {"depth": 1, "symbol": "infiltration_button_face", "scaleX": 0.6, "scaleY": 0.6, "tween": True,
             "keyframes": [{"frame": 8, "scaleX": 1, "scaleY": 1}]},
            {"depth": 2, "symbol": "Button_symbol_holder_399", "name": "button_symbol"},
        ],
    }
    symbols["infiltration_button_face"] = {"art": [{"shapes": [
        {"type": "ellipse", "x": -56, "y": -56, "w": 112, "h": 112, "fill": AMBER, "stroke": AMBER_EDGE,
         "strokeWidth": 2}]}]}
    symbols["Button_symbol_holder_399"] = {
        "frames": len(ICONS),
        "labels": {str(i + 1): name for i, (name, _, _) in enumerate(ICONS)},
        "art": [{"from": i + 1, "to": i + 1, "shapes": [
            text(-50, -38, 100, 42, glyph, 32, DARK, bold=True),
            text(-50, 8, 100, 18, word, 12, DARK, bold=True)]} for i, (_, glyph, word) in enumerate(ICONS)],
    }
    symbols["Vcam_infiltration_397"] = {"art": [{"shapes": [
        {"type": "rect", "x": -568, "y": -320, "w": 1136, "h": 640, "fill": "none", "stroke": BRASS,
         "strokeWidth": 2}]}]}
    out = {"_note": "Generated by tools/infiltration/make_holder.py; edit that script, not this file.",
           "symbols": symbols}
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(root, "assets", "movie", "infiltration.json"), "w") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

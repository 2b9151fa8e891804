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


def camera_keyframes():
    rest = {"x": 568, "y": 320, "scaleX": 1, "scaleY": 1}
    k = []
    # Push-in on the zipline ride.
    k += [dict(frame=169, tween=True, **rest), {"frame": 225, "scaleX": 0.8, "scaleY": 0.8, "x": 540, "tween": True},
          dict(frame=281, **rest)]
    # A pan along the vent crawl.
    k += [dict(frame=2030, tween=True, **rest), {"frame": 2200, "x": 700, "tween": True}, dict(frame=2398, **rest)]
    # A red tint from the alarm; a shake on the rifle burst.
    k += [dict(frame=5767, **rest)]
    for i, f in enumerate(range(5768, 5783, 2)):
        k.append({"frame": f, "x": 568 + (8 if i % 2 == 0 else -8), "y": 320 + (4 if i % 2 else -4)})
    k += [dict(frame=5783, **rest)]
    # A slow pull-back on the parachute, at rest again under the fade.
    k += [dict(frame=9595, tween=True, **rest), {"frame": 9713, "scaleX": 1.3, "scaleY": 1.3},
          dict(frame=9714, **rest)]
    return k


def main():
    symbols = {}
    children = [
        {"depth": 10, "symbol": "infiltration_empty", "name": "anim_holder"},
        {"depth": 20, "symbol": "infiltration_fail_panel", "from": 9741, "to": 9741},
        {"depth": 50, "symbol": "fadeout_mission_mc", "name": "fadeout_mc", "from": 1, "to": 9740},
        {"depth": 60, "symbol": "Vcam_infiltration_397", "name": "vcam_infiltration", "x": 568, "y": 320,
         "keyframes": camera_keyframes()},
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

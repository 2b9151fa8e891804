#!/usr/bin/env python3
"""Writes assets/movie/mission_hud_icons.json: the power-up icons, the three
power-up buttons that carry them, and the magazine's round icons.

- `powerup_icon_spotter`, `powerup_icon_breath`, `powerup_icon_power`: the
  item icons the reward chests draw (assets/movie/rewards.json,
  `chest_itemIcon` frames "powerup1" spotter binoculars, "powerup3" breath
  lungs, "powerup2" power bullet), read from there and centred on (0, 0), so
  the chests, the mission's buttons and the refill popups
  (tools/popupart/make_popups_content.py places them) show one drawing.
- `powerup_btn_367_spotter`, `powerup_btn_367_breath`, `powerup_btn_367_power`:
  the buttons of the scope view (class `powerup_btn_367`): frame 1 available,
  2 used or empty (the icon dimmed), 3 "active"; the stock text `txt` and the
  refill offer `ic_circle_plus` as the code expects them.
- `bullets_381`: the magazine beside the ammo count, one round icon
  (`bullet_round`: 1 "loaded", 2 "spent") per round of the largest magazine
  of the rifle table (src/classes/WeaponHandler.cpp), ten to a row, the rows
  stacked upwards; the code shows as many as the magazine holds.

Run from anywhere: python3 tools/hudart/make_hud_icons.py"""
import json
import re

from shapes import (AMBER, AMBER_DOWN, AMBER_EDGE, BRASS, DIM, DISABLED, DISABLED_EDGE, NIGHT, circle,
                    moved, poly, read_source, rect, rrect, write_movie)

REWARD_FRAMES = {"spotter": "powerup1", "power": "powerup2", "breath": "powerup3"}
KINDS = ("spotter", "breath", "power")
BUTTON = 72
ICON_AT, ICON_SCALE = (36, 23), 0.6
ROUND_W, ROUND_H, ROUND_PITCH, ROW_PITCH, PER_ROW = 6, 18, 8, 20, 10


def reward_icons():
    """The power-up drawings of the reward chests' item icon, centred on (0, 0)."""
    icon = json.loads(read_source("assets/movie/rewards.json"))["symbols"]["chest_itemIcon"]
    frame_of = {label: int(frame) for frame, label in icon["labels"].items()}
    out = {}
    for kind, label in REWARD_FRAMES.items():
        frame = frame_of[label]
        shapes = [s for layer in icon["art"] if layer.get("from", 1) <= frame <= layer.get("to", icon["frames"])
                  for s in layer["shapes"] if s["type"] != "text"]
        if not shapes:
            raise SystemExit(f"rewards.json: chest_itemIcon has no drawing on '{label}'")
        # The item icons are 96 wide from x 0, centred on y 0.
        out[kind] = moved(shapes, -48, 0)
    return out


def button(kind):
    fills = {1: (AMBER, AMBER_EDGE), 2: (DISABLED, DISABLED_EDGE), 3: ("#f7bd5e", AMBER_EDGE)}
    art = [{"from": f, "to": f, "shapes": [rrect(0, 0, BUTTON, BUTTON, 12, fill, stroke=edge, strokeWidth=2),
                                            circle(ICON_AT[0], ICON_AT[1], 20, NIGHT, alpha=0.85 if f != 2 else 0.5)]}
           for f, (fill, edge) in fills.items()]
    return {
        "_note": f"The {kind} power-up button: 1 available, 2 used or empty (icon dimmed), 3 \"active\" in use.",
        "frames": 3, "labels": {"3": "active"}, "art": art,
        "children": [
            {"depth": 1, "symbol": "powerup_btn_active_369", "from": 3, "to": 3, "x": 0, "y": 0},
            {"depth": 2, "symbol": "powerup_icon_" + kind, "x": ICON_AT[0], "y": ICON_AT[1],
             "scaleX": ICON_SCALE, "scaleY": ICON_SCALE,
             "keyframes": [{"frame": 2, "alpha": 0.45}, {"frame": 3, "alpha": 1}]},
            {"depth": 3, "symbol": "powerup_btn_txt", "name": "txt", "x": 0, "y": 46},
            {"depth": 4, "symbol": "powerup_plus_icon", "name": "ic_circle_plus", "x": 58, "y": -10}]}


def largest_magazine():
    """The largest magazine of any rifle at any part level, from the rifle table."""
    source = read_source("src/classes/WeaponHandler.cpp")
    largest = 0
    for call in re.findall(r"createWeapon\((\".*?)\);", source, re.S):
        tables = re.findall(r"\{([^{}]*)\}", call)
        if len(tables) < 6:
            raise SystemExit("src/classes/WeaponHandler.cpp: a rifle without its six stat tables")
        largest = max(largest, max(int(v) for v in tables[5].split(",")))
    if not largest:
        raise SystemExit("src/classes/WeaponHandler.cpp: no rifle found")
    return largest


def round_icon():
    w, h = ROUND_W, ROUND_H
    tip = 6
    loaded = [poly([0, tip, w / 2, 0, w, tip], AMBER_DOWN),
              rect(0, tip, w, h - tip, BRASS), rect(0, h - 3, w, 3, "#c9a24f")]
    spent = [poly([0, tip, w / 2, 0, w, tip], "none", stroke=DIM, strokeWidth=1, strokeAlpha=0.45),
             rect(0.5, tip, w - 1, h - tip - 0.5, NIGHT, alpha=0.6, stroke=DIM, strokeWidth=1, strokeAlpha=0.45)]
    return {"_note": "One round of the magazine: 1 \"loaded\", 2 \"spent\" (dimmed).", "frames": 2,
            "labels": {"1": "loaded", "2": "spent"},
            "art": [{"from": 1, "to": 1, "shapes": loaded}, {"from": 2, "to": 2, "shapes": spent}]}


def magazine(rounds):
    children = []
    for i in range(rounds):
        col, row = i % PER_ROW, i // PER_ROW
        children.append({"depth": i + 1, "symbol": "bullet_round", "name": f"r{i + 1}",
                         "x": col * ROUND_PITCH, "y": -row * ROW_PITCH})
    return {"_note": f"The magazine: rounds r1 to r{rounds}, {PER_ROW} to a row from the bottom left, rows "
                     "stacked upwards; the code shows the magazine's rounds, the spent ones on \"spent\". "
                     "Five frames as its holder's animation expects, all alike.",
            "frames": 5, "children": children}


def main():
    icons = reward_icons()
    symbols = {}
    for kind in KINDS:
        symbols["powerup_icon_" + kind] = {
            "_note": f"The {kind} power-up's icon (the reward chests' drawing), centred on (0, 0), about 56 px.",
            "kind": "shape", "art": [{"shapes": icons[kind]}]}
    for kind in KINDS:
        symbols["powerup_btn_367_" + kind] = button(kind)
    symbols["bullet_round"] = round_icon()
    symbols["bullets_381"] = magazine(largest_magazine())
    write_movie("assets/movie/mission_hud_icons.json",
                "Written by tools/hudart/make_hud_icons.py; edit the script, not this file.", symbols)


if __name__ == "__main__":
    main()

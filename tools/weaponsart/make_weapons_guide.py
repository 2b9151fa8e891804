#!/usr/bin/env python3
"""Writes assets/movie/weapons_guide.json: the weapons-screen guide that leads
a new player from the hub's rifle-shop button to the upgrades page, a rifle
part and the purchase button: a pulsing frame round the control and a hand
pointing at its right end, one step per labelled frame.

Run from the repository root: python3 tools/weaponsart/make_weapons_guide.py"""
import json
import os

BRASS, AMBER, AMBER_EDGE, LIGHT, DARK = "#e8d9a8", "#f2a93b", "#9c6418", "#f4f1e8", "#1a1a1a"
STAGE_WIDTH = 1136

# The controls each step points at, on the stage (the overlay sits at the
# origin): centre and size of the hub's RIFLE SHOP button, the desk's
# UPGRADES, the STOCK part and BUY, and the symbol of the frame round each.
RIFLE_SHOP = {"centre": (568, 480), "size": (260, 80), "ring": "tutorial_guideRing"}
UPGRADES = {"centre": (128, 538), "size": (200, 56), "ring": "tutorial_guideRing_upgrades"}
PART = {"centre": (158, 540), "size": (220, 100), "ring": "tutorial_guideRing_part", "inset": 60}
PURCHASE = {"centre": (1028, 452), "size": (200, 64), "ring": "tutorial_guideRing_purchase", "margin": 4}
# The tall iPhone layout keeps UPGRADES in place and moves BUY right, and the
# guide sets its hand's x to a fixed value there in steps 2 and 4. Those two
# hands carry their own frame and are drawn away from their registration
# point, so that the fixed x lands them on the control of the tall layout and
# the timeline's x on the control of the wide one.
UPGRADES_TALL_X, PURCHASE_TALL_X = 128, 1174
HAND_X_TALL_UPGRADES, HAND_X_TALL_PURCHASE = 388, 860
MARGIN = 8  # between the control and its frame (BUY, at the stage's edge, keeps 4)
HAND_WIDTH = 50


def tip_of(control):
    """The fingertip: `inset` from the control's right end, below its middle
    (where a caption never reaches), kept so the hand stays on the stage. The
    part buttons slide in from the left, so that hand points further in."""
    (cx, cy), (w, _) = control["centre"], control["size"]
    return min(cx + w / 2 - control.get("inset", 16), STAGE_WIDTH - HAND_WIDTH), cy + 10


def frame_shape(w, h, margin):
    """A frame round a w x h control, drawn around its centre."""
    fw, fh = w + 2 * margin, h + 2 * margin
    return [{"type": "roundRect", "x": -fw / 2, "y": -fh / 2, "w": fw, "h": fh, "r": 14, "fill": "none",
             "stroke": AMBER, "strokeWidth": 6},
            {"type": "roundRect", "x": -fw / 2 + 6, "y": -fh / 2 + 6, "w": fw - 12, "h": fh - 12, "r": 10,
             "fill": "none", "stroke": BRASS, "strokeWidth": 2}]


def ring_symbols(s):
    for control in (RIFLE_SHOP, UPGRADES, PART, PURCHASE):
        name, (w, h) = control["ring"], control["size"]
        s[name + "Shape"] = {"_note": "The guide's frame round a %d x %d control, drawn around its centre." % (w, h),
                             "kind": "shape", "art": [{"shapes": frame_shape(w, h, control.get("margin", MARGIN))}]}
        children = [{"depth": 1, "symbol": name + "Shape", "from": 1, "to": 1, "alpha": 0.8}]
        # "2 cunts": two pulses (frames 2-41); "3 cunts": three (42-101); each loops back to its label.
        # A pulse grows outwards from the control, so it never crosses its caption.
        for k, start in enumerate([2, 22, 42, 62, 82]):
            children.append({"depth": 2 + k, "symbol": name + "Shape", "from": start, "to": start + 19,
                             "alpha": 1, "tween": True,
                             "keyframes": [{"frame": start + 19, "scaleX": 1 + 24 / w, "scaleY": 1 + 24 / h,
                                            "alpha": 0.2}]})
        s[name] = {"_note": "Pulsing frame of the weapons-screen guide round a %d x %d control: 1 still, '2 cunts' "
                            "two pulses and '3 cunts' three, each looping." % (w, h),
                   "frames": 101, "labels": {"2": "2 cunts", "42": "3 cunts"}, "children": children}
    s["tutorial_guideHand"] = {"_note": "Pointing hand, fingertip at the registration point.", "art": [{"shapes": [
        {"type": "polygon", "points": [0, 0, 12, 6, 12, 30, 40, 30, 46, 40, 46, 70, 36, 84, 10, 84, 2, 70, -4, 40, -4,
                                       6], "fill": LIGHT, "stroke": DARK, "strokeWidth": 2},
        {"type": "line", "points": [20, 30, 20, 46], "stroke": DARK, "strokeWidth": 1.5},
        {"type": "line", "points": [30, 30, 30, 46], "stroke": DARK, "strokeWidth": 1.5}]}]}


def moved_hand_symbol(s, name, control, tall_x, hand_x_tall):
    """A hand with its frame for a step whose hand the tall layout places at
    `hand_x_tall`; returns the hand's x on the wide layout's timeline."""
    (cx, cy), tip = control["centre"], tip_of(control)
    hand_x = hand_x_tall - (tall_x - cx)
    s[name] = {"_note": "Pointing hand with its pulsing frame, the fingertip %+d from the registration point; the "
                        "guide moves it to x %d on tall iPhones." % (tip[0] - hand_x, hand_x_tall),
               "children": [
                   {"depth": 1, "symbol": control["ring"], "from": 1, "to": 1, "x": cx - hand_x, "y": cy - tip[1]},
                   {"depth": 2, "symbol": "tutorial_guideHand", "from": 1, "to": 1, "x": tip[0] - hand_x,
                    "y": 0}]}
    return hand_x


def moved_step(depth, frame, symbol, control, hand_x):
    return [{"depth": depth, "symbol": symbol, "name": "hand_mc", "from": frame, "to": frame, "x": hand_x,
             "y": tip_of(control)[1]}]


def step(depth, frame_from, frame_to, control, hand_from=None):
    (cx, cy), tip = control["centre"], tip_of(control)
    ring = {"depth": depth, "symbol": control["ring"], "name": "anim_holder", "from": frame_from,
            "to": frame_to, "x": cx, "y": cy}
    hand = {"depth": depth + 1, "symbol": "tutorial_guideHand", "name": "hand_mc", "from": frame_from,
            "to": frame_to, "x": tip[0], "y": tip[1]}
    if hand_from:
        hand.update({"x": hand_from[0], "y": hand_from[1], "tween": True,
                     "keyframes": [{"frame": frame_from + 40, "x": tip[0], "y": tip[1]}]})
    return [ring, hand]


def main():
    s = {}
    ring_symbols(s)
    upgrades_x = moved_hand_symbol(s, "tutorial_guideHandUpgrades", UPGRADES, UPGRADES_TALL_X, HAND_X_TALL_UPGRADES)
    purchase_x = moved_hand_symbol(s, "tutorial_guideHandPurchase", PURCHASE, PURCHASE_TALL_X, HAND_X_TALL_PURCHASE)
    children = (step(1, 1, 273, RIFLE_SHOP, hand_from=(760, 700)) + step(3, 274, 288, RIFLE_SHOP)
                + moved_step(5, 289, "tutorial_guideHandUpgrades", UPGRADES, upgrades_x)
                + step(7, 290, 290, PART)
                + moved_step(9, 291, "tutorial_guideHandPurchase", PURCHASE, purchase_x))
    s["anim_tutorialGuide2_105"] = {
        "_note": "The weapons-screen guide: 1-273 the rifle-shop button (274-288 its tall-iPhone variant), 289 "
                 "upgrades, 290 a part, 291 the purchase, 292 the end. In 289 and 291 the frame travels with "
                 "the hand, which tall iPhones move.",
        "frames": 292,
        "labels": {"274": "iPhoneXCircle", "289": "part2", "290": "part3", "291": "part4", "292": "part5"},
        "children": children}
    out = {"_note": "Written by tools/weaponsart/make_weapons_guide.py; edit the script, not this file.",
           "symbols": s}
    with open(os.path.join("assets", "movie", "weapons_guide.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

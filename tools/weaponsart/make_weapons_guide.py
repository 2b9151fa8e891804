#!/usr/bin/env python3
"""Writes assets/movie/weapons_guide.json: the weapons-screen guide that leads
a new player from the hub's rifle-shop button to the upgrades page, a rifle
part and the purchase button: a pulsing ring on the control and a pointing
hand, one step per labelled frame.

Run from the repository root: python3 tools/weaponsart/make_weapons_guide.py"""
import json
import os

BRASS, AMBER, AMBER_EDGE, LIGHT, DARK = "#e8d9a8", "#f2a93b", "#9c6418", "#f4f1e8", "#1a1a1a"

# Where each step points, on the stage (the overlay sits at the origin):
# the hub's RIFLE SHOP button, the desk's UPGRADES, the STOCK part and BUY.
RIFLE_SHOP, UPGRADES, PART, PURCHASE = (568, 480), (128, 538), (158, 540), (1028, 452)
# The tall iPhone layout keeps UPGRADES in place and moves BUY right, and the
# guide sets its hand's x to a fixed value there in steps 2 and 4. Those two
# hands carry their own ring and are drawn away from their registration point,
# so that the fixed x lands them on the control of the tall layout and the
# timeline's x on the control of the wide one.
UPGRADES_TALL, PURCHASE_TALL = UPGRADES, (1174, 452)
HAND_X_TALL_UPGRADES, HAND_X_TALL_PURCHASE = 388, 860
# The fingertip relative to the centre of the ring it points into.
TIP = (16, 20)


def ring_symbols(s):
    s["tutorial_guideRingShape"] = {"_note": "The guide's ring, drawn around its centre.", "kind": "shape", "art": [{
        "shapes": [{"type": "ellipse", "x": -70, "y": -70, "w": 140, "h": 140, "fill": "none", "stroke": AMBER,
                    "strokeWidth": 6},
                   {"type": "ellipse", "x": -58, "y": -58, "w": 116, "h": 116, "fill": "none", "stroke": BRASS,
                    "strokeWidth": 2}]}]}
    children = [{"depth": 1, "symbol": "tutorial_guideRingShape", "from": 1, "to": 1, "alpha": 0.8}]
    # "2 cunts": two pulses (frames 2-41); "3 cunts": three (42-101); each loops back to its label.
    for k, start in enumerate([2, 22, 42, 62, 82]):
        children.append({"depth": 2 + k, "symbol": "tutorial_guideRingShape", "from": start, "to": start + 19,
                         "scaleX": 0.8, "scaleY": 0.8, "alpha": 1, "tween": True,
                         "keyframes": [{"frame": start + 19, "scaleX": 1.3, "scaleY": 1.3, "alpha": 0.2}]})
    s["tutorial_guideRing"] = {"_note": "Pulsing ring of the weapons-screen guide: 1 still, '2 cunts' two pulses "
                                        "and '3 cunts' three, each looping.",
                               "frames": 101, "labels": {"2": "2 cunts", "42": "3 cunts"}, "children": children}
    s["tutorial_guideHand"] = {"_note": "Pointing hand, fingertip at the registration point.", "art": [{"shapes": [
        {"type": "polygon", "points": [0, 0, 12, 6, 12, 30, 40, 30, 46, 40, 46, 70, 36, 84, 10, 84, 2, 70, -4, 40, -4,
                                       6], "fill": LIGHT, "stroke": DARK, "strokeWidth": 2},
        {"type": "line", "points": [20, 30, 20, 46], "stroke": DARK, "strokeWidth": 1.5},
        {"type": "line", "points": [30, 30, 30, 46], "stroke": DARK, "strokeWidth": 1.5}]}]}


def moved_hand_symbol(s, name, at, at_tall, hand_x_tall):
    """A hand with its ring for a step whose hand the tall layout places at
    `hand_x_tall`; returns the hand's x on the wide layout's timeline."""
    hand_x = hand_x_tall - (at_tall[0] - at[0])
    tip_dx = at[0] + TIP[0] - hand_x
    s[name] = {"_note": "Pointing hand with its pulsing ring, the fingertip %+d from the registration point; the "
                        "guide moves it to x %d on tall iPhones." % (tip_dx, hand_x_tall),
               "children": [
                   {"depth": 1, "symbol": "tutorial_guideRing", "from": 1, "to": 1, "x": tip_dx - TIP[0],
                    "y": -TIP[1]},
                   {"depth": 2, "symbol": "tutorial_guideHand", "from": 1, "to": 1, "x": tip_dx, "y": 0}]}
    return hand_x


def moved_step(depth, frame, symbol, at, hand_x):
    return [{"depth": depth, "symbol": symbol, "name": "hand_mc", "from": frame, "to": frame, "x": hand_x,
             "y": at[1] + TIP[1]}]


def step(depth, frame_from, frame_to, at, hand_from=None):
    ring = {"depth": depth, "symbol": "tutorial_guideRing", "name": "anim_holder", "from": frame_from,
            "to": frame_to, "x": at[0], "y": at[1]}
    tip = (at[0] + TIP[0], at[1] + TIP[1])
    hand = {"depth": depth + 1, "symbol": "tutorial_guideHand", "name": "hand_mc", "from": frame_from,
            "to": frame_to, "x": tip[0], "y": tip[1]}
    if hand_from:
        hand.update({"x": hand_from[0], "y": hand_from[1], "tween": True,
                     "keyframes": [{"frame": frame_from + 40, "x": tip[0], "y": tip[1]}]})
    return [ring, hand]


def main():
    s = {}
    ring_symbols(s)
    upgrades_x = moved_hand_symbol(s, "tutorial_guideHandUpgrades", UPGRADES, UPGRADES_TALL, HAND_X_TALL_UPGRADES)
    purchase_x = moved_hand_symbol(s, "tutorial_guideHandPurchase", PURCHASE, PURCHASE_TALL, HAND_X_TALL_PURCHASE)
    children = (step(1, 1, 273, RIFLE_SHOP, hand_from=(760, 700)) + step(3, 274, 288, RIFLE_SHOP)
                + moved_step(5, 289, "tutorial_guideHandUpgrades", UPGRADES, upgrades_x)
                + step(7, 290, 290, PART)
                + moved_step(9, 291, "tutorial_guideHandPurchase", PURCHASE, purchase_x))
    s["anim_tutorialGuide2_105"] = {
        "_note": "The weapons-screen guide: 1-273 the rifle-shop button (274-288 its tall-iPhone variant), 289 "
                 "upgrades, 290 a part, 291 the purchase, 292 the end. In 289 and 291 the ring travels with "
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

#!/usr/bin/env python3
"""Writes assets/movie/weapons.json: the rifle shop (desk, upgrades and arsenal
pages), its stat panel, the ten rifle pictures built from their part clips, the
purchase confirmation box and the shop's buttons.

Run from the repository root: python3 tools/weaponsart/make_weapons.py"""
import json
import math
import os

from rifle_art import RIFLES, extent, rifle_symbols
from shapes import ellipse, line, poly, rect, rrect, text, text_symbol

NIGHT, DUSK, PANEL, PANEL_BAR, EDGE = "#1b2430", "#2a3440", "#2e3b4a", "#3f5266", "#5c7590"
BRASS, AMBER, AMBER_OVER, AMBER_DOWN, AMBER_EDGE = "#e8d9a8", "#f2a93b", "#f7bd5e", "#c9862a", "#9c6418"
STEEL, STEEL_OVER, STEEL_DOWN = "#8fa3b8", "#a7b8ca", "#6f8296"
LIGHT, DIM, DARK = "#f4f1e8", "#a9b4c0", "#1a1a1a"
DANGER, POSITIVE = "#d9483b", "#4caf6a"
DISABLED, DISABLED_EDGE, DISABLED_TEXT = "#6e747a", "#50555a", "#b8bcc0"

# ---- buttons -------------------------------------------------------------------


def button_art(w, h, up, over, down, edge, caption, caption_color, size=20):
    cap_h = int(-(-size * 1.17 // 1)) + 4
    cy = (h - cap_h) / 2
    def face(fill, d=0):
        return [rrect(d, d, w, h, 10, fill, stroke=edge, strokeWidth=2),
                text(d, cy + d, w, cap_h, caption, size, caption_color, bold=True)]
    return [{"from": 1, "to": 1, "shapes": face(up)}, {"from": 2, "to": 2, "shapes": face(over)},
            {"from": 3, "to": 3, "shapes": face(down, 2)}, {"from": 4, "to": 4, "shapes": [rect(0, 0, w, h, "#000000")]}]


def shop_buttons(symbols):
    symbols["btn_wpnBack"] = {"_note": "Steel back button of the rifle shop.", "kind": "button",
                              "art": button_art(120, 40, STEEL, STEEL_OVER, STEEL_DOWN, EDGE, "BACK", DARK, 16)}
    for name, caption in (("btn_wpnDeskUpgrades", "UPGRADES"), ("btn_wpnDeskArsenal", "ARSENAL")):
        symbols[name] = {"_note": f"Desk button {caption}.", "art": [{"shapes": [
            rrect(0, 0, 200, 56, 10, AMBER, stroke=AMBER_EDGE, strokeWidth=2),
            text(0, 14, 200, 28, caption, 20, DARK, bold=True)]}]}
    symbols["btn_wpnDeskPackages"] = {"_note": "Desk button to the store's packages; its caption is the screen's "
                                      "packages_txt.", "art": [{"shapes": [
                                          rrect(0, 0, 200, 56, 10, AMBER, stroke=AMBER_EDGE, strokeWidth=2)]}]}
    symbols["txt_wpnPackages"] = text_symbol("PACKAGES", 20, DARK, 200, bold=True, align="center")
    symbols["txt_wpnPrice"] = text_symbol("", 20, DARK, 120, bold=True, align="left")
    symbols["txt_wpnPriceShadow"] = text_symbol("", 20, "#fff6dc", 120, bold=True, align="left")
    coin = [ellipse(14, 18, 28, 28, BRASS, stroke=AMBER_EDGE, strokeWidth=2),
            text(14, 20, 28, 23, "$", 16, DARK, bold=True)]
    bar = [poly([12, 42, 44, 42, 38, 22, 18, 22], AMBER, stroke=AMBER_EDGE, strokeWidth=2),
           line([22, 28, 34, 28], "#fff1c2", 2)]
    symbols["btn_wpnPurchase"] = {
        "_note": "Buy button of the shop: 1 bucks (amber, coin), 2 gold (brass, gold bar), 3 disabled chest-only.",
        "frames": 3,
        "art": [{"from": 1, "to": 1, "shapes": [rrect(0, 0, 200, 64, 10, AMBER, stroke=AMBER_EDGE, strokeWidth=2)] + coin},
                {"from": 2, "to": 2, "shapes": [rrect(0, 0, 200, 64, 10, BRASS, stroke=AMBER_EDGE, strokeWidth=2)] + bar},
                {"from": 3, "to": 3, "shapes": [rrect(0, 0, 200, 64, 10, DISABLED, stroke=DISABLED_EDGE, strokeWidth=2),
                                                text(0, 19, 200, 27, "CHEST ONLY", 18, DISABLED_TEXT, bold=True)]}],
        "children": [{"depth": 1, "symbol": "txt_wpnPriceShadow", "name": "price2_txt", "x": 61, "y": 19},
                     {"depth": 2, "symbol": "txt_wpnPrice", "name": "price_txt", "x": 60, "y": 18}]}
    symbols["btn_wpnEquip"] = {
        "_note": "Equip button: 1 EQUIP (amber), 2 'equipped' the equipped look (positive).", "frames": 2,
        "labels": {"2": "equipped"},
        "art": [{"from": 1, "to": 1, "shapes": [rrect(0, 0, 200, 64, 10, AMBER, stroke=AMBER_EDGE, strokeWidth=2),
                                                text(0, 18, 200, 28, "EQUIP", 20, DARK, bold=True)]},
                {"from": 2, "to": 2, "shapes": [rrect(0, 0, 200, 64, 10, POSITIVE, stroke="#2f7a47", strokeWidth=2),
                                                text(0, 18, 200, 28, "\u2714 EQUIPPED", 20, LIGHT, bold=True)]}]}
    symbols["btn_wpnLocked"] = {"_note": "The lock mark shown in place of the buy buttons.", "art": [{"shapes": [
        rrect(0, 0, 200, 64, 10, DISABLED, stroke=DISABLED_EDGE, strokeWidth=2),
        rrect(22, 30, 26, 22, 4, DISABLED_TEXT), poly([27, 30, 27, 22, 35, 14, 43, 22, 43, 30, 39, 30, 39, 23, 35, 19,
                                                     31, 23, 31, 30], DISABLED_TEXT),
        text(50, 18, 140, 28, "LOCKED", 20, DISABLED_TEXT, bold=True)]}]}
    symbols["ic_wpnOwned"] = {"_note": "Owned stamp: 'true' a green tick, 'false' empty.", "frames": 2,
                              "labels": {"1": "true", "2": "false"},
                              "art": [{"from": 1, "to": 1, "shapes": [
                                  ellipse(0, 0, 28, 28, POSITIVE, stroke="#2f7a47", strokeWidth=2),
                                  line([7, 14, 12, 20, 21, 8], LIGHT, 3)]}]}
    symbols["ic_wpnLock"] = {"_note": "Lock mark of a rifle button.", "art": [{"shapes": [
        rrect(0, 10, 24, 20, 4, DIM), poly([5, 10, 5, 4, 12, -2, 19, 4, 19, 10, 15, 10, 15, 5, 12, 2, 9, 5, 9, 10], DIM)]}]}
    symbols["txt_wpnBtnName"] = text_symbol("", 16, LIGHT, 200, bold=True, align="center")
    symbols["btn_arsenalWpn"] = {
        "_note": "A rifle button of the arsenal (made by code; one frame): the rifle's name over its picture, the "
                 "owned tick and the lock at the top corners.",
        "art": [{"shapes": [rrect(0, 0, 280, 120, 12, DUSK, stroke=EDGE, strokeWidth=2)]}],
        "children": [{"depth": 1, "symbol": "txt_wpnBtnName", "name": "name_txt", "x": 40, "y": 8},
                     {"depth": 2, "symbol": "wpn_picture_holder", "name": "wpn_picture", "x": 140, "y": 74},
                     {"depth": 3, "symbol": "ic_wpnOwned", "name": "ic_owned", "x": 244, "y": 6},
                     {"depth": 4, "symbol": "ic_wpnLock", "name": "ic_lock", "x": 12, "y": 6, "visible": False}]}
    symbols["txt_wpnPartName"] = text_symbol("", 20, DARK, 220, bold=True, align="center")
    symbols["btn_upgrades"] = {
        "_note": "A part button of the upgrades page.",
        "art": [{"shapes": [rrect(0, 0, 220, 100, 12, STEEL, stroke=EDGE, strokeWidth=2),
                            rrect(8, 8, 204, 48, 8, STEEL_OVER),
                            text(0, 66, 220, 19, "UPGRADE", 12, DARK)]}],
        "children": [{"depth": 1, "symbol": "txt_wpnPartName", "name": "name_txt", "x": 0, "y": 16}]}


# ---- stat panel -----------------------------------------------------------------

STATS = [("power", "POWER"), ("stability", "STABILITY"), ("maxZoom", "ZOOM"), ("firerate", "FIRE RATE"),
         ("recoil", "RECOIL")]


def stat_panel(symbols):
    """Each row: the label with the difference at the right above the bar, the
    bar, and the value right of the bar; both texts hold the widest the ten
    rifles give at any level ("10000/2500", "+9995")."""
    for name, colour in (("wpn_statBar", BRASS), ("wpn_statBarSim", POSITIVE), ("wpn_statBarLoss", DANGER)):
        symbols[name] = {"_note": "A stat bar, 240 x 14, registration at its left end.",
                         "art": [{"shapes": [rect(0, 0, 240, 14, colour)]}]}
    symbols["txt_wpnStatValue"] = text_symbol("", 16, LIGHT, 124, align="right")
    symbols["txt_wpnStatDiff"] = text_symbol("", 16, POSITIVE, 124, align="right")
    symbols["txt_wpnMagValue"] = text_symbol("", 24, LIGHT, 80, bold=True, align="left")
    shapes = [rrect(0, 0, 400, 344, 12, PANEL, stroke=EDGE, strokeWidth=2),
              rrect(0, 0, 400, 40, 12, PANEL_BAR), rect(0, 20, 400, 20, PANEL_BAR),
              text(16, 7, 300, 30, "STATS", 22, BRASS, bold=True, align="left")]
    children = []
    depth = 1
    value_x = 260
    for row, (key, label) in enumerate(STATS):
        y = 52 + row * 50
        shapes += [text(16, y, 200, 19, label, 12, DIM, align="left"), rect(16, y + 20, 240, 14, DUSK,
                                                                           stroke=EDGE, strokeWidth=1)]
        for kind, sym in (("barsim", "wpn_statBarSim"), ("red", "wpn_statBarLoss"), ("bar", "wpn_statBar")):
            inst = {"barsim": f"{key}_barsim", "red": f"red{key}_barsim", "bar": f"{key}_bar"}[kind]
            children.append({"depth": depth, "symbol": sym, "name": inst, "x": 16, "y": y + 20,
                             "visible": kind == "bar"})
            depth += 1
        children.append({"depth": depth, "symbol": "txt_wpnStatValue", "name": f"{key}_txt", "x": value_x,
                         "y": y + 15})
        children.append({"depth": depth + 1, "symbol": "txt_wpnStatDiff", "name": f"statdiff_{key}_txt",
                         "x": value_x, "y": y - 4})
        depth += 2
    y = 52 + 5 * 50
    shapes.append(text(16, y + 6, 200, 19, "MAGAZINE", 12, DIM, align="left"))
    children.append({"depth": depth, "symbol": "txt_wpnMagValue", "name": "magSize_txt", "x": 120, "y": y})
    children.append({"depth": depth + 1, "symbol": "txt_wpnStatDiff", "name": "statdiff_magSize_txt", "x": value_x,
                     "y": y + 4})
    symbols["wpn_stats_194"] = {"_note": "The stat panel: five barred stats and the magazine.",
                                "art": [{"shapes": shapes}], "children": children}


# ---- shine, confirmation box -------------------------------------------------------


def shine(symbols):
    rays = []
    for k in range(12):
        a0 = math.radians(k * 30 - 5)
        a1 = math.radians(k * 30 + 5)
        rays.append(poly([0, 0, 330 * math.cos(a0), 180 * math.sin(a0), 330 * math.cos(a1), 180 * math.sin(a1)], BRASS,
                         alpha=0.55))
    rays.append(ellipse(-200, -90, 400, 180, BRASS, alpha=0.25))
    symbols["spinShine_rays"] = {"_note": "Brass rays of the upgrade shine.", "art": [{"shapes": rays}]}
    symbols["spinShine"] = {"_note": "Upgrade shine: 24 frames of turning rays, idle on frame 1.", "frames": 24,
                            "children": [{"depth": 1, "symbol": "spinShine_rays", "rotation": 0, "tween": True,
                                          "keyframes": [{"frame": 24, "rotation": 28.75}]}]}


def confirmation_box(symbols):
    symbols["popup_confirm_cover"] = {"_note": "Full-stage cover of the confirmation box (alpha 0, takes presses).",
                                      "kind": "shape", "art": [{"shapes": [rect(-568, -320, 1136, 640, "#000000",
                                                                                alpha=0.0)]}]}
    symbols["popup_confirm_dim"] = {"_note": "Dims the shop behind the box.", "kind": "shape",
                                    "art": [{"shapes": [rect(-568, -320, 1136, 640, "#000000", alpha=0.6)]}]}
    symbols["ic_currencyBox"] = {"_note": "Currency of the box: 'Gold' the gold bar, 'Bucks' the coin.", "frames": 2,
                                 "labels": {"1": "Gold", "2": "Bucks"},
                                 "art": [{"from": 1, "to": 1, "shapes": [
                                     poly([-14, 8, 14, 8, 9, -8, -9, -8], AMBER, stroke=AMBER_EDGE, strokeWidth=2)]},
                                     {"from": 2, "to": 2, "shapes": [
                                         ellipse(-12, -12, 24, 24, BRASS, stroke=AMBER_EDGE, strokeWidth=2),
                                         text(-12, -11, 24, 23, "$", 16, DARK, bold=True)]}]}
    symbols["btn_confirmBuy"] = {"_note": "BUY of the confirmation box.", "art": [{"shapes": [
        rrect(0, 0, 200, 56, 10, AMBER, stroke=AMBER_EDGE, strokeWidth=2), text(0, 14, 200, 28, "BUY", 20, DARK,
                                                                               bold=True)]}]}
    close = [rrect(0, 0, 36, 36, 10, DANGER, stroke="#b2362b", strokeWidth=2), text(0, 4, 36, 28, "X", 20, LIGHT,
                                                                                   bold=True)]
    grey = [rrect(0, 0, 36, 36, 10, STEEL, stroke=EDGE, strokeWidth=2), text(0, 4, 36, 28, "X", 20, DARK, bold=True)]
    symbols["btn_confirmExit"] = {"_note": "Close of the confirmation box; 'grey' the steel look.", "frames": 2,
                                  "labels": {"2": "grey"},
                                  "art": [{"from": 1, "to": 1, "shapes": close}, {"from": 2, "to": 2, "shapes": grey}]}
    symbols["txt_confirmInfo"] = text_symbol("", 20, LIGHT, 432, height=56, align="center")
    symbols["txt_confirmPrice"] = text_symbol("", 24, BRASS, 160, bold=True, align="left")
    symbols["popup_confirm_panel"] = {
        "_note": "The box's panel, 480 x 260, registration at its centre.",
        "art": [{"shapes": [rrect(-240, -130, 480, 260, 12, PANEL, stroke=EDGE, strokeWidth=2),
                            rrect(-240, -130, 480, 48, 12, PANEL_BAR), rect(-240, -106, 480, 24, PANEL_BAR),
                            text(-224, -120, 380, 30, "CONFIRM PURCHASE", 22, BRASS, bold=True, align="left"),
                            rrect(-90, -8, 180, 44, 8, DUSK)]}],
        "children": [{"depth": 1, "symbol": "txt_confirmInfo", "name": "info_txt", "x": -216, "y": -72},
                     {"depth": 2, "symbol": "ic_currencyBox", "name": "ic_currency", "x": -56, "y": 14},
                     {"depth": 3, "symbol": "txt_confirmPrice", "name": "price_txt", "x": -34, "y": -2},
                     {"depth": 4, "symbol": "btn_confirmBuy", "name": "confirm_btn", "x": -100, "y": 50},
                     {"depth": 5, "symbol": "btn_confirmExit", "name": "exit_btn", "x": 196, "y": -124}]}
    symbols["popup_confirmation_196"] = {
        "_note": "The purchase confirmation box: 1 closed, 2 a rifle, 3 to 6 a part level.", "frames": 6,
        "labels": {"2": "wpn", "3": "stock", "4": "frame", "5": "scope", "6": "mag"},
        "children": [{"depth": 1, "symbol": "popup_confirm_dim", "from": 2, "to": 6},
                     {"depth": 2, "symbol": "popup_confirm_cover", "name": "cover", "from": 2, "to": 6},
                     {"depth": 3, "symbol": "popup_confirm_panel", "name": "popup", "from": 2, "to": 6,
                      "scaleX": 0.6, "scaleY": 0.6}]}


# ---- the screen ------------------------------------------------------------------


def screen(symbols):
    bg = [rect(-568, -320, 1136, 640, NIGHT),
          # wall boards
          *[rect(-568 + k * 142, -320, 2, 460, DUSK) for k in range(1, 8)],
          # pegboard light
          {"type": "ellipse", "x": -480, "y": -260, "w": 700, "h": 360, "fill": BRASS,
           "gradient": {"type": "radial", "stops": [[0, BRASS, 0.16], [1, BRASS, 0]]}},
          # workbench
          rect(-568, 100, 1136, 220, DUSK), rect(-568, 100, 1136, 8, "#3a4656"),
          line([-568, 108, 568, 108], EDGE, 2),
          text(-540, -248, 420, 60, "RIFLE SHOP", 48, BRASS, bold=True, align="left")]
    children = [
        {"depth": 2, "symbol": "spinShine", "name": "spinShine", "x": -170, "y": -60, "visible": False},
        {"depth": 3, "symbol": "wpn_holder_21", "name": "wpn_holder", "x": -170, "y": -60},
        {"depth": 4, "symbol": "wpn_stats_194", "name": "stats_mc", "x": 160, "y": -250},
        # desk
        {"depth": 10, "symbol": "btn_wpnDeskUpgrades", "name": "upgrades_btn", "from": 1, "to": 1, "x": -540, "y": 190},
        {"depth": 11, "symbol": "btn_wpnDeskArsenal", "name": "arsenal_btn", "from": 1, "to": 1, "x": -320, "y": 190},
        {"depth": 12, "symbol": "btn_wpnDeskPackages", "name": "packages_btn", "from": 1, "to": 1, "x": -100, "y": 190},
        {"depth": 13, "symbol": "txt_wpnPackages", "name": "packages_txt", "from": 1, "to": 1, "x": -100, "y": 204},
        {"depth": 14, "symbol": "btn_wpnBack", "name": "backWorld_btn", "from": 1, "to": 1, "x": -540, "y": -180},
        # pages
        {"depth": 20, "symbol": "btn_wpnBack", "name": "back_btn", "from": 2, "to": 3, "x": -540, "y": -180},
        {"depth": 21, "symbol": "wpn_upgradesMenu", "name": "holder_menu", "from": 2, "to": 2, "x": -520, "y": 170},
        {"depth": 22, "symbol": "wpn_arsenalMenu", "name": "holder_menu", "from": 3, "to": 3, "x": -520, "y": 170},
        {"depth": 23, "symbol": "btn_wpnPurchase", "name": "purchaseWgold_btn", "from": 2, "to": 3, "x": 150, "y": 100},
        {"depth": 24, "symbol": "btn_wpnPurchase", "name": "purchase_btn", "from": 2, "to": 3, "x": 360, "y": 100},
        {"depth": 25, "symbol": "btn_wpnEquip", "name": "btn_equip", "from": 3, "to": 3, "x": 360, "y": 100},
        {"depth": 26, "symbol": "btn_wpnLocked", "name": "btn_locked", "from": 3, "to": 3, "x": 360, "y": 100},
        {"depth": 90, "symbol": "popup_confirmation_196", "name": "popup_confirm"},
    ]
    symbols["wpn_upgradesMenu"] = {
        "_note": "Strip of the four part buttons.",
        "children": [{"depth": k + 1, "symbol": "btn_upgrades", "name": n, "x": k * 240, "y": 0}
                     for k, n in enumerate(["stock_btn", "frame_btn", "scope_btn", "mag_btn"])]}
    symbols["wpn_arsenalMenu"] = {"_note": "Strip of the rifle buttons (filled by code)."}
    symbols["screen_weapons_193"] = {
        "_note": "The rifle shop: 1 the desk, 2 'upgrades', 3 'arsenal'. Drawn around its centre.", "frames": 3,
        "labels": {"2": "upgrades", "3": "arsenal"},
        "art": [{"shapes": bg},
                {"from": 2, "to": 2, "shapes": [text(-540, -120, 300, 19, "Pick a part to upgrade", 12, DIM,
                                                     align="left")]},
                {"from": 3, "to": 3, "shapes": [text(-540, -120, 300, 19, "Pick a rifle", 12, DIM, align="left")]}],
        "children": children}


# Room for a rifle on the desk: left of the stat panel, right of the screen's
# left edge (also at the tall iPhone's larger scale).
RIFLE_ROOM = (-340, -100, 325, 100)


def check_rifles_fit():
    for i, name in enumerate(RIFLES):
        for level in (1, 4):
            x0, y0, x1, y1 = extent(i, level)
            if x0 < RIFLE_ROOM[0] or y0 < RIFLE_ROOM[1] or x1 > RIFLE_ROOM[2] or y1 > RIFLE_ROOM[3]:
                raise SystemExit(f"{name} at level {level} spans {x0}..{x1} x {y0}..{y1}, outside {RIFLE_ROOM}")


def main():
    check_rifles_fit()
    symbols = {}
    rifle_symbols(symbols)
    shop_buttons(symbols)
    stat_panel(symbols)
    shine(symbols)
    confirmation_box(symbols)
    screen(symbols)
    out = {"_note": "Written by tools/weaponsart/make_weapons.py; edit the script, not this file.",
           "symbols": symbols}
    path = os.path.join("assets", "movie", "weapons.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

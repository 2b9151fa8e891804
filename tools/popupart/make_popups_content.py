#!/usr/bin/env python3
"""Writes assets/movie/popups_content.json: the art and text fields of the
generic popup's kinds (icons, body texts, buttons), each kind's art as one
child symbol placed on its frame of the popup content.

Run from the repository root: python3 tools/popupart/make_popups_content.py"""
import json
import math
import os

PANEL, PANEL_BAR, EDGE, DUSK = "#2e3b4a", "#3f5266", "#5c7590", "#2a3440"
BRASS, AMBER, AMBER_EDGE = "#e8d9a8", "#f2a93b", "#9c6418"
STEEL, STEEL_EDGE = "#8fa3b8", "#5c7590"
LIGHT, DIM, DARK = "#f4f1e8", "#a9b4c0", "#1a1a1a"
DANGER, POSITIVE = "#d9483b", "#4caf6a"
DISABLED, DISABLED_EDGE, DISABLED_TEXT = "#6e747a", "#50555a", "#b8bcc0"


def text(x, y, w, h, t, size, color, bold=False, align="center"):
    return {"type": "text", "x": x, "y": y, "w": w, "h": h, "text": t, "size": size, "color": color,
            "bold": bold, "align": align}


def rrect(x, y, w, h, r, fill, **kw):
    s = {"type": "roundRect", "x": x, "y": y, "w": w, "h": h, "r": r, "fill": fill}
    s.update(kw)
    return s


def poly(points, fill, **kw):
    s = {"type": "polygon", "points": points, "fill": fill}
    s.update(kw)
    return s


def ellipse(x, y, w, h, fill, **kw):
    s = {"type": "ellipse", "x": x, "y": y, "w": w, "h": h, "fill": fill}
    s.update(kw)
    return s


def text_symbol(t, size, color, width, height=None, bold=False, align="center", wrap=False):
    sym = {"kind": "text", "text": {"text": t, "size": size, "color": color, "align": align, "width": width,
                                    "height": height or (int(-(-size * 1.17 // 1)) + 4), "bold": bold}}
    if wrap:
        sym["text"]["wordWrap"] = True
        sym["text"]["multiline"] = True
    return sym


def button(caption, fill=AMBER, edge=AMBER_EDGE, color=DARK, w=200, h=56):
    return {"art": [{"shapes": [rrect(0, 0, w, h, 10, fill, stroke=edge, strokeWidth=2),
                                text(0, (h - 28) / 2, w, 28, caption, 20, color, bold=True)]}]}


def gold_bar(cx, cy, k=1.0):
    return [poly([cx - 30 * k, cy + 16 * k, cx + 30 * k, cy + 16 * k, cx + 20 * k, cy - 16 * k, cx - 20 * k,
                  cy - 16 * k], AMBER, stroke=AMBER_EDGE, strokeWidth=2),
            {"type": "line", "points": [cx - 12 * k, cy - 6 * k, cx + 8 * k, cy - 6 * k], "stroke": "#fff1c2",
             "strokeWidth": 3}]


def bolt(cx, cy, k=1.0):
    pts = [6, -34, -16, 4, -2, 4, -8, 34, 16, -6, 2, -6, 8, -34]
    return [poly([round(cx + pts[i] * k if i % 2 == 0 else cy + pts[i] * k, 1) for i in range(len(pts))], AMBER,
                 stroke=AMBER_EDGE, strokeWidth=2)]


def star(cx, cy, r):
    pts = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.42
        a = math.pi / 2 + k * math.pi / 5
        pts += [round(cx + radius * math.cos(a), 1), round(cy - radius * math.sin(a), 1)]
    return [poly(pts, AMBER, stroke=AMBER_EDGE, strokeWidth=3)]


def bell(cx, cy):
    return [poly([cx - 40, cy + 30, cx - 30, cy + 18, cx - 28, cy - 14, cx - 16, cy - 34, cx, cy - 40, cx + 16,
                  cy - 34, cx + 28, cy - 14, cx + 30, cy + 18, cx + 40, cy + 30], BRASS, stroke=AMBER_EDGE,
                 strokeWidth=3),
            ellipse(cx - 9, cy + 30, 18, 18, AMBER, stroke=AMBER_EDGE, strokeWidth=2)]


# The credits column: headings in brass, lines in body text; roles, tools and
# the notices of the libraries the game is built on, no personal names.
CREDITS = [
    ("title", "LONGSHOT"),
    ("line", "A sniper game"),
    ("gap", None),
    ("head", "GAME DESIGN"),
    ("line", "The Longshot design team"),
    ("head", "PROGRAMMING"),
    ("line", "The Longshot engineering team"),
    ("head", "ART AND ANIMATION"),
    ("line", "The Longshot art team"),
    ("head", "SOUND"),
    ("line", "Sound effects and music made with the game's own generator"),
    ("head", "TESTING"),
    ("line", "Everyone who played the early builds"),
    ("gap", None),
    ("head", "BUILT WITH"),
    ("line", "C++20, CMake and GoogleTest"),
    ("line", "Google Benchmark"),
    ("gap", None),
    ("head", "THIRD-PARTY NOTICES"),
    ("sub", "SDL2 and SDL2_mixer"),
    ("small", "Simple DirectMedia Layer, zlib licence."),
    ("sub", "cairo"),
    ("small", "Vector graphics library, LGPL 2.1 or MPL 1.1."),
    ("sub", "Pango"),
    ("small", "Text layout library, LGPL 2 or later."),
    ("sub", "DejaVu fonts"),
    ("small", "Bitstream Vera licence and public-domain changes."),
    ("sub", "JSON for Modern C++"),
    ("small", "nlohmann-json, MIT licence."),
    ("sub", "simdjson"),
    ("small", "Apache 2.0 or MIT licence."),
    ("sub", "libcurl"),
    ("small", "curl licence (MIT/X derivate)."),
    ("sub", "GoogleTest and Google Benchmark"),
    ("small", "BSD 3-clause and Apache 2.0 licences."),
    ("sub", "cpp-httplib"),
    ("small", "MIT licence."),
    ("gap", None),
    ("line", "Each library is used under its licence;"),
    ("line", "their full texts ship with the system packages."),
    ("gap", None),
    ("head", "THANK YOU FOR PLAYING"),
    ("gap", None),
]


def credits(s):
    width, shapes, y = 640, [], 24
    styles = {"title": (48, True, BRASS, 24), "head": (22, True, BRASS, 28), "sub": (16, True, LIGHT, 10),
              "line": (16, False, LIGHT, 6), "small": (12, False, DIM, 8)}
    for kind, words in CREDITS:
        if kind == "gap":
            y += 48
            continue
        size, bold, color, before = styles[kind]
        h = int(-(-size * 1.17 // 1)) + 4
        y += before
        shapes.append(text(-width / 2, y, width, h, words, size, color, bold=bold))
        y += h
    if kind == "gap":
        y += 24
    shapes.insert(0, rrect(-width / 2 - 24, 0, width + 48, y, 12, PANEL, stroke=EDGE, strokeWidth=2))
    s["credits_mc_158"] = {"_note": "The credits strip, dragged up and down; one frame that stops.", "art": [{
        "shapes": shapes}]}
    side = [rrect(0, 0, 160, 560, 12, DUSK, alpha=0.85), text(0, 266, 160, 19, "TAP TO CLOSE", 12, DIM)]
    s["credits_sideButton"] = {"_note": "A tall side area of the credits that closes them.", "art": [{
        "shapes": side}]}
    s["credits_holder_157"] = {
        "_note": "The credits overlay: idle and empty on frame 1, open on frame 2 (strip, back and side buttons).",
        "frames": 2,
        "art": [{"from": 2, "to": 2, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640,
                                                   "fill": "#1b2430"}]}],
        "children": [
            {"depth": 1, "symbol": "credits_mc_158", "name": "credits_mc", "from": 2, "to": 2, "x": 568, "y": 96},
            {"depth": 2, "symbol": "credits_sideButton", "name": "side_btn1", "from": 2, "to": 2, "x": 16,
             "y": 64},
            {"depth": 3, "symbol": "credits_sideButton", "name": "side_btn", "from": 2, "to": 2, "x": 960,
             "y": 64},
            {"depth": 4, "symbol": "credits_titleBar", "from": 2, "to": 2},
            {"depth": 5, "symbol": "btn_wpnBack", "name": "back_btn", "from": 2, "to": 2, "x": 28, "y": 12},
        ]}
    s["credits_titleBar"] = {"_note": "Title bar over the credits strip.", "art": [{"shapes": [
        {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 64, "fill": PANEL_BAR},
        {"type": "line", "points": [0, 64, 1136, 64], "stroke": EDGE, "strokeWidth": 2},
        text(0, 15, 1136, 30, "CREDITS", 22, BRASS, bold=True)]}]}


# The developer panel: counters in two columns (label, minus, value, plus),
# the two resets and the six test actions. Returns the rows of the panel's
# frame in the popup content.
DEBUG_COUNTERS = [
    ("DEALER 1", "minus_mprogress_btn", "mprogress1_txt", "plus_mprogress_btn"),
    ("DEALER 2", "minus_mprogress2_btn", "mprogress2_txt", "plus_mprogress2_btn"),
    ("STORY", "minus_totalProgress_btn", "totalProgress_txt", "plus_totalProgress_btn"),
    ("WANTED", "minus_mprogress3_btn", None, "plus_mprogress3_btn"),
    ("BUCKS", "money_btn_minus", "money_txt", "money_btn_plus"),
    ("ENERGY", "energy_btn_minus", "energy_txt", "energy_btn_plus"),
]
DEBUG_ACTIONS = [
    ("btn_setEnergyTime", "ENERGY IN 30 S"), ("btn_spawnHostage", "SPAWN HOSTAGE"),
    ("btn_forceCrash", "FORCE CRASH"), ("btn_throwException", "THROW ERROR"),
    ("btn_addGold", "+1000 GOLD"), ("btn_simulateDB", "DAILY BONUS"),
]


def small_button(caption, fill, edge, color, w, h, size=16):
    return {"art": [{"shapes": [rrect(0, 0, w, h, 8, fill, stroke=edge, strokeWidth=2),
                                text(0, (h - (int(-(-size * 1.17 // 1)) + 4)) / 2, w, int(-(-size * 1.17 // 1)) + 4,
                                     caption, size, color, bold=True)]}]}


def debug_panel(s):
    s["debug_btnMinus"] = {"_note": "Minus of a developer counter.", **small_button("-", STEEL, STEEL_EDGE, DARK, 40, 36, 20)}
    s["debug_btnPlus"] = {"_note": "Plus of a developer counter.", **small_button("+", STEEL, STEEL_EDGE, DARK, 40, 36, 20)}
    s["debug_btnResetGame"] = {"_note": "Game reset of the developer panel.",
                               **small_button("RESET GAME", DANGER, "#b2362b", LIGHT, 180, 40)}
    s["debug_btnResetRifles"] = {"_note": "Rifle reset of the developer panel.",
                                 **small_button("RESET RIFLES", DANGER, "#b2362b", LIGHT, 180, 40)}
    for name, caption in DEBUG_ACTIONS:
        s["debug_" + name] = {"_note": caption + " of the developer panel.",
                              **small_button(caption, STEEL, STEEL_EDGE, DARK, 184, 40, 14)}
    s["popup_debugValue"] = text_symbol("", 16, BRASS, 84, bold=True)
    s["popup_debugStatus"] = text_symbol("", 16, BRASS, 220, bold=True, align="left")
    shapes, rows = [], []
    for k, (label, minus, value, plus) in enumerate(DEBUG_COUNTERS):
        x, y = 24 + (k % 2) * 304, 64 + (k // 2) * 48
        shapes += [rrect(x - 8, y - 6, 296, 48, 8, DUSK), text(x, y + 7, 100, 23, label, 16, LIGHT, align="left")]
        rows += [{"symbol": "debug_btnMinus", "name": minus, "x": x + 104, "y": y},
                 {"symbol": "debug_btnPlus", "name": plus, "x": x + 236, "y": y}]
        if value:
            rows.append({"symbol": "popup_debugValue", "name": value, "x": x + 148, "y": y + 6})
    shapes.append(text(24, 372, 592, 19, "Developer mode only. Tap outside to close.", 12, DIM))
    s["popupArt_debug"] = {"_note": "Labels and rows of the developer panel.", "art": [{"shapes": shapes}]}
    rows += [{"symbol": "debug_btnResetGame", "name": "resetGame_btn", "x": 24, "y": 216},
             {"symbol": "debug_btnResetRifles", "name": "resetWeapons_btn", "x": 216, "y": 216},
             {"symbol": "popup_debugStatus", "name": "reset_txt", "x": 410, "y": 222}]
    for k, (name, _) in enumerate(DEBUG_ACTIONS):
        rows.append({"symbol": "debug_" + name, "name": name, "x": 24 + (k % 3) * 200, "y": 272 + (k // 3) * 48})
    return rows


def main():
    s = {}
    s["btn_popupGetGold"] = {"_note": "GET GOLD of the not-enough-gold popup.", **button("GET GOLD")}
    s["popup_bodyText"] = text_symbol("", 20, LIGHT, 592, height=56)
    s["popup_priceText"] = text_symbol("", 24, BRASS, 120, bold=True, align="left")
    s["popupArt_noGold"] = {"_note": "Art of the not-enough-gold kinds: the gold bar.",
                            "art": [{"shapes": gold_bar(320, 112, 1.4)}]}
    s["popupArt_noBucks"] = {"_note": "Art of 'noBucks': the gold price plate and its gold bar.",
                             "art": [{"shapes": [rrect(230, 190, 180, 56, 10, DUSK, stroke=EDGE, strokeWidth=2)]
                                      + gold_bar(272, 218, 0.8)}]}
    # ---- refills ----
    s["btn_popupNo"] = {"_note": "NO of the gold confirmations: 1 its look, 'grey' the steel look.", "frames": 2,
                        "labels": {"2": "grey"},
                        "art": [{"from": 1, "to": 1, "shapes": button("NO")["art"][0]["shapes"]},
                                {"from": 2, "to": 2, "shapes": button("NO", STEEL, STEEL_EDGE)["art"][0]["shapes"]}]}
    s["btn_popupWatchAd"] = {"_note": "Video button of the energy refill (caption: videoAdbtn_txt); 'grey' disabled.",
                             "frames": 2, "labels": {"2": "grey"},
                             "art": [{"from": 1, "to": 1, "shapes": [
                                 rrect(0, 0, 220, 56, 10, POSITIVE, stroke="#2f7a47", strokeWidth=2),
                                 poly([16, 16, 16, 40, 36, 28], LIGHT)]},
                                 {"from": 2, "to": 2, "shapes": [
                                     rrect(0, 0, 220, 56, 10, DISABLED, stroke=DISABLED_EDGE, strokeWidth=2),
                                     poly([16, 16, 16, 40, 36, 28], DISABLED_TEXT)]}]}
    s["popup_videoText"] = text_symbol("WATCH VIDEO", 18, LIGHT, 170, bold=True)
    s["btn_popupBuyRefill"] = {"_note": "BUY of a gold refill.", **button("BUY", w=220)}
    plate = [rrect(250, 196, 140, 52, 10, DUSK, stroke=EDGE, strokeWidth=2)] + gold_bar(282, 222, 0.7)
    s["popupArt_refillEnergy"] = {"_note": "Art of 'refillEnergy': one unit by video, or full by gold.", "art": [{"shapes": [
        {"type": "line", "points": [320, 80, 320, 290], "stroke": EDGE, "strokeWidth": 2}]
        + bolt(170, 120, 1.0) + [text(30, 176, 280, 27, "+1 ENERGY", 20, BRASS, bold=True),
                                 text(30, 206, 280, 19, "Watch a short video", 12, DIM)]
        + bolt(450, 120, 1.0) + [text(330, 176, 280, 27, "FULL ENERGY", 20, BRASS, bold=True),
                                 rrect(410, 210, 120, 48, 10, DUSK, stroke=EDGE, strokeWidth=2)]
        + gold_bar(436, 234, 0.6)}]}
    s["popupArt_confirmEnergyBuy"] = {"_note": "Art of 'confirmEnergyBuy'.", "art": [{"shapes":
        bolt(320, 120, 1.2) + [text(24, 150, 592, 27, "Fill your energy for", 20, LIGHT)] + plate}]}
    s["popupArt_alreadyFullEnergy"] = {"_note": "Art of 'alreadyFullEnergy'.", "art": [{"shapes":
        bolt(320, 130, 1.4) + [text(24, 200, 592, 27, "Your energy is already full.", 20, LIGHT)]}]}
    s["popupArt_energy"] = {"_note": "The energy icon of the energy notices.", "art": [{"shapes": bolt(320, 110, 1.3)}]}
    # The power-up icons are the reward chests' drawings, shared with the
    # mission's buttons (tools/hudart/make_hud_icons.py writes them).
    for power, name in (("breath", "BREATH"), ("spotter", "SPOTTER"), ("power", "POWER")):
        s["popupArt_refill_" + power] = {
            "_note": "Art of the " + power + " power-up refill: its icon, the offer and the price plate.",
            "art": [{"shapes": [text(24, 150, 592, 27, "Refill your " + name + " power-up for", 20, LIGHT)] + plate}],
            "children": [{"depth": 1, "symbol": "powerup_icon_" + power, "x": 320, "y": 96,
                          "scaleX": 1.35, "scaleY": 1.35}]}
    # ---- settings ----
    knob_off, knob_on = 4, 48
    track_on = [rrect(0, 0, 80, 36, 18, POSITIVE, stroke="#2f7a47", strokeWidth=2)]
    track_off = [rrect(0, 0, 80, 36, 18, DISABLED, stroke=DISABLED_EDGE, strokeWidth=2)]
    s["popup_toggleKnob"] = {"_note": "Knob of a settings switch.", "kind": "shape",
                             "art": [{"shapes": [ellipse(0, 0, 28, 28, LIGHT, stroke=DARK, strokeWidth=1)]}]}
    s["popup_toggle"] = {
        "_note": "A settings switch: 1 'true', 2 'false', 3 'on' to 8 slides on, 9 'off' to 14 slides off.",
        "frames": 14, "labels": {"1": "true", "2": "false", "3": "on", "9": "off"},
        "art": [{"from": 1, "to": 1, "shapes": track_on}, {"from": 2, "to": 2, "shapes": track_off},
                {"from": 3, "to": 4, "shapes": track_off}, {"from": 5, "to": 8, "shapes": track_on},
                {"from": 9, "to": 10, "shapes": track_on}, {"from": 11, "to": 14, "shapes": track_off}],
        "children": [{"depth": 1, "symbol": "popup_toggleKnob", "from": 1, "to": 1, "x": knob_on, "y": 4},
                     {"depth": 1, "symbol": "popup_toggleKnob", "from": 2, "to": 2, "x": knob_off, "y": 4},
                     {"depth": 2, "symbol": "popup_toggleKnob", "from": 3, "to": 8, "x": knob_off, "y": 4,
                      "tween": True, "keyframes": [{"frame": 8, "x": knob_on}]},
                     {"depth": 3, "symbol": "popup_toggleKnob", "from": 9, "to": 14, "x": knob_on, "y": 4,
                      "tween": True, "keyframes": [{"frame": 14, "x": knob_off}]}]}
    for name, caption in (("btn_popupCredits", "CREDITS"), ("btn_popupSupport", "SUPPORT"),
                          ("btn_popupPrivacyPolicy", "PRIVACY"), ("btn_popupRestore", "RESTORE")):
        s[name] = {"_note": f"{caption} of the settings.", **button(caption, STEEL, STEEL_EDGE, w=132, h=44)}
        s[name]["art"][0]["shapes"][1]["size"] = 16
        s[name]["art"][0]["shapes"][1]["y"] = 12
        s[name]["art"][0]["shapes"][1]["h"] = 23
    s["popup_hintText"] = text_symbol("", 12, DIM, 280, align="left")
    rows = []
    for k, label in enumerate(["SOUND EFFECTS", "MUSIC", "NOTIFICATIONS", "VIBRATION"]):
        col, row = k % 2, k // 2
        x, y = 40 + col * 300, 80 + row * 70
        rows += [rrect(x - 12, y - 10, 284, 56, 10, DUSK), text(x, y + 6, 160, 23, label, 16, LIGHT, align="left")]
    s["popupArt_settings"] = {"_note": "Rows of the settings.", "art": [{"shapes": rows + [
        text(24, 362, 592, 19, "Tap outside to close", 12, DIM)]}]}
    # ---- prompts ----
    s["btn_popupRate"] = {"_note": "RATE of the rating prompt.", **button("RATE")}
    s["btn_popupYes"] = {"_note": "YES of the notification question.", **button("YES")}
    s["btn_popupLater"] = {"_note": "LATER of the rating prompt: 1 its look, 'grey' the steel look.", "frames": 2,
                           "labels": {"2": "grey"},
                           "art": [{"from": 1, "to": 1, "shapes": button("LATER")["art"][0]["shapes"]},
                                   {"from": 2, "to": 2,
                                    "shapes": button("LATER", STEEL, STEEL_EDGE)["art"][0]["shapes"]}]}
    s["popupArt_rateGame"] = {"_note": "Art of 'rateGame': the star and the question.", "art": [{"shapes":
        star(320, 120, 56) + [text(24, 196, 592, 27, "Enjoying the game?", 20, BRASS, bold=True),
                              text(24, 228, 592, 44, "A rating in the store helps us a lot.", 16, LIGHT)]}]}
    # The thanks for a rating ('rate_reward') is drawn with the reward popups (rewards_popups.json).
    s["popupArt_notificationPerm"] = {"_note": "Art of 'notificationPerm': the bell and the question.", "art": [{
        "shapes": bell(320, 116) + [text(24, 196, 592, 27, "Stay in the loop", 20, BRASS, bold=True),
                                    text(24, 228, 592, 44, "Get a reminder when your energy is full again?",
                                         16, LIGHT)]}]}
    # ---- developer panel ----
    debug_rows = debug_panel(s)
    # ---- credits ----
    credits(s)
    out = {"_note": "Written by tools/popupart/make_popups_content.py; edit the script, not this file.",
           "symbols": s}
    with open(os.path.join("assets", "movie", "popups_content.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")
    place_debug_rows(debug_rows)


def place_debug_rows(rows):
    """The panel's controls are children of the popup content itself (the
    code reaches them by name there): its frame 46 rows in popups.json."""
    path = os.path.join("assets", "movie", "popups.json")
    with open(path, encoding="utf-8") as f:
        movie = json.load(f)
    children = movie["symbols"]["genericPopupContent_6"]["children"]
    kept = [c for c in children if c["from"] != 46]
    at = next((i for i, c in enumerate(children) if c["from"] == 46), len(kept))
    frame = [{"depth": 20, "symbol": "popupArt_debug", "from": 46, "to": 46}]
    for k, row in enumerate(rows):
        frame.append({"depth": 21 + k, "symbol": row["symbol"], "name": row["name"], "from": 46, "to": 46,
                      "x": row["x"], "y": row["y"]})
    children[:] = kept[:at] + frame + kept[at:]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(movie, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

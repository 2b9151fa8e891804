#!/usr/bin/env python3
"""Writes assets/movie/popups_content.json: the art and text fields of the
generic popup's kinds (icons, body texts, buttons), each kind's art as one
child symbol placed on its frame of the popup content.

Run from the repository root: python3 tools/popupart/make_popups_content.py"""
import json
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
    out = {"_note": "Written by tools/popupart/make_popups_content.py; edit the script, not this file.",
           "symbols": s}
    with open(os.path.join("assets", "movie", "popups_content.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()

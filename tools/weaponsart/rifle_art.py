"""The ten rifles of the shop, drawn from their four part clips.

Rifle space: the registration point is the centre of the receiver, the muzzle
points right, y grows downwards. Each rifle has its own look (colours, finish,
length, stock, barrel, scope and magazine), cheap to dear from "The Huntsman"
to "Long Boi"; each part clip has four frames, one per level, each visibly
better than the one before: a better stock, a longer frame, a bigger scope, a
larger magazine, and at level 4 (the chest-only level) the gold finish and a
star."""

from shapes import bounds, ellipse, grown, line, poly, rect, rrect, star

NIGHT = "#1b2430"
BRASS, AMBER, AMBER_EDGE = "#e8d9a8", "#f2a93b", "#9c6418"
RUBBER, SLOT = "#1a1a1a", "#14171b"
GOLD, GOLD_EDGE, PALE = "#e8c15a", AMBER_EDGE, "#fff1c2"
LIGHT = "#f4f1e8"

RIFLES = ["The Huntsman", "The Professional", "The H\u00fclk", "The Russian", "The Silence", "The Badass",
          "The Safari", "The Swift", "The Olympic", "Long Boi"]
# Part symbols per rifle: frame, stock, scope, magazine.
PART_SYMBOLS = [
    ("wpn_frameHolder_22", "wpn_stockHolder_24", "wpn_scopeHolder_25", "wpn_magazinHolder_23"),
    ("wpn2_frameHolder_26", "wpn2_stockHolder_28", "wpn2_scopeHolder_29", "wpn2_magazinHolder_27"),
    ("wpn3_frameholder_33", "wpn3_stockHolder_30", "wpn3_scopeHolder_32", "wpn3_magazinHolder_31"),
    ("wpn4_frameholder_37", "wpn4_stockHolder_34", "wpn4_scopeHolder_36", "wpn4_magazinHolder_35"),
    ("wpn5_frameholder_39", "wpn5_stockHolder_40", "wpn5_scopeHolder_41", "wpn5_magazinHolder_38"),
    ("wpn6_frameholder_43", "wpn6_stockHolder_45", "wpn6_scopeHolder_44", "wpn6_magazinHolder_42"),
    ("wpn7_frameholder_48", "wpn7_stockHolder_46", "wpn7_scopeHolder_49", "wpn7_magazinHolder_47"),
    ("wpn8_frameholder_53", "wpn8_stockHolder_50", "wpn8_scopeHolder_51", "wpn8_magazinHolder_52"),
    ("wpn9_frameholder_60", "wpn9_stockHolder_58", "wpn9_scopeHolder_59", "wpn9_magazinHolder_61"),
    ("wpn10_frameholder_57", "wpn10_stockHolder_54", "wpn10_scopeHolder_55", "wpn10_magazinHolder_56"),
]
PART_NAMES = ["frame", "stock", "scope", "mag"]

# Finish by price: the trim drawn along the receiver and stock (none on the
# cheapest), and how bright the highlight along the top edges is.
TRIM = [None, None, "#a9b4c0", "#a9b4c0", "#d8c08a", "#d8c08a", "#e8d9a8", "#e8d9a8", "#f2d27a", "#f2a93b"]
SHINE = [0.0, 0.18, 0.2, 0.24, 0.28, 0.3, 0.34, 0.38, 0.42, 0.48]

# Each rifle as itself, in catalogue order (cheapest first). wood: stock and
# fore-end; metal: receiver and barrel; recv/rh: receiver length/height;
# barrel/bore: barrel length/thickness; fore: fore-end style and length;
# stock: style and length; scope: length, tube, objective bell; mag: style;
# muzzle: device; action: bolt, semi (charging handle) or break (top lever).
LOOKS = [
    dict(wood=("#8a6d4a", "#5a4630"), metal=("#8fa3b8", "#5c6b7a"), recv=120, rh=22, barrel=170, bore=6,
         fore=("hunter", 100), stock=("hunter", 160), scope=(100, 12, 5), mag="floor", muzzle="crown",
         action="bolt"),
    dict(wood=("#46525e", "#7d8c9c"), metal=("#6f8296", "#3f4a56"), recv=130, rh=24, barrel=170, bore=7,
         fore=("sporter", 115), stock=("sporter", 170), scope=(130, 14, 7), mag="box", muzzle="brake",
         action="bolt"),
    dict(wood=("#3e5c45", "#7a9a80"), metal=("#4a535c", "#8a96a2"), recv=170, rh=32, barrel=150, bore=12,
         fore=("heavy", 110), stock=("heavy", 165), scope=(120, 20, 9), mag="drum", muzzle="flash",
         action="semi"),
    dict(wood=("#b07a52", "#7a5234"), metal=("#3a3f47", "#7d8c9c"), recv=140, rh=22, barrel=180, bore=6,
         fore=("vent", 125), stock=("thumb", 175), scope=(100, 14, 6), mag="curved", muzzle="flash",
         action="semi"),
    dict(wood=("#2f353d", "#7d8c9c"), metal=("#22272d", "#6f8296"), recv=140, rh=24, barrel=110, bore=8,
         fore=("tube", 140), stock=("skeleton", 170), scope=(150, 16, 8), mag="box", muzzle="silencer",
         action="bolt"),
    dict(wood=("#b59a6a", "#7a6440"), metal=("#2b2f36", "#7d8c9c"), recv=160, rh=28, barrel=165, bore=8,
         fore=("rail", 145), stock=("tactical", 185), scope=(150, 18, 9), mag="long", muzzle="brake",
         action="semi", bipod="folded"),
    dict(wood=("#6b4e3a", "#a07a58"), metal=("#3f5266", "#8fa3b8"), recv=130, rh=26, barrel=215, bore=7,
         fore=("schnabel", 120), stock=("safari", 185), scope=(120, 16, 8), mag="small", muzzle="crown",
         action="break", double=True),
    dict(wood=("#c9d3dc", "#6f8296"), metal=("#8fa3b8", "#5c6b7a"), recv=130, rh=20, barrel=208, bore=6,
         fore=("slim", 140), stock=("swift", 185), scope=(150, 13, 7), mag="curved", muzzle="comp",
         action="semi", fluted=True),
    dict(wood=("#4a78a8", "#2b4a6e"), metal=("#c0ccd8", "#6f8296"), recv=140, rh=24, barrel=168, bore=7,
         fore=("sport", 150), stock=("olympic", 190), scope=(180, 16, 10), mag="small", muzzle="bloop",
         action="bolt"),
    dict(wood=("#3a3f47", "#c9862a"), metal=("#5c6b7a", "#a9b4c0"), recv=170, rh=26, barrel=180, bore=9,
         fore=("chassis", 170), stock=("chassis", 200), scope=(200, 22, 12), mag="long", muzzle="bigbrake",
         action="bolt", bipod="deployed"),
]

# What a part level changes: the frame's barrel and fore-end grow longer, the
# stock and the magazine grow, the scope grows longer and thicker.
FRAME_LONGER = [0, 12, 22, 32]
STOCK_GROW = [1.0, 1.04, 1.08, 1.12]
SCOPE_LONGER = [1.0, 1.12, 1.24, 1.34]
SCOPE_THICKER = [1.0, 1.1, 1.2, 1.3]
MAG_DEEPER = [0, 10, 20, 32]
# Fittings of a level: none, brass, amber, pale on gold.
FITTING = [None, BRASS, AMBER, PALE]


def colours(look, level):
    """(fill, edge) of a part's wood and metal at a level: gold at level 4."""
    if level == 4:
        return (GOLD, GOLD_EDGE), (GOLD, GOLD_EDGE)
    return look["wood"], look["metal"]


def body(points, c, width=2):
    return poly(points, c[0], stroke=c[1], strokeWidth=width)


def highlight(points, alpha):
    return line(points, LIGHT, 2, strokeAlpha=alpha) if alpha > 0 else None


def chest_mark(x, y):
    """The chest level's mark: a pale star with an amber edge."""
    return star(x, y, 8, PALE, stroke=AMBER_EDGE, strokeWidth=1.5)


# ---- the frame: receiver, barrel, fore-end, muzzle, trigger ------------------------


def muzzle_device(kind, x, y, bore, c, fit):
    b = bore
    if kind == "crown":
        return [rect(x, y - b / 2 - 1, 6, b + 2, c[1])]
    if kind == "brake":
        return [rect(x, y - b / 2 - 4, 20, b + 8, c[0], stroke=c[1], strokeWidth=1.5),
                rect(x + 5, y - b / 2 - 4, 3, b + 8, c[1]), rect(x + 12, y - b / 2 - 4, 3, b + 8, c[1])]
    if kind == "bigbrake":
        return [rrect(x, y - b / 2 - 6, 26, b + 12, 3, c[0], stroke=c[1], strokeWidth=1.5),
                rect(x + 6, y - b / 2 - 6, 4, b + 12, c[1]), rect(x + 15, y - b / 2 - 6, 4, b + 12, c[1])]
    if kind == "flash":
        return [poly([x, y - b / 2 - 1, x + 24, y - b / 2 - 5, x + 24, y + b / 2 + 5, x, y + b / 2 + 1], c[0],
                     stroke=c[1], strokeWidth=1.5),
                line([x + 8, y - b / 2, x + 22, y - b / 2 - 2], c[1], 1.5),
                line([x + 8, y + b / 2, x + 22, y + b / 2 + 2], c[1], 1.5)]
    if kind == "comp":
        return [rrect(x, y - b / 2 - 3, 18, b + 6, 3, c[0], stroke=c[1], strokeWidth=1.5),
                ellipse(x + 6, y - b / 2 - 3, 4, 4, c[1]), ellipse(x + 11, y - b / 2 - 3, 4, 4, c[1])]
    if kind == "bloop":
        return [rrect(x - 4, y - b / 2 - 5, 48, b + 10, 5, c[0], stroke=c[1], strokeWidth=1.5),
                rect(x + 38, y - b / 2 - 5, 6, b + 10, fit or c[1])]
    # silencer
    return [rrect(x - 4, y - b / 2 - 7, 104, b + 14, 7, c[0], stroke=c[1], strokeWidth=2),
            line([x + 20, y - b / 2 - 7, x + 20, y + b / 2 + 7], c[1], 1.5),
            line([x + 76, y - b / 2 - 7, x + 76, y + b / 2 + 7], c[1], 1.5)]


def fore_end(kind, x0, x1, top, bottom, wc, mc):
    """The fore-end under the barrel, from x0 to x1."""
    if kind == "hunter":
        return [body([x0, top, x1 - 14, top + 2, x1, top + 6, x1 - 4, bottom - 4, x0, bottom], wc)]
    if kind == "sporter":
        return [body([x0, top, x1 - 10, top, x1, top + 5, x1 - 6, bottom - 2, x0 + 30, bottom + 2, x0,
                      bottom + 4], wc)]
    if kind == "schnabel":
        return [body([x0, top, x1 - 16, top, x1, top + 4, x1 - 2, bottom - 2, x1 - 16, bottom - 6, x0,
                      bottom + 2], wc),
                line([x0 + 20, top + 6, x0 + 70, top + 6], wc[1], 1), line([x0 + 20, top + 10, x0 + 70, top + 10],
                                                                          wc[1], 1)]
    if kind == "heavy":
        return [body([x0, top - 10, x1, top - 10, x1 + 4, top - 4, x1 + 4, bottom + 2, x0, bottom + 6], wc),
                *[rect(x0 + 14 + k * 22, top - 2, 12, 6, SLOT) for k in range(int((x1 - x0 - 20) / 22))]]
    if kind == "vent":
        return [body([x0, top - 4, x1, top - 2, x1, bottom - 2, x0, bottom + 2], wc),
                *[rrect(x0 + 12 + k * 20, top + 2, 12, 5, 2, SLOT) for k in range(int((x1 - x0 - 16) / 20))]]
    if kind == "tube":
        return [rrect(x0, top - 8, x1 - x0, bottom - top + 12, 6, mc[0], stroke=mc[1], strokeWidth=2),
                *[ellipse(x0 + 14 + k * 24, top + 2, 8, 6, SLOT) for k in range(int((x1 - x0 - 16) / 24))]]
    if kind == "rail":
        return [rect(x0, top - 10, x1 - x0, bottom - top + 14, wc[0], stroke=wc[1], strokeWidth=2),
                rect(x0, top - 14, x1 - x0, 4, mc[1]),
                *[rect(x0 + 4 + k * 10, top - 14, 4, 4, mc[0]) for k in range(int((x1 - x0 - 6) / 10))]]
    if kind == "slim":
        return [body([x0, top, x1, top + 2, x1 - 6, bottom - 4, x0, bottom], wc),
                line([x0 + 10, top + 6, x1 - 12, top + 7], wc[1], 1.5)]
    if kind == "sport":
        return [body([x0, top, x1, top, x1, bottom + 4, x1 - 40, bottom + 12, x0 + 20, bottom + 12, x0, bottom + 2], wc),
                rect(x0 + 30, bottom + 12, x1 - x0 - 80, 4, mc[1])]
    # chassis: a long handguard with slots and a top rail
    return [rect(x0, top - 10, x1 - x0, bottom - top + 12, wc[0], stroke=wc[1], strokeWidth=2),
            rect(x0, top - 14, x1 - x0, 4, mc[1]),
            *[rrect(x0 + 12 + k * 26, top - 2, 16, 6, 3, SLOT) for k in range(int((x1 - x0 - 16) / 26))]]


def frame_part(i, look, level):
    wc, mc = colours(look, level)
    fit = FITTING[level - 1]
    rh, recv, bore = look["rh"], look["recv"], look["bore"]
    xr0, xr1 = -recv / 2, recv / 2
    top, bottom = -rh / 2, rh / 2
    longer = FRAME_LONGER[level - 1]
    ax = top + 4 + bore / 2  # barrel axis
    xb = xr1 + look["barrel"] + longer  # muzzle
    fkind, flen = look["fore"]
    xf = xr1 + flen + longer * 0.6
    shapes = []
    # barrel (two for the double rifle), tapering to the muzzle
    axes = [ax, ax + bore + 2] if look.get("double") else [ax]
    for a in axes:
        shapes.append(body([xr1 - 4, a - bore / 2, xb, a - bore * 0.4, xb, a + bore * 0.4, xr1 - 4, a + bore / 2],
                           mc, 1.5))
        if look.get("fluted") or level >= 3:
            shapes.append(line([xf + 6, a, xb - 6, a], mc[1], 1.5))
    shapes += fore_end(fkind, xr1 - 6, xf, axes[-1] + bore / 2 - 1, bottom + 4, wc, mc)
    # receiver
    shapes.append(body([xr0, top, xr1 - 8, top, xr1, top + 6, xr1, bottom, xr0 + 26, bottom, xr0, bottom - 4], mc))
    trim = TRIM[i] if level < 4 else PALE
    if trim:
        shapes.append(line([xr0 + 8, bottom - 5, xr1 - 10, bottom - 5], trim, 1.5))
    shine = highlight([xr0 + 6, top + 3, xr1 - 12, top + 3], SHINE[i])
    if shine:
        shapes += [shine, highlight([xr1 + 4, ax - bore / 2 + 1.5, xb - 8, ax - bore * 0.4 + 1.5], SHINE[i] * 0.8)]
    # action
    if look["action"] == "bolt":
        shapes += [line([xr0 + 34, top + 6, xr0 + 24, bottom + 6], mc[1], 4),
                   ellipse(xr0 + 17, bottom + 2, 12, 12, fit or mc[1])]
    elif look["action"] == "semi":
        shapes += [rect(xr0 + 20, top + 4, 22, 6, SLOT), rect(xr0 + 36, top + 3, 8, 8, fit or mc[1])]
    else:
        shapes += [poly([xr0 + 6, top, xr0 + 26, top - 6, xr0 + 30, top - 3, xr0 + 14, top + 2], fit or mc[1])]
    # trigger guard and trigger
    gx = xr0 + 14
    shapes += [poly([gx, bottom, gx + 40, bottom, gx + 34, bottom + 16, gx + 6, bottom + 16], "none", stroke=mc[1],
                    strokeWidth=3),
               line([gx + 20, bottom, gx + 17, bottom + 11], fit or mc[1], 3)]
    shapes += muzzle_device(look["muzzle"], xb, ax, bore, mc, fit)
    # bipod
    bip = look.get("bipod")
    if bip == "folded":
        shapes += [line([xf - 20, bottom + 6, xf - 90, bottom + 10], mc[1], 4),
                   line([xf - 20, bottom + 10, xf - 90, bottom + 14], mc[1], 4)]
    elif bip == "deployed":
        shapes += [rect(xf - 30, bottom + 2, 12, 8, mc[1]),
                   line([xf - 24, bottom + 8, xf - 44, bottom + 60], mc[1], 4),
                   line([xf - 24, bottom + 8, xf - 4, bottom + 60], mc[1], 4),
                   rect(xf - 50, bottom + 58, 12, 5, RUBBER), rect(xf - 10, bottom + 58, 12, 5, RUBBER)]
    # fittings of the level: barrel bands, then a top rail, then the chest mark
    if fit:
        for k in range(2):
            bx = xr1 + 30 + k * (flen - 50)
            shapes.append(rect(bx, ax - bore / 2 - 2, 5, axes[-1] - ax + bore + 4, fit))
    if level >= 3:
        shapes.append(rect(xr0 + 8, top - 5, recv - 20, 5, fit))
        for k in range(int((recv - 24) / 10)):
            shapes.append(rect(xr0 + 10 + k * 10, top - 5, 4, 2, SLOT))
    if level == 4:
        shapes.append(chest_mark(xr0 + recv * 0.62, (top + bottom) / 2))
    return shapes


# ---- the stock --------------------------------------------------------------------


def stock_outline(style, xs, top, bottom, L):
    """The stock's own shapes, attached at the receiver's rear (xs)."""
    def p(*pts):
        return [xs - v if k % 2 == 0 else v for k, v in enumerate(pts)]
    if style == "hunter":
        return [p(0, top, 0.3 * L, top + 4, L, top + 8, L + 2, bottom + 26, 0.75 * L, bottom + 20, 0.3 * L,
                  bottom + 4, 0.14 * L, bottom + 16, 0.02 * L, bottom + 12, 0, bottom)]
    if style == "sporter":
        return [p(0, top, 0.3 * L, top, 0.62 * L, top - 2, 0.68 * L, top + 4, L, top + 6, L, bottom + 26,
                  0.55 * L, bottom + 12, 0.22 * L, bottom + 8, 0.16 * L, bottom + 26, 0.04 * L, bottom + 26,
                  0, bottom)]
    if style == "heavy":
        return [p(0, top - 2, L, top - 4, L + 2, bottom + 30, 0.5 * L, bottom + 22, 0.2 * L, bottom + 22,
                  0.14 * L, bottom + 34, 0.0, bottom + 34, 0, bottom)]
    if style == "thumb":
        # comb bar above a thumb hole, the butt and the grip below it
        return [p(0, top, 0.2 * L, top - 2, 0.9 * L, top - 2, 0.94 * L, top + 10, 0.28 * L, top + 10, 0.2 * L,
                  top + 6, 0.02 * L, top + 6),
                p(0.3 * L, top + 14, 0.94 * L, top + 14, L, top + 10, L, bottom + 24, 0.62 * L, bottom + 14,
                  0.26 * L, bottom + 6, 0.16 * L, bottom + 26, 0.04 * L, bottom + 26, 0.02 * L, bottom,
                  0.24 * L, top + 16)]
    if style == "skeleton":
        return [p(0, top + 2, L, top + 2, L, top + 8, 0, top + 8),
                p(0.1 * L, bottom - 2, L, bottom + 16, L, bottom + 22, 0.1 * L, bottom + 4),
                p(L - 8, top, L + 4, top, L + 4, bottom + 26, L - 8, bottom + 26),
                p(0.02 * L, bottom, 0.12 * L, bottom, 0.18 * L, bottom + 28, 0.06 * L, bottom + 28)]
    if style == "tactical":
        return [p(0, top + 4, 0.62 * L, top + 4, 0.62 * L, top + 16, 0, top + 16),
                p(0.5 * L, top - 4, L, top - 6, L + 2, bottom + 24, 0.82 * L, bottom + 24, 0.5 * L, bottom + 4),
                p(0.02 * L, bottom, 0.14 * L, bottom, 0.2 * L, bottom + 30, 0.08 * L, bottom + 30)]
    if style == "safari":
        return [p(0, top, 0.34 * L, top + 2, 0.66 * L, top, 0.72 * L, top + 6, L, top + 8, L + 2, bottom + 28,
                  0.7 * L, bottom + 18, 0.3 * L, bottom + 6, 0.16 * L, bottom + 20, 0.02 * L, bottom + 16, 0,
                  bottom)]
    if style == "swift":
        return [p(0, top + 2, 0.5 * L, top - 2, L, top - 2, L, top + 6, 0.5 * L, top + 6, 0, top + 10),
                p(0.3 * L, top + 6, L, bottom + 16, L, bottom + 22, 0.3 * L, top + 14),
                p(L - 6, top - 4, L + 4, top - 4, L + 4, bottom + 24, L - 6, bottom + 24),
                p(0.02 * L, bottom, 0.12 * L, bottom, 0.2 * L, bottom + 28, 0.08 * L, bottom + 28)]
    if style == "olympic":
        return [p(0, top, 0.24 * L, top - 10, 0.7 * L, top - 10, 0.74 * L, top + 2, 0.26 * L, top + 8),
                p(0.3 * L, top + 10, 0.9 * L, top + 10, L, top - 4, L + 4, bottom + 18, L - 14, bottom + 22,
                  L - 4, bottom + 34, L + 8, bottom + 40, L - 16, bottom + 40, L - 28, bottom + 20, 0.6 * L,
                  bottom + 12, 0.24 * L, bottom + 6, 0.16 * L, bottom + 28, 0.04 * L, bottom + 28, 0.02 * L,
                  bottom)]
    # chassis: a folding precision stock with a cheek block and a monopod
    return [p(0, top + 2, 0.2 * L, top + 2, 0.2 * L, bottom - 2, 0, bottom - 2),
            p(0.2 * L, top, 0.96 * L, top - 2, 0.96 * L, top + 8, 0.2 * L, top + 8),
            p(0.2 * L, bottom - 4, 0.96 * L, bottom + 12, 0.96 * L, bottom + 18, 0.2 * L, bottom + 2),
            p(0.92 * L, top - 6, L + 4, top - 6, L + 4, bottom + 26, 0.92 * L, bottom + 26),
            p(0.02 * L, bottom, 0.12 * L, bottom, 0.2 * L, bottom + 30, 0.08 * L, bottom + 30)]


def stock_part(i, look, level):
    wc, mc = colours(look, level)
    fit = FITTING[level - 1]
    rh, recv = look["rh"], look["recv"]
    xs, top, bottom = -recv / 2 + 1, -rh / 2, rh / 2
    style, L = look["stock"]
    shapes = [body(pts, wc) for pts in stock_outline(style, xs, top, bottom, L)]
    if style == "chassis":
        shapes += [line([xs - L * 0.7, bottom + 14, xs - L * 0.7, bottom + 44], mc[1], 4),
                   rect(xs - L * 0.7 - 7, bottom + 42, 14, 5, RUBBER)]
    trim = TRIM[i] if level < 4 else PALE
    if trim:
        shapes.append(line([xs - L * 0.2, top + 5, xs - L * 0.85, top + 8], trim, 1.5))
    shine = highlight([xs - L * 0.15, top + 2, xs - L * 0.7, top + 3], SHINE[i])
    if shine:
        shapes.append(shine)
    # better stocks: a recoil pad and a brass swivel, then a cheek riser
    if level >= 2:
        shapes += [rect(xs - L - 10, top + 6, 10, bottom - top + 18, RUBBER, stroke=fit, strokeWidth=1.5),
                   ellipse(xs - L * 0.62, bottom + 14, 8, 8, "none", stroke=fit, strokeWidth=2)]
    if level >= 3:
        shapes += [rrect(xs - L * 0.62, top - 12, L * 0.34, 10, 3, wc[0], stroke=fit, strokeWidth=2),
                   rect(xs - L * 0.5, top - 4, 4, 6, fit), rect(xs - L * 0.36, top - 4, 4, 6, fit)]
    if level == 4:
        shapes.append(chest_mark(xs - L * 0.45, bottom + 6))
    return grown(shapes, xs, 0, STOCK_GROW[level - 1])


# ---- the scope --------------------------------------------------------------------


def scope_part(i, look, level):
    _, mc = colours(look, level)
    fit = FITTING[level - 1]
    length0, tube0, bell0 = look["scope"]
    length = length0 * SCOPE_LONGER[level - 1]
    tube = tube0 * SCOPE_THICKER[level - 1]
    bell = bell0 * SCOPE_THICKER[level - 1]
    top = -look["rh"] / 2
    cx = 6
    x0, x1 = cx - length / 2, cx + length / 2
    base = top - 8  # underside of the tube
    y = base - tube
    ring = fit or mc[1]
    shapes = [rect(cx - length * 0.22 - 6, base - 2, 12, 10, ring), rect(cx + length * 0.18 - 6, base - 2, 12, 10, ring),
              rrect(x0 + 22, y, length - 52, tube, tube / 2, mc[0], stroke=mc[1], strokeWidth=2),
              # eyepiece (rear) and objective bell (front)
              poly([x0, y - bell * 0.5, x0 + 24, y + 1, x0 + 24, base - 1, x0, base + bell * 0.5], mc[0], stroke=mc[1],
                   strokeWidth=2),
              poly([x1 - 32, y + 1, x1, y - bell, x1, base + bell, x1 - 32, base - 1], mc[0], stroke=mc[1],
                   strokeWidth=2),
              ellipse(x1 - 3, y - bell + 2, 6, tube + 2 * bell - 4, "#9ec7e0", alpha=0.7),
              rect(cx - 7, y - 9, 14, 9, mc[1])]
    shine = highlight([x0 + 28, y + 3, x1 - 36, y + 3], SHINE[i])
    if shine:
        shapes.append(shine)
    if fit:
        shapes += [rect(x0 + 24, y, 5, tube, fit), rect(x1 - 38, y, 5, tube, fit)]
    if level >= 3:
        # turrets and a sunshade in front of the objective
        shapes += [rect(cx - 8, y - 13, 16, 5, fit), ellipse(cx + 10, y + tube / 2 - 5, 10, 10, fit),
                   rect(x1, y - bell, 14, tube + 2 * bell, mc[0], stroke=mc[1], strokeWidth=2)]
    if level == 4:
        shapes.append(chest_mark(cx - length * 0.18, y + tube / 2))
    return shapes


# ---- the magazine -----------------------------------------------------------------


def mag_part(i, look, level):
    _, c = colours(look, level)
    fit = FITTING[level - 1]
    recv, bottom = look["recv"], look["rh"] / 2
    x = -recv / 2 + 62
    deeper = MAG_DEEPER[level - 1]
    style = look["mag"]
    if style == "drum":
        d = 42 + deeper * 0.7
        shapes = [rect(x, bottom - 2, 30, 12, c[1]), ellipse(x + 15 - d / 2, bottom + 6, d, d, c[0], stroke=c[1],
                                                             strokeWidth=2),
                  ellipse(x + 15 - d / 6, bottom + 6 + d / 2 - d / 6, d / 3, d / 3, c[1])]
        foot = (x + 15 - d / 2, bottom + 6 + d, d)
    elif style == "curved":
        d = 40 + deeper
        shapes = [poly([x, bottom - 2, x + 30, bottom - 2, x + 30 + d * 0.45, bottom + d, x + 4 + d * 0.45,
                        bottom + d + 6], c[0], stroke=c[1], strokeWidth=2)]
        foot = (x + 4 + d * 0.45, bottom + d + 2, 28)
    else:
        w, d = {"floor": (34, 8), "box": (30, 30), "long": (32, 46), "small": (26, 18)}[style]
        d += deeper
        shapes = [rect(x, bottom - 2, w, d, c[0], stroke=c[1], strokeWidth=2)]
        if style != "floor":
            shapes.append(line([x + 6, bottom + 4, x + 6, bottom + d - 6], c[1], 1.5))
        foot = (x, bottom - 2 + d - 4, w)
    if fit:
        fx, fy, fw = foot
        shapes.append(rect(fx - 1, fy, fw + 2, 5, fit))
    if level >= 3 and style != "drum":
        # a window onto the rounds
        fy = foot[1]
        shapes.append(rect(x + 12, bottom + 4, 8, max(6, fy - bottom - 10), SLOT))
        for k in range(max(1, int((fy - bottom - 12) / 8))):
            shapes.append(rect(x + 13, bottom + 6 + k * 8, 6, 5, BRASS))
    if level == 4:
        shapes.append(chest_mark(x + 15, bottom + 14 + deeper / 2))
    return shapes


PART_DRAW = [frame_part, stock_part, scope_part, mag_part]
# Stacking inside a rifle: stock, magazine, frame, scope on top (part index).
STACKING = (1, 3, 0, 2)


def rifle_symbols(symbols):
    """The part clips, the rifle picture `wpn_holder_21`, one still picture per
    rifle (level-1 parts) and a picture clip with one frame per rifle name."""
    holder_children = []
    labels = {str(i + 1): n for i, n in enumerate(RIFLES)}
    for i, (parts, look) in enumerate(zip(PART_SYMBOLS, LOOKS)):
        for p, name in enumerate(parts):
            art = [{"from": lv, "to": lv, "shapes": PART_DRAW[p](i, look, lv)} for lv in range(1, 5)]
            symbols[name] = {"_note": f"{RIFLES[i]}: its {PART_NAMES[p]} at levels 1 to 4 (frame = level; 4 is the "
                                      "chest's gold level).", "frames": 4, "art": art}
        for depth, p in enumerate(STACKING, start=1):
            holder_children.append({"depth": depth, "symbol": parts[p], "name": PART_NAMES[p], "from": i + 1,
                                    "to": i + 1})
        symbols[picture_symbol(i)] = {
            "_note": f"{RIFLES[i]} as sold, its parts at level 1.",
            "children": [{"depth": depth, "symbol": parts[p]} for depth, p in enumerate(STACKING, start=1)]}
    symbols["wpn_holder_21"] = {
        "_note": "The rifle picture: one frame per rifle, labelled with its name; the part clips show their levels.",
        "frames": len(RIFLES), "labels": labels, "children": holder_children}
    symbols["wpn_picture_holder"] = {
        "_note": "A rifle at a glance (about 270 x 70 at scale 1), one frame per rifle labelled with its name.",
        "frames": len(RIFLES), "labels": labels,
        "children": [{"depth": 1, "symbol": picture_symbol(i), "from": i + 1, "to": i + 1, "x": PICTURE_X,
                      "scaleX": PICTURE_SCALE, "scaleY": PICTURE_SCALE} for i in range(len(RIFLES))]}


def picture_symbol(i):
    return f"wpn_picture_{i + 1}"


# The small picture: the rifles' common box (about -310..325 wide) centred on
# the clip's origin at scale 0.42.
PICTURE_SCALE = 0.42
PICTURE_X = -3


def extent(i, level):
    """The box of rifle i with every part at the level, for the checks."""
    shapes = []
    for p in range(4):
        shapes += PART_DRAW[p](i, LOOKS[i], level)
    return bounds(shapes)

"""The sets of the infiltration film, drawn at night in the house style:
each function returns the shapes of one set's backdrop (sky, walls, floor,
furniture that never moves), in the movie's space with a margin for the
camera. Pieces that move or stand in front of the actors are made by the
shots from the smaller functions here."""
import math

from film import (AMBER, BRASS, DANGER, EDGE, GAS, GLASS, GLOW, LIGHT, METAL, METAL_DARK, NIGHT, PANEL_BAR,
                  POSITIVE, SMOKE, STEEL, STREET, WOOD, WOOD_DARK, X0, X1, Y0, Y1, _Rand, ell, line, poly, rect, rrect)

W, H = X1 - X0, Y1 - Y0


def sky(top="#070b12", bottom="#24303d"):
    return [rect(X0, Y0, W, H, gradient={"type": "linear", "angle": 90, "stops": [[0, top], [1, bottom]]})]


def stars(seed=3, n=40, y1=300):
    n //= 2
    rnd = _Rand(seed)
    out = []
    for _ in range(n):
        x, y, r = rnd.uniform(X0, X1), rnd.uniform(Y0, y1), rnd.uniform(1, 2.4)
        out.append(ell(x, y, r, r, LIGHT, alpha=0.5))
    return out


def moon(x, y, r=34):
    return [ell(x - r * 2, y - r * 2, r * 4, r * 4, GLOW, alpha=0.06), ell(x - r, y - r, 2 * r, 2 * r, "#e9e4cf"),
            ell(x - r * 0.4, y - r * 0.5, r * 0.5, r * 0.4, "#d6d0b8"), ell(x + r * 0.2, y + r * 0.2, r * 0.4,
                                                                          r * 0.35, "#d6d0b8")]


def building(x, y, w, ground, fill, seed, lit=0.3, win=(10, 12), gap=(14, 18), litc=BRASS):
    rnd = _Rand(seed)
    out = [rect(x, y, w, ground - y, fill)]
    wx, wy = win
    gx, gy = gap
    cols = max(1, int((w - 8) // gx))
    rows = max(1, int((ground - y - 10) // gy))
    for r in range(rows):
        run = 0   # lit windows side by side share one shape
        for c in range(cols + 1):
            if c < cols and rnd.uniform(0, 1) < lit:
                run += 1
                continue
            if run:
                out.append(rect(x + 6 + (c - run) * gx, y + 8 + r * gy, (run - 1) * gx + wx, wy, litc, alpha=0.85))
            run = 0
    return out


def skyline(ground, seed, fill, lit=0.25, hmin=120, hmax=420, wmin=60, wmax=150, scale=1.0):
    lit *= 0.6   # far windows: few lit this late at night
    rnd = _Rand(seed)
    out = []
    x = X0
    while x < X1:
        w = rnd.uniform(wmin, wmax)
        h = rnd.uniform(hmin, hmax)
        out += building(x, ground - h, w, ground, fill, seed * 31 + int(x), lit,
                        win=(8 * scale, 9 * scale), gap=(13 * scale, 16 * scale))
        if rnd.uniform(0, 1) < 0.3:
            out.append(rect(x + w / 2 - 2, ground - h - 30, 4, 30, fill))
            out.append(ell(x + w / 2 - 3, ground - h - 34, 6, 6, DANGER, alpha=0.9))
        x += w + rnd.uniform(4, 24)
    return out


def wall(fill, top=Y0, bottom=Y1):
    return [rect(X0, top, W, bottom - top, fill)]


def ceiling(bottom, fill, trim=PANEL_BAR):
    """A ceiling of panels down to `bottom`: seams, air vents, a green exit
    sign."""
    out = [rect(X0, Y0, W, bottom - Y0, fill)]
    for x in range(-300, 1460, 170):
        out.append(rect(x, Y0, 3, bottom - Y0, trim, alpha=0.35))
    for y in (bottom - 60, bottom - 120):
        out.append(rect(X0, y, W, 2, trim, alpha=0.3))
    for x in range(-160, 1460, 510):
        out += [rect(x, bottom - 50, 90, 22, NIGHT), rect(x + 6, bottom - 46, 78, 14, "none", stroke=trim,
                                                                 strokeWidth=2)]
    out += [rrect(980, bottom - 40, 70, 26, 4, POSITIVE, alpha=0.85), rect(992, bottom - 33, 46, 12, "#2f7a45")]
    out.append(rect(X0, bottom - 4, W, 4, trim))
    return out


def floor(y, fill, line_colour=None, step=120):
    out = [rect(X0, y, W, Y1 - y, fill)]
    if line_colour:
        out.append(rect(X0, y, W, 3, line_colour))
        for x in range(int(X0), int(X1), step):
            out.append(line([x, y + 4, x - 60, Y1], line_colour, 1, strokeAlpha=0.35))
    return out


def light_cone(x, top, bottom, w_top=40, w_bottom=300, alpha=0.08):
    return [poly([x - w_top / 2, top, x + w_top / 2, top, x + w_bottom / 2, bottom, x - w_bottom / 2, bottom], GLOW,
                 alpha=alpha),
            ell(x - w_bottom / 2, bottom - 14, w_bottom, 28, GLOW, alpha=alpha * 1.2),
            rrect(x - 26, top - 8, 52, 10, 4, METAL_DARK), rect(x - 22, top, 44, 3, GLOW)]


def window_view(x, y, w, h, seed, frame=METAL_DARK, panes=3):
    """A window onto the city at night."""
    out = [rect(x, y, w, h, "#0b1018")]
    out += [s for s in skyline(y + h, seed, "#18212c", 0.3, 30, h * 0.8, 30, 70, 0.7)
            if s.get("x", x) >= x - 200]
    clipped = []
    for s in out:
        if s["type"] == "rect":
            sx0, sy0 = max(s["x"], x), max(s["y"], y)
            sx1, sy1 = min(s["x"] + s["w"], x + w), min(s["y"] + s["h"], y + h)
            if sx1 <= sx0 or sy1 <= sy0:
                continue
            s = dict(s, x=sx0, y=sy0, w=sx1 - sx0, h=sy1 - sy0)
        elif s["type"] == "ellipse" and not (x <= s["x"] <= x + w - s["w"] and y <= s["y"] <= y + h):
            continue
        clipped.append(s)
    clipped.append(rect(x, y, w, h, GLASS, alpha=0.12))
    clipped.append(rect(x, y, w, h, "none", stroke=frame, strokeWidth=8))
    for i in range(1, panes):
        clipped.append(rect(x + w * i / panes - 3, y, 6, h, frame))
    clipped.append(poly([x + 20, y + 10, x + 60, y + 10, x + 10, y + h * 0.6, x + 10, y + h * 0.35], LIGHT,
                        alpha=0.06))
    return clipped


def desk(x, y, w=170, top=WOOD, legs=WOOD_DARK):
    return [rect(x, y, w, 12, top), rect(x + 8, y + 12, 10, 500 - y - 12 if y < 500 else 8, legs),
            rect(x + w - 18, y + 12, 10, 500 - y - 12 if y < 500 else 8, legs)]


def computer(x, y, on=True):
    """A monitor standing on a desk top at y, x its centre."""
    return [rect(x - 4, y - 14, 8, 14, METAL_DARK), rect(x - 14, y - 4, 28, 4, METAL_DARK),
            rrect(x - 32, y - 56, 64, 44, 3, STREET), rect(x - 28, y - 52, 56, 36, "#35506b" if on else NIGHT),
            rect(x - 24, y - 46, 30, 3, STEEL, alpha=0.7), rect(x - 24, y - 38, 40, 3, STEEL, alpha=0.5),
            rect(x - 24, y - 30, 22, 3, POSITIVE, alpha=0.6)]


def chair(x, y=500):
    return [rect(x - 20, y - 58, 6, 40, STREET), rrect(x - 22, y - 62, 10, 34, 4, SMOKE),
            rect(x - 20, y - 24, 40, 8, SMOKE), rect(x - 2, y - 16, 4, 12, STREET), rect(x - 18, y - 4, 36, 4, STREET)]


def plant(x, y=500, s=1.0):
    return [rrect(x - 16 * s, y - 34 * s, 32 * s, 34 * s, 4, WOOD_DARK),
            ell(x - 30 * s, y - 100 * s, 40 * s, 60 * s, "#3d6030"), ell(x - 6 * s, y - 110 * s, 38 * s, 70 * s,
                                                                          "#4f7a3a"),
            ell(x - 24 * s, y - 70 * s, 50 * s, 40 * s, "#3d6030")]


def vent_grille(x, y, w=120, h=26):
    out = [rect(x, y, w, h, STREET), rect(x, y, w, h, "none", stroke=METAL, strokeWidth=3)]
    for i in range(1, 8):
        out.append(rect(x + i * w / 8 - 1.5, y + 3, 3, h - 6, METAL_DARK))
    return out


def duct(x0, x1, y, h, fill="#2b3440", seed=5):
    """A vent duct seen in section: walls, rivets, seams, light from grilles."""
    out = [rect(x0, y - 14, x1 - x0, h + 28, METAL_DARK), rect(x0, y, x1 - x0, h, fill)]
    for x in range(int(x0), int(x1), 90):
        out.append(rect(x, y, 4, h, "#232b35"))
        out.append(ell(x - 6, y - 9, 5, 5, METAL))
        out.append(ell(x - 6, y + h + 4, 5, 5, METAL))
    return out


def gas_tube(x, y=500, h=230, w=54, level=0.8):
    top = y - h
    return [rrect(x - w / 2 - 6, y - 16, w + 12, 16, 4, METAL_DARK), rrect(x - w / 2 - 6, top - 6, w + 12, 18, 4,
                                                                           METAL_DARK),
            rrect(x - w / 2, top + 10, w, h - 26, 18, "#24323a"),
            rrect(x - w / 2 + 4, top + 10 + (h - 26) * (1 - level), w - 8, (h - 26) * level - 4, 14, GAS, alpha=0.55),
            ell(x - w / 2 + 12, top + 30, 8, h - 90, LIGHT, alpha=0.18),
            rrect(x - w / 2, top + 10, w, h - 26, 18, "none", stroke=STEEL, strokeWidth=2),
            rect(x - 3, top - 30, 6, 26, METAL)]


def hazard(x, y, w, h):
    out = [rect(x, y, w, h, AMBER)]
    for i in range(0, int(w), 24):
        out.append(poly([x + i, y + h, x + i + 12, y, x + i + 24, y, x + i + 12, y + h], STREET))
    return out


def monitor_wall(x, y, cols=5, rows=3, w=96, h=62, seed=7):
    rnd = _Rand(seed)
    out = [rect(x - 14, y - 14, cols * (w + 10) + 18, rows * (h + 10) + 18, STREET)]
    for r in range(rows):
        for c in range(cols):
            mx, my = x + c * (w + 10), y + r * (h + 10)
            out.append(rect(mx, my, w, h, "#1d3347"))
            # A room on each screen: a floor line and a figure or a door.
            out.append(rect(mx + 4, my + h * 0.68, w - 8, 2, STEEL, alpha=0.6))
            if rnd.uniform(0, 1) < 0.5:
                px = mx + rnd.uniform(20, w - 20)
                out += [rect(px - 3, my + h * 0.38, 6, h * 0.3, POSITIVE, alpha=0.7),
                        ell(px - 3, my + h * 0.28, 6, 7, POSITIVE, alpha=0.7)]
            else:
                out.append(rect(mx + rnd.uniform(10, w - 30), my + h * 0.3, 14, h * 0.38, STEEL, alpha=0.4))
            out.append(rect(mx, my, w, h, "none", stroke=EDGE, strokeWidth=2))
    return out


def elevator(x, top=250, w=170, y=500):
    """The frame of an elevator, its dark shaft and its floor lamps (the
    doors are pieces of their own)."""
    out = [rect(x - 20, top - 20, w + 40, y - top + 20, METAL), rect(x, top, w, y - top, "#10161d"),
           rrect(x + w / 2 - 50, top - 62, 100, 30, 6, STREET)]
    for i in range(5):
        out.append(ell(x + w / 2 - 40 + i * 18, top - 53, 10, 10, NIGHT, stroke=EDGE, strokeWidth=1))
    out += [rrect(x + w + 30, top + 110, 20, 40, 4, METAL_DARK), ell(x + w + 34, top + 116, 12, 12, AMBER)]
    return out


def vault(x, y, r=130):
    """The vault's frame in the wall; its door and locks are pieces."""
    return [ell(x - r - 26, y - r - 26, 2 * r + 52, 2 * r + 52, METAL_DARK),
            ell(x - r - 8, y - r - 8, 2 * r + 16, 2 * r + 16, "#11171e"),
            ell(x - r + 20, y - r + 20, 2 * r - 40, 2 * r - 40, "#1a232c")] + \
        [rect(x - r + 40 + i * 50, y - 40, 30, 90, "#2b2f36") for i in range(4)] + \
        [rect(x - r + 44 + i * 50, y - 34, 22, 14, AMBER) for i in range(4)]


def vault_door(r=130):
    """The round vault door around its hinge on the left: its face."""
    out = [ell(0, -r, 2 * r, 2 * r, STEEL), ell(14, -r + 14, 2 * r - 28, 2 * r - 28, METAL),
           ell(r - 60, -60, 120, 120, STEEL, stroke=METAL_DARK, strokeWidth=4)]
    for i in range(8):
        a = i * math.pi / 4
        out.append(ell(r + math.cos(a) * (r - 16) - 6, math.sin(a) * (r - 16) - 6, 12, 12, METAL_DARK))
    out.append(rect(-10, -40, 20, 80, METAL_DARK))
    return out


def lock_dial():
    """A lock wheel of the vault, turned about its centre."""
    out = [ell(-26, -26, 52, 52, METAL_DARK), ell(-20, -20, 40, 40, STEEL)]
    out += [rect(-3, -30, 6, 60, METAL_DARK), rect(-30, -3, 60, 6, METAL_DARK), ell(-8, -8, 16, 16, BRASS)]
    return out


# ---- the backdrops ----------------------------------------------------------

def rooftop_city():
    out = sky() + stars(3) + [*moon(170, 90)]
    out += skyline(470, 11, "#151c25", 0.1, 120, 330, 60, 130, 0.8)
    out += skyline(560, 12, "#1b2430", 0.18, 80, 260, 80, 160)
    # The target tower: glass floors, the office floor lit.
    tx = 820
    out += [rect(tx, -220, 300, 1080, "#1e2834"), rect(tx + 300, -220, 30, 1080, "#141b24")]
    for i in range(24):
        y = -200 + i * 44
        out.append(rect(tx + 10, y, 280, 30, "#24384b" if i != 12 else "#3a4f62"))
        if i % 3 == 1 or i == 12:
            for k in range(5):
                if (i + k) % 2 == 0 or i == 12:
                    out.append(rect(tx + 16 + k * 56, y + 4, 44, 22, BRASS, alpha=0.8 if i == 12 else 0.45))
    out += [rect(tx + 140, -220, 6, -60 + 0, METAL)]
    # The street far below.
    out += [rect(X0, 600, W, Y1 - 600, "#10151c")]
    for x in range(-300, 1460, 110):
        out += [ell(x, 612, 14, 8, AMBER, alpha=0.8), rect(x + 6, 616, 2, 40, METAL_DARK)]
    return out


def rooftop_fore():
    """Our rooftop in front: its parapet, a water tank and the line's anchor."""
    return [rect(X0, 430, 660, Y1 - 430, "#10151c"), rect(X0, 420, 660, 12, "#2b3440"),
            rect(60, 250, 120, 170, "#161d26"), rect(50, 240, 140, 14, "#222c38"),
            rect(70, 420, 10, 20, METAL_DARK), rect(170, 420, 10, 20, METAL_DARK),
            rect(306, 290, 12, 132, METAL), rect(296, 282, 32, 12, METAL_DARK),
            rect(520, 380, 40, 50, "#161d26"), ell(526, 366, 28, 18, DANGER, alpha=0.25)]


def zipline_span():
    out = sky("#06090f", "#1f2a36") + stars(4, 30, 200)
    out += skyline(520, 21, "#131a22", 0.12, 150, 420, 60, 130, 0.8)
    out += [rect(X0, 520, W, Y1 - 520, "#0d1218")]
    # Light trails of the street far below.
    for i in range(6):
        y = 560 + i * 22
        out.append(rect(X0, y, W, 2, AMBER if i % 2 else DANGER, alpha=0.5))
    # A ledge midway (a sign's top) and the tower's ledge on the right.
    out += [rect(470, 350, 190, 16, METAL_DARK), rect(490, 366, 150, 60, "#26303c"),
            rect(498, 374, 134, 44, AMBER, alpha=0.35)]
    out += [rect(930, -220, 600, 1080, "#1e2834"), rect(930, 440, 600, 14, METAL_DARK)]
    for i in range(14):
        out.append(rect(946, -200 + i * 50, 500, 34, "#26394d"))
    return out


def office():
    out = wall("#26313d") + ceiling(154, "#1d2630")
    out += window_view(-300, 170, 520, 330, 31, panes=3)
    out += floor(500, "#1f2731", "#2b3643", 140)
    out += light_cone(520, 154, 500) + light_cone(860, 154, 500, alpha=0.06)
    out += desk(380, 410, 220) + computer(470, 410) + computer(540, 410, False) + chair(440)
    out += [rect(700, 190, 8, 310, METAL_DARK), rect(708, 190, 280, 310, GLASS, alpha=0.1),
            rect(980, 190, 8, 310, METAL_DARK), rect(700, 182, 288, 8, METAL_DARK)]
    out += plant(660)
    out += [rrect(1040, 230, 120, 270, 4, "#1a222b"), rect(1040, 230, 120, 270, "none", stroke=EDGE, strokeWidth=3)]
    return out


def guard_room():
    """The room of the first guard, with the duct over its ceiling."""
    out = wall("#243040") + duct(X0, X1, 64, 80)
    out += [rect(X0, 158, W, 26, "#1b232d"), rect(X0, 184, W, 6, PANEL_BAR)]
    out += window_view(760, 220, 300, 220, 41, panes=2)
    out += floor(500, "#1d242d", "#2a3440", 160)
    out += light_cone(320, 190, 500, alpha=0.07) + light_cone(900, 190, 500, alpha=0.05)
    out += [rect(60, 240, 150, 260, "#18202a"), rect(60, 240, 150, 260, "none", stroke=EDGE, strokeWidth=3),
            ell(190, 370, 8, 8, BRASS)]
    out += [rect(420, 420, 240, 14, WOOD), rect(432, 434, 12, 66, WOOD_DARK), rect(636, 434, 12, 66, WOOD_DARK)]
    out += [rect(250, 300, 90, 60, "#2e3b4a"), rect(256, 306, 78, 48, "#3f5266"), rect(265, 315, 40, 4, BRASS)]
    return out


def vent_tunnel():
    """A long duct seen from the side; the rooms below show through grilles."""
    out = wall("#10161d")
    # The building's bones above the duct: beams, pipes, hangers.
    for x in range(-300, 1460, 240):
        out += [rect(x, Y0, 26, 216 - Y0, "#18202a"), rect(x - 10, 200, 46, 16, "#1d2631")]
    out += [rect(X0, 60, W, 18, "#1d2631"), rect(X0, 112, W, 12, METAL_DARK), rect(X0, 150, W, 8, "#3a4756")]
    for x in range(-260, 1460, 180):
        out += [rect(x, 124, 4, 92, METAL_DARK), ell(x - 6, 106, 16, 24, METAL_DARK)]
    out += duct(X0, X1, 230, 150, "#2a333e")
    out += [rect(X0, 394, W, Y1 - 394, "#1b232d")]
    for x in range(-260, 1460, 300):
        out += vent_grille(x, 380, 120, 14)
        out.append(poly([x + 10, 394, x + 110, 394, x + 160, 640, x - 40, 640], GLOW, alpha=0.05))
    for x in range(-300, 1460, 200):
        out.append(rect(x, 240, 2, 130, "#222a34"))
    out += [rect(X0, 430, W, 6, PANEL_BAR)]
    for x in range(-250, 1460, 300):
        out += [rect(x + 20, 480, 100, 60, "#202935"), rect(x + 28, 486, 84, 40, "#2b3c4d")]
    return out


def lab(upper_duct=True):
    out = wall("#1f2b33")
    if upper_duct:
        out += duct(X0, X1, 60, 86, "#2a333e")
        out += [rect(X0, 160, W, 20, "#182129"), rect(300, 176, 130, 10, "#0b1018")]
    out += floor(500, "#1a2329", "#26323a", 150)
    out += [rect(X0, 180, W, 6, POSITIVE, alpha=0.35)]
    out += light_cone(220, 186, 500, alpha=0.06) + light_cone(640, 186, 500, alpha=0.06)
    out += [rect(20, 420, 260, 14, METAL), rect(30, 434, 240, 66, METAL_DARK), rect(44, 392, 30, 28, GLASS, alpha=0.6),
            rect(90, 398, 20, 22, POSITIVE, alpha=0.7), rect(130, 380, 60, 40, "#2b3c4d")]
    out += hazard(X0, 492, W, 8)
    return out


def lab_gas_room():
    out = lab() + [rect(-300, 220, 160, 280, "#0e141b")]
    for x in (700, 790, 880, 970):
        out += gas_tube(x, 500, 240)
    out += [rect(660, 250, 360, 8, METAL_DARK)]
    return out


def lab_corridor(doors=(330, 850)):
    """A lab corridor in section: the floor runs through two bulkheads whose
    doors (pieces) slide up into the ceiling."""
    out = wall("#212c36") + [rect(X0, Y0, W, 200 - Y0, "#19222b"), rect(X0, 196, W, 6, PANEL_BAR)]
    out += floor(500, "#1a2229", "#27323c", 130)
    for x in range(-300, 1460, 60):
        out.append(rect(x, 228, 40, 6, METAL_DARK))
    out += [rect(X0, 226, W, 4, METAL), rect(X0, 250, W, 10, "#2b3c4d")]
    out += light_cone(100, 202, 500, alpha=0.05) + light_cone(590, 202, 500, alpha=0.06) + \
        light_cone(1100, 202, 500, alpha=0.05)
    for x in doors:
        out += [rect(x - 34, 202, 18, 298, METAL_DARK), rect(x + 16, 202, 18, 298, METAL_DARK),
                rect(x - 16, 202, 32, 298, "#0e141b")] + hazard(x - 34, 490, 68, 10)
        out += [rrect(x - 88, 340, 26, 40, 4, METAL_DARK), rect(x - 82, 352, 14, 14, STREET)]
    out += [rect(500, 300, 160, 90, "#2e3b4a"), rect(510, 310, 140, 24, DANGER, alpha=0.6),
            rect(510, 344, 100, 8, "#a9b4c0"), rect(510, 358, 120, 8, "#a9b4c0")]
    return out


def lab_door_panel():
    """A bulkhead door, its top at 0."""
    return [rect(-16, 0, 32, 298, METAL), rect(-16, 0, 32, 298, "none", stroke=METAL_DARK, strokeWidth=3),
            rect(-10, 120, 20, 6, METAL_DARK), rect(-10, 170, 20, 6, METAL_DARK)] + hazard(-16, 260, 32, 12)


def ceiling_band(y=202, colour="#19222b"):
    """The ceiling in front, hiding what slides up into it."""
    return ceiling(y, colour)


def security_room():
    out = wall("#1e2935") + ceiling(172, "#18212b")
    out += floor(500, "#1a222a", "#27313b", 150)
    out += monitor_wall(120, 200, 5, 3)
    out += [poly([120, 420, 660, 420, 700, 500, 80, 500], "#1b242e")]
    out += light_cone(860, 172, 500, alpha=0.06)
    out += [rect(1010, 250, 150, 250, "#10161d"), rect(1000, 240, 170, 10, METAL_DARK)]
    return out


def security_fore():
    """The console in front of the monitors."""
    return [rect(60, 430, 620, 16, METAL), rect(70, 446, 600, 70, METAL_DARK)] + \
        [rect(100 + i * 70, 434, 40, 6, POSITIVE if i % 3 == 0 else AMBER, alpha=0.8) for i in range(8)]


def elevator_hall():
    out = wall("#232e3a") + ceiling(182, "#1a232d")
    out += floor(500, "#1c242d", "#29343f", 140)
    out += light_cone(300, 182, 500, alpha=0.05) + light_cone(580, 182, 500, alpha=0.07)
    out += elevator(700, 250, 180)
    out += plant(1040) + plant(-100)
    out += [rect(120, 260, 200, 130, "#2e3b4a"), rect(130, 270, 180, 110, "#3f5266", alpha=0.6)]
    return out


def lobby():
    """The top floor: an elevator on the left, a wide lobby to the right."""
    out = wall("#2a3542") + ceiling(154, "#1d2630", "#5e5a4a")
    out += window_view(420, 200, 260, 220, 51, panes=2) + window_view(1000, 200, 260, 220, 52, panes=2)
    out += floor(500, "#2a2f36", "#3a4049", 120)
    out += [rect(X0, 500, W, 6, BRASS, alpha=0.25)]
    out += elevator(40, 250, 200)
    out += light_cone(560, 154, 500, alpha=0.06) + light_cone(840, 154, 500, alpha=0.06)
    out += plant(330) + plant(960, s=1.1)
    return out


def top_corridor():
    out = wall("#27323f") + ceiling(162, "#1c252f", "#5e5a4a")
    out += floor(500, "#262b33", "#353b45", 110)
    for x in range(-260, 1460, 260):
        out += [rect(x, 250, 110, 250, "#1a222b"), rect(x, 250, 110, 250, "none", stroke=WOOD_DARK, strokeWidth=6),
                ell(x + 92, 370, 8, 8, BRASS)]
        out += light_cone(x + 185, 162, 500, 30, 180, alpha=0.06)
    out += [rect(-320, 230, 80, 270, WOOD_DARK)]
    return out


def boss_office():
    out = wall("#2b2a30") + ceiling(144, "#1f1e24", "#5e4a32")
    out += window_view(-300, 160, 480, 340, 61, panes=3)
    out += floor(500, "#3a2e26", "#4a3b30", 90)
    out += [rect(X0, 500, W, 5, WOOD_DARK), ell(300, 496, 520, 40, "#5c2f2a", alpha=0.8)]
    out += light_cone(560, 144, 500, alpha=0.07)
    out += vault(930, 330, 130)
    out += [rect(230, 220, 90, 120, WOOD_DARK), rect(238, 228, 74, 104, "#3f5266"), ell(250, 250, 50, 50, AMBER,
                                                                                         alpha=0.35)]
    return out


def boss_desk():
    return [rect(420, 410, 300, 18, WOOD), rect(430, 428, 280, 72, WOOD_DARK), rect(540, 440, 60, 40, WOOD),
            rect(560, 396, 40, 14, "#1a1a1a"), ell(640, 380, 22, 30, GLOW, alpha=0.4), rect(646, 396, 10, 14,
                                                                                       BRASS)]


def facade():
    """Outside the tower's top floor: its glass face and the city far below."""
    out = sky("#05080d", "#1c2631") + stars(8, 30, 100) + moon(1000, 60, 26)
    out += skyline(860, 71, "#121920", 0.14, 120, 360, 60, 130, 0.8)
    out += [rect(200, -220, 700, 1080, "#1c2733")]
    for i in range(30):
        out.append(rect(206, -210 + i * 36, 688, 4, METAL_DARK))
    for k in range(5):
        out.append(rect(200 + k * 140, -220, 6, 1080, METAL_DARK))
    out += [rect(340, 90, 420, 220, "#2b2a30"), rect(340, 90, 420, 220, "none", stroke=METAL, strokeWidth=6),
            rect(350, 230, 400, 80, "#3a2e26"), rect(470, 150, 120, 80, WOOD_DARK, alpha=0.6),
            rect(340, 310, 420, 14, METAL)]
    return out


def city_below():
    """The city from high above, for the parachute."""
    out = sky("#05080d", "#2a3440") + stars(9, 60, 200) + moon(160, 80, 30)
    out += skyline(520, 81, "#141b24", 0.14, 60, 200, 50, 110, 0.6)
    out += [rect(X0, 470, W, Y1 - 470, "#0f141b")]
    rnd = _Rand(13)
    for r in range(8):
        y = 480 + r * 46
        out.append(rect(X0, y, W, 3, AMBER, alpha=0.35))
        for _ in range(16):
            x = rnd.uniform(X0, X1)
            out.append(rect(x, y + 8, rnd.uniform(20, 60), rnd.uniform(16, 30), "#1b2430"))
            out.append(rect(x + 4, y + 12, 6, 5, BRASS, alpha=0.8))
    out += [poly([X0, 700, 400, 560, 900, 600, X1, 540, X1, Y1, X0, Y1], "#1b3447", alpha=0.8)]
    return out

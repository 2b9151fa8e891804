"""The sets and props of the story films, as functions that return shapes in
the house style (assets/movie/STYLE.md): skies as gradients, buildings in
night or dusk with only their lit windows drawn, the scene palette for
walls, floors, water and fire. Each set is drawn in its own space, where a
still camera shows x 0..1136, y 0..640; sets larger than that are for the
camera to travel over.
"""
import math
import random

from figure import (AMBER, BRASS, BRICK, BRICK_DARK, CONCRETE, CONCRETE_DARK, DANGER, DARK, DUSK, FIRE, FIRE_HOT,
                    GLASS, GRASS, GRASS_DARK, LIGHT, METAL, METAL_DARK, NIGHT, SAND, SKY_DAY, SKY_DUSK, SMOKE,
                    STEEL, WATER, WATER_DEEP, WOOD, WOOD_DARK, ell, line, poly, rect, rrect)

STREET = '#2b2b2b'
NIGHT_SKY = ['#0c1118', '#2a3440']


def grad(stops, angle=90):
    return {'type': 'linear', 'angle': angle, 'stops': stops}


def sky(x, y, w, h, top, bottom):
    return rect(x, y, w, h, gradient=grad([[0, top], [1, bottom]]))


def lit_windows(rng, x, y, cols, rows, w, h, gx, gy, share, dark=None):
    """A grid of windows: only the lit ones drawn (brass), or every one in
    `dark` with the lit ones over it."""
    out = []
    for r in range(rows):
        for c in range(cols):
            wx, wy = x + c * (w + gx), y + r * (h + gy)
            if rng.random() < share:
                out.append(rect(wx, wy, w, h, BRASS, alpha=0.85))
            elif dark:
                out.append(rect(wx, wy, w, h, dark))
    return out


def building(rng, x, base, w, h, color, win=(10, 14, 8, 12), share=0.3, roof=None):
    out = [rect(x, base - h, w, h, color)]
    ww, wh, gx, gy = win
    cols = max(1, int((w - 2 * gx) // (ww + gx)))
    rows = max(1, int((h - 3 * gy) // (wh + gy)))
    left = x + (w - (cols * ww + (cols - 1) * gx)) / 2
    out += lit_windows(rng, left, base - h + 2 * gy, cols, rows, ww, wh, gx, gy, share)
    if roof == 'antenna':
        out.append(line([x + w * 0.6, base - h, x + w * 0.6, base - h - 40], color, 3))
        out.append(ell(x + w * 0.6 - 3, base - h - 44, 6, 6, DANGER))
    elif roof == 'tank':
        out += [rect(x + w * 0.2, base - h - 24, 26, 24, color), line([x + w * 0.2 + 4, base - h, x + w * 0.2 + 4, base - h - 4], color, 2)]
    elif roof == 'step':
        out.append(rect(x + w * 0.25, base - h - 30, w * 0.5, 30, color))
    return out


def skyline(seed, x0, x1, base, hmin, hmax, color, share, win, wmin=60, wmax=150, roofs=True):
    rng = random.Random(seed)
    out = []
    x = x0
    while x < x1:
        w = rng.randint(wmin, wmax)
        h = rng.randint(hmin, hmax)
        roof = rng.choice([None, None, 'antenna', 'tank', 'step']) if roofs else None
        out += building(rng, x, base, w, h, color, win, share, roof)
        x += w + rng.randint(0, 14)
    return out


def stars(seed, x, y, w, h, n):
    rng = random.Random(seed)
    return [ell(x + rng.random() * w, y + rng.random() * h, 2.2, 2.2, LIGHT, alpha=0.35 + 0.4 * rng.random())
            for _ in range(n)]


def moon(x, y, r):
    return [ell(x - r * 2.2, y - r * 2.2, r * 4.4, r * 4.4, BRASS, alpha=0.08),
            ell(x - r * 1.5, y - r * 1.5, r * 3, r * 3, BRASS, alpha=0.1),
            ell(x - r, y - r, 2 * r, 2 * r, BRASS), ell(x - r * 0.4, y - r * 0.5, r * 0.5, r * 0.4, '#d8c89a'),
            ell(x + r * 0.2, y + r * 0.1, r * 0.35, r * 0.3, '#d8c89a')]


# ---- the night city (intro, opening) ----------------------------------------------
CITY_W = 2400


def city_sky():
    return ([sky(-400, -40, CITY_W + 800, 740, NIGHT_SKY[0], NIGHT_SKY[1])] + stars(3, -400, -40, CITY_W + 800, 400, 60)
            + moon(1500, 40, 34))


def city_far():
    return skyline(11, -400, CITY_W + 400, 520, 120, 300, '#222c38', 0.22, (6, 8, 6, 8), 50, 120)


def city_mid():
    return skyline(12, -400, CITY_W + 400, 600, 160, 380, '#19212c', 0.3, (10, 12, 8, 10), 80, 170)


def city_near():
    """The street and the near blocks; Radiv's building on the right with his
    window (lit, curtain half open) at 1808, 246 (its centre)."""
    rng = random.Random(21)
    out = [rect(-400, 600, CITY_W + 800, 300, STREET), rect(-400, 596, CITY_W + 800, 8, '#3a3f46')]
    out += [rect(x, 676, 60, 5, '#b8bcc0', alpha=0.5) for x in range(-380, CITY_W + 400, 140)]
    for x, w, h in ((-300, 260, 420), (120, 230, 330), (520, 300, 460), (980, 240, 380)):
        out += building(rng, x, 600, w, h, '#141b24', (22, 28, 16, 20), 0.28)
    # Radiv's building: brick, with fire escapes.
    bx, bw, bh = 1560, 520, 560
    out += [rect(bx, 600 - bh, bw, bh, '#3a2622'), rect(bx - 8, 600 - bh - 10, bw + 16, 14, '#2a1c19')]
    for r in range(6):
        for c in range(5):
            wx, wy = bx + 40 + c * 96, 600 - bh + 40 + r * 86
            lit = (r, c) in ((2, 2), (0, 4), (3, 0), (4, 3), (1, 1))
            out += [rect(wx - 4, wy - 4, 52, 64, '#2a1c19'),
                    rect(wx, wy, 44, 56, BRASS if lit else '#10161e', alpha=0.85 if lit else 1)]
            if lit:
                out.append(rect(wx, wy, 14, 56, '#8a4a3a', alpha=0.8))
            if (r, c) == (2, 2):
                # Radiv at his window, a shape against the lamplight.
                out += [ell(wx + 22, wy + 22, 12, 14, '#2a1c19'), rrect(wx + 16, wy + 34, 26, 22, 8, '#2a1c19')]
    out += [rect(bx + 20, 600 - bh + 118 + 86 * k, 150, 4, '#2b2b2b') for k in range(5)]
    out += [line([bx + 20 + 30 * k, 600 - bh + 118, bx + 20 + 30 * k, 600 - bh + 118 + 86 * 4], '#2b2b2b', 2)
            for k in range(6)]
    for x in range(-250, CITY_W + 300, 380):
        out += street_lamp(x, 600)
    return out


def street_lamp(x, base, h=150):
    return [rect(x - 3, base - h, 6, h, STREET), line([x, base - h, x + 30, base - h], STREET, 5),
            rect(x + 20, base - h, 22, 8, STREET), poly([x + 22, base - h + 8, x + 40, base - h + 8, x + 70, base, x - 8, base],
                                                        BRASS, alpha=0.07),
            ell(x + 24, base - h + 6, 14, 6, BRASS)]


def headlights_car(color='#46525e'):
    """A small car seen at night, moving right: body, lit windows, beams."""
    return [poly([60, -14, 260, -30, 260, 6, 60, 2], BRASS, alpha=0.12),
            rrect(-50, -22, 110, 20, 6, color), poly([-30, -22, -18, -38, 22, -38, 38, -22], color),
            poly([-24, -23, -15, -35, 0, -35, 0, -23], '#0c1118'), poly([4, -23, 4, -35, 20, -35, 31, -23], '#0c1118'),
            ell(-40, -8, 18, 18, DARK), ell(26, -8, 18, 18, DARK), ell(54, -18, 8, 6, BRASS), rect(-50, -18, 4, 5, DANGER)]


def cloud(w=260, alpha=0.25, color='#3f5266'):
    return [ell(0, 10, w, 36, color, alpha=alpha), ell(w * 0.2, -6, w * 0.45, 40, color, alpha=alpha),
            ell(w * 0.5, 0, w * 0.35, 30, color, alpha=alpha)]


# ---- Radiv's apartment ------------------------------------------------------------

APT_FLOOR = 470


def apartment_back():
    """The room at night, behind Radiv: wall, the big window onto the city,
    the door on the left, a lamp, shelves, the armchair's back and seat."""
    rng = random.Random(31)
    out = [rect(-200, -100, 1600, APT_FLOOR + 100, '#243040'),
           *[rect(x, -100, 3, APT_FLOOR + 100, '#1f2a38') for x in range(-190, 1400, 46)],
           rect(-200, APT_FLOOR - 14, 1600, 14, '#1a222c'),
           rect(-200, APT_FLOOR, 1600, 300, gradient=grad([[0, WOOD_DARK], [1, '#2e251a']])),
           *[line([x, APT_FLOOR, x - 90, 800], '#3a2e20', 2) for x in range(-200, 1500, 110)]]
    # The window onto the city, moonlit.
    wx, wy, ww, wh = 560, 60, 420, 300
    out += [rect(wx - 14, wy - 14, ww + 28, wh + 28, WOOD_DARK),
            sky(wx, wy, ww, wh, '#0c1118', '#2a3440'), *moon(wx + 330, wy + 60, 18),
            *stars(32, wx, wy, ww, 120, 14)]
    out += skyline(33, wx, wx + ww - 20, wy + wh, 70, 190, '#19212c', 0.35, (6, 8, 6, 8), 30, 70, roofs=False)
    out += [rect(wx + ww / 2 - 5, wy, 10, wh, WOOD_DARK), rect(wx, wy + wh / 2 - 5, ww, 10, WOOD_DARK),
            rect(wx - 24, wy + wh + 8, ww + 48, 12, WOOD_DARK)]
    out += [poly([wx - 30, wy - 30, wx + 40, wy - 30, wx + 20, wy + wh + 20, wx - 40, wy + wh + 20], '#3f5266'),
            poly([wx + ww - 40, wy - 30, wx + ww + 30, wy - 30, wx + ww + 40, wy + wh + 20, wx + ww - 20, wy + wh + 20],
                 '#3f5266'),
            rect(wx - 50, wy - 40, ww + 100, 10, METAL_DARK)]
    # Moonlight on the floor.
    out.append(poly([wx + 40, wy + wh + 20, wx + ww - 30, wy + wh + 20, wx + ww + 160, APT_FLOOR + 150,
                     wx + 120, APT_FLOOR + 150], GLASS, alpha=0.06))
    # The door (left) with its frame; shut.
    out += [rect(60, 120, 150, APT_FLOOR - 120, '#1a222c'), rect(70, 130, 130, APT_FLOOR - 130, WOOD_DARK),
            rect(84, 150, 102, 120, '#54432e'), rect(84, 290, 102, 150, '#54432e'), ell(180, 300, 10, 10, BRASS)]
    # A shelf with books and a framed photo.
    out += [rect(280, 150, 200, 8, WOOD_DARK)]
    x = 290
    for k in range(9):
        w = rng.randint(10, 16)
        h = rng.randint(36, 50)
        out.append(rect(x, 150 - h, w, h, rng.choice(['#6b4e3a', '#3e5c45', '#46525e', '#8a4a3a', '#5c7590'])))
        x += w + 2
    out += [rect(430, 104, 40, 46, WOOD), rect(434, 108, 32, 38, '#7fa9cc'), ell(442, 116, 16, 16, '#e0b48a')]
    # The floor lamp on the right and its warm light.
    out += [ell(960, 60, 190, 190, AMBER, alpha=0.08), ell(1000, 100, 110, 110, AMBER, alpha=0.1),
            ell(900, APT_FLOOR - 20, 300, 60, AMBER, alpha=0.1),
            rect(1050, 160, 6, APT_FLOOR - 160, DARK), ell(1026, APT_FLOOR - 8, 54, 14, DARK),
            poly([1020, 160, 1086, 160, 1072, 110, 1034, 110], AMBER)]
    # The armchair: back and seat (Radiv sits at x 330, seat 250 px above the floor... in person units).
    out += armchair_back(300)
    return out


CHAIR, CHAIR_DARK = '#3e5c45', '#2f4a37'


def armchair_back(x):
    """The armchair's back and seat, for a man of scale 2.1 sitting at x."""
    f = APT_FLOOR
    return [rrect(x - 78, f - 210, 58, 190, 22, CHAIR_DARK), rrect(x - 70, f - 62, 170, 44, 14, CHAIR),
            rect(x - 60, f - 22, 10, 22, DARK), rect(x + 80, f - 22, 10, 22, DARK)]


def armchair_front(x):
    """The near armrest, before his hip."""
    f = APT_FLOOR
    return [rrect(x - 56, f - 96, 110, 30, 12, '#4a6b52'), rrect(x - 48, f - 72, 22, 52, 8, CHAIR)]


def coffee_table(x):
    f = APT_FLOOR
    return [rect(x, f - 64, 240, 12, WOOD), rect(x + 6, f - 52, 228, 5, WOOD_DARK),
            rect(x + 14, f - 52, 9, 52, WOOD_DARK), rect(x + 216, f - 52, 9, 52, WOOD_DARK),
            rect(x + 150, f - 90, 18, 26, GLASS, alpha=0.6), rect(x + 151, f - 78, 16, 13, AMBER, alpha=0.7),
            ell(x + 186, f - 70, 34, 8, '#5a5f66'), rect(x + 90, f - 72, 50, 8, LIGHT),
            rect(x + 94, f - 76, 46, 4, '#d8d2c0')]


def rug():
    return [ell(180, APT_FLOOR + 40, 700, 90, '#5a2a22', alpha=0.8), ell(210, APT_FLOOR + 50, 640, 70, '#6e3a2e', alpha=0.8)]


def door_open(alpha=1.0):
    """The door ajar with the corridor's light."""
    return [rect(70, 130, 130, APT_FLOOR - 130, '#e8d9a8', alpha=0.35), poly([70, 130, 110, 120, 110, APT_FLOOR + 10, 70, APT_FLOOR],
                                                                             WOOD_DARK),
            poly([70, APT_FLOOR, 200, APT_FLOOR, 340, APT_FLOOR + 120, 40, APT_FLOOR + 120], BRASS, alpha=0.12)]


# ---- phones ----------------------------------------------------------------------

def phone(screen, ring=False):
    """A smartphone lying on its back, seen from the side-top: 64 x 16."""
    out = [rrect(-32, -6, 64, 12, 4, '#0c0f14'), rrect(-30, -8, 60, 10, 4, '#1a1a1a')]
    if screen:
        out += [rrect(-27, -7, 54, 7, 2, screen)]
    if ring:
        out += [ell(-22, -6.5, 7, 5, '#4caf6a'), ell(15, -6.5, 7, 5, DANGER)]
    return out


def phone_in_hand():
    """The phone held to the ear (it shows its back)."""
    return [rrect(-3.5, -11, 7, 22, 2, '#0c0f14'), rrect(-2.5, -9.5, 5, 3, 1, '#3a3f46')]


def ring_waves():
    return [ell(-20, -20, 40, 40, 'none', stroke=BRASS, strokeWidth=3),
            ell(-34, -34, 68, 68, 'none', stroke=BRASS, strokeWidth=2, strokeAlpha=0.6)]


# ---- the bar ---------------------------------------------------------------------

BAR_FLOOR = 520


def bar_back():
    rng = random.Random(41)
    out = [rect(-300, -100, 1800, BAR_FLOOR + 100, BRICK)]
    out += [rect(-300, y, 1800, 2, BRICK_DARK) for y in range(-90, BAR_FLOOR, 26)]
    for r, y in enumerate(range(-90, BAR_FLOOR, 26)):
        # No joints where the mirror and its shelves hide the wall.
        out += [rect(x + (r % 2) * 32, y, 2, 26, BRICK_DARK) for x in range(-300, 1500, 64)
                if not (40 < x + (r % 2) * 32 < 1060 and 60 < y < 330)]
    # Mirror and shelves of bottles behind the counter, lit from below.
    out += [rect(60, 70, 980, 250, '#3a2622'), rect(76, 84, 948, 222, '#2a3440'),
            rect(76, 84, 948, 222, gradient=grad([[0, '#2a3440'], [1, '#5c4a3a']]))]
    for sy in (170, 250, 320):
        out.append(rect(60, sy, 980, 8, WOOD_DARK))
        x = 80
        while x < 1010:
            kind = rng.random()
            col = rng.choice(['#3e5c45', '#8a6d4a', '#6b4e3a', '#a9c4d6', '#c9862a', '#8a4a3a'])
            if kind < 0.7:
                h = rng.randint(40, 58)
                out += [rrect(x, sy - h, 16, h, 5, col, alpha=0.9), rect(x + 5, sy - h - 12, 6, 14, col, alpha=0.9),
                        rect(x + 3, sy - h + 14, 10, 14, LIGHT, alpha=0.7)]
                x += 22
            else:
                out += [rect(x, sy - 20, 14, 20, GLASS, alpha=0.6)]
                x += 20
            x += rng.randint(0, 8)
    # A neon cocktail glass on the brick.
    out += [poly([1160, 90, 1260, 90, 1210, 150], 'none', stroke=DANGER, strokeWidth=5),
            line([1210, 150, 1210, 200], DANGER, 5), line([1180, 202, 1240, 202], DANGER, 5),
            ell(1236, 80, 16, 16, 'none', stroke=FIRE, strokeWidth=4), line([1200, 110, 1250, 60], FIRE, 3),
            ell(1140, 50, 140, 170, DANGER, alpha=0.08)]
    # A framed picture and a clock at the left.
    out += [rect(-180, 110, 150, 110, WOOD_DARK), rect(-172, 118, 134, 94, '#7fa9cc'),
            poly([-172, 212, -120, 150, -90, 180, -60, 160, -38, 212], GRASS_DARK),
            ell(-130, 300, 60, 60, LIGHT), ell(-102, 328, 6, 6, DARK), line([-100, 330, -100, 308], DARK, 3),
            line([-100, 330, -86, 338], DARK, 3)]
    # The floor.
    out += [rect(-300, BAR_FLOOR, 1800, 200, '#3a2e20')]
    out += [rect(x, BAR_FLOOR, 60, 200, '#2e251a') for x in range(-300, 1500, 120)]
    return out


def bar_counter():
    """The counter, its top and the brass foot rail (before the bartender's legs)."""
    return [rect(-300, 360, 1500, 22, WOOD), rect(-300, 382, 1500, 10, WOOD_DARK),
            rect(-290, 392, 1480, BAR_FLOOR - 392, '#4a3524'),
            *[rect(x, 404, 130, BAR_FLOOR - 430, '#553d29') for x in range(-280, 1200, 160)],
            rect(-300, BAR_FLOOR - 40, 1500, 6, AMBER), rect(-300, BAR_FLOOR - 34, 1500, 3, '#9c6418')]




def bar_lamp():
    """A lamp hanging 120 px below its hook at 0, 0, with its cone of light."""
    return [line([0, 0, 0, 120], DARK, 2), poly([-26, 144, 26, 144, 12, 120, -12, 120], '#3e5c45'),
            poly([-26, 144, 26, 144, 120, 470, -120, 470], AMBER, alpha=0.08), ell(-8, 140, 16, 8, BRASS)]


def stool(x):
    return [rect(x - 4, BAR_FLOOR - 120, 8, 120, METAL_DARK), ell(x - 24, BAR_FLOOR - 4, 48, 8, METAL_DARK),
            line([x - 16, BAR_FLOOR - 50, x + 16, BAR_FLOOR - 50], METAL, 4), rrect(x - 28, BAR_FLOOR - 132, 56, 14, 6, DANGER)]


def beer():
    return [rect(-9, -34, 18, 34, AMBER, alpha=0.9), rect(-9, -40, 18, 8, LIGHT), rect(-9, -34, 18, 34, 'none',
                                                                                          stroke=LIGHT, strokeWidth=1.5),
            line([9, -26, 15, -24, 15, -10, 9, -8], LIGHT, 2.5)]


def newspaper():
    """An open newspaper held up, its fold at x 0 (30 x 22 in person units)."""
    return [poly([0, -22, 17, -20, 17, 0, 0, -2], '#e8e2d0'), poly([0, -22, -15, -20, -15, 0, 0, -2], '#f4f1e8'),
            rect(-13, -18, 11, 2.5, '#1a1a1a'), *[rect(-13, -14 + 2.6 * k, 11, 1, '#8c8f94') for k in range(4)],
            rect(2, -17, 6, 6, '#6d7075'), *[rect(2, -9 + 2.6 * k, 13, 1, '#8c8f94') for k in range(3)],
            rect(9, -17, 6, 1, '#8c8f94'), rect(9, -14.5, 6, 1, '#8c8f94')]


def glass_cloth():
    return [rect(-7, -20, 14, 20, GLASS, alpha=0.7), poly([-10, -6, 12, -14, 14, 2, -8, 6], LIGHT)]


def smoke_puff(r=10):
    return [ell(-r, -r, 2 * r, 2 * r, '#8c8f94', alpha=0.5)]


# ---- cars --------------------------------------------------------------------------

def car_body(color, trim=LIGHT):
    """A saloon car seen from the side, facing right, its origin between the
    wheel centres (the wheels are their own children, radius 22); the cabin
    is pillars, roof and tinted glass, so the people inside show."""
    dark = '#0c1118'
    return [poly([-70, -48, -48, -77, -6, -77, -6, -48], GLASS, alpha=0.28),
            poly([0, -48, 0, -77, 40, -77, 64, -48], GLASS, alpha=0.28),
            poly([-54, -84, 46, -84, 48, -77, -50, -77], color),
            poly([64, -50, 76, -46, 48, -84, 40, -80], color), rect(-6, -80, 7, 34, color),
            poly([-80, -46, -68, -50, -46, -80, -54, -84], color),
            rrect(-120, -50, 240, 36, 12, color),
            ell(-96, -24, 52, 52, dark), ell(44, -24, 52, 52, dark),
            rrect(-124, -32, 14, 8, 3, trim), rrect(108, -42, 14, 10, 3, BRASS),
            rect(-122, -42, 6, 10, DANGER), line([-20, -40, -8, -40], trim, 2), line([40, -40, 52, -40], trim, 2),
            rect(-118, -18, 236, 4, '#1a1a1a', alpha=0.5)]


def wheel():
    return [ell(-22, -22, 44, 44, '#1a1a1a'), ell(-13, -13, 26, 26, '#8c8f94'), ell(-5, -5, 10, 10, '#4a5866'),
            rect(-2, -13, 4, 26, '#4a5866'), rect(-13, -2, 26, 4, '#4a5866')]


# ---- the school and the streets (second film) ------------------------------------------

SCHOOL_GROUND = 560


def day_sky(x, w, bottom=500):
    return [sky(x, -200, w, bottom + 200, SKY_DAY[0], SKY_DAY[1]), *cloud_day(x + 200, 60), *cloud_day(x + 900, 20),
            *cloud_day(x + 1600, 80)]


def cloud_day(x, y):
    return [ell(x, y + 10, 200, 40, LIGHT, alpha=0.7), ell(x + 40, y - 10, 100, 50, LIGHT, alpha=0.7),
            ell(x + 110, y, 70, 36, LIGHT, alpha=0.7)]


def tree(x, base, s=1.0):
    return [rect(x - 9 * s, base - 120 * s, 18 * s, 120 * s, WOOD_DARK),
            ell(x - 70 * s, base - 230 * s, 140 * s, 130 * s, GRASS_DARK),
            ell(x - 50 * s, base - 270 * s, 100 * s, 90 * s, GRASS), ell(x - 20 * s, base - 200 * s, 80 * s, 70 * s, GRASS)]


def school():
    """The school seen from across the road: brick front with rows of
    windows, the entrance, a clock, the iron fence with its open gate."""
    g = SCHOOL_GROUND
    # The sky down under the lawn's edge: nothing shows between them beside the school.
    out = day_sky(-400, 2000, g - 36)
    out += [rect(-400, g - 40, 2000, 400, GRASS)]
    out += tree(-240, g - 30, 1.2) + tree(1240, g - 30, 1.3)
    bx, bw, top = 80, 980, 120
    out += [rect(bx, top, bw, g - 40 - top, BRICK)]
    out += [rect(bx, y, bw, 2, BRICK_DARK) for y in range(top + 12, g - 40, 16)]
    out += [poly([bx - 20, top, bx + bw + 20, top, bx + bw, top - 30, bx, top - 30], CONCRETE_DARK),
            rect(bx + 380, top - 90, 220, 70, BRICK), poly([bx + 360, top - 90, bx + 620, top - 90, bx + 490, top - 150], CONCRETE_DARK),
            ell(bx + 460, top - 78, 60, 60, LIGHT), ell(bx + 464, top - 74, 52, 52, 'none', stroke=DARK, strokeWidth=2),
            line([bx + 490, top - 48, bx + 490, top - 68], DARK, 3), line([bx + 490, top - 48, bx + 504, top - 44], DARK, 3)]
    for row in range(2):
        for col in range(8):
            if 3 <= col <= 4 and row == 1:
                continue
            wx, wy = bx + 40 + col * 118, top + 40 + row * 150
            out += [rect(wx - 6, wy - 6, 92, 108, CONCRETE), rect(wx, wy, 80, 96, GLASS, alpha=0.85),
                    rect(wx + 38, wy, 4, 96, CONCRETE), rect(wx, wy + 44, 80, 4, CONCRETE)]
            if (row + col) % 3 == 0:
                out += [rect(wx + 6, wy + 50, 14, 18, '#f2a93b', alpha=0.8), rect(wx + 50, wy + 8, 20, 14, '#4caf6a', alpha=0.8)]
    # The entrance: steps and double doors, open.
    ex = bx + 410
    out += [rect(ex - 20, top + 170, 200, 24, CONCRETE), rect(ex, top + 194, 160, g - 40 - top - 194, '#1a222c'),
            rect(ex, top + 194, 30, g - 40 - top - 194, '#3f5266'), rect(ex + 130, top + 194, 30, g - 40 - top - 194, '#3f5266'),
            rect(ex - 30, g - 52, 220, 12, CONCRETE_DARK), rect(ex - 50, g - 40, 260, 12, CONCRETE)]
    # Pavement and the kerb.
    out += [rect(-400, g - 30, 2000, 90, CONCRETE), *[rect(x, g - 30, 3, 90, CONCRETE_DARK) for x in range(-400, 1600, 90)],
            rect(-400, g + 60, 2000, 10, '#b8bcc0'), rect(-400, g + 70, 2000, 200, SMOKE),
            *[rect(x, g + 140, 80, 6, LIGHT, alpha=0.6) for x in range(-380, 1600, 200)]]
    return out


def school_fence():
    """The iron fence before the school, the gate standing open (x 380..640)."""
    g = SCHOOL_GROUND - 34
    out = [rect(-400, g - 92, 780, 6, METAL_DARK), rect(640, g - 92, 960, 6, METAL_DARK),
           rect(-400, g - 20, 780, 6, METAL_DARK), rect(640, g - 20, 960, 6, METAL_DARK)]
    out += [rect(x, g - 110, 5, 110, METAL_DARK) for x in range(-396, 380, 26)]
    out += [rect(x, g - 110, 5, 110, METAL_DARK) for x in range(644, 1600, 26)]
    out += [rect(366, g - 140, 16, 140, METAL_DARK), rect(640, g - 140, 16, 140, METAL_DARK),
            ell(364, g - 150, 20, 14, METAL), ell(638, g - 150, 20, 14, METAL)]
    # Gate wings swung open towards the viewer (shortened).
    out += [poly([382, g - 100, 430, g - 90, 430, g - 8, 382, g - 4], 'none', stroke=METAL_DARK, strokeWidth=5),
            poly([640, g - 100, 592, g - 90, 592, g - 8, 640, g - 4], 'none', stroke=METAL_DARK, strokeWidth=5)]
    return out


def houses_row(seed, w=1200):
    """Houses behind a lawn along a street; ground line at y 0."""
    rng = random.Random(seed)
    out = []
    x = 0
    while x < w:
        hw = rng.randint(200, 260)
        col = rng.choice(['#c9b28a', '#8fa3b8', '#d8c08a', '#a9b4c0', '#b07a52'])
        roof = rng.choice(['#6e3a2e', '#4a5866', '#5e4a32'])
        out += house(x, 0, hw, 150, col, roof, rng)
        out += tree(x + hw + 30, 0, 0.7)
        x += hw + 90
    return out


def house(x, base, w, h, color, roof, rng=None, door=True):
    out = [rect(x, base - h, w, h, color), poly([x - 16, base - h, x + w + 16, base - h, x + w / 2, base - h - 70], roof)]
    out += [rect(x + 24, base - h + 30, 46, 44, LIGHT), rect(x + 28, base - h + 34, 38, 36, GLASS),
            rect(x + w - 70, base - h + 30, 46, 44, LIGHT), rect(x + w - 66, base - h + 34, 38, 36, GLASS)]
    if door:
        out += [rect(x + w / 2 - 18, base - 70, 36, 70, WOOD_DARK), ell(x + w / 2 + 8, base - 38, 5, 5, BRASS)]
    return out


def street_strip(w=2400, y=0):
    return [rect(-200, y - 40, w + 400, 44, GRASS), rect(-200, y, w + 400, 50, CONCRETE),
            *[rect(x, y, 3, 50, CONCRETE_DARK) for x in range(-200, w + 200, 80)],
            rect(-200, y + 50, w + 400, 8, '#b8bcc0'), rect(-200, y + 58, w + 400, 170, SMOKE),
            *[rect(x, y + 136, 70, 6, LIGHT, alpha=0.6) for x in range(-200, w + 200, 180)]]


# ---- the family home --------------------------------------------------------------

HOME_GROUND = 520


def home():
    """A family house in the late afternoon: porch and front door (the door
    itself is its own child), warm windows, lawn, path, drive and fence."""
    g = HOME_GROUND
    out = [sky(-400, -200, 2000, 800, '#6f95b8', '#e0c9a0'), *cloud_day(-100, 40), *cloud_day(900, 70)]
    out += [rect(-400, g - 20, 2000, 400, GRASS), rect(-400, g + 40, 2000, 400, GRASS_DARK)]
    out += tree(-150, g - 10, 1.3)
    hx, hw, hh = 240, 640, 260
    out += [rect(hx, g - hh, hw, hh, '#d8c08a')]
    out += [rect(hx, y, hw, 2, '#c0a874') for y in range(g - hh + 10, g, 14)]
    out += [poly([hx - 40, g - hh, hx + hw + 40, g - hh, hx + hw - 80, g - hh - 130, hx + 80, g - hh - 130], '#6e3a2e'),
            rect(hx + hw - 170, g - hh - 170, 46, 80, BRICK), rect(hx + hw - 176, g - hh - 176, 58, 10, BRICK_DARK)]
    for wx in (hx + 40, hx + 470):
        out += [rect(wx - 8, g - hh + 50, 136, 116, LIGHT), rect(wx, g - hh + 58, 120, 100, '#f2d08a'),
                rect(wx + 58, g - hh + 58, 4, 100, LIGHT), rect(wx, g - hh + 104, 120, 4, LIGHT),
                rect(wx - 14, g - hh + 50, 10, 116, '#3e5c45'), rect(wx + 124, g - hh + 50, 10, 116, '#3e5c45')]
    # Porch: roof on posts, steps, the doorway (dark; the door is a child).
    dx = hx + 280
    out += [rect(dx - 90, g - 200, 260, 14, '#6e3a2e'), rect(dx - 80, g - 186, 10, 170, LIGHT), rect(dx + 150, g - 186, 10, 170, LIGHT),
            rect(dx, g - 160, 80, 150, '#3a2a1c'), rect(dx - 100, g - 16, 280, 16, CONCRETE),
            rect(dx - 80, g, 240, 12, CONCRETE_DARK), ell(dx + 92, g - 110, 10, 16, BRASS, alpha=0.9)]
    # Path to the pavement, the drive on the right.
    out += [poly([dx - 20, g + 12, dx + 100, g + 12, dx + 160, g + 130, dx - 80, g + 130], SAND)]
    out += [poly([hx + hw + 20, g - 20, hx + hw + 240, g - 20, hx + hw + 380, g + 130, hx + hw + 40, g + 130], CONCRETE)]
    out += [rect(-400, g + 130, 2000, 60, CONCRETE), rect(-400, g + 190, 2000, 8, '#b8bcc0'), rect(-400, g + 198, 2000, 200, SMOKE)]
    return out


def home_front():
    """The picket fence and a flower bed before the house."""
    g = HOME_GROUND + 120
    out = [rect(-400, g - 40, 780, 6, LIGHT), rect(-400, g - 16, 780, 6, LIGHT)]
    out += [poly([x, g, x, g - 56, x + 7, g - 64, x + 14, g - 56, x + 14, g], LIGHT) for x in range(-400, 380, 26)]
    out += [rect(700, g - 40, 160, 6, LIGHT), rect(700, g - 16, 160, 6, LIGHT)]
    out += [poly([x, g, x, g - 56, x + 7, g - 64, x + 14, g - 56, x + 14, g], LIGHT) for x in range(700, 860, 26)]
    out += [ell(x, g - 84, 18, 18, c) for x, c in ((60, DANGER), (110, AMBER), (170, '#d98ad0'), (230, DANGER))]
    return out


def front_door():
    return [rect(0, 0, 80, 150, '#8a4a3a'), rect(10, 12, 60, 50, '#6e3a2e'), rect(10, 74, 60, 64, '#6e3a2e'),
            ell(64, 76, 8, 8, BRASS)]


# ---- the pier at dusk (third film) -------------------------------------------------------

SEA = 360


# The pier's sets reach from x -800: the first shot's camera looks as far
# left as -470.
def dusk_sky():
    out = [sky(-800, -40, 3400, SEA + 40, SKY_DUSK[0], SKY_DUSK[1])]
    out += [ell(1180, SEA - 130, 260, 260, FIRE, alpha=0.18), ell(1240, SEA - 70, 140, 140, FIRE_HOT, alpha=0.9),
            ell(1250, SEA - 60, 120, 120, FIRE)]
    out += [ell(x, y, w, 16, '#c9862a', alpha=0.35) for x, y, w in ((200, 120, 300), (700, 80, 220), (1500, 140, 360), (2200, 100, 260))]
    return out


def sea():
    out = [rect(-800, SEA, 3400, 320, gradient=grad([[0, '#3f6a82'], [0.4, WATER], [1, WATER_DEEP]]))]
    # The far shore and hills.
    out += [poly([-800, SEA, -800, SEA - 24, -400, SEA - 40, -200, SEA - 70, 200, SEA - 30, 500, SEA - 50, 800, SEA - 14, 900, SEA], '#3d4a3a'),
            poly([1700, SEA, 1900, SEA - 60, 2300, SEA - 90, 2600, SEA - 40, 2600, SEA], '#3d4a3a')]
    out += [rect(2000, SEA - 130, 20, 90, LIGHT), poly([1994, SEA - 130, 2026, SEA - 130, 2010, SEA - 152], DANGER),
            ell(2004, SEA - 126, 12, 8, BRASS)]
    # The sun's road on the water.
    out += [rect(1190 + (k % 3) * 20, SEA + 8 + k * 14, 120 - k * 4, 4, FIRE, alpha=0.55 - k * 0.03) for k in range(14)]
    return out


def waves(seed, w=3000, rows=8):
    rng = random.Random(seed)
    out = []
    for r in range(rows):
        y = SEA + 20 + r * r * 6 + r * 14
        x = -400 + rng.randint(0, 120)
        while x < w - 400:
            ww = rng.randint(30, 80) * (1 + r * 0.2)
            out.append(line([x, y, x + ww * 0.5, y - 3, x + ww, y], LIGHT, 1.5 + r * 0.25, strokeAlpha=0.5))
            x += ww + rng.randint(60, 200)
    return out


def pier():
    """The wooden pier running out from the left; its deck at y 470, the far
    end at x 1300 (posts into the water, a lamp, rope, bollards)."""
    top = 470
    out = [rect(-600, top + 16, 1900, 18, WOOD_DARK)]
    out += [rect(x, top + 24, 16, 200, '#4a3a28') for x in range(-580, 1300, 140)]
    out += [rect(-600, top, 1900, 18, WOOD)]
    out += [rect(x, top, 2, 18, WOOD_DARK) for x in range(-600, 1300, 34)]
    out += [rect(1280, top - 10, 22, 230, '#4a3a28')]
    for bx in (200, 820):
        out += [rrect(bx, top - 16, 22, 18, 4, '#2b2b2b'), rect(bx - 4, top - 20, 30, 6, '#2b2b2b')]
    out += [rect(-200, top - 170, 8, 170, '#2b2b2b'), rect(-210, top - 180, 28, 14, '#2b2b2b'), ell(-202, top - 168, 12, 10, BRASS)]
    return out




def moored_boat(color, w=160):
    return [poly([0, 0, w, 0, w - 20, 26, 16, 26], color), rect(0, -4, w, 6, LIGHT),
            rect(w * 0.35, -30, w * 0.3, 28, LIGHT), rect(w * 0.38, -26, w * 0.24, 12, GLASS, alpha=0.8)]


def gull():
    return [line([-12, 0, -5, -5, 0, 0, 5, -5, 12, 0], LIGHT, 2.5)]


def family_boat_back():
    """The family's motorboat: what lies behind the man at the helm (the
    cabin's back wall and seats)."""
    return [rect(60, -74, 110, 66, '#e8e2d0'), rect(70, -68, 90, 22, GLASS, alpha=0.7), rect(30, -18, 190, 14, '#c9b28a')]


def family_boat():
    """The hull in front of him (the `boat` the film names): white with a red
    stripe, the windscreen, the outboard motor at the stern (left)."""
    return [poly([-10, -22, 280, -22, 300, -30, 270, 18, 20, 20], LIGHT),
            poly([-10, -8, 290, -8, 286, 0, -6, 2], DANGER),
            poly([-10, -22, 280, -22, 300, -30, 296, -26, 0, -18], '#c9c4b4'),
            poly([176, -22, 206, -60, 214, -60, 196, -22], GLASS, alpha=0.6), line([176, -22, 206, -60], METAL, 3),
            rect(-34, -40, 26, 40, '#2b2b2b'), rect(-30, 0, 8, 26, '#2b2b2b'), rect(-36, -44, 30, 8, METAL_DARK),
            rect(120, 4, 28, 8, '#1a1a1a', alpha=0.0)]


def wake():
    return [ell(-60, -6, 80, 14, LIGHT, alpha=0.7), ell(-140, -4, 90, 10, LIGHT, alpha=0.45),
            ell(-240, -2, 110, 8, LIGHT, alpha=0.25)]


def _star(r_out, r_in, n, phase=0.0, squash=1.0):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.pi * k / n + phase
        pts += [round(r * math.cos(a), 1), round(r * math.sin(a) * squash, 1)]
    return pts


def fireball():
    """A blast: jagged tongues of flame round a white-hot core."""
    return [poly(_star(70, 38, 11, 0.1, 0.85), FIRE_HOT), poly(_star(52, 30, 9, 0.4, 0.85), FIRE),
            ell(-26, -22, 52, 44, '#fff2b0'), ell(-40, -10, 30, 26, FIRE, alpha=0.8)]


def flames():
    """Burning wreckage on the water."""
    return [poly([-40, 0, -30, -30, -18, -12, -8, -46, 4, -16, 16, -38, 26, -10, 38, -26, 44, 0], FIRE_HOT),
            poly([-26, 0, -16, -20, -6, -6, 4, -28, 14, -6, 24, -18, 30, 0], FIRE), rect(-44, -2, 90, 8, '#2b2b2b')]


def smoke_cloud():
    return [ell(-50, -40, 100, 80, SMOKE, alpha=0.85), ell(-30, -60, 70, 60, '#4a4f56', alpha=0.85),
            ell(0, -44, 60, 50, SMOKE, alpha=0.85)]


def debris(kind):
    if kind == 0:
        return [poly([-14, -4, 12, -6, 14, 4, -12, 6], LIGHT)]
    if kind == 1:
        return [poly([-8, -8, 10, -4, 6, 8, -10, 4], DANGER)]
    return [rect(-10, -3, 20, 6, '#2b2b2b')]


def splash():
    return [poly([-40, 0, -26, -60, -12, -20, 0, -90, 12, -24, 28, -64, 40, 0], LIGHT, alpha=0.8)]


def scope_mask():
    """The rifle scope's round view: black around a circle of radius 230 at
    the stage centre, a thin rim and the crosshair. It holds still over the
    stage, so its black reaches just past the stage's edges (a larger shape
    costs the renderer a larger picture when the shot cuts to it)."""
    import math
    pts = [-4, -4, 1140, -4, 1140, 644, -4, 644, -4, 320]
    for k in range(97):
        a = math.pi - 2 * math.pi * k / 96
        pts += [round(568 + 230 * math.cos(a), 2), round(320 + 230 * math.sin(a), 2)]
    pts += [-4, 320]
    return [poly(pts, '#000000'), ell(338, 90, 460, 460, 'none', stroke='#1a1a1a', strokeWidth=8),
            line([338, 320, 548, 320], '#000000', 1.5), line([588, 320, 798, 320], '#000000', 1.5),
            line([568, 90, 568, 300], '#000000', 1.5), line([568, 340, 568, 550], '#000000', 1.5),
            line([338, 320, 398, 320], '#000000', 6), line([738, 320, 798, 320], '#000000', 6),
            line([568, 90, 568, 150], '#000000', 6), line([568, 490, 568, 550], '#000000', 6),
            ell(566, 318, 4, 4, DANGER)]


def black():
    return [rect(-100, -100, 1336, 840, '#000000')]


def white():
    return [rect(-100, -100, 1336, 840, '#fff2b0')]


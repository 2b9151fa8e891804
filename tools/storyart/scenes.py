"""Writes assets/movie/scenes_story.json (the story scenes' backdrops, props
and foregrounds) and the story frames of the mission holder in
assets/movie/mission_run.json (labels and frame children). Run from the
repository root:
    python3 tools/storyart/scenes.py
Every scene covers x -1200..1200, y -800..800 and draws from the scene
palette of assets/movie/STYLE.md.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import *  # noqa: E402,F401,F403


S = {}
FRAMES = {}


def sym(name, d):
    assert name not in S, name
    S[name] = d


def layer(name, shapes, note=None, frames=1):
    sym(name, clip(frames, art=[{'shapes': shapes}], note=note))


def stacked_layer(name, groups, note=None):
    """A layer of many shapes drawn as a stack of pieces, bottom first, each
    its own symbol (`name`_1, _2, ...): each piece is small enough for the
    renderer to keep as a picture and copy while the camera pans, where one
    scene-wide symbol would be filled shape by shape every frame."""
    children = []
    for i, shapes in enumerate(groups, start=1):
        piece = '%s_%d' % (name, i)
        sym(piece, clip(1, art=[{'shapes': shapes}]))
        children.append(dict(depth=i, symbol=piece))
    sym(name, clip(1, children=children, note=note))


def sky(colors, horizon=100):
    return [rect(-1200, -800, 2400, 800 + horizon,
                 gradient={'type': 'linear', 'angle': 90, 'stops': [[0, colors[0]], [1, colors[1]]]})]


def ground(y, color, to=800):
    return [rect(-1200, y, 2400, to - y, color)]


def windows(x, y, cols, rows, w=40, h=46, gx=30, gy=34, lit=(), color=DUSK, litc=BRASS):
    out = []
    for r in range(rows):
        for c in range(cols):
            on = (r * cols + c) in lit
            out.append(rect(x + c * (w + gx), y + r * (h + gy), w, h, litc if on else color, alpha=0.85 if on else 1))
    return out


def tree(x, y, s=1.0, c=GRASS_DARK):
    return [rect(x - 8 * s, y - 90 * s, 16 * s, 90 * s, WOOD_DARK), ell(x - 60 * s, y - 200 * s, 120 * s, 130 * s, c),
            ell(x - 40 * s, y - 240 * s, 80 * s, 80 * s, c)]


def frame(n, label, layers, named=()):
    """Holder frame n: its label and its children, layers first (bottom up),
    then named instances placed at their depths."""
    FRAMES[n] = (label, layers, list(named))


# ---------------------------------------------------------------- frame 3
layer('artstudio_mission_backdrop', sky(SKY_DAY, -200) + [
    rect(-1200, -800, 2400, 880, BRICK),
    *[rect(-1200, y, 2400, 2, BRICK_DARK) for y in range(-780, 80, 24)],
    rect(-520, -460, 460, 360, METAL_DARK), rect(-510, -450, 440, 340, GLASS),
    line([-290, -450, -290, -110], METAL_DARK, 8), line([-510, -280, -70, -280], METAL_DARK, 8),
    rect(120, -420, 180, 240, WOOD), rect(130, -410, 160, 220, '#3b6fd9'), ell(170, -350, 80, 80, FIRE),
    rect(360, -380, 140, 180, WOOD), rect(370, -370, 120, 160, LIGHT), poly([380, -230, 430, -330, 480, -230], GRASS),
    rect(-1200, 80, 2400, 720, WOOD), *[line([x, 80, x - 60, 800], WOOD_DARK, 3) for x in range(-1200, 1300, 120)],
], 'Painter\'s loft: a brick wall, a tall window of daylight, finished canvases and a plank floor from y 80.')
layer('artstudio_mission_props', [
    line([0, 70, 20, -40], WOOD_DARK, 5), line([50, 70, 26, -40], WOOD_DARK, 5), line([24, -40, 24, 70], WOOD_DARK, 4),
    rect(-8, -30, 68, 56, LIGHT, stroke=WOOD_DARK, strokeWidth=3), ell(6, -20, 22, 16, '#3b6fd9'),
    poly([30, 20, 44, -10, 58, 20], GRASS), ell(38, -24, 14, 14, FIRE),
    rect(-300, 20, 70, 60, WOOD_DARK), rect(-296, 24, 62, 52, LIGHT), ell(-280, 34, 24, 20, DANGER),
], 'The easel before him with the picture in progress, a canvas leaning at the wall.')
layer('artstudio_mission_foreground', [
    rect(-1200, -800, 2400, 60, WOOD_DARK), line([-600, -740, -600, -560], DARK, 3), ell(-640, -570, 80, 40, FIRE),
    rect(380, 40, 120, 90, WOOD_DARK), rect(390, 20, 20, 24, '#3b6fd9'), rect(420, 16, 20, 28, DANGER),
    rect(450, 24, 20, 20, FIRE),
], 'A beam and a hanging lamp above, a crate of paint pots on the right.')
frame(3, 'artstudio_mission', ['artstudio_mission_backdrop', 'artstudio_mission_props', 'artstudio_mission_foreground'])

# ---------------------------------------------------------------- frame 13
layer('cafe_mission_backdrop', sky(SKY_DAY, -300) + [
    rect(-1200, -560, 2400, 620, '#c9b79a'), rect(-1200, -560, 2400, 30, BRICK_DARK),
    *windows(-1150, -480, 16, 2, 70, 90, 80, 60),
    rect(-700, -100, 1300, 30, DANGER), *[rect(x, -100, 50, 30, LIGHT) for x in range(-650, 600, 100)],
    rect(-1200, 60, 2400, 740, CONCRETE), *[line([x, 60, x, 800], CONCRETE_DARK, 2) for x in range(-1200, 1300, 90)],
    rect(-1200, 160, 2400, 640, '#5a5f66'),
], 'Café front: pale façade with windows, a striped awning, a paved terrace (y 60..160), the road below.')
layer('cafe_mission_building', [
    rect(-120, -70, 150, 130, DUSK), rect(-110, -60, 130, 120, GLASS, alpha=0.5), rect(-40, -60, 2, 120, DARK),
    rect(420, -70, 220, 80, DUSK), rect(430, -60, 200, 60, GLASS, alpha=0.5),
    rect(-1000, -20, 120, 80, WOOD), rect(-990, -30, 100, 14, DANGER),
], 'The café door and window, a flower box.')
layer('cafe_mission_tablesBack', [
    *[s for x in (-420, -60, 240) for s in (rect(x, 36, 60, 5, LIGHT), rect(x + 27, 41, 6, 20, DARK))],
], 'Back row of small tables (their tops at y 36), behind which the pacing man walks.')
layer('cafe_mission_props', [
    *[s for x in (-330, 120, 430) for s in (rect(x, 62, 70, 6, LIGHT), rect(x + 32, 68, 6, 22, DARK),
                                              rect(x + 20, 52, 10, 10, LIGHT))],
    rect(-700, 40, 16, 60, METAL_DARK), ell(-740, 20, 96, 30, DANGER),
], 'Front row of tables with cups, a parasol stand.')
layer('cafe_mission_foreground', [
    rect(-1200, 150, 2400, 12, METAL_DARK), *[rect(x, 110, 6, 44, METAL_DARK) for x in range(-1200, 1300, 60)],
    rect(-1200, 108, 2400, 4, METAL_DARK), ell(700, 80, 120, 80, GRASS_DARK), rect(720, 120, 80, 40, WOOD),
], 'A low railing along the terrace edge and a planter, below every head.')
frame(13, 'café_mission', ['cafe_mission_backdrop', 'cafe_mission_building', 'cafe_mission_tablesBack',
                           'cafe_mission_props', 'cafe_mission_foreground'])


# ---------------------------------------------------------------- frame 14
layer('restaurant_mission_backdrop', sky(SKY_DUSK, -200) + [
    rect(-1200, -600, 1592, 700, '#c9b79a'), *windows(-1100, -520, 10, 2, 80, 110, 70, 70, lit=(1, 4, 8, 13, 15)),
    rect(392, -800, 808, 960, BRICK), *[rect(392, y, 808, 2, BRICK_DARK) for y in range(-780, 160, 26)],
    rect(392, -800, 12, 960, BRICK_DARK),
    rect(-1200, 100, 2400, 700, WOOD), *[line([-1200, y, 1200, y], WOOD_DARK, 2) for y in range(120, 800, 28)],
    rect(-1200, 170, 2400, 630, '#5a5f66'),
], 'Restaurant terrace at dusk: the façade with lit windows, a brick wall from x 392, decking (y 100..170), the street below.')
layer('restaurant_mission_awning', [
    poly([-200, -120, 392, -120, 392, -60, -240, -60], DANGER), *[poly([x, -120, x + 30, -120, x + 22, -60, x - 8, -60], LIGHT) for x in range(-180, 380, 60)],
    rect(-200, -60, 4, 160, METAL_DARK), ell(-360, 40, 120, 60, GRASS_DARK), rect(-340, 70, 80, 30, WOOD_DARK),
], 'Striped awning over the tables, a shrub in a planter.')
layer('restaurant_mission_tables', [
    *[s for (x, w) in ((-62, 50), (95, 70), (248, 70)) for s in (rect(x, 91, w, 5, LIGHT), rect(x, 96, w, 10, LIGHT, alpha=0.85),
                                                                rect(x + w / 2 - 3, 96, 6, 10, DARK),
                                                                rect(x + 4, 85, 4, 6, GLASS), rect(x + w - 10, 88, 6, 3, BRASS))],
], 'White-clothed tables (tops at y 91, below the seated guests\' heads), glasses and plates.')
layer('restaurant_mission_lamps', [
    *[s for x in (-120, 200) for s in (line([x, -60, x, -20], DARK, 2), ell(x - 10, -24, 20, 14, FIRE, alpha=0.9))],
], 'Two lamps hanging from the awning.')
layer('restaurant_mission_menu', [rect(340, 90, 30, 48, DARK), rect(344, 94, 22, 30, LIGHT, alpha=0.9), line([340, 138, 334, 150], DARK, 2)],
      'A menu board by the wall.')
layer('restaurant_mission_planter', [rect(440, 132, 90, 24, WOOD_DARK), ell(436, 110, 100, 34, GRASS)],
      'A low planter at the wall\'s foot, behind the passer-by.')
layer('restaurant_mission_foreground', [
    rect(-1200, 160, 2400, 8, METAL_DARK), *[rect(x, 128, 5, 34, METAL_DARK) for x in range(-1200, 1300, 70)],
    rect(-1200, 126, 2400, 4, METAL_DARK),
], 'The terrace railing, below every head.')
frame(14, 'restaurant_mission', ['restaurant_mission_backdrop', 'restaurant_mission_awning', 'restaurant_mission_tables',
                                 'restaurant_mission_lamps', 'restaurant_mission_menu', 'restaurant_mission_planter',
                                 'restaurant_mission_foreground'])

# ---------------------------------------------------------------- frame 16
layer('billboard_mission_backdrop', sky(SKY_DUSK, -200) + [
    rect(-1200, -700, 2400, 820, BRICK), *[rect(-1200, y, 2400, 2, BRICK_DARK) for y in range(-680, 120, 26)],
    rect(-1200, 120, 2400, 680, CONCRETE), rect(-1200, 200, 2400, 600, '#5a5f66'),
], 'A brick wall end on to the street, the pavement from y 120.')
layer('billboard_mission_billboard', [
    rect(-560, -370, 1120, 460, METAL_DARK), rect(-540, -350, 1080, 420, '#3b6fd9'),
    ell(-460, -310, 300, 300, FIRE), dict(type='text', x=-150, y=-280, w=640, h=90, text='SUNNY FIZZ', size=72, color=LIGHT, bold=True),
    rect(-150, -170, 560, 24, LIGHT, alpha=0.85), poly([-80, 70, 60, -70, 200, 70], DANGER, alpha=0.8),
    line([-20, -10, 140, -40, 110, 20, 200, 0], GRASS, 10), line([0, 50, 60, 20], '#c04dc9', 12),
    line([-500, 90, -500, 130], METAL_DARK, 10), line([500, 90, 500, 130], METAL_DARK, 10),
    rect(-560, 90, 1120, 10, METAL_DARK),
], 'The big billboard on the wall, a fresh tag sprayed over its lower half.')
layer('billboard_mission_foreground', [
    rect(700, 40, 90, 100, METAL), rect(700, 30, 90, 14, METAL_DARK), rect(-900, 80, 60, 60, GRASS_DARK),
    rect(-910, 60, 80, 24, GRASS_DARK), line([-1200, 150, 1200, 150], DARK, 3),
], 'A bin and a dumpster lid at the kerb.')
frame(16, 'billboard_mission', ['billboard_mission_backdrop', 'billboard_mission_billboard',
                                dict(symbol='target_thugspraypaint_all_300', name='T1', x=40, y=120, scaleX=0.5, scaleY=0.5),
                                'billboard_mission_foreground'])

# ---------------------------------------------------------------- frame 18
layer('motorGarage_mission_backdrop', [
    rect(-1200, -800, 2400, 960, '#7d8791'), *[rect(x, -800, 6, 960, METAL_DARK) for x in range(-1200, 1300, 200)],
    rect(-1200, -800, 806, 960, '#a7a29a'), rect(-394, -800, 8, 960, METAL_DARK),
    rect(-300, -520, 500, 300, METAL_DARK), rect(-290, -510, 480, 280, GLASS, alpha=0.7),
    rect(300, -560, 520, 480, METAL), *[rect(300, y, 520, 4, METAL_DARK) for y in range(-540, -80, 40)],
    rect(-1200, 120, 2400, 680, CONCRETE_DARK), ell(100, 170, 200, 30, DARK, alpha=0.3),
], 'Workshop: a roller door and a window on the metal wall, a plastered wall left of x -394, oil-stained concrete floor.')
layer('motorGarage_mission_lift', [
    rect(-60, 20, 14, 150, DANGER), rect(170, 20, 14, 150, DANGER), rect(-80, 14, 280, 10, METAL_DARK),
    rrect(-110, -70, 340, 70, 24, '#3b6fd9'), rrect(-40, -110, 200, 50, 18, '#3b6fd9'),
    rect(-24, -100, 80, 34, GLASS), rect(66, -100, 80, 34, GLASS), ell(-80, -20, 56, 56, DARK), ell(150, -20, 56, 56, DARK),
], 'A blue car raised on the red lift.')
layer('motorGarage_mission_tools', [
    rect(-700, -200, 260, 160, '#5e4a32'), *[line([x, -180, x, -120], METAL, 4) for x in range(-680, -460, 24)],
    rect(500, 110, 120, 60, DANGER), rect(505, 100, 110, 12, METAL_DARK), ell(-900, 140, 60, 20, DARK),
], 'A tool board on the wall, a red tool chest, tyres.')
layer('motorGarage_mission_bench', [rect(-560, 120, 180, 10, WOOD), rect(-550, 130, 8, 40, WOOD_DARK), rect(-400, 130, 8, 40, WOOD_DARK),
                                    rect(-530, 100, 40, 20, METAL)], 'A workbench with a vice.')
layer('motorGarage_mission_foreground', [ell(720, 160, 110, 110, DARK), ell(745, 185, 60, 60, METAL_DARK),
                                         ell(-1100, 170, 110, 110, DARK), rect(900, 120, 40, 80, DANGER)],
      'Tyres and a fire extinguisher in front.')
frame(18, 'motorGarage_mission', ['motorGarage_mission_backdrop',
                                  dict(symbol='motorGarage_mission_lift', x=40, y=94, scaleX=0.45, scaleY=0.45), 'motorGarage_mission_tools',
                                  'motorGarage_mission_bench', 'motorGarage_mission_foreground'])

# ---------------------------------------------------------------- frame 19
layer('helipad_mission_backdrop', sky(SKY_DUSK, 30) + [
    *[rect(x, -260 + (x * 7) % 160, 150, 300, NIGHT) for x in range(-1200, 1200, 170)],
    *[rect(x + 30, -200 + (x * 7) % 160, 20, 20, BRASS, alpha=0.85) for x in range(-1200, 1200, 340)],
    rect(-1200, 30, 2400, 770, CONCRETE_DARK), ell(-300, 10, 600, 60, CONCRETE), ell(-240, 18, 480, 44, CONCRETE_DARK),
    dict(type='text', x=-60, y=14, w=120, h=40, text='H', size=30, color=BRASS, bold=True),
    rect(-1200, 60, 2400, 10, DANGER, alpha=0.6),
], 'Rooftop at dusk above the city: the helipad marked H, a red safety line.')
layer('helipad_mission_helicopter', [
    rrect(-640, -80, 260, 90, 40, '#2e3b4a'), rect(-400, -60, 220, 20, '#2e3b4a'), poly([-180, -80, -160, -40, -200, -40], '#2e3b4a'),
    rect(-600, -66, 110, 44, GLASS), line([-760, -96, -300, -96], DARK, 4), rect(-520, -96, 12, 16, DARK),
    line([-620, 14, -400, 14], DARK, 4), line([-600, 10, -600, 14], DARK, 3), line([-420, 10, -420, 14], DARK, 3),
], 'The helicopter waiting on the left of the pad.')
layer('helipad_mission_foreground', [rect(-1200, 90, 2400, 14, METAL_DARK), *[rect(x, 50, 6, 44, METAL_DARK) for x in range(-1200, 1300, 80)],
                                     rect(800, -40, 40, 130, DANGER), ell(790, -60, 60, 30, FIRE, alpha=0.8)],
      'The roof railing and a windsock mast.')
frame(19, 'helipad_mission', ['helipad_mission_backdrop',
                              dict(symbol='helipad_mission_helicopter', x=40, y=8, scaleX=0.55, scaleY=0.55),
                              'helipad_mission_foreground'])

# ---------------------------------------------------------------- frame 20
layer('office2_mission_backdrop', [
    rect(-1200, -800, 2400, 1600, '#5c7590'),
    rect(-1200, -120, 2400, 160, '#d8d4c6'), rect(-1200, 140, 2400, 120, '#d8d4c6'),
    *[s for x in range(-1150, 1150, 260) for s in (rect(x, -80, 110, 50, DUSK), rect(x + 20, -40, 70, 6, METAL))],
    *[s for x in range(-1100, 1150, 300) for s in (rect(x, 170, 120, 60, WOOD),)],
    rect(-1200, 24, 2400, 30, '#9ea7b0'), rect(-1200, 239, 2400, 30, '#9ea7b0'),
], 'Two office floors seen from across the street: desks, screens and carpet on each.')
layer('office2_mission_desks', [
    *[s for x in (-220, 60, 230) for s in (rect(x, 0, 90, 8, WOOD), rect(x + 4, 8, 6, 16, DARK), rect(x + 80, 8, 6, 16, DARK),
                                            rect(x + 30, -22, 30, 20, DARK))],
    rect(380, 214, 80, 8, WOOD), ell(-420, -40, 40, 64, GRASS_DARK), rect(-410, 0, 20, 24, WOOD_DARK),
], 'Desks with screens, a plant, a desk on the floor below.')
layer('office2_mission_foreground', [
    rect(-1200, -800, 2400, 680, '#3f5266'), rect(-1200, 54, 2400, 86, '#3f5266'), rect(-1200, 269, 2400, 531, '#3f5266'),
    *[rect(x, -130, 14, 1000, METAL_DARK) for x in (-520, -40, 420, 900, -1000)],
    rect(-1200, -124, 2400, 4, GLASS, alpha=0.4), rect(-1200, 134, 2400, 4, GLASS, alpha=0.4),
], 'The glass front of the building: the storey slabs and the mullions (clear of every head).')
frame(20, 'office2_mission', ['office2_mission_backdrop', 'office2_mission_desks', 'office2_mission_foreground'])

# ---------------------------------------------------------------- frame 21
layer('trainstation_mission_backdrop', [
    rect(-1200, -800, 2400, 900, '#6d7075'), poly([-1200, -800, 1200, -800, 1200, -420, -1200, -420], METAL_DARK),
    *[line([x, -800, x + 200, -420], METAL, 6) for x in range(-1200, 1300, 200)],
    rect(-1200, -420, 2400, 40, GLASS, alpha=0.6),
    rect(-1200, -160, 2400, 200, '#8fa3b8'), *[rect(x, -140, 120, 80, GLASS) for x in range(-1150, 1150, 160)],
    rect(-1200, 30, 2400, 14, DANGER), rect(-1200, 40, 2400, 10, '#5e4a32'),
    rect(-1200, 50, 2400, 100, CONCRETE), rect(-1200, 78, 2400, 6, BRASS),
    rect(-1200, 150, 2400, 650, '#3d3a36'), *[line([-1200, y, 1200, y], METAL, 5) for y in (200, 260)],
], 'Station hall: roof trusses, a train standing at the far platform, our platform (y 50..150) with its yellow line, the track.')
layer('trainstation_mission_bench', [
    rect(-400, -120, 180, 90, DARK), rect(-392, -112, 164, 74, '#1e2a3a'),
    *[rect(-384, y, 148, 8, BRASS, alpha=0.85) for y in (-104, -88, -72, -56)],
    dict(type='text', x=-400, y=-150, w=180, h=24, text='DEPARTURES', size=14, color=LIGHT, bold=True),
    rect(-320, -30, 8, 60, METAL_DARK),
    rect(160, 62, 120, 7, WOOD), rect(160, 44, 120, 6, WOOD), rect(166, 69, 6, 10, DARK), rect(268, 69, 6, 10, DARK),
    rect(166, 50, 4, 12, DARK), rect(270, 50, 4, 12, DARK),
    rect(480, -60, 20, 110, METAL_DARK), ell(470, -90, 40, 40, LIGHT), ell(476, -84, 28, 28, DARK),
], 'The departures board, a bench, the platform clock.')
layer('trainstation_mission_foreground', [rect(-1200, 300, 2400, 20, METAL_DARK), rect(800, 20, 30, 140, METAL), rect(790, 10, 50, 14, METAL_DARK)],
      'A pillar on the right.')
frame(21, 'trainstation_mission', ['trainstation_mission_backdrop', 'trainstation_mission_bench',
                                   'trainstation_mission_foreground'])

# ---------------------------------------------------------------- frame 23
layer('graffiti_mission_backdrop', sky(SKY_DAY, -300) + [
    rect(-1200, -360, 2400, 500, CONCRETE), *[rect(x, -360, 3, 500, CONCRETE_DARK) for x in range(-1200, 1300, 160)],
    line([-1000, -120, -800, -200, -700, -80, -560, -180], DANGER, 30), ell(-480, -220, 200, 120, '#3b6fd9'),
    dict(type='text', x=-430, y=-200, w=120, h=80, text='ZAP', size=48, color=BRASS, bold=True),
    line([300, -200, 420, -100, 560, -220, 680, -120], GRASS, 24), ell(700, -260, 160, 160, FIRE),
    line([-200, -60, -120, -140, -40, -60], '#c04dc9', 18),
    rect(-1200, 136, 2400, 664, '#5a5f66'), rect(-1200, 136, 2400, 10, CONCRETE_DARK),
], 'A long concrete wall covered in tags; the yard in front from y 136.')
layer('graffiti_mission_props', [rect(-200, 110, 30, 26, DANGER), rect(-190, 104, 10, 8, METAL), rect(-160, 120, 16, 16, '#3b6fd9'),
                                 rect(520, 90, 80, 46, WOOD), ell(-700, 120, 80, 20, DARK, alpha=0.4)],
      'Spray cans and a crate at the wall.')
layer('graffiti_mission_foreground', [rect(-1200, 220, 2400, 12, METAL_DARK), *[rect(x, 170, 6, 54, METAL_DARK) for x in range(-1200, 1300, 90)]],
      'A low fence at the front of the yard.')
frame(23, 'graffiti_mission', ['graffiti_mission_backdrop', 'graffiti_mission_props', 'graffiti_mission_foreground'])

# ---------------------------------------------------------------- frame 24
layer('airfield_mission_backdrop', sky(SKY_DAY, 60) + [
    rect(-1200, 40, 2400, 760, '#9b9a86'), rect(-1200, 120, 2400, 680, CONCRETE),
    *[rect(x, 180, 80, 8, LIGHT) for x in range(-1200, 1300, 160)],
    poly([-1200, 40, -900, -40, -600, 40], GRASS_DARK), poly([500, 40, 800, -20, 1200, 40], GRASS_DARK),
], 'Airfield: a wide sky, far hills, the apron (y 40..120) and the runway.')
layer('airfield_mission_hangar', [
    poly([-1000, -200, -600, -300, -200, -200, -200, 80, -1000, 80], METAL), rect(-900, -120, 600, 200, METAL_DARK),
    rect(-880, -100, 560, 180, DARK), *[line([-1000, y, -200, y], METAL_DARK, 2) for y in range(-180, 80, 30)],
    rrect(300, 0, 520, 60, 30, LIGHT), poly([760, 10, 880, -80, 900, 10], LIGHT), rect(480, 40, 260, 10, METAL_DARK),
    *[ell(x, 14, 20, 20, '#3b6fd9') for x in range(360, 720, 40)], ell(420, 60, 24, 24, DARK), ell(700, 60, 24, 24, DARK),
], 'The hangar on the left, the allies\' plane on the right.')
layer('airfield_mission_meeting', [rect(0, 70, 36, 14, WOOD), rect(4, 62, 28, 8, DARK), rect(16, 58, 6, 4, BRASS)],
      'The crate between the boss and the ally, a briefcase on it.')
layer('airfield_mission_foreground', [
    *[s for (x, y) in ((-560, 120), (-520, 90), (460, 120), (520, 130)) for s in (rect(x, y, 44, 40, WOOD), line([x, y, x + 44, y + 40], WOOD_DARK, 2))],
    rect(-1200, 200, 2400, 6, BRASS),
], 'Crates on the apron, far from the meeting.')
frame(24, 'airfield_mission', ['airfield_mission_backdrop', 'airfield_mission_hangar', 'airfield_mission_meeting',
                               'airfield_mission_foreground'])

# ---------------------------------------------------------------- frame 25
layer('taichi_mission_backdrop', sky(SKY_DAY, 120) + [
    rect(-1200, 40, 2400, 760, WATER), *[line([x, y, x + 60, y], LIGHT, 2, strokeAlpha=0.5) for x in range(-1200, 1200, 180) for y in (80, 140, 230)],
    ell(700, -500, 120, 120, BRASS), poly([-1200, -64, -300, -64, -150, -50, -60, 40, 160, 300, 160, 800, -1200, 800], '#7a6a58'),
    poly([-1200, -64, -300, -64, -260, -80, -1200, -80], GRASS),
], 'A rocky cliff over the sea: its grassy top at y -64 on the left, the sea below.')
layer('taichi_mission_props', [poly([-600, -64, -560, -110, -520, -64], '#5e5a52'), *tree(-900, -64, 0.8)], 'A rock and a pine on the clifftop.')
layer('taichi_mission_foreground', [poly([300, 800, 500, 300, 700, 200, 900, 260, 1200, 240, 1200, 800], '#5e5a52'),
                                    line([-300, 120, -200, 140], LIGHT, 3)], 'Rocks in the water at the front right.')
frame(25, 'taichi_mission', ['taichi_mission_backdrop', 'taichi_mission_props', 'taichi_mission_foreground'])

# ---------------------------------------------------------------- frame 26
layer('dj_mission_backdrop', [
    rect(-1200, -800, 2400, 1600, NIGHT),
    *[poly([x, -800, x + 120, -800, x + 300, 200, x + 200, 200], '#c04dc9' if i % 2 else '#3b6fd9', alpha=0.25)
      for i, x in enumerate(range(-1000, 1000, 400))],
    rect(-700, -300, 1400, 400, '#222a35'), *[ell(x, -260, 30, 30, FIRE) for x in range(-650, 700, 100)],
    dict(type='text', x=-300, y=-220, w=600, h=80, text='NIGHT DRIVE', size=56, color=BRASS, bold=True),
    rect(-1200, 100, 2400, 700, '#2e2a2a'),
], 'A stage at night: light beams, a lit screen with the show\'s name, the floor.')
layer('dj_mission_booth', [
    rect(-60, 84, 150, 60, DARK), rect(-56, 88, 142, 10, '#3b6fd9'), ell(-40, 76, 40, 12, METAL), ell(40, 76, 40, 12, METAL),
    rect(-500, -60, 120, 200, DARK), ell(-480, -30, 80, 80, METAL_DARK), ell(-470, 60, 60, 60, METAL_DARK),
    rect(380, -60, 120, 200, DARK), ell(400, -30, 80, 80, METAL_DARK), ell(410, 60, 60, 60, METAL_DARK),
], 'The DJ\'s booth (its top at y 84, below his head) and two stacks of speakers.')
crowd_frames = 16
crowd = []
for f in range(1, crowd_frames + 1):
    shapes = []
    for i, x in enumerate(range(-1150, 1200, 70)):
        bob = 8 if (i + f // 2) % 2 else 0
        y = 250 + (i % 3) * 18 - bob
        shapes += [rrect(x - 16, y - 60, 32, 100, 12, ['#46525e', '#6b4e3a', '#3e5c45', '#8a6d4a'][i % 4]),
                   ell(x - 11, y - 84, 22, 26, ['#e0b48a', '#b07a52', '#7a5234'][i % 3])]
        if (i + f // 4) % 3 == 0:
            shapes.append(line([x + 10, y - 50, x + 22, y - 100], ['#46525e', '#6b4e3a', '#3e5c45', '#8a6d4a'][i % 4], 7))
    crowd.append({'from': f, 'to': f, 'shapes': shapes})
sym('dj_mission_crowd', clip(crowd_frames, art=crowd, note='The crowd dancing before the stage, looping over 16 frames; their heads below the DJ.'))
layer('dj_mission_foreground', [rect(-1200, 330, 2400, 470, DARK, alpha=0.6)], 'Shadow at the front of the floor.')
frame(26, 'dj_mission', ['dj_mission_backdrop', 'dj_mission_booth', dict(symbol='dj_mission_crowd', name='crowd2'),
                         'dj_mission_foreground'])

# ---------------------------------------------------------------- frame 27
layer('circularSaw_mission_backdrop', sky(SKY_DAY, 0) + [
    # fields and a hedge beyond the yard
    rect(-1200, -24, 2400, 100, '#6b9450'), *[ell(x, -44, 150, 44, GRASS_DARK) for x in range(-1260, 1200, 120)],
    *tree(-900, 40, 1.4), *tree(800, 40, 1.2),
    rect(-500, -260, 560, 330, WOOD), poly([-540, -260, -220, -400, 100, -260], BRICK_DARK), rect(-380, -100, 180, 170, WOOD_DARK),
    *[line([-500, y, 60, y], WOOD_DARK, 2) for y in range(-240, 70, 30)],
    rect(-1200, 70, 2400, 730, GRASS), rect(-600, 70, 760, 80, SAND), ell(300, 130, 200, 30, GRASS_DARK),
    rect(200, -60, 500, 10, WOOD_DARK), *[rect(x, -50, 10, 120, WOOD_DARK) for x in range(210, 700, 60)],
], 'A back yard: the workshop shed, a sawdust patch (y 70..150), the lawn, a fence and trees.')
layer('circularSaw_mission_props', [rect(-420, 50, 160, 30, WOOD), rect(-420, 30, 160, 10, WOOD), rect(-400, 20, 120, 10, WOOD)],
      'A stack of planks by the shed.')
layer('circularSaw_mission_foreground', [
    rect(-110, 80, 110, 10, METAL), rect(-100, 90, 8, 30, METAL_DARK), rect(-18, 90, 8, 30, METAL_DARK),
    ell(-70, 66, 30, 30, METAL, stroke=DARK, strokeWidth=2), rect(-110, 74, 110, 6, WOOD),
], 'The saw table before the woodworker: the blade, the plank he feeds (below his head).')
frame(27, 'circularSaw_mission', ['circularSaw_mission_backdrop', 'circularSaw_mission_props',
                                  'circularSaw_mission_foreground'])

# ---------------------------------------------------------------- frame 28
layer('golfCourse_mission_backdrop', sky(SKY_DAY, -40) + [
    *tree(-1000, -40, 1.3), *tree(-700, -40, 1.0), *tree(700, -40, 1.2), *tree(1000, -40, 1.4),
    rect(-1200, -40, 2400, 840, GRASS_DARK), ell(-400, -20, 900, 90, GRASS), ell(350, 40, 300, 60, SAND),
    rect(-1200, 120, 2400, 680, GRASS_DARK),
], 'A golf course: the green (a paler oval around y 0..70), a bunker on the right, trees behind.')
layer('golfCourse_mission_props', [line([140, 10, 140, -90], LIGHT, 3), poly([140, -90, 180, -78, 140, -66], DANGER), ell(134, 6, 12, 6, DARK),
                                   rect(-300, -4, 6, 12, LIGHT)], 'The flag and the hole; a tee marker.')
ball = clip(61, labels={'1': 'rest', '2': 'goRight', '32': 'goLeft'}, children=[
    dict(depth=1, symbol='golfCourse_mission_ball', name='ball', x=10, y=6, tween=True,
         keyframes=[dict(frame=2, x=10, y=6, tween=True), dict(frame=16, x=130, y=-120, tween=True), dict(frame=31, x=250, y=6),
                    dict(frame=32, x=250, y=6, tween=True), dict(frame=46, x=130, y=-120, tween=True), dict(frame=61, x=10, y=6)])],
    note='The golf ball: rests on the left on frame 1, "goRight" flies it to the right spot (frame 31), "goLeft" back (frame 61).')
sym('golfCourse_mission_golfBall', ball)
layer('golfCourse_mission_ball', [ell(-3, -3, 6, 6, LIGHT, stroke=DARK, strokeWidth=0.5)], 'A golf ball.')
layer('golfCourse_mission_foreground', [ell(-1300, 250, 700, 300, GRASS_DARK), ell(800, 260, 600, 300, GRASS_DARK)], 'Bushes in front.')
frame(28, 'golfCourse_mission', ['golfCourse_mission_backdrop', 'golfCourse_mission_props',
                                 dict(symbol='golfCourse_mission_golfBall', name='golfBall_mc'), 'golfCourse_mission_foreground'])


# ---------------------------------------------------------------- frame 4
layer('jetpack_mission_backdrop', sky(SKY_DAY, 40) + [
    ell(-900, -560, 140, 140, BRASS), rect(-1200, 40, 2400, 760, WATER),
    *[line([x, y, x + 70, y], LIGHT, 2, strokeAlpha=0.5) for x in range(-1200, 1200, 160) for y in (70, 120, 190, 280)],
    poly([600, 40, 700, -30, 820, -10, 980, -60, 1200, -20, 1200, 40], GRASS_DARK), rect(700, -10, 30, 50, LIGHT),
], 'The waterfront: the open sea to a far shore on the right, a lighthouse.')
layer('jetpack_mission_pier', [rect(-1200, 150, 900, 30, WOOD), *[rect(x, 180, 14, 200, WOOD_DARK) for x in range(-1180, -300, 110)],
                               rect(-1200, 130, 900, 20, WOOD_DARK), *[rect(x, 100, 8, 30, METAL_DARK) for x in range(-1180, -300, 110)]],
      'The pier on the left.')
layer('jetpack_mission_boats', [poly([320, 60, 480, 60, 450, 84, 340, 84], LIGHT), rect(380, 30, 6, 30, METAL_DARK),
                                poly([386, 30, 430, 56, 386, 56], LIGHT), poly([-120, 220, 60, 220, 30, 250, -90, 250], DANGER),
                                ell(-600, 60, 40, 16, DANGER)], 'A sailing boat out on the water, a dinghy, a buoy.')
layer('jetpack_mission_foreground', [rect(-700, 60, 10, 100, METAL_DARK), ell(-720, 40, 50, 24, DANGER), line([-1200, 100, -300, 100], DARK, 2)],
      'A lamp post and the pier\'s rail.')
frame(4, 'jetpack_mission', ['jetpack_mission_backdrop', 'jetpack_mission_pier', 'jetpack_mission_boats', 'jetpack_mission_foreground'])

# ---------------------------------------------------------------- frame 5
# An office block across the street, seen from a roof opposite. Its bays are
# 240 wide (mullions at x 100 + 240 k), its storeys 240 high: glass from 200
# above each floor down to the floor, a concrete band below. The worker's
# floor is at y 173, one storey over the lobby; the street runs below.
OFFICE_LEFT, OFFICE_TOP = -860, -560
OFFICE_FLOORS = (173, -67, -307)
OFFICE_BAYS = list(range(OFFICE_LEFT, 1200, 240))
OFFICE_WORKER_BAY = (100, 173)
LOBBY_TOP, PAVEMENT, ROAD = 213, 420, 480
OFFICE_WALLS = ['#e6e0d2', '#d8dde2', '#e2d8c8', '#d3dbd2']


def office_car(x, ground, length, body, facing=1):
    h = length * 0.24
    x0 = x - length / 2
    cab = x0 + length * (0.24 if facing > 0 else 0.18)
    return [rrect(x0, ground - h - length * 0.05, length, h, length * 0.06, body),
            rrect(cab, ground - h - length * 0.2, length * 0.56, length * 0.2, length * 0.07, body),
            rect(cab + length * 0.05, ground - h - length * 0.16, length * 0.21, length * 0.13, GLASS, alpha=0.9),
            rect(cab + length * 0.3, ground - h - length * 0.16, length * 0.21, length * 0.13, GLASS, alpha=0.9),
            ell(x0 + length * 0.12, ground - length * 0.16, length * 0.16, length * 0.16, DARK),
            ell(x0 + length * 0.72, ground - length * 0.16, length * 0.16, length * 0.16, DARK),
            ell(x0 + length * 0.16, ground - length * 0.12, length * 0.08, length * 0.08, '#6e747a'),
            ell(x0 + length * 0.76, ground - length * 0.12, length * 0.08, length * 0.08, '#6e747a')]


def office_room(x, floor, k):
    """The room behind one bay (x .. x + 240, floor - 200 .. floor): its back
    wall, ceiling lights and carpet, and one of a few furnishings."""
    top = floor - 200
    out = [rect(x, top, 240, 204, OFFICE_WALLS[k % 4]), rect(x, top, 240, 16, '#b9b4a8'),
           *[rect(x + lx, top + 16, 50, 5, LIGHT) for lx in (40, 150)],
           rect(x, floor - 26, 240, 30, '#8e98a3' if k % 2 else '#9a8f80')]
    kind = (k * 7 + floor // 40) % 5
    if kind == 0:    # two desks with screens and chairs
        for dx in (30, 140):
            out += [rect(x + dx, floor - 64, 76, 6, WOOD), rect(x + dx + 4, floor - 58, 5, 34, WOOD_DARK), rect(x + dx + 68, floor - 58, 5, 34, WOOD_DARK),
                    rect(x + dx + 26, floor - 96, 34, 26, DARK), rect(x + dx + 29, floor - 93, 28, 20, '#5c9ad9', alpha=0.8),
                    rect(x + dx + 40, floor - 70, 6, 6, DARK), rrect(x + dx - 8, floor - 80, 18, 34, 5, '#2e3b4a')]
    elif kind == 1:  # a meeting table under a whiteboard
        out += [rect(x + 60, top + 50, 120, 66, LIGHT), rect(x + 60, top + 50, 120, 66, 'none', stroke=METAL_DARK, strokeWidth=3),
                line([x + 74, top + 70, x + 120, top + 64, x + 150, top + 84], '#3b6fd9', 3), rect(x + 80, top + 92, 60, 4, DANGER),
                rect(x + 40, floor - 56, 160, 8, WOOD_DARK), rect(x + 110, floor - 48, 10, 24, WOOD_DARK),
                *[rrect(x + cx, floor - 76, 20, 30, 5, '#46525e') for cx in (46, 92, 146, 180)]]
    elif kind == 2:  # filing cabinets and a plant
        out += [*[s for cx in (30, 80) for s in (rect(x + cx, floor - 120, 46, 96, '#8fa3b8'),
                                                  *[rect(x + cx + 4, floor - 116 + i * 32, 38, 26, '#a7b8ca') for i in range(3)])],
                rect(x + 170, floor - 56, 34, 32, BRICK_DARK), ell(x + 150, floor - 130, 74, 80, GRASS_DARK), ell(x + 162, floor - 150, 50, 50, GRASS)]
    elif kind == 3:  # a desk with a colleague at it, a water cooler
        out += [rect(x + 40, floor - 64, 100, 6, WOOD), rect(x + 46, floor - 58, 5, 34, WOOD_DARK), rect(x + 130, floor - 58, 5, 34, WOOD_DARK),
                rect(x + 70, floor - 96, 34, 26, DARK), rect(x + 73, floor - 93, 28, 20, '#5c9ad9', alpha=0.8),
                rrect(x + 112, floor - 110, 30, 60, 10, CLOTH[(k + 1) % 4]), ell(x + 115, floor - 134, 24, 26, SKIN[k % 3]),
                rect(x + 190, floor - 100, 26, 76, LIGHT), rect(x + 192, floor - 134, 22, 36, '#a9c4d6', alpha=0.9)]
    else:            # blinds half down over a store room
        out += [rect(x + 40, floor - 90, 160, 66, WOOD_DARK), *[rect(x + 46 + i * 52, floor - 84, 44, 54, '#b79c6a') for i in range(3)]]
    if k % 3 == 1:
        out += [rect(x, top, 240, 70, '#cfc8b4'), *[line([x, top + y, x + 240, top + y], '#b3ab95', 2) for y in range(8, 70, 9)]]
    return out


office_back = [
    sky(SKY_DAY, OFFICE_TOP + 20) + [
        # the city behind, above the roofs
        *[rect(x, OFFICE_TOP - 140 - (x * 11) % 120, 200, 260, c) for x, c in zip(range(-1200, 1200, 190), ['#9fb3c4', '#b4c3cf'] * 7)],
        *[rect(x + dx, y, 20, 14, '#c9d6df', alpha=0.8) for x in range(-1200, 1200, 190) for dx in (24, 88, 152)
          for y in range(OFFICE_TOP - 120 - (x * 11) % 120, OFFICE_TOP, 34)]],
    [  # the brick block on the left, its shop at the street
        rect(-1200, OFFICE_TOP - 120, 330, PAVEMENT - OFFICE_TOP + 124, BRICK),
        *[line([-1200, y, -870, y], BRICK_DARK, 2) for y in range(OFFICE_TOP - 100, LOBBY_TOP, 24)],
        rect(-1210, OFFICE_TOP - 132, 350, 16, BRICK_DARK),
        *[s for y in range(OFFICE_TOP - 80, LOBBY_TOP - 120, 150) for x in (-1160, -1060, -960) for s in (
            rect(x, y, 60, 96, DUSK), rect(x + 4, y + 4, 52, 88, GLASS, alpha=0.5), rect(x - 6, y + 96, 72, 8, CONCRETE))],
        rect(-1200, LOBBY_TOP + 40, 330, PAVEMENT - LOBBY_TOP - 40, '#3e5c45'), rect(-1180, LOBBY_TOP + 90, 180, 110, GLASS, alpha=0.7),
        rect(-980, LOBBY_TOP + 80, 70, 126, WOOD_DARK),
        poly([-1210, LOBBY_TOP + 40, -860, LOBBY_TOP + 40, -880, LOBBY_TOP + 80, -1210, LOBBY_TOP + 80], DANGER),
        dict(type='text', x=-1200, y=LOBBY_TOP + 8, w=330, h=30, text='NEWS & COFFEE', size=18, color=BRASS, bold=True),
        # the alley between them
        rect(-872, OFFICE_TOP - 140, 16, PAVEMENT - OFFICE_TOP + 144, '#2b2b2b')],
    # the office block: its wall, then the rooms behind every bay but the worker's, floor by floor
    [rect(OFFICE_LEFT, OFFICE_TOP, 1200 - OFFICE_LEFT, PAVEMENT - OFFICE_TOP + 4, '#c9c5bb')],
    *[[s for j, x in enumerate(OFFICE_BAYS) if (x, floor) != OFFICE_WORKER_BAY for s in office_room(x, floor, i * 5 + j)]
      for i, floor in enumerate(OFFICE_FLOORS)],
    [  # the lobby: lit glass, its doors
        rect(OFFICE_LEFT, LOBBY_TOP, 1200 - OFFICE_LEFT, PAVEMENT - LOBBY_TOP, '#e8dcc0'),
        rect(OFFICE_LEFT, PAVEMENT - 30, 1200 - OFFICE_LEFT, 30, '#b9b4a8'),
        rect(-200, LOBBY_TOP + 40, 220, 70, WOOD), rect(-180, LOBBY_TOP + 110, 180, 70, WOOD_DARK),
        dict(type='text', x=-200, y=LOBBY_TOP + 56, w=220, h=40, text='HALLORAN & CO', size=20, color=LIGHT, bold=True),
        *[s for x in (340, 820) for s in (rect(x + 60, LOBBY_TOP + 60, 120, 147, '#a9c4d6', alpha=0.9), line([x + 120, LOBBY_TOP + 60, x + 120, PAVEMENT], METAL_DARK, 3))],
        # the street
        rect(-1200, PAVEMENT, 2400, ROAD - PAVEMENT, CONCRETE), *[line([x, PAVEMENT, x - 20, ROAD], CONCRETE_DARK, 2) for x in range(-1200, 1300, 80)],
        rect(-1200, ROAD - 8, 2400, 10, '#a9b4c0'), rect(-1200, ROAD, 2400, 800 - ROAD, SMOKE),
        *[rect(x, 630, 90, 8, LIGHT, alpha=0.8) for x in range(-1180, 1200, 220)]],
]
stacked_layer('office_mission_backdrop', office_back,
              'The office block across the street by day: rooms behind its bays (desks, meetings, files, a colleague), the lit lobby, '
              'a brick block with a news shop on the left, the city above the roofs, the street below.')
wx, wf = OFFICE_WORKER_BAY
layer('office_mission_interior', [
    rect(wx, wf - 200, 240, 204, '#e6e0d2'), rect(wx, wf - 200, 240, 16, '#b9b4a8'),
    *[rect(wx + lx, wf - 184, 50, 5, LIGHT) for lx in (40, 150)], rect(wx, wf - 26, 240, 30, '#8e98a3'),
    rect(wx + 14, wf - 150, 80, 56, '#5c7590'), *[rect(wx + 20 + i * 18, wf - 144 + (i % 2) * 12, 14, 16, c) for i, c in
                                                  enumerate([LIGHT, AMBER, LIGHT, DANGER])],
    rect(wx + 190, wf - 170, 44, 144, WOOD), *[rect(wx + 194, y, 36, 4, WOOD_DARK) for y in range(wf - 140, wf - 30, 30)],
    *[rect(wx + 196 + i * 8, wf - 164, 6, 22, c) for i, c in enumerate(['#3b6fd9', DANGER, '#3e5c45', AMBER])],
    ell(wx + 120, wf - 172, 34, 34, LIGHT, stroke=DARK, strokeWidth=2), line([wx + 137, wf - 155, wx + 137, wf - 166], DARK, 2),
    line([wx + 137, wf - 155, wx + 145, wf - 155], DARK, 2),
    rrect(wx + 176, wf - 86, 24, 40, 8, '#2e3b4a'), rect(wx + 166, wf - 48, 40, 8, '#2e3b4a'), rect(wx + 184, wf - 40, 4, 12, DARK),
    line([wx + 170, wf - 26, wx + 202, wf - 26], DARK, 3),
], 'His room: a notice board, a clock, a shelf of files and his chair behind the desk he stands at.')
office_front = []
for floor in OFFICE_FLOORS:
    band = [rect(OFFICE_LEFT, floor + 2, 1200 - OFFICE_LEFT, 38, '#c9c5bb'), rect(OFFICE_LEFT, floor + 2, 1200 - OFFICE_LEFT, 4, '#a8a397'),
            rect(OFFICE_LEFT, floor - 202, 1200 - OFFICE_LEFT, 4, '#a8a397')]
    for x in OFFICE_BAYS:
        worker = (x, floor) == OFFICE_WORKER_BAY
        band += [rect(x, floor - 200, 240, 204, GLASS, alpha=0.12 if worker else 0.22)]
        if not worker and (x // 240 + floor // 240) % 2:
            band.append(poly([x + 30, floor - 200, x + 90, floor - 200, x + 10, floor, x - 50 + 40, floor], LIGHT, alpha=0.12))
    office_front.append(band)
office_front += [[
    rect(OFFICE_LEFT - 4, OFFICE_TOP - 40, 1210 - OFFICE_LEFT, 40, '#a8a397'), rect(OFFICE_LEFT - 10, OFFICE_TOP - 50, 1220 - OFFICE_LEFT, 14, '#8a857a'),
    rect(OFFICE_LEFT, OFFICE_TOP - 4, 1200 - OFFICE_LEFT, 60, '#c9c5bb'),
    *[rect(x - 5, OFFICE_TOP, 10, LOBBY_TOP - OFFICE_TOP, METAL_DARK) for x in OFFICE_BAYS[1:]],
    rect(OFFICE_LEFT, OFFICE_TOP, 14, PAVEMENT - OFFICE_TOP, '#a8a397'),
    rect(OFFICE_LEFT, LOBBY_TOP - 4, 1200 - OFFICE_LEFT, 10, METAL_DARK),
    *[rect(x - 6, LOBBY_TOP, 12, PAVEMENT - LOBBY_TOP, METAL_DARK) for x in OFFICE_BAYS[1:]],
    rect(OFFICE_LEFT, LOBBY_TOP, 1200 - OFFICE_LEFT, PAVEMENT - LOBBY_TOP, GLASS, alpha=0.15)], [
    # street trees, lamps, a bus stop and parked cars in front of the block
    *[s for x in (-560, 580) for s in (rect(x - 8, PAVEMENT - 130, 16, 150, WOOD_DARK), ell(x - 80, LOBBY_TOP + 20, 160, 130, GRASS_DARK),
                                       ell(x - 50, LOBBY_TOP + 10, 100, 80, GRASS))],
    *[s for x in (-240, 960) for s in (rect(x - 4, LOBBY_TOP + 30, 8, PAVEMENT - LOBBY_TOP - 10, '#2b2b2b'),
                                      rect(x - 4, LOBBY_TOP + 30, 40, 6, '#2b2b2b'), ell(x + 26, LOBBY_TOP + 32, 20, 10, AMBER))],
    rect(130, PAVEMENT - 110, 180, 8, METAL_DARK), rect(134, PAVEMENT - 102, 4, 122, METAL_DARK), rect(302, PAVEMENT - 102, 4, 122, METAL_DARK),
    rect(140, PAVEMENT - 100, 160, 80, GLASS, alpha=0.35), rect(150, PAVEMENT - 30, 140, 8, WOOD),
    *office_car(-820, ROAD + 60, 220, '#3b6fd9'), *office_car(-150, ROAD + 66, 240, LIGHT, -1), *office_car(720, ROAD + 60, 220, DANGER),
    *office_car(330, 760, 300, '#46525e', -1)]]
stacked_layer('office_mission_foreground', office_front,
              'The block\'s front: concrete bands at each floor, mullions (clear of the worker: his bay is x 100..340), tinted glass with '
              'reflections, the lobby\'s glazing; street trees below his floor, lamps, a bus stop and cars.')
frame(5, 'office_mission', ['office_mission_backdrop', 'office_mission_interior', 'office_mission_foreground'])

# ---------------------------------------------------------------- frame 6
layer('battingCage_mission_backdrop', sky(SKY_DAY, 0) + [*tree(-900, 0, 1.3), *tree(-600, 0, 1.0), *tree(900, 0, 1.2),
    rect(-1200, 0, 2400, 800, GRASS), rect(-400, 0, 900, 120, SAND), ell(-40, 76, 80, 20, LIGHT, alpha=0.6),
], 'A park: trees, the lawn, the sandy floor of the batting cage (x -400..500, y 0..120).')
layer('battingCage_mission_net', [*[line([x, -300, x, 120], METAL_DARK, 2, strokeAlpha=0.6) for x in range(-400, 520, 40)],
                                  *[line([-400, y, 500, y], METAL_DARK, 1, strokeAlpha=0.4) for y in range(-300, 120, 40)],
                                  rect(-404, -304, 908, 8, METAL_DARK)], 'The back of the cage\'s net.')
layer('battingCage_mission_foreground', [rect(-410, -300, 10, 440, METAL_DARK), rect(500, -300, 10, 440, METAL_DARK),
                                         rect(-1200, 180, 2400, 20, WOOD_DARK), rect(-700, 140, 160, 40, WOOD), rect(-680, 120, 20, 20, LIGHT)],
      'The cage\'s corner posts, a bench and a bucket of balls in front.')
frame(6, 'battingCage_mission', ['battingCage_mission_backdrop', 'battingCage_mission_net', 'battingCage_mission_foreground'])

# ---------------------------------------------------------------- frame 7
layer('eatingContest_mission_backdrop', sky(SKY_DAY, -100) + [
    poly([-700, -100, -500, -380, -300, -100], DANGER), poly([300, -100, 500, -380, 700, -100], '#3b6fd9'),
    rect(-1200, -100, 2400, 900, GRASS), rect(-400, 30, 800, 140, WOOD), rect(-400, 160, 800, 20, WOOD_DARK),
    rect(-360, -260, 720, 80, DANGER), dict(type='text', x=-360, y=-250, w=720, h=60, text='HOT DOG CHAMPIONSHIP', size=40, color=LIGHT, bold=True),
    line([-350, -180, -350, 30], WOOD_DARK, 6), line([350, -180, 350, 30], WOOD_DARK, 6),
], 'A fair: tents, the contest stage (y 30..180) under its banner.')
layer('eatingContest_mission_stage', [*[poly([x, -180, x + 30, -180, x + 15, -150], BRASS if (x // 60) % 2 else DANGER) for x in range(-350, 350, 60)],
                                      rect(-260, 94, 30, 40, DARK), rect(300, 60, 40, 80, DARK)], 'Bunting, speaker boxes.')
layer('eatingContest_mission_foreground', [rect(-150, 78, 310, 10, LIGHT), rect(-150, 88, 310, 50, DANGER),
                                           *[s for x in (-115, -22, 72) for s in (
                                               ell(x + 2, 74, 36, 6, LIGHT), ell(x + 8, 71, 24, 5, AMBER),
                                               line([x + 11, 73, x + 29, 73], '#a8442e', 2))],
                                           rect(-140, 138, 8, 40, DARK), rect(148, 138, 8, 40, DARK)],
      'The long eating table with plates of hot dogs on its edge (its top at y 78, below the contestants\' chests).')
frame(7, 'eatingContest_mission', ['eatingContest_mission_backdrop', 'eatingContest_mission_stage', 'eatingContest_mission_foreground'])

# ---------------------------------------------------------------- frame 9
layer('bbq_mission_backdrop', sky(SKY_DAY, 60) + [
    # the neighbours' gardens beyond the fence: a hedge and their lawn
    *[ell(x, 10, 130, 70, GRASS_DARK) for x in range(-1240, 1200, 100)], rect(-1200, 40, 2400, 66, '#5c8844'),
    rect(-1200, -300, 700, 400, '#c9b79a'), poly([-1240, -300, -850, -520, -460, -300], BRICK_DARK), rect(-1000, -200, 120, 100, GLASS),
    rect(-760, -200, 120, 100, GLASS), rect(-860, -20, 90, 120, WOOD_DARK),
    rect(-1200, 100, 2400, 700, GRASS), *tree(700, 100, 1.3), ell(-300, 120, 400, 60, GRASS_DARK, alpha=0.5),
], 'A back garden: the house on the left, a tree, the lawn.')
layer('bbq_mission_fence', [*[rect(x, 10, 24, 100, WOOD) for x in range(-450, 1200, 32)], rect(-450, 30, 1650, 8, WOOD_DARK),
                            rect(-450, 80, 1650, 8, WOOD_DARK), rect(-200, 160, 80, 8, WOOD), rect(-196, 168, 6, 20, WOOD_DARK)],
      'The garden fence, a low bench.')
layer('bbq_mission_foreground', [ell(-1200, 200, 500, 200, GRASS_DARK), rect(400, 170, 120, 10, WOOD), rect(410, 180, 6, 30, DARK),
                                 rect(504, 180, 6, 30, DARK), rect(430, 156, 12, 14, AMBER)], 'A shrub and a garden table with a beer.')
frame(9, 'bbq_mission', ['bbq_mission_backdrop', 'bbq_mission_fence',
                         dict(symbol='target_barbecue_all_229', name='bbq', x=107, y=161, scaleX=0.4, scaleY=0.4),
                         'bbq_mission_foreground'])

# ---------------------------------------------------------------- frame 11
layer('movieset_mission_backdrop', sky(SKY_DAY, 60) + [
    # the desert beyond the back lot, far mesas
    poly([-1200, 60, -1000, -40, -860, -40, -760, 60], '#c08a5a'), poly([500, 60, 640, -70, 820, -70, 980, 60], '#c08a5a'),
    rect(-1200, 40, 2400, 66, '#cdb27e'),
    rect(-800, -300, 500, 400, WOOD), rect(-800, -360, 500, 60, WOOD_DARK),
    dict(type='text', x=-800, y=-350, w=500, h=44, text='SALOON', size=36, color=BRASS, bold=True),
    rect(-640, -60, 160, 160, WOOD_DARK), rect(-760, -200, 100, 80, DUSK), rect(-460, -200, 100, 80, DUSK),
    rect(-300, -200, 400, 300, BRICK), rect(-300, -240, 400, 40, BRICK_DARK),
    dict(type='text', x=-300, y=-236, w=400, h=34, text='BANK', size=28, color=LIGHT, bold=True),
    line([-800, -300, -800, 100], DARK, 4), line([100, -200, 140, 100], WOOD_DARK, 6),
    rect(-1200, 100, 2400, 700, SAND), *[ell(x, 120 + (x * 3) % 60, 60, 10, WOOD, alpha=0.3) for x in range(-1200, 1200, 170)],
], 'A back-lot western street: saloon and bank fronts propped from behind, sand from y 100.')
layer('movieset_mission_camera', [line([300, 110, 340, -40, 380, 110], DARK, 5), rect(300, -90, 120, 60, DARK), ell(410, -80, 40, 40, METAL),
                                  rect(318, -116, 50, 26, DARK), line([600, -300, 600, 110], METAL_DARK, 4), rect(560, -340, 80, 50, METAL_DARK),
                                  poly([560, -300, 400, -100, 420, -60, 600, -290], BRASS, alpha=0.25)],
      'The camera on its tripod, a light stand.')
layer('movieset_mission_props', [rect(150, 60, 60, 50, WOOD), ell(-420, 70, 60, 40, GRASS_DARK), rect(200, 90, 40, 20, DANGER)],
      'A crate, a tumbleweed, a director\'s kit.')
layer('movieset_mission_foreground', [rect(700, 20, 16, 200, METAL_DARK), ell(660, 0, 100, 40, DARK), rect(-1200, 200, 2400, 10, DARK, alpha=0.4),
                                      line([-1200, 260, 1200, 240], DARK, 3)], 'Another light stand in front, cables.')
frame(11, 'movieset_mission', ['movieset_mission_backdrop', 'movieset_mission_camera', 'movieset_mission_props', 'movieset_mission_foreground'])

# ---------------------------------------------------------------- frame 12
layer('metalConcert_mission_backdrop', [rect(-1200, -800, 2400, 1600, NIGHT),
    *[poly([x, -800, x + 80, -800, x + 240, 160, x + 140, 160], DANGER if i % 2 else '#c04dc9', alpha=0.2) for i, x in enumerate(range(-1000, 1000, 330))],
    rect(-600, -380, 1200, 120, DARK), dict(type='text', x=-600, y=-370, w=1200, h=90, text='IRON GOATS', size=72, color=FIRE_HOT, bold=True),
    rect(-1200, 140, 2400, 660, '#2e2a2a'), rect(-700, 120, 1400, 30, METAL_DARK)], 'A stage at night with the band\'s banner and light beams.')
layer('metalConcert_mission_amps', [*[s for x in (-420, 300) for s in (rect(x, 20, 110, 100, DARK), rect(x + 6, 26, 98, 60, '#2e3b4a'),
                                                                      ell(x + 20, 30, 40, 40, METAL_DARK), ell(x + 60, 30, 40, 40, METAL_DARK))],
                                    rect(-600, -240, 20, 380, METAL_DARK), rect(580, -240, 20, 380, METAL_DARK), rect(-600, -250, 1200, 14, METAL_DARK)],
      'Amplifier stacks and the lighting truss.')
sym('metalConcert_mission_stagefire', clip(12, [dict(depth=1, symbol='story_fire', x=-400, y=160, scaleX=0.8, scaleY=0.5),
                                               dict(depth=2, symbol='story_fire', x=400, y=160, scaleX=0.8, scaleY=0.5)],
                                           note='The stage fire at the front corners, below the band.'))
layer('metalConcert_mission_foreground', [rect(-1200, 170, 2400, 630, DARK, alpha=0.5), *[ell(x, 190, 40, 44, SKIN[1], alpha=0.8) for x in range(-1100, 1100, 90)]],
      'The crowd\'s heads in the dark at the front (below the stage).')
frame(12, 'metalConcert_mission', ['metalConcert_mission_backdrop', 'metalConcert_mission_amps',
                                   dict(symbol='target_bandGuitarist_all_280', name='T1', x=-170, y=130, scaleX=0.5, scaleY=0.5),
                                   dict(symbol='target_bandBass_all_275', name='T2', x=170, y=130, scaleX=0.5, scaleY=0.5),
                                   dict(symbol='target_bandDrummer_all_270', name='T3', x=10, y=80, scaleX=0.45, scaleY=0.45),
                                   dict(symbol='metalConcert_mission_stagefire', name='flames'),
                                   dict(symbol='target_flamepillar_explode_285', name='flames2', x=-135, y=130, scaleX=0.55, scaleY=0.55),
                                   'metalConcert_mission_foreground'])

# ---------------------------------------------------------------- frame 15
# A demolition site. The wrecking ball and its lines belong to the surveyor's
# clips (they swing in his accident); the crane's boom ends over him at
# BOOM_TIP, where his clips hang the ball.
BOOM_TIP, BOOM_FOOT = (0, -200), (520, 30)


def lattice(a, b, w0, w1, color, step=36, width=3):
    """A lattice boom from a to b, w0 wide at a and w1 at b: two chords and
    a zigzag of braces between them."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = -uy, ux
    n = max(2, int(length // step))
    out = []
    for side in (1, -1):
        out.append(line([ax + side * nx * w0 / 2, ay + side * ny * w0 / 2, bx + side * nx * w1 / 2, by + side * ny * w1 / 2],
                        color, width + 1))
    pts = []
    for i in range(n + 1):
        t = i / n
        w = (w0 + (w1 - w0) * t) / 2 * (1 if i % 2 else -1)
        pts += [ax + (bx - ax) * t + nx * w, ay + (by - ay) * t + ny * w]
    out.append(line(pts, color, width - 1))
    return out


stacked_layer('wreckingBall_mission_backdrop', [
    sky(SKY_DAY, 40),
    # the city beyond the site
    [*[rect(x, -330 + (x * 13) % 170, 150, 400, c) for x, c in zip(range(-1200, 1200, 140), ['#9fb3c4', '#b4c3cf'] * 9)],
     *[rect(x + dx, y, 22, 16, '#c9d6df', alpha=0.8) for x in range(-1200, 1200, 140) for dx in (18, 64, 110)
       for y in range(-306 + (x * 13) % 170, -30, 40)]],
    # the hoarding round the back of the site, and the packed earth
    [rect(-1200, -24, 2400, 56, WOOD), *[line([x, -24, x, 32], WOOD_DARK, 2) for x in range(-1200, 1200, 120)],
     rect(-1200, -30, 2400, 8, WOOD_DARK),
     # a keep-out board: hazard stripes and a wrecking ball drawn on it
     rect(170, -20, 150, 38, LIGHT, stroke=FIRE_HOT, strokeWidth=3),
     *[poly([x, -17, x + 10, -17, x - 4, 15, x - 14, 15], FIRE_HOT) for x in range(190, 262, 18)],
     line([288, -17, 288, -2], DARK, 2), ell(280, -4, 16, 16, DARK),
     rect(-1200, 30, 2400, 770, SAND), rect(-1200, 30, 2400, 6, '#b79c6a'),
     *[line([x, 60, x + 260, 800], '#b79c6a', 10, strokeAlpha=0.5) for x in (-120, -70)],
     ell(-1000, 240, 340, 60, '#b79c6a'), ell(200, 330, 420, 70, '#b79c6a'), ell(760, 480, 300, 50, WATER, alpha=0.5)],
    # the old block being pulled down: brick, its broken side open to the floors
    [poly([-1200, -620, -720, -620, -690, -570, -610, -590, -560, -480, -480, -510, -430, -380, -380, -310, -410, -200,
           -350, -130, -380, -50, -330, 34, -1200, 34], BRICK),
     *[line([-1200, y, -760 + (y + 620) * 0.2, y], BRICK_DARK, 2) for y in range(-600, 34, 22)],
     *[s for y in (-540, -400, -260, -120) for s in (rect(-1160, y, 50, 70, DUSK), rect(-1060, y, 50, 70, DUSK), rect(-960, y, 50, 70, DUSK),
                                                      rect(-860, y, 50, 70, DUSK if y != -400 else GLASS))],
     *[s for y, x1 in ((-470, -520), (-330, -420), (-190, -400), (-50, -360)) for s in (
         rect(-760, y, x1 + 760, 14, CONCRETE), line([x1, y + 4, x1 + 26, y - 6], METAL_DARK, 2), line([x1, y + 10, x1 + 22, y + 16], METAL_DARK, 2),
         rect(-760, y - 60, x1 + 740, 60, '#3a3f45'))],
     # rubble at its foot
     poly([-900, 34, -820, -20, -700, -50, -600, -10, -480, -40, -380, 0, -260, 34], '#9a7a66'),
     *[rect(x, 10 - (x * 7) % 30, 26, 16, c) for x, c in zip(range(-860, -300, 46), [BRICK, CONCRETE, BRICK_DARK] * 5)]],
], 'A demolition site by day: the city beyond a hoarding, an old brick block half pulled down (its floors open on the right) '
   'with its rubble, packed earth from y 30.')
layer('wreckingBall_mission_props', [
    rect(-640, 40, 150, 70, '#3e5c45'), poly([-650, 40, -480, 40, -490, 26, -640, 26], '#2f4a37'),
    *[rect(x, 22, 22, 18, c) for x, c in zip(range(-630, -500, 26), [BRICK, CONCRETE, BRICK_DARK, CONCRETE, BRICK])],
    *[s for y in (90, 100, 110) for s in (rect(150, y, 90, 10, WOOD), rect(154, y + 8, 82, 2, WOOD_DARK))],
    rect(820, -40, 170, 100, '#c9d0d6'), rect(830, -20, 50, 36, GLASS), rect(930, -10, 40, 70, METAL_DARK), rect(816, -46, 178, 8, METAL_DARK),
], 'A skip full of rubble, a stack of pallets, the site office cabin.')
layer('wreckingBall_mission_crane', [
    ell(420, 104, 360, 30, DARK, alpha=0.25),
    *lattice(BOOM_FOOT, BOOM_TIP, 26, 14, FIRE),
    ell(BOOM_TIP[0] - 12, BOOM_TIP[1] - 12, 24, 24, METAL_DARK), ell(BOOM_FOOT[0] - 12, BOOM_FOOT[1] - 12, 24, 24, METAL_DARK),
    line([640, -60, 600, 10], METAL_DARK, 5), line([640, -60, 690, 10], METAL_DARK, 5),
    line([640, -60, BOOM_TIP[0] + 10, BOOM_TIP[1] + 2], DARK, 2), line([636, -52, BOOM_TIP[0] + 14, BOOM_TIP[1] + 10], DARK, 2),
    rrect(470, 0, 230, 72, 8, FIRE), rect(690, 8, 60, 60, METAL_DARK), rect(470, 30, 230, 6, '#c9862a'),
    rrect(466, -24, 70, 90, 8, FIRE), rect(476, -14, 50, 38, GLASS), line([476, 24, 526, 24], DARK, 2),
    rect(454, 46, 30, 24, METAL_DARK), ell(458, 50, 22, 16, METAL),
    rrect(430, 72, 340, 48, 22, DARK), *[ell(x, 80, 32, 32, METAL_DARK) for x in range(446, 740, 48)],
    *[line([x, 72, x, 120], '#2b2b2b', 2) for x in range(450, 760, 20)],
    dict(type='text', x=560, y=40, w=120, h=24, text='HEAVY LIFT', size=13, color=DARK, bold=True),
], 'The crawler crane on the right: its lattice boom reaches up over the surveyor (tip at 0, -200), the tag-line winch '
   'at the front of its house.')
layer('wreckingBall_mission_foreground', [
    rect(-1200, 232, 2400, 8, FIRE), rect(-1200, 252, 2400, 8, FIRE),
    *[s for x in range(-1200, 1200, 80) for s in (rect(x, 214, 40, 54, DANGER if (x // 80) % 2 else LIGHT),
                                                 rect(x + 8, 268, 24, 10, '#2b2b2b'))],
    poly([-470, 212, -440, 150, -410, 212], FIRE), rect(-480, 208, 80, 8, FIRE), rect(-452, 172, 24, 8, LIGHT),
    poly([640, 212, 670, 150, 700, 212], FIRE), rect(630, 208, 80, 8, FIRE), rect(658, 172, 24, 8, LIGHT),
], 'Barrier fencing and traffic cones at the front, below every head.')
frame(15, 'wreckingBall_mission', ['wreckingBall_mission_backdrop', 'wreckingBall_mission_props', 'wreckingBall_mission_crane',
                                   dict(symbol='target_surveyor_all_287', name='T1', x=0, y=150, scaleX=0.45, scaleY=0.45),
                                   'wreckingBall_mission_foreground'])

# ---------------------------------------------------------------- frame 17
layer('swimjump_mission_backdrop', sky(SKY_DAY, 60) + [*tree(-1000, 60, 1.2), *tree(1000, 60, 1.3),
    rect(-1200, 60, 2400, 740, '#d8d4c6'), rect(-500, 90, 1100, 80, WATER), *[line([x, 110, x + 60, 110], LIGHT, 2, strokeAlpha=0.5) for x in range(-480, 600, 140)],
    rect(-500, 168, 1100, 6, '#3b6fd9')], 'An outdoor pool: tiled surround, the water (y 90..170).')
layer('swimjump_mission_tower', [rect(300, -200, 20, 290, CONCRETE), rect(420, -200, 20, 290, CONCRETE), rect(230, -208, 240, 14, CONCRETE_DARK),
                                 line([440, -194, 440, 90], METAL_DARK, 4), *[line([440, y, 470, y], METAL_DARK, 3) for y in range(-180, 90, 30)],
                                 rect(230, -214, 70, 6, LIGHT)], 'The diving tower over the pool.')
layer('swimjump_mission_judgestable', [rect(-420, 128, 260, 40, LIGHT), rect(-420, 124, 260, 6, '#3b6fd9'),
                                       dict(type='text', x=-420, y=134, w=260, h=24, text='JUDGES', size=18, color='#1e2a3a', bold=True)],
      'The judges\' table in front of them (its top at y 124, below their heads).')
frame(17, 'swimjump_mission', ['swimjump_mission_backdrop', 'swimjump_mission_tower',
                               dict(symbol='target_divingjudge_all_311', name='T1', x=-370, y=150, scaleX=0.35, scaleY=0.35),
                               dict(symbol='target_divingjudge_all_311', name='T2', x=-290, y=150, scaleX=0.35, scaleY=0.35),
                               dict(symbol='target_divingjudge_all_311', name='T3', x=-210, y=150, scaleX=0.35, scaleY=0.35),
                               dict(symbol='target_swindiver_all_307', name='T4', x=262, y=-208, scaleX=0.3, scaleY=0.3),
                               'swimjump_mission_judgestable'])

# ---------------------------------------------------------------- frame 22
layer('tivoli_mission_backdrop', sky(SKY_DUSK, 140) + [
    ell(500, -600, 500, 500, METAL_DARK), ell(520, -580, 460, 460, NIGHT), *[line([750, -350, 750 + 230 * math.cos(a / 6 * math.pi), -350 + 230 * math.sin(a / 6 * math.pi)], METAL, 3) for a in range(12)],
    rect(-1200, 140, 2400, 660, '#3d3a36')], 'A fair at dusk: the big wheel behind, the midway from y 140.')
layer('tivoli_mission_stall', [rect(60, -160, 360, 300, DANGER), rect(80, -140, 320, 200, NIGHT), rect(80, 40, 320, 10, WOOD), rect(60, 100, 360, 50, WOOD),
                               poly([40, -160, 440, -160, 420, -220, 60, -220], LIGHT), *[poly([x, -220, x + 40, -220, x + 30, -160, x + 10, -160], DANGER) for x in range(60, 420, 80)],
                               dict(type='text', x=80, y=-130, w=320, h=34, text='SHOOT 3 CANS', size=26, color=BRASS, bold=True), rect(60, 60, 360, 40, DANGER)],
      'The shooting stall: the cans\' shelf (y 40), the counter in front.')
layer('tivoli_mission_foreground', [line([-1200, -300, 1200, -260], DARK, 2), *[ell(x, -296 + x * 40 / 2400 - 6, 12, 12, BRASS) for x in range(-1200, 1200, 60)]],
      'A string of lights overhead.')
frame(22, 'tivoli_mission', ['tivoli_mission_backdrop', 'tivoli_mission_stall',
                             dict(symbol='target_carnivalgirl_ALL_325', name='T1', x=-170, y=150, scaleX=0.5, scaleY=0.5),
                             dict(symbol='target_carnivalshooter_ALL_318', name='T2', x=-70, y=150, scaleX=0.5, scaleY=0.5),
                             dict(symbol='target_carnivalcan_all_315', name='T3', x=180, y=40, scaleX=0.8, scaleY=0.8),
                             dict(symbol='target_carnivalcan_all_315', name='T4', x=240, y=40, scaleX=0.8, scaleY=0.8),
                             dict(symbol='target_carnivalcan_all_315', name='T5', x=300, y=40, scaleX=0.8, scaleY=0.8),
                             'tivoli_mission_foreground'])


# ---------------------------------------------------------------- frame 8
layer('garbageTruck_mission_backdrop', sky(SKY_DAY, -500) + [
    rect(-1200, -700, 2400, 840, BRICK), *[rect(-1200, y, 2400, 2, BRICK_DARK) for y in range(-680, 140, 26)],
    *windows(-1100, -560, 10, 2, 80, 110, 150, 80, color=DUSK), rect(-520, -140, 140, 280, WOOD_DARK),
    line([-1200, -300, 1200, -260], DARK, 2), rect(-1200, 140, 2400, 40, CONCRETE), rect(-1200, 180, 2400, 620, '#5a5f66'),
    *[rect(x, 240, 80, 8, LIGHT) for x in range(-1200, 1300, 200)],
], 'An alley: brick backs of houses, a door, the pavement (y 140..180) and the lane.')
layer('garbageTruck_mission_bins', [*[s for x in (-420, -360, 300) for s in (rect(x, 90, 50, 60, '#3e5c45'), rect(x - 4, 84, 58, 10, '#2f4a37'))],
                                    rect(500, 60, 160, 90, '#3b6fd9'), rect(496, 50, 168, 14, '#2e3b4a')], 'Wheelie bins and a skip.')
layer('garbageTruck_mission_foreground', [rect(900, -200, 30, 400, DARK), ell(870, -230, 90, 40, DARK), line([-1200, 320, 1200, 320], AMBER, 4, strokeAlpha=0.6)],
      'A lamp post at the right, the lane\'s line.')
frame(8, 'garbageTruck_mission', ['garbageTruck_mission_backdrop', 'garbageTruck_mission_bins',
                                  dict(symbol='target_garbagetruck_all_223', name='truck', x=-2000, y=150),
                                  dict(symbol='garbageTruck_mission_trashbag_213', name='trashbag', x=-262, y=152),
                                  dict(symbol='garbageTruck_mission_trashbagTop_214', name='trashbag_top', x=-232, y=150),
                                  dict(symbol='target_garbageman_all_215', name='T1', x=-1167, y=150, scaleX=0.45, scaleY=0.45),
                                  'garbageTruck_mission_foreground'])

if __name__ == '__main__':
    write('assets/movie/scenes_story.json',
          'The story scenes\' art. Made by tools/storyart/scenes.py; edit that, not this file.', S)
    path = 'assets/movie/mission_run.json'
    doc = json.load(open(path))
    holder = doc['symbols']['mission_holder_209']
    labels = holder.setdefault('labels', {})
    keep = [c for c in holder['children'] if not (3 <= c.get('from', 1) <= 28 and c.get('from') == c.get('to'))]
    added = []
    for n, (label, layers, named) in sorted(FRAMES.items()):
        labels[str(n)] = label
        depth = 1
        rows = []
        for lname in layers:
            if isinstance(lname, dict):
                row = dict(lname)
            else:
                row = dict(symbol=lname)
            row.update(depth=depth, **{'from': n, 'to': n})
            rows.append(row)
            depth += 1
        added += [{k: r[k] for k in ['depth', 'symbol'] + [k for k in r if k not in ('depth', 'symbol')]} for r in rows]
    # The story frames' rows go with the frames before 29; the frames from
    # 29 on (tools/sceneart/part2.py) stay after them, whichever ran last.
    holder['children'] = [c for c in keep if c.get('from', 1) < 29] + added + [c for c in keep if c.get('from', 1) >= 29]
    holder['labels'] = dict(sorted(labels.items(), key=lambda kv: int(kv[0])))
    with open(path, 'w') as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)

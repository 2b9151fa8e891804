"""Writes assets/movie/scenes_story.json (the story scenes' backdrops, props
and foregrounds) and the story frames of the mission holder in
assets/movie/mission_run.json (labels and frame children). Run from the
repository root:
    python3 tools/storyart/scenes.py
Every scene covers x -1200..1200, y -800..800 and draws from the scene
palette of assets/movie/STYLE.md.
"""
import json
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

if __name__ == '__main__':
    write('assets/movie/scenes_story.json',
          'The story scenes\' art. Made by tools/storyart/scenes.py; edit that, not this file.', S)
    path = 'assets/movie/mission_run.json'
    doc = json.load(open(path))
    holder = doc['symbols']['mission_holder_209']
    labels = holder.setdefault('labels', {})
    keep = [c for c in holder['children'] if not (3 <= c.get('from', 1) <= 28 and c.get('from') == c.get('to'))]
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
        keep += [{k: r[k] for k in ['depth', 'symbol'] + [k for k in r if k not in ('depth', 'symbol')]} for r in rows]
    holder['children'] = keep
    holder['labels'] = dict(sorted(labels.items(), key=lambda kv: int(kv[0])))
    with open(path, 'w') as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)

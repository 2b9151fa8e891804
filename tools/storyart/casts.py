"""Writes assets/movie/casts_story.json: the special casts of the story
scenes, drawn in the house style. Run from the repository root:
    python3 tools/storyart/casts.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import *  # noqa: E402,F401,F403

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'actorart'))
import storycast  # noqa: E402
import artist  # noqa: E402
import woodworker  # noqa: E402
import balcony  # noqa: E402
import gamer  # noqa: E402
import office  # noqa: E402
import jetpack  # noqa: E402
import batter  # noqa: E402
import barbecue  # noqa: E402
import movieset  # noqa: E402
import eating  # noqa: E402
import surveyor  # noqa: E402
import diving  # noqa: E402
import band  # noqa: E402
import carnival  # noqa: E402
import garbageman  # noqa: E402
import sleepers  # noqa: E402
import thug  # noqa: E402

S = {}


def sym(name, d):
    assert name not in S, name
    S[name] = d


def cast(symbols):
    """The symbols of one cast drawn as people (tools/actorart): the module,
    or the function that gives them."""
    for name, d in (symbols() if callable(symbols) else symbols.symbols()).items():
        sym(name, d)


def shape_sym(name, shapes, note=None):
    sym(name, clip(1, art=[{'shapes': shapes}], note=note))


# ---- shared pieces ---------------------------------------------------------
shape_sym('target_zone_accident', [rect(-14, -14, 28, 28, DANGER, alpha=0)],
          'Accident zone: invisible, drawn on the hazard the player must hit.')


def body_sym(name, torso, legs, extra=()):
    shape_sym(name, body_art(torso, legs, extra))


def arm_sym(name, cloth, length=36, tool=()):
    shape_sym(name, arm_art(cloth, length, tool))


CAN = [rect(-4, 30, 8, 14, DANGER), rect(-2, 27, 4, 3, STEEL)]


# ---- the people of the story scenes: each cast is drawn by its module in
# tools/actorart with the jointed figure; the machines, fires and props that
# are no part of a person stay here.
cast(storycast.shared_symbols)
cast(sleepers)
cast(thug)
cast(artist)
cast(woodworker)
cast(balcony)
cast(gamer)
cast(office)
cast(jetpack)

# ---- batter and ball machine (frame 6) -------------------------------------------
shape_sym('story_ball', [ell(-5, -5, 10, 10, LIGHT, stroke=DANGER, strokeWidth=1)])
shape_sym('story_ballshooter_shine', [ell(-8, -8, 16, 16, '#4caf6a'), ell(-4, -6, 6, 6, LIGHT, alpha=0.7)])
sym('target_baseball_ballshooter', clip(24, labels={'2': 'shoot'}, note='The ball machine facing the batter; "shoot" fires one ball at him.',
    art=[{'shapes': [rect(-40, -20, 80, 20, METAL_DARK), ell(-34, -6, 20, 20, DARK), ell(14, -6, 20, 20, DARK),
                     rrect(-36, -90, 72, 70, 14, METAL), poly([-36, -70, -90, -64, -90, -46, -36, -40], METAL_DARK),
                     rect(-30, -120, 60, 30, DANGER), rect(10, -40, 26, 20, AMBER), rect(14, -36, 8, 6, DARK)]}],
    children=[dict(depth=1, symbol='story_ballshooter_shine', name='ballshooter_shine', x=0, y=-105),
              dict(depth=2, symbol='story_ball', name='ball', x=-86, y=-56, **{'from': 2, 'to': 20}, tween=True,
                   keyframes=[dict(frame=20, x=-360, y=-90)])]))

cast(batter)

# ---- barbecue (frame 9) --------------------------------------------------------------
cast(barbecue)
shape_sym('story_bbq_grill', [rect(-50, -70, 100, 14, DARK), rect(-46, -82, 92, 12, METAL_DARK), line([-40, -56, -50, 0], DARK, 4),
                              line([40, -56, 50, 0], DARK, 4), *[ell(x, -90, 16, 8, DANGER) for x in (-36, -14, 8)],
                              ell(-30, -96, 60, 14, SMOKE, alpha=0.4), rrect(-110, -56, 30, 56, 10, DANGER), rect(-100, -64, 10, 8, METAL)])
boom = []
for f in range(1, 121, 6):
    t = f / 120
    r = 40 + 260 * min(1, t * 3)
    a = max(0.0, 1 - t * 1.1)
    shapes = [ell(-r, -r - 40, 2 * r, 2 * r, FIRE, alpha=round(a, 2)), ell(-r * 0.6, -r * 0.6 - 40, 1.2 * r, 1.2 * r, FIRE_HOT, alpha=round(a, 2)),
              ell(-r * 1.2, -r * 1.6 - 80 * t, 2.4 * r, 1.6 * r, SMOKE, alpha=round(min(0.8, t * 2) * (1 - t * 0.5), 2))]
    shapes += [rect(-40 + i * 30 + (i - 2) * 120 * t, -60 - 300 * t + 400 * t * t, 10, 6, DARK) for i in range(5)]
    shapes += [rect(-50, -14, 100, 14, DARK), line([-50, -14, -70, 0], DARK, 4)]
    boom.append({'from': f, 'to': min(120, f + 5), 'shapes': shapes})
sym('target_barbecue_explosion_233', clip(120, art=boom, note='The barbecue blows up: a fireball, smoke rising, debris thrown out, the charred grill left.'))
sym('target_barbecue_all_229', clip(3, labels={'3': 'death'}, children=[
    dict(depth=1, symbol='story_bbq_grill', to=2), dict(depth=1, symbol='target_barbecue_explosion_233', **{'from': 3, 'to': 3})]))

# ---- movie set (frame 11) -----------------------------------------------------------------
cast(movieset)

# ---- eating contest (frame 7) ---------------------------------------------------------------
cast(eating)

# ---- surveyor and wrecking ball (frame 15) ------------------------------------------------------
cast(surveyor)

# ---- diver and judges (frame 17) --------------------------------------------------------------------
cast(diving)

# ---- metal band (frame 12) ---------------------------------------------------------------------
fire_frames = []
for f in range(1, 13):
    shapes = []
    for i in range(5):
        h = 40 + 25 * ((i * 7 + f * 3) % 5)
        shapes += [poly([-60 + i * 30, 0, -45 + i * 30, -h, -30 + i * 30, 0], FIRE, alpha=0.9),
                   poly([-52 + i * 30, 0, -45 + i * 30, -h * 0.6, -38 + i * 30, 0], FIRE_HOT, alpha=0.9)]
    fire_frames.append({'from': f, 'to': f, 'shapes': shapes})
sym('story_fire', clip(12, art=fire_frames, note='A fire flickering, looped over 12 frames.'))
cast(band)
pillar = []
for f in range(2, 94, 3):
    t = (f - 2) / 91
    x = -40 + 700 * min(1, t * 1.2)
    w = 80 + 200 * min(1, t * 2)
    a = round(max(0.2, 1 - max(0, t - 0.7) * 3), 2)
    pillar.append({'from': f, 'to': min(93, f + 2), 'shapes': [
        poly([-40, 0, -10, -520, 30, 0], FIRE, alpha=a), poly([-20, 0, -5, -360, 10, 0], FIRE_HOT, alpha=a),
        rect(-40, -60, x + 40, 60, FIRE, alpha=round(a * 0.8, 2)), ell(x - w / 2, -w, w, w, FIRE, alpha=a),
        ell(x - w / 3, -w * 0.8, w * 0.66, w * 0.66, FIRE_HOT, alpha=a), ell(-200, -700, 500, 300, SMOKE, alpha=round(0.5 * t, 2))]})
sym('target_flamepillar_explode_285', clip(93, art=pillar, note='The flame pillar: a jet of fire from the pyro, rolling right across the stage to the drummer (34) and the bass player (49).'))

# ---- shooting stall (frame 22) ------------------------------------------------------------------
cast(carnival)
shape_sym('story_can', [rect(-8, -24, 16, 24, DANGER), rect(-8, -18, 16, 6, LIGHT), ell(-8, -27, 16, 6, METAL)])
sym('target_carnivalcan_standing', clip(1, [dict(depth=1, symbol='story_can', name='can'), dict(depth=2, symbol='target_zone_accident', name='h', x=0, y=-12, scaleX=0.6, scaleY=0.9)]))
sym('target_carnivalcan_death_317', clip(45, [dict(depth=1, symbol='story_can', name='can', tween=True,
                                                   keyframes=[dict(frame=2, x=0, y=0, rotation=0, tween=True), dict(frame=10, x=14, y=-10, rotation=60, tween=True),
                                                              dict(frame=22, x=30, y=60, rotation=200), dict(frame=45, x=30, y=60, rotation=200)])],
                                         note='The can spins off the shelf.'))
sym('target_carnivalcan_all_315', clip(3, labels={'2': 'react', '3': 'death'}, children=[
    dict(depth=1, symbol='target_carnivalcan_standing', name='s', to=2), dict(depth=1, symbol='target_carnivalcan_death_317', name='s', **{'from': 3, 'to': 3})]))

# ---- garbage truck (frame 8) ------------------------------------------------------------------------
cast(garbageman)


def shrink_about(shapes, cx, k):
    out = []
    for sh in shapes:
        sh = dict(sh)
        if 'points' in sh:
            sh['points'] = [round(cx + (v - cx) * k, 2) if i % 2 == 0 else round(v * k, 2) for i, v in enumerate(sh['points'])]
        else:
            sh['x'] = round(cx + (sh['x'] - cx) * k, 2)
            sh['y'] = round(sh['y'] * k, 2)
            sh['w'] = round(sh['w'] * k, 2)
            sh['h'] = round(sh['h'] * k, 2)
            if 'r' in sh:
                sh['r'] = round(sh['r'] * k, 2)
            if 'size' in sh:
                sh['size'] = round(sh['size'] * k, 1)
        out.append(sh)
    return out


TRUCK = 0.6
shape_sym('story_truck_body', shrink_about([rect(800, -170, 300, 150, '#3e5c45'), rect(800, -170, 300, 10, '#2f4a37'),
                               *[rect(x, -160, 4, 130, '#2f4a37') for x in range(840, 1100, 50)],
                               rrect(1100, -140, 120, 120, 14, '#3e5c45'), rect(1150, -128, 60, 44, GLASS),
                               rect(730, -150, 70, 130, METAL_DARK), rect(740, -130, 50, 70, DARK),
                               rect(790, -20, 440, 12, DARK), rect(800, -16, 70, 8, METAL),
                               ell(820, -40, 60, 60, DARK), ell(835, -25, 30, 30, METAL), ell(1100, -40, 60, 60, DARK), ell(1115, -25, 30, 30, METAL),
                               rect(1200, -60, 24, 12, AMBER), dict(type='text', x=860, y=-120, w=200, h=30, text='CITY WASTE', size=22, color=LIGHT, bold=True)], 833, TRUCK),
          'The garbage truck, its rear hopper with the grinder at x 730..800, the step for the man at 800..870.')
shape_sym('story_truck_blade', [poly([-22, -3, 22, -3, 22, 3, -22, 3], METAL), poly([-3, -22, 3, -22, 3, 22, -3, 22], METAL), ell(-5, -5, 10, 10, DANGER)])
grind = [dict(frame=23, rotation=0, tween=True)] + [dict(frame=23 + 17 * i, rotation=(i * 170) % 360 - 180 if False else i * 90, tween=True) for i in range(1, 10)] + [dict(frame=193, rotation=900)]
sym('target_garbagetruck_idle_224', clip(193, labels={'2': 'trashbag_land', '23': 'start_grind'}, note='The truck: a bag landing rocks it (2..22), the grinder turns (23..193).',
    children=[dict(depth=1, symbol='story_truck_body', name='body', tween=True, keyframes=[dict(frame=2, y=0, tween=True), dict(frame=6, y=4, tween=True), dict(frame=12, y=-2, tween=True), dict(frame=22, y=0)]),
              dict(depth=2, symbol='story_truck_blade', name='blade', x=792, y=-57, scaleX=TRUCK, scaleY=TRUCK, tween=True, keyframes=grind)]))
sym('target_garbagetruck_all_223', clip(1, children=[dict(depth=1, symbol='target_garbagetruck_idle_224', name='s_truck')]))
shape_sym('story_trashbag', [ell(-14, -30, 28, 30, DARK), poly([-4, -30, 0, -38, 4, -30], DARK)])
sym('garbageTruck_mission_trashbag_213', clip(30, [dict(depth=1, symbol='story_trashbag', name='bag', tween=True,
    keyframes=[dict(frame=2, x=0, y=0, tween=True), dict(frame=14, x=70, y=-120, rotation=180, tween=True), dict(frame=30, x=142, y=-50, rotation=360)])],
    note='A bag on the pavement; thrown in, it lands in the hopper.'))
sym('garbageTruck_mission_trashbagTop_214', clip(26, [dict(depth=1, symbol='story_trashbag', name='bag', scaleX=0.8, scaleY=0.8, tween=True,
    keyframes=[dict(frame=2, x=0, y=0, tween=True), dict(frame=12, x=56, y=-110, rotation=-160, tween=True), dict(frame=26, x=112, y=-50, rotation=-360)])],
    note='The bag on top; it lands in the hopper at 26.'))



if __name__ == '__main__':
    write('assets/movie/casts_story.json',
          'The story scenes\' special casts. Made by tools/storyart/casts.py; edit that, not this file.', S)

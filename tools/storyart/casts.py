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

# ---- generic idle poses -------------------------------------------------------------------------------
# The bodies the generic person's idle holder shows, one pose each. They carry
# the generic body's named children (head with its zone, face, hat, the prop
# holder `object`) and loop over 100 frames, as the standing body did.
PHONE = [rrect(-3, 22, 7, 12, 2, DARK)]
SCREEN = [rrect(-6, 26, 12, 8, 2, DARK), rect(-5, 27, 10, 5, '#3b6fd9')]
CIGARETTE = [line([0, 20, 7, 18], LIGHT, 2), ell(6, 16, 3, 3, FIRE)]
for cloth in ('#46525e', '#6b4e3a', '#3e5c45', '#8a6d4a'):
    key = cloth[1:]
    body_sym('story_body_generic_' + key, cloth, DENIM)
    arm_sym('story_arm_generic_' + key, cloth)
    arm_sym('story_arm_generic_short_' + key, cloth, 26)
arm_sym('story_arm_generic_phone', '#3e5c45', 26, PHONE)
arm_sym('story_arm_generic_screen', '#8a6d4a', 28, SCREEN)
arm_sym('story_arm_generic_smoke', '#6b4e3a', 20, CIGARETTE)
arm_sym('story_arm_generic_can', '#46525e', tool=CAN)
shape_sym('story_newspaper', [rect(0, 0, 30, 34, LIGHT), rect(3, 4, 24, 5, DARK), *[rect(3, y, 11, 2, '#9a9a9a') for y in (12, 16, 20, 24, 28)],
                              *[rect(16, y, 11, 2, '#9a9a9a') for y in (12, 16, 20, 24, 28)]])


def generic_pose(cloth, front, back, front_rot, back_rot, obj=(16, -50), extra_parts=()):
    key = cloth[1:]
    parts = [part('body', 'story_body_generic_' + key), part('armB', back, -6, -80, back_rot, behind=True),
             part('head', 'target_head_183', 0, -100), part('face', 'target_face', 0, -100),
             part('hat', 'target_hats', 0, -110), part('armF', front, 6, -80, front_rot)]
    parts += list(extra_parts)
    parts.append(part('object', 'target_prop_holder_454', obj[0], obj[1]))
    return parts


def wave(ph, k=1):
    return math.sin(ph * 2 * math.pi * k)


GENERIC_POSES = {
    # name: (parts, samples)
    'idle1': (generic_pose('#46525e', 'story_arm_generic_46525e', 'story_arm_generic_46525e', -8, 8),
              loop_samples(100, 50, 1.5)),
    'idle2': (generic_pose('#6b4e3a', 'story_arm_generic_6b4e3a', 'story_arm_generic_6b4e3a', 30, 35),
              loop_samples(100, 50, 1.5, lambda ph: {'head': (0, 0, 4 * wave(ph))})),
    'idle3': (generic_pose('#3e5c45', 'story_arm_generic_3e5c45', 'story_arm_generic_3e5c45', -22, 22),
              loop_samples(100, 50, 1.5, lambda ph: {'head': (0, 0, -3 * wave(ph))})),
    'talking': (generic_pose('#8a6d4a', 'story_arm_generic_8a6d4a', 'story_arm_generic_8a6d4a', -60, 10),
                loop_samples(100, 25, 1.5, lambda ph: {'armF': -30 * wave(ph), 'head': (0, 0, 6 * wave(ph))})),
    'leanWall': (generic_pose('#3e5c45', 'story_arm_generic_3e5c45', 'story_arm_generic_3e5c45', 14, 20),
                 [(f, 0, 0, -9, {}) for f in (1, 100)]),
    'onPhone': (generic_pose('#3e5c45', 'story_arm_generic_phone', 'story_arm_generic_3e5c45', -172, 6),
                loop_samples(100, 50, 1, lambda ph: {'head': (0, 0, 5 * wave(ph))})),
    'smartphone': (generic_pose('#8a6d4a', 'story_arm_generic_screen', 'story_arm_generic_short_8a6d4a', -95, -80),
                   loop_samples(100, 50, 1, lambda ph: {'head': (2, 2, 16)})),
    'smoking': (generic_pose('#6b4e3a', 'story_arm_generic_smoke', 'story_arm_generic_6b4e3a', -20, 6),
                [(1, 0, 0, 0, {}), (30, 0, 0, 0, {}), (40, 0, 0, 0, {'armF': -135, 'head': (0, 0, -6)}),
                 (60, 0, 0, 0, {'armF': -135, 'head': (0, 0, -6)}), (70, 0, 0, 0, {}), (100, 0, 0, 0, {})]),
    'waiting': (generic_pose('#46525e', 'story_arm_generic_46525e', 'story_arm_generic_46525e', 25, 30),
                [(1, 0, 0, 0, {}), (40, 2, 0, 2, {}), (60, 2, 0, 2, {'armF': -125, 'head': (2, 2, 18)}),
                 (75, 0, 0, 0, {}), (100, 0, 0, 0, {})]),
    'standingnewspaper': (generic_pose('#46525e', 'story_arm_generic_short_46525e', 'story_arm_generic_short_46525e', -80, -75,
                                       extra_parts=[part('paper', 'story_newspaper', 20, -86)]),
                          loop_samples(100, 50, 1, lambda ph: {'head': (0, 0, 10)})),
    'spraying': (generic_pose('#46525e', 'story_arm_generic_can', 'story_arm_generic_46525e', -150, 10),
                 loop_samples(100, 25, 1, lambda ph: {'armF': 25 * wave(ph), 'head': (0, 0, -6)})),
    'taichi': (generic_pose('#8a6d4a', 'story_arm_generic_8a6d4a', 'story_arm_generic_8a6d4a', -90, 90),
               loop_samples(100, 100, 3, lambda ph: {'armF': -50 * wave(ph), 'armB': -50 * wave(ph)})),
    'djIdle': (generic_pose('#46525e', 'story_arm_generic_46525e', 'story_arm_generic_46525e', -45, -40),
               loop_samples(100, 12, 3, lambda ph: {'armF': 10 * wave(ph), 'head': (0, 2 * wave(ph), 6)})),
    'golfIdle': (generic_pose('#3e5c45', 'story_arm_generic_3e5c45', 'story_arm_generic_3e5c45', -25, -30, obj=(21, -47)),
                 [(1, 0, 0, 0, {'head': (0, 0, 14)}), (50, 0, 0, 0, {'head': (0, 0, 14), 'armF': -10, 'armB': -10}),
                  (100, 0, 0, 0, {'head': (0, 0, 14)})]),
}
# The juggler's swords: three blades in a shower over his head, each turning
# twice a round (a 36-frame loop, registration at his feet), and the fall of
# the three when he is shot (they land about him and lie still).
shape_sym('story_sword', [poly([-3, -24, 0, -30, 3, -24, 2, 8, -2, 8], '#d8dde2', stroke=METAL, strokeWidth=0.6),
                          line([0, -24, 0, 6], METAL, 0.8), rect(-9, 8, 18, 3, BRASS), rect(-2, 11, 4, 10, '#5e3a24'),
                          ell(-3, 20, 6, 5, BRASS)], 'A juggler\'s sword, its centre at 0, 0.')
JUGGLE_ROUND = 36


def juggling_place(t):
    """Where a sword is at `t` (0..1) of its round: thrown high from the left
    hand over his head to the right hand (two thirds of the round), then
    passed back low in front of his chest."""
    if t < 2 / 3:
        u = t * 1.5
        return -40 + 80 * u, -68 - 130 * 4 * u * (1 - u), 720 * u
    u = (t - 2 / 3) * 3
    return 40 - 80 * u, -62 + 6 * math.sin(math.pi * u), 720


def juggling_sword(i):
    keys = []
    for f in range(1, JUGGLE_ROUND + 2, 2):
        t = ((f - 1) / JUGGLE_ROUND + i / 3) % 1
        x, y, turn = juggling_place(t)
        keys.append(dict(frame=f, x=round(x, 2), y=round(y, 2), rotation=round(turn % 360 - 180, 2), tween=True))
    first = keys[0]
    return dict(depth=i + 1, symbol='story_sword', name='sword%d' % (i + 1), x=first['x'], y=first['y'],
                rotation=first['rotation'], tween=True, keyframes=[k for k in keys[1:] if k['frame'] <= JUGGLE_ROUND])


sym('story_juggling_swords', clip(JUGGLE_ROUND, [juggling_sword(i) for i in range(3)],
                                  note='Three swords juggled in a shower over the juggler\'s head.'))
JUGGLE_FALL = 40
sym('story_juggling_swords_fall', clip(JUGGLE_FALL, [
    dict(depth=i + 1, symbol='story_sword', name='sword%d' % (i + 1), x=x0, y=y0, rotation=r0, tween=True,
         keyframes=[dict(frame=10, x=(x0 + x1) / 2, y=min(y0, -170), rotation=r0 + 300, tween=True),
                    dict(frame=JUGGLE_FALL - 6 + i * 2, x=x1, y=-4, rotation=r1)])
    for i, (x0, y0, r0, x1, r1) in enumerate([(-40, -68, -180, 60, 96), (20, -196, 60, -52, -84), (32, -130, -60, 24, 80)])],
    note='The juggler\'s three swords, loose when he is shot, fall about him and lie on the ground.'))
GENERIC_POSES['juggling'] = (
    generic_pose('#46525e', 'story_arm_generic_46525e', 'story_arm_generic_46525e', -70, 70,
                 extra_parts=[part('swords', 'story_juggling_swords', 0, 0, static=True)]),
    loop_samples(100, 12, 1, lambda ph: {'armF': -20 * wave(ph), 'armB': -20 * wave(ph), 'head': (0, 0, -10)}))

for pose, (parts, samples) in GENERIC_POSES.items():
    sym('target_generic_idle_pose_' + pose.lower(), clip(100, track(parts, samples, 100),
                                                         note='The generic person\'s "%s" idle.' % pose))
# The coffee talk keeps its own symbol (its class loops it at 482): a cup in
# his hand, now and then a sip, gesturing as he talks.
coffee_parts = generic_pose('#6b4e3a', 'story_arm_generic_short_6b4e3a', 'story_arm_generic_6b4e3a', -70, 10, obj=(30, -70))
coffee_samples = [(1, 0, 0, 0, {}), (60, 0, 0, 0, {'armB': -50}), (90, 0, 0, 0, {'armB': 10}),
                  (200, 0, 0, 0, {'head': (0, 0, -8)}), (240, 0, 0, 0, {}), (360, 0, 0, 0, {'armB': -60}),
                  (400, 0, 0, 0, {'armB': 10}), (482, 0, 0, 0, {})]
GENERIC_COFFEE = dict(frames=482, labels={'30': 'loop'}, children=track(coffee_parts, coffee_samples, 482))

# A guard down on one knee, rifle ready: the crouching shooting clips and the
# crouching deaths.
CROUCH_CLOTH = '#3e5c45'
CROUCH_ART = [poly([-8, -30, 4, -30, -10, -6, -22, -6], DENIM), rect(-26, -8, 22, 8, DENIM), rect(-30, -4, 8, 4, DARK),
              rect(-6, -36, 26, 12, DENIM), rect(10, -34, 11, 34, DENIM), rect(10, -4, 17, 4, DARK),
              rrect(-16, -62, 32, 36, 10, CROUCH_CLOTH), rect(-16, -34, 32, 4, DARK)]
shape_sym('story_body_guard_crouch', CROUCH_ART, 'A guard on one knee, feet at 0, 0.')


if __name__ == '__main__':
    write('assets/movie/casts_story.json',
          'The story scenes\' special casts. Made by tools/storyart/casts.py; edit that, not this file.', S)

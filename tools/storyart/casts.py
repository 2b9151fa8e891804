"""Writes assets/movie/casts_story.json: the special casts of the story
scenes, drawn in the house style. Run from the repository root:
    python3 tools/storyart/casts.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from figure import *  # noqa: E402,F401,F403

S = {}


def sym(name, d):
    assert name not in S, name
    S[name] = d


def shape_sym(name, shapes, note=None):
    sym(name, clip(1, art=[{'shapes': shapes}], note=note))


# ---- shared pieces ---------------------------------------------------------
shape_sym('target_zone_accident', [rect(-14, -14, 28, 28, DANGER, alpha=0)],
          'Accident zone: invisible, drawn on the hazard the player must hit.')
shape_sym('story_zone_lying', [ell(-96, -30, 100, 30, DANGER, alpha=0)], 'Kill zone of a person lying down.')


def body_sym(name, torso, legs, extra=()):
    shape_sym(name, body_art(torso, legs, extra))


def arm_sym(name, cloth, length=36, tool=()):
    shape_sym(name, arm_art(cloth, length, tool))


CAN = [rect(-4, 30, 8, 14, DANGER), rect(-2, 27, 4, 3, STEEL)]
BRUSH = [line([0, 36, 0, 56], '#6b4e3a', 3), ell(-3, 54, 6, 8, '#3b6fd9')]
CUP = [rect(-5, 28, 10, 10, LIGHT), line([5, 31, 8, 34], LIGHT, 2)]
PAD = [rrect(-9, 30, 18, 9, 3, DARK)]

body_sym('story_body_thug', '#3e5c45', DENIM, [rect(-18, -70, 36, 4, DANGER), rect(-8, -60, 16, 10, '#2f4a37')])
arm_sym('story_arm_thug', '#3e5c45')
arm_sym('story_arm_thug_can', '#3e5c45', tool=CAN)
body_sym('story_body_painter', LIGHT, '#46525e',
         [ell(-10, -74, 8, 6, '#3b6fd9'), ell(4, -60, 7, 5, DANGER), ell(-6, -50, 6, 5, AMBER)])
arm_sym('story_arm_painter', LIGHT)
arm_sym('story_arm_painter_brush', LIGHT, tool=BRUSH)
shape_sym('story_artist_beret', [ell(-14, -6, 28, 10, DANGER), rect(-1, -9, 2, 4, DANGER)])
shape_sym('story_artist_b1', [line([-10, 0, 0, -34, 10, 0], '#6b4e3a', 3), ell(-16, -42, 32, 12, '#8a6d4a'),
                              ell(-10, -40, 5, 4, DANGER), ell(-2, -41, 5, 4, '#3b6fd9'), ell(6, -40, 5, 4, AMBER)])
body_sym('story_body_builder', '#8a6d4a', DENIM, [rect(-12, -70, 24, 30, DENIM), line([-12, -70, -14, -86], DENIM, 3),
                                                  line([12, -70, 14, -86], DENIM, 3)])
arm_sym('story_arm_builder', '#8a6d4a')
body_sym('story_body_robe', STEEL, STEEL, [poly([-18, -80, 0, -50, 18, -80, 18, -70, 0, -40, -18, -70], LIGHT),
                                            rect(-18, -46, 36, 4, '#5c7590')])
arm_sym('story_arm_robe', STEEL)
arm_sym('story_arm_robe_cup', STEEL, tool=CUP)
shape_sym('story_body_gamer', [rect(-16, -42, 34, 14, '#46525e'), rect(14, -42, 12, 42, '#46525e'),
                               rect(12, -4, 18, 4, DARK), rrect(-18, -86, 36, 50, 12, DANGER),
                               rect(-18, -70, 36, 3, DARK)])
arm_sym('story_arm_gamer', DANGER)
arm_sym('story_arm_gamer_pad', DANGER, tool=PAD)
body_sym('story_body_partyshirt', AMBER, '#8a6d4a', [ell(-12, -78, 8, 8, DANGER), ell(4, -64, 8, 8, '#3e5c45'),
                                                      ell(-8, -52, 8, 8, '#3b6fd9')])
shape_sym('story_sleeper_hat', [poly([-9, 0, 9, 0, 0, -22], '#3b6fd9'), ell(-3, -25, 6, 6, BRASS)],
          'A party hat; a plain clip, not the looks clip.')


def arms(sym_front, sym_back, front_rot=0, back_rot=0, front_y=-80):
    return [part('armB', sym_back, -6, front_y, back_rot, behind=True),
            part('armF', sym_front, 6, front_y, front_rot)]


# ---- spray-paint thug -------------------------------------------------------
def thug_parts(damage=False, zone='head'):
    return person('story_body_thug', arms=arms('story_arm_thug_can', 'story_arm_thug', -150, 10), zone=zone,
                  damage=damage)


def spray(ph):
    return {'armF': -150 + 30 * math.sin(ph * 2 * math.pi), 'head': (0, 0, 6 * math.sin(ph * 2 * math.pi))}


sym('target_generic_idle_thugspraypaint_301',
    clip(490, track(thug_parts(), loop_samples(490, 40, 2, spray), 490),
         note='The thug sprays the wall, his arm sweeping; his kill zone rides on his head.'))
esc = run_samples(111, 16, 420, 1, {'armF': -60})
p = thug_parts(zone=None)
sym('target_generic_escape_thugspraypaint_304', clip(111, track(p, esc, 111), note='He starts and runs off right.'))
sym('target_generic_death_thugspraypaint_305',
    clip(137, track(thug_parts(damage=24, zone=None), fall_samples(24, -1), 137), note='Shot, he falls back.'))


# ---- party-boat sleepers ----------------------------------------------------
def sleeper_parts(n):
    return [part('body', 'story_body_partyshirt'),
            part('armF', 'story_arm_thug' if n == 1 else 'story_arm_builder', 6, -80, -100),
            part('head', 'target_head_183', 0, -100), part('hat', 'story_sleeper_hat', 0, -112)]


def lying(samples_at):
    return [(f, 0, -18 + dy, -90, ex) for (f, dy, ex) in samples_at]


for n, (death, length) in ((1, ('target_generic_death_passedout01_661', 53)),
                           (2, ('target_generic_death_passedout03_664', 87))):
    parts = sleeper_parts(n) + [part('h', 'story_zone_lying', 0, 0, static=True)]
    breathe = lying([(1, 0, {}), (40, -2, {'armF': 6}), (80, 0, {}), (120, -2, {'armF': 6}), (160, 0, {})])
    sym(f'target_passedout{n}_idle', clip(160, track(parts, breathe, 160), note='Asleep on the deck, breathing.'))
    stir = lying([(1, 0, {'head': (0, 0, 20)}), (30, -4, {'head': (4, -6, 35), 'armF': 40})])
    sym(f'target_passedout{n}_react', clip(30, track(parts, stir, 30), note='He half wakes and lifts his head.'))
    jolt = lying([(1, 0, {}), (3, -8, {'armF': 30, 'head': (0, -6, 10)}), (8, 0, {'armF': -10}),
                  (length, 0, {'armF': -10})])
    dparts = sleeper_parts(n)
    sym(death, clip(length, track(dparts, jolt, length), note='Shot in his sleep: one jolt, then still.'))
    sym(f'target_passedout{n}_all', clip(3, labels={'1': 'idle', '2': 'react', '3': 'death'}, children=[
        dict(depth=1, symbol=f'target_passedout{n}_idle', name='s', to=1),
        dict(depth=1, symbol=f'target_passedout{n}_react', name='s', **{'from': 2, 'to': 2}),
        dict(depth=1, symbol=death, name='s', **{'from': 3, 'to': 3})]))

sym('target_thugspraypaint_all_300', clip(3, labels={'1': 'idle', '2': 'react', '3': 'death'}, children=[
    dict(depth=1, symbol='target_generic_idle_thugspraypaint_301', name='s', to=1),
    dict(depth=1, symbol='target_generic_escape_thugspraypaint_304', name='s', **{'from': 2, 'to': 2}),
    dict(depth=1, symbol='target_generic_death_thugspraypaint_305', name='s', **{'from': 3, 'to': 3})]))


# ---- single targets ----------------------------------------------------------
def container(name, idle, react, death, extra=()):
    children = [dict(depth=1, symbol=idle, name='s', to=1),
                dict(depth=1, symbol=react, name='s', **{'from': 2, 'to': 2}),
                dict(depth=1, symbol=death, name='s', **{'from': 3, 'to': 3})] + list(extra)
    sym(name, clip(3, labels={'1': 'idle', '2': 'react', '3': 'death'}, children=children))


def painter(zone='body', damage=False):
    return person('story_body_painter', arms=arms('story_arm_painter_brush', 'story_arm_painter', -70, 20),
                  props=[part('beret', 'story_artist_beret', 2, -112)], zone=zone, damage=damage)


dab = lambda ph: {'armF': -70 + 25 * math.sin(ph * 2 * math.pi)}
sym('target_artist_idle', clip(120, track(painter(), loop_samples(120, 30, 1.5, dab), 120),
                               note='The painter dabs at his canvas.'))
sym('target_artist_alert_535', clip(128, track(painter(), run_samples(128, 30, -520, -1, {'armF': -160}), 128),
                                    note='He drops back, startled, and runs off left.'))
sym('target_artist_death_536', clip(74, track(painter(zone=None, damage=24), fall_samples(24, -1), 74),
                                    note='He falls back from his easel.'))
container('target_artist_all', 'target_artist_idle', 'target_artist_alert_535', 'target_artist_death_536',
          [dict(depth=2, symbol='story_artist_b1', name='b1', x=46, y=0)])


def builder(zone='head', damage=False):
    return person('story_body_builder', arms=arms('story_arm_builder', 'story_arm_builder', -80, -70), zone=zone,
                  damage=damage)


saw = lambda ph: {'armF': -80 + 12 * math.sin(ph * 2 * math.pi), 'armB': -70 + 12 * math.sin(ph * 2 * math.pi),
                  'head': (0, 0, 4)}
sym('target_buildersaw_idle_571', clip(334, track(builder(), loop_samples(334, 36, 1.5, saw), 334),
                                       sounds=[dict(frame=1, file='Woodworker_Saw.mp3', loops=100)],
                                       note='The woodworker feeds a plank through his saw; the saw sounds on the timeline.'))
sym('target_buildersaw_escape_572', clip(95, track(builder(zone=None), run_samples(95, 14, -480, -1), 95)))
sym('target_buildersaw_death_573', clip(242, track(builder(zone=None, damage=24), fall_samples(24, -1), 242)))
container('target_circularsaw_all', 'target_buildersaw_idle_571', 'target_buildersaw_escape_572',
          'target_buildersaw_death_573')


def robe(zone='head', damage=False):
    return person('story_body_robe', arms=arms('story_arm_robe_cup', 'story_arm_robe', -20, 10), zone=zone,
                  damage=damage)


sip = lambda ph: {'armF': -20 - 110 * max(0, math.sin(ph * 2 * math.pi)), 'head': (0, 0, -8 * max(0, math.sin(ph * 2 * math.pi)))}
sym('target_balconycoffee_idle_540', clip(150, track(robe(), loop_samples(150, 50, 1, sip), 150),
                                          note='On his balcony, now and then a sip.'))
sym('target_balconycoffee_escape_542', clip(74, track(robe(zone=None), run_samples(74, 12, -260, -1), 74)))
sym('target_balconycoffee_death_543', clip(111, track(robe(zone=None, damage=24), fall_samples(24, 1), 111)))
container('target_balconycofee_all', 'target_balconycoffee_idle_540', 'target_balconycoffee_escape_542',
          'target_balconycoffee_death_543')


def gamer(zone='head', damage=False):
    return person('story_body_gamer', head_y=-100,
                  arms=arms('story_arm_gamer_pad', 'story_arm_gamer', -70, -60), zone=zone, damage=damage)


play = lambda ph: {'armF': -70 + 8 * math.sin(ph * 4 * math.pi), 'head': (3 * math.sin(ph * 2 * math.pi), 0, 0)}
sym('target_gamer_idle_610', clip(150, track(gamer(), loop_samples(150, 30, 1, play), 150),
                                  note='The streamer leans into his game.'))
sym('target_gamer_escape_611', clip(73, track(gamer(zone=None), run_samples(73, 12, -300, -1), 73)))
sym('target_gamer_death_612', clip(71, track(gamer(zone=None, damage=20), fall_samples(20, -1), 71)))
container('target_gamer_all', 'target_gamer_idle_610', 'target_gamer_escape_611', 'target_gamer_death_612')

if __name__ == '__main__':
    write('assets/movie/casts_story.json',
          'The story scenes\' special casts. Made by tools/storyart/casts.py; edit that, not this file.', S)

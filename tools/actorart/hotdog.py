"""Draws the hot-dog seller with the jointed figure (figure.py) and writes his
symbols into assets/movie/actors.json (only those; the rest of the file is
written back as it was). Run from the repository root:
    python3 tools/actorart/hotdog.py

He stands behind his stand (the container's child at x 40, its counter 64
over the ground), in a red shirt under a white apron; the game dresses his
`face` and `hat` (the hot-dog cap), so his head is the game's head on a neck.
- target_hotdog_idle (100 frames, loops): he turns the sausages on his grill
  with tongs, the other hand on the counter, breathing; the kill zone `h`
  keeps still over his body and head, above the counter as below it.
- target_generic_react_hotdogstand_341 (111): he ducks behind the stand,
  trembles there, and from frame 90 rises to peek over it.
- target_generic_death_hotdogstand_342 (195): he stumbles back from the
  stand and falls on his back, lying beside it from frame 24.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import (AMBER, DANGER, DARK, DUCK, LIGHT, METAL, METAL_DARK, SKIN, STAND, Person, ell,  # noqa: E402
                    look_symbols, mission_look, patch_library, rect, rrect, shape_symbol)

ACTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'actors.json')

APRON = [rrect(-9, -36, 21, 36, 4, LIGHT), rect(-9, -24, 21, 2, '#d9d4c4')]
LOOK = mission_look('hotdog', SKIN[0], '#3a2a1e', DANGER, '#46525e', head='looks', view='three_quarter',
                    forearm=SKIN[0], extras=APRON)

COUNTER = -64.0  # the stand's counter, over the ground
STAND_X = 40.0  # where the container puts the stand
# Behind the counter: the near hand over the grill with the tongs, the far
# hand on the counter's edge.
SERVING = dict(STAND, torso=4.0, neck=6.0)
GRILL = [(20.0, -16.0), (28.0, -15.0), (36.0, -16.0)]


def tongs():
    """Kitchen tongs held at 0, 0, the tips along +y."""
    return [rect(-1.6, -3, 1.4, 17, METAL), rect(0.6, -3, 1.4, 17, METAL), rect(-2, -4, 4, 3, METAL_DARK)]


def stand():
    """The stand, its counter 64 over the ground: the grill with sausages
    on the counter before him, the sauces, the signboard and the wheels."""
    sausages = [ell(x, -71, 9, 4, '#a8553a') for x in (-42, -32, -22, -12)]
    return [rect(-60, -56, 120, 56, DANGER), rect(-64, -62, 128, 8, LIGHT),
            ell(-50, -8, 16, 16, DARK), ell(34, -8, 16, 16, DARK),
            {'type': 'text', 'x': -60, 'y': -48, 'w': 120, 'h': 24, 'text': 'HOT DOGS', 'size': 16,
             'color': LIGHT, 'bold': True},
            rect(-46, -67, 48, 5, METAL_DARK), rect(-46, -67, 48, 1.2, METAL)] + sausages + [
            rrect(22, -78, 6, 16, 2, DANGER), rect(24, -81, 2, 3, DANGER),
            rrect(31, -78, 6, 16, 2, AMBER), rect(33, -81, 2, 3, AMBER)]


def seller(pose=None):
    return Person(LOOK, pose=pose or SERVING, blink_every=0)


def serving(p):
    """Keys his arms as he serves on frame 1: the near hand over the grill,
    the far hand on the counter; returns the grill's points in his torso's
    space."""
    grill = [p.torso_point(gx, COUNTER - 13) for gx, _ in GRILL]
    p.key(1, **p.reach('f', *p.torso_point(30.0, COUNTER - 2)))
    p.key(1, **p.reach('n', *grill[0]))
    return grill


def idle():
    n = 100
    p = seller()
    grill = serving(p)
    # Turning one sausage after another, then back.
    for f, (gx, gy) in zip((14, 30, 46, 62, 80, 100), grill[1:] + [grill[1], grill[0], grill[2], grill[0]]):
        p.key(f, **p.reach('n', gx, gy))
    p.idle(1, n, breaths=2, shifts=1, amount=0.6)
    p.hold('target_hotdog_tongs', 1, n, hand='n', rot=50.0, name='tongs')
    p.zone('h', 'target_zone_body', 1, n, on=None, box=p.cover(['torso', 'head'], 1, n))
    return p.clip(n, note='The hot-dog seller behind his stand turns the sausages on his grill with tongs.')


# Curled up behind the stand, his head under the counter, arms over it.
HIDING = dict(DUCK, torso=55.0, neck=35.0, hip_n=125.0, kn_n=150.0, hip_f=118.0, kn_f=146.0)
# Peeking: squatting, his eyes over the counter, his hands on its edge.
PEEKING = dict(DUCK, torso=12.0, neck=-4.0, hip_n=100.0, kn_n=140.0, hip_f=94.0, kn_f=134.0)


def react():
    n, peek = 111, 90
    p = seller()
    serving(p)
    hide = 8
    p.key(1, **{k: p.channel(k, 1) for k in HIDING})
    p.pose_to(hide, HIDING, ease='out')
    p.drive(hide, peek, lambda f, pose: pose.update(x=pose['x'] + (1.0 if f % 4 < 2 else -1.0)))
    p.key(peek, **HIDING)
    hands = Person(LOOK, pose=PEEKING)
    edge = [hands.torso_point(x, COUNTER - 1) for x in (20.0, 30.0)]
    p.pose_to(peek + 14, dict(PEEKING, **hands.reach('n', *edge[0]), **hands.reach('f', *edge[1])))
    return p.clip(n, note='Reaction: the seller ducks behind his stand, trembles, and from frame %d rises to peek '
                          'over it.' % peek)


def death():
    n, lying = 195, 24
    p = seller(dict(SERVING, torso=0.0))
    serving(p)
    p.key(1, x=0.0).key(lying, ease='out', x=-72.0)
    p.fall(1, lying, side=-1, frames=n)
    return p.clip(n, note='Death: the shot jolts him back from his stand, he stumbles back and falls, lying beside '
                          'it from frame %d.' % lying)


def symbols():
    out = look_symbols(LOOK, 'The hot-dog seller')
    out['target_hotdog_tongs'] = shape_symbol(tongs(), "The seller's tongs, held at 0, 0.")
    out['target_hotdog_stand'] = shape_symbol(stand(), 'The hot-dog stand, the ground at 0.')
    out['target_hotdog_idle'] = idle()
    out['target_generic_react_hotdogstand_341'] = react()
    out['target_generic_death_hotdogstand_342'] = death()
    return out


def main():
    patch_library(ACTORS, symbols())


if __name__ == '__main__':
    main()

"""Draws the first mission's drinker with the jointed figure (figure.py):
the man of the intro film's bar, on his bar stool with a beer, and writes
his symbols into assets/movie/actors.json (only those; the rest of the file
is written back as it was). Run from the repository root:
    python3 tools/actorart/drinker.py

He sits facing right in three-quarter view. His clips:
- target_drinkingbeer_idle (120 frames, loops): he breathes and lifts his
  beer to drink;
- target_drinkingbeer_alert_590 (164): he starts at the shot, looks round
  and settles back as he sat (the clip's script then sends him to "idle");
- target_drinkingbeer_death_591 (167): he tips off the stool, the glass
  flies and spills, and he lies on the floor from frame 18.
The kill zone `h` keeps still over all his body and head cover in the idle
and in the alert, so a shot aims at one place while he moves.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import (AMBER, DANGER, END, LIGHT, METAL, METAL_DARK, SIT, SKIN, Person, ell, film, line,  # noqa: E402
                    look_symbols, mission_look, patch_library, rect, rrect, shape_symbol)

ACTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'actors.json')

# The man at the bar in the intro film: the same clothes, skin and head.
LOOK = mission_look('drinkingbeer', SKIN[0], '#6b4e3a', '#3e5c45', '#46525e', shirt=LIGHT, hair_style='bald')

CUSHION = 56.0  # the stool's cushion, over the floor
SEAT = CUSHION + 6.0  # his hips, over the floor
# How he sits: a little forward, the beer at his chest, the other hand on his thigh.
SITTING = dict(SIT, torso=0.0, neck=4.0, sh_n=16.0, el_n=100.0, sh_f=8.0, el_f=62.0,
               hip_n=60.0, kn_n=100.0, hip_f=54.0, kn_f=98.0)
DRINKING = dict(torso=-5.0, neck=-14.0, sh_n=58.0, el_n=128.0)
# Where his near hand holds the glass's handle.
GRIP = dict(dx=0.0, dy=-1.0)

IDLE, ALERT, DEATH = 120, 164, 167
LYING = 18


def stool():
    """A bar stool as in the film's bar: a steel post on a round foot, a
    foot ring and a red cushion, the floor at 0."""
    return [ell(-11, -2, 22, 4, METAL_DARK), rect(-1.8, -CUSHION + 4, 3.6, CUSHION - 4, METAL_DARK),
            line([-8, -30, 8, -30], METAL, 2), ell(-9.5, -32, 19, 4, 'none', stroke=METAL, strokeWidth=1.4),
            rrect(-13, -CUSHION, 26, 7, 3.5, DANGER), rect(-12, -CUSHION + 5, 24, 2, '#b2362b')]


def glass():
    """A pint mug held by its handle at 0, 0: the beer, its foam, the rim."""
    return [rect(2, -8, 8, 15, AMBER, alpha=0.9), rect(2, -11, 8, 4, LIGHT),
            rect(2, -8, 8, 15, 'none', stroke=LIGHT, strokeWidth=0.8),
            line([2, -5, -1, -4, -1, 3, 2, 4], LIGHT, 1.6)]


def spill():
    return [ell(-16, -2.5, 32, 5, AMBER, alpha=0.45), ell(-8, -2, 12, 3, LIGHT, alpha=0.3)]


def drinker():
    """A Person on the stool, the glass in his near hand, upright."""
    p = Person(LOOK, pose=SITTING, seat=SEAT, blink_offset=70)
    p.hold('target_drinkingbeer_stool', 1, END, hand=None, below=True, name='stool')
    return p


def hold_glass(p, frames, fly=None):
    """The glass in his near hand, upright while he sits as on frame 1."""
    _, _, rot, _, _ = film.decompose(p.hand(1))
    p.hold('target_drinkingbeer_glass', 1, frames, rot=-rot, name='glass', fly=fly, **GRIP)


def idle():
    p = drinker()
    rest = {k: SITTING[k] for k in DRINKING}
    p.key(22, **rest).key(40, **DRINKING).key(56, **dict(DRINKING, neck=-18, sh_n=62, el_n=132))
    p.key(74, **rest)
    p.idle(1, IDLE, breaths=2, shifts=1)
    hold_glass(p, IDLE)
    p.zone('h', 'target_zone_body', 1, IDLE, on=None, box=p.cover(['torso', 'head'], 1, IDLE))
    return p.clip(IDLE, note='The drinker on his stool breathes, lifts his beer and drinks, and sets it down.')


def alert():
    p = drinker()
    p.alert(1, ALERT)
    hold_glass(p, ALERT)
    p.zone('h', 'target_zone_body', 1, ALERT, on=None, box=p.cover(['torso', 'head'], 1, ALERT))
    return p.clip(ALERT, note='Alert: he starts at the shot, looks round one way and the other, and settles back '
                              'as he sat.')


def death():
    p = drinker()
    p.fall(1, LYING, side=1, frames=DEATH)
    land = LYING - 2
    hold_glass(p, DEATH, fly=(4, (142, -1.2, 270), land - 4, 30))
    p.hold('target_drinkingbeer_spill', land, DEATH, hand=None, dx=130, dy=0, name='spill', below=True)
    return p.clip(DEATH, note='Death: the shot jolts him back, he tips off the stool and lies on the floor from '
                              'frame %d; his glass flies and spills.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The bar drinker')
    out['target_drinkingbeer_torso']['_note'] = ("The bar drinker's torso, hips at the registration point: the "
                                                 "child `body` of his clips.")
    out['target_drinkingbeer_stool'] = shape_symbol(stool(), "The drinker's bar stool, the floor at 0.")
    out['target_drinkingbeer_glass'] = shape_symbol(glass(), "The drinker's beer, held by its handle at 0, 0.")
    out['target_drinkingbeer_spill'] = shape_symbol(spill(), 'His beer spilt on the floor.')
    out['target_drinkingbeer_idle'] = idle()
    out['target_drinkingbeer_alert_590'] = alert()
    out['target_drinkingbeer_death_591'] = death()
    return out


def main():
    patch_library(ACTORS, symbols())


if __name__ == '__main__':
    main()

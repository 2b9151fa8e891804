"""The painter of the art studio, drawn with the jointed figure: a bearded
man in a paint-spattered smock and a red beret, a brush in his near hand
and his palette in the other, at work on the canvas of the easel before him
(the scene's). Run from the repository root (casts.py runs it too):
    python3 tools/actorart/artist.py

His clips (he faces right, towards the easel, standing 42 px right of his
registration point, close enough to reach the canvas):
- target_artist_idle (120 frames, loops): he breathes, dabs at the canvas
  and steps back to look at it;
- target_artist_alert_535 (128): he starts, drops brush and palette and
  runs off to the left (the clip's script marks the escape on its last
  frame);
- target_artist_death_536 (74): he falls back, lying from frame 24, the
  brush and the palette flying.
The kill zone `h` keeps still over all his body and head cover in the idle;
running off, it goes with him.
"""
from storycast import container, moving_zone, still_zone, write
from figure import (AMBER, DANGER, LIGHT, SKIN, WOOD, WOOD_DARK, Person, ell, line, look_symbols,  # noqa: E402
                    mission_look, poly, rect, shape_symbol)

SPLASHES = [ell(-8, -36, 6, 5, '#3b6fd9'), ell(5, -22, 5, 4, DANGER), ell(-3, -12, 5, 4, AMBER),
            ell(8, -38, 3, 3, '#4caf6a')]
LOOK = mission_look('artist', SKIN[0], '#4a3424', LIGHT, '#46525e', hair_style='curly', beard=True,
                    extras=SPLASHES, shoes='#5e3a24')

AT = 42.0  # where he stands: close to the canvas
IDLE, ALERT, DEATH = 120, 128, 74
LYING = 24
# The near hand with the brush up at the canvas, the palette held low in the other.
WORKING = dict(torso=4.0, neck=-6.0)
PALETTE_AT = (-2.0, -22.0)  # torso space: the palette held before his belly
STROKES = [(30, -56), (33, -64), (31, -52), (35, -60)]  # torso-space points on the canvas


def painter():
    p = Person(LOOK, x=AT, **WORKING)
    p.key(1, **p.reach('n', *STROKES[0]), **p.reach('f', *PALETTE_AT))
    return p


def brush():
    """A brush held at 0, 0, the bristles along +y (the forearm's way)."""
    return [line([0, -6, 0, 14], WOOD_DARK, 2.2), rect(-1.4, 14, 2.8, 3, '#b0b4b8'),
            poly([-1.6, 17, 1.6, 17, 0.8, 22, -0.8, 22], '#3b6fd9')]


def palette():
    """A palette held by its thumb hole at 0, 0, with its dabs of paint."""
    return [poly([-4, -4, 14, -9, 24, -4, 24, 4, 12, 8, -4, 5], WOOD, stroke=WOOD_DARK, strokeWidth=0.8),
            ell(-1.5, -1.5, 3, 3, WOOD_DARK),
            ell(7, -6, 4, 3, DANGER), ell(14, -6, 4, 3, '#3b6fd9'), ell(19, -2, 4, 3, AMBER), ell(14, 2, 4, 3, LIGHT),
            ell(7, 2, 4, 3, '#4caf6a')]


def beret():
    return [ell(-11, -5, 24, 9, DANGER), rect(-1, -8, 2, 4, DANGER), ell(-9, -2, 20, 4, '#b2362b')]


def paint_table():
    """His little paint table behind him: pots, rags and a jar of brushes."""
    return [rect(-16, -34, 32, 4, WOOD), line([-13, -30, -13, 0], WOOD_DARK, 3), line([13, -30, 13, 0], WOOD_DARK, 3),
            line([-13, -12, 13, -12], WOOD_DARK, 2),
            rect(-12, -44, 8, 10, DANGER), rect(-2, -42, 8, 8, '#3b6fd9'), rect(7, -46, 7, 12, LIGHT, alpha=0.8),
            line([9, -46, 8, -56], WOOD_DARK, 1.4), line([11, -46, 13, -55], WOOD_DARK, 1.4),
            line([10, -46, 10, -58], WOOD_DARK, 1.4)]


def tools(p, frames, fly=None):
    """The brush in his near hand, the palette in the far one."""
    p.hold('target_artist_brush', 1, frames, rot=-20, name='brush', fly=fly and fly[0])
    p.hold('target_artist_palette', 1, frames, hand='torso', dx=PALETTE_AT[0] - 6, dy=PALETTE_AT[1], rot=-6,
           name='palette', fly=fly and fly[1])
    p.hold('target_artist_beret', 1, frames, hand='head', dx=1, dy=-33, rot=-10, name='beret')


def idle():
    p = painter()
    # Dabs at the canvas, a look from a step back, then dabs again.
    for f, point in zip((14, 24, 34, 44), STROKES):
        p.key(f, **p.reach('n', *point))
    p.key(54, x=AT, torso=4.0, neck=-6.0).key(64, x=AT - 8, torso=-4.0, neck=4.0, **p.reach('n', 22, -30))
    p.key(84, x=AT - 8, torso=-4.0, neck=6.0).key(98, x=AT, torso=4.0, neck=-6.0, **p.reach('n', *STROKES[2]))
    p.key(108, **p.reach('n', *STROKES[3])).key(IDLE, **p.reach('n', *STROKES[0]))
    p.idle(1, IDLE, breaths=2, shifts=1, amount=0.6)
    tools(p, IDLE)
    still_zone(p, 1, IDLE)
    return p.clip(IDLE, note='The painter at his easel breathes, dabs at the canvas, steps back to look at it and '
                             'paints on.')


def alert():
    p = painter()
    p.escape(1, ALERT, -560)
    tools(p, ALERT, fly=((5, (AT + 30, -2, 70), 14, 18), (5, (AT - 26, -2, -8), 12, 10)))
    moving_zone(p, 1, ALERT)
    return p.clip(ALERT, note='He starts at the shot, drops his brush and palette and runs off to the left.')


def death():
    p = painter()
    p.fall(1, LYING, side=-1, frames=DEATH)
    tools(p, DEATH, fly=((3, (AT + 36, -2, 80), 16, 30), (3, (AT - 30, -2, 0), 14, 12)))
    return p.clip(DEATH, note='Shot, he falls back from his easel and lies on the floor from frame %d; his brush and '
                              'palette fly.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The painter')
    out['target_artist_brush'] = shape_symbol(brush(), "The painter's brush, held at 0, 0.")
    out['target_artist_palette'] = shape_symbol(palette(), "The painter's palette, held by its thumb hole at 0, 0.")
    out['target_artist_beret'] = shape_symbol(beret(), "The painter's beret, set on his head.")
    out['story_artist_b1'] = shape_symbol(paint_table(), 'His paint table, the floor at 0.')
    out['target_artist_idle'] = idle()
    out['target_artist_alert_535'] = alert()
    out['target_artist_death_536'] = death()
    out['target_artist_all'] = container(
        ['target_artist_idle', 'target_artist_alert_535', 'target_artist_death_536'],
        {1: 'idle', 2: 'react', 3: 'death'}, [dict(depth=2, symbol='story_artist_b1', name='b1', x=-22, y=0)])
    return out


if __name__ == '__main__':
    write(symbols())

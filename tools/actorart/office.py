"""The office worker at his desk, drawn with the jointed figure: a man in a pale
blue shirt and a red tie, standing behind his desk (his container's b1)
and typing, three-quarter towards his screen. Run from the repository root
(casts.py runs it too):
    python3 tools/actorart/office.py

His clips:
- target_officeworker_idle (120 frames, loops): he types, bent a little
  over the keyboard, breathes and glances from the screen to his hands;
- target_officeworker_alert_656 (157): he starts at the shot, looks round
  one way and the other and settles back to his typing (the
  clip's script then sends him to "idle");
- target_officeworker_death_657 (169): he falls back, lying from frame 24.
The kill zone `h` keeps still over all his body and head cover in the idle
and in the alert.
"""
from storycast import container, still_zone, write
from figure import (DANGER, DARK, LIGHT, SKIN, WOOD, WOOD_DARK, Person, look_symbols, mission_look, rect,  # noqa: E402
                    shape_symbol)

LOOK = mission_look('officeworker', SKIN[0], '#5e4a32', '#d3e0ea', '#2e3b4a', shirt=LIGHT, tie=DANGER)

IDLE, ALERT, DEATH = 120, 157, 169
LYING = 24
DESK_X = 4  # his desk, under his hands
TYPING = dict(torso=14.0, neck=6.0)
KEYS_N, KEYS_F = (27.0, -6.0), (19.0, -4.0)  # torso space: his hands on the keyboard


def worker():
    p = Person(LOOK, **TYPING)
    p.key(1, **p.reach('n', *KEYS_N), **p.reach('f', *KEYS_F))
    return p


def desk():
    """His desk, the floor at 0: a wooden top, legs, his screen, the
    keyboard before it and a mug."""
    return [rect(-10, -48, 120, 8, WOOD), rect(-4, -40, 8, 40, WOOD_DARK), rect(98, -40, 8, 40, WOOD_DARK),
            rect(36, -92, 56, 40, DARK), rect(40, -88, 48, 32, '#3b6fd9', alpha=0.8), rect(60, -52, 8, 6, DARK),
            rect(18, -52, 40, 4, '#46525e'), rect(22, -51, 32, 1.4, '#6d7075'),
            rect(96, -58, 8, 10, LIGHT), rect(96, -58, 8, 2, '#6b4e3a')]


def idle():
    p = worker()
    # Both hands over the keys, one now, then the other.
    for i, f in enumerate(range(6, IDLE - 5, 7)):
        dn, df = (1.5, -1.0) if i % 2 else (-1.0, 1.5)
        p.key(f, **p.reach('n', KEYS_N[0] + dn, KEYS_N[1] - abs(dn)), **p.reach('f', KEYS_F[0] + df, KEYS_F[1]))
    p.key(IDLE, **p.reach('n', *KEYS_N), **p.reach('f', *KEYS_F))
    p.key(1, neck=6.0).key(40, neck=6.0).key(50, neck=16.0).key(70, neck=16.0).key(80, neck=6.0)
    p.idle(1, IDLE, breaths=2, shifts=1, amount=0.6)
    still_zone(p, 1, IDLE)
    return p.clip(IDLE, note='The office worker stands at his desk and types, glancing from the screen to his hands.')


def alert():
    p = worker()
    p.alert(1, ALERT)
    still_zone(p, 1, ALERT)
    return p.clip(ALERT, note='He starts at the shot, looks round one way and the other, and settles back to his '
                              'typing.')


def death():
    p = worker()
    p.fall(1, LYING, side=-1, frames=DEATH)
    return p.clip(DEATH, note='Shot, he falls back from his desk and lies on the floor from frame %d.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The office worker')
    out['story_office_desk'] = shape_symbol(desk(), 'His desk, the floor at 0.')
    out['target_officeworker_idle'] = idle()
    out['target_officeworker_alert_656'] = alert()
    out['target_officeworker_death_657'] = death()
    out['target_officeworker_all'] = container(
        ['target_officeworker_idle', 'target_officeworker_alert_656', 'target_officeworker_death_657'],
        {1: 'idle', 2: 'react', 3: 'death'}, [dict(depth=2, symbol='story_office_desk', name='b1', x=DESK_X, y=0)])
    return out


if __name__ == '__main__':
    write(symbols())

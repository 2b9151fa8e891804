"""The spray-paint thug at the billboard, drawn with the jointed figure: a
man in a green hoodie and jeans with the game's head, face and hat (his
container gives him the evil face and no hat), a spray can in his raised
hand, tagging the billboard before him. Run from the repository root
(casts.py runs it too):
    python3 tools/actorart/thug.py

His clips (he faces right, three-quarter to the board):
- target_generic_idle_thugspraypaint_301 (490 frames; its script loops it
  from frame 2): he sprays in sweeps across the board, a mist at the
  nozzle, shakes the can now and then and steps back to look; the kill
  zone `h`, which the game keeps on his head, starts there;
- target_generic_escape_thugspraypaint_304 (111): he starts, drops the can
  and runs off to the right;
- target_generic_death_thugspraypaint_305 (137): he falls back, lying from
  frame 24, the can flying.
"""
from storycast import container, write
from figure import (DANGER, DENIM, LIGHT, METAL, SKIN, Person, ell, line, look_symbols, mission_look,  # noqa: E402
                    rect, rrect, shape_symbol)

HOODIE = [rrect(-8, -20, 20, 11, 4, '#2f4a37'), line([1, -43, 0, -34], '#2f4a37', 1.2),
          line([6, -43, 7, -34], '#2f4a37', 1.2), rect(-12, -46, 27, 5, '#2f4a37')]
LOOK = mission_look('thugspraypaint', SKIN[0], '#1a1a1a', '#3e5c45', DENIM, head='looks', extras=HOODIE,
                    shoes=LIGHT)

IDLE, ESCAPE, DEATH = 490, 111, 137
LYING = 24
SWEEP = [(26.0, -60.0), (32.0, -52.0), (28.0, -44.0), (22.0, -54.0)]  # torso space: where his can sprays
PERIOD = 40  # one sweep of the can, in frames


def thug():
    p = Person(LOOK, neck=-6.0, hip_n=8.0, hip_f=-6.0)
    p.key(1, **p.reach('n', *SWEEP[0]), **p.reach('f', 6.0, -10.0))
    return p


def can():
    """A spray can held at 0, 0, its nozzle up towards -y."""
    return [rrect(-3, -8, 6, 14, 2, DANGER), rect(-3, -3, 6, 3, LIGHT), rect(-1.2, -11, 2.4, 3, METAL),
            rect(-2, -12, 4, 1.4, '#2b2b2b')]


def mist():
    """The paint's mist from the nozzle at 0, 0, blowing along +x."""
    return [ell(1, -3, 10, 6, '#c04dc9', alpha=0.5), ell(7, -4.5, 10, 9, '#c04dc9', alpha=0.3),
            ell(14, -6, 10, 12, '#c04dc9', alpha=0.15)]


def hold_can(p, frames, fly=None):
    p.hold('target_thugspraypaint_can', 1, frames, rot=180.0, dx=0, dy=2, name='can', fly=fly)


def idle():
    p = thug()
    spraying = []
    f = 1
    i = 0
    while f < IDLE - PERIOD:
        if i % 5 == 4:
            # Shakes the can, steps back to look at the tag, and back.
            p.key(f, **p.reach('n', 14.0, -30.0), x=0.0)
            for k in range(4):
                p.key(f + 4 + 4 * k, **p.reach('n', 14.0, -34.0 if k % 2 else -26.0))
            p.key(f + 24, x=-14.0, neck=-12.0).key(f + PERIOD - 6, x=0.0, neck=-6.0)
        else:
            for k, point in enumerate(SWEEP):
                p.key(f + k * PERIOD // len(SWEEP), **p.reach('n', *point))
            spraying.append((f + 2, f + PERIOD - 4))
        f += PERIOD
        i += 1
    p.key(IDLE, **p.reach('n', *SWEEP[0]), x=0.0, neck=-6.0)
    p.idle(1, IDLE, breaths=6, shifts=2, amount=0.6)
    hold_can(p, IDLE)
    for a, b in spraying:
        p.hold('target_thugspraypaint_mist', a, b, rot=180.0, dx=0, dy=14, name='mist')
    p.zone('h', 'target_zone_head', 1, IDLE, on='head')
    return p.clip(IDLE, note='The thug sprays the billboard in sweeps, shakes the can now and then and steps back to '
                             'look; the kill zone starts on his head.')


def escape():
    p = thug()
    p.escape(1, ESCAPE, 420)
    hold_can(p, ESCAPE, fly=(6, (-30, -3, 90), 14, 20))
    return p.clip(ESCAPE, note='He starts, drops the can and runs off to the right.')


def death():
    p = thug()
    p.fall(1, LYING, side=-1, frames=DEATH)
    hold_can(p, DEATH, fly=(3, (40, -3, 90), 14, 24))
    return p.clip(DEATH, note='Shot, he falls back and lies there from frame %d; the can flies.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The spray-paint thug')
    out['target_thugspraypaint_can'] = shape_symbol(can(), 'His spray can, held at 0, 0.')
    out['target_thugspraypaint_mist'] = shape_symbol(mist(), "The paint's mist at the can's nozzle.")
    out['target_generic_idle_thugspraypaint_301'] = idle()
    out['target_generic_escape_thugspraypaint_304'] = escape()
    out['target_generic_death_thugspraypaint_305'] = death()
    out['target_thugspraypaint_all_300'] = container(
        ['target_generic_idle_thugspraypaint_301', 'target_generic_escape_thugspraypaint_304',
         'target_generic_death_thugspraypaint_305'], {1: 'idle', 2: 'react', 3: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())

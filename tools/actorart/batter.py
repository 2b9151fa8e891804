"""The batter in the batting cage, drawn with the jointed figure: a player in
a white uniform with blue piping and socks and a blue batting helmet, in
his stance with the bat up over his back shoulder, three-quarter towards
the ball machine (his container's `ballshooter`, to his right). Run from
the repository root (casts.py runs it too):
    python3 tools/actorart/batter.py

His clips:
- target_baseballguy_idle_545 (150 frames, loops): he waits for the pitch,
  waggling the bat, breathing and shifting his weight; his kill zone `h`
  keeps still over his body and head, and the accident zone `h2` lies on
  the machine's control box, as before;
- target_baseballguy_escape_548 (88): he starts, drops the bat and runs off
  to the left, his kill zone going with him;
- target_baseballguy_death_549 (72): he falls back, lying from frame 24,
  the bat flying;
- target_baseballguy_environmentkill_550 (318): the machine runs wild and
  seven balls strike him, on the frames they arrive (90, 108, 127, 149,
  163, 183 and 261): the first knocks the bat from his hands, each jolts
  him back a step, his arms up before his face, and the last knocks him
  down; he lies from frame 285.
"""
from storycast import container, moving_zone, still_zone, upright, write
from figure import (DARK, LIGHT, SKIN, WOOD, WOOD_DARK, Person, ell, line, look_symbols, mission_look,  # noqa: E402
                    poly, rect, shape_symbol)

BLUE = '#3b6fd9'
PIPING = [line([-11, -44, -11, -4], BLUE, 1.4), line([14, -44, 14, -4], BLUE, 1.4), rect(-12, -30, 27, 2, BLUE),
          line([0, -26, 8, -26, 3, -15], BLUE, 2)]  # his number, 7
LOOK = mission_look('baseballguy', SKIN[1], '#2b2b2b', LIGHT, LIGHT, shin=BLUE, extras=PIPING, shoes=DARK)

IDLE, ESCAPE, DEATH, ENV = 150, 88, 72, 318
LYING = 24
HITS = [71, 89, 108, 130, 144, 164, 242]  # the machine fires on these frames of the accident
ARRIVES = 19  # frames a ball takes from the machine to him
DOWN = 285  # he lies from here
STANCE = dict(torso=6.0, neck=-6.0, hip_n=14.0, kn_n=18.0, hip_f=-14.0, kn_f=12.0, ank_n=-6.0, ank_f=8.0)
GRIP = (-7.0, -36.0)  # torso space: his hands on the bat, over his back shoulder
BAT_TILT = -38.0  # the bat's lean back from upright


def batter():
    p = Person(LOOK, **STANCE)
    p.key(1, **p.reach('n', *GRIP))
    return p


def bat():
    """A bat held at its handle at 0, 0, the barrel upwards."""
    return [line([0, 6, 0, -20], WOOD_DARK, 2.6), line([0, -20, 0, -58], WOOD, 5.5), ell(-2.8, -62, 5.6, 7, WOOD),
            ell(-2.2, 4, 4.4, 3.5, WOOD_DARK)]


def helmet():
    """A batting helmet, its centre over the ear at 0, 0, the brim forwards."""
    return [ell(-12, -10, 24, 18, BLUE), poly([8, 2, 19, 4, 19, 7, 8, 7], BLUE), ell(-9, 1, 10, 13, '#2f5ab8'),
            ell(-6, -7, 8, 4, LIGHT, alpha=0.3)]


def hold_bat(p, frames, fly=None):
    p.hold('target_baseballguy_bat', 1, frames, rot=upright(p) + BAT_TILT, name='bat', fly=fly)
    p.grip(1, fly[0] if fly else frames, 'bat', 0, -7)
    p.hold('target_baseballguy_helmet', 1, frames, hand='head', dx=0, dy=-28, name='helmet')


def idle():
    p = batter()
    for f, dx, dy, lean in ((1, 0, 0, 6), (25, 1, -1, 8), (50, -0.5, 0.5, 5), (75, 1, -1.5, 8), (100, -0.5, 0, 6),
                            (125, 1, -1, 7), (IDLE, 0, 0, 6)):
        p.key(f, torso=lean, **p.reach('n', GRIP[0] + dx, GRIP[1] + dy))
    p.idle(1, IDLE, breaths=3, shifts=1, amount=0.7)
    hold_bat(p, IDLE)
    still_zone(p, 1, IDLE)
    p.hold('target_zone_accident', 1, IDLE, hand=None, dx=383, dy=-30, scale=(0.9, 0.7), name='h2')
    return p.clip(IDLE, note='The batter waits for the pitch, waggling his bat; the accident zone lies on the ball '
                             "machine's control box.")


def escape():
    p = batter()
    p.escape(1, ESCAPE, -500)
    hold_bat(p, ESCAPE, fly=(5, (20, -3, 80), 14, 16))
    moving_zone(p, 1, ESCAPE)
    return p.clip(ESCAPE, note='He starts, drops the bat and runs off to the left.')


def death():
    p = batter()
    p.fall(1, LYING, side=-1, frames=DEATH)
    hold_bat(p, DEATH, fly=(3, (40, -3, 95), 14, 26))
    still_zone(p, 1, 1)
    return p.clip(DEATH, note='Shot, he falls back and lies on the sand from frame %d; the bat flies.' % LYING)


def environment_kill():
    p = batter()
    guard = dict(**p.reach('n', 10, -54), **p.reach('f', 6, -52))
    x = 0.0
    for i, f in enumerate(h + ARRIVES for h in HITS):
        p.key(f - 1, x=x, torso=6.0 if i == 0 else 0.0, neck=-6.0 if i == 0 else 4.0)
        x -= 7.0
        p.key(f + 2, ease='out', x=x, torso=-12.0 - 2 * i, neck=-18.0)
        p.key(f + 9, torso=0.0, neck=4.0)
        if i == 0:
            p.key(f - 1, **p.reach('n', *GRIP)).key(f + 6, **guard)
    last = HITS[-1] + ARRIVES
    p.key(last + 9, hip_n=10.0, kn_n=30.0, hip_f=-4.0, kn_f=36.0)
    # The last ball knocks him down: he falls back about his feet.
    for f, turn, ground in ((last + 3, 0, 0), (last + 12, -40, -3), (DOWN - 4, -80, -12), (DOWN, -90, -13.5),
                            (DOWN + 4, -84, -13.4), (DOWN + 8, -90, -13.5)):
        p.key(f, ease='in' if f < DOWN else 'io', turn=turn, ground=ground)
    p.pose_to(DOWN, dict(torso=0.0, neck=4.0, hip_n=-9.0, kn_n=4.0, hip_f=-7.0, kn_f=6.0, sh_n=-30.0, el_n=40.0,
                         sh_f=-20.0, el_f=30.0), ease='in')
    p.key(DOWN - 3, eyes=1.0).key(DOWN, eyes=0.12)
    p.blink_every = 0
    first = HITS[0] + ARRIVES
    hold_bat(p, ENV, fly=(first, (60, -3, 100), 14, 30))
    still_zone(p, 1, last)
    return p.clip(ENV, note='Seven balls from the machine strike him one after another: the first knocks the bat from '
                            'his hands, each jolts him back a step, and the last knocks him down; he lies there from '
                            'frame %d.' % DOWN)


def symbols():
    out = look_symbols(LOOK, 'The batter')
    out['target_baseballguy_bat'] = shape_symbol(bat(), "The batter's bat, held at its handle at 0, 0.")
    out['target_baseballguy_helmet'] = shape_symbol(helmet(), 'His batting helmet, its centre at 0, 0.')
    out['target_baseballguy_idle_545'] = idle()
    out['target_baseballguy_escape_548'] = escape()
    out['target_baseballguy_death_549'] = death()
    out['target_baseballguy_environmentkill_550'] = environment_kill()
    out['target_baseballguy_all'] = container(
        ['target_baseballguy_idle_545', 'target_baseballguy_escape_548', 'target_baseballguy_death_549',
         'target_baseballguy_environmentkill_550'], {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'},
        [dict(depth=2, symbol='target_baseball_ballshooter', name='ballshooter', x=360, y=0)])
    return out


if __name__ == '__main__':
    write(symbols())

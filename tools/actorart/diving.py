"""The diving tower's diver and the judges at their table, drawn with the
jointed figure. The diver, in blue trunks with the game's head and face,
stands near the edge of the tower's platform, facing it, limbering up; the
judges (one set of clips for all three), in grey suits and ties, sit on
tall chairs behind the judges' table with their score cards. Run from the
repository root (casts.py runs it too):
    python3 tools/actorart/diving.py

The diver's clips (he faces left, towards the platform's edge, 80 px left
of his registration point):
- target_swimdiver_idle_308 (120 frames, loops): he swings his arms, bobs
  on his toes and shakes out his shoulders, breathing; the kill zone `h`,
  which the game keeps on his head, starts there;
- target_swimdiver_escape_309 (123): he starts, turns, runs along the
  platform to the ladder at its far end and climbs down it out of sight;
- target_swimdiver_death_310 (203): shot, he topples forward off the edge,
  falls turning and goes into the pool with a splash.
A judge's clips (his container starts each at a random frame):
- target_divingjudge_idle (220 frames, loops): he watches the tower and now
  and then holds up his score card, breathing; his kill zone `h` keeps
  still over what of him shows over the table;
- target_divingjudge_escape_313 (55; its script loops it from frame 25): he
  starts and panics in his seat, waving his arms over his head;
- target_divingjudge_death_314 (136): he tips back off his chair behind
  the table, lying from frame 24.
"""
import math

from storycast import container, splash_child, tumble, upright, write
from figure import (DANGER, DARK, LIGHT, METAL_DARK, SIT, SKIN, Person, clip, ell, line, look_symbols,  # noqa: E402
                    mission_look, rect, rrect, shape_symbol)

TRUNKS = [rect(-12, -8, 27, 13, '#3b6fd9'), rect(-12, -8, 27, 2, '#2f5ab8'), line([1, -6, 2, 4], LIGHT, 0.8)]
DIVER = mission_look('swimdiver', SKIN[0], '#3a2a20', SKIN[0], SKIN[0], head='looks', extras=TRUNKS,
                     forearm=SKIN[0], shoes=SKIN[0])
JUDGE = mission_look('divingjudge', SKIN[0], '#9a9a9a', '#5c6670', '#46525e', shirt=LIGHT, tie='#3b6fd9',
                     hair_style='bald', beard=True, shoes=DARK)

DIVE_IDLE, DIVE_ESCAPE, DIVE_DEATH = 120, 123, 203
JUDGE_IDLE, JUDGE_PANIC, JUDGE_DEATH = 220, 55, 136
PANIC_LOOP = 25  # the panic loops from its last frame back here
LYING = 24
EDGE = -80.0  # the diver stands here, near the platform's edge
LADDER = 600.0  # the ladder's foot of the platform, from his registration point
POOL = 1060.0  # the pool's water below the platform
CHAIR = 56.0  # the judge's tall chair
CARD_DOWN = (12.0, -8.0)  # a judge's torso space: his card on the table
CARD_UP = (28.0, -62.0)  # held up before him


def diver():
    p = Person(DIVER, facing=-1, x=EDGE)
    p.key(1, sh_n=8.0, el_n=10.0, sh_f=-6.0, el_f=10.0)
    return p


def judge():
    p = Person(JUDGE, pose=dict(SIT, hip_n=74.0, kn_n=70.0, hip_f=70.0, kn_f=74.0), seat=CHAIR + 4, neck=-8.0)
    p.key(1, **p.reach('n', *CARD_DOWN), **p.reach('f', 14.0, -10.0))
    p.hold('target_divingjudge_chair', 1, 10 ** 6, hand=None, below=True, name='chair')
    return p


def chair():
    """A judge's tall chair, the floor at 0."""
    return [line([-10, 0, -8, -CHAIR], METAL_DARK, 2.5), line([10, 0, 8, -CHAIR], METAL_DARK, 2.5),
            line([-9, -18, 9, -18], METAL_DARK, 2), rrect(-12, -CHAIR - 4, 24, 6, 3, DARK),
            rrect(-16, -CHAIR - 42, 6, 40, 3, DARK)]


def card():
    """A score card held at its bottom edge at 0, 0."""
    return [rect(-9, -20, 18, 20, LIGHT), rect(-9, -20, 18, 20, 'none', stroke='#9a9a9a', strokeWidth=0.8),
            # his score, an 8
            ell(-4, -17, 8, 7, 'none', stroke=DANGER, strokeWidth=2), ell(-4.5, -10.5, 9, 8, 'none', stroke=DANGER,
                                                                          strokeWidth=2)]


def diver_idle():
    p = diver()
    # Arms swung round, a bob on his toes, a shake of the shoulders.
    for f, sh, el in ((10, 8, 10), (22, 120, 20), (30, 170, 10), (38, 200, 10), (48, 8, 10), (70, 8, 10),
                      (78, 40, 60), (86, 8, 10), (94, 40, 60), (102, 8, 10)):
        p.key(f, sh_n=float(sh), el_n=float(el), sh_f=float(sh) - 10, el_f=float(el))
    p.key(54, ground=0.0).key(58, ease='out', ground=-5.0, ank_n=-10.0, ank_f=-10.0).key(62, ground=0.0, ank_n=0.0,
                                                                                        ank_f=0.0)
    p.key(64, ground=0.0).key(68, ease='out', ground=-5.0).key(72, ground=0.0)
    p.key(20, neck=6.0).key(40, neck=-4.0).key(60, neck=2.0).key(DIVE_IDLE, neck=0.0)
    p.idle(1, DIVE_IDLE, breaths=2, shifts=1, amount=0.6)
    p.zone('h', 'target_zone_head', 1, DIVE_IDLE, on='head')
    return p.clip(DIVE_IDLE, note='The diver limbers up near the edge of the platform, swinging his arms and bobbing '
                                  'on his toes; the kill zone starts on his head.')


def diver_escape():
    p = diver()
    p.escape(1, 70, LADDER - EDGE)
    # Down the ladder: the legs step and he sinks out of sight behind the tower.
    p.key(70, facing=1).key(72, ground=0.0, alpha=1.0)
    p.drive(72, DIVE_ESCAPE, lambda f, pose: pose.update(
        ground=pose['ground'] + 2.6 * (f - 72), hip_n=30 * max(0.0, math.sin((f - 72) / 4.0)),
        kn_n=50 * max(0.0, math.sin((f - 72) / 4.0)), hip_f=30 * max(0.0, -math.sin((f - 72) / 4.0)),
        kn_f=50 * max(0.0, -math.sin((f - 72) / 4.0)), sh_n=150.0, el_n=30.0, sh_f=140.0, el_f=30.0))
    p.key(100, alpha=1.0).key(116, alpha=0.0)
    return p.clip(DIVE_ESCAPE, note='He starts, turns and runs along the platform to its ladder and climbs down out '
                                    'of sight.')


def diver_death():
    p = diver()
    water = 120
    path = lambda f: (  # noqa: E731
        EDGE - 10 * min(1.0, f / 20) - 30 * max(0.0, (f - 20) / (water - 20)),
        -62.0 + (POOL * ((f - 20) / (water - 20)) ** 2 if f > 20 else 0),
        -min(90.0, 6 * (f - 1)) if f <= 20 else -90 - 120 * (f - 20) / (water - 20))
    p.drive(1, DIVE_DEATH, lambda f, pose: tumble(pose, *path(min(f, water))))
    p.key(3, ease='out', sh_n=60.0, el_n=40.0, sh_f=50.0, el_f=40.0, neck=-14.0).key(20, sh_n=150.0, sh_f=140.0)
    p.key(water - 6, alpha=1.0).key(water + 2, alpha=0.0)
    p.blink_every = 0
    p.key(12, eyes=1.0).key(16, eyes=0.12)
    p.hold('target_damage', 3, DIVE_DEATH, hand='torso', dx=2, dy=-22, name='damage')
    kids = p.children(DIVE_DEATH)
    x, _, _ = path(water)
    kids.append(splash_child(len(kids) + 1, water - 1, x, POOL - 60))
    return clip(DIVE_DEATH, kids, note='Shot, he topples forward off the edge of the platform, falls turning and goes '
                                       'into the pool with a splash.')


def hold_card(p, frames):
    p.hold('target_divingjudge_card', 1, frames, rot=upright(p), name='card')


def judge_idle():
    p = judge()
    for f0 in (40, 150):
        p.key(f0, **p.reach('n', *CARD_DOWN), neck=-8.0)
        p.key(f0 + 10, ease='out', **p.reach('n', *CARD_UP), neck=-4.0)
        p.key(f0 + 40, **p.reach('n', *CARD_UP))
        p.key(f0 + 50, **p.reach('n', *CARD_DOWN), neck=-8.0)
    p.key(110, neck=-12.0).key(130, neck=-6.0).key(JUDGE_IDLE, neck=-8.0)
    p.idle(1, JUDGE_IDLE, breaths=3, shifts=1, amount=0.6)
    hold_card(p, JUDGE_IDLE)
    p.zone('h', 'target_zone_body', 1, JUDGE_IDLE, on=None, box=over_table(p, 1, JUDGE_IDLE))
    return p.clip(JUDGE_IDLE, note='A judge watches the tower and now and then holds up his score card.')


def over_table(p, f0, f1):
    """The box of his torso and head over the table (its top 74 px over
    his feet), on every frame from f0 to f1."""
    x, y, w, h = p.cover(['torso', 'head'], f0, f1)
    return (x, y, w, min(h, -74.0 - y))


def judge_panic():
    p = judge()
    p.key(6, ease='out', **p.reach('n', 10.0, -60.0), **p.reach('f', 6.0, -60.0), torso=-6.0, neck=-14.0)
    for i, f in enumerate(range(PANIC_LOOP, JUDGE_PANIC + 1, 5)):
        a = 160.0 + (20 if i % 2 else -20)
        p.key(f, sh_n=a, el_n=30.0 if i % 2 else 10.0, sh_f=320.0 - a, el_f=10.0 if i % 2 else 30.0,
              torso=-4.0 if i % 2 else 2.0)
    hold_card(p, JUDGE_PANIC)
    return p.clip(JUDGE_PANIC, note='The judge panics in his seat, waving his arms over his head (loops from 25).')


def judge_death():
    p = judge()
    p.fall(1, LYING, side=-1, frames=JUDGE_DEATH)
    p.hold('target_divingjudge_card', 1, JUDGE_DEATH, rot=upright(p), name='card', fly=(3, (40, -80, 30), 14, 20))
    return p.clip(JUDGE_DEATH, note='Shot, he tips back off his chair behind the table and lies there from frame %d.'
                  % LYING)


def symbols():
    out = look_symbols(DIVER, 'The diver')
    out.update(look_symbols(JUDGE, 'A diving judge'))
    out['target_divingjudge_chair'] = shape_symbol(chair(), "A judge's tall chair, the floor at 0.")
    out['target_divingjudge_card'] = shape_symbol(card(), "A judge's score card, held at its bottom edge at 0, 0.")
    out['target_swimdiver_idle_308'] = diver_idle()
    out['target_swimdiver_escape_309'] = diver_escape()
    out['target_swimdiver_death_310'] = diver_death()
    out['target_divingjudge_idle'] = judge_idle()
    out['target_divingjudge_escape_313'] = judge_panic()
    out['target_divingjudge_death_314'] = judge_death()
    labels = {1: 'idle', 2: 'react', 3: 'death'}
    out['target_swindiver_all_307'] = container(['target_swimdiver_idle_308', 'target_swimdiver_escape_309',
                                                 'target_swimdiver_death_310'], labels)
    out['target_divingjudge_all_311'] = container(['target_divingjudge_idle', 'target_divingjudge_escape_313',
                                                   'target_divingjudge_death_314'], labels)
    return out


if __name__ == '__main__':
    write(symbols())

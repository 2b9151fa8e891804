"""The garbage man on his round, drawn with the jointed figure: a man in an
orange hi-vis jacket with reflective bands, green work trousers and a green
cap. He rides the truck's rear step, hops off, fetches the two bags from
the pavement and throws them into the hopper, minds the grinder and climbs
back on. Run from the repository root (casts.py runs it too):
    python3 tools/actorart/garbageman.py

His clips (positions from his place on the step):
- target_garbageman_idle_216 (1019 frames: his round, which the truck's
  arrival starts): on the step, a hand on the grab handle, to frame 66;
  hops off (66-74); walks left to the bags (75-130); picks the first up and
  throws it at frame 188 (the scene's bag flies from then), the second at
  frame 216; walks back to the hopper (216-240); minds the grinder,
  working its lever as it starts (frame 444), to frame 858; walks back to
  the step (859-880) and climbs on (880-890). His kill zone `h` goes with
  him;
- target_garbageman_alert_219 (64): he starts and runs off to the left;
- target_garbageman_deathontruck_220 (74): shot on the step, he falls back
  off it, lying from frame 24 (his kill zone stays where he stood);
- target_garbageman_environmentkill_222 (78): at the hopper the grinder
  catches his sleeve; it hauls him up and over, head first, into the hopper,
  whose front comes over him from frame 40;
- target_garbageman_death_221 (139): he falls back, lying from frame 24.
"""
from storycast import container, moving_zone, still_zone, tumble, write
from figure import (AMBER, DARK, LIGHT, METAL_DARK, SKIN, Person, film, look_symbols, mission_look, poly,  # noqa: E402
                    rect, shape_symbol)

BANDS = [rect(-12, -30, 27, 3, LIGHT), rect(-12, -20, 27, 3, LIGHT), rect(2, -44, 2, 40, '#c9862a')]
LOOK = mission_look('garbageman', SKIN[0], '#5e4a32', AMBER, '#3e5c45', extras=BANDS, forearm=AMBER,
                    shoes=DARK, beard=True)

ROUND, ALERT, ON_TRUCK, GRINDER, DEATH = 1019, 64, 74, 78, 139
LYING = 24
BAGS = -380.0  # the bags on the pavement, from his place on the step
HOPPER = -158.0  # where he minds the grinder
HANDLE = (8.0, -62.0)  # his torso space: the grab handle over the step
# The truck's hopper (x, y, w, h) from where he minds the grinder: its face
# just right of him, its mouth at the top.
HOPPER_FACE = (20.0, -200.0, 93.0, 173.0)


def garbageman():
    p = Person(LOOK)
    p.key(1, **p.reach('f', *HANDLE), **p.reach('n', 6.0, 2.0))
    return p


def cap():
    """A green work cap, its band at 0, 0, the peak forwards."""
    return [poly([-12, 2, 12, 2, 21, 5, 12, -9, -12, -9], '#3e5c45'), rect(-12, -1, 24, 3, '#2f4a37')]


def hopper_front():
    """The face of the truck's hopper, before him as he minds the grinder."""
    return [rect(HOPPER_FACE[0], HOPPER_FACE[1], HOPPER_FACE[2], HOPPER_FACE[3], METAL_DARK),
            rect(HOPPER_FACE[0], HOPPER_FACE[1], HOPPER_FACE[2], 6, '#3a4652')]


def on_the_step(p, f):
    """Standing on the step from frame f, a hand on the grab handle."""
    p.key(f, **p.reach('f', *HANDLE), **p.reach('n', 6.0, 2.0), torso=0.0, neck=0.0)


def bend_for_bag(p, f, x):
    """Down for a bag at frame f (standing at x), up with it by f + 10."""
    p.key(f, x=x, torso=0.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0, **p.reach('n', 8.0, -10.0))
    p.key(f + 8, x=x, torso=40.0, neck=10.0, hip_n=40.0, kn_n=50.0, hip_f=30.0, kn_f=46.0, **p.reach('n', 30.0, 20.0))
    p.key(f + 16, x=x, torso=-6.0, neck=-4.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0, **p.reach('n', -16.0, -20.0))


def throw(p, f, x):
    """The bag swung up and over towards the truck at frame f."""
    p.key(f - 4, x=x, torso=-10.0, **p.reach('n', -20.0, -30.0))
    p.key(f, ease='out', x=x, torso=12.0, neck=0.0, **p.reach('n', 26.0, -60.0))
    p.key(f + 6, x=x, torso=4.0, **p.reach('n', 12.0, -10.0))


def round_clip():
    p = garbageman()
    on_the_step(p, 1)
    on_the_step(p, 62)
    # Hop off to the pavement.
    p.key(66, x=0.0, ground=0.0).key(70, ease='out', x=-20.0, ground=-16.0).key(74, ease='in', x=-40.0, ground=0.0)
    p.key(66, **p.reach('f', *HANDLE)).key(72, **p.reach('f', -2.0, -6.0))
    p.walk(75, 130, -40.0, BAGS, cycle=False)
    p.key(131, facing=1)
    bend_for_bag(p, 150, BAGS)
    throw(p, 188, BAGS)
    bend_for_bag(p, 194, BAGS)
    throw(p, 216, BAGS)
    p.walk(222, 240, BAGS, HOPPER, cycle=False)
    # At the grinder: looking on, the lever as it starts, waiting.
    p.key(241, x=HOPPER, torso=0.0, neck=6.0, **p.reach('n', 8.0, -10.0), **p.reach('f', -2.0, -6.0))
    p.key(430, **p.reach('n', 8.0, -10.0)).key(440, **p.reach('n', 24.0, -40.0)).key(446, **p.reach('n', 24.0, -26.0))
    p.key(456, **p.reach('n', 8.0, -10.0))
    p.key(600, neck=12.0).key(640, neck=0.0).key(760, neck=10.0).key(800, neck=4.0)
    p.idle(241, 858, breaths=8, shifts=3)
    p.walk(860, 880, HOPPER, -10.0, cycle=False)
    # Up onto the step.
    p.key(880, x=-10.0, ground=0.0).key(884, ease='out', x=-4.0, ground=-18.0).key(890, ease='in', x=0.0, ground=0.0)
    p.key(882, **p.reach('f', *HANDLE))
    on_the_step(p, 892)
    p.idle(892, ROUND, breaths=2, shifts=1)
    hat(p, ROUND)
    moving_zone(p, 1, ROUND)
    return p.clip(ROUND, note='His round: he rides the step, hops off, walks to the bags and throws them in, minds '
                              'the grinder and climbs back on.')


def hat(p, frames, fly=None):
    p.hold('target_garbageman_cap', 1, frames, hand='head', dx=1, dy=-33, rot=-4, name='cap', fly=fly)


def alert():
    p = garbageman()
    p.escape(1, ALERT, -600)
    hat(p, ALERT)
    return p.clip(ALERT, note='He starts and runs off to the left.')


def death_on_truck():
    p = garbageman()
    p.fall(1, LYING, side=-1, frames=ON_TRUCK)
    hat(p, ON_TRUCK, fly=(3, (-150, -3, -40), 16, 30))
    still_zone(p, 1, 1)
    return p.clip(ON_TRUCK, note='Shot on the step, he falls back off it and lies on the pavement from frame %d.'
                  % LYING)


def grinder():
    """Hauled up and over, head first, into the hopper before him."""
    p = garbageman()
    mouth = HOPPER_FACE[0] + HOPPER_FACE[2] / 2
    path = film.keyed([(1, (0.0, -62.0, 0.0)), (10, (10.0, -72.0, 15.0)), (30, (mouth - 20, -190.0, 70.0)),
                       (50, (mouth, -236.0, 160.0)), (GRINDER, (mouth, -130.0, 180.0))])
    p.drive(1, GRINDER, lambda f, pose: tumble(pose, *path(f)))
    p.key(6, ease='out', sh_n=170.0, el_n=10.0, sh_f=160.0, el_f=20.0, neck=-20.0)
    p.key(30, hip_n=30.0, kn_n=60.0, hip_f=-20.0, kn_f=50.0)
    hat(p, GRINDER, fly=(8, (-60, -3, -100), 20, 60))
    p.hold('story_hopper_front', 40, GRINDER, hand=None, name='hopper')
    return p.clip(GRINDER, note='Pulled into the grinder: it catches his sleeve and hauls him up and over, head first, '
                                'into the hopper, whose front comes over him from frame 40.')


def death():
    p = garbageman()
    p.fall(1, LYING, side=-1, frames=DEATH)
    hat(p, DEATH, fly=(3, (-150, -3, -40), 16, 30))
    return p.clip(DEATH, note='Shot, he falls back and lies on the pavement from frame %d.' % LYING)


def symbols():
    out = look_symbols(LOOK, 'The garbage man')
    out['target_garbageman_cap'] = shape_symbol(cap(), 'His work cap, its band at 0, 0.')
    out['story_hopper_front'] = shape_symbol(hopper_front(), "The hopper's front, drawn over him in the grinder.")
    out['target_garbageman_idle_216'] = round_clip()
    out['target_garbageman_alert_219'] = alert()
    out['target_garbageman_death_221'] = death()
    out['target_garbageman_deathontruck_220'] = death_on_truck()
    out['target_garbageman_environmentkill_222'] = grinder()
    out['target_garbageman_all_215'] = container(
        ['target_garbageman_idle_216', 'target_garbageman_alert_219', 'target_garbageman_deathontruck_220',
         'target_garbageman_environmentkill_222', 'target_garbageman_death_221'],
        {1: 'idle', 2: 'react', 3: 'death1', 4: 'death2', 5: 'death3'})
    return out


if __name__ == '__main__':
    write(symbols())

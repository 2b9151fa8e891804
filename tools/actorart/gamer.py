"""The game streamer at his window, drawn with the jointed figure: a young
man in a red hoodie on his gaming chair, a game pad in both hands, with
the game's head, face and hat (the game dresses him in his headset and his
gamer's face), three-quarter towards his screens, his floor level with the window frame
before him. Run from the repository
root (casts.py runs it too):
    python3 tools/actorart/gamer.py

His clips:
- target_gamer_idle_610 (150 frames, loops): he plays, thumbs busy on the
  pad, leaning into the game and back; the kill zone `h`, which the game
  keeps on his head, starts there;
- target_gamer_escape_611 (73): he starts, jumps up from his chair and runs
  off to the left, out of the window's view;
- target_gamer_death_612 (71): he tips back off the chair, lying from
  frame 20, the pad flying.
"""
from storycast import container, upright, write
from figure import (DANGER, DARK, METAL, METAL_DARK, SIT, SKIN, Person, ell, line, look_symbols,  # noqa: E402
                    mission_look, rect, rrect, shape_symbol)

HOODIE = [rrect(-8, -20, 20, 11, 4, '#b2362b'), line([1, -43, 0, -33], '#f4f1e8', 0.9),
          line([6, -43, 7, -33], '#f4f1e8', 0.9)]
LOOK = mission_look('gamer', SKIN[0], '#2b2b2b', DANGER, '#46525e', head='looks', extras=HOODIE,
                    shoes='#e8e4da')

IDLE, ESCAPE, DEATH = 150, 73, 71
LYING = 20
CHAIR = 24.0  # the chair's seat over the floor
# His floor, below his registration point: level with the top of the window
# frame before him, so he sits in the room behind the window, not over it.
FLOOR = 41.0
PLAYING = dict(SIT, torso=8.0, neck=8.0, hip_n=76.0, kn_n=84.0, hip_f=70.0, kn_f=88.0)
PAD_AT = (16.0, -20.0)  # torso space: the pad before his chest


def streamer():
    p = Person(LOOK, pose=PLAYING, seat=CHAIR + 4, ground=FLOOR)
    p.key(1, **p.reach('n', *PAD_AT))
    p.hold('target_gamer_chair', 1, 10 ** 6, hand=None, dy=FLOOR, below=True, name='chair')
    return p


def chair():
    """A gaming chair, the floor at 0: its five-star foot, the post, the
    seat and the tall back behind him."""
    return [line([-16, -3, 16, -3], METAL_DARK, 3), ell(-19, -5, 5, 5, DARK), ell(14, -5, 5, 5, DARK),
            ell(-2.5, -5, 5, 5, DARK), rect(-2, -CHAIR + 4, 4, CHAIR - 6, METAL),
            rrect(-22, -CHAIR - 62, 18, 62, 7, DARK), rect(-20, -CHAIR - 56, 4, 50, DANGER),
            rrect(-18, -CHAIR - 4, 34, 8, 4, DARK),
            rect(-16, -CHAIR - 4, 30, 2, DANGER)]


def pad():
    """A game pad held by its right grip at 0, 0, lying across the hands."""
    return [rrect(-22, -4, 26, 8, 4, '#2b2b2b'), ell(-24, -3, 8, 9, '#2b2b2b'), ell(-2, -3, 8, 9, '#2b2b2b'),
            ell(-17, -2.5, 3, 3, '#5ad1e6'), ell(-6, -2.5, 3, 3, DANGER), ell(-11, -3, 2, 2, METAL)]


def hold_pad(p, frames, fly=None):
    p.hold('target_gamer_pad', 1, frames, rot=upright(p), dx=1, dy=1, name='pad', fly=fly)
    if not fly:
        p.grip(1, frames, 'pad', -20, 0)
    else:
        p.grip(1, fly[0], 'pad', -20, 0)


def idle():
    p = streamer()
    # Into the game, back, into it again; the pad shakes with his thumbs.
    for f, lean, look in ((1, 8, 8), (30, 14, 12), (60, 6, 2), (78, 6, 4), (100, 16, 14), (128, 10, 8), (IDLE, 8, 8)):
        p.key(f, torso=lean, neck=look)
    for f in range(8, IDLE - 4, 9):
        dx = 1.5 if (f // 9) % 2 else -1.0
        p.key(f, **p.reach('n', PAD_AT[0] + dx, PAD_AT[1] - abs(dx)))
    p.key(IDLE, **p.reach('n', *PAD_AT))
    p.idle(1, IDLE, breaths=3, shifts=1, amount=0.6)
    hold_pad(p, IDLE)
    p.zone('h', 'target_zone_head', 1, IDLE, on='head')
    return p.clip(IDLE, note='The streamer on his gaming chair plays, thumbs busy on the pad, leaning into the game '
                             'and back; the kill zone starts on his head.')


def escape():
    p = streamer()
    # He jumps up off the chair, then runs.
    p.pose_to(8, dict(sit=0.0, torso=-4.0, neck=-8.0, hip_n=8.0, kn_n=12.0, hip_f=-4.0, kn_f=10.0), ease='out')
    p.escape(8, ESCAPE, -380, start=4)
    p.key(58, alpha=1.0).key(68, alpha=0.0)
    hold_pad(p, ESCAPE, fly=(6, (30, FLOOR - 2, 20), 12, 20))
    return p.clip(ESCAPE, note='He starts, jumps up from his chair, drops the pad and runs off to the left, out of '
                               "the window's view.")


def death():
    p = streamer()
    p.fall(1, LYING, side=-1, frames=DEATH)
    hold_pad(p, DEATH, fly=(3, (40, FLOOR - 2, 30), 12, 26))
    return p.clip(DEATH, note='Shot, he tips back off his chair and lies on the floor from frame %d; the pad flies.'
                  % LYING)


def symbols():
    out = look_symbols(LOOK, 'The streamer')
    out['target_gamer_chair'] = shape_symbol(chair(), "The streamer's gaming chair, the floor at 0.")
    out['target_gamer_pad'] = shape_symbol(pad(), 'His game pad, held by its right grip at 0, 0.')
    out['target_gamer_idle_610'] = idle()
    out['target_gamer_escape_611'] = escape()
    out['target_gamer_death_612'] = death()
    out['target_gamer_all'] = container(['target_gamer_idle_610', 'target_gamer_escape_611', 'target_gamer_death_612'],
                                        {1: 'idle', 2: 'react', 3: 'death'})
    return out


if __name__ == '__main__':
    write(symbols())

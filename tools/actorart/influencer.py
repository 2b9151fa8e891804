"""Draws the café's influencer with the jointed figure (figure.py) and writes
her symbols into assets/movie/actors.json (only those; the rest of the file
is written back as it was). Run from the repository root:
    python3 tools/actorart/influencer.py

She wears a white top and a red skirt; the game dresses her `face` and
`hat` (her blonde ponytail), so her head is the game's head on a neck. She
holds her phone up in her near hand, its camera towards her.
- target_instagram_idle_625 (120 frames, loops): she poses for selfies, a hand
  on her hip, turning her head one way and the other, the phone's flash going
  off at each picture; her kill zone `h` is on her head (the clip's class
  keeps it there).
- target_instagram_escape_626 (200): she starts at the shot, looks back over
  her shoulder, bends to run, and from frame 53 the inner figure `s`
  (target_instagram_escape_figure, a 40-frame running loop) runs off to the
  right with her phone.
- target_instagram_death_627 (154): she falls on her back, lying from frame
  24; the phone flies from her hand and lands beside her.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import (DANGER, DARK, LIGHT, SKIN, STAND, Person, ell, film, gait, look_symbols,  # noqa: E402
                    mission_look, patch_library, rrect, shape_symbol)

ACTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'actors.json')

LOOK = mission_look('instagram', SKIN[0], '#e8c872', LIGHT, SKIN[0], head='looks', view='three_quarter',
                    forearm=SKIN[0], shoes=DANGER, skirt=DANGER)

PHONE_DARK = '#2a3440'
CAMERA = (-0.8, -8.3)  # the phone's camera, where its flash goes off
# Posing: the phone held up before her at arm's length, the other hand on
# her hip; her weight on the back foot.
POSING = dict(STAND, torso=-3.0, neck=-6.0, hip_n=6.0, kn_n=10.0, hip_f=-6.0, kn_f=0.0)
SNAPS = (36, 96)  # the frames of her pictures in the idle


def phone():
    """A phone held at 0, 0, its back to the viewer: the case, the camera."""
    return [rrect(-3.5, -11, 7, 12, 1.5, PHONE_DARK), ell(-2, -9.5, 2.4, 2.4, DARK), ell(0.8, -9.5, 1.4, 1.4, LIGHT)]


def phone_flash():
    """The phone's flash as a picture is taken."""
    return [ell(-5, -5, 10, 10, LIGHT, alpha=0.85), ell(-9, -9, 18, 18, LIGHT, alpha=0.35)]


def selfie_arm(p, f, dy=0.0):
    """Her near arm holding the phone before her face at frame f."""
    return p.reach('n', *p.torso_point(30.0, -104.0 + dy, f), bend=-1)


def hand_on_hip(p):
    return p.reach('f', -10.0, -6.0, bend=-1)


def poser(pose=None):
    p = Person(LOOK, pose=pose or POSING, blink_every=0)
    p.key(1, **selfie_arm(p, 1)).key(1, **hand_on_hip(p))
    return p


def hold_phone(p, frames, fly=None):
    """Her phone upright in her near hand as she holds it up on frame 1."""
    _, _, rot, _, _ = film.decompose(p.hand(1))
    p.hold('target_instagram_phone', 1, frames, rot=-rot, name='phone', fly=fly)
    return -rot


def idle():
    n = 120
    p = poser()
    arm = selfie_arm(p, 1)
    # One picture with her head tilted one way, then the other.
    p.key(20, neck=-6.0, torso=-3.0).key(30, neck=-14.0, torso=-5.0).key(44, neck=-14.0, torso=-5.0)
    p.key(60, neck=4.0, torso=-1.0, **selfie_arm(p, 1, dy=-5.0)).key(86, neck=10.0, torso=0.0)
    p.key(102, neck=10.0, torso=0.0).key(n, neck=-6.0, torso=-3.0, **arm)
    p.idle(1, n, breaths=2, shifts=1, amount=0.7)
    rot = hold_phone(p, n)
    m = film.xf(0, 0, rot)
    cx, cy = CAMERA
    for f in SNAPS:
        p.hold('target_instagram_flash', f, f + 1, dx=m[0] * cx + m[2] * cy, dy=m[1] * cx + m[3] * cy, rot=rot,
               name='flash')
    p.zone('h', 'target_zone_head', 1, n, on='head')
    return p.clip(n, note='The influencer poses for selfies, her phone held up, a hand on her hip, tilting her '
                          'head one way and the other; the flash goes off at each picture.')


RUNNING_FRAMES = 40
RUN_PERIOD = 10
# Her run carries her 900 px over frames 53 to 200.
RUN_FROM = 53


def running(p, f0, f1):
    """Her legs and free arm run on the spot, the phone held before her."""
    def lay(f, pose):
        g = gait(2 * math.pi * (f - f0) / RUN_PERIOD, True)
        pose.update({k: g[k] for k in ('hip_n', 'hip_f', 'kn_n', 'kn_f', 'sh_f', 'el_f', 'torso')})
    return p.drive(f0, f1, lay)


RUN_ARM = dict(sh_n=40.0, el_n=100.0)


def escape_figure():
    n = RUNNING_FRAMES
    p = Person(LOOK, pose=dict(STAND, **RUN_ARM), blink_every=0)
    running(p, 1, n)
    hold_phone(p, n)
    return p.clip(n, note='The influencer running, her phone in her hand: a loop the escape carries off.')


def escape():
    n = 200
    p = poser()
    # A start, a look back over her shoulder, then she bends to run.
    p.key(1, ground=0.0).key(3, ease='out', ground=-4.0).key(8, ground=0.0)
    p.key(3, ease='out', neck=-16.0, torso=-8.0).key(10, neck=-4.0, torso=-2.0)
    p.key(16, head_facing=-1).key(16, neck=6.0).key(32, neck=6.0).key(38, head_facing=1)
    p.key(38, **RUN_ARM).key(RUN_FROM - 1, torso=12.0, neck=0.0, hip_n=20.0, kn_n=40.0, hip_f=-14.0, kn_f=30.0)
    hold_phone(p, RUN_FROM - 1)
    kids = p.children(RUN_FROM - 1)
    kids.append(dict(depth=len(kids) + 1, symbol='target_instagram_escape_figure', name='s',
                     **{'from': RUN_FROM}, tween=True, keyframes=[dict(frame=n, x=900)]))
    return dict(frames=n, _note='Escape: she starts at the shot, looks back over her shoulder, bends to run, and '
                                'from frame %d runs off to the right.' % RUN_FROM, children=kids)


def death():
    n, lying = 154, 24
    p = poser(dict(POSING, torso=0.0))
    p.fall(1, lying, side=-1, frames=n)
    hold_phone(p, n, fly=(4, (46, -4.6, 96), lying - 6, 30))
    return p.clip(n, note='Death: the shot jolts her back, she falls on her back, lying from frame %d; her phone '
                          'flies from her hand and lands beside her.' % lying)


def symbols():
    out = look_symbols(LOOK, 'The influencer')
    out['target_instagram_phone'] = shape_symbol(phone(), "The influencer's phone, held at 0, 0.")
    out['target_instagram_flash'] = shape_symbol(phone_flash(), "Her phone's flash.")
    out['target_instagram_idle_625'] = idle()
    out['target_instagram_escape_figure'] = escape_figure()
    out['target_instagram_escape_626'] = escape()
    out['target_instagram_death_627'] = death()
    return out


def main():
    patch_library(ACTORS, symbols())


if __name__ == '__main__':
    main()

"""The surveyor under the wrecking ball, drawn with the jointed figure: a man
in a hi-vis vest and a white hard hat, bent to the eyepiece of his
theodolite on its tripod, a clipboard in his other hand. His clips also
carry the ball: it hangs from the tip of the crawler crane's boom on its
hoist line, pulled back towards the crane by a tag line, whose red release
hook is the accident zone; he stands at the bottom of the ball's swing.
Run from the repository root (casts.py runs it too):
    python3 tools/actorart/surveyor.py

Positions are in his own space (he stands at 0, 150 of the scene at scale
0.45): the boom tip is at scene 0, -200, the crane's tag-line winch at scene
470, 58. His clips (he faces right, towards his instrument):
- target_surveyor_idle (160 frames, loops): he sights through the
  theodolite, straightens to note the reading on his clipboard and sights
  again, breathing; his kill zone `h` keeps still over his body and head;
- target_surveyor_alert_293 (110): he starts and runs off to the left;
- target_surveyor_death_294 (114): he falls back, lying from frame 24;
- target_surveyor_environmentkill_295 (544): the hook lets go on frame 3,
  the ball swings down into him at the bottom of its swing (frame 27) and
  throws him across the site, his hat flying; he lies from frame 58, and
  the ball sways out and comes to rest over the spot where he stood.
"""
import math

from storycast import container, lands, still_zone, tumble, write
from figure import (AMBER, CONCRETE, DANGER, DARK, LIGHT, METAL, METAL_DARK, SKIN, SMOKE, Person,  # noqa: E402
                    clip, ell, film, line, look_symbols, mission_look, rect, rrect, shape_symbol)

STRIPES = [rect(-12, -30, 27, 3, LIGHT), rect(-12, -18, 27, 3, LIGHT), rect(-12, -44, 5, 40, '#5c6b78'),
           line([2, -44, 2, -4], '#c9862a', 1)]
LOOK = mission_look('surveyor', SKIN[0], '#6b4e3a', AMBER, '#46525e', extras=STRIPES, forearm='#5c6b78',
                    mustache=True, shoes='#5e3a24')

IDLE, ALERT, DEATH, ENV = 160, 110, 114, 544
LYING = 24
TRIPOD_X = 40  # his theodolite on its tripod, before him
SIGHTING = dict(torso=18.0, neck=16.0)  # bent to the eyepiece
UPRIGHT = dict(torso=2.0, neck=6.0)  # straightened to write
KNOB = (34.0, -40.0)  # his torso space, bent: his near hand on the instrument
BOARD = (12.0, -24.0)  # the clipboard held before him

# The wrecking ball hangs from the tip of the crawler crane's boom on its
# hoist line, pulled back towards the crane by a tag line; the tag line's
# release hook beside the ball is the hazard.
BALL_PIVOT = (0, -778)
BALL_LINE = 716           # boom tip to the ball's centre; the swing's bottom is his chest
BALL_BACK = -28           # the ball's pull-back, degrees about the boom tip
BALL_SCALE = 1.6          # obj_wreckingball_292 (radius 40, its own line 260 long above it)
BALL_R = 40 * BALL_SCALE
TAG_WINCH = (1044, -204)
# The environment kill: the hook lets go on frame 3, the ball swings down
# and hits him at the bottom of its swing (frame 27), he is thrown to the
# left, and the ball sways out to rest over the spot where he stood.
RELEASE, IMPACT, DOWN = 3, 27, 58


def ball_centre(angle):
    a = math.radians(angle)
    return BALL_PIVOT[0] - BALL_LINE * math.sin(a), BALL_PIVOT[1] + BALL_LINE * math.cos(a)


HOOK = (ball_centre(BALL_BACK)[0] + BALL_R + 8, ball_centre(BALL_BACK)[1] + 4)


def swing_angle(f):
    t = f - RELEASE
    if t <= 0:
        return BALL_BACK
    quarter = IMPACT - RELEASE
    amp = BALL_BACK * math.exp(-t / 260)
    if t > quarter:
        amp *= 0.55  # the blow takes much of the swing
    return amp * math.cos(math.pi / 2 * t / quarter)


def rig_symbols():
    """The pendulum, the tag line, its cut end, the dust."""
    out = {}
    out['story_wreckingball_pendulum'] = clip(1, art=[{'shapes': [
        line([0, 0, 0, BALL_LINE - 300 * BALL_SCALE + 10], DARK, 5), ell(-9, -9, 18, 18, METAL_DARK)]}], children=[
        dict(depth=1, symbol='obj_wreckingball_292', name='ball', y=BALL_LINE, scaleX=BALL_SCALE, scaleY=BALL_SCALE),
        dict(depth=2, symbol='story_wreckingball_shine', y=BALL_LINE)],
        note='The wrecking ball on its hoist line, hung from the boom tip (its registration point).')
    out['story_wreckingball_shine'] = shape_symbol(
        [ell(-BALL_R * 0.9, -BALL_R * 0.9, BALL_R * 1.8, BALL_R * 1.8, '#3a3f45', alpha=0.5),
         ell(-BALL_R * 0.7, -BALL_R * 0.8, BALL_R * 0.75, BALL_R * 0.5, LIGHT, alpha=0.18),
         rect(-14, -BALL_R - 16, 28, 18, METAL_DARK),
         ell(-10, -BALL_R - 26, 20, 16, 'none', stroke=METAL_DARK, strokeWidth=5)],
        "The ball's shading, its steel shine and the swivel at its top.")
    out['story_tagline'] = shape_symbol(
        [line([HOOK[0] - BALL_R - 8, HOOK[1] - 4, HOOK[0], HOOK[1]], METAL_DARK, 5),
         ell(HOOK[0] - 10, HOOK[1] - 12, 24, 24, 'none', stroke=AMBER, strokeWidth=6),
         rect(HOOK[0] + 10, HOOK[1] - 9, 26, 18, DANGER), rect(HOOK[0] + 14, HOOK[1] - 3, 18, 6, LIGHT),
         line([HOOK[0] + 36, HOOK[1], TAG_WINCH[0], TAG_WINCH[1]], DARK, 3)],
        "The tag line from the ball's shackle to the crane's winch, with its red release hook.")
    out['story_tagline_slack'] = shape_symbol(
        [line([TAG_WINCH[0], TAG_WINCH[1], TAG_WINCH[0] - 40, TAG_WINCH[1] + 90, TAG_WINCH[0] - 46, TAG_WINCH[1] + 190],
              DARK, 3), rect(TAG_WINCH[0] - 58, TAG_WINCH[1] + 186, 26, 18, DANGER)],
        'The cut tag line hanging from the winch.')
    out['story_dust'] = shape_symbol([ell(-80, -40, 160, 80, SMOKE, alpha=0.5),
                                      ell(-40, -70, 90, 60, CONCRETE, alpha=0.5)])
    return out


def tripod():
    """A theodolite on its tripod, the feet at 0, the eyepiece at the
    instrument's left (x -12, y -92)."""
    return [line([0, -78, -18, 0], DARK, 2.5), line([0, -78, 16, 0], DARK, 2.5), line([0, -78, 3, 0], DARK, 2),
            rect(-9, -82, 18, 5, METAL_DARK), rrect(-7, -100, 14, 18, 3, AMBER), rect(-3, -104, 6, 4, METAL_DARK),
            rrect(-13, -96, 8, 6, 2, DARK), rrect(5, -95, 7, 5, 2, METAL), ell(-2, -94, 5, 5, LIGHT, alpha=0.6)]


def hardhat():
    """A white hard hat, its rim at 0, 0."""
    return [ell(-12, -13, 24, 18, LIGHT), rect(-15, -2, 30, 4, LIGHT), rect(-1, -13, 3, 11, '#d8d4c6')]


def clipboard():
    """A clipboard held at its side at 0, 0."""
    return [rect(-1, -8, 13, 17, '#8a6d4a'), rect(0.5, -6, 10, 13, LIGHT), rect(3, -9, 5, 3, METAL),
            *[line([2, y, 9, y], '#9a9a9a', 0.8) for y in (-3, 0, 3)]]


def surveyor():
    p = Person(LOOK, **SIGHTING)
    p.key(1, **p.reach('n', *KNOB), **p.reach('f', *BOARD))
    return p


def rig(p, frames):
    """The ball pulled back and its tag line, under him; his tripod."""
    p.hold('story_wreckingball_pendulum', 1, frames, hand=None, dx=BALL_PIVOT[0], dy=BALL_PIVOT[1], rot=BALL_BACK,
           below=True, name='ball')
    p.hold('story_tagline', 1, frames, hand=None, below=True, name='tagline')
    p.hold('story_tripod', 1, frames, hand=None, dx=TRIPOD_X, below=True, name='tripod')


def kit(p, frames, hat_fly=None, board_fly=None):
    p.hold('target_surveyor_clipboard', 1, frames, hand='f', rot=-70, name='clipboard', fly=board_fly)
    p.hold('target_surveyor_hardhat', 1, frames, hand='head', dx=0, dy=-31, rot=-6, name='hardhat', fly=hat_fly)


def idle():
    p = surveyor()
    # Sighting, up to note it down, sighting again.
    p.key(50, **SIGHTING, **p.reach('n', *KNOB)).key(62, **UPRIGHT, **p.reach('n', 14.0, -22.0))
    p.key(66, **p.reach('f', BOARD[0], BOARD[1] - 6))
    for f in range(70, 100, 6):
        p.key(f, **p.reach('n', 12.0 + (f // 6) % 2 * 3, -24.0))
    p.key(104, **UPRIGHT, **p.reach('n', 14.0, -22.0), **p.reach('f', BOARD[0], BOARD[1] - 6))
    p.key(118, **SIGHTING, **p.reach('n', *KNOB), **p.reach('f', *BOARD))
    p.idle(1, IDLE, breaths=2, shifts=1, amount=0.6)
    rig(p, IDLE)
    kit(p, IDLE)
    still_zone(p, 1, IDLE)
    p.hold('target_zone_accident', 1, IDLE, hand=None, dx=HOOK[0] + 10, dy=HOOK[1], scale=(2.6, 2.4), name='h2')
    return p.clip(IDLE, note="The surveyor at his theodolite under the crane's boom sights, notes the reading and "
                             'sights again; the wrecking ball hangs pulled back on its tag line, whose release hook '
                             'is the accident zone.')


def alert():
    p = surveyor()
    p.escape(1, ALERT, -560)
    rig(p, ALERT)
    kit(p, ALERT)
    return p.clip(ALERT, note='He starts and runs off to the left.')


def death():
    p = surveyor()
    p.fall(1, LYING, side=-1, frames=DEATH)
    rig(p, DEATH)
    kit(p, DEATH, board_fly=(3, (40, -2, 80), 14, 20))
    return p.clip(DEATH, note='Shot, he falls back and lies there from frame %d.' % LYING)


def environment_kill():
    """The ball's swing and the cut tag line, then his flight: the rig's
    children first, then his, then the dust."""
    p = surveyor()
    path = film.keyed([(1, (0.0, -62.0, 0.0)), (IMPACT, (0.0, -62.0, 0.0)), (IMPACT + 3, (-50.0, -100.0, -20.0)),
                       (IMPACT + 9, (-140.0, -170.0, -50.0)), (IMPACT + 17, (-230.0, -170.0, -75.0)),
                       (DOWN - 4, (-280.0, -60.0, -85.0), 'in'), (DOWN, (-300.0, -13.5, -90.0)),
                       (DOWN + 4, (-304.0, -18.0, -84.0)), (DOWN + 8, (-306.0, -13.5, -90.0))])
    p.drive(1, ENV, lambda f, pose: tumble(pose, *path(f)))
    p.key(IMPACT, **SIGHTING).key(IMPACT + 4, ease='out', torso=-20.0, neck=-24.0, sh_n=150.0, el_n=30.0, sh_f=120.0,
                                 el_f=40.0, hip_n=30.0, kn_n=40.0, hip_f=-10.0, kn_f=30.0)
    lands(p, DOWN)
    kit(p, ENV, hat_fly=(IMPACT + 1, (-200, -2, -140), 26, 60), board_fly=(IMPACT + 1, (-120, -2, 100), 22, 40))
    p.hold('target_damage', DOWN, ENV, hand='torso', dx=2, dy=-22, name='damage')
    swing_keys = [dict(frame=f, x=BALL_PIVOT[0], y=BALL_PIVOT[1], rotation=round(swing_angle(f), 2), tween=True)
                  for f in list(range(RELEASE, 200, 4)) + list(range(200, 541, 8))]
    swing_keys.append(dict(frame=ENV, x=BALL_PIVOT[0], y=BALL_PIVOT[1], rotation=round(swing_angle(ENV), 2)))
    kids = [dict(depth=1, symbol='story_wreckingball_pendulum', name='ball', x=BALL_PIVOT[0], y=BALL_PIVOT[1],
                 rotation=BALL_BACK, keyframes=swing_keys),
            dict(depth=2, symbol='story_tagline', name='tagline', to=RELEASE - 1),
            dict(depth=3, symbol='story_tagline_slack', name='slack', **{'from': RELEASE}),
            dict(depth=4, symbol='story_tripod', name='tripod', x=TRIPOD_X, y=0, tween=True,
                 keyframes=[dict(frame=IMPACT + 2, x=TRIPOD_X, y=0, tween=True),
                            dict(frame=IMPACT + 12, x=-30, y=-4, rotation=-80)])]
    for c in p.children(ENV):
        kids.append(dict(c, depth=len(kids) + 1))
    kids.append(dict(depth=len(kids) + 1, symbol='story_dust', name='dust', **{'from': IMPACT, 'to': IMPACT + 30},
                     x=0, y=-50, scaleX=0.6, scaleY=0.6))
    kids.append(dict(depth=len(kids) + 1, symbol='story_dust', name='dust2', **{'from': DOWN, 'to': DOWN + 70},
                     x=-350, y=-10))
    return clip(ENV, kids, sounds=[dict(frame=1, file='WreckingBall_Death.mp3')],
                note='The release hook lets go: the wrecking ball swings down into him, throws him across the site, '
                     'his hat flying, then sways to rest over the spot.')


def symbols():
    out = rig_symbols()
    out.update(look_symbols(LOOK, 'The surveyor'))
    out['story_tripod'] = shape_symbol(tripod(), 'His theodolite on its tripod, the feet at 0.')
    out['target_surveyor_hardhat'] = shape_symbol(hardhat(), 'His hard hat, its rim at 0, 0.')
    out['target_surveyor_clipboard'] = shape_symbol(clipboard(), 'His clipboard, held at its side at 0, 0.')
    out['target_surveyor_idle'] = idle()
    out['target_surveyor_alert_293'] = alert()
    out['target_surveyor_death_294'] = death()
    out['target_surveyor_environmentkill_295'] = environment_kill()
    out['target_surveyor_all_287'] = container(
        ['target_surveyor_idle', 'target_surveyor_alert_293', 'target_surveyor_death_294',
         'target_surveyor_environmentkill_295'], {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'})
    return out


if __name__ == '__main__':
    write(symbols())

"""The movie set's two men, drawn with the jointed figure at full size: the
boom operator, in black crew clothes and headphones, holding his boom pole
up with the microphone out over the scene, and the cowboy actor, in his
stetson, leather waistcoat, jeans and boots, his revolver in the holster on
his hip, rehearsing his quick draw towards the film camera. Run from the
repository root (casts.py runs it too):
    python3 tools/actorart/movieset.py

Both face right. The boom operator's clips:
- target_boomguy_idle (120 frames, loops): he holds the boom steady over
  the scene, easing it now and then, breathing; his kill zone `h` keeps
  still over his body and head;
- target_boomguy_escape_568 (80): he starts, lets the boom fall and runs off
  to the left, the kill zone going with him;
- target_boomguy_death_569 (122): he falls back, lying from frame 24, the
  boom falling.
The cowboy's clips:
- target_cowboy_idle_581 (208 frames; its script loops it from frame 2):
  his hand hovers over his holster; four times he draws, aims at the camera
  and holsters the gun again, whistling (the tune on the timeline); his
  kill zone keeps still over his body and head;
- target_cowboy_escape_584 (120): he starts and runs off to the right, the
  kill zone going with him;
- target_cowboy_death_585 (174): he falls back, lying from frame 24, his
  hat flying (his death cry on the timeline).
"""
from storycast import container, moving_zone, still_zone, upright, write
from figure import (BRASS, DARK, DENIM, LIGHT, METAL, METAL_DARK, SKIN, Person, ell, line, look_symbols,  # noqa: E402
                    mission_look, poly, rect, rrect, shape_symbol)

CREW = '#2e3b4a'
LANYARD = [line([-4, -44, 5, -24], '#c9d0d6', 1.2), rect(3, -26, 6, 8, LIGHT), rect(4, -24, 4, 2, '#3b6fd9'),
           rect(-12, -9, 27, 4, DARK)]
BOOM = mission_look('boomguy', SKIN[0], '#8a6d4a', CREW, '#46525e', extras=LANYARD, beard=True, shoes=DARK)
VEST = [poly([-12, -44, -2, -44, 2, -6, -12, -6], '#5e4a32'), poly([15, -44, 9, -44, 8, -6, 15, -6], '#5e4a32'),
        rect(-12, -8, 27, 5, DARK), rect(1, -9, 6, 7, BRASS), ell(-9, -36, 3, 3, BRASS)]
COWBOY = mission_look('cowboy', SKIN[0], '#6b4e3a', '#c9a46b', DENIM, extras=VEST, mustache=True,
                      shoes='#5e3a24', shirt='#d9c08a')

BOOM_IDLE, BOOM_ESCAPE, BOOM_DEATH = 120, 80, 122
COWBOY_IDLE, COWBOY_ESCAPE, COWBOY_DEATH = 208, 120, 174
LYING = 24
# The boom operator's floor, below his registration point: the sand at the
# foot of the bank's front behind him (his feet stood on its wall).
BOOM_FLOOR = 38.0
POLE_GRIP = (12.0, -30.0)  # the boom operator's near hand, before his chest
POLE_TILT = 48.0  # the pole leans this far right of upright
HOVER = (16.0, 4.0)  # the cowboy's hand over his holster, in his torso's space
AIM = (44.0, -36.0)  # and aiming at the camera
DRAWS = (26, 74, 122, 168)  # each draw over by 40 frames later, before the loop


def boomguy():
    p = Person(BOOM, torso=-4.0, neck=-10.0, ground=BOOM_FLOOR)
    p.key(1, **p.reach('n', *POLE_GRIP))
    return p


def pole():
    """The boom pole held at 0, 0, running up to the microphone in its
    furry windshield at the top."""
    return [line([0, 8, 0, -150], METAL, 3), line([0, 8, 0, -30], METAL_DARK, 3.6),
            line([0, -100, 0, -150], '#b8c2cc', 2.4),
            line([0, -150, 6, -160], DARK, 2), rrect(0, -176, 28, 13, 6, '#5a5f66'),
            *[line([3 + 4 * i, -176, 2 + 4 * i, -179], '#5a5f66', 1.2) for i in range(7)],
            line([0, 0, -4, 20, -10, 40], DARK, 1.2)]


def headphones():
    """Headphones over the head, their band's middle at 0, 0."""
    return [line([-11, 6, -6, -3, 4, -3, 9, 6], DARK, 3), rrect(-13, 4, 7, 11, 3, DARK), ell(-12, 6, 5, 7, METAL_DARK)]


def hold_pole(p, frames, fly=None):
    p.hold('target_boomguy_pole', 1, frames, rot=upright(p) + POLE_TILT, name='boom', fly=fly)
    p.grip(1, fly[0] if fly else frames, 'boom', 0, -34)
    p.hold('target_boomguy_phones', 1, frames, hand='head', dx=1, dy=-34, name='phones')


def boom_idle():
    p = boomguy()
    for f, dx, dy in ((1, 0, 0), (30, 0.6, -0.4), (55, 0.6, -0.4), (80, -0.4, 0.4), (100, -0.4, 0.4),
                      (BOOM_IDLE, 0, 0)):
        p.key(f, **p.reach('n', POLE_GRIP[0] + dx, POLE_GRIP[1] + dy))
    p.idle(1, BOOM_IDLE, breaths=2, shifts=1)
    hold_pole(p, BOOM_IDLE)
    still_zone(p, 1, BOOM_IDLE)
    return p.clip(BOOM_IDLE, note='The boom operator holds his microphone out over the scene, easing the pole now and '
                                  'then.')


def boom_escape():
    p = boomguy()
    p.escape(1, BOOM_ESCAPE, -520)
    hold_pole(p, BOOM_ESCAPE, fly=(4, (60, BOOM_FLOOR - 3, 86), 16, 10))
    moving_zone(p, 1, BOOM_ESCAPE)
    return p.clip(BOOM_ESCAPE, note='He starts, lets the boom fall and runs off to the left.')


def boom_death():
    p = boomguy()
    p.fall(1, LYING, side=-1, frames=BOOM_DEATH)
    hold_pole(p, BOOM_DEATH, fly=(3, (50, BOOM_FLOOR - 3, 88), 18, 8))
    return p.clip(BOOM_DEATH, note='Shot, he falls back and lies on the sand from frame %d; the boom falls.' % LYING)


def cowboy():
    p = Person(COWBOY, hip_n=6.0, hip_f=-6.0, kn_n=4.0, kn_f=4.0, neck=-4.0)
    p.key(1, **p.reach('n', *HOVER), **p.reach('f', -6.0, 2.0))
    return p


def revolver():
    """A revolver held at 0, 0: the barrel along +y, the grip along -x."""
    return [rect(-1.6, 2, 3.2, 14, METAL_DARK), rect(-2.4, -2, 4.8, 6, METAL), rect(-1, 15, 2, 2, DARK),
            poly([-1.6, -1, -1.6, 2, -9, 4, -10, 1], '#6b4e3a'), line([1.6, 0, 3.5, 2], METAL_DARK, 1)]


def holster():
    """The holster on his thigh, from the hip at 0, 0 down the thigh (+y),
    its belt loop round the hip."""
    return [rrect(-2.5, -1, 7, 18, 3, '#5e3a24'), rect(-2.5, -1, 7, 3, '#4a2e1c'), ell(-1, 12, 4, 4, BRASS)]


def stetson():
    """A stetson, its band at 0, 0."""
    return [ell(-20, -3, 40, 8, '#6b4e3a'), rrect(-11, -15, 22, 14, 5, '#6b4e3a'),
            poly([-7, -15, 0, -12, 7, -15], '#5e3a24'),
            rect(-11, -5, 22, 3, '#3a2a20')]


def cowboy_props(p, frames, draws=(), fly_hat=None):
    """The gun in the holster on his near thigh, but for each draw's frames
    (a, b), when it is in his hand; his hat."""
    start = 1
    for a, b in draws:
        if a > start:
            p.hold('target_cowboy_revolver', start, a - 1, hand='thigh_n', dx=5, dy=0, rot=-8, name='gun')
        p.hold('target_cowboy_revolver', a, b, hand='n', dx=0, dy=0, rot=0, name='gun')
        start = b + 1
    if start <= frames:
        p.hold('target_cowboy_revolver', start, frames, hand='thigh_n', dx=5, dy=0, rot=-8, name='gun')
    p.hold('target_cowboy_holster', 1, frames, hand='thigh_n', dx=4, dy=2, name='holster')
    p.hold('target_cowboy_stetson', 1, frames, hand='head', dx=1, dy=-31, rot=-4, name='stetson', fly=fly_hat)


def cowboy_idle():
    p = cowboy()
    draws = []
    for f in DRAWS:
        p.key(f, **p.reach('n', *HOVER), neck=-4.0)
        p.key(f + 3, **p.reach('n', HOVER[0] - 2, HOVER[1] + 2))
        p.key(f + 9, **p.reach('n', *AIM), neck=-8.0, torso=4.0)
        p.key(f + 24, **p.reach('n', AIM[0], AIM[1] + 2), torso=4.0)
        p.key(f + 32, **p.reach('n', HOVER[0] - 2, HOVER[1] + 2), torso=0.0)
        p.key(f + 38, **p.reach('n', *HOVER), neck=-4.0)
        draws.append((f + 4, f + 31))
    p.idle(1, COWBOY_IDLE, breaths=3, shifts=2, amount=0.8)
    cowboy_props(p, COWBOY_IDLE, draws)
    still_zone(p, 1, COWBOY_IDLE)
    return p.clip(COWBOY_IDLE, sounds=[dict(frame=1, file='Cowboy_Idle.mp3', loops=20)],
                  note='The cowboy rehearses his quick draw, whistling: four times he draws on the camera, aims and '
                       'holsters the gun again.')


def cowboy_escape():
    p = cowboy()
    p.escape(1, COWBOY_ESCAPE, 620)
    cowboy_props(p, COWBOY_ESCAPE)
    moving_zone(p, 1, COWBOY_ESCAPE)
    return p.clip(COWBOY_ESCAPE, note='He starts and runs off to the right.')


def cowboy_death():
    p = cowboy()
    p.fall(1, LYING, side=-1, frames=COWBOY_DEATH)
    cowboy_props(p, COWBOY_DEATH, fly_hat=(2, (-70, -3, -30), 18, 40))
    return p.clip(COWBOY_DEATH, sounds=[dict(frame=1, file='Cowboy_Death.mp3')],
                  note='Shot, he falls back and lies on the sand from frame %d; his hat flies.' % LYING)


def symbols():
    out = look_symbols(BOOM, 'The boom operator')
    out.update(look_symbols(COWBOY, 'The cowboy'))
    out['target_boomguy_pole'] = shape_symbol(pole(), 'The boom pole with its microphone, held at 0, 0.')
    out['target_boomguy_phones'] = shape_symbol(headphones(), "The boom operator's headphones.")
    out['target_cowboy_revolver'] = shape_symbol(revolver(), "The cowboy's revolver, held at 0, 0.")
    out['target_cowboy_holster'] = shape_symbol(holster(), 'His holster, from the hip down the thigh.')
    out['target_cowboy_stetson'] = shape_symbol(stetson(), 'His stetson, its band at 0, 0.')
    out['target_boomguy_idle'] = boom_idle()
    out['target_boomguy_escape_568'] = boom_escape()
    out['target_boomguy_death_569'] = boom_death()
    out['target_cowboy_idle_581'] = cowboy_idle()
    out['target_cowboy_escape_584'] = cowboy_escape()
    out['target_cowboy_death_585'] = cowboy_death()
    labels = {1: 'idle', 2: 'react', 3: 'death'}
    out['target_boomguy_all'] = container(['target_boomguy_idle', 'target_boomguy_escape_568',
                                           'target_boomguy_death_569'], labels)
    out['target_cowboy_all'] = container(['target_cowboy_idle_581', 'target_cowboy_escape_584',
                                          'target_cowboy_death_585'], labels)
    return out


if __name__ == '__main__':
    write(symbols())

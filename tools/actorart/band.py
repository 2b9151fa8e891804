"""The metal band on stage, drawn with the jointed figure: the guitarist, by
his pyro jet, with a red guitar, and the bass player with a blue bass, both
long-haired in black band T-shirts and jeans, headbanging at the front of
the stage; the drummer on his riser behind his kit, sticks in his hands.
Run from the repository root (casts.py runs it too):
    python3 tools/actorart/band.py

The guitarist faces right (towards his pyro jet), the bass player left,
the drummer the crowd. Each has:
- an idle (96 frames, loops): the guitarists headbang and play, the
  drummer beats his drums, on four beats a loop; the kill zone `h` keeps
  still over the man's body and head (the guitarist's clip carries the
  pyro jet and its accident zone `h2` as before);
- an escape (106, 121 and 121 frames): he starts, drops what he plays and
  runs off to the left;
- a death (106, 130 and 89): he falls back, lying from frame 24;
- a burnt clip (the flame pillar's): the flames take him, he flails and
  collapses in them, lying from frame 28; the guitarist's stops there
  (33 frames), the others' lie in the flames to the clip's end (their
  burnt clips show it as a child, `b`).
"""
from storycast import container, restack, still_zone, write
from figure import (BRASS, DANGER, DARK, DENIM, FIRE, LIGHT, METAL, METAL_DARK, SIT, SKIN, Person, clip,  # noqa: E402
                    ell, line, look_symbols, mission_look, poly, rect, rrect, shape_symbol)

TEE = [ell(-6, -36, 16, 14, '#3a3f45'), poly([-2, -34, 2, -28, 6, -34, 2, -24], DANGER),
       line([-3, -26, 7, -26], '#9a9a9a', 1)]
GUITARIST = mission_look('bandGuitarist', SKIN[0], '#1a1a1a', DARK, '#2b2b2b', extras=TEE, hair_style='long',
                         forearm=SKIN[0], shoes=DARK)
BASS = mission_look('bandBass', SKIN[1], '#5e3a24', '#46525e', DENIM, extras=TEE, hair_style='long', beard=True,
                    forearm=SKIN[1], shoes=DARK)
DRUMMER = mission_look('bandDrummer', SKIN[0], '#a8442e', DARK, '#2e3b4a', view='front', extras=TEE,
                       hair_style='long', forearm=SKIN[0], shoes=DARK)

IDLE = 96
ESCAPES = {'Guitarist': 106, 'Bass': 121, 'Drummer': 121}
DEATHS = {'Guitarist': 106, 'Bass': 130, 'Drummer': 89}
GUITARIST_BURNT = 33
BURNING = 300  # the bass player's and the drummer's burning, shown by their burnt clips
LYING = 24
DOWN = 28  # burning, he lies from here
BEAT = IDLE // 8  # half a headbang
STOOL = 30.0  # the drummer's stool
RISER = 111.0  # the drum riser's height, from the drummer's feet down to the stage
STICK_TURN = 30.0  # the sticks' turn from the forearms, in towards the drums


def guitar(color, neck):
    """A guitar on its strap, its body's waist at 0, 0, the neck running up
    and back (towards -x) `neck` long."""
    return [line([-10, -14, -10 - neck * 0.86, -14 - neck * 0.5], '#3a2a20', 4),
            rect(-14 - neck * 0.86, -20 - neck * 0.5, 7, 10, DARK),
            poly([-12, -16, 4, -22, 14, -14, 16, -2, 6, 8, -8, 8, -16, 0], color), ell(-4, -9, 9, 9, DARK),
            line([-12, -8, 10, -6], LIGHT, 0.8), rect(6, -6, 5, 2, METAL), line([-18, -30, 8, 10], DARK, 1.6)]


def sticks():
    """A drumstick held at 0, 0, reaching on along +y."""
    return [line([0, -3, 0, 22], '#d8c08a', 1.8), ell(-1.4, 21, 2.8, 2.8, '#d8c08a')]


def kit():
    """The drum kit on its riser, the drummer's feet at 0, 0: the riser down
    to the stage, the bass drum before him, toms, the snare, the cymbals."""
    return [rect(-80, 0, 160, RISER, '#2b2b2b'), rect(-80, 0, 160, 5, METAL_DARK),
            line([-66, 0, -66, -74], METAL_DARK, 2), ell(-92, -80, 44, 6, BRASS),
            line([66, 0, 66, -86], METAL_DARK, 2), ell(46, -92, 44, 6, BRASS),
            line([-40, 0, -40, -44], METAL_DARK, 2), rrect(-52, -50, 26, 10, 3, DANGER), ell(-52, -52, 26, 5, LIGHT),
            rrect(-26, -56, 16, 12, 4, DANGER), rrect(10, -56, 16, 12, 4, DANGER),
            ell(-30, -44, 60, 44, LIGHT, stroke=DARK, strokeWidth=3), ell(-20, -34, 40, 24, DANGER, alpha=0.85),
            # the band's goat horns on the bass drum's head
            poly([-4, -18, -10, -30, -16, -32, -12, -26, -8, -16], LIGHT),
            poly([4, -18, 10, -30, 16, -32, 12, -26, 8, -16], LIGHT),
            ell(-5, -20, 10, 10, LIGHT),
            rrect(30, -46, 28, 26, 6, DANGER), ell(30, -48, 28, 5, LIGHT)]


def pyro():
    return [rect(-14, -24, 28, 24, METAL_DARK), rect(-8, -30, 16, 6, DANGER), ell(-6, -20, 12, 8, FIRE)]


def hair():
    """His long hair flying over his shoulders, from the back of his head."""
    return [poly([-10, -30, -4, -34, -2, -10, -8, 2, -14, 4, -16, -16], '#1a1a1a')]


def player(look, facing):
    p = Person(look, facing=facing, hip_n=12.0, kn_n=10.0, hip_f=-10.0, kn_f=8.0, neck=8.0)
    p.key(1, **p.reach('n', 16.0, -16.0), **p.reach('f', -18.0, -34.0))
    return p


def drummer():
    p = Person(DRUMMER, pose=dict(SIT, hip_n=80.0, kn_n=80.0, hip_f=80.0, kn_f=80.0), seat=STOOL + 4)
    p.key(1, **p.reach('n', 22.0, -14.0), **p.reach('f', -22.0, -28.0))
    return p


def instrument(p, who, frames, fly=None):
    """The guitar on its strap over his chest, or the drummer's sticks."""
    if who == 'Drummer':
        p.hold('target_bandDrummer_stick', 1, frames, rot=STICK_TURN, name='instrument', fly=fly)
        mirrored = fly and (fly[0], (-fly[1][0], fly[1][1], -fly[1][2]), fly[2], fly[3])
        p.hold('target_bandDrummer_stick', 1, frames, hand='f', rot=-STICK_TURN, name='stick2', fly=mirrored)
    else:
        p.hold('target_band%s_guitar' % who, 1, frames, hand='torso', dx=6, dy=-14, name='instrument', fly=fly)


def stage(p, who, frames):
    """What stands with him on the stage: the drummer's kit."""
    if who == 'Drummer':
        p.hold('story_drumkit', 1, frames, hand=None, name='kit')


def clip_of(p, who, frames, note, extra=()):
    """The clip's children, the guitar between his body and his strumming
    arm, and the extra children on top."""
    kids = p.children(frames)
    if who != 'Drummer':
        kids = restack(kids, 'instrument', 'target_band%s_uarm_n' % who)
    for c in extra:
        kids.append(dict(c, depth=len(kids) + 1))
    return clip(frames, kids, note=note)


def idle(who):
    p = drummer() if who == 'Drummer' else player(LOOKS[who], FACING[who])
    if who == 'Drummer':
        for i, f in enumerate(range(1, IDLE + 2, BEAT // 2)):  # to frame 97, which is frame 1 again
            hit = i % 2 == 0
            p.key(f, **p.reach('n', 22.0, -14.0 if hit else -28.0), **p.reach('f', -22.0, -28.0 if hit else -14.0),
                  neck=8.0 if hit else -4.0)
    else:
        for i, f in enumerate(range(1, IDLE + 2, BEAT)):  # to frame 97, which is frame 1 again
            down = i % 2 == 1
            p.key(f, neck=28.0 if down else -10.0, torso=10.0 if down else 2.0,
                  **p.reach('n', 18.0, -10.0 if down else -20.0))
    p.idle(1, IDLE, breaths=2, shifts=1, amount=0.5)
    instrument(p, who, IDLE)
    stage(p, who, IDLE)
    if who != 'Drummer':
        p.hold('target_band%s_hair' % who, 1, IDLE, hand='head', dx=0, dy=0, name='hair', below=False)
    still_zone(p, 1, IDLE)
    if who == 'Guitarist':
        p.hold('story_pyro_jet', 1, IDLE, hand=None, dx=70, name='pyro')
        p.hold('target_zone_accident', 1, IDLE, hand=None, dx=70, dy=-14, scale=(0.9, 0.8), name='h2')
    return clip_of(p, who, IDLE, NOTES[who])


LOOKS = {'Guitarist': GUITARIST, 'Bass': BASS, 'Drummer': DRUMMER}
FACING = {'Guitarist': 1, 'Bass': -1, 'Drummer': 1}
NOTES = {'Guitarist': 'The guitarist headbangs and plays by his pyro jet (the accident zone).',
         'Bass': 'The bass player headbangs and plays.',
         'Drummer': 'The drummer beats his drums on his riser behind the kit.'}


def escape(who):
    frames = ESCAPES[who]
    p = drummer() if who == 'Drummer' else player(LOOKS[who], FACING[who])
    if who == 'Drummer':
        p.pose_to(8, dict(sit=0.0, hip_n=6.0, kn_n=8.0, hip_f=-4.0, kn_f=6.0), ease='out')
    p.escape(8 if who == 'Drummer' else 1, frames, -600)
    instrument(p, who, frames, fly=(5, (40, -3, 80), 14, 20))
    stage(p, who, frames)
    return clip_of(p, who, frames, 'He starts, drops what he plays and runs off to the left.')


def death(who):
    frames = DEATHS[who]
    p = drummer() if who == 'Drummer' else player(LOOKS[who], FACING[who])
    p.fall(1, LYING, side=-1, frames=frames)
    instrument(p, who, frames, fly=(3, (40, -3, 80), 14, 24))
    stage(p, who, frames)
    return clip_of(p, who, frames, 'Shot, he falls back and lies there from frame %d.' % LYING)


def burnt(who, frames):
    p = drummer() if who == 'Drummer' else player(LOOKS[who], FACING[who])
    # The flames take him: he flails, staggers and collapses in them.
    p.key(4, ease='out', sh_n=160.0, el_n=40.0, sh_f=150.0, el_f=40.0, neck=-20.0)
    for f in (8, 12, 16, 20):
        p.key(f, sh_n=140.0 if f % 8 else 175.0, sh_f=175.0 if f % 8 else 140.0)
    p.fall(8, DOWN, side=-1, frames=frames, wound=False)
    instrument(p, who, frames, fly=(3, (60, -3, 90), 16, 30))
    stage(p, who, frames)
    lies = -p.channel('facing', 1)  # the way he falls back
    fire = dict(symbol='story_fire', name='fire', x=0, y=0, scaleX=1.2, scaleY=1.8, tween=True,
                keyframes=[dict(frame=DOWN - 6, x=0, y=0, scaleX=1.2, scaleY=1.8, tween=True),
                           dict(frame=DOWN, x=50 * lies, y=0, scaleX=1.4, scaleY=1.2)])
    return clip_of(p, who, frames, 'Burning in the flame pillar: he flails, collapses and lies in the flames from '
                                   'frame %d.' % DOWN, [fire])


def symbols():
    out = {}
    for who, look in LOOKS.items():
        out.update(look_symbols(look, 'The %s' % {'Guitarist': 'guitarist', 'Bass': 'bass player',
                                                     'Drummer': 'drummer'}[who]))
    out['target_bandGuitarist_guitar'] = shape_symbol(guitar('#b2362b', 36), "The guitarist's guitar on its strap.")
    out['target_bandBass_guitar'] = shape_symbol(guitar('#3b6fd9', 48), "The bass player's bass on its strap.")
    out['target_bandDrummer_stick'] = shape_symbol(sticks(), 'A drumstick, held at 0, 0.')
    out['target_bandGuitarist_hair'] = shape_symbol(hair(), "The guitarist's hair over his shoulders.")
    out['target_bandBass_hair'] = shape_symbol(hair(), "The bass player's hair over his shoulders.")
    out['story_drumkit'] = shape_symbol(kit(), 'The drum kit on its riser, the drummer\'s feet at 0, 0.')
    out['story_pyro_jet'] = shape_symbol(pyro(), 'The pyro jet at the front of the stage.')
    numbers = {'Guitarist': (280, 282, 283, 284), 'Bass': (275, 277, 278, 279), 'Drummer': (270, 272, 273, 274)}
    for who, (all_, esc, dth, brn) in numbers.items():
        out['target_band%s_idle' % who] = idle(who)
        out['target_band%s_escape_%d' % (who, esc)] = escape(who)
        out['target_band%s_death_%d' % (who, dth)] = death(who)
        if who == 'Guitarist':
            out['target_bandGuitarist_burnt_284'] = burnt(who, GUITARIST_BURNT)
        else:
            inner = 'story_burning_%s' % who.lower()
            out[inner] = burnt(who, BURNING)
            out['target_band%s_burnt_%d' % (who, brn)] = clip(1, [dict(depth=1, symbol=inner, name='b')])
        out['target_band%s_all_%d' % (who, all_)] = container(
            ['target_band%s_idle' % who, 'target_band%s_escape_%d' % (who, esc), 'target_band%s_death_%d' % (who, dth),
             'target_band%s_burnt_%d' % (who, brn)], {1: 'idle', 2: 'react', 3: 'death', 4: 'death2'})
    return out


if __name__ == '__main__':
    write(symbols())

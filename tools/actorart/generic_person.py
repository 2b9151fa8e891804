"""Draws the generic person with the jointed figure (figure.py): every body
the generic person's holders show (the idle variants, the walk, the run,
the duck, the deaths), the coffee talk, the props the hands hold and the
prop clip `object`, and writes them into
assets/movie/actors.json (only those; the rest of the file is written back
as it was). Run from the repository root:
    python3 tools/actorart/generic_person.py

The generic person wears the game's looks: the head `target_head_183` (with
the head zone `h`), the face `target_face` and the hat `target_hats` on a
neck, which the game dresses by its ids. Each body wears the clothes of its
variant (a grey suit, a brown jacket, a green coat or a tan jacket), so a
crowd shows them all. A body stands at its registration point, facing right
in three-quarter view, 120 px tall; the seated one sits with its hips 30 px
over it, on the chair or bench of its scene.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'storyart'))
from figure import (BRASS, DANGER, DARK, DENIM, END, FIRE, LIE, LIGHT, METAL, MISSION_NAMES, SIT, SKIN,  # noqa: E402
                    STAND, Look, Person, clip, ell, film, line, look_symbols, patch_library, poly, rect, rrect, shade,
                    shape_symbol)

ACTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'movie', 'actors.json')

# ---- clothes ------------------------------------------------------------------------------
class GenericLook(Look):
    """The generic person's clothes: a three-quarter body under the game's
    head, which faces the viewer, so the jacket opens under the chin. The
    neck is drawn with the torso (one part fewer to draw for each of a
    crowd; the head turns little on it)."""

    def head_parts(self):
        return [part for part in super().head_parts() if part[0] != 'neck']

    def chest(self):
        top, x0, w = self.top, -12.0, 27.0
        s = [rect(-3.5, -48, 7, 10, shade(self.skin, 0.85)), rrect(x0, -44, w, 49, 10, top),
             rrect(x0, -41, 9, 44, 4, shade(top, 0.86))]
        if self.shirt:
            lapel = shade(top, 0.8)
            s += [poly([-5, -44, 6, -44, 0.5, -29], self.shirt), poly([-5, -44, -1, -44, 0.5, -29], lapel),
                  poly([2, -44, 6, -44, 0.5, -29], lapel)]
        else:
            s.append(ell(-5, -46, 11, 5, shade(self.skin, 0.85)))
        if self.tie:
            s.append(poly([-0.5, -42, 1.5, -42, 2.1, -31, 0.5, -28.5, -1.1, -31], self.tie))
        s += [line([0.5, -29, 0.5, -4], shade(top, 0.7), 0.8), rect(x0, -3, w, 4, shade(self.legs, 0.6))]
        return s


def generic_look(key, top, legs, **kw):
    """SKIN[0]: the neck and hands match the game's head, which has that one skin."""
    return GenericLook(key, SKIN[0], DARK, top, legs, prefix='target', view='three_quarter', head='looks',
                       names=MISSION_NAMES, **kw)


SLATE, BROWN, GREEN, TAN = '#46525e', '#6b4e3a', '#3e5c45', '#8a6d4a'
LOOKS = {
    SLATE: generic_look('generic_slate', SLATE, '#2f363f', shirt=LIGHT, tie='#7a2e2a'),
    BROWN: generic_look('generic_brown', BROWN, DENIM, shirt='#c9b79a'),
    GREEN: generic_look('generic_green', GREEN, '#6f6552'),
    TAN: generic_look('generic_tan', TAN, DENIM, shirt=LIGHT),
}
NAMES = {SLATE: 'grey suit', BROWN: 'brown jacket', GREEN: 'green coat', TAN: 'tan jacket'}

# The prop clip the game turns to the person's object id.
OBJECT = 'target_prop_holder_454'

# ---- props ------------------------------------------------------------------------------------
# Each is drawn about the hand that holds it (0, 0), upright.
PHONE = [rrect(-2.6, -7, 5.2, 11, 1.6, DARK), rect(-1.8, -6, 3.6, 8, '#2b3a4a')]
SMARTPHONE = [rrect(-4.5, -7, 9, 14, 2, DARK), rect(-3.6, -6, 7.2, 11, '#6fa3c8')]
CIGARETTE = [line([0, 0, 6, -1.5], LIGHT, 1.3), ell(5.2, -2.6, 2.4, 2.4, FIRE)]
CUP = [poly([-3.6, -5, 3.6, -5, 2.8, 5, -2.8, 5], LIGHT), rect(-4, -6.5, 8, 2, '#5e4a32'),
       rect(-3.3, -1.5, 6.6, 3, '#8a6d4a')]
# The spray can, its nozzle up, and the paint misting from it to the right.
CAN = [ell(2, -15, 13, 8, '#c94f8a', alpha=0.3), ell(6, -14, 10, 6, '#c94f8a', alpha=0.3),
       rrect(-2.8, -7, 5.6, 12, 1.5, DANGER), rect(-1.2, -9, 2.4, 2, METAL), rect(-2.8, -3, 5.6, 1.2, LIGHT)]
# The newspaper held open by its left edge; the thumbs of both hands show on
# its edges.
NEWSPAPER = ([rect(0, -14, 30, 24, LIGHT), rect(2.5, -11.5, 25, 4, DARK)] +
             [rect(2.5, y, 11, 1.4, '#9a9a9a') for y in (-5, -2, 1, 4)] +
             [rect(16.5, y, 11, 1.4, '#9a9a9a') for y in (-5, -2, 1, 4)] + [line([15, -14, 15, 10], '#c8c4b8', 0.8)] +
             [ell(-1.5, -4, 4, 6, SKIN[0]), ell(27.5, -5, 4, 6, shade(SKIN[0], 0.9))])
CLUB = [line([0, -4, 0, 45], '#b8c0c8', 1.3), rect(-1.4, -5, 2.8, 9, DARK), rrect(-1.5, 43, 8, 4, 1.5, '#3a3f45')]
SWORD = [poly([-3, -24, 0, -30, 3, -24, 2, 8, -2, 8], '#d8dde2', stroke=METAL, strokeWidth=0.6),
         line([0, -24, 0, 6], METAL, 0.8), rect(-9, 8, 18, 3, BRASS), rect(-2, 11, 4, 10, '#5e3a24'),
         ell(-3, 20, 6, 5, BRASS)]


def smoke_clip():
    """A breath of smoke from the mouth at 0, 0: two puffs that rise,
    grow and fade (gone by frame 24 of 30)."""
    kids = []
    for i, (dx, delay) in enumerate(((1, 0), (4, 4))):
        kids.append(dict(depth=i + 1, symbol='target_generic_smoke_puff', x=dx, y=0, scaleX=0.6, scaleY=0.6,
                         alpha=0.9, tween=True, **{'from': 1 + delay},
                         keyframes=[dict(frame=20 + delay, x=dx + 14, y=-16, scaleX=2.0, scaleY=2.0, alpha=0)]))
    return clip(30, kids, note='Smoke breathed out at 0, 0: two puffs rise, grow and fade.')


# ---- a person ----------------------------------------------------------------------------
def person(colour, pose=None, seat=None, **start):
    return Person(LOOKS[colour], pose=pose, seat=seat, **start)


def reach(p, near=None, far=None, bend_n=1, bend_f=1):
    """Arm channels that put the near and far hands on points of the torso's
    space (the hips at 0, 0, the shoulders 35 px over them)."""
    out = {}
    if near:
        out.update(p.reach('n', near[0], near[1], bend_n))
    if far:
        out.update(p.reach('f', far[0], far[1], bend_f))
    return out


def upright(p, f=1, side='n'):
    """The turn that keeps a prop in that hand upright on frame f."""
    return -film.decompose(p.hand(f, side))[2]


def carry(p, frames, side='n', rot=None, **at):
    """The prop clip `object` in a hand (the game shows the person's cup or
    golf club in it, or nothing)."""
    p.hold(OBJECT, 1, frames, hand=side, rot=upright(p, 1, side) if rot is None else rot, name='object', **at)


def loop(p, frames, keys, move=None, ease='io'):
    """Keys (frame, channels) and ends the clip on its first pose, so the
    loop from the last frame to the first has no jump. With `move`, each pose
    of `keys` is reached `move` frames after its frame and held until the
    next one begins (a part that holds is copied, not drawn anew)."""
    first = {k: p.channel(k, 1) for ks in (c for _, c in keys) for k in ks}
    p.key(1, **first)
    for f, channels in keys + [(frames - (move or 0), first)]:
        if move:
            p.key(f, ease=ease, **{k: p.channel(k, f) for k in channels})
            f += move
        p.key(f, ease=ease, **channels)
    return p


def breathe(p, frames, breaths=2, amount=1.0):
    """The house idle over the whole clip: breaths and one weight shift, in
    which only the legs turn (the wanted square shows 19 people at once)."""
    p.idle(1, frames, breaths=breaths, shifts=1, amount=amount, lean=0)


# ---- the idle variants -------------------------------------------------------------------
# The head zone rides on the head, and a shot takes up to a few seconds to
# land: the heads of the idles keep within a few pixels and move slowly, the
# life is in the arms and the legs.
IDLE = 100  # the length of every idle variant


def idle1():
    """Standing at ease, the arms hanging; now and then a look about."""
    p = person(SLATE)
    loop(p, IDLE, [(30, dict(neck=-3)), (66, dict(neck=0))], move=8)
    breathe(p, IDLE)
    carry(p, IDLE)
    return p, 'Standing at ease, the arms hanging, looking about now and then.'


def idle2():
    """Hands in the pockets of his jacket, rocking a little on his feet."""
    p = person(BROWN)
    pockets = reach(p, (10, -2), (-6, -2))
    p.key(1, **pockets)
    breathe(p, IDLE)
    carry(p, IDLE)
    return p, 'Hands in his jacket pockets, shifting his weight.'


def idle3():
    """Arms folded over the chest."""
    p = person(GREEN)
    folded = reach(p, (-4, -20), (9, -18))
    p.key(1, **folded)
    loop(p, IDLE, [(40, dict(neck=3)), (70, dict(neck=0))], move=8)
    breathe(p, IDLE)
    carry(p, IDLE, side='f')
    return p, 'Arms folded, nodding now and then.'


def talking():
    """Talking with his hands: the near hand gestures, the head nods."""
    p = person(TAN)
    rest = reach(p, (14, -14), None)
    p.key(1, **rest)
    keys = []
    for f, (x, y), neck in ((12, (20, -22), 2), (24, (15, -12), 0), (38, (22, -26), 2), (50, (12, -16), 0),
                            (64, (20, -20), 2), (78, (16, -10), 0)):
        keys.append((f, dict(reach(p, (x, y)), neck=neck)))
    loop(p, IDLE, keys, move=6)
    breathe(p, IDLE)
    carry(p, IDLE, side='f')
    return p, 'Talking with his hands: the near hand gestures, his head nods.'


def lean_wall():
    """Leaning back on the wall behind him, arms folded, one foot up
    against the wall."""
    pose = dict(STAND, torso=-7.0, neck=6.0, hip_f=24.0, kn_f=74.0, hip_n=4.0, kn_n=2.0)
    p = person(GREEN, pose=pose)
    p.key(1, **reach(p, (-4, -20), (9, -18)), ank_f=-10)
    loop(p, IDLE, [(34, dict(neck=3)), (70, dict(neck=6))], move=8)
    breathe(p, IDLE, amount=0.4)
    carry(p, IDLE, side='f')
    return p, 'Leaning back on the wall, arms folded, one foot up against it.'


def on_phone():
    """On the phone: the phone at his ear, the other hand in his pocket."""
    p = person(GREEN)
    ear = reach(p, (11, -56), (-6, -2))
    p.key(1, **ear, neck=5)
    loop(p, IDLE, [(30, dict(neck=2)), (66, dict(neck=5))], move=10)
    breathe(p, IDLE)
    p.hold('target_generic_phone', 1, IDLE, rot=upright(p) - 12, dx=-1, dy=-2, name='phone')
    carry(p, IDLE, side='f')
    return p, 'On the phone: the phone at his ear, the other hand in his pocket, his head turning as he talks.'


def smartphone():
    """Looking down at his phone, held in both hands, thumbing it."""
    p = person(TAN, neck=16)
    held = reach(p, (15, -24), (13, -22))
    p.key(1, **held)
    keys = [(f, reach(p, (15 + (0.8 if i % 2 == 0 else 0), -24 - (0.8 if i % 2 == 0 else 0)))) for i, f in
            enumerate(range(12, IDLE - 8, 14))]
    loop(p, IDLE, keys, move=3)
    breathe(p, IDLE, amount=0.6)
    p.hold('target_generic_smartphone', 1, IDLE, rot=upright(p) - 20, dx=1, dy=-5, name='phone')
    p.grip(1, IDLE, 'phone', -3, 1)
    return p, 'Looking down at his phone, held in both hands, thumbing it.'


def smoking():
    """Smoking: the cigarette to his lips, a draw, the smoke breathed out."""
    p = person(BROWN)
    low = reach(p, (15, -10), (-6, -2))
    lips = reach(p, (9, -50))
    p.key(1, **low)
    loop(p, IDLE, [(20, dict(lips, neck=-2)), (42, dict(low, neck=-1)), (64, dict(neck=0))], move=10)
    breathe(p, IDLE, breaths=1)
    p.hold('target_generic_cigarette', 1, IDLE, rot=upright(p), dx=2, dy=-1, name='cigarette')
    p.hold('target_generic_smoke', 54, 80, hand='head', dx=2, dy=6, name='smoke')
    carry(p, IDLE, side='f')
    return p, 'Smoking: he lifts the cigarette to his lips, draws and breathes the smoke out.'


def waiting():
    """Waiting: a look at his watch, a tap of the foot."""
    p = person(SLATE)
    down = reach(p, (8, 0), (-8, 0))
    watch = reach(p, (8, -26))
    p.key(1, **down)
    loop(p, IDLE, [(30, dict(watch, neck=4)), (56, dict(down, neck=0))], move=10)
    for f in (72, 78):  # a tap of the foot
        p.key(f, ank_n=0).key(f + 3, ank_n=-14).key(f + 6, ank_n=0)
    breathe(p, IDLE)
    carry(p, IDLE, side='f')
    return p, 'Waiting: he looks at his watch, taps his foot.'


def newspaper():
    """Reading a newspaper held open in both hands below his chin."""
    p = person(SLATE, neck=14)
    near = reach(p, (10, -18))
    p.key(1, **near)
    loop(p, IDLE, [(40, dict(neck=16)), (70, dict(neck=14))], move=8)
    breathe(p, IDLE, amount=0.6)
    p.hold('target_generic_newspaper', 1, IDLE, rot=upright(p) - 3, dx=-2, dy=0, name='paper')
    p.grip(1, IDLE, 'paper', 29, -2, bend=-1)
    return p, 'Reading a newspaper held open in both hands, below his chin.'


def spraying():
    """Spraying the wall behind him, the can held up at arm's length, the arm
    sweeping to and fro."""
    p = person(SLATE)
    keys = []
    for i, f in enumerate(range(1, IDLE, 12)):
        x, y = (21, -62) if i % 2 == 0 else (27, -50)
        keys.append((f, dict(reach(p, (x, y)), neck=-3 if i % 2 == 0 else -1)))
    p.key(1, **keys[0][1], **reach(p, None, (-6, -2)))
    loop(p, IDLE, keys[1:], move=8)
    breathe(p, IDLE, amount=0.5)
    p.hold('target_generic_spraycan', 1, IDLE, rot=upright(p), dy=-1, name='can')
    carry(p, IDLE, side='f')
    return p, 'Spraying the wall behind him: the can held up, his arm sweeping to and fro.'


TAICHI = dict(STAND, hip_n=22.0, kn_n=40.0, hip_f=-18.0, kn_f=4.0)  # a bow stance, both feet down


def taichi():
    """Tai chi: in a bow stance, the arms flowing slowly from one form to the
    next."""
    p = person(TAN, pose=TAICHI)
    hold_ball = reach(p, (20, -30), (16, -14))
    crane = reach(p, (18, -54), (12, -4))
    push = reach(p, (27, -26), (25, -20))
    p.key(1, **hold_ball)
    loop(p, IDLE, [(20, dict(crane, torso=-1, neck=-2)), (45, dict(push, torso=1, neck=1)),
                   (70, dict(crane, torso=-1, neck=-2))], move=18)
    breathe(p, IDLE, breaths=1, amount=0.3)
    carry(p, IDLE, side='f')
    return p, 'Tai chi: in a bow stance, his arms flowing slowly from one form to the next.'


def decks(p):
    """Both hands on the turntables, in front of his belt."""
    return reach(p, (22, -4), (18, -6))


def dj():
    """At the decks: both hands on the turntables, the near one scratching,
    the head nodding to the beat (eight beats a loop)."""
    p = person(SLATE)
    p.key(1, **decks(p))
    keys = []
    for i in range(1, 16):
        scratch = (24, -4) if i % 2 else (19, -5)
        keys.append((1 + round(i * IDLE / 16), dict(reach(p, scratch), neck=2 if i % 2 else 0)))
    loop(p, IDLE, keys)
    carry(p, IDLE, side='f')
    return p, 'At the decks: both hands on the turntables, the near one scratching, his head nodding to the beat.'


def golf():
    """Over his ball, both hands on the club, a waggle, a half practice
    swing."""
    address = dict(STAND, torso=6.0, neck=8.0, hip_n=8.0, kn_n=12.0, hip_f=-6.0, kn_f=12.0)
    p = person(GREEN, pose=address)
    hands = reach(p, (10, 4))
    back = reach(p, (-8, -26), bend_n=-1)
    through = reach(p, (26, -22))
    p.key(1, **hands)
    loop(p, IDLE, [(16, reach(p, (12, 3))), (24, hands), (48, dict(back, neck=9)), (58, dict(through, neck=7)),
                   (70, hands)], move=6)
    breathe(p, IDLE, breaths=1, amount=0.3)
    carry(p, IDLE, side='n', rot=-12)
    p.grip(1, IDLE, 'object', 0, 4)
    return p, 'Over his ball, both hands on the club: a waggle, a half practice swing.'


# The juggler's swords: three in a shower over his head, each thrown from his
# left hand high over to his right and passed back low, three rounds a loop.
JUGGLE_HANDS = ((-24, -66), (30, -64))  # his left and right hands, person space, catching
GRIP = 16  # from a sword's centre to the grip of its handle


def juggling_place(t):
    """Where a sword is at `t` (0..1) of its round (x, y, turn), person
    space: thrown high from the left hand over his head to the right hand
    (two thirds of the round), then passed back low in front of his chest."""
    (x0, y0), (x1, y1) = JUGGLE_HANDS
    if t < 2 / 3:
        u = t * 1.5
        return x0 + (x1 - x0) * u, y0 + (y1 - y0) * u - GRIP - 110 * 4 * u * (1 - u), 720 * u
    u = (t - 2 / 3) * 3
    return x1 + (x0 - x1) * u, y1 - GRIP + 4 * math.sin(math.pi * u), 720


def juggling():
    """Juggling three swords in a shower: a throw every ninth of the loop,
    the hands dipping as they throw and catch."""
    p = person(SLATE)
    throw = IDLE / 9.0

    def hands(f, pose):
        ph = (f - 1) / throw
        dip = 4 * abs(math.sin(math.pi * ph))
        lx, ly = JUGGLE_HANDS[0]
        rx, ry = JUGGLE_HANDS[1]
        # Person space to the torso's (the hips 48 over the feet).
        pose.update(p.reach('f', lx, ly + 48 + dip))
        pose.update(p.reach('n', rx, ry + 48 + 4 - dip))
        pose['neck'] = -12
    p.drive(1, IDLE, hands)
    p.idle(1, IDLE, breaths=2, shifts=1, amount=0.3, lean=0)
    return p, 'Juggling three swords in a shower over his head.'


def sword_children(depth, frames, rounds):
    """The three swords of the juggling loop as children of the clip."""
    kids = []
    for i in range(3):
        keys = []
        for f in range(1, frames + 1):
            t = ((f - 1) * rounds / frames + i / 3) % 1
            x, y, turn = juggling_place(t)
            keys.append((f, round(x, 2), round(y, 2), round(turn % 360, 2)))
        samples = [dict(x=x, y=y, rotation=r, scaleX=1, scaleY=1, alpha=1) for _, x, y, r in keys]
        film._unwrap(samples)
        keep = film.simplify(samples, dict(film.TOL, x=0.25, y=0.25))
        first = samples[0]
        c = dict(depth=depth + i, symbol='story_sword', name='sword%d' % (i + 1), x=first['x'], y=first['y'],
                 rotation=round(first['rotation'], 2), tween=True, keyframes=[])
        for n, k in enumerate(keep[1:]):
            kf = dict(frame=k + 1, x=samples[k]['x'], y=samples[k]['y'], rotation=round(samples[k]['rotation'], 2))
            if n < len(keep) - 2:
                kf['tween'] = True
            c['keyframes'].append(kf)
        kids.append(c)
    return kids


def supporter():
    """A fan cheering: both fists up, pumping, bouncing on his toes."""
    p = person(SLATE, neck=-4)
    up = reach(p, (20, -74), (-18, -72))
    low = reach(p, (20, -56), (-16, -54))
    p.key(1, **up)
    keys = []
    for i, f in enumerate(range(9, IDLE - 4, 8)):
        keys.append((f, dict(low if i % 2 == 0 else up, ground=-1.5 if i % 2 == 0 else 0)))
    loop(p, IDLE, keys, move=5)
    carry(p, IDLE, side='f')
    return p, 'A fan cheering: both fists up and pumping, bouncing on his toes.'


def dance(kind):
    """Dancing: (1) stepping side to side, the arms pumping at the elbows;
    (2) the arms waving over the head, the hips swaying. The hands keep clear
    of the face."""
    beat = 10
    if kind == 1:
        p = person(BROWN)
        a = dict(reach(p, (24, -30), (-14, -16)), torso=1.0, hip_n=14.0, kn_n=26.0, hip_f=-2.0, kn_f=4.0, neck=1)
        b = dict(reach(p, (22, -12), (-16, -34)), torso=-1.0, hip_n=-2.0, kn_n=4.0, hip_f=14.0, kn_f=26.0, neck=-1)
    else:
        p = person(GREEN)
        a = dict(reach(p, (27, -60), (-20, -66)), torso=-1.0, kn_n=14.0, neck=-1)
        b = dict(reach(p, (31, -46), (-14, -74)), torso=1.0, kn_f=14.0, neck=1)
    p.key(1, **a)
    keys = [(f, dict(b if i % 2 == 0 else a, ground=-1.5 if i % 2 == 0 else 0))
            for i, f in enumerate(range(1 + beat, IDLE - beat, beat))]
    loop(p, IDLE, keys, move=7)
    carry(p, IDLE, side='f')
    return p, ('Dancing: stepping side to side, his arms pumping to the beat.' if kind == 1 else
               'Dancing: his arms waving over his head, his hips swaying.')


SEAT = 30.0  # the seated person's hips over his registration point
SITTING = dict(SIT, sh_n=16.0, el_n=58.0, sh_f=12.0, el_f=60.0)


def sitting():
    """Sitting on a chair or bench, hands on his knees, looking about."""
    p = person(BROWN, pose=SITTING, seat=SEAT)
    p.key(1, **reach(p, (20, -6), (16, -6)))
    loop(p, IDLE, [(30, dict(neck=-3)), (66, dict(neck=0))], move=10)
    breathe(p, IDLE)
    carry(p, IDLE)
    return p, 'Sitting on a chair or bench, his hands on his knees, looking about.'


# ---- the coffee talk ---------------------------------------------------------------------
COFFEE, LOOP = 482, 30


def coffee_talk():
    """Talking with a coffee in his hand: the cup at his chest, now and then a
    sip, the other hand gesturing as he talks (loops from 30)."""
    p = person(BROWN)
    cup = reach(p, (14, -22))
    sip = reach(p, (8, -50))
    free = reach(p, None, (-4, -2))
    p.key(1, **cup, **free)
    gestures = []
    for f0 in (60, 300):
        for k, (x, y) in enumerate(((6, -20), (10, -28), (4, -16), (9, -24))):
            gestures.append((f0 + 10 * k, dict(reach(p, None, (x, y)), neck=1.5 if k % 2 else 0)))
        gestures.append((f0 + 44, dict(free, neck=0)))
    sips = []
    for f0 in (140, 380):
        sips += [(f0, cup), (f0 + 12, dict(sip, neck=-3)), (f0 + 30, dict(sip, neck=-3)), (f0 + 42, dict(cup, neck=0))]
    for f, ch in sorted(gestures + sips, key=lambda k: k[0]):
        p.key(f, **ch)
    p.key(COFFEE, **cup, **free, neck=0)
    # From "loop" (30) to the end twice the house idle, so the loop closes.
    p.idle(LOOP, 256, breaths=4, shifts=1, lean=0)
    p.idle(256, COFFEE, breaths=4, shifts=1, lean=0)
    rot = upright(p)
    p.hold('target_generic_cup', 1, COFFEE, rot=rot, dx=2, dy=-2, name='cup')
    carry(p, COFFEE, rot=rot, dx=2, dy=-2)
    return p


# ---- walking and running -----------------------------------------------------------------
WALK, RUN = 40, 24


def walk():
    p = person(SLATE)
    p.step_in_place(1, WALK, period=WALK // 2)
    carry(p, WALK, rot=0)
    return p.clip(WALK, note='Walking on the spot, two steps every 20 frames (the game moves the person along).')


def run():
    p = person(TAN)
    p.step_in_place(1, RUN, period=RUN // 2, run=True)
    carry(p, RUN, rot=0)
    return p.clip(RUN, note='Running on the spot, two strides every 12 frames (the game moves the person along).')


def duck():
    """Ducks at the shot, the arms over the head, and trembles there; frame
    58 counts him escaped."""
    p = person(SLATE)
    p.duck(1, 58)
    return p.clip(58, note='Duck: he drops into a crouch, arms over his head, and trembles there until he counts as '
                           'escaped on the last frame.')


# ---- the deaths --------------------------------------------------------------------------
ARMS_UP = dict(sh_n=150.0, el_n=20.0, sh_f=140.0, el_f=20.0)
ARMS_OUT = dict(sh_n=80.0, el_n=10.0, sh_f=70.0, el_f=14.0)
RUNNING = dict(hip_n=30.0, kn_n=40.0, hip_f=-24.0, kn_f=60.0, sh_n=-30.0, el_n=70.0, sh_f=30.0, el_f=70.0)


def falling_club(p):
    p.hold(OBJECT, 1, END, rot=-12, name='object', fly=(3, (64, -3, 80), 14, 10))


def falling_swords(p):
    p.hold('story_juggling_swords_fall', 1, END, hand=None, name='swords')


# The generic deaths: symbol -> (frames, lying frame, side, what happens, the
# fall's clothes and its other arguments).
DEATHS = {
    'target_generic_death_stand001_329': (132, 24, 1, 'he falls forwards', SLATE, {}),
    'target_generic_death_stand002_513': (106, 24, -1, 'his knees give, he falls backwards', SLATE, dict(
        moves=[(8, dict(hip_n=20.0, kn_n=45.0, hip_f=18.0, kn_f=40.0))])),
    'target_generic_death_stand003_324': (137, 24, 1, 'his arms fly up, he falls forwards', SLATE, dict(
        moves=[(10, ARMS_UP)], lie=dict(LIE, **ARMS_UP))),
    'target_generic_death_basketballer_522': (140, 24, 1, 'he staggers and falls forwards, his arms out', SLATE, dict(
        moves=[(8, dict(ARMS_OUT, hip_n=24.0, kn_n=20.0))], lie=dict(LIE, **ARMS_OUT))),
    'target_generic_death_run001_524': (72, 18, 1, 'running, he pitches forwards', TAN, dict(
        start=lambda p: RUNNING)),
    # He keeps his seat until he tips past it, then his legs come straight.
    'target_generic_sittingside_death_521': (70, 17, 1, 'he tips off his seat', BROWN, dict(
        pose=SITTING, seat=SEAT, moves=[(9, {k: SITTING[k] for k in ('sit', 'hip_n', 'kn_n', 'hip_f', 'kn_f')})])),
    'target_generic_death_taichi_518': (169, 24, 1, 'in his tai chi stance, he falls forwards', TAN, dict(
        pose=TAICHI)),
    'target_generic_death_DJ_519': (98, 24, -1, 'he falls back from his decks', SLATE, dict(start=decks)),
    'target_generic_death_golfer_520': (107, 24, 1, 'his club flies, he falls forwards', GREEN, dict(
        start=lambda p: reach(p, (10, 4)), props=falling_club)),
    'target_generic_death_juggler_514': (193, 24, -1, 'his swords fall about him, he falls backwards', SLATE, dict(
        start=lambda p: reach(p, (24, -16), (-31, -18)), props=falling_swords)),
}


def death(name):
    """The death clip `name`: from its pose (and the channels `start(p)`
    gives), the house fall to its side, lying from its lying frame (`moves`:
    more keys on the way down; `lie`: the pose he lies in; `props`: what
    falls with him)."""
    frames, lying, side, what, colour, how = DEATHS[name]
    p = person(colour, pose=how.get('pose'), seat=how.get('seat'))
    if 'start' in how:
        p.key(1, **how['start'](p))
    p.fall(1, lying, side=side, frames=frames, pose=how.get('lie'))
    for f, channels in how.get('moves', ()):
        p.key(f, **channels)
    if 'props' in how:
        how['props'](p)
    return p.clip(frames, note='Death: the shot jolts him, %s and lies there from frame %d.' % (what, lying))


# ---- writing ---------------------------------------------------------------------------------
POSES = {
    # pose symbol: maker
    'target_generic_idle_pose_idle1': idle1, 'target_generic_idle_pose_idle2': idle2,
    'target_generic_idle_pose_idle3': idle3, 'target_generic_idle_pose_talking': talking,
    'target_generic_idle_pose_leanwall': lean_wall, 'target_generic_idle_pose_onphone': on_phone,
    'target_generic_idle_pose_smartphone': smartphone, 'target_generic_idle_pose_smoking': smoking,
    'target_generic_idle_pose_waiting': waiting, 'target_generic_idle_pose_standingnewspaper': newspaper,
    'target_generic_idle_pose_spraying': spraying, 'target_generic_idle_pose_taichi': taichi,
    'target_generic_idle_pose_djidle': dj, 'target_generic_idle_pose_golfidle': golf,
    'target_generic_idle_pose_juggling': juggling, 'target_generic_idle_stand': supporter,
    'target_generic_idle_pose_dance1': lambda: dance(1), 'target_generic_idle_pose_dance2': lambda: dance(2),
    'target_generic_idle_sitting': sitting,
}
# The idle holder's frames (label: body) whose bodies are drawn here; the
# others (the guard's) are left as they are.
HOLDER_IDLES = {'idle1': 'target_generic_idle_pose_idle1', 'idle2': 'target_generic_idle_pose_idle2',
                'idle3': 'target_generic_idle_pose_idle3', 'talking': 'target_generic_idle_pose_talking',
                'coffeetalking': 'target_generic_idle_talkingcoffee_485',
                'leanWall': 'target_generic_idle_pose_leanwall', 'onPhone': 'target_generic_idle_pose_onphone',
                'smartphone': 'target_generic_idle_pose_smartphone', 'smoking': 'target_generic_idle_pose_smoking',
                'waiting': 'target_generic_idle_pose_waiting',
                'standingnewspaper': 'target_generic_idle_pose_standingnewspaper',
                'sitting': 'target_generic_idle_sitting', 'supporter': 'target_generic_idle_stand',
                'taichi': 'target_generic_idle_pose_taichi', 'juggling': 'target_generic_idle_pose_juggling',
                'spraying': 'target_generic_idle_pose_spraying', 'djIdle': 'target_generic_idle_pose_djidle',
                'dance1': 'target_generic_idle_pose_dance1', 'dance2': 'target_generic_idle_pose_dance2',
                'golfIdle': 'target_generic_idle_pose_golfidle'}


def idle_holder(holder):
    """The idle holder with its generic frames showing their bodies."""
    holder = dict(holder)
    label_of = {int(f): name for f, name in holder['labels'].items()}
    kids = []
    for c in holder['children']:
        body = HOLDER_IDLES.get(label_of.get(c.get('from')))
        kids.append(dict(c, symbol=body) if body and c.get('name') == 's2' else c)
    holder['children'] = kids
    return holder


def props():
    return {
        'target_generic_phone': shape_symbol(PHONE, 'A phone held to the ear, the hand at 0, 0.'),
        'target_generic_smartphone': shape_symbol(SMARTPHONE, 'A smartphone held in the hand at 0, 0, its screen lit.'),
        'target_generic_cigarette': shape_symbol(CIGARETTE, 'A cigarette between the fingers at 0, 0.'),
        'target_generic_smoke_puff': shape_symbol([ell(-4, -4, 8, 8, '#d8dadc', alpha=0.7)], 'A puff of smoke.'),
        'target_generic_smoke': smoke_clip(),
        'target_generic_newspaper': shape_symbol(NEWSPAPER, 'A newspaper held open by its near edge at 0, 0.'),
        'target_generic_spraycan': shape_symbol(CAN, 'A spray can in the hand at 0, 0, its nozzle up, the paint '
                                                     'misting from it.'),
        'target_generic_cup': shape_symbol(CUP, 'A coffee in a paper cup, held in the hand at 0, 0.'),
        'story_sword': shape_symbol(SWORD, "A juggler's sword, its centre at 0, 0."),
    }


def swords_fall():
    """The juggler's three swords, loose when he is shot: they fly up from
    where they were, fall about him and lie on the ground."""
    start = [juggling_place(i / 3) for i in range(3)]
    ends = [(60, 96), (-52, -84), (24, 80)]
    kids = []
    for i, ((x0, y0, r0), (x1, r1)) in enumerate(zip(start, ends)):
        r0 = round(r0 % 360, 2)
        kids.append(dict(depth=i + 1, symbol='story_sword', name='sword%d' % (i + 1), x=round(x0, 2), y=round(y0, 2),
                         rotation=r0, tween=True,
                         keyframes=[dict(frame=10, x=round((x0 + x1) / 2, 2), y=min(round(y0, 2), -170),
                                         rotation=r0 + 300, tween=True),
                                    dict(frame=34 + i * 2, x=x1, y=-4, rotation=r1)]))
    return clip(40, kids, note="The juggler's three swords, loose when he is shot, fall about him and lie on the "
                               "ground.")


def prop_holder(old):
    """The prop clip `object`: its golf club and cup drawn for the hand."""
    d = dict(old)
    art = [a for a in d['art'] if a.get('from') not in (2, 3)]
    art += [{'from': 2, 'to': 2, 'shapes': CLUB}, {'from': 3, 'to': 3, 'shapes': CUP}]
    d['art'] = sorted(art, key=lambda a: a['from'])
    d['_note'] = ('The prop the generic person carries, the hand at 0, 0: nothing, a golf club hanging from the '
                  'grip, a coffee in a paper cup.')
    return d


def steady(symbol, turn=0.3):
    """A part whose turn changes by less than `turn` degrees from key to key
    keeps its turn exactly: the renderer copies a part from its picture
    while its turn holds, and draws it anew on every frame it turns."""
    for c in symbol.get('children', []):
        held = c.get('rotation', 0.0)
        for k in c.get('keyframes', []):
            if 'rotation' not in k:
                continue
            if abs(k['rotation'] - held) < turn:
                k['rotation'] = held
            else:
                held = k['rotation']
    return symbol


def symbols(library):
    out = {}
    for colour, look in LOOKS.items():
        parts = look_symbols(look, 'The generic person in a %s' % NAMES[colour])
        out.update({name: shapes for name, shapes in parts.items() if name != look.sym('neck')})
        out[look.sym('torso')]['_note'] = ('The generic person in a %s: the torso, hips at the registration '
                                           'point; the child `body` of the clips.' % NAMES[colour])
    out.update(props())
    out['story_juggling_swords_fall'] = swords_fall()
    out[OBJECT] = prop_holder(library[OBJECT])
    for name, make in POSES.items():
        p, note = make()
        body = p.clip(IDLE, note='The generic person\'s idle: %s' % note)
        if make is juggling:
            body['children'] += sword_children(len(body['children']) + 1, IDLE, 3)
        out[name] = body
    out['target_generic_idle_talkingcoffee_485'] = coffee_talk().clip(
        COFFEE, labels={str(LOOP): 'loop'}, note='The coffee talk: a coffee in his hand, now and then a sip, the other '
                                            'hand gesturing as he talks; loops from "loop".')
    out['target_generic_walk'] = walk()
    out['target_generic_run'] = run()
    out['target_generic_escape_duck01_502'] = duck()
    out.update({name: death(name) for name in DEATHS})
    out['genericTarget_holder_idle_472'] = idle_holder(library['genericTarget_holder_idle_472'])
    return {name: steady(symbol) for name, symbol in out.items()}


def main():
    with open(ACTORS) as f:
        library = json.load(f)['symbols']
    # A part a look no longer has (the neck, now drawn with the torso) leaves the file.
    prefixes = tuple(look.sym('') for look in LOOKS.values())
    patch_library(ACTORS, symbols(library), retired=lambda name: name.startswith(prefixes))


if __name__ == '__main__':
    main()

"""Writes assets/movie/cutscenes.json: the three story films, their subtitle
holder and their props. Run from the repository root:
    python3 tools/storyart/make_cutscenes.py

Each film is a table of shots. A shot lays sets (cutscene_sets.py) under a
camera, plays people (cutscene_rig.py) and props on tracks, and may fade
through black; the subtitles, their frames and each film's length are the
game's and stay as they are (src/shell/cutscenes).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import cutscene_sets as sets  # noqa: E402
import film  # noqa: E402
import cutscene_rig  # noqa: E402
from cutscene_rig import SKIN1, SKIN2, SKIN3, Actor, Look  # noqa: E402
from figure import AMBER, BRASS, DANGER, DARK, DENIM, LIGHT, STEEL  # noqa: E402

OUT = 'assets/movie/cutscenes.json'
SYMBOLS = {}


def shape_sym(name, shapes, note=None):
    if name in SYMBOLS:
        return name
    d = {'art': [{'shapes': shapes}]}
    if note:
        d = {'_note': note, **d}
    SYMBOLS[name] = d
    return name


def set_sym(name, shapes, note=None, width=640):
    """A wide set as tile symbols (film.tiles) of about `width` (less for a
    set a camera comes close to): their names, drawn in order."""
    parts = film.tiles(shapes, width)
    if len(parts) == 1:
        return [shape_sym(name, parts[0], note)]
    return [shape_sym('%s_%d' % (name, k + 1), t, note if k == 0 else None) for k, t in enumerate(parts)]


def clip_sym(name, frames, children, note=None, art=None):
    d = {}
    if note:
        d['_note'] = note
    d['frames'] = frames
    if children:
        d['children'] = children
    if art:
        d['art'] = art
    SYMBOLS[name] = d
    return name


class Film:
    """The children of one film clip (or of a group within it), in drawing
    order. A group is a clip of its own holding a shot's set and people in
    world space, moved as one by the shot's camera."""
    count = 0

    def __init__(self, frames, start=1):
        self.frames = frames
        self.start = start  # the film frame of this timeline's frame 1
        self.children = []
        self.depth = 1
        self.groups = []
        self.parent = None
        self.cam = None

    def _next(self, n=1):
        d = self.depth
        self.depth += n
        return d

    def place(self, symbol, frm, to, cam=None, at=(0.0, 0.0), parallax=1.0, track=None, alpha=None, name=None):
        """A symbol on film frames frm..to: `track(f)` gives (x, y, rotation,
        scaleX, scaleY) in the world, seen through `cam` (on the screen when
        None), and `alpha(f)` its alpha. A set's tiles (a list) under a
        camera go into a group of their own."""
        if isinstance(symbol, list):
            if cam and len(symbol) > 1:
                g = self.group(frm, to, cam)
                cam = None
            else:
                g = self
            for sym in symbol:
                g.place(sym, frm, to, cam, at, parallax, track, alpha, name)
            return
        def t(f):
            x, y, r, sx, sy = track(f) if track else (at[0], at[1], 0, 1, 1)
            m = film.xf(x, y, r, sx, sy)
            if cam:
                m = film.mul(cam.matrix(f, parallax), m)
            return m, (alpha(f) if alpha else 1.0)
        hint = max(cam.zoom(frm), cam.zoom(to)) if cam else 1.0
        self.children.append(film.child(self._next(), symbol, frm, to, t, name=name, scale_hint=hint))

    def actor(self, actor, frm, to, cam=None, swaps=None, clip=None, zoom=None, keep_names=False):
        """The person over frm..to as a clip of their own (named `clip`, or
        not), moved by the camera; parts and props with an instance name stay
        children of this timeline, over the clip."""
        zoom = zoom or (max(cam.zoom(frm), cam.zoom(to)) if cam else 1.0)
        entries = actor.plan(frm, to, swaps)
        def named(e):
            return e[1]['name'] if e[0] == 'hold' else e[4] if e[0] != 'cycle' else None
        inner = [e for e in entries if keep_names or not named(e)]
        outer = [e for e in entries if e not in inner]
        if inner:
            children, _ = actor.emit(inner, 1, lambda f: film.IDENTITY, zoom=zoom)
            Film.count += 1
            sym = clip_sym('cin_%s_%d' % (actor.look.key, Film.count), to - frm + 1,
                           [film.shifted(c, frm - 1) for c in children])
            self.place(sym, frm, to, cam, name=clip)
        # Named parts belong to the film itself: a group hands them up, seen
        # through its own camera.
        home, view = (self.parent, self.cam) if self.parent else (self, cam)
        named, home.depth = actor.emit(outer, home.depth, (lambda f: view.matrix(f)) if view else
                                       (lambda f: film.IDENTITY), zoom=zoom)
        home.children += named

    def group(self, frm, to, cam, zoom=None):
        """A group for frames frm..to: its place in this timeline's drawing
        order is taken now."""
        g = Film(to - frm + 1, frm)
        g.zoom = zoom or max(cam.zoom(frm), cam.zoom(to))
        g.cam = cam
        g.parent = self
        g.depth_here = self._next()
        self.groups.append(g)
        return g

    def fade(self, frm, to, a0, a1, color='black'):
        sym = shape_sym('cin_fade_' + color, sets.black() if color == 'black' else sets.white())
        self.place(sym, frm, to, None, alpha=film.keyed([(frm, a0), (to, a1)], 'lin'))

    def _close_groups(self):
        for g in self.groups:
            g._close_groups()
            Film.count += 1
            a, b = g.start, g.start + g.frames - 1
            sym = clip_sym('cin_shot_%d' % Film.count, g.frames, [film.shifted(c, a - 1) for c in g.children])
            cam = g.cam
            self.children.append(film.child(g.depth_here, sym, a, b, lambda f: (cam.matrix(f), 1.0),
                                            scale_hint=g.zoom))
        self.children.sort(key=lambda c: (c['depth'], c['from']))

    def finish(self, name, note, subtitles=True, vcam=False):
        self._close_groups()
        ch = list(self.children)
        if vcam:
            ch.append(dict(depth=999, symbol='cin_vcam', name='vcam'))
        if subtitles:
            ch.append(dict(depth=1000, symbol='subtitle_holder_434', name='subtitle_holder', x=0, y=560))
        clip_sym(name, self.frames, ch, note)




def path_track(points, ease='io', rot=None, scale=None):
    pos = film.keyed(points, ease)
    return lambda f: (*pos(f), rot(f) if rot else 0, scale(f) if scale else 1, scale(f) if scale else 1)


# ---- the shared pieces -----------------------------------------------------------

def subtitle_symbols():
    SYMBOLS['cin_subtitle_txt'] = {
        '_note': "The subtitle line's text field.", 'kind': 'text',
        'text': {'text': '', 'size': 20, 'color': '#f4f1e8', 'align': 'center', 'width': 800, 'height': 28,
                 'bold': True}}
    SYMBOLS['cin_subtitle_line'] = {
        '_note': 'Subtitle bar: a dark band with the text field txt.',
        'art': [{'shapes': [{'type': 'roundRect', 'x': 0, 'y': 0, 'w': 800, 'h': 44, 'r': 10, 'fill': '#000000',
                             'alpha': 0.6}]}],
        'children': [{'depth': 1, 'symbol': 'cin_subtitle_txt', 'name': 'txt', 'x': 0, 'y': 8}]}
    SYMBOLS['subtitle_holder_434'] = {
        '_note': 'Subtitle holder: 1 idle, 2-12 fade-in, 20 hold, 21-40 fadeOut, then back to 1.',
        'frames': 40, 'labels': {'21': 'fadeOut'},
        'children': [{'depth': 1, 'symbol': 'cin_subtitle_line', 'name': 'sub_holder', 'from': 1, 'to': 40,
                      'x': 168, 'y': 0, 'alpha': 0,
                      'keyframes': [{'frame': 2, 'alpha': 0, 'tween': True}, {'frame': 12, 'alpha': 1},
                                    {'frame': 21, 'alpha': 1, 'tween': True}, {'frame': 40, 'alpha': 0}]}]}
    SYMBOLS['cin_vcam'] = {'_note': 'The virtual camera frame of a cutscene; draws nothing.'}


def look_symbols(*looks):
    for look in looks:
        for name, shapes in look.symbols().items():
            shape_sym(name, shapes)


RADIV = Look('radiv', SKIN2, '#1a1a1a', '#6b4e3a', '#2f3d52', shirt='#2b2b2b', beard=True)
DRINKER = Look('drinker', SKIN1, '#6b4e3a', '#3e5c45', '#46525e', shirt=LIGHT, hair_style='bald')
BARMAN = Look('barman', SKIN3, '#1a1a1a', '#1f1f1f', '#1f1f1f', shirt=LIGHT, forearm=LIGHT, tie=DANGER,
              mustache=True)
PATRON = Look('patron', SKIN2, '#5e4a32', '#8a6d4a', '#46525e', hair_style='curly')


# ---- the intro: the phone call -----------------------------------------------------------

def radiv_head_clip():
    """Radiv's head in the armchair: drowsy, woken by the first ring, then
    watching the phone; holds on frame 234."""
    head = RADIV.sym('head')
    eyes = film.keyed([(1, 0.35), (150, 0.3), (166, 0.3, 'out'), (171, 1.0), (200, 1.0), (202, 0.1), (205, 1.0)], 'lin')
    ch = [dict(depth=1, symbol=head)]
    ch.append(film.child(2, RADIV.sym('eyes'), 1, 240, lambda f: (film.xf(7.5, -20, 0, 1, eyes(f)), 1.0)))
    ch.append(film.child(3, RADIV.sym('mouth'), 1, 240, lambda f: (film.xf(9, -11.5, 0, 1, 0.7), 1.0)))
    clip_sym('cin_char_head_433', 240, ch, "Radiv's head in the armchair: drowsy, woken by the phone; holds on 234.")


def phone_clips():
    quiet = sets.phone('#10161e')
    shape_sym('cin_phone_dark', quiet)
    lit = sets.phone('#5c7590', ring=True)
    shape_sym('cin_phone_lit', lit)
    shape_sym('cin_phone_glow', [dict(type='ellipse', x=-40, y=-30, w=80, h=40, fill='#a9c4d6', alpha=0.25)])
    clip_sym('cin_obj_phoneanglereverseOFF_444', 1, [dict(depth=1, symbol='cin_phone_dark')],
             'The phone lying dark on the table.')
    glow = film.keyed([(1, 0.0), (12, 1.0)], 'out')
    clip_sym('cin_obj_phoneanglereverse_441', 40, [
        dict(depth=1, symbol='cin_phone_dark'),
        film.child(2, 'cin_phone_glow', 1, 40, lambda f: (film.IDENTITY, glow(f))),
        film.child(3, 'cin_phone_lit', 1, 40, lambda f: (film.IDENTITY, glow(f)))],
        'The phone lighting up with a call; holds lit on frame 40.')
    fade = film.keyed([(1, 1.0), (40, 0.0)], 'in')
    clip_sym('cin_obj_phoneanglereverseTurnOff_445', 40, [
        dict(depth=1, symbol='cin_phone_dark'),
        film.child(2, 'cin_phone_lit', 1, 40, lambda f: (film.IDENTITY, fade(f)))],
        'The phone put down, its screen going dark; holds dark on frame 40.')
    shape_sym('cin_phone_hand', sets.phone_in_hand())
    shape_sym('cin_ring', sets.ring_waves())
    grow = film.keyed([(1, 0.4), (24, 1.4)], 'out')
    fade_ring = film.keyed([(1, 0.9), (24, 0.0)], 'lin')
    clip_sym('cin_ring_waves', 24, [film.child(1, 'cin_ring', 1, 24, lambda f: (film.xf(0, 0, 0, grow(f), grow(f) * 0.7),
                                                                                   fade_ring(f)))],
             'Rings of sound round the buzzing phone (loops).')


def intro():
    f = Film(1650)
    look_symbols(RADIV, DRINKER, BARMAN, PATRON)
    radiv_head_clip()
    phone_clips()

    # 1..299: the night city; the camera travels the skyline down to a lit
    # window and goes in.
    city = {n: set_sym('cin_city_' + n, shapes) for n, shapes in (
        ('sky', sets.city_sky()), ('far', sets.city_far()), ('mid', sets.city_mid()), ('near', sets.city_near()))}
    cam = film.Camera(film.keyed([(1, (620, 150, 1.0)), (190, (1420, 330, 1.0), 'io'), (210, (1500, 320, 1.05), 'in'),
                                  (299, (1814, 280, 5.0))], 'io'))
    cam.ref = (1000, 320)
    for n, p in (('sky', 0.08), ('far', 0.35), ('mid', 0.65), ('near', 1.0)):
        f.place(city[n], 1, 299, _parallax(cam, p))
        if n == 'mid':
            shape_sym('cin_cloud', sets.cloud())
            f.place('cin_cloud', 1, 299, _parallax(cam, 0.2), track=path_track([(1, (300, 60)), (299, (520, 60))], 'lin'))
            f.place('cin_cloud', 1, 299, _parallax(cam, 0.25), track=path_track([(1, (1300, 130)), (299, (1440, 130))], 'lin'))
    shape_sym('cin_city_car', sets.headlights_car())
    f.place('cin_city_car', 1, 299, cam, track=path_track([(1, (100, 640)), (299, (1500, 640))], 'lin'))
    f.place('cin_city_car', 60, 299, cam, track=lambda fr: (2300 - (fr - 60) * 5.5, 676, 0, -1, 1))
    f.fade(1, 40, 1.0, 0.0)
    f.fade(285, 299, 0.0, 1.0)

    # 300..1140 and 1460..1650: Radiv's apartment.
    apt_back = set_sym('cin_apt_back', sets.apartment_back(), width=320)
    shape_sym('cin_apt_rug', sets.rug())
    shape_sym('cin_apt_table', sets.coffee_table(390))
    shape_sym('cin_apt_chair_front', sets.armchair_front(300))
    shape_sym('cin_apt_door_open', sets.door_open())

    radiv = Actor(RADIV, blink_every=190, blink_offset=40, x=330, ground=sets.APT_FLOOR, scale=2.1, sit=1.0, seat=26,
                  torso=-12, neck=14, hip_n=84, kn_n=84, hip_f=78, kn_f=78, sh_n=18, el_n=70, sh_f=14, el_f=66)
    # Asleep; the first ring wakes him; he watches the phone ring.
    radiv.key(380, neck=18, torso=-13).key(440, neck=12).key(462, neck=17)
    radiv.key(466, neck=17, torso=-13, sh_n=18, el_n=70).key(476, 'out', neck=-6, torso=-4, sh_n=30, el_n=40)
    radiv.key(500, neck=10, torso=2).key(540, neck=12, torso=4)
    # Second ring: he rubs his face.
    radiv.key(562, sh_n=18, el_n=70).key(585, sh_n=48, el_n=132, neck=4).key(615, sh_n=46, el_n=124, neck=6)
    radiv.key(640, sh_n=20, el_n=60, neck=12)
    # Third ring: he leans in and takes the phone.
    radiv.key(660, torso=4, sh_n=20, el_n=60).key(730, torso=24, neck=8, sh_n=40, el_n=30)
    radiv.key(790, torso=40, neck=10, sh_n=62, el_n=8).key(812, torso=40, sh_n=62, el_n=8)
    # The phone to his ear, the elbow up behind his head.
    radiv.key(814, sh_n=62, el_n=8).key(824, sh_n=120, el_n=10).key(838, 'out', torso=6, neck=-2, sh_n=-118, el_n=-96)
    radiv.key(900, torso=0, neck=0)
    radiv.talk(826, 850, 1)
    radiv.key(960, neck=-4).key(1010, neck=4).key(1060, neck=-2, sh_f=14).key(1100, neck=3, sh_f=30, el_f=80)
    radiv.key(1140, neck=3)
    # 1460..1650: "I'll handle it." He puts the phone down and leaves.
    radiv.key(1460, torso=2, neck=-2, sh_n=-118, el_n=-96, sh_f=14, el_f=66).talk(1460, 1492, 2)
    radiv.key(1522, torso=4, sh_n=-118, el_n=-96).key(1534, sh_n=120, el_n=10).key(1550, torso=40, neck=8, sh_n=62, el_n=8)
    radiv.key(1562, torso=36, sit=1.0, hip_n=84, kn_n=84, hip_f=78, kn_f=78, sh_n=40, el_n=20, sh_f=14)
    radiv.key(1590, 'io', torso=4, sit=0.0, hip_n=0, kn_n=4, hip_f=0, kn_f=4, sh_n=4, el_n=10, sh_f=-4, el_f=10, neck=0)
    radiv.walk(1594, 1650, 330, 120)
    radiv.key(1628, alpha=1.0).key(1648, alpha=0.0)
    radiv.hold('cin_phone_hand', 821, 1553, dx=0, dy=2, rot=-34)

    apt = film.Camera(film.keyed([(300, (568, 300, 1.0)), (455, (600, 320, 1.06), 'lin'), (470, (600, 320, 1.06)),
                                  (540, (470, 330, 1.5)), (650, (450, 330, 1.55), 'lin'), (700, (450, 330, 1.55)),
                                  (760, (430, 320, 1.3)), (830, (400, 300, 1.4)), (1000, (380, 250, 1.9), 'lin'),
                                  (1140, (378, 246, 2.0))], 'io'))
    end = film.Camera(film.keyed([(1460, (390, 260, 1.8)), (1520, (400, 270, 1.7), 'lin'), (1560, (520, 320, 1.05)),
                                  (1650, (470, 320, 1.0))], 'io'))
    rooms = []
    for (a, b, cam) in ((300, 1140, apt), (1460, 1650, end)):
        g = f.group(a, b, cam)
        rooms.append(g)
        g.place(apt_back, a, b)
        g.place('cin_apt_rug', a, b)
        g.place('cin_apt_table', a, b)
        if b == 1650:
            g.place('cin_apt_door_open', 1596, 1650, alpha=film.keyed([(1596, 0.0), (1606, 1.0)]))
    # The phone: quiet, ringing (buzzing with its rings), in his hand, put down.
    px, py = 440, sets.APT_FLOOR - 70

    def buzz(fr):
        return (px, py, 0, 1.3, 1.3)
    f.place('cin_obj_phoneanglereverseOFF_444', 300, 459, apt, at=(px, py), track=lambda fr: (px, py, 0, 1.3, 1.3),
            name='phone_quiet')
    f.place('cin_obj_phoneanglereverse_441', 460, 820, apt, track=buzz, name='phone_ringing')
    for s in (462, 558, 653, 750):
        f.place('cin_ring_waves', s, s + 47, apt, track=lambda fr: (px, py - 6, 0, 1.3, 1.3))
    f.place('cin_obj_phoneanglereverseTurnOff_445', 1554, 1650, end, track=lambda fr: (px, py, 0, 1.3, 1.3),
            name='phone_hangup')
    rooms[0].actor(radiv, 300, 1140, swaps={'head': [(300, 820, None, None)], 'eyes': [(300, 820, None, None)],
                                            'mouth': [(300, 820, None, None)]}, zoom=2.0)
    f.actor(radiv, 300, 820, apt, swaps={p: [(300, 820, None, None)] for p in radiv.look_parts()
                                         if p != 'head'} | {'head': [(300, 820, 'cin_char_head_433', 'head')]})
    # The second stretch in the apartment is the same man, played on.
    rooms[1].actor(radiv, 1460, 1650, zoom=1.8)
    rooms[0].place('cin_apt_chair_front', 300, 1140)
    rooms[1].place('cin_apt_chair_front', 1460, 1650)

    # 1141..1459: the bar, where the man he is told about sits.
    bar_shots(f)

    f.fade(1135, 1140, 0.0, 1.0)
    f.fade(1141, 1150, 1.0, 0.0)
    f.fade(1452, 1459, 0.0, 1.0)
    f.fade(1460, 1468, 1.0, 0.0)
    f.fade(1636, 1650, 0.0, 1.0)
    f.finish('cutscene_1_intro_mc_430', 'Intro: the night city, Radiv woken by the phone, the job at the bar; '
             'cues from frame 465 to 1554; ends on frame 1650.')


def _parallax(cam, p):
    """The camera as a layer at depth `p` sees it (1 near, 0 infinitely far)."""
    class Layer:
        def matrix(self, f, parallax=1.0):
            cx, cy, z = cam.track(f)
            rx, ry = getattr(cam, 'ref', (568, 320))
            zz = 1 + (z - 1) * p
            ccx, ccy = rx + (cx - rx) * p, ry + (cy - ry) * p
            return (zz, 0, 0, zz, film.STAGE_W / 2 - ccx * zz, film.STAGE_H / 2 - ccy * zz)

        def zoom(self, f):
            return 1 + (cam.track(f)[2] - 1) * p
    return Layer()


def bar_shots(f):
    bar_back = set_sym('cin_bar_back', sets.bar_back(), width=480)
    shape_sym('cin_bar_counter', sets.bar_counter())
    shape_sym('cin_bar_lamp', sets.bar_lamp())
    shape_sym('cin_bar_stool', sets.stool(0))
    shape_sym('cin_beer', sets.beer())
    shape_sym('cin_glass_cloth', sets.glass_cloth())
    shape_sym('cin_smoke', sets.smoke_puff())
    shape_sym('cin_obj_newspaper_shape', sets.newspaper())
    clip_sym('cin_obj_newspaper_437', 1, [dict(depth=1, symbol='cin_obj_newspaper_shape')],
             'The newspaper the man at the bar reads.')
    a, b = 1141, 1459
    cam = film.Camera(film.keyed([(a, (420, 300, 1.05)), (1300, (640, 310, 1.12), 'io'), (b, (760, 320, 1.3))], 'io'))
    f = f.group(a, b, cam)
    cam = None
    f.place(bar_back, a, b, cam)
    for k, x in enumerate((120, 520, 920)):
        f.place('cin_bar_lamp', a, b, cam, track=lambda fr, x=x, k=k: (x, -100, 1.5 * math.sin(fr / 40 + k), 1, 1))
    barman = Actor(BARMAN, blink_offset=20, x=380, ground=sets.BAR_FLOOR, scale=2.3, torso=4, sh_n=30, el_n=90,
                   sh_f=20, el_f=80)
    for k, fr in enumerate(range(a, 1300, 26)):
        barman.key(fr, sh_n=30 + (8 if k % 2 else -6), el_n=90 + (12 if k % 2 else -10))
    barman.walk(1310, 1390, 380, 560)
    barman.key(1392, facing=1).key(1400, torso=10, sh_n=50, el_n=40).key(1459, torso=10)
    barman.hold('cin_glass_cloth', a, b, dx=0, dy=2, rot=-90)
    f.actor(barman, a, b, cam)
    f.place('cin_bar_counter', a, b, cam)
    f.place('cin_beer', a, b, cam, at=(870, 360))
    f.place('cin_beer', a, b, cam, at=(210, 360))
    # A regular at the far end, smoking.
    patron = Actor(PATRON, blink_offset=90, x=140, ground=sets.BAR_FLOOR, scale=2.3, sit=1.0, seat=40, torso=-4,
                   hip_n=70, kn_n=100, hip_f=64, kn_f=96, sh_n=50, el_n=70, sh_f=30, el_f=60)
    patron.key(1200, sh_n=50, el_n=70).key(1230, sh_n=40, el_n=140).key(1260, sh_n=50, el_n=70)
    patron.key(1380, sh_n=50, el_n=70).key(1410, sh_n=40, el_n=140).key(1440, sh_n=50, el_n=70)
    f.place('cin_bar_stool', a, b, cam, at=(140, 0))
    f.actor(patron, a, b, cam)
    for k in range(6):
        s = a + k * 50
        f.place('cin_smoke', s, min(b, s + 90), cam,
                track=lambda fr, s=s: (196 + (fr - s) * 0.3 + 8 * math.sin((fr - s) / 9), 300 - (fr - s) * 1.3, 0,
                                       1 + (fr - s) / 60, 1 + (fr - s) / 60),
                alpha=lambda fr, s=s: max(0.0, 0.8 - (fr - s) / 110))
    # The man: on a stool, reading, a beer at his side; he turns a page.
    drinker = Actor(DRINKER, blink_offset=60, x=800, ground=sets.BAR_FLOOR, scale=2.3, sit=1.0, seat=40, torso=-2,
                    neck=10, hip_n=70, kn_n=100, hip_f=64, kn_f=96, sh_n=60, el_n=60, sh_f=54, el_f=70)
    drinker.key(1250, neck=10).key(1280, neck=4).key(1300, sh_n=60, el_n=60).key(1318, sh_n=80, el_n=40)
    drinker.key(1336, sh_n=60, el_n=60, neck=10).key(1420, neck=12)
    f.place('cin_bar_stool', a, b, cam, at=(800, 0))
    drinker.hold('cin_obj_newspaper_437', a, b, dx=2, dy=2, rot=120, name='newspaper')
    f.actor(drinker, a, b, cam)


# ---- the second film: the school gate, the drive, the family home ----------------------

KID1 = Look('kid1', SKIN3, '#1a1a1a', '#3e5c45', '#8a6d4a', hair_style='short', head_scale=1.25)
KID2 = Look('kid2', SKIN1, '#6b4e3a', AMBER, DENIM, forearm=SKIN1, bag=DANGER, head_scale=1.25)
KID3 = Look('kid3', SKIN2, '#5e4a32', STEEL, '#46525e', hair_style='pigtails', skirt='#3f5266', shin=SKIN2,
            forearm=SKIN2, head_scale=1.25)
TYLER = Look('tyler', SKIN1, '#5e4a32', '#46525e', '#46525e', shirt=LIGHT, tie='#2a3440')
MOM = Look('mom', SKIN1, '#8a4a3a', '#8a6d4a', '#8a6d4a', hair_style='long', skirt='#8a6d4a', shin=SKIN1,
           forearm=SKIN1)
KID_SCALE = 0.64


def hat_symbols():
    from figure import ell, poly, rect
    hats = {2: [dict(type='ellipse', x=-17, y=-3, w=34, h=7, fill='#d8c08a'), ell(-10, -13, 20, 13, '#d8c08a'),
                rect(-10, -6, 20, 3, DANGER)],
            3: [ell(-12, -9, 24, 14, DANGER), poly([6, -2, 21, 1, 20, 4, 6, 3], '#b2362b')],
            4: [ell(-13, -12, 26, 18, '#4caf6a'), rect(-13, -4, 26, 3, DARK), ell(-8, -10, 6, 4, LIGHT, alpha=0.6)]}
    art = [{'from': k, 'to': k, 'shapes': v} for k, v in hats.items()]
    SYMBOLS['cin_kid_hat'] = {'_note': "A kid's hat, still on one look: 1 none, 2 sun hat, 3 cap, 4 bike helmet.",
                              'frames': 4, 'art': art}


def car_symbols():
    shape_sym('cin_car_tyler', sets.car_body('#8a4a3a'))
    shape_sym('cin_car_radiv', sets.car_body('#2b2b2b', trim='#8c8f94'))
    shape_sym('cin_wheel', sets.wheel())
    clip_sym('cin_character_tylercar_460', 1, [dict(depth=1, symbol='cin_car_tyler')], "Tyler's car; one pose.")


def car(f, x_track, y, who, cam, scale=1.2, name=None, symbol=None, frm=None, to=None, riders=()):
    """A car on a track (x at each frame), its wheels turning with the road,
    the people inside seen through the glass."""
    for (actor, dx) in riders:
        f.actor(actor, frm, to, cam)
    sym = symbol or ('cin_car_' + who)
    f.place(sym, frm, to, cam, track=lambda fr: (x_track(fr), y - 22 * scale, 0, scale, scale), name=name)
    for wx in (-70, 70):
        f.place('cin_wheel', frm, to, cam,
                track=lambda fr, wx=wx: (x_track(fr) + wx * scale, y - 22 * scale,
                                         math.degrees((x_track(fr) - x_track(frm)) / (22 * scale)), scale, scale))


def rider(look, x_track, car_y, car_scale, scale, frm, to, **pose):
    """Someone sitting in a car whose wheel centres are at `car_y`: the head
    in the side windows, the rest hidden below them."""
    head = car_y - 62 * car_scale
    hip = head + (20 + 40) * scale
    a = Actor(look, blink_offset=int(frm) % 97, x=x_track(frm), ground=hip + 20 * scale, scale=scale, sit=1.0,
              seat=20, hip_n=80, kn_n=80, hip_f=80, kn_f=80, sh_n=76, el_n=24, sh_f=72, el_f=24, **pose)
    a.drive(frm, to, lambda fr, p: p.update(x=x_track(fr)))
    a.hidden = ('thigh_n', 'shin_n', 'thigh_f', 'shin_f', 'uarm_n', 'farm_n', 'uarm_f', 'farm_f')
    return a


def second():
    f = Film(1120)
    look_symbols(RADIV, KID1, KID2, KID3, TYLER, MOM)
    hat_symbols()
    car_symbols()
    g0 = sets.SCHOOL_GROUND
    school = set_sym('cin_school', sets.school(), width=360)
    shape_sym('cin_school_fence', sets.school_fence())
    curb = g0 + 120

    # 1..149: Radiv waits in his car across the road from the school.
    cam = film.Camera(film.keyed([(1, (40, 520, 1.7)), (40, (60, 515, 1.7), 'lin'), (149, (520, 380, 1.05))], 'io'))
    g = f.group(1, 149, cam)
    g.place(school, 1, 149)
    g.place('cin_school_fence', 1, 149)
    radiv = rider(RADIV, lambda fr: 28.0, curb + 20 - 22 * 1.7, 1.7, 1.7 * 0.8, 1, 149, torso=-4, neck=-4)
    radiv.key(30, neck=-4).key(60, neck=6).key(100, neck=2)
    car(g, lambda fr: 0.0, curb + 20, 'radiv', None, scale=1.7, frm=1, to=149, riders=[(radiv, 0)])
    f.fade(1, 25, 1.0, 0.0)

    # 150..499: the school comes out; three kids put on their hats, one goes to his father.
    cam = film.Camera(film.keyed([(150, (560, 380, 1.15)), (430, (640, 390, 1.2), 'io'), (499, (700, 380, 1.15))]))
    g = f.group(150, 499, cam)
    g.place(school, 150, 499)
    ks = 1.9 * KID_SCALE
    ground = g0 + 20
    k1 = Actor(KID1, blink_offset=11, x=570, ground=ground, scale=ks)
    k1.walk(150, 196, 570, 460).key(198, facing=1)
    k1.key(166, sh_n=4, el_n=8).key(176, sh_n=150, el_n=40).key(186, sh_n=4, el_n=8)
    k1.key(350, sh_n=4, el_n=8).key(358, sh_n=150, el_n=40).key(368, sh_n=4, el_n=8)
    k1.talk(300, 330, 1).walk(446, 499, 460, 250)
    k3 = Actor(KID3, blink_offset=53, x=580, ground=ground, scale=ks)
    k3.walk(176, 228, 580, 660).key(230, facing=-1)
    k3.key(204, sh_n=4, el_n=8).key(212, sh_n=150, el_n=40).key(222, sh_n=4, el_n=8)
    k3.talk(250, 290, 2).walk(452, 499, 660, 470)
    k2 = Actor(KID2, blink_offset=97, x=575, ground=ground, scale=ks)
    k2.walk(226, 262, 575, 560).key(264, facing=1)
    k2.key(254, sh_n=4, el_n=8).key(262, sh_n=150, el_n=40).key(272, sh_n=4, el_n=8)
    k2.key(430, sh_n=4, el_n=8).key(440, sh_n=150, el_n=40).key(450, sh_n=4, el_n=8)
    k2.walk(456, 499, 560, 760)
    tyler = Actor(TYLER, blink_offset=5, x=880, ground=ground, scale=1.9, facing=-1)
    tyler.key(300, sh_n=4, el_n=8).key(310, sh_n=160, el_n=20).key(330, sh_n=150, el_n=40).key(342, sh_n=4, el_n=8)
    tyler.key(380, sh_f=-4, el_f=8).key(392, sh_f=40, el_f=100, neck=14).key(420, sh_f=40, el_f=100, neck=14)
    tyler.key(432, sh_f=-4, el_f=8, neck=0).key(470, sh_n=4, sh_f=-4).key(486, sh_n=60, sh_f=50, el_n=30, el_f=30)
    car(g, lambda fr: 1010.0, curb + 10, 'tyler', None, scale=1.2, frm=150, to=499)
    g.place('cin_school_fence', 150, 499)
    g.actor(tyler, 150, 499)
    # The kids are named: their clips are children of the film itself, each
    # holding its hat.
    for (actor, name) in ((k1, 'kid1'), (k2, 'kid2'), (k3, 'kid3')):
        actor.hold('cin_kid_hat', 150, 499, hand='head', dx=1, dy=-8 - 20 * 1.25, scale=1.25, name='hat')
        f.actor(actor, 150, 499, cam, clip=name, keep_names=True)
    f.fade(140, 149, 0.0, 1.0)
    f.fade(150, 158, 1.0, 0.0)

    # 500..899: the drive; Radiv follows.
    f.fade(492, 499, 0.0, 1.0)
    f.fade(500, 508, 1.0, 0.0)
    drive(f)
    f.fade(890, 899, 0.0, 1.0)
    f.fade(900, 910, 1.0, 0.0)

    # 900..1120: home.
    home_shot(f)
    f.fade(1100, 1120, 0.0, 1.0)
    f.finish('cutscene_2_stalking_mc_448', 'Second film: the school gate, the drive home followed by Radiv, the family '
             'home. Hats change 178-441; cues 962 and 1043; ends on frame 1120.', vcam=True)


def drive(f):
    """Tyler drives his son home along a street of houses; Radiv's car keeps
    its distance behind."""
    a, b = 500, 899
    houses = set_sym('cin_houses', sets.houses_row(61, 1200))
    street_tiles = set_sym('cin_street', sets.street_strip(1200))
    # The hills come down behind the houses to their lawns (y 372), so the
    # gaps between the houses show hillside, not the empty stage.
    hills = set_sym('cin_hills', [dict(type='rect', x=-600, y=-400, w=5000, h=700,
                                 gradient=sets.grad([[0, '#7fa9cc'], [1, '#cfe0ea']]))] + sets.cloud_day(0, -200)
              + sets.cloud_day(900, -260) + sets.cloud_day(1900, -220) + sets.cloud_day(2900, -240) +
              [dict(type='polygon', points=[-600, 390, -600, 120, 0, 60, 600, 140, 1200, 40, 1900, 130, 2600, 50,
                                            3300, 120, 4400, 60, 4400, 390], fill='#3d6030')])
    road = 420
    tx = film.keyed([(a, 300.0, 'in'), (560, 420.0, 'lin'), (b, 2700.0)])
    rx = film.keyed([(a, -700.0, 'lin'), (b, 1900.0)])
    cam = film.Camera(lambda fr: (tx(fr) + 60 - min(1.0, max(0.0, (fr - 760) / 139.0)) ** 2 * 420, 300, 1.0))
    f.place(hills, a, b, _parallax_x(cam, 0.25))
    street = f.group(a, b, cam, zoom=1.0)
    for k in range(4):
        street.place(houses, a, b, at=(-300 + k * 1200, road - 48))
        street.place(street_tiles, a, b, at=(-300 + k * 1200, road - 8))
    cy = road + 40 - 22 * 1.2
    dad = rider(TYLER, lambda fr: tx(fr) + 30, cy, 1.2, 1.2 * 0.8, a, b)
    son = rider(KID2, lambda fr: tx(fr) - 48, cy, 1.2, 1.2 * 0.8 * KID_SCALE * 1.25, a, b, neck=6)
    son.talk(640, 700, 3)
    him = rider(RADIV, lambda fr: rx(fr) + 30, cy, 1.2, 1.2 * 0.8, a, b)
    car(street, rx, road + 40, 'radiv', None, frm=a, to=b, riders=[(him, 0)])
    for r in (son, dad):
        street.actor(r, a, b)
    car(f, tx, road + 40, 'tyler', cam, frm=a, to=b, name='car', symbol='cin_character_tylercar_460')


def _parallax_x(cam, p):
    class Layer:
        def matrix(self, fr, parallax=1.0):
            cx, cy, z = cam.track(fr)
            return (1, 0, 0, 1, film.STAGE_W / 2 - cx * p, film.STAGE_H / 2 - cy)

        def zoom(self, fr):
            return 1.0
    return Layer()


def home_shot(f):
    a, b = 900, 1119
    home = set_sym('cin_home', sets.home(), width=480)
    shape_sym('cin_home_front', sets.home_front())
    shape_sym('cin_front_door', sets.front_door())
    g = sets.HOME_GROUND
    cam = film.Camera(film.keyed([(a, (700, 330, 1.1)), (1030, (640, 320, 1.2), 'io'), (b, (420, 330, 1.0))]))
    grp = f.group(a, b, cam)
    grp.place(home, a, b)
    door_x = 240 + 280
    grp.place('cin_front_door', a, b, track=lambda fr: (door_x, g - 160, 0,
                                                        film.keyed([(930, 1.0), (948, 0.15)])(fr), 1))
    mom = Actor(MOM, blink_offset=31, x=door_x + 40, ground=g - 16, scale=1.3, alpha=0.0)
    mom.key(944, alpha=0.0).key(952, alpha=1.0).key(960, sh_n=4, sh_f=-4)
    mom.talk(1005, 1025, 4)
    mom.key(985, torso=30, neck=-10, sh_n=70, el_n=40, sh_f=60, el_f=40, hip_n=20, kn_n=40, hip_f=10, kn_f=30)
    mom.key(1040, torso=30).key(1070, torso=4, neck=0, sh_n=4, el_n=8, sh_f=-4, el_f=8, hip_n=0, kn_n=0, hip_f=0, kn_f=0)
    grp.actor(mom, a, b)
    son = Actor(KID2, blink_offset=7, x=1000, ground=g + 60, scale=1.3 * KID_SCALE)
    son.walk(904, 958, 1000, door_x + 90, run=True)
    son.key(958, ground=g + 60).key(966, ground=g - 16)
    son.talk(962, 984, 5).talk(1043, 1066, 6)
    son.key(990, sh_n=4, el_n=8).key(1004, sh_n=110, el_n=20, sh_f=100, el_f=20).key(1050, sh_n=110)
    son.key(1070, sh_n=4, el_n=8, sh_f=-4, el_f=8)
    grp.actor(son, a, b)
    dad = Actor(TYLER, blink_offset=3, x=1060, ground=g + 60, scale=1.3, facing=-1)
    dad.walk(940, 1060, 1060, door_x + 190, cycle=False)
    dad.hold('cin_schoolbag', a, b, dx=0, dy=4, rot=0)
    shape_sym('cin_schoolbag', [dict(type='roundRect', x=-8, y=0, w=16, h=20, r=4, fill=DANGER)])
    grp.actor(dad, a, b)
    car_x = 1130
    grp.place('cin_car_tyler', a, b, track=lambda fr: (car_x, g + 80 - 22 * 1.2, 0, -1.2, 1.2))
    for wx in (-70, 70):
        grp.place('cin_wheel', a, b, track=lambda fr, wx=wx: (car_x - wx * 1.2, g + 80 - 22 * 1.2, 0, 1.2, 1.2))
    grp.place('cin_home_front', a, b)
    # Radiv's car, parked on the near side of the road, comes into view as the
    # camera draws back: its roof and windows over the frame's lower edge, its
    # wheels on the road below it.
    road = g + 200
    him = rider(RADIV, lambda fr: 56.0, road - 22 * 2.0, 2.0, 2.0 * 0.8, a, b, neck=4)
    him.key(1060, neck=4).key(1090, neck=10)
    car(grp, lambda fr: 0.0, road, 'radiv', None, scale=2.0, frm=a, to=b, riders=[(him, 0)])


# ---- the third film: the pier at dusk, the boat and its explosion -----------------------

def third():
    f = Film(2220)
    look_symbols(TYLER, MOM, KID2)
    pier = {}
    for n, shapes in (('sky', sets.dusk_sky()), ('sea', sets.sea()), ('waves', sets.waves(71)), ('pier', sets.pier())):
        pier[n] = set_sym('cin_pier_' + n, shapes, width=240)
    shape_sym('cin_moored_a', sets.moored_boat('#3f7ea3'))
    shape_sym('cin_moored_b', sets.moored_boat('#8a6d4a', 130))
    shape_sym('cin_gull_shape', sets.gull())
    clip_sym('cin_gull', 12, [film.child(1, 'cin_gull_shape', 1, 12, lambda fr: (
        film.xf(0, 0, 0, 1, 0.35 + 0.65 * abs(math.cos(math.pi * (fr - 1) / 12))), 1.0))], 'A gull beating its wings (loops).')
    shape_sym('cin_boat_back', sets.family_boat_back())
    shape_sym('cin_boat', sets.family_boat())
    shape_sym('cin_wake', sets.wake())
    shape_sym('cin_smoke_puff', sets.smoke_puff(12))
    deck = 470
    water = 520
    ps = 1.5

    # The boat: moored, then out from the pier and away towards the sun,
    # smaller as it goes.
    boat_x = film.keyed([(1, 1000.0), (1400, 1000.0, 'in'), (1600, 1400.0, 'lin'), (2099, 1900.0)])
    boat_far = film.keyed([(1, 0.0), (1560, 0.0, 'out'), (2099, 1.0)])

    def boat_scale(fr):
        return 1.3 - 0.85 * boat_far(fr)

    def boat_y(fr):
        return water - 8 - 120 * boat_far(fr) + 3 * math.sin(fr / 23.0) * boat_scale(fr) / 1.3

    def boat_rot(fr):
        return 1.2 * math.sin(fr / 31.0)

    def boat_track(fr):
        return boat_x(fr), boat_y(fr), boat_rot(fr), boat_scale(fr), boat_scale(fr)

    # The cameras: the walk along the pier, the family at the boat, the
    # boat pulling away, the view from the shore, Radiv's scope, the blast.
    walk = film.Camera(film.keyed([(1, (100, 320, 1.0)), (299, (700, 330, 1.05))], 'io'))
    at_boat = film.Camera(film.keyed([(300, (880, 360, 1.35)), (700, (920, 370, 1.45), 'io'), (1058, (900, 360, 1.5)),
                                      (1300, (880, 360, 1.4), 'io'), (1399, (900, 360, 1.4))]))
    away = film.Camera(lambda fr: (min(1300.0, 900 + (fr - 1400) * 1.6), 350, 1.3 - (fr - 1400) / 1000))
    shore = film.Camera(film.keyed([(1620, (1450, 330, 1.0)), (1850, (1560, 320, 1.0), 'lin')]))

    def aim(fr):
        # Radiv's scope wanders, then settles on the boat's stern.
        settle = 1 - min(1.0, (fr - 1850) / 180.0)
        bs = boat_scale(fr)
        return (boat_x(fr) - 10 * bs + 50 * settle * math.cos(fr / 17.0),
                boat_y(fr) - 20 * bs + 30 * settle * math.sin(fr / 13.0), 3.2)
    # The shot: the view jolts up as the rifle kicks.
    scope = film.Camera(aim, shake=lambda fr: (0, -30 * math.exp(-(fr - 2090) / 5.0)) if fr >= 2090 else (0, 0))
    blast_pt = (boat_x(2099) + 120 * boat_scale(2099), boat_y(2099) - 10)
    blast = film.Camera(film.keyed([(2100, (blast_pt[0] - 330, 330, 1.0)), (2219, (blast_pt[0] - 310, 320, 1.08))]),
                        shake=lambda fr: ((6 * math.sin(fr * 2.1), 5 * math.cos(fr * 1.7)) if fr < 2140 else (0, 0)))
    shots = [(1, 299, walk), (300, 1399, at_boat), (1400, 1619, away), (1620, 1849, shore), (1850, 2099, scope),
             (2100, 2220, blast)]
    cuts = film.Cuts([(a, c) for a, b, c in shots])

    for a, b, cam in shots:
        g = f.group(a, b, cam)
        g.place(pier['sky'], a, b)
        g.place(pier['sea'], a, b)
        g.place(pier['waves'], a, b, track=lambda fr: (25 * math.sin(fr / 60.0), 2 * math.sin(fr / 25.0), 0, 1, 1))
        g.place('cin_moored_a', a, b, track=lambda fr: (300, water - 6 + 2 * math.sin(fr / 19.0), math.sin(fr / 27.0), 1.2, 1.2))
        g.place('cin_moored_b', a, b, track=lambda fr: (560, water - 4 + 2 * math.sin(fr / 21.0 + 1), math.sin(fr / 23.0), 1.2, 1.2))
        for k in range(3):
            g.place('cin_gull', a, b, track=lambda fr, k=k: (-200 + ((fr * (1.4 + 0.3 * k) + 500 * k) % 2600),
                                                             120 + 40 * k + 12 * math.sin(fr / 30.0 + k), 0, 1.4, 1.4))
        g.place(pier['pier'], a, b)
        if b <= 1399:
            g.place('cin_boat_back', a, b, track=boat_track)
        g.shot = (a, b)
    groups = {g.shot: g for g in f.groups}

    dad = Actor(TYLER, blink_offset=9, x=-300, ground=deck, scale=ps)
    mom = Actor(MOM, blink_offset=44, x=-380, ground=deck, scale=ps)
    son = Actor(KID2, blink_offset=71, x=-450, ground=deck, scale=ps * KID_SCALE)
    dad.walk(1, 290, -300, 960)
    mom.walk(1, 299, -380, 860)
    son.walk(1, 280, -450, 780)
    # Dad steps down into the boat and bends over the motor.
    dad.walk(300, 330, 960, 1010).key(330, ground=deck).key(350, ground=water - 18)
    dad.key(360, facing=-1, torso=0).key(390, torso=40, neck=10, sh_n=70, el_n=20, sh_f=60, el_f=20)
    for k in range(6):
        dad.key(400 + k * 12, sh_n=70 + (10 if k % 2 else -10))
    dad.key(478, torso=40).key(492, torso=4, neck=-6, facing=-1, sh_n=4, el_n=8, sh_f=-4, el_f=8).talk(484, 520, 7)
    dad.key(530, sh_n=150, el_n=20).key(545, sh_n=140, el_n=40).key(560, sh_n=150, el_n=20).key(575, sh_n=4, el_n=8)
    dad.key(600, torso=4).key(640, torso=40, neck=10, sh_n=70, el_n=20, sh_f=60, el_f=20)
    for k in range(30):
        dad.key(660 + k * 13, sh_n=70 + (14 if k % 2 else -8), el_n=20 + (20 if k % 2 else 0))
    dad.key(1062, torso=40).key(1080, torso=2, neck=-4, sh_n=4, el_n=8, sh_f=-4, el_f=8).talk(1176, 1205, 8)
    dad.key(1210, sh_n=150, el_n=20).key(1225, sh_n=140, el_n=40).key(1240, sh_n=150, el_n=20).key(1255, sh_n=4, el_n=8)
    dad.key(1300, facing=1, torso=4).key(1340, sh_n=60, el_n=70, sh_f=56, el_f=70)
    # In the boat he goes with it: his place in the hull, scaled as it is.
    helm = film.keyed([(330, 8.0), (1300, 8.0), (1380, 150.0)])

    def aboard(fr, p):
        k = boat_scale(fr) / 1.3
        p.update(x=boat_x(fr) + helm(fr) * 1.3 * k, ground=boat_y(fr) - 10 * k, scale=ps * k)
    dad.drive(331, 2099, aboard)
    # Mom: "Coming honey?" then off along the pier, waving.
    mom.key(300, facing=1).talk(380, 404, 9).talk(595, 625, 10)
    mom.key(600, sh_n=4, el_n=8).key(612, sh_n=150, el_n=20).key(626, sh_n=140, el_n=40).key(640, sh_n=150, el_n=20)
    mom.key(655, sh_n=4, el_n=8).walk(660, 800, 860, 200)
    # The boy sits on the edge, swinging his feet over the side; asks; runs
    # off. He sits on the near edge of the planks (the deck's front, where
    # the dark beam below begins), his legs hanging down in front of it.
    edge = deck + 18
    son.key(286, sit=0.0, hip_n=0, kn_n=0, hip_f=0, kn_f=0, ground=deck)
    son.key(320, sit=1.0, seat=0, ground=edge, hip_n=86, kn_n=80, hip_f=82, kn_f=70, torso=-4, sh_n=30, el_n=10,
            sh_f=26, el_f=10)
    for k in range(24):
        son.key(700 + k * 15, kn_n=80 + (25 if k % 2 else -10), kn_f=70 + (-10 if k % 2 else 25))
    son.key(1060, sit=1.0, hip_n=86, kn_n=80, ground=edge).key(1080, sit=0.0, ground=deck, hip_n=0, kn_n=0, hip_f=0,
                                                                kn_f=0, torso=0, sh_n=4, el_n=8, sh_f=-4, el_f=8)
    son.talk(1059, 1090, 11).talk(1282, 1298, 12)
    son.key(1284, sh_n=4, el_n=8).key(1292, sh_n=150, el_n=20).key(1299, sh_n=4, el_n=8)
    son.walk(1300, 1399, 780, 200, run=True)
    # ... and waits at the shore end of the pier, watching the boat go.
    son.key(1620, x=1250, facing=1, ground=deck, sit=0.0).key(1700, sh_n=4, el_n=8).key(1712, sh_n=150, el_n=20)
    son.key(1724, sh_n=140, el_n=40).key(1736, sh_n=150, el_n=20).key(1748, sh_n=4, el_n=8)
    son.key(2100, x=1130, neck=0, sh_n=4).key(2112, neck=-14, torso=-8)
    son.key(2124, sh_n=90, el_n=10).talk(2124, 2150, 13).walk(2130, 2175, 1130, 1240, run=True)
    son.key(2180, sh_n=90, el_n=10, torso=6, neck=-8)

    for (a, b), g in groups.items():
        if b <= 1399:
            g.actor(mom, a, min(b, 800))
            g.actor(son, a, b)
            g.actor(dad, a, b)
    # The hull before the man at the helm: moored, then the named boat.
    f.place('cin_boat', 1, 1399, cuts, track=boat_track)
    for (a, b) in ((1400, 1619), (1620, 1849), (1850, 2099)):
        groups[(a, b)].place('cin_boat_back', a, b, track=boat_track)
        groups[(a, b)].actor(dad, a, b)
        for k in range(6):
            s0 = a + k * 36
            groups[(a, b)].place('cin_smoke_puff', s0, min(b, s0 + 70),
                                 track=lambda fr, s0=s0: (boat_x(s0) - 30 * boat_scale(s0) - (fr - s0) * 0.5,
                                                          boat_y(s0) - 40 * boat_scale(s0) - (fr - s0) * 0.6, 0,
                                                          (0.5 + (fr - s0) / 60) * boat_scale(s0),
                                                          (0.5 + (fr - s0) / 60) * boat_scale(s0)),
                                 alpha=lambda fr, s0=s0: max(0.0, 0.6 - (fr - s0) / 110))
        groups[(a, b)].place('cin_wake', a, b, track=lambda fr: (boat_x(fr) - 40 * boat_scale(fr) / 1.3,
                                                                  boat_y(fr) + 14 * boat_scale(fr),
                                                                  0, boat_scale(fr), boat_scale(fr)))
    f.place('cin_boat', 1400, 2099, cuts, track=boat_track, name='boat')
    g = groups[(1620, 1849)]
    g.actor(son, 1620, 1849)
    g = groups[(2100, 2220)]
    explosion(g, blast_pt, 2100, 2220)
    g.actor(son, 2100, 2220)
    # Radiv's scope over the boat.
    shape_sym('cin_scope', sets.scope_mask())
    f.place('cin_scope', 1850, 2099, None, track=lambda fr: (0, 0, 0, 1, 1))
    f.fade(1, 30, 1.0, 0.0)
    # The blast's flash: all white for its first two frames, which hide the
    # new shot while its pictures are made, then fading.
    f.fade(2100, 2101, 1.0, 1.0, color='white')
    f.fade(2102, 2112, 0.9, 0.0, color='white')
    f.fade(2196, 2219, 0.0, 1.0)
    f.finish('cutscene3_boatExplosion_461', 'Third film: the pier at dusk, the boat pulls away and explodes. '
             'Cues 380 to 2124; ends on frame 2220.', vcam=True)


def explosion(g, at, a, b):
    """The boat blows up at `at`: a flash of flame that swells and sinks
    into burning wreckage, smoke rising, a column of spray, debris."""
    shape_sym('cin_fireball', sets.fireball())
    shape_sym('cin_flames_shape', sets.flames())
    shape_sym('cin_smoke_cloud', sets.smoke_cloud())
    shape_sym('cin_splash', sets.splash())
    for k in range(3):
        shape_sym('cin_debris_%d' % k, sets.debris(k))
    clip_sym('cin_flames', 10, [film.child(1, 'cin_flames_shape', 1, 10, lambda fr: (
        film.xf(0, 0, 0, 1 + 0.06 * math.sin(fr * 1.3), 0.85 + 0.25 * abs(math.sin(fr * 0.9))), 1.0))],
        'Flames flickering (loops).')
    x, y = at
    g.place('cin_flames', a + 30, b, track=lambda fr: (x, y + 8, 0, 1.6, 1.6),
            alpha=lambda fr: min(1.0, (fr - a - 30) / 12.0))
    for k in range(6):
        s0 = a + 4 + k * 9
        g.place('cin_smoke_cloud', s0, b, track=lambda fr, s0=s0, k=k: (
            x + (k - 2.5) * 22 + (fr - s0) * 0.25 * (k - 2.5), y - 40 - (fr - s0) * 1.2, 0,
            0.7 + (fr - s0) / 40, 0.7 + (fr - s0) / 40), alpha=lambda fr, s0=s0: max(0.0, 0.95 - (fr - s0) / 220))
    g.place('cin_splash', a, a + 60, track=lambda fr: (x, y + 20, 0, 2.0,
                                                      0.2 + 2.8 * min(1, (fr - a) / 12) * (1 - (fr - a) / 70)),
            alpha=lambda fr: max(0.0, 1 - (fr - a) / 60))
    grow = film.keyed([(a, 0.4), (a + 10, 2.6, 'out'), (a + 40, 2.2), (a + 90, 0.9)])
    g.place('cin_fireball', a, a + 90, track=lambda fr: (x + 3 * math.sin(fr), y - 20 * min(1, (fr - a) / 30),
                                                        4 * (fr - a), grow(fr), grow(fr)),
            alpha=lambda fr: 1.0 if fr < a + 50 else max(0.0, 1 - (fr - a - 50) / 40))
    for k in range(9):
        kind = k % 3
        vx = (k - 4) * 2.4 + 0.5
        vy = -10 - (k % 4) * 2.5
        g.place('cin_debris_%d' % kind, a, min(b, a + 60),
                track=lambda fr, vx=vx, vy=vy, k=k: (x + vx * (fr - a), y + vy * (fr - a) + 0.4 * (fr - a) ** 2,
                                                     (fr - a) * (12 + 4 * k), 1.3, 1.3))


# ---- writing --------------------------------------------------------------------

def main():
    subtitle_symbols()
    intro()
    second()
    third()
    SYMBOLS.update(cutscene_rig.SYMBOL_SINK)
    with open(OUT, 'w') as out:
        out.write('{"_note": "The story cutscenes: three films drawn by tools/storyart/make_cutscenes.py.",\n')
        out.write(' "symbols": {\n')
        names = list(SYMBOLS)
        for i, n in enumerate(names):
            out.write('  %s: %s%s\n' % (json.dumps(n), json.dumps(SYMBOLS[n], separators=(',', ':')),
                                       ',' if i + 1 < len(names) else ''))
        out.write(' }\n}\n')


if __name__ == '__main__':
    main()

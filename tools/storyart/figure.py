"""The game's one figure module: every person of the films, the scenes, the
missions and the infiltration is drawn from here, in the house style
(assets/movie/STYLE.md).

- Palette and shapes: the colours and the shape makers of the artwork (the
  infiltration's rig takes its drawing helpers from here too).
- Simple people: a figure as a list of rigid parts (a named child each) in
  person space (feet at 0, 0, facing right, 120 px tall), turned about the
  feet and shifted. A pose track samples that transform at some frames and
  writes tweened keyframes, so a clip moves, falls or runs without a
  keyframe per frame (`person`, `track`, `fall_samples`, ...); `keyed`
  writes the older column clips of the scene casts from whole keyframes.
- The jointed figure (`Look`, `Actor`): a person whose torso, head, arms and
  legs turn at their joints, posed by channels eased from key to key, each
  part a child whose keyframes follow its joint (the films play it through
  `cutscene_rig`).
"""
import importlib.util
import json
import math
import os


def _films_machinery():
    """storyart/film.py (transforms, eases, sampled children), loaded by its
    path: the infiltration, which takes its drawing helpers from here, has a
    film.py of its own."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'film.py')
    spec = importlib.util.spec_from_file_location('storyart_film', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


film = _films_machinery()

SKIN = ['#e0b48a', '#b07a52', '#7a5234']
CLOTH = ['#46525e', '#6b4e3a', '#3e5c45', '#8a6d4a']
DARK = '#1a1a1a'
LIGHT = '#f4f1e8'
DANGER = '#d9483b'
BRASS = '#e8d9a8'
AMBER = '#f2a93b'
STEEL = '#8fa3b8'
DENIM = '#3b4f6b'

# Scene palette (STYLE.md, "Scenes").
SKY_DAY = ['#7fa9cc', '#cfe0ea']
SKY_DUSK = ['#2a3440', '#c9862a']
GRASS, GRASS_DARK = '#4f7a3a', '#3d6030'
WATER, WATER_DEEP = '#3f7ea3', '#2b5a78'
SAND = '#d8c08a'
BRICK, BRICK_DARK = '#8a4a3a', '#6e3a2e'
CONCRETE, CONCRETE_DARK = '#8c8f94', '#6d7075'
WOOD, WOOD_DARK = '#8a6d4a', '#5e4a32'
METAL, METAL_DARK = '#6e7f8f', '#4a5866'
FIRE, FIRE_HOT = '#f2a93b', '#d9483b'
SMOKE = '#5a5f66'
NIGHT, DUSK = '#1b2430', '#2a3440'
GLASS = '#a9c4d6'


def shade(color, k=0.8):
    """The colour '#rrggbb' darkened to k of its brightness."""
    c = color.lstrip('#')
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % (int(r * k), int(g * k), int(b * k))


def rect(x, y, w, h, fill=None, **kw):
    d = dict(type='rect', x=x, y=y, w=w, h=h, **kw)
    if fill is not None:
        d['fill'] = fill
    return d


def rrect(x, y, w, h, r, fill, **kw):
    return dict(type='roundRect', x=x, y=y, w=w, h=h, r=r, fill=fill, **kw)


def ell(x, y, w, h, fill, **kw):
    return dict(type='ellipse', x=x, y=y, w=w, h=h, fill=fill, **kw)


def poly(points, fill, **kw):
    return dict(type='polygon', points=points, fill=fill, **kw)


def line(points, stroke, width=2, **kw):
    return dict(type='line', points=points, stroke=stroke, strokeWidth=width, **kw)


def body_art(torso, legs, extra=()):
    """A standing body from the feet: legs, then the torso over them."""
    return [rect(-16, -42, 14, 42, legs), rect(2, -42, 14, 42, legs),
            rect(-17, -4, 15, 4, DARK), rect(2, -4, 17, 4, DARK),
            rrect(-18, -86, 36, 50, 12, torso)] + list(extra)


def arm_art(cloth, length=36, tool=()):
    """An arm hanging from the shoulder at 0, 0, the hand at 0, length."""
    return [line([0, 0, 0, length], cloth, 7), ell(-4, length - 3, 8, 8, SKIN[0])] + list(tool)


def part(name, symbol, x=0.0, y=0.0, rot=0.0, depth=None, **kw):
    d = dict(name=name, symbol=symbol, x=x, y=y, rot=rot)
    d.update(kw)
    return d


def person(body, head_y=-100, arms=(), props=(), zone='head', damage=False, looks=None):
    """The usual parts: body, arms behind or in front, head, face, hat (or
    the parts `looks` gives instead), and the kill zone `h` (on the head, or
    the body box)."""
    parts = [part('body', body)]
    for a in arms:
        if a.get('behind'):
            parts.append(a)
    if looks is None:
        looks = [part('head', 'target_head_183', 0, head_y), part('face', 'target_face', 0, head_y),
                 part('hat', 'target_hats', 0, head_y - 10)]
    parts += list(looks)
    for a in arms:
        if not a.get('behind'):
            parts.append(a)
    parts += list(props)
    if zone == 'head':
        parts.append(part('h', 'target_zone_head', 0, head_y))
    elif zone == 'body':
        parts.append(part('h', 'target_zone_body', 0, 0))
    if damage:
        parts.append(part('damage', 'target_damage', 0, -60, fromFrame=damage))
    return parts


def turned(x, y, deg):
    """The point (x, y) of person space turned by `deg` about the feet."""
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def carried(p, dx, dy, deg):
    """Where part `p` lies when the figure turns by `deg` about the feet
    and shifts by (dx, dy), to a hundredth of a pixel."""
    rx, ry = turned(p['x'], p['y'], deg)
    return round(rx + dx, 2), round(ry + dy, 2)


def _xf(p, dx, dy, ang, extra):
    x, y = carried(p, dx, dy, ang)
    return x, y, round(p['rot'] + ang + extra.get(p['name'], 0), 2)


def track(parts, samples, frames):
    """Children for `parts`, moved by `samples`: a list of
    (frame, dx, dy, angle, {part: extra turn, or (ex, ey, turn)}). Parts with
    `fromFrame` appear from that frame."""
    children = []
    for depth, p in enumerate(parts, start=1):
        c = dict(depth=depth, symbol=p['symbol'], name=p['name'])
        if p.get('fromFrame'):
            c['from'] = p['fromFrame']
        for k in ('scaleX', 'scaleY', 'alpha', 'visible'):
            if k in p:
                c[k] = p[k]
        start = c.get('from', 1)
        keys = []
        for (f, dx, dy, ang, extra) in samples:
            ex = extra.get(p['name'], 0)
            ox, oy = (0, 0)
            if isinstance(ex, tuple):
                ox, oy, ex = ex
            x, y, r = _xf(p, dx, dy, ang, {p['name']: ex})
            keys.append((f, x + ox, y + oy, r))
        keys = [k for k in keys if k[0] >= start] or [keys[-1]]
        first = keys[0]
        c['x'], c['y'] = first[1], first[2]
        if first[3]:
            c['rotation'] = first[3]
        if p.get('static') or len(keys) == 1:
            children.append(c)
            continue
        c['tween'] = True
        kfs = []
        for i, (f, x, y, r) in enumerate(keys[1:]):
            if f <= start or f > frames:
                continue
            k = dict(frame=f, x=x, y=y, rotation=r)
            if i < len(keys) - 2:
                k['tween'] = True
            kfs.append(k)
        if kfs:
            c['keyframes'] = kfs
        else:
            del c['tween']
        children.append(c)
    return children


def child(depth, symbol, name=None, **kw):
    """A timeline child: depth, symbol, instance name, then its fields."""
    c = {"depth": depth, "symbol": symbol}
    if name:
        c["name"] = name
    c.update(kw)
    return c


def keyed(parts, keyframes=None, x=0, y=0, rotation=0, start_depth=1, frm=None, to=None):
    """Children for `parts` written whole at every keyframe: `keyframes` is
    a list of (frame, dx, dy, turn) about the feet, the first one included
    (the column clips of the scene casts, whose writer folds a keyframe on
    a child's first frame into its top); without keyframes the parts stand
    still at (x, y), turned by `rotation`."""
    out = []
    for d, p in enumerate(parts, start=start_depth):
        c = child(d, p['symbol'], p['name'])
        c["x"], c["y"] = carried(p, x, y, rotation)
        if rotation:
            c["rotation"] = rotation
        if frm:
            c["from"] = frm
        if to:
            c["to"] = to
        if keyframes:
            c["tween"] = True
            kfs = []
            for i, (f, dx, dy, r) in enumerate(keyframes):
                kx, ky = carried(p, dx, dy, r)
                k = {"frame": f, "x": kx, "y": ky, "rotation": r}
                if i + 1 < len(keyframes):
                    k["tween"] = True
                kfs.append(k)
            c["keyframes"] = kfs
        out.append(c)
    return out


# A column person's death as (frame, turn): the jolt back, the fall about the
# feet speeding up, flat on frame 24, the bounce.
FALL_TURNS = [(3, -6), (4, -6), (7, -3.84), (10, 2.64), (13, 13.44), (16, 28.56), (19, 48), (22, 71.76), (24, 90),
              (26, 84), (28, 90)]


def fall_keys(direction=1, lift=18):
    """Keyframes (frame, dx, dy, turn) of that death, falling to the right
    (direction 1) or the left (-1), lifted by `lift` (half the body's width)
    as it turns so it rests on the ground."""
    keys = [(1, 0, 0, 0)]
    for f, r in FALL_TURNS:
        r = r * direction
        keys.append((f, 0, -lift * math.sin(math.radians(abs(r))) if r else 0, r))
    return keys


def still(frames=1):
    return [(1, 0, 0, 0, {})]


def fall_samples(lying=24, side=1, lift=18, start=1, extra_end=None):
    """A death: a jolt back, a fall about the feet that speeds up, a bounce,
    then still (side 1 falls forward to the right, -1 backwards)."""
    s = [(start, 0, 0, 0, {}), (start + 2, 0, 0, -6 * side, {})]
    steps = list(range(start + 3, lying, 3)) + [lying]
    n = len(steps)
    for i, f in enumerate(steps, start=1):
        t = (i / n) ** 2
        ang = -6 * side + (96 * side) * t
        s.append((f, 0, -lift * math.sin(math.radians(abs(ang))), ang, extra_end or {}))
    s.append((lying + 2, 0, -lift * math.sin(math.radians(84)), 84 * side, extra_end or {}))
    s.append((lying + 4, 0, -lift, 90 * side, extra_end or {}))
    return s


def loop_samples(frames, period, amp=2, extra=None):
    """An idle: a breathing bob of `amp` px every `period` frames, the arm
    turns of `extra(phase)` added."""
    s = []
    f = 1
    while f <= frames:
        ph = ((f - 1) % period) / period
        dy = -amp * math.sin(ph * math.pi)
        s.append((f, 0, dy, 0, extra(ph) if extra else {}))
        f += period // 2
    if s[-1][0] != frames:
        s.append((frames, 0, 0, 0, extra(0) if extra else {}))
    return s


def run_samples(frames, start, distance, direction=1, startle=None):
    """An escape: a start (the figure jumps), then a run out of view."""
    s = [(1, 0, 0, 0, {}), (start // 2 + 1, 0, -8, -4 * direction, startle or {}), (start, 0, 0, 0, startle or {})]
    f = start + 6
    while f < frames:
        t = (f - start) / (frames - start)
        bob = -4 if (f // 6) % 2 else 0
        s.append((f, direction * distance * t, bob, 8 * direction, {'armL': 50, 'armR': -50} if (f // 6) % 2 else {'armL': -50, 'armR': 50}))
        f += 6
    s.append((frames, direction * distance, 0, 8 * direction, {}))
    return s


def clip(frames, children=None, art=None, labels=None, sounds=None, note=None):
    d = dict(frames=frames)
    if note:
        d['_note'] = note
    if labels:
        d['labels'] = labels
    if children:
        d['children'] = children
    if art:
        d['art'] = art
    if sounds:
        d['sounds'] = sounds
    return d


def write(path, note, symbols):
    with open(path, 'w') as f:
        json.dump({'_note': note, 'symbols': symbols}, f, indent=1)
        f.write('\n')


# ---- the jointed figure ---------------------------------------------------------
# A look names the clothes, skin and hair of one person and gives the symbols
# of their parts (torso, head, eyes, mouth, upper and lower arm and leg, near
# and far). An Actor plays a look: poses are channels (a lean of the torso,
# the swing of each shoulder, hip, elbow and knee, the head's turn, the eyes
# and the mouth) eased from key to key, walks and runs drive the legs from the
# distance covered, talking moves the mouth and the eyes blink on their own.
# Each part becomes a child whose keyframes follow the joints.
#
# The figure is seen from the side in three-quarter view: the hips at 0, 0 of
# the figure, 120 px from the soles to the crown at scale 1, facing right; the
# near side is the one towards the viewer.

THIGH, SHIN, FOOT = 23.0, 22.0, 3.0
TORSO = 40.0
SHOULDER = 35.0
UPPER_ARM, FOREARM, HAND = 20.0, 17.0, 6.0

CHANNELS = dict(x=0.0, ground=0.0, seat=26.0, sit=0.0, facing=1, scale=1.0, alpha=1.0,
                torso=0.0, neck=0.0, sh_n=4.0, el_n=8.0, sh_f=-4.0, el_f=8.0,
                hip_n=0.0, kn_n=0.0, hip_f=0.0, kn_f=0.0, eyes=1.0, mouth=0.0)
STEPPED = ('facing',)


class Look:
    """Clothes, skin and hair of one person; `kid` draws a child's build."""

    def __init__(self, key, skin, hair, top, legs, shoes=DARK, hair_style='short', shirt=None, tie=None,
                 forearm=None, shin=None, skirt=None, extras=(), kid=False, beard=False, bag=None, mustache=False,
                 head_scale=1.0):
        self.key = key
        self.skin, self.hair, self.top, self.legs, self.shoes = skin, hair, top, legs, shoes
        self.hair_style, self.shirt, self.tie = hair_style, shirt, tie
        self.forearm_color = forearm or top
        self.shin = shin or legs
        self.skirt = skirt
        self.extras = list(extras)
        self.kid = kid
        self.beard = beard
        self.bag = bag
        self.mustache = mustache
        self.head_scale = head_scale

    def sym(self, part):
        return 'cin_%s_%s' % (self.key, part)

    # -- the parts, each in its own joint's space -------------------------------
    def torso(self):
        s = []
        if self.bag:
            s.append(rrect(-21, -38, 11, 26, 4, self.bag))
        s.append(rrect(-11, -44, 23, 49, 9, self.top))
        if self.shirt:
            s.append(poly([3, -41, 12, -41, 8, -26], self.shirt))
        if self.tie:
            s.append(poly([7.5, -39, 9.5, -39, 10, -24, 8, -21, 6.5, -24], self.tie))
        s.append(rect(-11, -3, 23, 4, shade(self.legs, 0.6)))
        s += self.extras
        return s

    def head(self):
        k = self.head_scale
        skin, hair = self.skin, self.hair
        s = [rect(-3.5, -8, 7, 10, shade(skin, 0.85))]
        h = [ell(-10, -33, 22, 27, skin), ell(-3, -22, 15, 13, skin)]
        if self.hair_style == 'long':
            h.insert(0, poly([-12, -28, -10, -34, 2, -37, 10, -31, 4, -27, -4, -26, -4, -6, -14, -6], hair))
        h += [ell(-6.5, -23, 5, 7, shade(skin, 0.85)), poly([10.5, -23, 15, -16, 10.5, -15], shade(skin, 0.9))]
        if self.beard:
            h.append(poly([-4, -20, 2, -14, 10, -12, 13, -12, 12, -9, 6, -8, -1, -10], hair, alpha=0.45))
        if self.mustache:
            h.append(poly([7, -14.5, 14, -14.5, 13, -12.5, 8, -12.5], hair))
        if self.hair_style == 'short':
            h += [poly([-11, -22, -11, -30, -6, -35, 4, -36, 11, -32, 11, -28, 4, -30, -5, -28, -6, -22], hair)]
        elif self.hair_style == 'long':
            h += [poly([-11, -24, -10, -32, -3, -36, 6, -36, 12, -31, 12, -27, 5, -31, -3, -28], hair)]
        elif self.hair_style == 'pigtails':
            h += [poly([-11, -24, -10, -32, -3, -36, 6, -36, 12, -31, 12, -28, 5, -31, -4, -29], hair),
                  ell(-17, -28, 8, 10, hair), rect(-11, -27, 3, 3, '#d9483b')]
        elif self.hair_style == 'bald':
            h += [ell(-2, -34, 10, 4, '#f4f1e8', alpha=0.35)]
        elif self.hair_style == 'curly':
            h += [ell(-12, -37, 12, 12, hair), ell(-4, -39, 12, 11, hair), ell(3, -37, 10, 9, hair),
                  ell(-13, -30, 9, 11, hair)]
        h += [line([3, -24.5, 6.5, -25.2], hair, 1.4), line([9, -25.2, 12.5, -24.5], hair, 1.4)]
        if k != 1:
            h = [_scaled(sh, k, 0, -8) for sh in h]
        return s + h

    def eyes(self):
        return [ell(-3.8, -1.5, 2.6, 3, DARK), ell(1.8, -1.6, 2.8, 3.2, DARK)]

    def mouth(self):
        return [ell(-3, -0.9, 6, 1.8, '#5a2a22')]

    def upper_arm(self, far):
        c = shade(self.top) if far else self.top
        return [rrect(-4.5, -4, 9, UPPER_ARM + 4, 4.5, c)]

    def forearm(self, far):
        c = shade(self.forearm_color) if far else self.forearm_color
        skin = shade(self.skin, 0.9) if far else self.skin
        return [rrect(-4, -3, 8, FOREARM + 1, 4, c), ell(-4.5, FOREARM - 4, 9, 10, skin)]

    def thigh(self, far):
        c = shade(self.legs) if far else self.legs
        return [rrect(-6.5, -5, 13, THIGH + 7, 6.5, c)]

    def shin_part(self, far):
        c = shade(self.shin) if far else self.shin
        shoe = shade(self.shoes) if far else self.shoes
        return [rrect(-5.5, -3, 11, SHIN + 4, 5.5, c), rrect(-6, SHIN - 2, 18, 6, 3, shoe)]

    def skirt_part(self):
        return [poly([-12, -6, 13, -6, 18, 24, -16, 24], self.skirt)]

    def symbols(self):
        """The part symbols of this look: name -> shapes."""
        out = {self.sym('torso'): self.torso(), self.sym('head'): self.head(), self.sym('eyes'): self.eyes(),
               self.sym('mouth'): self.mouth()}
        for far, side in ((False, 'n'), (True, 'f')):
            out[self.sym('uarm_' + side)] = self.upper_arm(far)
            out[self.sym('farm_' + side)] = self.forearm(far)
            out[self.sym('thigh_' + side)] = self.thigh(far)
            out[self.sym('shin_' + side)] = self.shin_part(far)
        if self.skirt:
            out[self.sym('skirt')] = self.skirt_part()
        return out


def _scaled(shape, k, ox, oy):
    """A shape scaled by k about (ox, oy)."""
    s = dict(shape)
    if 'points' in s:
        s['points'] = [round(ox + (v - ox) * k, 2) if i % 2 == 0 else round(oy + (v - oy) * k, 2)
                       for i, v in enumerate(s['points'])]
        if s['type'] == 'line':
            s['strokeWidth'] = round(s.get('strokeWidth', 1) * k, 2)
    else:
        s['x'] = round(ox + (s['x'] - ox) * k, 2)
        s['y'] = round(oy + (s['y'] - oy) * k, 2)
        s['w'] = round(s['w'] * k, 2)
        s['h'] = round(s['h'] * k, 2)
    return s


def gait(ph, run):
    """The limbs at phase `ph` of a step cycle (two steps)."""
    amp = 34 if run else 24
    sw = math.sin(ph)
    return dict(hip_n=amp * sw, hip_f=-amp * sw,
                kn_n=6 + (70 if run else 34) * max(0.0, math.cos(ph)),
                kn_f=6 + (70 if run else 34) * max(0.0, -math.cos(ph)),
                sh_n=-(40 if run else 20) * sw, sh_f=(40 if run else 20) * sw,
                el_n=(80 if run else 14), el_f=(80 if run else 14),
                torso=(12 if run else 3), neck=0.0, eyes=1.0, mouth=0.0)


CYCLES = {}
SYMBOL_SINK = {}


def cycle_symbol(look, period, run, symbols, zoom):
    """The looping clip of one step cycle of `look`, `period` frames long,
    in person space (hips over 0, 0 at the ground line, facing right)."""
    name = '%s_%s%d' % (look.sym('run' if run else 'walk'), '', period)
    if name in CYCLES:
        return name
    a = Actor(look, blink_every=0)
    a.drive(1, period, lambda f, p: p.update(gait(2 * math.pi * (f - 1) / period, run)))
    entries = [e for e in a.plan(1, period) if e[0] != 'hold']
    children, _ = a.emit(entries, 1, lambda f: film.IDENTITY, zoom=zoom)
    symbols[name] = dict(_note='%s of %s, looping.' % ('A run' if run else 'A walk', look.key), frames=period,
                         children=children)
    CYCLES[name] = True
    return name


def leg_reach(hip, knee):
    a = math.radians(hip)
    b = math.radians(hip - knee)
    return THIGH * math.cos(a) + SHIN * math.cos(b)


class Actor:
    """One person's performance: channels keyed over frames, with walks,
    talk and blinks laid over them."""

    def __init__(self, look, blink_every=170, blink_offset=0, **start):
        self.look = look
        self.points = {k: [] for k in CHANNELS}
        self.walks = []
        self.talks = []
        self.blink_every, self.blink_offset = blink_every, blink_offset
        self.holds = []
        self.drivers = []
        self.hidden = ()
        self.symbols = SYMBOL_SINK
        self._cache = {}
        self._joints = {}
        if start:
            self.key(1, **start)

    def key(self, frame, ease='io', **values):
        for k, v in values.items():
            self.points[k].append((frame, v, ease))
            self.points[k].sort(key=lambda p: p[0])
        self._cache.clear()
        self._joints.clear()
        return self

    def walk(self, f0, f1, x0, x1, run=False, ease='lin', stride=None, cycle=True):
        """Walks (or runs) from x0 to x1 over f0..f1 at an even pace; sets
        `x` and `facing` for those frames. With `cycle` the steps are one
        looping clip of the look (cycle_symbol) moved along; else the legs
        step with the distance covered and the other channels play on."""
        period = None
        if cycle:
            scale = self.channel('scale', f0)
            per_frame = abs(x1 - x0) / max(1, f1 - f0) / scale
            period = max(12, int(round((stride or (52.0 if run else 64.0)) / max(per_frame, 0.3) / 4.0)) * 4)
            ease = 'lin'
        self.walks.append((f0, f1, x0, x1, run, ease, stride, period))
        self.key(f0, ease=ease, x=x0)
        self.key(f1, x=x1)
        self.key(f0, facing=1 if x1 >= x0 else -1)
        return self

    def talk(self, f0, f1, seed=0):
        self.talks.append((f0, f1, seed))
        self._cache.clear()
        self._joints.clear()
        return self

    def hold(self, symbol, f0, f1, hand='n', dx=0.0, dy=0.0, rot=0.0, name=None, scale=1.0):
        """A prop in the near or far hand ('n', 'f'), or on the head
        (hand='head'), over f0..f1."""
        self.holds.append(dict(symbol=symbol, f0=f0, f1=f1, hand=hand, dx=dx, dy=dy, rot=rot, name=name,
                               scale=scale))
        return self

    def drive(self, f0, f1, fn):
        """Over f0..f1 `fn(f, pose)` changes the pose (to ride in a boat)."""
        self.drivers.append((f0, f1, fn))
        return self

    def channel(self, k, f):
        pts = self.points[k]
        if not pts:
            return CHANNELS[k]
        if k in STEPPED:
            # Until its first key a stepped channel keeps its default.
            v = CHANNELS[k]
            for p in pts:
                if p[0] <= f:
                    v = p[1]
            return v
        if f <= pts[0][0]:
            return pts[0][1]
        for (f0, v0, e), (f1, v1, _) in zip(pts, pts[1:]):
            if f < f1:
                if f1 == f0:
                    continue
                return v0 + (v1 - v0) * film.ease(e, (f - f0) / (f1 - f0))
        return pts[-1][1]

    def pose(self, f):
        if f in self._cache:
            return self._cache[f]
        p = {k: self.channel(k, f) for k in CHANNELS}
        for (f0, f1, x0, x1, run, e, stride, period) in self.walks:
            if period and f0 <= f <= f1:
                p.update(gait(2 * math.pi * (f - f0) / period, run))
            elif not period and f0 - 6 <= f <= f1 + 6:
                w = min(1.0, (f - f0 + 6) / 6.0, (f1 + 6 - f) / 6.0)
                dist = abs(self.channel('x', min(max(f, f0), f1)) - x0) / max(p['scale'], 1e-6)
                cyc = stride or (52.0 if run else 64.0)
                for k, v in gait(2 * math.pi * dist / cyc, run).items():
                    p[k] = p[k] * (1 - w) + v * w
        for (f0, f1, seed) in self.talks:
            if f0 <= f <= f1:
                t = f - f0
                open_ = 0.5 + 0.5 * math.sin(t * 0.9 + seed) * math.sin(t * 0.23 + 1.3 * seed)
                p['mouth'] = max(p['mouth'], abs(open_)) if t < f1 - f0 - 2 else p['mouth']
        for (f0, f1, fn) in self.drivers:
            if f0 <= f <= f1:
                fn(f, p)
        if self.blink_every:
            b = (f + self.blink_offset) % self.blink_every
            if b < 5:
                p['eyes'] = min(p['eyes'], [0.5, 0.12, 0.12, 0.5, 0.9][b])
        self._cache[f] = p
        return p

    # -- joints ---------------------------------------------------------------
    def joints(self, f):
        """Part name -> matrix in world space, in drawing order, and the pose."""
        if f in self._joints:
            return self._joints[f]
        p = self.pose(f)
        s = p['scale']
        stand = max(leg_reach(p['hip_n'], p['kn_n']), leg_reach(p['hip_f'], p['kn_f'])) + FOOT
        lift = p['sit'] * p['seat'] + (1 - p['sit']) * stand
        base = film.xf(p['x'], p['ground'] - lift * s, 0, s * p['facing'], s)
        torso = film.mul(base, film.xf(0, 0, p['torso']))
        head = film.mul(torso, film.xf(0, -TORSO, p['neck']))
        out = []

        def arm(side, dx):
            sh = film.mul(torso, film.xf(dx, -SHOULDER, -p['sh_' + side]))
            fo = film.mul(sh, film.xf(0, UPPER_ARM, -p['el_' + side]))
            return sh, fo

        def leg(side, dx):
            th = film.mul(base, film.xf(dx, 0, -p['hip_' + side]))
            sn = film.mul(th, film.xf(0, THIGH, p['kn_' + side]))
            return th, sn

        uf, ff = arm('f', -2)
        tf, sf = leg('f', -2)
        tn, sn = leg('n', 2)
        un, fn = arm('n', 2)
        out += [('uarm_f', uf), ('farm_f', ff), ('thigh_f', tf), ('shin_f', sf), ('torso', torso),
                ('thigh_n', tn), ('shin_n', sn)]
        if self.look.skirt:
            out.append(('skirt', film.mul(base, film.xf(0, 0, -(p['hip_n'] + p['hip_f']) * 0.25))))
        k = self.look.head_scale
        out += [('head', head),
                ('eyes', film.mul(head, film.xf(7.5 * k, -8 - 12 * k, 0, 1, max(0.08, p['eyes'])))),
                ('mouth', film.mul(head, film.xf(9 * k, -8 - 3.5 * k, 0, 1, 0.7 + 2.6 * p['mouth']))),
                ('uarm_n', un), ('farm_n', fn)]
        self._joints[f] = (out, p)
        return out, p

    def hand(self, f, side='n'):
        for name, m in self.joints(f)[0]:
            if name == 'farm_' + side:
                return film.mul(m, film.xf(0, FOREARM + 1))
        raise KeyError(side)

    def plan(self, frm, to, swaps=None):
        """(part, f0, f1, symbol, instance name) of every child, in drawing
        order: each part over frm..to, but where `swaps` gives it another
        symbol (or None: left out) for a range. Held props follow the near
        forearm (or the head)."""
        swaps = dict(swaps or {})
        cycles = [(max(w[0], frm), min(w[1], to), w) for w in self.walks if w[7] and w[0] <= to and w[1] >= frm]
        out = []
        for part in [n for n, _ in self.joints(frm)[0]]:
            ranges = [(frm, to, self.look.sym(part), None)]
            if part in self.hidden:
                ranges = []
            swaps[part] = list(swaps.get(part, [])) + [(a, b, None, None) for (a, b, _) in cycles]
            for (f0, f1, sym, nm) in swaps.get(part, []):
                new = []
                for (a, b, s0, n0) in ranges:
                    if f1 < a or f0 > b:
                        new.append((a, b, s0, n0))
                        continue
                    if a < f0:
                        new.append((a, f0 - 1, s0, n0))
                    if sym:
                        new.append((max(a, f0), min(b, f1), sym, nm))
                    if f1 < b:
                        new.append((f1 + 1, b, s0, n0))
                ranges = new
            out += [(part, a, b, sym, nm) for (a, b, sym, nm) in sorted(ranges)]
            if part in ('farm_n', 'farm_f'):
                out += [('hold', dict(h, f0=max(h['f0'], frm), f1=min(h['f1'], to))) for h in self.holds
                        if h['hand'] == part[-1] and h['f0'] <= to and h['f1'] >= frm]
        out += [('hold', dict(h, f0=max(h['f0'], frm), f1=min(h['f1'], to))) for h in self.holds
                if h['hand'] == 'head' and h['f0'] <= to and h['f1'] >= frm]
        out += [('cycle', a, b, w) for (a, b, w) in cycles]
        return out

    def look_parts(self):
        return [n for n, _ in self.joints(1)[0]]

    def emit(self, entries, depth, outer, zoom=1.0):
        """Children for plan entries from `depth` up; `outer(f)` is the
        matrix of the space the world is drawn in."""
        children = []
        hint = zoom * max(abs(v) for _, v, _ in self.points['scale']) if self.points['scale'] else zoom

        def track(part):
            def t(f):
                for n, m in self.joints(f)[0]:
                    if n == part:
                        return film.mul(outer(f), m), self.pose(f)['alpha']
            return t

        for e in entries:
            if e[0] == 'cycle':
                _, a, b, w = e
                sym = cycle_symbol(self.look, w[7], w[4], self.symbols, hint)

                def t(f, w=w):
                    p = self.pose(f)
                    s = p['scale']
                    m = film.xf(p['x'], p['ground'], 0, s * p['facing'], s)
                    return film.mul(outer(f), m), p['alpha']
                children.append(film.child(depth, sym, a, b, t, scale_hint=hint))
            elif e[0] == 'hold':
                children.append(self._held(e[1], depth, outer, hint))
            else:
                part, a, b, sym, nm = e
                children.append(film.child(depth, sym, a, b, track(part), name=nm, scale_hint=hint))
            depth += 1
        return children, depth

    def _held(self, h, depth, outer, hint):
        def t(f):
            if h['hand'] == 'head':
                base = dict(self.joints(f)[0])['head']
            else:
                base = self.hand(f, h['hand'])
            m = film.xf(h['dx'], h['dy'], h['rot'], h['scale'], h['scale'])
            return film.mul(outer(f), film.mul(base, m)), self.pose(f)['alpha']
        return film.child(depth, h['symbol'], max(h['f0'], 1), h['f1'], t, name=h['name'], scale_hint=hint)


SKIN1, SKIN2, SKIN3 = SKIN

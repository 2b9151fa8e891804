"""The game's one figure module: every person of the films, the scenes, the
missions and the infiltration is drawn from here, in the house style
(assets/movie/STYLE.md).

- Palette and shapes: the colours and the shape makers of the artwork (the
  infiltration's rig takes its drawing helpers from here too).
- Simple people: a figure as a list of rigid parts (a named child each) in
  person space (feet at 0, 0, facing right, 120 px tall), turned about the
  feet and shifted. A pose track samples that transform at some frames and
  writes tweened keyframes, so a clip moves, falls or runs without a
  keyframe per frame (`person`, `track`, `fall_samples`, ...).
- The jointed figure (`Look`, `Actor`): a person whose torso, head, arms and
  legs turn at their joints, posed by channels eased from key to key, each
  part a child whose keyframes follow its joint (the films play it through
  `cutscene_rig`).
- Flat pictures: `Actor.flattened` draws a posed figure as plain shapes, for
  a picture that shows a person without clips (the objective card's).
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
# The films see the figure from the side in three-quarter view; a mission's
# people are seen as a sniper sees them, their chest towards him (a look's
# `view`: 'side', 'three_quarter' or 'front'). The figure's `x` and `ground`
# are its registration point, under the feet (the hips stand the legs' length
# above it, or sit `seat` above it), 120 px from the soles to the crown at
# scale 1, facing right; the near side is the one towards the viewer.

THIGH, SHIN, FOOT = 23.0, 22.0, 3.0
TORSO = 40.0
SHOULDER = 35.0
UPPER_ARM, FOREARM, HAND = 20.0, 17.0, 6.0

# `turn` tips the whole figure about its registration point (a fall);
# `head_facing` -1 turns the head to look the other way; a mission person's
# feet stay level with the ground but for the ankles' turns `ank_n`, `ank_f`;
# `rise` lifts the torso and all it carries off the hips (a breath).
CHANNELS = dict(x=0.0, ground=0.0, seat=26.0, sit=0.0, facing=1, scale=1.0, alpha=1.0,
                torso=0.0, neck=0.0, sh_n=4.0, el_n=8.0, sh_f=-4.0, el_f=8.0,
                hip_n=0.0, kn_n=0.0, hip_f=0.0, kn_f=0.0, eyes=1.0, mouth=0.0, turn=0.0, head_facing=1,
                ank_n=0.0, ank_f=0.0, rise=0.0)
STEPPED = ('facing', 'head_facing')

# Where the shoulders and the hips sit (near, far) across the torso, by view.
BUILDS = {'side': dict(shoulders=(2, -2), hips=(2, -2)),
          'three_quarter': dict(shoulders=(6, -7), hips=(4, -4)),
          'front': dict(shoulders=(16, -16), hips=(6, -6))}
# A head with the game's looks: the neck is the look's, the head, face and
# hat the symbols the game dresses (STYLE.md, People), the hat 10 px over
# the head's centre.
LOOKS_HEAD = {'head': 'target_head_183', 'face': 'target_face', 'hat': 'target_hats'}
HEAD_CENTRE = -19.0


class Look:
    """Clothes, skin and hair of one person; `kid` draws a child's build."""

    def __init__(self, key, skin, hair, top, legs, shoes=DARK, hair_style='short', shirt=None, tie=None,
                 forearm=None, shin=None, skirt=None, extras=(), kid=False, beard=False, bag=None, mustache=False,
                 head_scale=1.0, prefix='cin', view='side', head='drawn', names=None):
        """`prefix` and `key` name the part symbols (prefix_key_part);
        `view` is 'side' (the films), 'three_quarter' or 'front'; `head` is
        'drawn' (the look's own head, eyes and mouth) or 'looks' (the game's
        head, face and hat symbols on a neck); `names` gives parts instance
        names (a mission person's torso is `body`)."""
        self.key = key
        self.prefix, self.view, self.head_kind = prefix, view, head
        self.shoulders, self.hips = BUILDS[view]['shoulders'], BUILDS[view]['hips']
        self.names = dict(names or {})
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
        return '%s_%s_%s' % (self.prefix, self.key, part)

    def part_symbol(self, part):
        """The symbol a part of the figure shows."""
        if self.head_kind == 'looks' and part in LOOKS_HEAD:
            return LOOKS_HEAD[part]
        return self.sym(part)

    def head_parts(self):
        """The head's parts, back to front, each with its place (x, y) in
        the head joint's space, or None for the eyes and the mouth, which
        the eyes' and mouth's channels open and shut."""
        if self.head_kind == 'looks':
            return [('neck', (0, 0)), ('head', (0, HEAD_CENTRE)), ('face', (0, HEAD_CENTRE)),
                    ('hat', (0, HEAD_CENTRE - 10))]
        return [('head', (0, 0)), ('eyes', None), ('mouth', None)]

    # -- the parts, each in its own joint's space -------------------------------
    def torso(self):
        if self.view != 'side':
            return self.chest()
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

    def chest(self):
        """The torso turned towards the viewer: the chest, its far side in
        shade, the shirt's collar and the tie at the neck, the belt."""
        top, dark = self.top, shade(self.top, 0.86)
        if self.view == 'front':
            x0, w, mid = -14.0, 28.0, 0.0
            s = [rrect(x0, -44, w, 49, 11, top), rrect(x0, -40, 6, 42, 3, dark, alpha=0.6),
                 rrect(x0 + w - 6, -40, 6, 42, 3, dark, alpha=0.6)]
        else:
            x0, w, mid = -12.0, 27.0, 4.0
            s = [rrect(x0, -44, w, 49, 10, top), rrect(x0, -41, 9, 44, 4, dark)]
        if self.shirt:
            s.append(poly([mid - 5, -43, mid + 5, -43, mid, -33], self.shirt))
        else:
            s.append(ell(mid - 5, -46, 10, 5, shade(self.skin, 0.85)))
        if self.tie:
            s.append(poly([mid - 1, -41, mid + 1, -41, mid + 1.6, -27, mid, -24, mid - 1.6, -27], self.tie))
        s.append(line([mid, -33, mid, -4], shade(top, 0.7), 0.8))
        s.append(rect(x0, -3, w, 4, shade(self.legs, 0.6)))
        s += self.extras
        return s

    def neck(self):
        return [rect(-3.5, -8, 7, 10, shade(self.skin, 0.85))]

    def head(self):
        if self.view == 'front':
            return self.front_head()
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

    def front_head(self):
        """A head facing the viewer (the same hair styles, seen from the front)."""
        skin, hair = self.skin, self.hair
        h = [rect(-3.5, -8, 7, 10, shade(skin, 0.85)), ell(-12.5, -24, 5, 8, shade(skin, 0.85)),
             ell(7.5, -24, 5, 8, shade(skin, 0.85)), ell(-10.5, -34, 21, 29, skin),
             poly([0, -21, 2, -15, -2, -15], shade(skin, 0.88))]
        if self.beard:
            h.append(poly([-9, -18, -6, -10, 0, -7, 6, -10, 9, -18, 6, -13, -6, -13], hair, alpha=0.45))
        if self.mustache:
            h.append(poly([-4, -13.5, 4, -13.5, 3.5, -11.8, -3.5, -11.8], hair))
        if self.hair_style == 'bald':
            h.append(ell(-4, -34, 8, 4, '#f4f1e8', alpha=0.35))
        elif self.hair_style == 'curly':
            h += [ell(-12, -38, 12, 12, hair), ell(-5, -40, 11, 10, hair), ell(1, -38, 12, 12, hair),
                  ell(-13, -31, 7, 10, hair), ell(6, -31, 7, 10, hair)]
        else:
            h.append(poly([-11, -22, -11, -31, -6, -36, 6, -36, 11, -31, 11, -22, 8, -29, -8, -29], hair))
            if self.hair_style in ('long', 'pigtails'):
                h += [rect(-12.5, -28, 4, 20, hair), rect(8.5, -28, 4, 20, hair)]
        h += [line([-6.5, -25, -2.5, -25.5], hair, 1.4), line([2.5, -25.5, 6.5, -25], hair, 1.4)]
        return h

    def eye_place(self):
        """The eyes' and the mouth's places in the head joint's space."""
        k = self.head_scale
        if self.view == 'front':
            return (0, -8 - 12 * k), (0, -8 - 3.5 * k)
        return (7.5 * k, -8 - 12 * k), (9 * k, -8 - 3.5 * k)

    def eyes(self):
        if self.view == 'front':
            return [ell(-5.4, -1.5, 2.8, 3.1, DARK), ell(2.6, -1.5, 2.8, 3.1, DARK)]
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
        if self.view != 'side':
            return [rrect(-5.5, -3, 11, SHIN + 4, 5.5, c)]
        return [rrect(-5.5, -3, 11, SHIN + 4, 5.5, c), rrect(-6, SHIN - 2, 18, 6, 3, shoe)]

    def foot(self, far):
        """A shoe from the ankle at 0, 0, level with the ground (a mission
        person's feet turn at the ankle)."""
        shoe = shade(self.shoes) if far else self.shoes
        if self.view == 'front':
            return [rrect(-5.5, -2, 11, 6, 3, shoe)]
        return [rrect(-5.5, -2, 16, 6, 3, shoe), rect(-4.5, 3, 14, 1, shade(shoe, 0.6))]

    def skirt_part(self):
        return [poly([-12, -6, 13, -6, 18, 24, -16, 24], self.skirt)]

    def symbols(self):
        """The part symbols of this look: name -> shapes."""
        out = {self.sym('torso'): self.torso()}
        if self.head_kind == 'looks':
            out[self.sym('neck')] = self.neck()
        else:
            out.update({self.sym('head'): self.head(), self.sym('eyes'): self.eyes(), self.sym('mouth'): self.mouth()})
        for far, side in ((False, 'n'), (True, 'f')):
            out[self.sym('uarm_' + side)] = self.upper_arm(far)
            out[self.sym('farm_' + side)] = self.forearm(far)
            out[self.sym('thigh_' + side)] = self.thigh(far)
            out[self.sym('shin_' + side)] = self.shin_part(far)
            if self.view != 'side':
                out[self.sym('foot_' + side)] = self.foot(far)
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
        self.rhythms = []
        self.hidden = ()
        # The far arm drawn over the torso (a person facing the viewer who
        # holds something in front of his chest with both hands).
        self.far_arm_in_front = False
        self.symbols = SYMBOL_SINK
        self._cache = {}
        self._joints = {}
        if start:
            self.key(1, **start)

    def key(self, frame, ease='io', **values):
        """Keys channels at `frame` (a later key of a channel on the same
        frame takes the place of the earlier one)."""
        for k, v in values.items():
            self.points[k] = [q for q in self.points[k] if q[0] != frame] + [(frame, v, ease)]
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

    def hold(self, symbol, f0, f1, hand='n', dx=0.0, dy=0.0, rot=0.0, name=None, scale=1.0, below=False,
             fly=None):
        """A prop in the near or far hand ('n', 'f'), or on a part ('head',
        'torso', ...; drawn over the whole figure), or still in the clip's
        space (hand=None: a seat, a zone that keeps still), over f0..f1,
        placed at (dx, dy, rot) in that space (`rot` may be a function of
        the frame: a prop that turns in the hand). `scale` is a number or
        (scaleX, scaleY); `below` draws it under the figure. `fly` =
        (frame, (x, y, rot), frames, height): from that frame the prop
        leaves the hand and flies in an arc `height` high to (x, y, rot) of
        the clip's space, where it lies from `frames` later."""
        self.holds.append(dict(symbol=symbol, f0=f0, f1=f1, hand=hand, dx=dx, dy=dy, rot=rot, name=name,
                               scale=scale, below=below, fly=fly))
        return self

    def rhythm(self, beats):
        """On the frames from the first of `beats` to the last every part
        keeps a key only on the beats, straight tweens between (the beat of
        the deaths: a key every third frame)."""
        self.rhythms.append(sorted(beats))
        return self

    def drive(self, f0, f1, fn):
        """Over f0..f1 `fn(f, pose)` changes the pose (to ride in a boat);
        poses worked out before are worked out again."""
        self.drivers.append((f0, f1, fn))
        self._cache.clear()
        self._joints.clear()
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
        if p['turn']:
            base = film.mul(film.xf(p['x'], p['ground'], p['turn']), film.xf(0, -lift * s, 0, s * p['facing'], s))
        else:
            base = film.xf(p['x'], p['ground'] - lift * s, 0, s * p['facing'], s)
        torso = film.mul(base, film.xf(0, -p['rise'], p['torso']) if p['rise'] else film.xf(0, 0, p['torso']))
        head = film.mul(torso, film.xf(0, -TORSO, p['neck']))
        if p['head_facing'] != 1:
            head = film.mul(head, film.xf(0, 0, 0, p['head_facing'], 1))
        out = []

        def arm(side, dx):
            sh = film.mul(torso, film.xf(dx, -SHOULDER, -p['sh_' + side]))
            fo = film.mul(sh, film.xf(0, UPPER_ARM, -p['el_' + side]))
            return sh, fo

        def leg(side, dx):
            th = film.mul(base, film.xf(dx, 0, -p['hip_' + side]))
            sn = film.mul(th, film.xf(0, THIGH, p['kn_' + side]))
            return th, sn

        look = self.look

        def foot(shin, side):
            """Level with the ground at the ankle, turned by the ankle's channel."""
            ankle = film.mul(shin, film.xf(0, SHIN))
            a, b, c, d, _, _ = film.mul(base, film.xf(0, 0, p['ank_' + side]))
            return [('foot_' + side, (a, b, c, d, ankle[4], ankle[5]))] if look.view != 'side' else []

        uf, ff = arm('f', look.shoulders[1])
        tf, sf = leg('f', look.hips[1])
        tn, sn = leg('n', look.hips[0])
        un, fn = arm('n', look.shoulders[0])
        far_arm = [('uarm_f', uf), ('farm_f', ff)]
        out += ([] if self.far_arm_in_front else far_arm) + [('thigh_f', tf), ('shin_f', sf)] + foot(sf, 'f')
        out += [('torso', torso), ('thigh_n', tn), ('shin_n', sn)] + foot(sn, 'n')
        out += far_arm if self.far_arm_in_front else []
        if look.skirt:
            out.append(('skirt', film.mul(base, film.xf(0, 0, -(p['hip_n'] + p['hip_f']) * 0.25))))
        (ex, ey), (mx, my) = look.eye_place()
        for part, at in look.head_parts():
            if part == 'eyes':
                out.append((part, film.mul(head, film.xf(ex, ey, 0, 1, max(0.08, p['eyes'])))))
            elif part == 'mouth':
                out.append((part, film.mul(head, film.xf(mx, my, 0, 1, 0.7 + 2.6 * p['mouth']))))
            elif at == (0, 0):
                out.append((part, head))
            else:
                out.append((part, film.mul(head, film.xf(*at))))
        out += [('uarm_n', un), ('farm_n', fn)]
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
        symbol (or None: left out) for a range. Held props follow their
        forearm; props on other parts come over the figure, and those
        `below` under it."""
        swaps = dict(swaps or {})
        cycles = [(max(w[0], frm), min(w[1], to), w) for w in self.walks if w[7] and w[0] <= to and w[1] >= frm]

        def held(test):
            return [('hold', dict(h, f0=max(h['f0'], frm), f1=min(h['f1'], to))) for h in self.holds
                    if test(h) and h['f0'] <= to and h['f1'] >= frm]
        out = held(lambda h: h['below'])
        for part in [n for n, _ in self.joints(frm)[0]]:
            ranges = [(frm, to, self.look.part_symbol(part), self.look.names.get(part))]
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
                out += held(lambda h: not h['below'] and h['hand'] == part[-1])
        out += held(lambda h: not h['below'] and h['hand'] not in ('n', 'f'))
        out += [('cycle', a, b, w) for (a, b, w) in cycles]
        return out

    def look_parts(self):
        return [n for n, _ in self.joints(1)[0]]

    def flattened(self, f=1, art=None, outer=film.IDENTITY):
        """The figure on frame f as plain shapes in the space its clip is
        placed in by `outer` (a matrix): every part's shapes, and every held
        prop's (`art` gives them by symbol), placed as the clip's children
        are on that frame, back to front. A small picture of the person (a
        HUD's) drawn from the same rig as its clips; a part that neither the
        look nor `art` draws (the game's head, a zone, a walk's cycle clip)
        is left out."""
        drawn = dict(self.look.symbols())
        drawn.update(art or {})
        children, _ = self.emit(self.plan(f, f), 1, lambda _: outer)
        out = []
        for c in children:
            m = film.xf(c.get('x', 0.0), c.get('y', 0.0), c.get('rotation', 0.0), c.get('scaleX', 1.0),
                        c.get('scaleY', 1.0))
            out += [_carried_shape(s, m) for s in drawn.get(c['symbol'], ())]
        return out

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
            return self._beat(t)

        for e in entries:
            if e[0] == 'cycle':
                _, a, b, w = e
                sym = cycle_symbol(self.look, w[7], w[4], self.symbols, hint)

                def t(f, w=w):
                    p = self.pose(f)
                    s = p['scale']
                    m = film.xf(p['x'], p['ground'], 0, s * p['facing'], s)
                    return film.mul(outer(f), m), p['alpha']
                children.append(film.child(depth, sym, a, b, self._beat(t), scale_hint=hint))
            elif e[0] == 'hold':
                children.append(self._held(e[1], depth, outer, hint))
            else:
                part, a, b, sym, nm = e
                children.append(film.child(depth, sym, a, b, track(part), name=nm, scale_hint=hint))
            depth += 1
        return children, depth

    def _held(self, h, depth, outer, hint):
        sx, sy = _scales(h)

        def local(f):
            """The prop's matrix in the figure's space."""
            if h['hand'] in ('n', 'f'):
                base = self.hand(f, h['hand'])
            elif h['hand'] is None:
                base = film.IDENTITY
            else:
                base = dict(self.joints(f)[0])[h['hand']]
            return film.mul(base, film.xf(h['dx'], h['dy'], _turn(h, f), sx, sy))

        def t(f):
            mat = local(f)
            if h['fly'] and f > h['fly'][0]:
                at, (x1, y1, r1), n, height = h['fly']
                x0, y0, r0, fx, fy = film.decompose(local(at))
                u = min(1.0, (f - at) / n)
                mat = film.xf(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u - 4 * height * u * (1 - u), r0 + (r1 - r0) * u,
                              fx, fy)
            return film.mul(outer(f), mat), self.pose(f)['alpha']
        return film.child(depth, h['symbol'], max(h['f0'], 1), h['f1'], self._beat(t), name=h['name'],
                          scale_hint=hint)

    def _beat(self, track):
        """`track` held to the rhythms: within one, the values on the frames
        between two beats lie on the straight line between the beats'."""
        if not self.rhythms:
            return track

        def t(f):
            for beats in self.rhythms:
                if beats[0] < f < beats[-1] and f not in beats:
                    fa = max(b for b in beats if b < f)
                    fb = min(b for b in beats if b > f)
                    (ma, aa), (mb, ab) = track(fa), track(fb)
                    u = (f - fa) / (fb - fa)
                    xa, ya, ra, sxa, sya = film.decompose(ma)
                    xb, yb, rb, sxb, syb = film.decompose(mb)
                    rb = ra + (rb - ra + 180) % 360 - 180
                    return (film.xf(xa + (xb - xa) * u, ya + (yb - ya) * u, ra + (rb - ra) * u,
                                    sxa + (sxb - sxa) * u, sya + (syb - sya) * u), aa + (ab - aa) * u)
            return track(f)
        return t


SKIN1, SKIN2, SKIN3 = SKIN


# ---- mission people ---------------------------------------------------------------
# A mission's person is the jointed figure in person space (feet at 0, 0, the
# registration point; facing left is the container's scaleX -1), seen from
# the front or three-quarter, each state clip (idle, alert, escape, death,
# ...) one Person whose channels are keyed, then written as children with
# keyframes. Its torso is the child `body`; a look with the game's looks
# carries `head`, `face` and `hat` on its head joint; hit zones and props are
# children that follow a joint (or stand still in person space).

# What every mission person's parts are called, for the code and the tests
# that find them by name.
MISSION_NAMES = {'torso': 'body', 'head': 'head', 'face': 'face', 'hat': 'hat'}
# The boxes (x, y, w, h) the zone symbols cover at scale 1.
ZONE_BOXES = {'target_zone_body': (-18, -114, 36, 114), 'target_zone_head': (-12, -14, 24, 28),
              'target_zone_accident': (-14, -14, 28, 28)}
# (x0, y0, x1, y1) of the game's head, which the looks' faces and hats dress.
GAME_PART_EXTENTS = {'target_head_183': (-12, -14, 12, 14)}
# A hold's last frame for "to the clip's end".
END = 10 ** 6
# How deep a player's scope looks at a person: the children keep within a
# fraction of a pixel of the figure's path at that magnification.
MISSION_ZOOM = 4.0

STAND = dict(sit=0.0, torso=0.0, neck=0.0, sh_n=6.0, el_n=12.0, sh_f=-5.0, el_f=10.0,
             hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0)
SIT = dict(sit=1.0, torso=0.0, neck=0.0, sh_n=10.0, el_n=40.0, sh_f=4.0, el_f=50.0,
           hip_n=72.0, kn_n=100.0, hip_f=66.0, kn_f=96.0)
# Where a lying figure's legs rest: turned so the feet touch the ground.
LIE = dict(sit=0.0, torso=0.0, neck=4.0, sh_n=4.0, el_n=12.0, sh_f=-6.0, el_f=14.0,
           hip_n=9.0, kn_n=4.0, hip_f=7.0, kn_f=6.0)
DUCK = dict(sit=0.0, torso=28.0, neck=24.0, sh_n=165.0, el_n=75.0, sh_f=150.0, el_f=85.0,
            hip_n=105.0, kn_n=135.0, hip_f=95.0, kn_f=130.0)


def _lying(pose, side):
    """A lying pose for a fall to `side`: its limbs turned towards the
    ground; face down, the toes point along the legs."""
    end = dict(LIE if pose is None else pose)
    for k in ('hip_n', 'hip_f', 'sh_n', 'sh_f'):
        end[k] *= side
    if side > 0:
        end.update(ank_n=80.0, ank_f=80.0)
    return end


def mission_look(key, skin, hair, top, legs, view='three_quarter', head='drawn', **kw):
    """The look of a mission person: its parts are the symbols
    target_<key>_<part>, its torso is named `body` (and its head, face and
    hat `head`, `face`, `hat`); `head='looks'` gives it the game's head, face
    and hat, which the game dresses, on a neck of its skin."""
    return Look(key, skin, hair, top, legs, prefix='target', view=view, head=head, names=MISSION_NAMES, **kw)


def half_width(look):
    """Half the drawn torso's width: how far a lying figure's spine lies
    over the ground."""
    return {'side': 11.5, 'three_quarter': 13.5, 'front': 14.0}[look.view]


class Person(Actor):
    """One state clip of a mission person: an Actor standing (or sitting
    on a seat `seat` high) at its registration point, with ready motions."""

    def __init__(self, look, pose=None, blink_every=170, blink_offset=60, seat=None, **start):
        values = dict(STAND if pose is None else pose)
        if seat is not None:
            values['seat'] = seat
        values.update(start)
        super().__init__(look, blink_every=blink_every, blink_offset=blink_offset, **values)

    def base(self, f):
        """The keyed channels at frame f (before the motions laid over them)."""
        return {k: self.channel(k, f) for k in CHANNELS}

    def pose_to(self, f, pose, ease='io', **more):
        """Keys `pose` (a dict of channels, such as SIT) and `more` at f."""
        values = dict(pose)
        values.update(more)
        return self.key(f, ease=ease, **values)

    # -- ready motions ----------------------------------------------------------
    def idle(self, f0, f1, breaths=1, shifts=1, amount=1.0, shift_frames=14, lean=1.0):
        """Breathes (the body over the hips rises and settles) `breaths`
        times and shifts the weight from foot to foot (seated: leans back
        and forth) `shifts` times from f0 to f1, so a clip that loops from
        f1 to f0 loops without a jump. A breath only moves the parts, which
        the renderer copies from their pictures; the parts turn only while
        the weight shifts, over `shift_frames` frames, and hold between.
        `lean` scales how far the torso leans with the shift: with 0 only
        the legs turn and the body over them only moves (in a crowd, each
        part that turns is drawn anew that frame)."""
        span = float(f1 - f0)
        seg = span / (2 * shifts)
        t = min(shift_frames, seg / 2)
        # The weight: from the middle onto one foot, the other, ..., back.
        points, prev = [(f0, 0.0)], 0.0
        for k in range(2 * shifts):
            side = 1.0 if k % 2 == 0 else -1.0
            points += [(f0 + k * seg, prev), (f0 + k * seg + t, side)]
            prev = side
        points += [(f1 - t, prev), (f1, 0.0)]
        weight = film.keyed(points)

        def lay(f, p):
            p['rise'] += 0.7 * amount * (1 - math.cos(2 * math.pi * (f - f0) / span * breaths))
            w = weight(f) * amount
            if p['sit'] < 0.5:
                p['x'] += 1.6 * w
                p['hip_n'] -= 1.9 * w
                p['hip_f'] -= 1.9 * w
                p['kn_f'] += 5 * max(0.0, w)
                p['kn_n'] += 5 * max(0.0, -w)
                p['torso'] -= 1.2 * w * lean
            else:
                p['torso'] += 2.0 * w * lean
                p['neck'] -= 1.5 * w * lean
        return self.drive(f0, f1, lay)

    def alert(self, f0, f1, look_round=True):
        """Starts at the shot (a jolt up, the shoulders raised, the head
        back), looks round, the other way and back, then settles into the
        pose it had at f0 by f1."""
        b = self.base(f0)
        span = f1 - f0
        at = lambda k: f0 + int(round(span * k))  # noqa: E731
        self.key(f0, **{k: b[k] for k in ('torso', 'neck', 'sh_n', 'el_n', 'sh_f', 'el_f', 'ground')})
        self.key(f0 + 3, ease='out', ground=b['ground'] - 2.5).key(f0 + 9, ground=b['ground'])
        self.key(f0 + 3, ease='out', torso=b['torso'] - 5, neck=b['neck'] - 10, sh_n=b['sh_n'] + 14,
                 el_n=b['el_n'] + 16, sh_f=b['sh_f'] + 12, el_f=b['el_f'] + 14)
        self.key(f0 + 10, torso=b['torso'] - 3, neck=b['neck'] - 4, sh_n=b['sh_n'] + 6, el_n=b['el_n'] + 8,
                 sh_f=b['sh_f'] + 5, el_f=b['el_f'] + 6)
        if look_round:
            self.key(at(0.12), head_facing=-1).key(at(0.12), neck=b['neck'] - 6, torso=b['torso'] - 4)
            self.key(at(0.3), neck=b['neck'] + 4, torso=b['torso'] - 2)
            self.key(at(0.45), head_facing=1).key(at(0.45), neck=b['neck'] - 8, torso=b['torso'] + 2)
            self.key(at(0.62), neck=b['neck'] - 2, torso=b['torso'] + 3)
            self.key(at(0.7), head_facing=-1).key(at(0.72), neck=b['neck'] - 4)
            self.key(at(0.8), head_facing=1)
        self.key(at(0.85), torso=b['torso'] - 1, neck=b['neck'] - 2, sh_n=b['sh_n'] + 2, el_n=b['el_n'] + 2,
                 sh_f=b['sh_f'] + 2, el_f=b['el_f'] + 2)
        self.key(f1, **{k: b[k] for k in ('torso', 'neck', 'sh_n', 'el_n', 'sh_f', 'el_f')})
        return self

    def step_in_place(self, f0, f1, period=32, run=False):
        """Steps on the spot, a step cycle every `period` frames (a walk or
        run clip the scene moves along)."""
        self.drive(f0, f1, lambda f, p: p.update(gait(2 * math.pi * (f - f0) / period, run)))
        return self

    def escape(self, f0, f1, dx, run=True, start=8):
        """A start, then runs `dx` along the ground (turning to face the
        way it runs), the legs stepping with the distance covered."""
        b = self.base(f0)
        self.key(f0, torso=b['torso'], neck=b['neck'])
        self.key(f0 + start // 2, ease='out', torso=b['torso'] - 6, neck=b['neck'] - 10, sh_n=b['sh_n'] + 20,
                 sh_f=b['sh_f'] + 20)
        x0 = b['x']
        self.walk(f0 + start, f1, x0, x0 + dx, run=run, cycle=False)
        return self

    def duck(self, f0, f1, within=8, tremble=2.0):
        """Ducks within `within` frames, the arms over the head, and
        trembles there (a `tremble` px shiver every other frame)."""
        self.key(f0, **{k: self.base(f0)[k] for k in DUCK})
        self.pose_to(f0 + within, DUCK, ease='out')
        self.drive(f0 + within, f1, lambda f, p: p.update(x=p['x'] + (tremble / 2 if f % 4 < 2 else -tremble / 2)))
        return self

    def fall(self, f0, lying, side=1, wound=True, pose=None, frames=None):
        """The death: a jolt back (-6 degrees over two frames), a fall about
        the registration point that speeds up with a key every third frame,
        flat (90 degrees, the spine half the torso's width over the ground)
        on the `lying` frame, a bounce to 84 degrees and back; from the
        lying frame the wound `damage` shows on the chest and the figure
        lies (in `pose`, or LIE) to the clip's last frame `frames`, its eyes
        shut. `side` 1 falls forwards (to the right), -1 backwards."""
        lift = half_width(self.look)
        samples = fall_samples(lying, side, lift, start=f0)
        self.blink_every = 0
        self.key(lying - 3, eyes=1.0).key(lying, eyes=0.12)
        for (f, dx, dy, ang, _) in samples:
            self.key(f, ease='lin', turn=ang, ground=self.channel('ground', f0) + dy)
        end = _lying(pose, side)
        b = self.base(f0)
        self.key(f0 + 2, **{k: b[k] for k in end})
        self.pose_to(lying, end, ease='in')
        self.rhythm([f for (f, _, _, _, _) in samples])
        if wound:
            self.hold('target_damage', lying, frames or END, hand='torso', dx=2, dy=-22, name='damage')
        return self

    def lie(self, f, side=1, pose=None):
        """Lies flat from frame f (a sleeper, a sunbather)."""
        end = _lying(pose, side)
        self.pose_to(f, end, turn=90 * side, ground=self.channel('ground', f) - half_width(self.look))
        return self

    # -- hands -------------------------------------------------------------------------
    def reach(self, side, x, y, bend=1):
        """The shoulder and elbow channels that put the hand of `side` ('n'
        or 'f') on the point (x, y) of the torso's space (the hips at 0, 0,
        the shoulders 35 px over them), the elbow bent forwards (`bend` 1)
        or backwards (-1); a point out of reach gets the arm stretched
        towards it."""
        sx = self.look.shoulders[0 if side == 'n' else 1]
        dx, dy = x - sx, y + SHOULDER
        l1, l2 = UPPER_ARM, FOREARM + 1
        d = min(max(math.hypot(dx, dy), abs(l1 - l2) + 1e-6), l1 + l2 - 1e-6)
        el = bend * math.acos(max(-1.0, min(1.0, (d * d - l1 * l1 - l2 * l2) / (2 * l1 * l2))))
        sh = math.atan2(dx, dy) - math.atan2(l2 * math.sin(el), l1 + l2 * math.cos(el))
        return {'sh_' + side: math.degrees(sh), 'el_' + side: math.degrees(el)}

    def torso_point(self, x, y, f=1):
        """The point (x, y) of the clip's space in the torso's space at frame
        f: where `reach` must put a hand to touch it (a counter, a face)."""
        a, b, c, d, tx, ty = dict(self.joints(f)[0])['torso']
        det = a * d - b * c
        x, y = x - tx, y - ty
        return (d * x - c * y) / det, (-b * x + a * y) / det

    def grip(self, f0, f1, name, x, y, side='f', bend=1):
        """From f0 to f1 the hand of `side` holds the point (x, y) of the
        prop `name` that the other hand holds (a rifle's fore-end, a pole, a
        mower's handle), whatever the other arm does."""
        h = next(h for h in self.holds if h['name'] == name)
        other = h['hand']
        sx = self.look.shoulders[0 if other == 'n' else 1]

        def lay(f, p):
            m = film.mul(film.xf(sx, -SHOULDER, -p['sh_' + other]), film.xf(0, UPPER_ARM, -p['el_' + other]))
            m = film.mul(m, film.xf(0, FOREARM + 1))
            m = film.mul(m, film.xf(h['dx'], h['dy'], _turn(h, f), *_scales(h)))
            p.update(self.reach(side, m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5], bend))
        return self.drive(f0, f1, lay)

    # -- zones and props -------------------------------------------------------------
    def zone(self, name, symbol, f0, f1, on='torso', box=None):
        """A hit zone: `symbol` scaled to cover `box` (x, y, w, h) in the
        space of the part `on` ('torso', 'head', ...; None: person space,
        still), or at scale 1 centred there when no box is given."""
        sx = sy = 1.0
        dx = dy = 0.0
        if box:
            nx, ny, nw, nh = ZONE_BOXES[symbol]
            x, y, w, h = box
            sx, sy = w / nw, h / nh
            dx, dy = x - nx * sx, y - ny * sy
        return self.hold(symbol, f0, f1, hand=on, dx=dx, dy=dy, name=name, scale=(sx, sy))

    def cover(self, parts, f0, f1, pad=0.0):
        """The box (x, y, w, h) of the clip's space that `parts` (names of
        the figure's parts) cover on every frame from f0 to f1: where a zone
        that keeps still must lie to cover them."""
        drawn = self.look.symbols()
        shapes = {name: GAME_PART_EXTENTS.get(self.look.part_symbol(name)) or _extent(drawn[self.look.sym(name)])
                  for name in parts}
        xs, ys = [], []
        for f in range(f0, f1 + 1):
            for name, m in self.joints(f)[0]:
                if name in shapes:
                    x0, y0, x1, y1 = shapes[name]
                    for (x, y) in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
                        xs.append(m[0] * x + m[2] * y + m[4])
                        ys.append(m[1] * x + m[3] * y + m[5])
        x0, y0 = min(xs) - pad, min(ys) - pad
        return (round(x0, 2), round(y0, 2), round(max(xs) + pad - x0, 2), round(max(ys) + pad - y0, 2))

    def children(self, frames):
        """The clip's children, first frame to `frames`, in person space;
        a child that keeps still has no keyframes."""
        kids, _ = self.emit(self.plan(1, frames), 1, lambda f: film.IDENTITY, zoom=MISSION_ZOOM)
        for c in kids:
            keys = c.get('keyframes', [])
            while keys and len(keys[-1]) == 1:
                keys.pop()
                (keys[-1] if keys else c).pop('tween', None)
            if not keys:
                c.pop('keyframes', None)
        return kids

    def clip(self, frames, note=None, labels=None, sounds=None):
        """The state clip's symbol."""
        return clip(frames, self.children(frames), labels=labels, sounds=sounds, note=note)


def _scales(h):
    """A held prop's (scaleX, scaleY)."""
    return h['scale'] if isinstance(h['scale'], tuple) else (h['scale'], h['scale'])


def _turn(h, f):
    """A held prop's turn in its part's space at frame f."""
    return h['rot'](f) if callable(h['rot']) else h['rot']


def _extent(shapes):
    """(x0, y0, x1, y1) around a list of shapes."""
    xs, ys = [], []
    for s in shapes:
        if 'points' in s:
            xs += s['points'][0::2]
            ys += s['points'][1::2]
        else:
            xs += [s['x'], s['x'] + s['w']]
            ys += [s['y'], s['y'] + s['h']]
    return min(xs), min(ys), max(xs), max(ys)


def _outline(s, k):
    """The outline of a rect, roundRect or ellipse shape as points, a point
    about every 1.5 px of its curves once scaled by k."""
    x, y, w, h = s['x'], s['y'], s['w'], s['h']
    if s['type'] == 'ellipse':
        n = max(8, min(32, 4 * math.ceil(math.pi * (w + h) / 2 * k / 6)))
        return [(x + w / 2 * (1 + math.cos(2 * math.pi * i / n)), y + h / 2 * (1 + math.sin(2 * math.pi * i / n)))
                for i in range(n)]
    r = min(s.get('r', 0) if s['type'] == 'roundRect' else 0, w / 2, h / 2)
    if r <= 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    steps = max(1, min(6, math.ceil(math.pi / 2 * r * k / 1.5)))
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        turns = [math.radians(a0 + 90 * i / steps) for i in range(steps + 1)]
        pts += [(cx + r * math.cos(t), cy + r * math.sin(t)) for t in turns]
    return pts


def _carried_shape(s, m):
    """The shape `s` carried by the matrix m: kept a box where m only
    scales and moves it, else a polygon of its outline; stroke widths
    scale with m."""
    a, b, c, d, tx, ty = m
    k = math.sqrt(abs(a * d - b * c))
    out = dict(s)
    if 'strokeWidth' in s:
        out['strokeWidth'] = round(s['strokeWidth'] * k, 2)
    if 'points' in s:
        p = s['points']
        out['points'] = [round(v, 2) for i in range(0, len(p) - 1, 2)
                         for v in (a * p[i] + c * p[i + 1] + tx, b * p[i] + d * p[i + 1] + ty)]
        return out
    if abs(b) < 1e-9 and abs(c) < 1e-9:
        x0, x1 = sorted((a * s['x'] + tx, a * (s['x'] + s['w']) + tx))
        y0, y1 = sorted((d * s['y'] + ty, d * (s['y'] + s['h']) + ty))
        out.update(x=round(x0, 2), y=round(y0, 2), w=round(x1 - x0, 2), h=round(y1 - y0, 2))
        if 'r' in s:
            out['r'] = round(s['r'] * min(abs(a), abs(d)), 2)
        return out
    for key in ('x', 'y', 'w', 'h', 'r'):
        out.pop(key, None)
    out['type'] = 'polygon'
    out['points'] = [round(v, 2) for (x, y) in _outline(s, k) for v in (a * x + c * y + tx, b * x + d * y + ty)]
    return out


def shape_symbol(shapes, note=None):
    d = {'_note': note} if note else {}
    d['art'] = [{'shapes': shapes}]
    return d


PART_WORDS = {'uarm': 'upper arm', 'farm': 'forearm and hand', 'thigh': 'thigh', 'shin': 'shin', 'foot': 'shoe'}


def look_symbols(look, note):
    """The look's part symbols, each one frame of shapes, its note `note`
    and the part's name ("The bar drinker: near forearm and hand.")."""
    out = {}
    for name, shapes in look.symbols().items():
        part = name[len(look.sym('')):]
        kind, _, side = part.partition('_')
        words = '%s %s' % ('near' if side == 'n' else 'far', PART_WORDS[kind]) if side else part
        out[name] = shape_symbol(shapes, '%s: %s.' % (note, words))
    return out


def patch_library(path, symbols, retired=lambda name: False):
    """Writes `symbols` into the library file `path`, in the place each
    had there (new ones at the end), and leaves out the other symbols
    `retired(name)` names (ones its generator no longer makes); the rest of
    the file is written back as it was."""
    with open(path) as f:
        library = json.load(f)
    library['symbols'].update(symbols)
    library['symbols'] = {name: s for name, s in library['symbols'].items() if name in symbols or not retired(name)}
    with open(path, 'w') as f:
        json.dump(library, f, indent=1)
        f.write('\n')

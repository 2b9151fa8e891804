"""Helpers that draw the story casts in the house style (assets/movie/STYLE.md).

A figure is a list of parts, each a named child placed in person space (feet
at 0, 0, facing right, 120 px tall). A pose track samples a transform at some
frames (a shift, and a turn about the feet) and writes tweened keyframes, so
a clip moves, falls or runs without a keyframe per frame.
"""
import json
import math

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


def person(body, head_y=-100, arms=(), props=(), zone='head', damage=False):
    """The usual parts: body, arms behind or in front, head, face, hat, and
    the kill zone `h` (on the head, or the body box)."""
    parts = [part('body', body)]
    for a in arms:
        if a.get('behind'):
            parts.append(a)
    parts += [part('head', 'target_head_183', 0, head_y), part('face', 'target_face', 0, head_y),
              part('hat', 'target_hats', 0, head_y - 10)]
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


def _xf(p, dx, dy, ang, extra):
    a = math.radians(ang)
    x, y = p['x'], p['y']
    rx = x * math.cos(a) - y * math.sin(a)
    ry = x * math.sin(a) + y * math.cos(a)
    return round(rx + dx, 2), round(ry + dy, 2), round(p['rot'] + ang + extra.get(p['name'], 0), 2)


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

"""The machinery of the story films: transforms, eased tracks, cameras, and
children whose keyframes follow a track.

A track is a function of the frame. A child is sampled on every frame of its
range and written with as few tweened keyframes as keep it within a fraction
of a pixel of the sampled path, so a film is described by what moves and how
(eased moves, walks, a camera) rather than by keyframes.
"""
import math

STAGE_W, STAGE_H = 1136, 640


# ---- transforms --------------------------------------------------------------
# A matrix (a, b, c, d, tx, ty) maps (x, y) to (a x + c y + tx, b x + d y + ty),
# the runtime's convention; rotation is clockwise in degrees.

def xf(x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0):
    r = math.radians(rot)
    cs, sn = math.cos(r), math.sin(r)
    return (sx * cs, sx * sn, -sy * sn, sy * cs, x, y)


IDENTITY = xf()


def mul(p, c):
    """`c` first, then `p` (a child's matrix inside its parent's)."""
    a1, b1, c1, d1, x1, y1 = p
    a2, b2, c2, d2, x2, y2 = c
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * x2 + c1 * y2 + x1, b1 * x2 + d1 * y2 + y1)




def decompose(m):
    """(x, y, rotation, scaleX, scaleY) of a matrix without skew."""
    a, b, c, d, tx, ty = m
    sx = math.hypot(a, b)
    sy = math.hypot(c, d)
    if a * d - b * c < 0:
        sy = -sy
    rot = math.degrees(math.atan2(b, a)) if sx else 0.0
    return tx, ty, rot, sx, sy


# ---- eased tracks --------------------------------------------------------------

def ease(kind, t):
    t = min(1.0, max(0.0, t))
    if kind == 'lin':
        return t
    if kind == 'in':
        return t * t
    if kind == 'out':
        return 1 - (1 - t) * (1 - t)
    if kind == 'hold':
        return 0.0
    return t * t * (3 - 2 * t)  # 'io'


def lerp(a, b, t):
    if isinstance(a, tuple):
        return tuple(lerp(x, y, t) for x, y in zip(a, b))
    return a + (b - a) * t


def keyed(points, default='io'):
    """A track through (frame, value[, ease]) points: each segment eases as
    its first point says; before the first and after the last it holds."""
    pts = [(p[0], p[1], p[2] if len(p) > 2 else default) for p in points]

    def at(f):
        if f <= pts[0][0]:
            return pts[0][1]
        for (f0, v0, k), (f1, v1, _) in zip(pts, pts[1:]):
            if f < f1:
                return lerp(v0, v1, ease(k, (f - f0) / (f1 - f0)))
        return pts[-1][1]
    return at


def const(v):
    return lambda f: v




# ---- cameras ------------------------------------------------------------------

class Camera:
    """A camera over a set: the world point (cx, cy) at the stage centre,
    magnified by zoom; `shake` adds a jolt (dx, dy) in stage pixels."""

    def __init__(self, track, shake=None):
        self.track = track
        self.shake = shake

    def matrix(self, f, parallax=1.0):
        cx, cy, z = self.track(f)
        zz = 1 + (z - 1) * parallax
        dx, dy = self.shake(f) if self.shake else (0, 0)
        return (zz, 0, 0, zz, STAGE_W / 2 - cx * parallax * zz + dx, STAGE_H / 2 - cy * parallax * zz + dy)

    def zoom(self, f):
        return self.track(f)[2]




# ---- children ----------------------------------------------------------------

TOL = dict(x=0.45, y=0.45, rotation=0.6, scaleX=0.0004, scaleY=0.0004, alpha=0.012)
ROUND = dict(x=2, y=2, rotation=2, scaleX=5, scaleY=5, alpha=3)
DEFAULT = dict(x=0, y=0, rotation=0, scaleX=1, scaleY=1, alpha=1)
FIELDS = ('x', 'y', 'rotation', 'scaleX', 'scaleY', 'alpha')


def _values(m, alpha):
    x, y, rot, sx, sy = decompose(m)
    return dict(x=x, y=y, rotation=rot, scaleX=sx, scaleY=sy, alpha=alpha)


def _unwrap(samples):
    """Rotations made continuous, so a tween turns the short way."""
    prev = None
    for s in samples:
        if prev is not None:
            while s['rotation'] - prev > 180:
                s['rotation'] -= 360
            while s['rotation'] - prev < -180:
                s['rotation'] += 360
        prev = s['rotation']


def _fits(samples, i, j, tol):
    a, b = samples[i], samples[j]
    n = j - i
    for k in range(i + 1, j):
        t = (k - i) / n
        s = samples[k]
        for fld in FIELDS:
            if abs(a[fld] + (b[fld] - a[fld]) * t - s[fld]) > tol[fld]:
                return False
    return True


def simplify(samples, tol):
    """Indices of the samples kept as keyframes: each next one as far on as a
    straight tween from the last still passes within `tol` of every sample."""
    keep = [0]
    i = 0
    n = len(samples)
    while i < n - 1:
        # Grow the step while it fits, then search back to the last fit.
        step = 1
        while i + step * 2 < n and _fits(samples, i, i + step * 2, tol):
            step *= 2
        lo, hi = i + step, min(n - 1, i + step * 2)
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if _fits(samples, i, mid, tol):
                lo = mid
            else:
                hi = mid - 1
        keep.append(lo)
        i = lo
    return keep


def child(depth, symbol, frm, to, track, name=None, scale_hint=1.0):
    """A timeline child of `symbol` on frames frm..to whose matrix and alpha
    at frame f are `track(f)` -> (matrix, alpha)."""
    samples = []
    for f in range(frm, to + 1):
        m, alpha = track(f)
        samples.append(_values(m, alpha))
    _unwrap(samples)
    tol = dict(TOL)
    for fld in ('x', 'y'):
        tol[fld] = TOL[fld] / max(scale_hint, 1e-6)
    keep = simplify(samples, tol)
    c = dict(depth=depth, symbol=symbol)
    if name:
        c['name'] = name
    c['from'], c['to'] = frm, to
    first = samples[0]
    last = {}
    for fld in FIELDS:
        v = round(first[fld], ROUND[fld])
        if v != DEFAULT[fld]:
            c[fld] = v
        last[fld] = v
    if len(keep) > 1:
        c['tween'] = True
        kfs = []
        for n, i in enumerate(keep[1:], start=1):
            k = dict(frame=frm + i)
            for fld in FIELDS:
                v = round(samples[i][fld], ROUND[fld])
                if v != last[fld]:
                    k[fld] = v
                    last[fld] = v
            if n < len(keep) - 1:
                k['tween'] = True
            kfs.append(k)
        c['keyframes'] = kfs
    return c




def shifted(c, by):
    """A child moved `by` frames earlier (into a clip that starts later)."""
    c = dict(c)
    c['from'] -= by
    c['to'] -= by
    if 'keyframes' in c:
        c['keyframes'] = [dict(k, frame=k['frame'] - by) for k in c['keyframes']]
    return c


class Cuts:
    """Cameras one after another: (first frame, camera) in order."""

    def __init__(self, parts):
        self.parts = parts

    def _at(self, f):
        cam = self.parts[0][1]
        for a, c in self.parts:
            if f >= a:
                cam = c
        return cam

    def matrix(self, f, parallax=1.0):
        return self._at(f).matrix(f, parallax)

    def zoom(self, f):
        return max(c.zoom(f) for _, c in self.parts)

    @property
    def track(self):
        return lambda f: self._at(f).track(f)


# ---- sets in tiles -------------------------------------------------------------
# The renderer keeps a picture of each object's own shapes, made whole the
# first time the object holds still: a set as wide as a street would make
# one huge picture at once. Sets are cut into tiles a screen or less wide at
# x where no shape crosses (plain rectangles, such as skies and floors, are
# cut into pieces), so only the tiles in view get pictures and the drawing
# order of overlapping shapes never changes.

def _x_extent(s):
    pad = s.get('strokeWidth', 1) / 2 if s.get('stroke') not in (None, 'none') or s['type'] == 'line' else 0
    if 'points' in s:
        xs = s['points'][0::2]
        return min(xs) - pad, max(xs) + pad
    return s['x'] - pad, s['x'] + s['w'] + pad


def _cuttable(s):
    g = s.get('gradient')
    return (s['type'] == 'rect' and s.get('stroke') in (None, 'none')
            and (not g or (g.get('type') == 'linear' and g.get('angle', 0) % 180 == 90)))


def _opaque(s):
    g = s.get('gradient')
    return s.get('alpha', 1) >= 1 and not (g and any(len(st) > 2 and st[2] < 1 for st in g['stops']))


def tiles(shapes, width=640):
    """The shapes as tiles: lists of shapes, in drawing order, whose x
    ranges do not overlap."""
    blocked = sorted(_x_extent(s) for s in shapes if not _cuttable(s))
    lo = min(_x_extent(s)[0] for s in shapes)
    hi = max(_x_extent(s)[1] for s in shapes)
    merged = []
    for a, b in blocked:
        if merged and a <= merged[-1][1]:
            merged[-1][1] = max(merged[-1][1], b)
        else:
            merged.append([a, b])

    def free_from(x):
        for a, b in merged:
            if a < x < b:
                x = b
        return x
    cuts = []
    x = lo
    while True:
        c = free_from(x + width)
        if c >= hi - width / 4:
            break
        cuts.append(c)
        x = c
    edges = [-1e9] + cuts + [1e9]
    out = [[] for _ in range(len(edges) - 1)]
    for s in shapes:
        a, b = _x_extent(s)
        for k in range(len(edges) - 1):
            l, r = edges[k], edges[k + 1]
            if b <= l or a >= r:
                continue
            if _cuttable(s) and (a < l or b > r):
                piece = dict(s)
                piece['x'] = max(a, l)
                piece['w'] = min(b, r) - piece['x']
                # Opaque pieces overlap their right neighbour a little, so no
                # seam shows where two anti-aliased edges meet.
                if b > r and _opaque(s):
                    piece['w'] += 2
                out[k].append(piece)
            else:
                out[k].append(s)
                break
    return [t for t in out if t]

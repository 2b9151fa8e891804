"""The figure rig of the infiltration film.

A figure is ten parts (thighs, shins, upper arms, forearms, torso, head),
each its own small symbol drawn around its joint. An Actor holds a track of
key poses on the movie's frames; every frame is posed by forward kinematics
and the parts' transforms are cut down to the keyframes that a straight tween
reproduces within half a pixel, so the film plays its moves frame by frame
from the root timeline alone (a stopped movie stops every figure with it).

Angles are in degrees and count forwards, towards the way the figure faces:
`lean` tilts the torso forwards, `hf`/`hb` swing the front/back thigh
forwards from the line of the torso, `kf`/`kb` bend the knees (negative: the
shin goes back), `af`/`ab` swing the arms forwards from the torso's line,
`ef`/`eb` bend the elbows forwards, `neck` nods the head.
"""
import math
import os
import sys

# After the film's own folder: storyart has a film.py of its own, which must
# not stand in for this folder's.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "storyart"))
from figure import DARK, SKIN, ell, poly, rect, rrect, shade  # noqa: E402

THIGH, SHIN, TORSO, UPPER, FORE = 24.0, 24.0, 42.0, 21.0, 21.0
JOINTS = ("lean", "neck", "hf", "kf", "hb", "kb", "af", "ef", "ab", "eb")
# Back to front.
PARTS = ("arm_b_up", "arm_b_lo", "leg_b_up", "leg_b_lo", "leg_f_up", "leg_f_lo", "torso", "head", "arm_f_up",
         "arm_f_lo")

POSES = {
    "stand": dict(lean=2, neck=0, hf=3, kf=-3, hb=1, kb=-2, af=4, ef=10, ab=-4, eb=8),
    "ready": dict(lean=8, neck=-4, hf=24, kf=-14, hb=-10, kb=-18, af=50, ef=100, ab=34, eb=110),
    "crouch": dict(lean=34, neck=-20, hf=100, kf=-125, hb=70, kb=-120, af=40, ef=50, ab=20, eb=50),
    "aim": dict(lean=4, neck=-4, hf=16, kf=-6, hb=-10, kb=-6, af=88, ef=2, ab=78, eb=14),
    "aim_crouch": dict(lean=14, neck=-12, hf=95, kf=-110, hb=40, kb=-120, af=86, ef=0, ab=76, eb=14),
    "punch": dict(lean=14, neck=-10, hf=30, kf=-12, hb=-22, kb=-8, af=92, ef=0, ab=40, eb=115),
    "wind": dict(lean=-6, neck=0, hf=20, kf=-14, hb=-12, kb=-14, af=-30, ef=110, ab=50, eb=100),
    "kick": dict(lean=-22, neck=0, hf=100, kf=-4, hb=-4, kb=-6, af=-30, ef=40, ab=50, eb=70),
    "block": dict(lean=-4, neck=6, hf=14, kf=-10, hb=-14, kb=-14, af=120, ef=110, ab=100, eb=120),
    "hang": dict(lean=0, neck=-6, hf=10, kf=-22, hb=22, kb=-40, af=175, ef=0, ab=168, eb=4),
    "tuck": dict(lean=-8, neck=-10, hf=100, kf=-125, hb=110, kb=-120, af=172, ef=0, ab=166, eb=4),
    "swing": dict(lean=-18, neck=-6, hf=75, kf=-6, hb=62, kb=-10, af=172, ef=0, ab=166, eb=4),
    "leap": dict(lean=20, neck=-10, hf=70, kf=-40, hb=-30, kb=-60, af=140, ef=10, ab=120, eb=20),
    "grab": dict(lean=16, neck=-8, hf=22, kf=-14, hb=-12, kb=-10, af=72, ef=60, ab=64, eb=74),
    "choke": dict(lean=6, neck=-6, hf=16, kf=-20, hb=-16, kb=-24, af=90, ef=95, ab=80, eb=105),
    "choked": dict(lean=-16, neck=-22, hf=10, kf=-20, hb=-4, kb=-16, af=120, ef=90, ab=128, eb=82),
    "kneel": dict(lean=-12, neck=18, hf=92, kf=-150, hb=30, kb=-150, af=40, ef=30, ab=20, eb=20),
    "slump": dict(lean=40, neck=40, hf=95, kf=-150, hb=80, kb=-150, af=10, ef=10, ab=0, eb=10),
    "lie_back": dict(lean=-90, neck=-4, hf=2, kf=-6, hb=10, kb=-8, af=-20, ef=10, ab=20, eb=20),
    "lie_front": dict(lean=90, neck=10, hf=-4, kf=-6, hb=-10, kb=-12, af=160, ef=10, ab=20, eb=10),
    "hit_back": dict(lean=-26, neck=-30, hf=20, kf=-10, hb=-10, kb=-20, af=60, ef=40, ab=-40, eb=30),
    "sit": dict(lean=4, neck=4, hf=92, kf=-88, hb=86, kb=-92, af=48, ef=44, ab=40, eb=50),
    "climb": dict(lean=-4, neck=-20, hf=40, kf=-60, hb=-6, kb=-20, af=170, ef=6, ab=160, eb=14),
    "pull_up": dict(lean=6, neck=-10, hf=70, kf=-90, hb=50, kb=-80, af=150, ef=60, ab=140, eb=70),
    "hands_up": dict(lean=-6, neck=-8, hf=4, kf=-3, hb=0, kb=-2, af=160, ef=-30, ab=150, eb=-40),
    "cower": dict(lean=30, neck=30, hf=90, kf=-140, hb=80, kb=-140, af=150, ef=120, ab=140, eb=130),
    "facepalm": dict(lean=14, neck=30, hf=4, kf=-4, hb=-2, kb=-4, af=120, ef=150, ab=6, eb=20),
    "lift": dict(lean=-4, neck=-6, hf=8, kf=-6, hb=-4, kb=-8, af=80, ef=40, ab=70, eb=50),
    "press": dict(lean=8, neck=-6, hf=6, kf=-4, hb=-6, kb=-6, af=84, ef=20, ab=0, eb=20),
    "turn_dial": dict(lean=10, neck=-4, hf=10, kf=-8, hb=-6, kb=-8, af=80, ef=40, ab=74, eb=50),
    "dangle": dict(lean=-4, neck=-14, hf=20, kf=-30, hb=-10, kb=-40, af=178, ef=0, ab=40, eb=60),
    "fall": dict(lean=-40, neck=-30, hf=40, kf=-60, hb=-30, kb=-40, af=150, ef=60, ab=-140, eb=40),
    "chute": dict(lean=0, neck=-10, hf=14, kf=-20, hb=-4, kb=-26, af=160, ef=20, ab=154, eb=24),
    "crawl": dict(lean=84, neck=-70, hf=84, kf=-90, hb=88, kb=-92, af=80, ef=20, ab=92, eb=14),
    "lie_crawl": dict(lean=88, neck=-74, hf=2, kf=-4, hb=-2, kb=-6, af=168, ef=-16, ab=174, eb=-10),
}


def pose(name, **over):
    p = dict(POSES[name])
    p.update(over)
    return p


def resolve(p):
    """A pose given as a name, a (name, overrides) pair or joint angles."""
    if isinstance(p, tuple):
        return pose(p[0], **p[1])
    if isinstance(p, str):
        return POSES[p]
    return p


def mix(a, b, t):
    return {k: a[k] + (b[k] - a[k]) * t for k in JOINTS}


# ---- looks ----------------------------------------------------------------

class Look:
    """Colours and details of one person: cloth and skin, what is on the
    head, the shirt front, the hands' tools by name."""

    def __init__(self, name, cloth, legs, skin=SKIN[0], head="plain", front=None, tie=None, far=None, hair=DARK):
        self.name, self.cloth, self.legs, self.skin = name, cloth, legs, skin
        self.head, self.front, self.tie, self.hair = head, front, tie, hair
        self.far = far or shade(cloth, 0.78)
        self.far_legs = shade(legs, 0.78)


TOOLS = {
    "pistol": [rect(-3, 17, 6, 8, "#2b2b2b"), rect(-2.5, 20, 5, 14, "#2b2b2b"), rect(-1, 33, 2, 2, "#1a1a1a")],
    "rifle": [rect(-3, 12, 6, 14, "#2b2b2b"), rect(-3.5, 18, 7, 40, "#2b2b2b"), rect(-2, 56, 4, 10, "#1a1a1a"),
              rect(2, 24, 6, 10, "#4a5866")],
    "knife": [rect(-2, 18, 4, 6, "#2b2b2b"), poly([-2, 24, 2, 24, 0, 38], "#8fa3b8")],
    "case": [rrect(-16, 20, 32, 24, 3, "#8a6d4a", stroke=DARK, strokeWidth=1.5), rect(-5, 16, 10, 4, DARK)],
}


def part_symbols(look):
    """The ten parts of a look (and its tool forearms) as shape symbols."""
    s = {}
    n = look.name

    def limb(length, width, colour, end=None):
        shapes = [rrect(-width / 2, -width / 2, width, length + width, width / 2, colour)]
        if end:
            shapes.append(end)
        return shapes

    for side, cloth, legs in (("f", look.cloth, look.legs), ("b", look.far, look.far_legs)):
        s["%s_leg_%s_up" % (n, side)] = limb(THIGH, 13, legs)
        s["%s_leg_%s_lo" % (n, side)] = limb(SHIN - 2, 11, legs) + [rrect(-6, SHIN - 5, 17, 6, 3, DARK)]
        s["%s_arm_%s_up" % (n, side)] = limb(UPPER, 10, cloth)
        hand = ell(-4.5, FORE - 4, 9, 9, look.skin)
        s["%s_arm_%s_lo" % (n, side)] = limb(FORE - 4, 9, cloth, hand)
        if side == "f":
            for tool, art in TOOLS.items():
                s["%s_arm_f_lo_%s" % (n, tool)] = limb(FORE - 4, 9, cloth) + art + [hand]
    torso = [rrect(-17, -TORSO - 4, 34, TORSO + 10, 12, look.cloth)]
    if look.front:
        torso.append(poly([-7, -TORSO + 1, 7, -TORSO + 1, 0, -TORSO + 18], look.front))
    if look.tie:
        torso += [poly([-2.5, -TORSO + 3, 2.5, -TORSO + 3, 4, -TORSO + 24, 0, -TORSO + 29, -4, -TORSO + 24], look.tie)]
    torso.append(rect(-17, -6, 34, 5, shade(look.legs, 0.7)))
    s[n + "_torso"] = torso
    head = [rect(-5, -8, 10, 10, look.skin), ell(-12, -30, 24, 28, look.skin)]
    if look.head == "mask":
        head += [ell(-12, -30, 24, 12, look.hair), rect(-12, -24, 24, 8, look.hair), ell(3, -21, 5, 4, "#f4f1e8")]
    elif look.head == "helmet":
        head += [ell(-7, -20, 4, 4, DARK), ell(-14, -34, 28, 18, shade(look.cloth, 0.85)), rect(-14, -25, 30, 3,
                                                                                             shade(look.cloth, 0.6))]
    elif look.head == "cap":
        head += [ell(4, -20, 4, 4, DARK), ell(-12, -32, 24, 12, look.hair), rect(2, -25, 14, 3, look.hair)]
    elif look.head == "bald":
        head += [ell(4, -20, 4, 4, DARK), rect(1, -11, 8, 2, DARK), ell(-13, -20, 8, 6, shade(look.skin, 0.8))]
    else:
        head += [ell(4, -20, 4, 4, DARK), ell(-12, -31, 24, 12, look.hair), rect(-12, -26, 8, 12, look.hair)]
    s[n + "_head"] = head
    return s


# ---- forward kinematics ---------------------------------------------------

def _down(deg):
    r = math.radians(deg)
    return math.sin(r), math.cos(r)


def solve(j, x, y, facing, s):
    """World transforms (x, y, rotation) of every part, and the points
    'hand_f', 'hand_b', 'foot_f', 'foot_b', 'head', 'neck', 'hip'; (x, y) is
    the hip."""
    f = facing
    lean = j["lean"]
    up = (math.sin(math.radians(lean)), -math.cos(math.radians(lean)))
    out, pts = {}, {"hip": (x, y)}

    def at(p, d, length):
        return p[0] + f * d[0] * length * s, p[1] + d[1] * length * s

    def put(name, p, fwd_angle):
        out[name] = (p[0], p[1], -f * fwd_angle)

    hip = (x, y)
    neck = (x + f * up[0] * TORSO * s, y + up[1] * TORSO * s)
    shoulder = (x + f * up[0] * (TORSO - 5) * s, y + up[1] * (TORSO - 5) * s)
    out["torso"] = (x, y, f * lean)
    out["head"] = (neck[0], neck[1], f * (lean + j["neck"]))
    pts["neck"] = neck
    hr = math.radians(lean + j["neck"])
    pts["head"] = (neck[0] + f * math.sin(hr) * 16 * s, neck[1] - math.cos(hr) * 16 * s)
    def limb(name, root, swing, bend, upper, lower):
        """A two-part limb from its root joint: the end point and the angle
        of the lower part."""
        a1 = -lean + swing
        put(name + "_up", root, a1)
        mid = at(root, _down(a1), upper)
        a2 = a1 + bend
        put(name + "_lo", mid, a2)
        return at(mid, _down(a2), lower), a2

    for side in "fb":
        pts["foot_" + side], _ = limb("leg_" + side, hip, j["h" + side], j["k" + side], THIGH, SHIN)
        pts["hand_" + side], pts["fore_" + side] = limb("arm_" + side, shoulder, j["a" + side], j["e" + side],
                                                        UPPER, FORE)
    return out, pts


def lowest(j, s):
    """How far below the hip the lowest point of the legs reaches."""
    _, pts = solve(j, 0, 0, 1, s)
    return max(pts["foot_f"][1], pts["foot_b"][1]) + 3 * s


# ---- gaits ----------------------------------------------------------------

def gait(kind, phase):
    """Joint angles of a walk, sneak, run or crawl at a phase (0..1 a stride)."""
    c = math.cos(2 * math.pi * phase)
    sn = math.sin(2 * math.pi * phase)
    lift_f = max(0.0, sn)
    lift_b = max(0.0, -sn)
    if kind == "walk":
        return dict(lean=4, neck=0, hf=4 + 24 * c, kf=-6 - 36 * lift_f, hb=4 - 24 * c, kb=-6 - 36 * lift_b,
                    af=6 - 22 * c, ef=16, ab=2 + 22 * c, eb=16)
    if kind == "sneak":
        return dict(lean=24, neck=-18, hf=44 + 22 * c, kf=-52 - 30 * lift_f, hb=34 - 22 * c, kb=-52 - 30 * lift_b,
                    af=50 - 8 * c, ef=60, ab=40 + 8 * c, eb=70)
    if kind == "run":
        return dict(lean=16, neck=-10, hf=22 + 42 * c, kf=-30 - 70 * lift_f, hb=22 - 42 * c, kb=-30 - 70 * lift_b,
                    af=10 - 50 * c, ef=80, ab=10 + 50 * c, eb=80)
    if kind == "crawl":
        return dict(lean=84, neck=-70, hf=84 + 16 * c, kf=-92 + 10 * lift_f, hb=84 - 16 * c, kb=-92 + 10 * lift_b,
                    af=92 - 16 * c, ef=14 + 10 * lift_b, ab=92 + 16 * c, eb=14 + 10 * lift_f)
    if kind == "slide":  # lying, pushing with the arms (vents)
        return dict(lean=88, neck=-74, hf=2 + 8 * c, kf=-6 - 30 * lift_f, hb=-2 - 8 * c, kb=-6 - 30 * lift_b,
                    af=170 - 16 * c, ef=-16 + 20 * lift_f, ab=170 + 16 * c, eb=-16 + 20 * lift_b)
    raise KeyError(kind)


for _kind in ("walk", "sneak", "run"):
    POSES[_kind] = {k: round(v, 1) for k, v in gait(_kind, 0.25).items()}

CYCLES = (16, 22, 30, 40, 54, 72)
STRIDE = {"walk": 62.0, "sneak": 46.0, "run": 96.0, "crawl": 40.0, "slide": 34.0}


# ---- actors -----------------------------------------------------------------

class Actor:
    """One person in one shot: its look, scale, the frames it is on and its
    track of moves."""

    def __init__(self, look, first, last, scale=1.3, floor=500.0):
        self.look, self.first, self.last, self.s, self.floor = look, first, last, scale, floor
        self.segs = []      # (f0, f1, fn(frame) -> (joints, x, y, facing), blend, stride or None)
        self.tools = []     # (from, to, tool name)

    # A segment's function returns joints, the x of the hip, the y of the hip
    # (None: feet on the floor) and the facing.
    def _add(self, f0, f1, fn, blend, stride=None):
        # A segment keeps the floor it was made on (a table top, a ledge).
        self.segs.append((f0, f1, fn, blend, stride, self.floor))
        return self

    def hold(self, f0, f1, p, x, facing=1, y=None, breathe=1.0, blend=8):
        """Stands (or lies, hangs) in a pose, breathing."""
        p = resolve(p)

        def fn(f):
            # Breathing in straight strokes, so its keyframes are few.
            b = (1 - 4 * abs(((f - f0) / 96.0 + 0.25) % 1 - 0.5)) * breathe
            j = dict(p)
            j["lean"] += b * 1.6
            j["neck"] -= b * 2.0
            j["af"] += b * 3.0
            j["ab"] -= b * 3.0
            return j, x, y, facing
        return self._add(f0, f1, fn, blend)

    def go(self, f0, f1, x0, x1, kind="walk", facing=None, y=None, y1=None):
        """Walks, sneaks, runs or crawls from x0 to x1 at a steady pace (y/y1 a
        hip height for crawls). The stride is a looping clip of its own, so a
        walk costs the film two keyframes; its length is the one of CYCLES
        closest to the pace."""
        facing = facing or (1 if x1 >= x0 else -1)
        n = max(1, f1 - f0)
        dist = abs(x1 - x0)
        cycle = STRIDE[kind] * self.s
        want = cycle * n / dist if dist > 1 else CYCLES[-1]
        length = min(CYCLES, key=lambda c: abs(c - want))
        y1 = y if y1 is None else y1

        def fn(f):
            u = (f - f0) / n
            j = gait(kind, ((f - f0) % length) / length)
            hy = None if y is None else y + (y1 - y) * u
            return j, x0 + (x1 - x0) * u, hy, facing
        return self._add(f0, f1, fn, 0, dict(kind=kind, n=length, f0=f0))

    def keys(self, keys, blend=0):
        """Key poses at frames, eased between: (frame, pose, x, y or None,
        facing). A pose is a name, a dict, or (name, {overrides})."""
        ks = []
        for k in keys:
            f, p, x, y = k[0], k[1], k[2], k[3]
            facing = k[4] if len(k) > 4 else 1
            p = resolve(p)
            ks.append((f, p, x, y, facing))
        f0, f1 = ks[0][0], ks[-1][0]
        floor = self.floor

        def fn(f):
            i = 0
            while i + 1 < len(ks) and ks[i + 1][0] <= f:
                i += 1
            a = ks[i]
            if i + 1 >= len(ks):
                return dict(a[1]), a[2], a[3], a[4]
            b = ks[i + 1]
            # Straight between key poses: the keys carry the timing, and the
            # film's keyframes stay few.
            t = (f - a[0]) / (b[0] - a[0])
            j = mix(a[1], b[1], t)
            x = a[2] + (b[2] - a[2]) * t
            ya, yb = a[3], b[3]
            if ya is None and yb is None:
                y = None
            else:
                ya = ya if ya is not None else floor - lowest(a[1], self.s)
                yb = yb if yb is not None else floor - lowest(b[1], self.s)
                y = ya + (yb - ya) * t
            return j, x, y, a[4] if t < 0.5 else b[4]
        return self._add(f0, f1, fn, blend)

    def tool(self, f0, f1, name):
        self.tools.append((f0, f1, name))
        return self

    # ---- evaluation ----
    def owner(self, f):
        return self._raw(f)[0]

    def _raw(self, f):
        seg = None
        for sg in self.segs:
            if sg[0] <= f <= sg[1]:
                seg = sg
        if seg is None:
            before = [sg for sg in self.segs if sg[1] < f]
            seg = max(before, key=lambda sg: sg[1]) if before else min(self.segs, key=lambda sg: sg[0])
            f = seg[1] if before else seg[0]
        return seg, seg[2](f)

    def state(self, f):
        """(joints, hip x, hip y, facing) on a frame."""
        seg, (j, x, y, facing) = self._raw(f)
        if y is None:
            y = seg[5] - lowest(j, self.s)
        f0, blend = seg[0], seg[3]
        if blend and f0 <= f < f0 + blend:
            prev = [sg for sg in self.segs if sg[1] < f0]
            if prev:
                p = max(prev, key=lambda sg: sg[1])
                pj, px, py, _ = p[2](p[1])
                if py is None:
                    py = p[5] - lowest(pj, self.s)
                t = (f - f0 + 1) / (blend + 1)
                j = mix(pj, j, t)
                x = px + (x - px) * t
                y = py + (y - py) * t
        return j, x, y, facing

    def point(self, f, name):
        j, x, y, facing = self.state(f)
        return solve(j, x, y, facing, self.s)[1][name]

    def muzzle(self, f, length=34):
        """Where the front hand's gun points out, and the angle it points."""
        j, x, y, facing = self.state(f)
        _, pts = solve(j, x, y, facing, self.s)
        hx, hy = pts["hand_f"]
        d = _down(pts["fore_f"])
        ang = math.degrees(math.atan2(d[1], facing * d[0]))
        return hx + facing * d[0] * length * self.s * 0.5, hy + d[1] * length * self.s * 0.5, ang

    def tool_at(self, f):
        found = None
        for a, b, t in self.tools:
            if a <= f <= b:
                found = t
        return found


def simplify(samples, tol_pos=0.45, tol_rot=1.0):
    """Keyframes of (frame, x, y, rot, sx) samples: the frames a straight
    tween cannot skip. A jump in facing keeps its own keyframe."""
    out = [0]
    i = 0
    n = len(samples)
    while i < n - 1:
        j = i + 1
        while j + 1 < n:
            k = j + 1
            a, b = samples[i], samples[k]
            if a[4] != b[4]:
                break
            ok = True
            for m in range(i + 1, k):
                t = (samples[m][0] - a[0]) / (b[0] - a[0])
                if (abs(a[1] + (b[1] - a[1]) * t - samples[m][1]) > tol_pos or
                        abs(a[2] + (b[2] - a[2]) * t - samples[m][2]) > tol_pos or
                        abs(a[3] + (b[3] - a[3]) * t - samples[m][3]) > tol_rot):
                    ok = False
                    break
            if not ok:
                break
            j = k
        if samples[i][4] != samples[j][4] and j == i + 1:
            out.append(j)
        else:
            out.append(j)
        i = j
    return [samples[k] for k in sorted(set(out))]


def unwrap(prev, r):
    while r - prev > 180:
        r -= 360
    while r - prev < -180:
        r += 360
    return r


def add_samples(samples, parts, f, facing):
    """Each part's place at frame f appended to its samples, its turn kept
    within half a turn of the one before so a tween never spins round."""
    for p in PARTS:
        px, py, r = parts[p]
        lst = samples[p]
        if lst:
            r = unwrap(lst[-1][3], r)
        lst.append((f, px, py, r, facing))


def children(actor, depth0, symbols):
    """The timeline children of an actor from depth0 up, and the next free
    depth. Strides are placed as looping clips (made into `symbols`); the
    parts themselves fill the other frames."""
    n = actor.look.name
    samples = {p: [] for p in PARTS}
    owner = {}
    for f in range(actor.first, actor.last + 1):
        seg = actor.owner(f)
        # A stride clip only while its walk lasts (after it, the last pose holds).
        owner[f] = seg if seg[4] and seg[0] <= f <= seg[1] else None
        j, x, y, facing = actor.state(f)
        parts, _ = solve(j, x, y, facing, actor.s)
        add_samples(samples, parts, f, facing)
    out = []
    # Runs of frames walked as a clip.
    runs = []
    for f in range(actor.first, actor.last + 1):
        if owner[f] is not None:
            if runs and runs[-1][2] is owner[f] and runs[-1][1] == f - 1:
                runs[-1][1] = f
            else:
                runs.append([f, f, owner[f]])
    for a, b, seg in runs:
        out.append(_stride_child(actor, depth0, a, b, seg, symbols))
    depth = depth0
    for p in PARTS:
        for (a, b, tool) in _tool_spans(actor) if p == "arm_f_lo" else [(actor.first, actor.last, None)]:
            sym = "%s_%s" % (n, p) + ("_" + tool if tool else "")
            sub = [sm for sm in samples[p] if a <= sm[0] <= b and owner[sm[0]] is None]
            # Split where a stride interrupts.
            chunk = []
            for sm in sub:
                if chunk and sm[0] != chunk[-1][0] + 1:
                    out.append(_child(depth, sym, chunk, actor.s))
                    chunk = []
                chunk.append(sm)
            if chunk:
                out.append(_child(depth, sym, chunk, actor.s))
        depth += 1
    return out, depth


def _stride_child(actor, depth, a, b, seg, symbols):
    st = seg[4]
    kind, length = st["kind"], st["n"]
    tool = actor.tool_at(a)
    name = "%s_%s_%d" % (actor.look.name, kind, length) + ("_" + tool if tool else "")
    if name not in symbols:
        symbols[name] = _stride_symbol(actor.look.name, kind, length, tool)
    _, xa, ya, fa = seg[2](a)
    _, xb, yb, _ = seg[2](b)
    grounded = ya is None
    y0 = seg[5] if grounded else ya
    y1 = seg[5] if grounded else yb
    c = {"depth": depth, "symbol": name, "from": a, "to": b, "x": tenth(xa), "y": tenth(y0),
         "scaleX": tenth(fa * actor.s), "scaleY": tenth(actor.s)}
    if b > a and (tenth(xa) != tenth(xb) or tenth(y0) != tenth(y1)):
        c["tween"] = True
        c["keyframes"] = [{"frame": b, "x": tenth(xb), "y": tenth(y1)}]
    return c


def _stride_symbol(look, kind, length, tool):
    """One stride as a looping clip: the parts at scale 1 around the feet
    (or the hip, for a crawl)."""
    grounded = kind in ("walk", "sneak", "run")
    samples = {p: [] for p in PARTS}
    for k in range(1, length + 1):
        j = gait(kind, (k - 1) / length)
        hy = -lowest(j, 1.0) if grounded else 0.0
        parts, _ = solve(j, 0.0, hy, 1, 1.0)
        add_samples(samples, parts, k, 1)
    kids = []
    for d, p in enumerate(PARTS, start=1):
        sym = "%s_%s" % (look, p) + ("_" + tool if tool and p == "arm_f_lo" else "")
        kids.append(_child(d, sym, samples[p], 1.0, tol=(1.2, 3.5), whole=False))
    return {"frames": length, "children": kids}


def _tool_spans(actor):
    """Runs of frames with one tool in the front hand (a later tool over an
    earlier one)."""
    spans = []
    for f in range(actor.first, actor.last + 1):
        t = actor.tool_at(f)
        if spans and spans[-1][2] == t:
            spans[-1][1] = f
        else:
            spans.append([f, f, t])
    return [tuple(sp) for sp in spans]


def tenth(v):
    """A number to a tenth, written as a whole number when it is one."""
    v = round(v, 1)
    return int(v) if v == int(v) else v


def _px(v):
    """A position on the root to the whole pixel: the renderer copies a
    moving part's picture to the nearest whole pixel anyway."""
    return int(round(v))


def _child(depth, sym, samples, s, tol=(1.5, 3.5), whole=True):
    """A part's child from its samples; `whole`: positions and turns on the
    root to whole pixels and degrees."""
    keys = simplify(samples, *tol)
    q = _px if whole else tenth

    def v(k, m):
        return q(k[m])
    first = keys[0]
    c = {"depth": depth, "symbol": sym, "from": samples[0][0], "to": samples[-1][0],
         "x": v(first, 1), "y": v(first, 2)}
    if v(first, 3):
        c["rotation"] = v(first, 3)
    c["scaleX"] = tenth(first[4] * s)
    if s != 1:
        c["scaleY"] = tenth(s)
    if len(keys) > 1:
        kfs = []
        prev = first
        for i, k in enumerate(keys[1:], start=1):
            d = {"frame": k[0]}
            for idx, name in ((1, "x"), (2, "y"), (3, "rotation")):
                if v(k, idx) != v(prev, idx):
                    d[name] = v(k, idx)
            if k[4] != prev[4]:
                d["scaleX"] = tenth(k[4] * s)
            nxt = keys[i + 1] if i + 1 < len(keys) else None
            if nxt and nxt[4] == k[4] and any(v(nxt, m) != v(k, m) for m in (1, 2, 3)):
                d["tween"] = True
            kfs.append(d)
            prev = k
        if kfs and keys[1][4] == first[4] and any(v(keys[1], m) != v(first, m) for m in (1, 2, 3)):
            c["tween"] = True
        if kfs:
            c["keyframes"] = kfs
    return c

"""The pieces the infiltration film is built from: shots on the movie's root
timeline (a set, props, actors, effects and a foreground, each a child that
lives on the shot's frames), the effects (muzzle flashes, hits, dust, sparks,
flying glass, gas) and the sound cues of the mission's script, read from its
tables so that pictures land on the frames where the sounds play."""
import math
import os
import re

import rig
from rig import tenth
from figure import ell, line, poly, rect, rrect  # noqa: F401

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Palette (house style, lit for night).
NIGHT, DUSK, PANEL, PANEL_BAR, EDGE = "#1b2430", "#2a3440", "#2e3b4a", "#3f5266", "#5c7590"
BRASS, AMBER, DANGER, POSITIVE = "#e8d9a8", "#f2a93b", "#d9483b", "#4caf6a"
LIGHT, DIM, STEEL, BLACK = "#f4f1e8", "#a9b4c0", "#8fa3b8", "#000000"
METAL, METAL_DARK, CONCRETE, CONCRETE_DARK = "#6e7f8f", "#4a5866", "#8c8f94", "#6d7075"
WOOD, WOOD_DARK, GLASS, SMOKE, STREET = "#8a6d4a", "#5e4a32", "#a9c4d6", "#5a5f66", "#2b2b2b"
GLOW = "#fff2b0"
GAS = "#8fd18a"

# Where sets are drawn: the stage with a margin for the camera's moves.
X0, Y0, X1, Y1 = -320, -220, 1456, 860


def _script_cues():
    cues = []
    folder = os.path.join(ROOT, "src", "infiltration")
    pat = re.compile(r'\{(\d+), \{"(\w+?)Sound", (?:"(\w+?)Sound"|nullptr)\}\}')
    for name in sorted(os.listdir(folder)):
        if name.startswith("InfiltrationScript_") and name.endswith(".cpp"):
            with open(os.path.join(folder, name)) as f:
                for m in pat.finditer(f.read()):
                    cues.append((int(m.group(1)), m.group(2)))
                    if m.group(3):
                        cues.append((int(m.group(1)), m.group(3)))
    return sorted(cues)


CUES = _script_cues()


def cues(prefixes, lo, hi):
    """Frames in [lo, hi] whose cue's sound starts with one of the prefixes."""
    if isinstance(prefixes, str):
        prefixes = (prefixes,)
    return sorted({f for f, s in CUES if lo <= f <= hi and s.startswith(prefixes)})


def cue(prefix, lo, hi):
    found = cues(prefix, lo, hi)
    if not found:
        raise ValueError("no %s cue in %d..%d" % (prefix, lo, hi))
    return found[0]


class Film:
    def __init__(self):
        self.symbols = {}
        self.children = []

    def sym(self, name, shapes):
        """A shape symbol, made once; a name used again must mean the same
        drawing."""
        art = {"art": [{"shapes": shapes}]}
        if name in self.symbols and self.symbols[name] != art:
            raise ValueError("two drawings named " + name)
        self.symbols[name] = art
        return name

    def looks(self, *looks):
        for lk in looks:
            for name, shapes in rig.part_symbols(lk).items():
                self.sym(name, shapes)


# Layers of a shot, bottom first.
SET, BACK, ACTORS, FRONT, FORE, FX, OVER = range(7)


class Shot:
    def __init__(self, film, first, last, beat, set_key, set_fn):
        """A shot named after its beat (its set is the child `shot_<beat>`);
        sets drawn once by `set_fn` are shared under their key."""
        self.film, self.first, self.last, self.beat = film, first, last, beat
        self.items = []   # (layer, order, child or actor)
        name = "infil_set_" + set_key
        if name not in film.symbols:
            film.sym(name, set_fn())
        self.add(SET, {"symbol": name, "name": "shot_" + beat})

    def add(self, layer, child, first=None, last=None):
        child.setdefault("from", max(self.first, first or self.first))
        child.setdefault("to", min(self.last, last or self.last))
        if "keyframes" in child:
            kfs = []
            for k in child["keyframes"]:
                if not child["from"] < k["frame"] <= child["to"]:
                    continue
                if kfs and k["frame"] <= kfs[-1]["frame"]:
                    kfs[-1].update(k)   # two keys on one frame: the later wins
                    continue
                kfs.append(k)
            if kfs:
                kfs[-1].pop("tween", None)
                child["keyframes"] = kfs
            else:
                del child["keyframes"]
                child.pop("tween", None)
        if child["from"] <= child["to"]:
            self.items.append((layer, len(self.items), child))
        return child

    def piece(self, layer, name, shapes, x=0, y=0, first=None, last=None, keys=None, **kw):
        """A drawn piece (a named shape symbol) placed on the shot's frames,
        moved by keys: [(frame, {x, y, rotation, scaleX, scaleY, alpha}, tween)]."""
        sym = self.film.sym(name, shapes) if shapes is not None else name
        c = {"symbol": sym, "x": tenth(x), "y": tenth(y)}
        c.update({k: (tenth(v) if isinstance(v, float) else v) for k, v in kw.items()})
        first = first or self.first
        if keys:
            kfs = []
            for i, k in enumerate(keys):
                f, vals = k[0], k[1]
                tw = k[2] if len(k) > 2 else True
                if f == first:
                    c.update({a: tenth(b) for a, b in vals.items()})
                    if tw:
                        c["tween"] = True
                    continue
                d = {"frame": f}
                d.update({a: tenth(b) for a, b in vals.items()})
                if tw and i + 1 < len(keys):
                    d["tween"] = True
                kfs.append(d)
            if kfs:
                c["keyframes"] = kfs
        return self.add(layer, c, first, last)

    def actor(self, look, scale=1.3, floor=500.0, first=None, last=None):
        a = rig.Actor(look, first or self.first, last or self.last, scale, floor)
        self.items.append((ACTORS, len(self.items), a))
        return a

    # ---- effects ----
    def flash(self, f, x, y, ang=0.0, size=1.0):
        """A muzzle flash for two frames."""
        self.piece(FX, "infil_fx_flash", FLASH, x, y, f, f + 1, rotation=ang, scaleX=size, scaleY=size)

    def shots(self, actor, frames, size=1.0):
        for f in frames:
            x, y, ang = actor.muzzle(f)
            self.flash(f, x, y, ang, size)

    def hit(self, f, x, y):
        """A hit: a burst that grows and fades over four frames."""
        self.piece(FX, "infil_fx_hit", HIT, x, y, f, f + 4,
                   keys=[(f, {"scaleX": 0.5, "scaleY": 0.5, "alpha": 1}), (f + 4, {"scaleX": 1.3, "scaleY": 1.3,
                                                                                   "alpha": 0.2})])

    def dust(self, f, x, y, w=1.0):
        """A puff where a body lands."""
        self.piece(FX, "infil_fx_dust", DUST, x, y, f, f + 14,
                   keys=[(f, {"scaleX": 0.4 * w, "scaleY": 0.4, "alpha": 0.9}),
                         (f + 14, {"scaleX": 1.4 * w, "scaleY": 0.9, "alpha": 0})])

    def sparks(self, f, x, y, n=6):
        self.piece(FX, "infil_fx_sparks", SPARKS, x, y, f, f + n,
                   keys=[(f, {"scaleX": 0.6, "scaleY": 0.6, "rotation": 0, "alpha": 1}),
                         (f + n, {"scaleX": 1.5, "scaleY": 1.5, "rotation": 40, "alpha": 0})])

    def shards(self, f, x, y, n=7, vx=6.0, spread=40.0, frames=34, floor=None, seed=1, wide=10.0):
        """Glass flying out of a pane and falling."""
        rnd = _Rand(seed)
        for i in range(n):
            px, py = x + rnd.uniform(-wide, wide), y + rnd.uniform(-spread, spread)
            dvx, dvy, spin = vx * rnd.uniform(0.5, 1.4), rnd.uniform(-5, 1), rnd.uniform(-30, 30)
            keys = []
            for t in range(0, frames + 1, 8):
                yy = py + dvy * t + 0.35 * t * t
                if floor is not None:
                    yy = min(yy, floor - 2)
                keys.append((f + t, {"x": px + dvx * t, "y": yy, "rotation": spin * t}))
            k = "infil_fx_shard%d" % (i % 3)
            self.piece(FX, k, SHARDS[i % 3], px, py, f, f + frames, keys=keys,
                       alpha=0.85)

    def gas(self, f0, f1, x, y, grow=3.0, seed=2, n=4):
        """A cloud of gas that swells and drifts."""
        rnd = _Rand(seed)
        for _ in range(n):
            s0 = rnd.uniform(0.3, 0.5)
            dx, dy = rnd.uniform(-60, 60), rnd.uniform(-50, 10)
            self.piece(FRONT, "infil_fx_gas", GAS_CLOUD, x + dx * 0.2, y + dy * 0.2, f0, f1,
                       keys=[(f0, {"scaleX": s0, "scaleY": s0, "alpha": 0.1}),
                             (f0 + (f1 - f0) // 3, {"x": x + dx, "y": y + dy, "scaleX": grow * 0.7, "scaleY": grow * 0.6,
                                                    "alpha": 0.5}),
                             (f1, {"x": x + dx * 1.8, "y": y + dy - 40, "scaleX": grow, "scaleY": grow * 0.8,
                                   "alpha": 0.35})])

    def jet(self, f0, f1, x, y, ang):
        """Gas spraying out of a hit tube: a cone that flickers."""
        keys = []
        for i, f in enumerate(range(f0, f1 + 1, 7)):
            s = 0.8 + 0.25 * ((i * 7) % 3)
            keys.append((f, {"scaleX": s, "scaleY": 0.8 + 0.1 * (i % 2)}))
        self.piece(FRONT, "infil_fx_jet", JET, x, y, f0, f1, keys=keys, rotation=ang)

    def beacon(self, f0, f1, x, y, turn=9.0):
        """The turning alarm light: a lamp and its beam going round, and the
        room washed red."""
        keys, rot = [], 0.0
        for f in range(f0, f1 + 1, 10):
            keys.append((f, {"rotation": rot}))
            rot += turn * 10
        self.piece(OVER, "infil_fx_alarm_wash", [rect(X0, Y0, X1 - X0, Y1 - Y0, DANGER)], 0, 0, f0, f1,
                   keys=[(f, {"alpha": 0.16 if i % 2 else 0.04}) for i, f in enumerate(range(f0, f1 + 1, 13))])
        self.piece(FX, "infil_fx_beam", BEAM, x, y, f0, f1, keys=keys)
        self.piece(FX, "infil_fx_lamp", LAMP, x, y, f0, f1)

    # ---- emitting ----
    @staticmethod
    def check(children):
        """Faults the library would refuse: keyframes out of order or out of
        their child's frames, two children on one depth at once."""
        spans = {}
        for c in children:
            assert c["from"] <= c["to"], c
            last = c["from"]
            for k in c.get("keyframes", []):
                assert last < k["frame"] <= c["to"], (c["symbol"], c["from"], c["to"], k)
                last = k["frame"]
            for a, b in spans.get(c["depth"], []):
                assert c["to"] < a or c["from"] > b, ("depth", c["depth"], c["symbol"], c["from"], c["to"], a, b)
            spans.setdefault(c["depth"], []).append((c["from"], c["to"]))

    def emit(self, depth0=1):
        depth = depth0
        for _, _, item in sorted(self.items, key=lambda it: (it[0], it[1])):
            if isinstance(item, rig.Actor):
                kids, depth = rig.children(item, depth, self.film.symbols)
                self.film.children.extend(kids)
            else:
                item["depth"] = depth
                self.film.children.append(item)
                depth += 1
        return depth


class _Rand:
    """A small fixed random sequence, so every run writes the same film."""

    def __init__(self, seed):
        self.v = seed * 2654435761 % 4294967296 or 1

    def uniform(self, a, b):
        self.v = (self.v * 1103515245 + 12345) % 2147483648
        return a + (b - a) * self.v / 2147483648.0


def star(r_out, r_in, n, rot=0.0, sx=1.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts += [tenth(math.cos(a) * r * sx), tenth(math.sin(a) * r)]
    return pts


FLASH = [poly(star(26, 8, 7, sx=1.5), AMBER, alpha=0.9), poly(star(13, 5, 7, sx=1.4), GLOW),
         ell(-30, -30, 60, 60, GLOW, alpha=0.18)]
HIT = [poly(star(14, 5, 6), DANGER), ell(-4, -4, 8, 8, GLOW, alpha=0.8)]
DUST = [ell(-30, -12, 60, 18, SMOKE, alpha=0.55), ell(-18, -18, 36, 16, CONCRETE, alpha=0.35)]
SPARKS = [line([0, 0, 14, -10], GLOW, 2), line([0, 0, -12, -12], AMBER, 2), line([0, 0, 16, 4], GLOW, 1.5),
          line([0, 0, -8, 10], AMBER, 1.5), ell(-3, -3, 6, 6, GLOW)]
SHARDS = [[poly([0, -9, 7, 4, -5, 6], GLASS, stroke=LIGHT, strokeWidth=1, strokeAlpha=0.6)],
          [poly([-6, -6, 8, -2, 0, 10], GLASS, stroke=LIGHT, strokeWidth=1, strokeAlpha=0.6)],
          [poly([-3, -12, 4, -10, 2, 12, -4, 8], GLASS, stroke=LIGHT, strokeWidth=1, strokeAlpha=0.6)]]
GAS_CLOUD = [ell(-60, -40, 120, 80, GAS, alpha=0.55), ell(-30, -55, 80, 60, GAS, alpha=0.4)]
JET = [poly([0, -4, 90, -26, 110, 0, 90, 26, 0, 4], GAS, alpha=0.6), poly([0, -2, 60, -10, 70, 0, 60, 10, 0, 2],
                                                                          LIGHT, alpha=0.5)]
BEAM = [poly([0, 0, 900, -120, 900, 120], DANGER, alpha=0.22), poly([0, 0, -900, -120, -900, 120], DANGER,
                                                                    alpha=0.22)]
LAMP = [rrect(-16, -10, 32, 20, 8, DANGER), ell(-9, -7, 18, 12, GLOW, alpha=0.8), rect(-20, -14, 40, 5, METAL_DARK)]

"""Writes the clips of the later story scenes' special actors:
assets/movie/casts_part2.json. Every person is the jointed figure of the
films (tools/storyart/figure.py), drawn as STYLE.md's People section says:
feet at the registration point, 120 units tall at scale 1, the game's head,
`face` and `hat` on a neck (or a head of their own), the kill zone `h` on
the head, and what they hold in their hands.

Run from the repository root: python3 tools/sceneart/casts.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(1, os.path.join(os.path.dirname(__file__), "..", "storyart"))
from shapes import *  # noqa: E402,F401,F403
import figure  # noqa: E402
from figure import (DUCK, END, FOOT, SHOULDER, SKIN, TORSO, Person, film, leg_reach, look_symbols,  # noqa: E402
                    mission_look, shade)
from figure import child, fall_keys, keyed, part  # noqa: E402

SYMBOLS = {}


def sym(name, note, frames=1, children=None, art=None, labels=None):
    s = {"_note": note}
    if frames != 1:
        s["frames"] = frames
    if labels:
        s["labels"] = {str(k): v for k, v in labels.items()}
    if art:
        s["art"] = [{"shapes": art}]
    if children:
        s["children"] = children
    SYMBOLS[name] = s
    return name


def person(body, h=True, start_depth=1, x=0, y=0, rotation=0, keyframes=None, extras=(), zone="target_zone_head",
           frm=None, to=None, parts=None):
    """A person's children: the body, head, face, hat (or `parts`), the kill
    zone `h` on the head and the `extras`, each (name, symbol, x, y), all
    moved by `keyframes`: a list of (frame, dx, dy, rot) about the feet, or
    static at (x, y, rotation)."""
    pieces = ([("h", zone, 0, -100)] if h else []) + list(extras)
    looks = None if parts is None else [part(*p) for p in parts]
    parts = figure.person(body, looks=looks, props=[part(*p) for p in pieces], zone=None)
    return keyed(parts, keyframes, x, y, rotation, start_depth, frm, to)


def idle(name, note, frames, body, extras_below=(), extras=(), h=True, rotation=0, lift=0, sway=2):
    """A standing (or lying, by `rotation`) idle that breathes: a slow sway."""
    kf = [(1, 0, lift, rotation), (frames // 2, 0, lift - sway if not rotation else lift, rotation + (0 if rotation else 1)),
          (frames, 0, lift, rotation)]
    ch = [child(i + 1, s, n, **kw) for i, (s, n, kw) in enumerate(extras_below)]
    ch += person(body, h=h, start_depth=len(ch) + 1, keyframes=kf)
    ch += [child(len(ch) + 1 + i, s, n, **kw) for i, (s, n, kw) in enumerate(extras)]
    return sym(name, note, frames, ch)


def escape(name, note, frames, body, dx=-700, extras=(), h=False):
    """Runs off: a turn, then a bobbing run to dx, reached on the last frame."""
    kf = [(1, 0, 0, 0), (6, 0, -6, 0)]
    n = 8
    step = (frames - 8) / n
    for i in range(1, n + 1):
        f = int(8 + i * step) if i < n else frames
        kf.append((f, dx * i / n, -6 if i % 2 else 0, 8 if dx > 0 else -8))
    return sym(name, note, frames, person(body, h=h, keyframes=kf, extras=extras))


def death(name, note, frames, body, extras=(), direction=1, lie_from=24):
    """Falls back about the feet, bounces and lies to the last frame; the
    wound shows from the lying frame."""
    ch = person(body, h=False, keyframes=fall_keys(direction), extras=extras)
    ch.append(child(len(ch) + 1, "target_damage", "damage", x=60 * direction, y=-18, rotation=90 * direction,
                    **{"from": lie_from}))
    return sym(name, note, frames, ch)


def lying(name, note, frames, body, extras=(), h=True, damage=False):
    """Lies on the ground, head to the left, every frame the same pose."""
    ch = person(body, h=h, rotation=-90, y=-18, extras=extras)
    if damage:
        ch.append(child(len(ch) + 1, "target_damage", "damage", x=-50, y=-18))
    return sym(name, note, frames, ch)


def container(name, note, states, labels):
    ch = [child(1, s, "s", **{"from": i + 1, "to": i + 1}) for i, s in enumerate(states)]
    return sym(name, note, len(states), ch, labels=dict(enumerate(labels, start=1)))


def put(name, person, frames, note, labels=None):
    """The state clip `name` of a Person, `frames` long."""
    SYMBOLS[name] = person.clip(frames, note=note, labels=labels)
    return name


def parts(look, note, torso_note=None):
    """The part symbols of a look into the file; the torso's note says it
    is the child `body` of the clips."""
    out = look_symbols(look, note)
    out[look.sym("torso")]["_note"] = torso_note or ("%s's torso, hips at the registration point: the child "
                                                     "`body` of the clips." % note)
    SYMBOLS.update(out)


def art(name, note, shapes, frames=1):
    """A prop of one frame of shapes."""
    return sym(name, note, frames, art=shapes)


def torso_matrix(pose):
    """The torso's matrix in the clip's space for a pose, as the figure
    places it (a breath lifts it off the hips)."""
    s = pose["scale"]
    stand = max(leg_reach(pose["hip_n"], pose["kn_n"]), leg_reach(pose["hip_f"], pose["kn_f"])) + FOOT
    lift = pose["sit"] * pose["seat"] + (1 - pose["sit"]) * stand
    base = film.mul(film.xf(pose["x"], pose["ground"], pose["turn"]), film.xf(0, -lift * s, 0, s * pose["facing"], s))
    return film.mul(base, film.xf(0, -pose["rise"], pose["torso"]))


def in_torso(pose, x, y):
    """The point (x, y) of the clip's space in the torso's space."""
    a, b, c, d, tx, ty = torso_matrix(pose)
    det = a * d - b * c
    x, y = x - tx, y - ty
    return (d * x - c * y) / det, (a * y - b * x) / det


def head_point(pose, x, y):
    """The point (x, y) of the head joint's space (the neck at 0, 0) in the
    torso's space."""
    m = film.xf(0, -TORSO, pose["neck"])
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def hand_on(p, f0, f1, side, where, bend=1):
    """From f0 to f1 the hand of `side` lies on the point `where(f, pose)`
    gives in the torso's space (a handle that keeps still while the body
    moves, a camera at the eye)."""
    return p.drive(f0, f1, lambda f, pose: pose.update(p.reach(side, *where(f, pose), bend=bend)))


def hand_at(p, f0, f1, side, x, y, bend=1):
    """From f0 to f1 the hand of `side` holds the point (x, y) of the clip's
    space, `x` and `y` numbers or tracks of the frame."""
    fx = x if callable(x) else film.const(x)
    fy = y if callable(y) else film.const(y)
    return hand_on(p, f0, f1, side, lambda f, pose: in_torso(pose, fx(f), fy(f)), bend)


def upright(p, frame=1, side="n"):
    """The turn that keeps a prop in that hand level on `frame`."""
    return -film.decompose(p.hand(frame, side))[2]


def head_zone(p, frames, f0=1):
    """The kill zone `h` on the head, over the clip."""
    return p.zone("h", "target_zone_head", f0, frames, on="head")


class BareArms(figure.Look):
    """A look whose arms are bare to the shoulder (a swimsuit, a dress)."""

    def upper_arm(self, far):
        return [figure.rrect(-4.5, -4, 9, figure.UPPER_ARM + 4, 4.5, shade(self.skin, 0.9) if far else self.skin)]


def bare_look(key, skin, hair, top, legs, **kw):
    """A mission look with bare arms and the game's head and looks."""
    return BareArms(key, skin, hair, top, legs, prefix="target", view="three_quarter", head="looks",
                    names=figure.MISSION_NAMES, forearm=skin, **kw)


def looks(key, top, legs, **kw):
    """A mission person dressed by the game's looks (`hat`, `face`)."""
    return mission_look(key, SKIN[0], "#3a2a1a", top, legs, head="looks", **kw)


def pointing(p, frame, side, target, tip=(0.0, 0.0)):
    """The turn of a prop in that hand whose line from the grip through
    `tip` (a point of the prop) runs on `frame` to `target` of the clip."""
    x, y, rot, _, _ = film.decompose(p.hand(frame, side))
    want = math.degrees(math.atan2(target[1] - y, target[0] - x))
    return want - rot - math.degrees(math.atan2(tip[1], tip[0]))


def at_point(rot, x, y):
    """(dx, dy) in the hand's space of the point (x, y) of a prop held there
    turned by `rot`."""
    r = math.radians(rot)
    return x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)


# ------------------------------------------------------------------ hostage
# The captor stands behind the hostage (the scenes place her 10 units to his
# right, in front of him), his pistol at the back of her head. His figure
# stands a little left in his clip so that his face shows beside hers.
CAPTOR = looks("captor", "#2a2f36", "#1f242a")
HOSTAGE = looks("hostage", "#c9d6e0", "#3b4f6b")
parts(CAPTOR, "The captor")
parts(HOSTAGE, "The hostage")
CAPTOR_X = -12.0
HER_HEAD = (26.0, -110.0)  # the hostage's head in the captor's clip
PRESS = (5.0, -98.0)  # his pistol hand, the muzzle at her head
MUZZLE = (16.0, -5.5)  # the muzzle in the pistol's space (the grip at 0, 0)
art("target_captor_pistol", "A pistol held by its grip at 0, 0, the muzzle to the right.", [
    rect(-5, -8.5, 22, 5.5, "#2b2f33"), rect(-3, -3.5, 15, 2.5, "#3a3f45"), line([3, -3, 3, 1, 8, 1, 8, -3], "#2b2f33", 1),
    poly([-4.5, -3.5, 1.5, -3.5, 2.5, 6, -3.5, 7], "#2b2f33"), rect(15, -8, 2, 1.5, "#8fa3b8")])
art("target_muzzle_flash", "A pistol's muzzle flash, from the muzzle at 0, 0.",
    [poly([0, 0, 14, -6, 10, 0, 14, 6], "#f7bd5e"), poly([0, 0, 8, -3, 6, 0, 8, 3], LIGHT)])
CAPTOR_IDLE, CAPTOR_EXECUTE, CAPTOR_DEATH = 80, 92, 100
HANDS_UP = dict(sh_n=150.0, el_n=30.0, sh_f=205.0, el_f=-30.0)


def captor(frames, hand_x, hand_y):
    """The captor: his far hand on her far shoulder (behind her), his near
    hand with the pistol along the tracks hand_x, hand_y."""
    p = Person(CAPTOR, x=CAPTOR_X, torso=3.0, neck=-3.0, blink_offset=20)
    p.idle(1, frames, breaths=2, shifts=1, amount=0.5)
    hand_at(p, 1, frames, "f", 16, -84)
    hand_at(p, 1, frames, "n", hand_x, hand_y)
    return p


def pistol_turn(p, frame=1):
    """The pistol's turn in his hand: on `frame` it points at her head."""
    return pointing(p, frame, "n", HER_HEAD, MUZZLE)


def captor_idle():
    p = captor(CAPTOR_IDLE, PRESS[0], PRESS[1])
    p.hold("target_captor_pistol", 1, END, rot=pistol_turn(p), name="weapon_holder")
    head_zone(p, CAPTOR_IDLE)
    return put("target_captor_idle", p, CAPTOR_IDLE,
               "The captor behind the hostage, his pistol at the back of her head, breathes and shifts.")


def captor_execute():
    aim = (PRESS[0] - 3, PRESS[1] - 6)
    xs = film.keyed([(1, PRESS[0]), (16, aim[0]), (30, aim[0], "out"), (31, aim[0] - 2), (38, aim[0]),
                     (46, aim[0]), (64, 6.0)])
    ys = film.keyed([(1, PRESS[1]), (16, aim[1]), (30, aim[1], "out"), (31, aim[1] - 5), (38, aim[1]),
                     (46, aim[1]), (64, -62.0)])
    p = captor(CAPTOR_EXECUTE, xs, ys)
    p.key(1, neck=-3.0, torso=3.0).key(16, neck=-6.0, torso=-2.0).key(46, neck=-6.0, torso=-2.0)
    p.key(64, neck=6.0, torso=4.0)
    rot = pistol_turn(p, 16)
    p.hold("target_captor_pistol", 1, END, rot=rot, name="weapon_holder")
    dx, dy = at_point(rot, *MUZZLE)
    p.hold("target_muzzle_flash", 30, 32, dx=dx, dy=dy, rot=rot)
    head_zone(p, CAPTOR_EXECUTE)
    return put("target_captor_execute_579", p, CAPTOR_EXECUTE,
               "The captor executes the hostage: he draws the pistol back and aims at her head, fires at frame "
               "30 (a flash, the kick) and lowers it.")


def captor_death():
    p = Person(CAPTOR, x=CAPTOR_X, torso=3.0, neck=-3.0, blink_offset=20)
    hand_at(p, 1, 2, "f", 16, -84)
    hand_at(p, 1, 2, "n", PRESS[0], PRESS[1])
    rot = pistol_turn(p)
    p.fall(1, 24, side=-1, frames=CAPTOR_DEATH)
    p.hold("target_captor_pistol", 1, END, rot=rot, name="weapon_holder", fly=(4, (30, -2, 190), 16, 14))
    return put("target_captor_death", p, CAPTOR_DEATH,
               "The captor, shot, falls back from her; his pistol drops; from frame 24 he lies still to frame "
               "100.")


captor_idle()
captor_execute()
captor_death()
container("target_captor_all", "The hostage taker.", ["target_captor_idle", "target_captor_execute_579",
                                                      "target_captor_death"], ["idle", "react", "death"])


def hostage(frames, **pose):
    p = Person(HOSTAGE, blink_offset=90, **dict(HANDS_UP, **pose))
    return p


def hostage_idle():
    p = hostage(60)
    p.idle(1, 60, breaths=2, shifts=1, amount=0.6)
    # Her arms tire and sink, and she lifts them again.
    p.key(18, **HANDS_UP).key(34, ease="io", sh_n=138.0, el_n=40.0, sh_f=196.0, el_f=-42.0)
    p.key(42, ease="out", **HANDS_UP)
    head_zone(p, 60)
    return put("target_hostage_idle", p, 60, "The hostage stands stiff with her hands up; she breathes, her arms "
                                             "sink and she lifts them again.")


def hostage_crouch():
    p = hostage(64)
    p.duck(1, 64)
    head_zone(p, 64)
    return put("target_hostage_crouch_622", p, 64, "The hostage ducks, her arms over her head, and trembles there.")


def hostage_executed():
    p = hostage(115)
    p.key(20, **HANDS_UP).key(26, ease="out", sh_n=144.0, el_n=40.0)
    p.fall(29, 52, side=1, frames=115)
    return put("target_hostageStand_executed_623", p, 115,
               "Held at gunpoint; at the shot she jolts, drops forwards and from frame 52 lies still.")


def hostage_death():
    p = hostage(100)
    p.fall(1, 24, side=1, frames=100)
    return put("target_hostage_death", p, 100, "The hostage, shot, falls; from frame 24 she lies still to frame "
                                               "100.")


hostage_idle()
hostage_crouch()
hostage_executed()
hostage_death()
container("target_hostage_all", "The hostage.", ["target_hostage_idle", "target_hostage_crouch_622",
                                                  "target_hostageStand_executed_623", "target_hostage_death"],
          ["idle", "react", "death2", "death"])

# ---------------------------------------------------------- wind turbine
# His idle is drawn at a tenth of the house size and placed at scale 10 in
# its container, so the zone parked at (2000, 1000) while a blade covers his
# head lies far beyond any shot.
tenth = []
for c in person("target_body_uniform", keyframes=[(1, 0, 0, 0), (50, 0, -2, 2), (100, 0, 0, 0)]):
    c["scaleX"] = c["scaleY"] = 0.1
    c["x"] = round(c["x"] * 0.1, 3)
    c["y"] = round(c["y"] * 0.1, 3)
    for k in c.get("keyframes", []):
        k["x"] = round(k["x"] * 0.1, 3)
        k["y"] = round(k["y"] * 0.1, 3)
        k["scaleX"] = k["scaleY"] = 0.1
    tenth.append(c)
sym("target_engineerturbine_idle_606", "The engineer at work on the nacelle, drawn at a tenth of the house size.", 100,
    tenth)
escape("target_engineerturbine_escape_607", "The engineer hurries to the hatch and climbs down into the nacelle.", 94,
       "target_body_uniform", dx=-160)
death("target_engineerturbine_death_608", "The engineer falls back on the nacelle and lies there.", 106,
      "target_body_uniform")
SYMBOLS["target_engineerturbine_all"] = {
    "_note": "The wind-turbine engineer.", "frames": 3, "labels": {"1": "idle", "2": "react", "3": "death"},
    "children": [child(1, "target_engineerturbine_idle_606", "s", scaleX=10, scaleY=10, **{"from": 1, "to": 1}),
                 child(1, "target_engineerturbine_escape_607", "s", **{"from": 2, "to": 2}),
                 child(1, "target_engineerturbine_death_608", "s", **{"from": 3, "to": 3})]}

# ----------------------------------------------------------------- spy kite
KITE = [poly([0, -40, 26, 0, 0, 50, -26, 0], DANGER), line([0, -40, 0, 50], "#a8372d", 2), line([-26, 0, 26, 0], "#a8372d", 2),
        poly([0, -40, 26, 0, 0, 0], "#e4685c")]
sym("target_spykite_body", "A red diamond kite with its tail.", art=KITE + [
    line([0, 50, -6, 70, 6, 90, -6, 110, 0, 130], AMBER, 2)])
sym("target_spykite_pod", "The kite's camera pod: a small box with a lens.", art=[
    rrect(-9, 0, 18, 12, 3, DARK), circle(0, 12, 4, "#5c7590"), circle(0, 12, 2, "#8fa3b8")])
sym("target_spykite_string", "The kite's string to the ground.", art=[line([0, 0, 300, 520], LIGHT, 1.2, 0.7)])
sym("target_zone_kite", "The kite's kill zone: the camera pod.", art=[rect(-12, -4, 24, 24, DANGER, 0)])


def kite_children(kf=None, string=True, h=True):
    ch = []
    if string:
        ch.append(child(1, "target_spykite_string", "string", x=0, y=14))
    ch.append(child(2, "target_spykite_body", "kite", x=0, y=0))
    ch.append(child(3, "target_spykite_pod", "pod", x=0, y=2))
    if h:
        ch.append(child(4, "target_zone_kite", "h", x=0, y=2))
    if kf:
        for c in ch:
            if c["name"] == "string":
                continue
            base_x, base_y = c["x"], c["y"]
            c["tween"] = True
            c["keyframes"] = [dict(frame=f, x=base_x + dx, y=base_y + dy, rotation=r, tween=True) for f, dx, dy, r in kf]
            del c["keyframes"][-1]["tween"]
    return ch


sym("target_spykite_idle", "The spy kite with its camera pod, swaying on its string.", 60,
    kite_children([(1, 0, 0, -4), (30, 3, -4, 4), (60, 0, 0, -4)]))
sym("target_spykite_escape_672", "The string cut, the kite climbs away out of sight.", 119,
    kite_children([(1, 0, 0, 0), (40, 60, -200, 20), (118, 400, -900, 40), (119, 400, -900, 40)], string=False, h=False))
sym("target_spykite_death_673", "Hit, the kite spins and drops to the sand.", 93,
    kite_children([(1, 0, 0, 0), (20, 20, 80, 120), (50, 40, 220, 300), (70, 50, 260, 380), (93, 50, 260, 380)],
                  string=False, h=False))
container("target_spykite_all", "The spy kite.", ["target_spykite_idle", "target_spykite_escape_672",
                                                   "target_spykite_death_673"], ["idle", "react", "death"])

# ---------------------------------------------------------------- spy drone
sym("target_drone_body", "A quadcopter: body, arms, four rotors and a camera.", art=[
    line([-120, -10, 120, -10], "#50555a", 10), rrect(-50, -30, 100, 44, 12, "#3a3f45"),
    rrect(-40, -26, 80, 8, 4, "#6e747a"),
    *[rect(x - 4, -30, 8, 20, "#50555a") for x in (-110, 110)],
    *[ellipse(x - 60, -40, 120, 14, "#a9b4c0", 0.55) for x in (-110, 110)],
    *[rect(x - 3, -44, 6, 10, DARK) for x in (-110, 110)],
    rrect(-16, 14, 32, 26, 8, DARK), circle(0, 28, 9, "#5c7590"), circle(0, 28, 4, "#8fa3b8"),
    circle(30, -14, 3, DANGER)])
sym("target_zone_drone", "The drone's kill zone: its body.", art=[rect(-50, -30, 100, 70, DANGER, 0)])
sym("target_drone_idle", "The spy drone hovering, rotors blurred.", 20,
    [child(1, "target_drone_body", "drone", tween=True, keyframes=[{"frame": 10, "y": -3, "tween": True}, {"frame": 20, "y": 0}]),
     child(2, "target_zone_drone", "h")])
sym("target_drone_escape_597", "The drone climbs away out of sight.", 191,
    [child(1, "target_drone_body", "drone", tween=True,
           keyframes=[{"frame": 30, "y": -60, "rotation": 8, "tween": True}, {"frame": 190, "x": 500, "y": -2600, "rotation": 8}])])
sym("target_drone_smoke", "A puff of smoke.", art=[circle(0, 0, 30, "#50555a", 0.6), circle(20, -16, 20, "#6e747a", 0.5)])
sym("target_drone_death_598", "Hit, the drone smokes, tumbles and crashes.", 147,
    [child(1, "target_drone_body", "drone", tween=True,
           keyframes=[{"frame": 10, "rotation": 30, "tween": True}, {"frame": 60, "x": 60, "y": 500, "rotation": 160, "tween": True},
                      {"frame": 80, "x": 70, "y": 900, "rotation": 180}]),
     child(2, "target_drone_smoke", "smoke", tween=True, alpha=0.8,
           keyframes=[{"frame": 60, "x": 60, "y": 460, "alpha": 0.8, "tween": True}, {"frame": 80, "x": 70, "y": 860, "tween": True},
                      {"frame": 147, "x": 70, "y": 700, "alpha": 0}])])
container("target_drone_all", "The spy drone.", ["target_drone_idle", "target_drone_escape_597",
                                                 "target_drone_death_598"], ["idle", "react", "death"])

# ------------------------------------------------------------- sunbather
sym("target_towel", "A beach towel.", art=[rrect(-130, -6, 170, 10, 3, "#e4685c"), rect(-130, -6, 170, 3, LIGHT)])
SYMBOLS["target_sunbather_idle_675"] = None
lying("target_sunbather_idle_675", "The sunbather lies on her towel.", 80, "target_body_casual")
SYMBOLS["target_sunbather_idle_675"]["children"].insert(0, child(0, "target_towel", "towel", x=0, y=0))
lying("target_sunbather_react", "The sunbather, startled, stays down on her towel.", 1, "target_body_casual")
SYMBOLS["target_sunbather_react"]["children"].insert(0, child(0, "target_towel", "towel", x=0, y=0))
lying("target_sunbather_death_676", "The sunbather, shot on her towel.", 73, "target_body_casual", h=False, damage=True)
SYMBOLS["target_sunbather_death_676"]["children"].insert(0, child(0, "target_towel", "towel", x=0, y=0))
container("target_sunbather_all", "The sunbather under the spy's camera.", ["target_sunbather_idle_675",
                                                                           "target_sunbather_react",
                                                                           "target_sunbather_death_676"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- lawnmower
sym("target_lawnmower", "A push mower: red deck, wheels, handle.", art=[
    rrect(30, -26, 70, 22, 6, DANGER), rect(30, -30, 70, 6, "#a8372d"), circle(40, -6, 8, DARK), circle(92, -6, 8, DARK),
    rect(50, -40, 20, 12, "#50555a"), line([34, -28, 8, -70], FURNITURE, 4), line([4, -70, 14, -70], FURNITURE, 5)])
sym("target_arms_forward", "Arms holding a handle in front.", art=[line([0, 0, 10, 8], "#6b4e3a", 7)])
idle("target_lawnmower_walk_643", "The man pushes his mower, walking.", 40, "target_body_coat",
     extras_below=[("target_lawnmower", "mower", {"x": 0, "y": 0})],
     extras=[("target_arms_forward", "arms", {"x": 0, "y": -76})])
sym("target_lawnmower_react", "He stops behind his mower and looks up.", 1,
    [child(1, "target_lawnmower", "mower")] + person("target_body_coat", start_depth=2))
death("target_lawnmower_death_645", "He falls back; the mower rattles on in front of him (loop from 61).", 101,
      "target_body_coat", direction=-1)
SYMBOLS["target_lawnmower_death_645"]["labels"] = {"61": "loop"}
SYMBOLS["target_lawnmower_death_645"]["children"].insert(0, child(0, "target_lawnmower", "mower", tween=True, keyframes=[
    {"frame": 61, "y": 0, "tween": True}, {"frame": 81, "y": -2, "tween": True}, {"frame": 101, "y": 0}]))
container("target_lawnmover_all", "The man mowing the sports ground.", ["target_lawnmower_walk_643",
                                                                       "target_lawnmower_react",
                                                                       "target_lawnmower_death_645"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- junkyard
sym("target_wrench", "A wrench in hand.", art=[rect(0, -2, 22, 4, "#8fa3b8"), circle(24, 0, 5, "#8fa3b8")])
idle("target_junkmechanic_idle_638", "The mechanic stands at a wreck with a wrench.", 90, "target_body_uniform",
     extras=[("target_wrench", "wrench", {"x": 14, "y": -56})])
escape("target_junkmechanic_escape_640", "The mechanic runs off between the wrecks.", 119, "target_body_uniform", dx=-650)
death("target_junkmechanic_death_641", "The mechanic falls back and lies still.", 111, "target_body_uniform")
container("target_junkmechanic_all", "The junkyard mechanic.", ["target_junkmechanic_idle_638",
                                                                "target_junkmechanic_escape_640",
                                                                "target_junkmechanic_death_641"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- tightrope
sym("target_balance_pole", "A long balancing pole.", art=[line([-90, 6, 0, 0, 90, 6], "#e8d9a8", 3)])
idle("target_tightrope_idle_678", "The tightrope walker balances with his pole.", 100, "target_body_suit",
     extras=[("target_balance_pole", "pole", {"x": 0, "y": -66})], sway=0)
SYMBOLS["target_tightrope_idle_678"]["children"][-1]["tween"] = True
SYMBOLS["target_tightrope_idle_678"]["children"][-1]["keyframes"] = [
    {"frame": 25, "y": -66, "rotation": 6, "tween": True}, {"frame": 75, "y": -66, "rotation": -6, "tween": True},
    {"frame": 100, "y": -66, "rotation": 0}]
escape("target_tightrope_escape_679", "He hurries along the rope to the far roof.", 171, "target_body_suit", dx=600)
death("target_tightrope_death_680", "Hit, he tips off the rope and drops out of sight.", 175, "target_body_suit")
for c in SYMBOLS["target_tightrope_death_680"]["children"]:
    for k in c.get("keyframes", []):
        if k["frame"] >= 24:
            k["y"] += (k["frame"] - 22) * 30
    c.get("keyframes", [{}])[-1].pop("tween", None)
    if c.get("name") == "damage":
        c["y"] = -18 + 6 * 30
container("target_tightrope_all", "The tightrope walker.", ["target_tightrope_idle_678", "target_tightrope_escape_679",
                                                            "target_tightrope_death_680"], ["idle", "react", "death"])

# ------------------------------------------------------------- photo shoot
sym("target_camera", "A camera with its lens.", art=[rrect(-10, -8, 20, 14, 3, DARK), circle(10, -1, 5, "#50555a")])
idle("target_photographer_idle_666", "The photographer crouches a little, camera up.", 60, "target_body_casual",
     extras=[("target_camera", "camera", {"x": 12, "y": -98})])
escape("target_photographer_escape_668", "The photographer runs off.", 159, "target_body_casual", dx=-700)
death("target_photographer_death_669", "The photographer falls back.", 97, "target_body_casual")
container("target_photographer_all", "The photographer.", ["target_photographer_idle_666",
                                                            "target_photographer_escape_668",
                                                            "target_photographer_death_669"],
          ["idle", "react", "death"])

sym("target_metalsheet", "A metal sheet carried upright.", art=[rect(-4, -110, 8, 110, "#a9b4c0"),
                                                                 rect(-4, -110, 3, 110, LIGHT)])
idle("target_metalsheetguy_idle_647", "The worker stands holding a metal sheet.", 60, "target_body_uniform",
     extras=[("target_metalsheet", "sheet", {"x": 20, "y": 0})])
sym("target_metalsheetguy_run", "The worker runs with his sheet (the scene moves him off).", 20,
    person("target_body_uniform", h=False, keyframes=[(1, 0, 0, -8), (10, 0, -6, -8), (20, 0, 0, -8)],
           extras=[("sheet", "target_metalsheet", 20, 0)]))
death("target_metalsheetguy_death", "Hit, he falls and the sheet drops on him; lying from frame 24 to 100.", 100,
      "target_body_uniform")
SYMBOLS["target_metalsheetguy_death"]["children"].append(child(9, "anim_metalsheet_drop_648", "sheetDrop", x=40, y=0))
container("target_metalsheetguy_all", "The worker with a metal sheet.", ["target_metalsheetguy_idle_647",
                                                                         "target_metalsheetguy_run",
                                                                         "target_metalsheetguy_death"],
          ["idle", "react", "death"])

idle("target_model_idle_650", "The model poses, hand on the hip.", 80, "target_body_suit",
     extras=[("target_arms_forward", "arm", {"x": 10, "y": -60, "rotation": -60})])
escape("target_model_escape_651", "The model runs off.", 80, "target_body_suit", dx=700)
death("target_model_death_652", "The model falls back.", 83, "target_body_suit")
container("target_model_all", "The model.", ["target_model_idle_650", "target_model_escape_651",
                                              "target_model_death_652"], ["idle", "react", "death"])


# ------------------------------------------------------- balloon clown group
# The clown, five children watching his show and the propeller kid with his
# ice lollies. Nobody here has looks: the clown's wig and paint and the
# children's hair are parts of their own.
CLOWN_SUIT = "#e4685c"
BALLOON_COLOURS = [DANGER, AMBER, "#5c9ad9", POSITIVE, "#c77dd9"]
sym("target_body_clown", "The clown's baggy suit with polka dots, ruff and big shoes.", art=[
    rrect(-22, -86, 44, 86, 14, CLOWN_SUIT), rect(-22, -40, 44, 6, AMBER),
    circle(-10, -70, 4, LIGHT), circle(9, -58, 4, LIGHT), circle(-8, -22, 4, LIGHT), circle(10, -14, 4, LIGHT),
    ellipse(-26, -92, 52, 14, LIGHT), ellipse(-30, -8, 30, 10, DANGER), ellipse(2, -8, 30, 10, DANGER)])
sym("target_clown_paint", "Clown paint over the face: white mouth, red nose.", art=[
    ellipse(-8, 2, 16, 9, LIGHT), ellipse(-5, 4, 10, 4, DANGER), circle(0, 0, 4, DANGER)])
sym("target_clown_wig", "A clown's orange wig with a tiny hat.", art=[
    circle(-14, 4, 9, AMBER), circle(14, 4, 9, AMBER), circle(-9, -4, 8, AMBER), circle(9, -4, 8, AMBER),
    rect(-6, -16, 12, 10, DARK), rect(-9, -7, 18, 3, DARK)])
sym("target_clown_arm_up", "The clown's arm raised, holding the balloon strings.", art=[
    line([0, 0, 14, -34], CLOWN_SUIT, 8), circle(15, -36, 5, LIGHT)])
sym("target_balloons", "A bunch of five balloons on their strings, held at the bottom.", art=[
    *[line([0, 0, dx * 0.6, -70 - dy], LIGHT, 1.2, 0.8) for dx, dy in ((-26, 10), (-8, 30), (12, 18), (28, 4), (2, 0))],
    *[ellipse(dx - 14, -112 - dy, 28, 34, c) for (dx, dy), c in zip(((-26, 10), (-8, 30), (12, 18), (28, 4), (2, 0)),
                                                                         BALLOON_COLOURS)],
    *[ellipse(dx - 8, -106 - dy, 6, 9, LIGHT, 0.55) for dx, dy in ((-26, 10), (-8, 30), (12, 18), (28, 4), (2, 0))]])
sym("target_balloon_pop", "A balloon bursting: a star of scraps.", art=[
    poly([0, -16, 5, -5, 16, -4, 7, 3, 10, 14, 0, 7, -10, 14, -7, 3, -16, -4, -5, -5], AMBER, 0.9)])
sym("target_zone_balloons", "The clown's accident zone: the balloon bunch.", art=[ellipse(-42, -152, 84, 70, DANGER, 0)])

CLOWN_PARTS = [("head", "target_head_183", 0, -100), ("face", "target_face", 0, -100),
               ("paint", "target_clown_paint", 0, -96), ("wig", "target_clown_wig", 0, -108)]
CLOWN_HAND = (14, -66)


def clown(kf, h=True, balloons=True, h2=True, balloon_kf=None):
    """The clown: his parts follow `kf`; the balloons (and `h2` on them) in
    his raised hand, or along `balloon_kf` once he has let go."""
    extras = [("arm", "target_clown_arm_up", 14, -66)]
    ch = person("target_body_clown", h=h, keyframes=kf, parts=CLOWN_PARTS, extras=extras)
    if balloons:
        hx, hy = CLOWN_HAND[0] + 15, CLOWN_HAND[1] - 36
        for name, symbol in (("balloons", "target_balloons"),) + ((("h2", "target_zone_balloons"),) if h2 else ()):
            c = child(len(ch) + 1, symbol, name, x=hx, y=hy)
            if balloon_kf:
                c["tween"] = True
                c["keyframes"] = [dict(frame=f, x=hx + dx, y=hy + dy, rotation=r, alpha=a, tween=True)
                                  for f, dx, dy, r, a in balloon_kf]
                del c["keyframes"][-1]["tween"]
            elif kf:
                c["tween"] = True
                c["keyframes"] = [dict(frame=f, x=hx + dx, y=hy + dy, rotation=r, tween=True) for f, dx, dy, r in kf]
                del c["keyframes"][-1]["tween"]
            ch.append(c)
    return ch


def bob(frames, period, lift=4, tilt=2, phase=0):
    """A keyframe list that bobs the whole figure every `period` frames."""
    kf = [(1, 0, 0, 0)]
    f = 1 + phase
    up = True
    while f + period // 2 < frames:
        f += period // 2
        kf.append((f, 0, -lift if up else 0, tilt if up else -tilt))
        up = not up
    kf.append((frames, 0, 0, 0))
    return kf


sym("target_balloonclown_idle_257", "The clown sways and bounces, twisting his balloons for the children.", 1531,
    clown(bob(1531, 50, lift=5, tilt=3)))
sym("target_balloonclown_alert_262", "Startled by the shot, the clown flinches and ducks a little.", 42,
    clown([(1, 0, 0, 0), (6, -6, -4, -8), (14, -10, 8, -6), (42, -10, 8, -6)], h2=False))
SYMBOLS["target_balloonclown_alert_262"]["children"] = [
    c for c in SYMBOLS["target_balloonclown_alert_262"]["children"] if c["name"] != "h2"]
# The last straw: his balloons burst one after the other, he lets the rest
# go and sits down in despair.
laststraw = clown([(1, 0, 0, 0), (60, 0, -6, 4), (120, 0, 0, -6), (300, 0, 0, 0), (360, -4, 20, -10),
                   (782, -4, 20, -10)],
                  balloon_kf=[(1, 0, 0, 0, 1), (300, 0, 0, 0, 1), (360, 10, -120, 10, 1), (700, 60, -700, 20, 1),
                              (782, 70, -900, 20, 0)])
for i, f in enumerate((40, 110, 200)):
    laststraw.append(child(len(laststraw) + 1, "target_balloon_pop", "pop%d" % (i + 1), x=20 + 12 * i,
                           y=-160 - 10 * i, **{"from": f, "to": f + 6}))
sym("target_balloonclown_laststraw_261", "His balloons burst one by one; he lets the rest go and slumps down.", 782,
    laststraw)
sym("target_balloonclown_success_260", "The clown bows to the children.", 72,
    clown([(1, 0, 0, 0), (20, 0, 0, 30), (50, 0, 0, 30), (72, 0, 0, 0)]))
death_ch = person("target_body_clown", h=False, parts=CLOWN_PARTS, keyframes=fall_keys())
death_ch.append(child(len(death_ch) + 1, "target_balloons", "balloons", x=29, y=-102, tween=True, keyframes=[
    {"frame": 6, "x": 30, "y": -130, "rotation": 6, "tween": True}, {"frame": 100, "x": 120, "y": -900, "rotation": 20}]))
death_ch.append(child(len(death_ch) + 1, "target_damage", "damage", x=60, y=-18, rotation=90, **{"from": 24}))
sym("target_balloonclown_death_263", "Shot, the clown falls back; his balloons float away.", 101, death_ch)
container("target_balloonclown_all_256", "The balloon clown.",
          ["target_balloonclown_idle_257", "target_balloonclown_alert_262", "target_balloonclown_death_263",
           "target_balloonclown_laststraw_261", "target_balloonclown_success_260"],
          ["idle", "react", "death", "death2", "success"])

# The children: smaller people (scale 0.62) in bright clothes.
KID_COLOURS = ["#5c9ad9", POSITIVE, AMBER, "#c77dd9", DANGER, "#3e5c45"]
KID_HAIR = ["#3a2a1a", "#8a6d4a", "#d9b36a", "#1a1a1a", "#a8372d", "#6b4e3a"]
for i, (c, hc) in enumerate(zip(KID_COLOURS, KID_HAIR), start=1):
    sym("target_body_kid%d" % i, "A child's T-shirt and shorts.", art=[
        rrect(-18, -86, 36, 50, 12, c), rect(-16, -40, 32, 14, DARK), rect(-14, -26, 10, 26, "#e0b48a"),
        rect(4, -26, 10, 26, "#e0b48a"), rect(-16, -6, 14, 6, LIGHT), rect(2, -6, 14, 6, LIGHT)])
    sym("target_kid_hair%d" % i, "A child's hair.", art=[
        ellipse(-14, -8, 28, 16, hc)] + ([circle(-14, 6, 6, hc), circle(14, 6, 6, hc)] if i % 2 == 0 else []))
sym("target_kid_arms_up", "A child's arms thrown up.", art=[line([-12, 0, -22, -30], "#e0b48a", 7),
                                                           line([12, 0, 22, -30], "#e0b48a", 7)])
sym("target_kid_arms_clap", "A child's arms held out in front, clapping.", art=[line([-10, 0, 8, -10], "#e0b48a", 7),
                                                                                line([10, 0, 12, -12], "#e0b48a", 7)])
sym("target_propeller_cap", "A cap with a propeller on top.", art=[
    ellipse(-15, -9, 30, 16, "#5c9ad9"), rect(-15, -2, 34, 4, "#5c9ad9"), rect(-1, -18, 2, 10, DARK)])
sym("target_propeller", "The cap's propeller blades.", art=[ellipse(-16, -3, 32, 6, DANGER), circle(0, 0, 3, DARK)])
sym("target_propeller_spin", "The propeller turning: its blades narrow and widen.", 6, [
    child(1, "target_propeller", "blades", tween=True, keyframes=[{"frame": 3, "scaleX": 0.1, "tween": True},
                                                                  {"frame": 6, "scaleX": 1}])])
sym("target_popsicle", "An ice lolly on its stick.", art=[rect(-1, 0, 3, 10, BRASS), rrect(-6, -18, 12, 20, 5, "#e4685c"),
                                                         rrect(-6, -18, 12, 7, 4, "#f7bd5e")])
KID = 0.62


def kid(n, kf, arms="target_kid_arms_clap", extra=()):
    parts = [("head", "target_head_183", 0, -100), ("face", "target_face", 0, -100),
             ("hair", "target_kid_hair%d" % n if n <= 5 else "target_propeller_cap", 0, -110),
             ("arms", arms, 0, -76)] + list(extra)
    out = person("target_body_kid%d" % n, h=False, keyframes=kf, parts=parts)
    for c in out:
        c["scaleX"] = c["scaleY"] = KID
        c["x"] = round(c["x"] * KID, 2)
        c["y"] = round(c["y"] * KID, 2)
        for k in c.get("keyframes", []):
            k["x"] = round(k["x"] * KID, 2)
            k["y"] = round(k["y"] * KID, 2)
    return out


WATCH = {1: "251", 2: "243", 3: "247", 4: "255", 5: "239"}
ALERT = {1: ("252", 208), 2: ("244", 132), 3: ("248", 179), 5: ("240", 147)}
KID_ALL = {1: "249", 2: "241", 3: "245", 4: "253", 5: "236"}
for n in range(1, 6):
    sym("target_extrakid0%d_watchclown_%s" % (n, WATCH[n]), "Child %d watches the clown, bouncing and clapping." % n,
        900, kid(n, bob(900, 30 + 6 * n, lift=6, tilt=2, phase=4 * n)))
    if n in ALERT:
        num, frames = ALERT[n]
        back = -30 if n % 2 else 30
        sym("target_extrakid0%d_alert_%s" % (n, num), "Child %d, startled by the shot, jumps back, hands up." % n,
            frames, kid(n, [(1, 0, 0, 0), (8, back / 2, -14, back / 6), (16, back, 0, back / 6),
                            (frames, back, 0, back / 6)], arms="target_kid_arms_up"))
        react = "target_extrakid0%d_alert_%s" % (n, num)
    else:
        sym("target_extrakid04_startled", "Child 4 frozen with fright, hands up.", 1,
            kid(n, None, arms="target_kid_arms_up"))
        react = "target_extrakid04_startled"
    container("target_extrakid0%d_all_%s" % (n, KID_ALL[n]), "Child %d at the clown's show." % n,
              ["target_extrakid0%d_watchclown_%s" % (n, WATCH[n]), react], ["idle", "react"])


def throws(frames, at):
    """Keyframes of a throwing arm and its lolly: wind up, throw at each of `at`."""
    arm, lolly = [], []
    for f in at:
        arm += [dict(frame=f - 20, rotation=0, tween=True), dict(frame=f - 6, rotation=-120, tween=True),
                dict(frame=f, rotation=40, tween=True), dict(frame=f + 20, rotation=0)]
        lolly += [dict(frame=f - 20, x=4, y=-90, alpha=1, rotation=0, tween=True),
                  dict(frame=f - 6, x=-14, y=-110, alpha=1, rotation=-120, tween=True),
                  dict(frame=f, x=14, y=-120, alpha=1, rotation=30, tween=True),
                  dict(frame=f + 30, x=300, y=-200, alpha=1, rotation=400, tween=True),
                  dict(frame=f + 60, x=520, y=-60, alpha=0, rotation=720),
                  dict(frame=f + 61, x=4, y=-90, alpha=0, rotation=0, tween=True)]
    arm.append(dict(frame=frames, rotation=0))
    lolly.append(dict(frame=frames, x=4, y=-90, alpha=1, rotation=0))
    return arm, lolly


def propeller_kid(frames, kf, at=(), arms="target_kid_arms_clap", spin=True):
    ch = kid(6, kf, arms=arms)
    ch.append(child(len(ch) + 1, "target_propeller_spin" if spin else "target_propeller", "propeller", x=0,
                    y=round(-128 * KID, 2), scaleX=KID, scaleY=KID))
    arm_kf, lolly_kf = throws(frames, at)
    ch.append(child(len(ch) + 1, "target_arm_throw", "throwArm", x=round(10 * KID, 2), y=round(-76 * KID, 2),
                    scaleX=KID, scaleY=KID, tween=bool(at), keyframes=arm_kf if at else None))
    ch.append(child(len(ch) + 1, "target_popsicle", "popsicle", x=round(4 * KID, 2), y=round(-90 * KID, 2),
                    scaleX=KID, scaleY=KID, tween=bool(at), keyframes=[dict(k, x=round(k["x"] * KID, 2),
                                                                               y=round(k["y"] * KID, 2))
                                                                        for k in lolly_kf] if at else None))
    for c in ch:
        if c.get("keyframes") is None:
            c.pop("keyframes", None)
            c.pop("tween", None)
    return ch


sym("target_arm_throw", "A child's throwing arm.", art=[line([0, 0, 0, -26], "#e0b48a", 7)])
sym("target_propellerkid_throwpopsicle_265", "The propeller kid throws ice lollies at the clown, again and again.",
    1066, propeller_kid(1066, bob(1066, 40, lift=3, tilt=1), at=(120, 260, 500, 760, 980)))
sym("target_propellerkid_alert_268", "Startled, the propeller kid drops his lolly and throws his hands up.", 150,
    propeller_kid(150, [(1, 0, 0, 0), (10, -20, -12, -6), (20, -30, 0, -6), (150, -30, 0, -6)],
                  arms="target_kid_arms_up", spin=False))
sym("target_propellerkid_laststraw_267", "The propeller kid stamps his feet and throws all he has at the clown.", 900,
    propeller_kid(900, bob(900, 16, lift=8, tilt=4), at=(60, 180, 300)))
container("target_propellerkid_all_264", "The propeller kid.", ["target_propellerkid_throwpopsicle_265",
                                                                 "target_propellerkid_alert_268",
                                                                 "target_propellerkid_laststraw_267"],
          ["idle", "react", "laststraw"])


def fold_first_keyframes():
    """A keyframe on a child's first frame is its top transform."""
    for v in SYMBOLS.values():
        for c in v.get("children", []):
            kfs = c.get("keyframes")
            if not kfs or kfs[0]["frame"] > c.get("from", 1):
                continue
            first = kfs.pop(0)
            for k, val in first.items():
                if k != "frame":
                    c[k] = val
            if not kfs:
                del c["keyframes"]


def build():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    fold_first_keyframes()
    for v in SYMBOLS.values():
        for i, c in enumerate(v.get("children", []), start=1):
            c["depth"] = i if not any(k in c for k in ("from",)) or v.get("labels") is None or c.get("name") != "s" else c["depth"]
    out = {"_note": "Special actors of the later story scenes (tools/sceneart/casts.py writes it).", "symbols": SYMBOLS}
    with open(os.path.join(root, "assets/movie/casts_part2.json"), "w") as f:
        f.write(json.dumps(out, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    build()

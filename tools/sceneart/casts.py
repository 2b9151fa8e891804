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
from figure import (END, FOOT, SKIN, TORSO, Person, child, film, leg_reach, look_symbols, mission_look,  # noqa: E402
                    shade)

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
    """The point (x, y) of the head's space (its centre at 0, 0, where the
    parts held on the head are placed) in the torso's space."""
    m = film.mul(film.xf(0, -TORSO, pose["neck"]), film.xf(0, figure.HEAD_CENTRE))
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
    """The turn that keeps a prop in that hand level on `frame` (its up
    pointing up, the figure facing either way)."""
    a, b, c, d, _, _ = p.hand(frame, side)
    det = a * d - b * c
    return math.degrees(math.atan2(c / det, a / det))


def reach_key(p, frame, side, x, y, bend=1):
    """Keys the arm of `side` on `frame` so that its hand lies on the point
    (x, y) of the clip's space, as the figure stands then."""
    return p.key(frame, **p.reach(side, *in_torso(p.pose(frame), x, y), bend=bend))


def scaled(name, k):
    """The clip `name` drawn at k of its size about its registration point."""
    for c in SYMBOLS[name]["children"]:
        c["scaleX"] = round(c.get("scaleX", 1) * k, 5)
        c["scaleY"] = round(c.get("scaleY", 1) * k, 5)
        for d in [c] + c.get("keyframes", []):
            for f in ("x", "y"):
                if f in d:
                    d[f] = round(d[f] * k, 3)
            if d is not c:
                for f in ("scaleX", "scaleY"):
                    if f in d:
                        d[f] = round(d[f] * k, 5)
    return name


def keep_arms(p, f0, f1):
    """From f0 to f1 the arms keep their keyed angles while the legs step
    (something carried in both hands)."""
    return p.drive(f0, f1, lambda f, pose: pose.update({k: p.channel(k, f) for k in ("sh_n", "el_n", "sh_f", "el_f")}))


def wound(p, frame):
    """The wound `damage` on the chest from `frame` on (as a fall shows it)."""
    return p.hold("target_damage", frame, END, hand="torso", dx=2, dy=-22, name="damage")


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
HER_SHOULDER = (16.0, -84.0)  # where his other hand holds her, behind her
MUZZLE = (16.0, -5.5)  # the muzzle in the pistol's space (the grip at 0, 0)
art("target_captor_pistol", "A pistol held by its grip at 0, 0, the muzzle to the right.", [
    rect(-5, -8.5, 22, 5.5, "#2b2f33"), rect(-3, -3.5, 15, 2.5, "#3a3f45"),
    line([3, -3, 3, 1, 8, 1, 8, -3], "#2b2f33", 1),
    poly([-4.5, -3.5, 1.5, -3.5, 2.5, 6, -3.5, 7], "#2b2f33"), rect(15, -8, 2, 1.5, "#8fa3b8")])
art("target_muzzle_flash", "A pistol's muzzle flash, from the muzzle at 0, 0.",
    [poly([0, 0, 14, -6, 10, 0, 14, 6], "#f7bd5e"), poly([0, 0, 8, -3, 6, 0, 8, 3], LIGHT)])
CAPTOR_IDLE, CAPTOR_EXECUTE, CAPTOR_DEATH = 80, 92, 100
HANDS_UP = dict(sh_n=150.0, el_n=30.0, sh_f=205.0, el_f=-30.0)


def captor(frames, hand_x, hand_y, holds_her=None):
    """The captor: his far hand on her far shoulder (behind her) to frame
    `holds_her`, his near hand with the pistol along the tracks hand_x,
    hand_y."""
    p = Person(CAPTOR, x=CAPTOR_X, torso=3.0, neck=-3.0, blink_offset=20)
    p.idle(1, frames, breaths=2, shifts=1, amount=0.5)
    hand_at(p, 1, holds_her or frames, "f", *HER_SHOULDER)
    hand_at(p, 1, frames, "n", hand_x, hand_y)
    if holds_her:
        reach_key(p, holds_her, "f", *HER_SHOULDER)
        p.key(holds_her + 14, sh_f=-4.0, el_f=10.0)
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
    p = captor(CAPTOR_EXECUTE, xs, ys, holds_her=32)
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
    hand_at(p, 1, 2, "f", *HER_SHOULDER)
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


def hostage():
    """The hostage with her hands up."""
    return Person(HOSTAGE, blink_offset=90, **HANDS_UP)


def hostage_idle():
    p = hostage()
    p.idle(1, 60, breaths=2, shifts=1, amount=0.6)
    # Her arms tire and sink, and she lifts them again.
    p.key(18, **HANDS_UP).key(34, ease="io", sh_n=138.0, el_n=40.0, sh_f=196.0, el_f=-42.0)
    p.key(42, ease="out", **HANDS_UP)
    head_zone(p, 60)
    return put("target_hostage_idle", p, 60, "The hostage stands stiff with her hands up; she breathes, her arms "
                                             "sink and she lifts them again.")


def hostage_crouch():
    p = hostage()
    p.duck(1, 64)
    head_zone(p, 64)
    return put("target_hostage_crouch_622", p, 64, "The hostage ducks, her arms over her head, and trembles there.")


def hostage_executed():
    p = hostage()
    p.key(20, **HANDS_UP).key(26, ease="out", sh_n=144.0, el_n=40.0)
    p.fall(29, 52, side=1, frames=115)
    return put("target_hostageStand_executed_623", p, 115,
               "Held at gunpoint; at the shot she jolts, drops forwards and from frame 52 lies still.")


def hostage_death():
    p = hostage()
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
# The engineer works with a wrench on the little weather mast at the front
# of the nacelle (the scene draws it 30 units of his to his right, 90 high).
# His idle is drawn at a tenth of the house size and placed at scale 10 in
# its container, so the zone parked at (2000, 1000) while a blade covers his
# head lies far beyond any shot.
ENGINEER = looks("engineerturbine", "#e0852e", "#3b4f6b",
                 extras=[rect(-12, -31, 27, 2.5, LIGHT, 0.85), rect(-12, -15, 27, 2.5, LIGHT, 0.85)])
parts(ENGINEER, "The wind-turbine engineer")
art("target_wrench", "A spanner held by its handle at 0, 0, the open jaw to the right.", [
    rrect(-4, -1.6, 22, 3.2, 1.5, "#8fa3b8"), circle(-4, 0, 3, "#8fa3b8"), circle(-4, 0, 1.3, "#50555a"),
    poly([16, -4.5, 24, -5, 25, -2, 21, -1.5, 21, 1.5, 25, 2, 24, 5, 16, 4.5], "#8fa3b8")])
MAST_BOLT = (34.0, -68.0)  # where his wrench turns a bolt on the mast
MAST_HOLD = (33.0, -86.0)  # where his other hand holds the mast
TURBINE_IDLE, TURBINE_ESCAPE, TURBINE_DEATH = 100, 94, 106


def engineer():
    p = Person(ENGINEER, torso=5.0, neck=8.0, blink_offset=30)
    reach_key(p, 1, "n", MAST_BOLT[0] - 4, MAST_BOLT[1])
    reach_key(p, 1, "f", *MAST_HOLD)
    return p


def engineer_idle():
    p = Person(ENGINEER, torso=5.0, neck=8.0, blink_offset=30)
    p.idle(1, TURBINE_IDLE, breaths=2, shifts=1)
    # Three turns of the wrench, a look round at the rotor, back to work.
    bx, by = MAST_BOLT
    xs = film.keyed([(1, bx - 4), (10, bx), (20, bx - 4), (30, bx), (40, bx - 4), (50, bx), (58, bx - 4), (66, bx - 8),
                     (84, bx - 8), (92, bx - 4)])
    ys = film.keyed([(1, by), (10, by + 5), (20, by), (30, by + 5), (40, by), (50, by + 5), (58, by), (66, by + 8),
                     (84, by + 8), (92, by)])
    p.key(58, neck=8.0, torso=5.0).key(66, neck=-12.0, torso=0.0).key(72, head_facing=-1)
    p.key(72, neck=-16.0).key(80, head_facing=1).key(82, neck=-8.0).key(92, neck=8.0, torso=5.0)
    hand_at(p, 1, TURBINE_IDLE, "f", *MAST_HOLD)
    hand_at(p, 1, TURBINE_IDLE, "n", xs, ys)
    p.hold("target_wrench", 1, END, rot=pointing(p, 1, "n", (bx + 10, by)), name="wrench")
    head_zone(p, TURBINE_IDLE)
    put("target_engineerturbine_idle_606", p, TURBINE_IDLE,
        "The engineer at work on the nacelle's weather mast: three turns of his spanner, a look round at the "
        "rotor, back to work; drawn at a tenth of the house size.")
    return scaled("target_engineerturbine_idle_606", 0.1)


def engineer_escape():
    p = engineer()
    rot = pointing(p, 1, "n", (MAST_BOLT[0] + 10, MAST_BOLT[1]))
    p.escape(1, 52, 300, run=False)
    p.hold("target_wrench", 1, END, rot=rot, name="wrench")
    # At the hatch he crouches and climbs down into the nacelle.
    p.key(54, torso=6.0, neck=6.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0)
    p.key(64, torso=18.0, neck=14.0, hip_n=60.0, kn_n=100.0, hip_f=40.0, kn_f=70.0)
    p.key(58, ease="in", ground=0.0).key(TURBINE_ESCAPE, ground=150.0)
    return put("target_engineerturbine_escape_607", p, TURBINE_ESCAPE,
               "The engineer hurries to the hatch and climbs down into the nacelle.")


def engineer_death():
    p = engineer()
    rot = pointing(p, 1, "n", (MAST_BOLT[0] + 10, MAST_BOLT[1]))
    p.fall(1, 24, side=-1, frames=TURBINE_DEATH)
    p.hold("target_wrench", 1, END, rot=rot, name="wrench", fly=(3, (-40.0, -2.0, 170.0), 18, 14))
    return put("target_engineerturbine_death_608", p, TURBINE_DEATH,
               "The engineer, shot, falls back on the nacelle and lies there; his spanner drops.")


engineer_idle()
engineer_escape()
engineer_death()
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
# She lies on her back on her towel, head to the left, hands behind her
# head, one knee up (the registration point stays under her feet).
SWIMSUIT = "#d9483b"
SUNBATHER = bare_look("sunbather", SKIN[0], "#6b4e3a", SWIMSUIT, SKIN[0], shin=SKIN[0], shoes=SKIN[0],
                      extras=[rrect(-12, -9, 27, 13, 4, SWIMSUIT)])
parts(SUNBATHER, "The sunbather")
art("target_towel", "A beach towel spread on the sand, the sand at 0.", [
    rrect(-136, -3, 160, 5, 2, "#e4685c"), rect(-136, -3, 160, 1.6, LIGHT), rect(-100, -3, 10, 5, LIGHT),
    rect(-40, -3, 10, 5, LIGHT)])
SUNNING = dict(sit=0.0, turn=-90.0, ground=-figure.half_width(SUNBATHER), torso=0.0, neck=-4.0,
               sh_n=8.0, el_n=14.0, sh_f=172.0, el_f=140.0, hip_n=22.0, kn_n=112.0, hip_f=4.0, kn_f=5.0,
               ank_n=90.0, ank_f=0.0)
SUN_IDLE, SUN_DEATH = 80, 73


def sunbather(**more):
    p = Person(SUNBATHER, pose=dict(SUNNING, **more), blink_every=0)
    p.hold("target_towel", 1, END, hand=None, below=True, name="towel")
    return p


def sunbather_idle():
    p = sunbather()
    # Her knee rocks, her foot taps, she turns her head in the sun and her
    # arm moves with her breath.
    p.key(20, ease="io", hip_n=18.0, kn_n=108.0, neck=-8.0).key(40, hip_n=24.0, kn_n=114.0, neck=0.0)
    p.key(60, hip_n=19.0, kn_n=109.0, neck=-6.0).key(SUN_IDLE, hip_n=22.0, kn_n=112.0, neck=-4.0)
    p.key(10, ank_f=0.0).key(16, ank_f=-14.0).key(22, ank_f=0.0).key(50, ank_f=0.0).key(56, ank_f=-14.0)
    p.key(62, ank_f=0.0)
    p.key(1, el_n=14.0).key(20, el_n=22.0).key(40, el_n=14.0).key(60, el_n=22.0).key(SUN_IDLE, el_n=14.0)
    p.key(30, eyes=1.0).key(34, eyes=0.1).key(66, eyes=0.1).key(70, eyes=1.0)
    head_zone(p, SUN_IDLE)
    return put("target_sunbather_idle_675", p, SUN_IDLE,
               "The sunbather lies on her back on her towel, a hand behind her head: her knee rocks, her foot "
               "taps, her arm moves with her breath, she turns her head and closes her eyes in the sun.")


def sunbather_react():
    p = sunbather(torso=40.0, neck=-22.0, hip_n=30.0, kn_n=100.0)
    reach_key(p, 1, "n", -66.0, -3.0)
    reach_key(p, 1, "f", -72.0, -3.0)
    head_zone(p, 1)
    return put("target_sunbather_react", p, 1, "The sunbather, startled, props herself up on her elbows on her "
                                                "towel and looks up.")


def sunbather_death():
    p = sunbather()
    p.key(2, torso=0.0, neck=-4.0, hip_n=22.0, kn_n=112.0, sh_f=172.0, el_f=140.0)
    p.key(4, ease="out", torso=5.0, neck=6.0).key(9, ease="in", torso=0.0, neck=2.0)
    p.key(14, ease="in", hip_n=6.0, kn_n=8.0, ank_n=0.0, sh_f=150.0, el_f=100.0)
    p.key(6, eyes=1.0).key(9, eyes=0.12)
    wound(p, 4)
    return put("target_sunbather_death_676", p, SUN_DEATH, "The sunbather, shot on her towel: she jolts, her knee "
                                                           "falls and she lies still.")


sunbather_idle()
sunbather_react()
sunbather_death()
container("target_sunbather_all", "The sunbather under the spy's camera.", ["target_sunbather_idle_675",
                                                                           "target_sunbather_react",
                                                                           "target_sunbather_death_676"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- lawnmower
# He walks behind his mower, both hands on its handle; the scene moves the
# container along (about 4.3 of his units a frame), so his steps keep that
# pace.
GROUNDSMAN = looks("lawnmower", "#5c7590", "#8a6d4a")
parts(GROUNDSMAN, "The man mowing the lawn")
art("target_lawnmower", "A push mower, the ground at 0: red deck, wheels, engine, the handle back to its grip.", [
    line([30, -18, 11, -58], "#2b2b2b", 2.4), rrect(8, -61, 7, 5, 2, DARK),
    rrect(24, -22, 62, 16, 5, DANGER), rect(24, -24, 62, 4, "#a8372d"), rrect(42, -34, 24, 12, 3, "#50555a"),
    rect(48, -37, 12, 3, DARK), circle(33, -6, 6, DARK), circle(78, -6, 6, DARK), circle(33, -6, 2.5, "#8fa3b8"),
    circle(78, -6, 2.5, "#8fa3b8"), rect(84, -16, 6, 6, "#3a3f45")])
HANDLE_N, HANDLE_F = (12.0, -58.0), (10.5, -59.5)
MOW_WALK, MOW_DEATH = 40, 101


def groundsman():
    p = Person(GROUNDSMAN, torso=10.0, neck=-6.0, blink_offset=50)
    p.hold("target_lawnmower", 1, END, hand=None, below=True, name="mower")
    return p


def lawnmower_walk():
    p = groundsman()
    p.step_in_place(1, MOW_WALK, period=MOW_WALK / 3.0)
    p.drive(1, MOW_WALK, lambda f, pose: pose.update(torso=10.0, neck=-6.0))
    hand_at(p, 1, MOW_WALK, "f", *HANDLE_F)
    hand_at(p, 1, MOW_WALK, "n", *HANDLE_N)
    head_zone(p, MOW_WALK)
    return put("target_lawnmower_walk_643", p, MOW_WALK, "The man pushes his mower, walking, both hands on its "
                                                         "handle.")


def lawnmower_react():
    p = groundsman()
    p.key(1, torso=3.0, neck=-16.0)
    reach_key(p, 1, "f", *HANDLE_F)
    reach_key(p, 1, "n", *HANDLE_N)
    head_zone(p, 1)
    return put("target_lawnmower_react", p, 1, "He stops behind his mower and looks up.")


def lawnmower_death():
    p = groundsman()
    reach_key(p, 1, "f", *HANDLE_F)
    reach_key(p, 1, "n", *HANDLE_N)
    p.fall(1, 24, side=-1, frames=MOW_DEATH)
    name = put("target_lawnmower_death_645", p, MOW_DEATH, "He falls back from his mower and lies still; the mower "
                                                           "rattles on in front of him (loop from 61).",
               labels={"61": "loop"})
    mower = next(c for c in SYMBOLS[name]["children"] if c["name"] == "mower")
    mower["tween"] = True
    mower["keyframes"] = [{"frame": f, "y": -1.2 if (f // 2) % 2 else 0.0, "rotation": -0.6 if (f // 2) % 2 else 0.0,
                           "tween": True} for f in range(61, MOW_DEATH + 1, 2)]
    mower["keyframes"][-1].pop("tween")
    return name


lawnmower_walk()
lawnmower_react()
lawnmower_death()
container("target_lawnmover_all", "The man mowing the sports ground.", ["target_lawnmower_walk_643",
                                                                       "target_lawnmower_react",
                                                                       "target_lawnmower_death_645"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- junkyard
# The mechanic bends over the engine of the wreck in front of him (its
# engine bay 40 to 95 of his units ahead, the wing 70 high; the scene shows
# him mirrored).
MECHANIC = looks("junkmechanic", "#3b4f6b", "#3b4f6b", forearm=SKIN[0],
                 extras=[rect(-5, -40, 12, 9, "#34465f"), line([-9, -44, -9, -30], "#2c3b52", 1.2),
                         line([12, -44, 12, -30], "#2c3b52", 1.2)])
parts(MECHANIC, "The junkyard mechanic")
BAY = (50.0, -64.0)  # where his spanner turns in the engine
WING = (40.0, -71.0)  # where his other hand rests on the wreck's wing
MECH_IDLE, MECH_ESCAPE, MECH_DEATH = 90, 119, 111
BENT = dict(torso=34.0, neck=-16.0, hip_n=8.0, kn_n=10.0, hip_f=-4.0, kn_f=6.0)


def mechanic(**more):
    p = Person(MECHANIC, pose=dict(figure.STAND, **dict(BENT, **more)), blink_offset=80)
    return p


def mechanic_at_work(p, frame=1):
    reach_key(p, frame, "f", *WING)
    reach_key(p, frame, "n", BAY[0] - 5, BAY[1])
    return pointing(p, 1, "n", (BAY[0] + 12, BAY[1] + 4))


def mechanic_idle():
    p = mechanic()
    p.idle(1, MECH_IDLE, breaths=2, shifts=1, amount=0.6)
    bx, by = BAY
    xs = film.keyed([(1, bx - 5), (9, bx), (18, bx - 5), (27, bx), (36, bx - 5), (45, bx), (52, bx - 5),
                     (62, bx - 18), (76, bx - 18), (84, bx - 5)])
    ys = film.keyed([(1, by), (9, by + 4), (18, by), (27, by + 4), (36, by), (45, by + 4), (52, by), (62, by + 12),
                     (76, by + 12), (84, by)])
    # He straightens up a moment, looks round, and bends over again.
    p.key(52, **BENT).key(62, torso=14.0, neck=-4.0).key(66, head_facing=-1).key(66, neck=-14.0)
    p.key(72, head_facing=1).key(72, neck=-6.0).key(76, torso=14.0).key(84, **BENT)
    hand_at(p, 1, MECH_IDLE, "f", *WING)
    hand_at(p, 1, MECH_IDLE, "n", xs, ys)
    p.hold("target_wrench", 1, END, rot=pointing(p, 1, "n", (bx + 12, by + 4)), name="wrench")
    head_zone(p, MECH_IDLE)
    return put("target_junkmechanic_idle_638", p, MECH_IDLE,
               "The mechanic bends over the wreck's engine turning a spanner, his other hand on the wing; he "
               "straightens up, looks round and bends to it again.")


def mechanic_escape():
    p = mechanic()
    rot = mechanic_at_work(p)
    p.escape(1, MECH_ESCAPE, -650)
    p.hold("target_wrench", 1, END, rot=rot, name="wrench")
    return put("target_junkmechanic_escape_640", p, MECH_ESCAPE, "The mechanic starts up and runs off between the "
                                                                 "wrecks, his spanner in his hand.")


def mechanic_death():
    p = mechanic()
    rot = mechanic_at_work(p)
    p.fall(1, 24, side=-1, frames=MECH_DEATH)
    p.hold("target_wrench", 1, END, rot=rot, name="wrench", fly=(3, (-70.0, -2.0, 200.0), 18, 16))
    return put("target_junkmechanic_death_641", p, MECH_DEATH, "The mechanic, shot, falls back from the wreck and "
                                                               "lies still; his spanner drops.")


mechanic_idle()
mechanic_escape()
mechanic_death()
container("target_junkmechanic_all", "The junkyard mechanic.", ["target_junkmechanic_idle_638",
                                                                "target_junkmechanic_escape_640",
                                                                "target_junkmechanic_death_641"],
          ["idle", "react", "death"])

# ------------------------------------------------------------- tightrope
# He stands on the rope (at his feet), his balance pole across both hands.
WALKER = looks("tightrope", LIGHT, "#2a2f36", tie=DANGER, shoes="#3a2a1a")
parts(WALKER, "The tightrope walker")
art("target_balance_pole", "A long balancing pole, held at 0, 0 (the other hand 16 to the left), weighted ends.", [
    line([-112, 7, -60, 2, -8, 0, 44, 2, 96, 7], "#e8d9a8", 2.6), rrect(-116, 3, 8, 7, 2, DANGER),
    rrect(92, 3, 8, 7, 2, DANGER)])
POLE_HAND = (13.0, -54.0)
POLE_GRIP = (-16.0, 0.0)  # the other hand, on the pole
ROPE_IDLE, ROPE_ESCAPE, ROPE_DEATH = 100, 171, 175


def walker():
    p = Person(WALKER, blink_offset=10)
    reach_key(p, 1, "n", *POLE_HAND)
    rot = upright(p)
    p.hold("target_balance_pole", 1, END, rot=rot, name="pole")
    return p, rot


def walker_idle():
    p, _ = walker()
    n = p.base(1)
    # The pole tips one way and the other; his body leans against it.
    p.key(25, el_n=n["el_n"] - 7, sh_n=n["sh_n"] + 2, torso=2.5, neck=-2.0)
    p.key(50, el_n=n["el_n"], sh_n=n["sh_n"], torso=0.0, neck=0.0)
    p.key(75, el_n=n["el_n"] + 7, sh_n=n["sh_n"] - 2, torso=-2.5, neck=2.0)
    p.key(ROPE_IDLE, el_n=n["el_n"], sh_n=n["sh_n"], torso=0.0, neck=0.0)
    p.idle(1, ROPE_IDLE, breaths=2, shifts=1, amount=0.5)
    p.grip(1, ROPE_IDLE, "pole", *POLE_GRIP)
    head_zone(p, ROPE_IDLE)
    return put("target_tightrope_idle_678", p, ROPE_IDLE, "The tightrope walker balances on the rope: his pole "
                                                          "tips one way and the other and he leans against it.")


def walker_escape():
    p, _ = walker()
    # Along the rope to the right, which climbs a little that way.
    p.walk(6, ROPE_ESCAPE, 0.0, 820.0, run=False, cycle=False)
    p.key(1, ground=0.0).key(ROPE_ESCAPE, ease="lin", ground=-19.0)
    p.key(1, torso=0.0).key(6, torso=6.0, neck=-4.0)
    p.drive(6, ROPE_ESCAPE, lambda f, pose: pose.update(torso=6.0, neck=-4.0))
    keep_arms(p, 1, ROPE_ESCAPE)
    p.grip(1, ROPE_ESCAPE, "pole", *POLE_GRIP)
    return put("target_tightrope_escape_679", p, ROPE_ESCAPE, "He hurries along the rope towards the far roof, "
                                                              "his pole across both hands.")


def walker_death():
    p, rot = walker()
    p.grip(1, 2, "pole", *POLE_GRIP)
    n = p.pose(1)
    p.key(1, sh_f=n["sh_f"], el_f=n["el_f"])
    # He tips off the rope and drops out of sight into the street.
    p.blink_every = 0
    p.key(1, turn=0.0, ground=0.0).key(3, ease="out", turn=-6.0).key(14, ease="in", turn=50.0)
    p.key(30, ease="lin", turn=150.0).key(70, turn=330.0)
    p.key(8, ease="in", ground=0.0).key(70, ground=7000.0)
    p.key(6, ease="out", sh_n=150.0, el_n=30.0, sh_f=170.0, el_f=20.0, hip_n=40.0, kn_n=60.0)
    p.key(4, eyes=1.0).key(8, eyes=0.12)
    p.hold("target_balance_pole", 1, END, rot=rot, name="pole", fly=(5, (260.0, 6000.0, 120.0), 60, 60))
    wound(p, 2)
    return put("target_tightrope_death_680", p, ROPE_DEATH, "Hit, he tips off the rope and drops out of sight; "
                                                            "his pole falls after him.")


walker_idle()
walker_escape()
walker_death()
container("target_tightrope_all", "The tightrope walker.", ["target_tightrope_idle_678", "target_tightrope_escape_679",
                                                            "target_tightrope_death_680"], ["idle", "react", "death"])

# ------------------------------------------------------------- photo shoot
# The photographer crouches a little, his camera at his eye; the metal-sheet
# man stands with a sheet of metal beside him; the model poses facing the
# photographer (to her left).
PHOTOGRAPHER = looks("photographer", "#6b4e3a", "#3b4f6b", extras=[line([-10, -42, 13, -8], DARK, 1.6)])
parts(PHOTOGRAPHER, "The photographer")
art("target_camera", "A camera held to the eye, the lens to the right, the body's middle at 0, 0.", [
    rrect(-9, -6.5, 18, 13, 2.5, "#2b2b2b"), rect(-5, -9, 9, 3, "#2b2b2b"), rrect(9, -5.5, 9, 11, 2, "#3a3f45"),
    ellipse(16, -4.5, 3, 9, "#5c7590"), circle(-5.5, -3.5, 1.6, "#8fa3b8"), rect(1, -8.5, 2, 1.5, DANGER)])
CAMERA = (13.0, -2.0)  # the camera's middle in his head's space, at his eye
CROUCH = dict(torso=12.0, neck=-4.0, hip_n=26.0, kn_n=46.0, hip_f=14.0, kn_f=34.0)
PHOTO_IDLE, PHOTO_ESCAPE, PHOTO_DEATH = 60, 159, 97


def camera_hands(p, f0, f1):
    """His hands on the camera at his eye: the near one on its body, the
    other under the lens."""
    hand_on(p, f0, f1, "f", lambda f, pose: head_point(pose, CAMERA[0] + 10, CAMERA[1] + 6))
    hand_on(p, f0, f1, "n", lambda f, pose: head_point(pose, CAMERA[0] - 4, CAMERA[1] + 5))


def photographer():
    p = Person(PHOTOGRAPHER, pose=dict(figure.STAND, **CROUCH), blink_every=0)
    return p


def photographer_idle():
    p = photographer()
    p.idle(1, PHOTO_IDLE, breaths=1, shifts=1, amount=0.6)
    # He leans in for a shot and back.
    p.key(14, torso=12.0, neck=-4.0).key(24, torso=17.0, neck=-8.0).key(34, torso=17.0, neck=-8.0)
    p.key(46, torso=12.0, neck=-4.0)
    camera_hands(p, 1, PHOTO_IDLE)
    p.hold("target_camera", 1, END, hand="head", dx=CAMERA[0], dy=CAMERA[1], name="camera")
    head_zone(p, PHOTO_IDLE)
    return put("target_photographer_idle_666", p, PHOTO_IDLE, "The photographer crouches a little, his camera at "
                                                              "his eye, and leans in for a shot.")


def photographer_escape():
    p = photographer()
    camera_hands(p, 1, 4)
    p.hold("target_camera", 1, 4, hand="head", dx=CAMERA[0], dy=CAMERA[1], name="camera")
    p.hold("target_camera", 5, END, hand="torso", dx=9.0, dy=-24.0, rot=12.0, name="camera")
    p.escape(1, PHOTO_ESCAPE, -700)
    return put("target_photographer_escape_668", p, PHOTO_ESCAPE, "The photographer drops his camera on its strap "
                                                                  "and runs off.")


def photographer_death():
    p = photographer()
    for side, dx, dy in (("f", 10, 6), ("n", -4, 5)):
        hx, hy = head_point(p.pose(1), CAMERA[0] + dx, CAMERA[1] + dy)
        p.key(1, **p.reach(side, hx, hy))
    p.fall(1, 24, side=-1, frames=PHOTO_DEATH)
    p.hold("target_camera", 1, END, hand="head", dx=CAMERA[0], dy=CAMERA[1], name="camera",
           fly=(3, (-40.0, -6.0, -160.0), 18, 18))
    return put("target_photographer_death_669", p, PHOTO_DEATH, "The photographer, shot, falls back; his camera "
                                                                "flies from his hands.")


photographer_idle()
photographer_escape()
photographer_death()
container("target_photographer_all", "The photographer.", ["target_photographer_idle_666",
                                                            "target_photographer_escape_668",
                                                            "target_photographer_death_669"],
          ["idle", "react", "death"])

WORKER = looks("metalsheetguy", "#8a8f94", "#46525e", forearm=SKIN[0])
parts(WORKER, "The man with the metal sheet")
SHEET_SHAPES = [rect(0, -100, 40, 100, "#a9b4c0"), poly([4, -60, 30, -96, 36, -96, 10, -60], LIGHT, 0.45),
                poly([6, -20, 34, -58, 37, -58, 9, -20], LIGHT, 0.3),
                line([0, 0, 0, -100, 40, -100, 40, 0, 0, 0], "#6e747a", 1.2),
                rect(37, -100, 3, 100, "#8a96a3")]
art("target_metalsheet", "A sheet of metal standing on its edge, its bottom left corner at 0, 0.", SHEET_SHAPES)
SHEET_X = 14.0  # where the sheet stands beside him
SHEET_HOLD_N, SHEET_HOLD_F = (SHEET_X + 2, -72.0), (SHEET_X + 1, -56.0)
SHEET_IDLE, SHEET_RUN, SHEET_DEATH = 60, 20, 100


def worker(**more):
    return Person(WORKER, pose=dict(figure.STAND, **more), blink_offset=100)


def worker_idle():
    p = worker()
    p.idle(1, SHEET_IDLE, breaths=1, shifts=1)
    p.key(20, neck=0.0).key(30, neck=-8.0).key(44, neck=-8.0).key(54, neck=0.0)
    hand_at(p, 1, SHEET_IDLE, "n", *SHEET_HOLD_N)
    hand_at(p, 1, SHEET_IDLE, "f", *SHEET_HOLD_F)
    p.hold("target_metalsheet", 1, END, hand=None, dx=SHEET_X, name="sheet", below=True)
    head_zone(p, SHEET_IDLE)
    return put("target_metalsheetguy_idle_647", p, SHEET_IDLE, "The worker stands holding a sheet of metal upright "
                                                               "beside him and looks round.")


def worker_run():
    p = worker(facing=-1, sh_n=4.0, el_n=16.0)
    p.step_in_place(1, SHEET_RUN, period=SHEET_RUN / 3.0, run=True)
    keep_arms(p, 1, SHEET_RUN)
    # The sheet upright at his far side, carried by its front edge a little
    # off the ground, his other hand steadying it higher up.
    rot = upright(p)
    dx, dy = at_point(rot, -2.0, 38.0)
    p.hold("target_metalsheet", 1, END, dx=dx, dy=dy, rot=rot, name="sheet", below=True)
    p.grip(1, SHEET_RUN, "sheet", 3.0, -80.0)
    return put("target_metalsheetguy_run", p, SHEET_RUN, "The worker runs with his sheet of metal at his side (the "
                                                          "scene moves him off to the left).")


def worker_death():
    p = worker()
    reach_key(p, 1, "n", *SHEET_HOLD_N)
    reach_key(p, 1, "f", *SHEET_HOLD_F)
    p.fall(1, 24, side=-1, frames=SHEET_DEATH)
    name = put("target_metalsheetguy_death", p, SHEET_DEATH, "Hit, he falls back and his sheet tips over onto him; "
                                                             "lying from frame 24 to 100.")
    kids = SYMBOLS[name]["children"]
    kids.append(child(len(kids) + 1, "anim_metalsheet_drop_648", "sheetDrop", x=SHEET_X, y=0))
    return name


def sheet_drop():
    """The sheet tipping over to the left about its bottom corner onto the
    man lying there (its face turning away as it falls), down on him from
    frame 26, a bounce, then still to frame 67."""
    turns = [(8, -3, 1), (14, -12, 0.96), (18, -26, 0.86), (21, -44, 0.66), (24, -64, 0.4), (26, -73.5, 0.22),
             (28, -69, 0.28), (30, -73.5, 0.22)]
    keys = [dict(frame=f, rotation=r, scaleX=k, tween=True) for f, r, k in turns]
    keys[-1].pop("tween")
    return {"_note": "The metal-sheet man's sheet tips over onto him and falls flat, 67 frames; its only script "
                     "stops it at frame 67.", "frames": 67,
            "children": [dict(depth=1, symbol="target_metalsheet", tween=True, keyframes=keys)]}


worker_idle()
worker_run()
worker_death()
container("target_metalsheetguy_all", "The worker with a metal sheet.", ["target_metalsheetguy_idle_647",
                                                                         "target_metalsheetguy_run",
                                                                         "target_metalsheetguy_death"],
          ["idle", "react", "death"])

MODEL = bare_look("model", SKIN[0], "#d9b36a", "#b03a48", SKIN[0], shin=SKIN[0], skirt="#b03a48")
parts(MODEL, "The model")
# Her poses: a hand on her hip and the other behind her head, then the
# other way round (points of her torso's space, the hips at 0, 0).
HIP_N, HIP_F, NAPE = (13.0, -5.0), (-11.0, -5.0), (-6.0, -62.0)
MODEL_IDLE, MODEL_ESCAPE, MODEL_DEATH = 80, 80, 83


def model(**more):
    p = Person(MODEL, pose=dict(figure.STAND, facing=-1, neck=6.0, hip_n=6.0, hip_f=-6.0, kn_f=10.0, **more),
               blink_offset=130)
    return p


def pose_a(p, f, ease="io"):
    p.key(f, ease=ease, neck=6.0, torso=-3.0, **p.reach("n", *HIP_N), **p.reach("f", *NAPE, bend=-1))
    return p


def pose_b(p, f, ease="io"):
    p.key(f, ease=ease, neck=-6.0, torso=3.0, **p.reach("f", *HIP_F), **p.reach("n", *NAPE, bend=-1))
    return p


def model_idle():
    p = model()
    pose_a(p, 1).key(28, head_facing=1)
    pose_a(p, 30)
    pose_b(p, 42).key(42, head_facing=-1)
    pose_b(p, 64)
    pose_a(p, 76).key(76, head_facing=1)
    pose_a(p, MODEL_IDLE)
    p.idle(1, MODEL_IDLE, breaths=2, shifts=1, amount=0.8)
    head_zone(p, MODEL_IDLE)
    return put("target_model_idle_650", p, MODEL_IDLE, "The model poses for the photographer, a hand on her hip "
                                                       "and the other behind her head, then the other way round.")


def model_escape():
    p = model()
    pose_a(p, 1)
    p.escape(1, MODEL_ESCAPE, 700)
    return put("target_model_escape_651", p, MODEL_ESCAPE, "The model runs off to the right.")


def model_death():
    p = model()
    pose_a(p, 1)
    p.fall(1, 24, side=1, frames=MODEL_DEATH)
    return put("target_model_death_652", p, MODEL_DEATH, "The model, shot, falls back and lies still.")


model_idle()
model_escape()
model_death()
container("target_model_all", "The model.", ["target_model_idle_650", "target_model_escape_651",
                                              "target_model_death_652"], ["idle", "react", "death"])


# ------------------------------------------------------- balloon clown group
# The clown, five children watching his show and the propeller kid with his
# ice lollies. None of them is dressed by the game: the clown wears the
# game's head with his own paint and wig, the children have heads of their
# own (a child's build: a bigger head, drawn at 0.62 of the house size).
CLOWN_SUIT = "#e4685c"
BALLOON_COLOURS = [DANGER, AMBER, "#5c9ad9", POSITIVE, "#c77dd9"]
BALLOONS = [(-26, 10), (-8, 30), (12, 18), (28, 4), (2, 0)]  # each balloon's place over the knot
CLOWN = mission_look("balloonclown", SKIN[0], AMBER, CLOWN_SUIT, "#f2c14e", shoes=DANGER, head="looks",
                     forearm=CLOWN_SUIT, extras=[circle(-6, -30, 3, LIGHT), circle(7, -18, 3, LIGHT),
                                                 circle(-3, -8, 3, LIGHT), circle(9, -36, 2.5, LIGHT),
                                                 ellipse(-15, -48, 32, 9, LIGHT), rect(-12, -3, 27, 4, AMBER)])
parts(CLOWN, "The balloon clown")
art("target_clown_paint", "Clown paint over the face: white mouth, red nose.", [
    ellipse(-8, 2, 16, 9, LIGHT), ellipse(-5, 4, 10, 4, DANGER), circle(0, 0, 4, DANGER)])
art("target_clown_wig", "A clown's orange wig with a tiny hat.", [
    circle(-14, 4, 9, AMBER), circle(14, 4, 9, AMBER), circle(-9, -4, 8, AMBER), circle(9, -4, 8, AMBER),
    rect(-6, -16, 12, 10, DARK), rect(-9, -7, 18, 3, DARK)])


def balloon_art(keep):
    """The bunch of balloons `keep` (indices) on their strings, the knot at 0, 0."""
    out = [line([0, 0, dx * 0.6, -70 - dy], LIGHT, 1.2, 0.8) for i, (dx, dy) in enumerate(BALLOONS) if i in keep]
    out += [ellipse(dx - 14, -112 - dy, 28, 34, BALLOON_COLOURS[i]) for i, (dx, dy) in enumerate(BALLOONS)
            if i in keep]
    out += [ellipse(dx - 8, -106 - dy, 6, 9, LIGHT, 0.55) for i, (dx, dy) in enumerate(BALLOONS) if i in keep]
    return out


art("target_balloons", "A bunch of five balloons on their strings, held at the knot at 0, 0.", balloon_art(range(5)))
# The last straw: three balloons burst one after the other.
POPS = [(40, 1), (110, 3), (200, 0)]  # (frame, balloon)
for n in (4, 3, 2):
    gone = [b for _, b in POPS[:5 - n]]
    art("target_balloons%d" % n, "The bunch with %d balloons left, held at the knot at 0, 0." % n,
        balloon_art([i for i in range(5) if i not in gone]))
art("target_balloon_pop", "A balloon bursting: a star of scraps.", [
    poly([0, -16, 5, -5, 16, -4, 7, 3, 10, 14, 0, 7, -10, 14, -7, 3, -16, -4, -5, -5], AMBER, 0.9)])
art("target_zone_balloons", "The clown's accident zone: the balloon bunch, over the knot at 0, 0.",
    [ellipse(-42, -152, 84, 70, DANGER, 0)])
CLOWN_IDLE, CLOWN_ALERT, CLOWN_LAST, CLOWN_SUCCESS, CLOWN_DEATH = 1531, 42, 782, 72, 101
SHOW = dict(sh_n=150.0, el_n=10.0, sh_f=20.0, el_f=40.0)  # the balloons held up, the other hand free


def clown(**more):
    p = Person(CLOWN, pose=dict(figure.STAND, **dict(SHOW, **more)), blink_offset=45)
    p.hold("target_clown_paint", 1, END, hand="head", dx=0, dy=4, name="paint")
    p.hold("target_clown_wig", 1, END, hand="head", dx=0, dy=-8, name="wig")
    return p


def hold_balloons(p, f0=1, f1=END, zone=True, fly=None, symbol="target_balloons"):
    """The bunch in his raised hand (and the accident zone `h2` on it)."""
    rot = upright(p)
    p.hold(symbol, f0, f1, rot=rot, name="balloons", fly=fly)
    if zone:
        p.hold("target_zone_balloons", f0, f1, rot=rot, name="h2", fly=fly)
    return rot


def clown_idle():
    p = clown()
    p.idle(1, CLOWN_IDLE, breaths=10, shifts=5, amount=1.4, shift_frames=20)
    # The show, again and again: he bounces, waves to the children, twists
    # a balloon in front of him and looks round at them.
    routine = 153
    for k in range(10):
        f = 1 + routine * k
        p.key(f, sh_f=20.0, el_f=40.0, neck=0.0, sh_n=150.0)
        p.key(f + 20, ease="out", sh_f=120.0, el_f=30.0).key(f + 30, sh_f=100.0, el_f=50.0)
        p.key(f + 40, sh_f=125.0, el_f=25.0).key(f + 50, sh_f=100.0, el_f=50.0).key(f + 62, sh_f=20.0, el_f=40.0)
        p.key(f + 80, sh_f=60.0, el_f=80.0, neck=6.0).key(f + 100, sh_f=66.0, el_f=70.0, neck=6.0)
        p.key(f + 112, sh_f=20.0, el_f=40.0, neck=0.0)
        p.key(f + 120, neck=-6.0, sh_n=144.0).key(f + 134, neck=4.0, sh_n=156.0)
    p.key(CLOWN_IDLE, sh_f=20.0, el_f=40.0, neck=0.0, sh_n=150.0)
    hold_balloons(p)
    head_zone(p, CLOWN_IDLE)
    return put("target_balloonclown_idle_257", p, CLOWN_IDLE,
               "The clown's show: he sways and bounces with his balloons held up, waves to the children, twists "
               "a balloon and looks round at them.")


def clown_alert():
    p = clown()
    p.key(1, torso=0.0, neck=0.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0, sh_f=20.0, el_f=40.0, sh_n=150.0)
    p.key(5, ease="out", torso=-8.0, neck=-14.0, sh_f=70.0, el_f=90.0)
    p.key(14, torso=14.0, neck=10.0, hip_n=24.0, kn_n=40.0, hip_f=18.0, kn_f=36.0, sh_f=140.0, el_f=60.0,
          sh_n=126.0)
    hold_balloons(p, zone=False)
    head_zone(p, CLOWN_ALERT)
    return put("target_balloonclown_alert_262", p, CLOWN_ALERT,
               "Startled by the shot, the clown flinches, ducks a little and covers his head.")


def clown_laststraw():
    p = clown()
    p.idle(1, 300, breaths=3, shifts=1)
    rot = upright(p)
    # A balloon bursts: he jumps; another; a third: he stares at the rest.
    for f, _ in POPS:
        p.key(f, torso=0.0, neck=0.0, ground=0.0).key(f + 3, ease="out", torso=-6.0, neck=-16.0, ground=-6.0)
        p.key(f + 14, torso=0.0, neck=-4.0, ground=0.0)
    # He lets the rest go and slumps down on the ground.
    p.key(290, sh_n=150.0, el_n=10.0).key(300, sh_n=170.0, el_n=0.0).key(330, sh_n=20.0, el_n=30.0)
    p.key(330, sit=0.0, torso=0.0, neck=-4.0, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0)
    p.key(370, ease="in", sit=1.0, seat=12.0, torso=30.0, neck=36.0, hip_n=80.0, kn_n=120.0, hip_f=74.0,
          kn_f=118.0, sh_n=10.0, el_n=70.0, sh_f=14.0, el_f=80.0)
    p.key(CLOWN_LAST, sit=1.0, torso=30.0, neck=36.0)
    fly = (300, (120.0, -1100.0, 20.0), 480, 0)
    frames = [1] + [f for f, _ in POPS] + [CLOWN_LAST]
    symbols = ["target_balloons", "target_balloons4", "target_balloons3", "target_balloons2"]
    for (f0, f1), symbol in zip(zip(frames, frames[1:]), symbols):
        p.hold(symbol, f0 + (1 if f0 > 1 else 0), f1 if f1 != CLOWN_LAST else END, rot=rot, name="balloons",
               fly=fly if symbol.endswith("2") else None)
    p.hold("target_zone_balloons", 1, END, rot=rot, name="h2", fly=fly)
    for i, (f, b) in enumerate(POPS, start=1):
        dx, dy = at_point(rot, BALLOONS[b][0], -95 - BALLOONS[b][1])
        p.hold("target_balloon_pop", f, f + 6, dx=dx, dy=dy, name="pop%d" % i)
    head_zone(p, CLOWN_LAST)
    return put("target_balloonclown_laststraw_261", p, CLOWN_LAST,
               "The last straw: his balloons burst one by one, he lets the rest float off and slumps down on the "
               "ground.")


def clown_success():
    p = clown()
    p.key(1, torso=0.0, neck=0.0, sh_f=20.0, el_f=40.0).key(20, torso=42.0, neck=10.0, sh_f=70.0, el_f=60.0)
    p.key(50, torso=42.0, neck=10.0, sh_f=70.0, el_f=60.0).key(CLOWN_SUCCESS, torso=0.0, neck=0.0, sh_f=20.0,
                                                              el_f=40.0)
    hold_balloons(p)
    head_zone(p, CLOWN_SUCCESS)
    return put("target_balloonclown_success_260", p, CLOWN_SUCCESS, "The clown bows deeply to the children.")


def clown_death():
    p = clown()
    p.fall(1, 24, side=-1, frames=CLOWN_DEATH)
    hold_balloons(p, zone=False, fly=(4, (160.0, -1000.0, 20.0), 96, 0))
    return put("target_balloonclown_death_263", p, CLOWN_DEATH, "Shot, the clown falls back; his balloons float "
                                                                "away.")


clown_idle()
clown_alert()
clown_laststraw()
clown_success()
clown_death()
container("target_balloonclown_all_256", "The balloon clown.",
          ["target_balloonclown_idle_257", "target_balloonclown_alert_262", "target_balloonclown_death_263",
           "target_balloonclown_laststraw_261", "target_balloonclown_success_260"],
          ["idle", "react", "death", "death2", "success"])

# The children: T-shirts, shorts, trainers; each has a hair style of its own.
KID = 0.62
KID_LOOKS = [("#5c9ad9", "#3a2a1a", SKIN[0], "short"), (POSITIVE, "#8a6d4a", SKIN[1], "pigtails"),
             (AMBER, "#d9b36a", SKIN[0], "long"), ("#c77dd9", "#1a1a1a", SKIN[2], "curly"),
             (DANGER, "#a8372d", SKIN[0], "short"), ("#3e5c45", "#6b4e3a", SKIN[1], "short")]
KIDS = []
for n, (top, hair, skin, style) in enumerate(KID_LOOKS, start=1):
    key = "extrakid%d" % n if n <= 5 else "propellerkid"
    look = figure.Look(key, skin, hair, top, "#46525e", shoes=LIGHT, hair_style=style, forearm=skin, shin=skin,
                       kid=True, head_scale=1.25, prefix="target", view="three_quarter", names={"torso": "body",
                                                                                             "head": "head"})
    parts(look, "Child %d at the clown's show" % n if n <= 5 else "The propeller kid")
    KIDS.append(look)
art("target_propeller_cap", "A cap with a propeller's stem on top, the head's centre at 0, 0.", [
    ellipse(-13, -25, 26, 16, "#5c9ad9"), rect(-2, -19, 19, 4, "#5c9ad9"), rect(-1, -33, 2, 9, DARK)])
art("target_propeller", "The cap's propeller blades.", [ellipse(-16, -3, 32, 6, DANGER), circle(0, 0, 3, DARK)])
sym("target_propeller_spin", "The propeller turning: its blades narrow and widen.", 6, [
    child(1, "target_propeller", "blades", tween=True, keyframes=[{"frame": 3, "scaleX": 0.1, "tween": True},
                                                                  {"frame": 6, "scaleX": 1}])])
art("target_popsicle", "An ice lolly held by its stick at 0, 0.", [
    rect(-1, -2, 3, 10, BRASS), rrect(-6, -20, 12, 20, 5, "#e4685c"), rrect(-6, -20, 12, 7, 4, "#f7bd5e")])
CLAP = (17.0, -24.0)  # where a child's hands meet, in the torso's space


def kid(n, **more):
    return Person(KIDS[n - 1], pose=dict(figure.STAND, **more), blink_offset=17 * n)


def clapping(p, f0, f1, period):
    """Claps (hands together in front, apart) every `period` frames from
    f0 to f1, in bursts of four with a pause."""
    f, k = f0, 0
    apart = dict(p.reach("n", CLAP[0] + 6, CLAP[1] + 4), **p.reach("f", CLAP[0] - 6, CLAP[1] - 2))
    together = dict(p.reach("n", CLAP[0] + 1, CLAP[1]), **p.reach("f", CLAP[0] - 1, CLAP[1]))
    while f + period <= f1:
        if k % 6 < 4:
            p.key(f, **apart).key(f + period // 2, ease="in", **together)
        else:
            p.key(f, **apart)
        f += period
        k += 1
    p.key(f1, **apart)
    return p


def bounce(p, f0, f1, period, height=4.0):
    """Bounces on the spot: the knees bend and straighten every `period`."""
    f = f0
    while f + period <= f1:
        p.key(f, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0, ground=0.0)
        p.key(f + period // 3, ease="out", hip_n=18.0, kn_n=34.0, hip_f=14.0, kn_f=30.0)
        p.key(f + 2 * period // 3, ease="out", hip_n=0.0, kn_n=0.0, hip_f=0.0, kn_f=0.0, ground=-height)
        f += period
    p.key(f1, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0, ground=0.0)
    return p


def kid_clip(name, p, frames, note):
    put(name, p, frames, note)
    return scaled(name, KID)


WATCH = {1: "251", 2: "243", 3: "247", 4: "255", 5: "239"}
ALERTS = {1: ("252", 208), 2: ("244", 132), 3: ("248", 179), 5: ("240", 147)}
KID_ALL = {1: "249", 2: "241", 3: "245", 4: "253", 5: "236"}
HANDS_OVER = dict(HANDS_UP, neck=-10.0)


def kid_watch(n):
    p = kid(n, neck=-4.0)
    period = 24 + 4 * n
    clapping(p, 1 + 3 * n, 880, period)
    bounce(p, 1 + 5 * n, 880, 3 * period)
    return kid_clip("target_extrakid0%d_watchclown_%s" % (n, WATCH[n]), p, 900,
                    "Child %d watches the clown, bouncing and clapping." % n)


def kid_alert(n):
    num, frames = ALERTS[n]
    back = -20.0 - 4 * n
    p = kid(n, neck=-4.0)
    p.key(1, x=0.0, ground=0.0, torso=0.0)
    p.key(8, ease="out", x=back / 2, ground=-10.0, torso=-10.0, **HANDS_OVER)
    p.key(16, ease="in", x=back, ground=0.0, torso=-4.0)
    return kid_clip("target_extrakid0%d_alert_%s" % (n, num), p, frames,
                    "Child %d, startled by the shot, jumps back, hands up." % n)


def kid_startled():
    p = kid(4, torso=-4.0, **HANDS_OVER)
    return kid_clip("target_extrakid04_startled", p, 1, "Child 4 frozen with fright, hands up.")


for n in range(1, 6):
    kid_watch(n)
    react = kid_alert(n) if n in ALERTS else kid_startled()
    container("target_extrakid0%d_all_%s" % (n, KID_ALL[n]), "Child %d at the clown's show." % n,
              ["target_extrakid0%d_watchclown_%s" % (n, WATCH[n]), react], ["idle", "react"])


def propeller_kid():
    p = kid(6)
    # On his own head, drawn from the neck (at 0, 0) up, a quarter larger.
    p.hold("target_propeller_cap", 1, END, hand="head", dy=-22, name="cap")
    p.hold("target_propeller_spin", 1, END, hand="head", dy=-55, name="propeller")
    return p


def throws(p, frames, at, last=True):
    """Throws an ice lolly at the clown at each frame of `at`: the arm winds
    back, swings over and the lolly flies off; a new one is in the hand
    (after the last throw too, with `last`)."""
    rest = dict(sh_n=30.0, el_n=70.0)
    p.key(1, **rest)
    start = 1
    for f in at:
        p.key(f - 20, **rest).key(f - 6, ease="io", sh_n=-40.0, el_n=100.0, torso=-8.0)
        p.key(f, ease="out", sh_n=150.0, el_n=10.0, torso=10.0).key(f + 20, sh_n=30.0, el_n=70.0, torso=0.0)
        p.hold("target_popsicle", start, f + 60, rot=upright(p), name="popsicle",
               fly=(f, (560.0, -40.0, 400.0), 60, 90))
        start = f + 61
    p.key(frames, **rest)
    if last:
        p.hold("target_popsicle", start, END, rot=upright(p), name="popsicle")
    return p


def propeller_throw():
    frames = 1066
    p = propeller_kid()
    p.idle(1, 335, breaths=2, shifts=1)
    p.idle(336, frames, breaths=4, shifts=2)
    throws(p, frames, (120, 260, 500, 760, 980))
    return kid_clip("target_propellerkid_throwpopsicle_265", p, frames,
                    "The propeller kid throws ice lollies at the clown, again and again (the first 335 frames "
                    "loop).")


def propeller_alert():
    p = propeller_kid()
    p.key(1, x=0.0, ground=0.0, torso=0.0, sh_n=30.0, el_n=70.0)
    p.key(10, ease="out", x=-20.0, ground=-12.0, torso=-8.0, **HANDS_OVER)
    p.key(20, ease="in", x=-30.0, ground=0.0, torso=-4.0)
    p.hold("target_popsicle", 1, END, rot=upright(p), name="popsicle", fly=(4, (40.0, -2.0, 100.0), 14, 24))
    return kid_clip("target_propellerkid_alert_268", p, 150,
                    "Startled, the propeller kid drops his lolly and throws his hands up.")


def propeller_laststraw():
    frames = 900
    p = propeller_kid()
    # He stamps his feet and throws all he has, then sulks, arms folded.
    for f in list(range(1, 40, 16)) + list(range(200, 240, 16)):
        p.key(f, hip_n=3.0, kn_n=3.0, hip_f=-2.0, kn_f=2.0).key(f + 4, hip_n=40.0, kn_n=70.0)
        p.key(f + 8, hip_n=3.0, kn_n=3.0).key(f + 12, hip_f=36.0, kn_f=66.0).key(f + 16, hip_f=-2.0, kn_f=2.0)
    throws(p, 340, (60, 180, 300), last=False)
    p.key(360, neck=0.0, torso=0.0).key(380, neck=18.0, torso=-4.0, **p.reach("n", 8.0, -24.0),
                                         **p.reach("f", 10.0, -22.0))
    return kid_clip("target_propellerkid_laststraw_267", p, frames,
                    "The propeller kid stamps his feet and throws all he has at the clown.")


propeller_throw()
propeller_alert()
propeller_laststraw()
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


def replace_symbol(path, name, symbol):
    """Writes `symbol` in place of the symbol `name` of the library file
    `path`, leaving the rest of the file as it is, byte for byte."""
    with open(path) as f:
        text = f.read()
    key = '\n  "%s": ' % name
    start = text.index(key) + len(key)
    _, end = json.JSONDecoder().raw_decode(text, start)
    body = json.dumps(symbol, indent=1, ensure_ascii=False).replace("\n", "\n  ")
    with open(path, "w") as f:
        f.write(text[:start] + body + text[end:])


def build():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    fold_first_keyframes()
    for v in SYMBOLS.values():
        for i, c in enumerate(v.get("children", []), start=1):
            c["depth"] = i if not any(k in c for k in ("from",)) or v.get("labels") is None or c.get("name") != "s" else c["depth"]
    names = list(SYMBOLS)
    with open(os.path.join(root, "assets/movie/casts_part2.json"), "w") as f:
        f.write('{"_note": "Special actors of the later story scenes (tools/sceneart/casts.py writes it).",\n')
        f.write(' "symbols": {\n')
        for i, n in enumerate(names):
            f.write('  %s: %s%s\n' % (json.dumps(n), json.dumps(SYMBOLS[n], separators=(",", ":"), ensure_ascii=False),
                                     "," if i + 1 < len(names) else ""))
        f.write(' }\n}\n')
    # The sheet's fall is a plain animated symbol of the movie.
    replace_symbol(os.path.join(root, "assets/movie/plain.json"), "anim_metalsheet_drop_648", sheet_drop())


if __name__ == "__main__":
    build()

#!/usr/bin/env python3
"""Writes assets/movie/objective_cards.json: the mission's objective card
`ui_missionObjective_370` (one frame per objective id) and its generic
frame's notes.

Frame 1 is the idle card (empty). "generic" shows the portrait the code
dresses in the mission's hat and face (children `hat` and `face`) with the
line "Find the person shown" and, under it, the notes the code turns to the
mission's own lines where its scene has any (child `notes`,
`ui_missionObjective_notes`); "hostage_mission" says to save the hostage;
every other frame is a mission label: the mission's title as the dealer
catalogue gives it (read from src/classes/DealerHandler.cpp, so the card and
the board never disagree), a small picture of what to shoot (the target with
the target ring, drawn with the missions' jointed figure, or the object that
causes the accident) and one to three short lines of what wins and what
fails the mission, taken from the scene's rule in src/scenes/.

The frame numbers and labels are the card's contract with the scenes: keep
the order of FRAMES. Run from anywhere:
    python3 tools/hudart/make_objective_cards.py"""
import os
import sys

from shapes import (AMBER, BRASS, CLOTH, CONCRETE, DANGER, DANGER_OVER, DARK, DIM, DUSK, EDGE, FIRE,
                    FIRE_HOT, GRASS, LIGHT, METAL, METAL_DARK, PANEL, POSITIVE, SKIN, SMOKE, STEEL, WATER,
                    WOOD, WOOD_DARK, catalogue_titles, circle, ellipse, line, moved, poly, rect, ring, rrect, text,
                    text_box_height, write_movie)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.append(os.path.join(HERE, "..", "storyart"))
sys.path.append(os.path.join(HERE, "..", "actorart"))
import drinker  # noqa: E402
from figure import DENIM, SIT, STAND, Person, film, mission_look  # noqa: E402

W, H = 288, 104            # the card, from its top-left corner
TILE = (12, 38, 56, 56)    # the picture's tile
CX, CY = 40, 66            # the tile's centre: pictures are drawn around (0, 0) and moved here
LINE_X = 76                # the objective lines, right of the tile
LINE_W = W - LINE_X - 8

# ---- pictures: each drawn around (0, 0), within about 26 px ----------------------------------------------------


# The people are the missions' jointed figure (tools/storyart/figure.py),
# posed once and drawn as plain shapes: 120 px tall in person space, FIGURE
# of that in the tile at k 1 (44 px, under the ring).
FIGURE = 44.0 / 120.0


def look(key, top, skin=SKIN[0], legs=DENIM, hair=WOOD_DARK, hair_style="short", view="three_quarter", **kw):
    """A card person's clothes, skin and hair (the figure's Look)."""
    return mission_look("card_" + key, skin, hair, top, legs, view=view, hair_style=hair_style, **kw)


# Hats in the head's space: the crown at y -33, the head's centre HEAD_CENTRE.
HEAD_CENTRE = (1.0, -19.5)
HATS = {
    "beret": [ellipse(-12, -38, 26, 9, DANGER), rect(0, -41, 2, 4, DANGER)],
    "cowboy": [ellipse(-20, -31, 42, 7, WOOD_DARK), rrect(-10, -44, 22, 15, 5, WOOD_DARK)],
    "cap": [poly([-11, -25, -10, -33, -4, -38, 6, -38, 11, -33, 12, -28, 23, -26, 12, -24, -11, -24], DANGER)],
    "party": [poly([-9, -31, 11, -31, 1, -58], AMBER), line([-5, -40, 7, -40], LIGHT, 2.5),
              ellipse(-2, -62, 6, 6, LIGHT)],
    "helmet": [ellipse(-13, -39, 28, 16, AMBER), rect(-15, -29, 32, 3, AMBER)],
    "headphones": [line([-7, -24, -8, -33, -2, -38, 6, -38, 11, -32], DARK, 3), rrect(-9, -28, 8, 11, 3, DARK)],
}


class Prop:
    """What a card person holds: `shapes` in the near hand's space (0, 0
    the hand, drawn `scale` times their size so they read in the tile),
    upright but for a turn `rot`; the near hand at `at` of the torso's space
    (the hips at 0, 0, the shoulders 35 over them), the far hand on the
    prop's point `grip`."""

    def __init__(self, shapes, at, rot=0.0, scale=1.0, grip=None):
        self.shapes, self.at, self.rot, self.scale, self.grip = shapes, at, rot, scale, grip


def rifle(x, y, k=1.0, color=METAL_DARK):
    """A rifle pointing right, its pistol grip at (x + 4k, y + 3k)."""
    pts = [-20, -2, 8, -2, 10, -4, 18, -4, 18, -1, 22, -1, 22, 1, 8, 1, 6, 6, 2, 6, 3, 1, -8, 1, -14, 5, -20, 5]
    return [poly([v * k + (x if i % 2 == 0 else y) for i, v in enumerate(pts)], color)]


PROPS = {
    "brush": Prop([line([0, 8, 0, -20], WOOD, 3), ellipse(-2.5, -28, 5, 9, DANGER)], (24, -46), rot=30, scale=1.3),
    "spray": Prop([rrect(-4, -16, 8, 20, 2, DANGER), rect(-1.5, -19, 3, 3, LIGHT)]
                  + [ellipse(x - 1.5, y - 1.5, 3, 3, AMBER) for x, y in ((10, -20), (15, -15), (14, -25))],
                  (30, -26), scale=1.3),
    "club": Prop([line([0, -4, 14, 44], STEEL, 2), line([13, 44, 22, 44], STEEL, 4)], (12, -10), grip=(1, 3)),
    "cup": Prop([rect(-2, -10, 9, 10, LIGHT), line([7, -8, 10, -5, 7, -3], LIGHT, 1.5)], (14, -28), scale=1.3),
    "phone": Prop([rrect(-4, -20, 9, 16, 2, DARK, stroke=STEEL, strokeWidth=1.5)], (28, -56), scale=1.3),
    "wrench": Prop([line([0, 6, 0, -18], STEEL, 4),
                    poly([-5, -18, 5, -18, 6, -26, 2, -26, 0, -21, -2, -26, -6, -26], STEEL)], (22, -44), rot=20,
                   scale=1.3),
    "food": Prop([ellipse(-6, -6, 16, 8, AMBER), ellipse(-5, -4, 14, 4, FIRE_HOT)], (14, -52), scale=1.3),
    "camera": Prop([rrect(-4, -10, 16, 11, 2, DARK), rect(12, -8, 5, 7, METAL_DARK), ellipse(2, -7, 5, 5, STEEL)],
                   (14, -64), scale=1.3, grip=(10, -2)),
    "rifle": Prop(rifle(-4, -3, color=METAL), (12, -22), rot=-10, scale=1.4, grip=(9, -4)),
    "pole": Prop([line([-70, 0, 34, 0], WOOD, 3)], (18, -22), grip=(-36, 0)),
}


def placed(x, feet, k, facing=1):
    """The matrix that puts a person's feet at (x, feet) of the picture, k
    times the card's person size, facing right (1) or left (-1)."""
    return film.xf(x, feet, 0, FIGURE * k * facing, FIGURE * k)


def part_matrix(p, place, part):
    """The matrix of Person p's `part` on its first frame, in the picture."""
    return film.mul(place, dict(p.joints(1)[0])[part])


def drawn(p, art, place, k, mark=True, keep=False):
    """The Person p on its first frame as the picture's shapes, placed by
    `place` (`art` draws its props), with the target ring round the head
    (`mark`) or a green ring (`keep`: one who must not be hit)."""
    s = p.flattened(1, art, place)
    a, b, c, d, tx, ty = part_matrix(p, place, "head")
    hx, hy = HEAD_CENTRE
    hx, hy = a * hx + c * hy + tx, b * hx + d * hy + ty
    if mark:
        s += ring(hx, hy, 8 * k)
    if keep:
        s.append(circle(hx, hy, 8 * k, "none", stroke=POSITIVE, strokeWidth=2))
    return s


def torso_point(p, place, x, y):
    """The point (x, y) of the picture in the torso's space of Person p."""
    a, b, c, d, tx, ty = part_matrix(p, place, "torso")
    det = a * d - b * c
    x, y = x - tx, y - ty
    return (d * x - c * y) / det, (a * y - b * x) / det


def person(who, x=0.0, feet=22.0, k=1.0, hat=None, prop=None, mark=True, keep=False, facing=1, seat=None,
           hands=None, **pose):
    """A small person of the missions' figure, feet at (x, feet), 44 px tall
    at k 1 standing: the look `who`, standing or sitting `seat` high (in
    person space), the channels `pose` over that, `hat` on the head, `prop`
    in the hands, or the hands on the picture's points `hands` (near, far;
    None leaves a hand as it is)."""
    p = Person(who, pose=dict(STAND if seat is None else SIT, **pose), seat=seat, blink_every=0)
    place = placed(x, feet, k, facing)
    art = {}
    if hat:
        art["card_hat"] = HATS[hat]
        p.hold("card_hat", 1, 1, hand="head", name="hat")
    held = PROPS.get(prop)
    if held:
        p.key(1, **p.reach("n", *held.at))
        now = p.base(1)
        upright = now["sh_n"] + now["el_n"] - now["torso"]  # undoes the turn of the torso and the near arm
        art["card_prop"] = moved(held.shapes, 0, 0, held.scale)
        p.hold("card_prop", 1, 1, rot=upright + held.rot, name="prop")
        if held.grip:
            p.grip(1, 1, "prop", held.grip[0] * held.scale, held.grip[1] * held.scale)
    for side, point in zip("nf", hands or ()):
        if point:
            p.key(1, **p.reach(side, *torso_point(p, place, *point)))
    return drawn(p, art, place, k, mark, keep)


def the_drinker(x, feet, k):
    """The first mission's drinker as he sits in the mission: on his stool,
    his pint in his hand."""
    p = drinker.drinker()
    p.blink_every = 0
    drinker.hold_glass(p, 1)
    return drawn(p, {"target_drinkingbeer_stool": drinker.stool(), "target_drinkingbeer_glass": drinker.glass()},
                 placed(x, feet, k), k)


def chair(x, facing=1):
    """A chair seen from the side under a seated card person's hips at x,
    its back behind them."""
    def box(u, y, w, h):
        return rect(x + u if facing > 0 else x - u - w, y, w, h, WOOD_DARK)
    return [box(-9, 7, 13, 3), box(-9, -6, 2, 30), box(2, 10, 2, 14)]


def gunmen(count):
    """Rifle fights: a gunman with his rifle, the count beside him."""
    return (person(LOOKS["gunman"], -13, 22, 0.9, prop="rifle")
            + [text(0, -4, 28, 23, "\u00d7" + str(count), 16, BRASS, bold=True)])


LOOKS = {
    "painter": look("painter", CLOTH[3]),
    "office": look("office", CLOTH[0], legs=CLOTH[0], shirt=LIGHT, tie=DANGER),
    "eater1": look("eater1", CLOTH[1]),
    "eater2": look("eater2", CLOTH[3], hair_style="curly"),
    "eater3": look("eater3", CLOTH[2]),
    "cowboy": look("cowboy", CLOTH[1]),
    "diner": look("diner", CLOTH[1], legs=CLOTH[0]),
    "woman": look("woman", CLOTH[0], hair_style="long"),
    "sprayer": look("sprayer", CLOTH[0]),
    "diver": look("diver", "#3f7ea3", legs="#3f7ea3", forearm=SKIN[0], shin=SKIN[0], shoes=SKIN[0]),
    "sprayer2": look("sprayer2", CLOTH[3], hair_style="long"),
    "taichi": look("taichi", CLOTH[0], legs=CLOTH[0]),
    "woodworker": look("woodworker", CLOTH[3]),
    "golfer": look("golfer", CLOTH[2], legs=LIGHT),
    "mower": look("mower", CLOTH[2]),
    "balcony": look("balcony", CLOTH[0]),
    "walker": look("walker", CLOTH[3]),
    "streamer": look("streamer", CLOTH[0]),
    "mechanic": look("mechanic", CLOTH[2], legs=CLOTH[2]),
    "dj": look("dj", CLOTH[1]),
    "dancer": look("dancer", CLOTH[3], view="front"),
    # his shirt and tie drawn large enough to show in the tile
    "salesman": look("salesman", CLOTH[0], legs=CLOTH[0], view="front",
                     extras=[poly([-8, -44, 8, -44, 0, -17], LIGHT), poly([-2, -40, 2, -40, 3, -25, 0, -19, -3, -25],
                                                                          DANGER)]),
    "photographer": look("photographer", CLOTH[0]),
    "model": look("model", CLOTH[3], hair_style="long"),
    "influencer": look("influencer", CLOTH[3], hair_style="long"),
    "surveyor": look("surveyor", CLOTH[2]),
    "captor": look("captor", CLOTH[0]),
    "hostage": look("hostage", CLOTH[3], hair_style="long", view="front"),
    "gunman": look("gunman", CLOTH[2], skin=SKIN[1]),
}

PICTURES = {
    "bar": lambda: the_drinker(-2, 25, 0.9),
    "painter": lambda: ([rect(8, -8, 14, 18, LIGHT, stroke=WOOD, strokeWidth=1.5), line([10, 10, 8, 24], WOOD, 1.5),
                         line([20, 10, 22, 24], WOOD, 1.5), rect(10, -4, 6, 5, AMBER)]
                        + person(LOOKS["painter"], -10, 22, 1.0, hat="beret", prop="brush")),
    "office": lambda: ([rrect(-18, -4, 5, 14, 2, METAL_DARK), rect(-18, 8, 13, 3, METAL_DARK)]
                       + person(LOOKS["office"], -8, 25, 1.0, seat=44, hands=((8, 4), (10, 4)))
                       + [rect(-24, 5, 48, 3, WOOD_DARK), rect(-22, 8, 3, 17, WOOD_DARK), rect(19, 8, 3, 17, WOOD_DARK),
                          rect(7, -9, 15, 11, DARK, stroke=STEEL, strokeWidth=1), rect(13, 2, 3, 3, STEEL)]),
    "contest": lambda: (person(LOOKS["eater1"], -15, 24, 0.7, mark=False, prop="food")
                        + person(LOOKS["eater2"], 15, 24, 0.7, mark=False, prop="food")
                        + person(LOOKS["eater3"], 0, 24, 0.85, prop="food")
                        + [rect(-25, 7, 50, 3, WOOD_DARK), rect(-23, 10, 46, 14, WOOD)]),
    "cowboy": lambda: person(LOOKS["cowboy"], 0, 22, 1.0, hat="cowboy"),
    "restaurant": lambda: (chair(-13) + chair(13, -1) + person(LOOKS["woman"], -13, 24, 0.8, seat=44, mark=False,
                                                                hands=((-4, 3), None))
                           + person(LOOKS["diner"], 13, 24, 0.8, seat=44, facing=-1, hands=((4, 3), None))
                           + [rect(-9, 3, 18, 3, LIGHT), rect(-1, 6, 2, 18, WOOD_DARK),
                              rect(-5, 23, 10, 2, WOOD_DARK)]),
    "billboard": lambda: ([rect(-24, -24, 48, 26, BRASS, stroke=WOOD_DARK, strokeWidth=1.5),
                           line([-16, -14, -4, -18, 6, -10, 16, -16], DANGER, 2)]
                          + person(LOOKS["sprayer"], -4, 22, 0.75, hat="cap", prop="spray")),
    "diver": lambda: ([rect(-24, 20, 48, 6, WATER), rect(6, 2, 6, 18, CONCRETE), rect(-8, 0, 20, 3, CONCRETE)]
                      + person(LOOKS["diver"], 0, 0, 0.5, sh_n=172, el_n=6, sh_f=168, el_f=8)),
    "cans": lambda: ([rect(-24, 10, 48, 4, WOOD)]
                     + sum([[rrect(x - 5, -4, 10, 14, 2, STEEL, stroke=METAL_DARK, strokeWidth=1),
                             rect(x - 5, 1, 10, 3, DANGER)] for x in (-14, 0, 14)], [])
                     + ring(0, 3, 22)),
    "sprayers": lambda: (person(LOOKS["sprayer"], -11, 22, 0.85, hat="cap", prop="spray")
                         + person(LOOKS["sprayer2"], 12, 22, 0.85, prop="spray")),
    "taichi": lambda: ([poly([-26, 24, -8, 10, 10, 14, 26, 24], SMOKE)]
                       + person(LOOKS["taichi"], 0, 12, 0.75, sh_n=86, el_n=20, sh_f=70, el_f=30, hip_n=80, kn_n=95)),
    "saw": lambda: ([circle(15, 4, 9, STEEL, stroke=METAL_DARK, strokeWidth=1.5), circle(15, 4, 2, METAL_DARK),
                     rect(2, 4, 26, 4, WOOD), rect(4, 8, 3, 16, WOOD_DARK), rect(23, 8, 3, 16, WOOD_DARK)]
                    + person(LOOKS["woodworker"], -10, 24, 1.0, hat="cap", hands=((5, 3), (8, 3)))),
    "golfer": lambda: ([line([18, 22, 18, -6], LIGHT, 1.2), poly([18, -6, 26, -3, 18, 0], DANGER), rect(-24, 22, 48, 3, GRASS)]
                       + person(LOOKS["golfer"], -6, 22, 0.95, prop="club")),
    "turbine": lambda: ([poly([-2, 26, 2, 26, 1.2, -8, -1.2, -8], LIGHT), rrect(-5, -12, 10, 6, 2, LIGHT)]
                        + [line([0, -9, 0 + 17 * c, -9 + 17 * s], STEEL, 2.5) for c, s in ((0.0, -1.0), (0.87, 0.5), (-0.87, 0.5))]
                        + [circle(3, -16, 2.2, SKIN[0]), rect(1.5, -14, 3, 3, AMBER)] + ring(3, -16, 6)),
    "mower": lambda: ([rrect(6, 12, 16, 8, 2, DANGER), circle(9, 21, 2.5, DARK), circle(19, 21, 2.5, DARK),
                       line([8, 12, -2, -2], STEEL, 1.5), rect(-24, 23, 48, 3, GRASS)]
                      + person(LOOKS["mower"], -10, 22, 0.9, hat="cap", hands=((-2, -2), (-1, -1)))),
    "balcony": lambda: (person(LOOKS["balcony"], 0, 22, 0.9, prop="cup")
                        + [rect(-24, 6, 48, 3, STEEL), line([-20, 9, -20, 22], STEEL, 1.5), line([-8, 9, -8, 22], STEEL, 1.5),
                           line([8, 9, 8, 22], STEEL, 1.5), line([20, 9, 20, 22], STEEL, 1.5),
                           rect(-24, 22, 48, 3, CONCRETE)]),
    "tightrope": lambda: ([line([-26, 16, 26, 16], LIGHT, 1)] + person(LOOKS["walker"], 0, 16, 0.75, prop="pole")),
    "streamer": lambda: ([rect(-20, -24, 40, 40, DUSK, stroke=BRASS, strokeWidth=2)]
                         + person(LOOKS["streamer"], -2, 26, 0.85, hat="headphones", seat=44, hands=((10, 15), (12, 15)))
                         + [rect(-20, 16, 40, 8, SMOKE)]),
    "mechanic": lambda: ([rrect(4, 8, 22, 10, 3, METAL), circle(9, 19, 3, DARK), circle(21, 19, 3, DARK)]
                         + person(LOOKS["mechanic"], -8, 22, 1.0, hat="cap", prop="wrench")),
    "dancer": lambda: (person(LOOKS["dj"], -12, 22, 0.75, mark=False, hat="headphones")
                       + person(LOOKS["dancer"], 8, 25, 0.9, hat="party", sh_n=150, el_n=20, sh_f=-140, el_f=-20)),
    "salesman": lambda: ([rrect(-2, 8, 26, 10, 3, DANGER), circle(4, 19, 3, DARK), circle(18, 19, 3, DARK)]
                         + person(LOOKS["salesman"], -10, 22, 1.0, hands=((2, 2), None))),
    "model": lambda: (person(LOOKS["photographer"], -12, 22, 0.8, mark=False, prop="camera")
                      + person(LOOKS["model"], 10, 22, 0.95, facing=-1, hands=((7, 4), None))),
    "influencer": lambda: person(LOOKS["influencer"], 0, 22, 1.0, prop="phone"),
    # ---- accidents: the object to hit carries the ring ----
    "jetpack": lambda: ([rrect(-10, -16, 9, 24, 4, STEEL, stroke=METAL_DARK, strokeWidth=1.5),
                         rrect(1, -16, 9, 24, 4, STEEL, stroke=METAL_DARK, strokeWidth=1.5),
                         rect(-12, -8, 24, 3, DARK), rect(-8, 8, 5, 4, METAL_DARK), rect(3, 8, 5, 4, METAL_DARK),
                         poly([-8, 12, -3, 12, -5.5, 24], FIRE), poly([3, 12, 8, 12, 5.5, 24], FIRE)]
                        + ring(0, -2, 17)),
    "ballmachine": lambda: ([rrect(-16, -14, 24, 20, 4, METAL, stroke=METAL_DARK, strokeWidth=1.5),
                             circle(-4, -4, 5, DARK), line([-12, 6, -16, 22], METAL_DARK, 2), line([4, 6, 8, 22], METAL_DARK, 2),
                             rect(6, -4, 8, 8, AMBER), circle(22, -10, 3, LIGHT)]
                            + ring(10, 0, 8)),
    "grinder": lambda: ([rect(-26, -14, 30, 28, "#3e5c45"), poly([4, -14, 20, -6, 20, 14, 4, 14], "#2e4a36"),
                         line([6, -2, 9, 2, 12, -2, 15, 2, 18, -2], LIGHT, 1.5), circle(-18, 16, 5, DARK), circle(-4, 16, 5, DARK)]
                        + ring(12, 0, 10)),
    "bbq": lambda: ([ellipse(-20, -6, 24, 14, DARK), rect(-20, -1, 24, 3, DARK), line([-16, 8, -19, 22], DARK, 2),
                     line([0, 8, 3, 22], DARK, 2), line([-16, -8, -14, -14], SMOKE, 1.5), line([-6, -8, -4, -16], SMOKE, 1.5),
                     rrect(9, -2, 10, 20, 4, DANGER, stroke="#8f2a22", strokeWidth=1), rect(12, -5, 4, 3, STEEL)]
                    + ring(14, 8, 11)),
    "pyro": lambda: ([rect(-8, 12, 16, 10, METAL_DARK), poly([-6, 12, 6, 12, 4, -4, 8, -14, 2, -8, 0, -24, -3, -8, -8, -14, -4, -4], FIRE),
                      poly([-3, 12, 3, 12, 2, 0, 0, -8, -2, 0], FIRE_HOT)]
                     + ring(0, 16, 9)),
    "wreckingball": lambda: ([line([-8, -26, -8, -8], STEEL, 1.5), circle(-8, 0, 8, METAL_DARK, stroke=DARK, strokeWidth=1),
                              circle(-10.5, -2.5, 2.5, METAL), line([-2, -5, 15, -17], LIGHT, 1),
                              circle(15, -17, 2.5, DANGER)]
                             + ring(15, -17, 7) + person(LOOKS["surveyor"], 12, 24, 0.5, hat="helmet", mark=False)),
    "kite": lambda: ([poly([0, -22, 14, -6, 0, 10, -14, -6], DANGER, stroke=LIGHT, strokeWidth=1), line([0, -22, 0, 10], LIGHT, 1),
                      rrect(-5, 8, 10, 7, 2, DARK), circle(0, 11.5, 2, STEEL), line([0, 15, 20, 26], LIGHT, 0.8)]
                     + ring(0, 11, 8)),
    "drone": lambda: ([rrect(-8, -4, 16, 8, 3, DARK, stroke=STEEL, strokeWidth=1), line([-8, -2, -18, -8], STEEL, 2),
                       line([8, -2, 18, -8], STEEL, 2), line([-8, 2, -18, 8], STEEL, 2), line([8, 2, 18, 8], STEEL, 2)]
                      + [ellipse(x - 6, y - 1.5, 12, 3, DIM) for x, y in ((-18, -9), (18, -9), (-18, 7), (18, 7))]
                      + [circle(0, 5, 2, DANGER)] + ring(0, 0, 11)),
    "hostage": lambda: (person(LOOKS["captor"], -9, 22, 0.95, hat="cap", prop="rifle")
                        + person(LOOKS["hostage"], 12, 22, 0.85, mark=False, keep=True, sh_n=95, el_n=80, sh_f=-95,
                                 el_f=-80)),
}


# ---- what each card says -----------------------------------------------------------------------------------------
# win: what wins it (bold); notes: (kind, text), kind "no" (what fails it), "time" (a time limit) or "info".
NO, TIME, INFO = "no", "time", "info"
MISSIONS = [
    ("bar_mission", "bar", ["Shoot the beer drinker"], [(INFO, "Outside the bar")]),
    ("artstudio_mission", "painter", ["Shoot the painter"], [(INFO, "He runs off if you miss")]),
    ("jetpack_mission", "jetpack", ["Sabotage the jetpack"], [(INFO, "Hit the tanks on his back"), (NO, "Shooting the man fails")]),
    ("office_mission", "office", ["Shoot the office worker"], [(INFO, "At his desk by the window")]),
    ("battingCage_mission", "ballmachine", ["Shoot the ball machine"], [(INFO, "Make it look like an accident"),
                                                                       (NO, "Shooting the batter fails")]),
    ("eatingContest_mission", "contest", ["Shoot the middle eater"], [(INFO, "He runs off if you miss")]),
    ("garbageTruck_mission", "grinder", ["Shoot him at the grinder"], [(INFO, "Make it look like an accident"),
                                                                       (NO, "A shot anywhere else fails")]),
    ("bbq_mission", "bbq", ["Shoot the gas bottle"], [(INFO, "Both must go in the blast"),
                                                      (NO, "Shooting them fails")]),
    ("movieset_mission", "cowboy", ["Shoot the cowboy actor"], [(INFO, "He runs off if you miss")]),
    ("metalConcert_mission", "pyro", ["Shoot the pyro jet"], [(INFO, "All three must burn"), (NO, "Shooting them fails")]),
    ("restaurant_mission", "restaurant", ["Shoot the man dining", "with the woman"], [(INFO, "Leave the other guests")]),
    ("wreckingBall_mission", "wreckingball", ["Swing the wrecking ball"],
     [(INFO, "Shoot the red hook on its line"), (NO, "Shooting the surveyor fails")]),
    ("billboard_mission", "billboard", ["Shoot the sprayer"], [(INFO, "On the billboard")]),
    ("swimjump_mission", "diver", ["Shoot the diver"], [(INFO, "Up on the diving tower")]),
    ("tivoli_mission", "cans", ["Shoot down the 3 cans"], [(NO, "Don't hit the couple")]),
    ("graffiti_mission", "sprayers", ["Shoot both sprayers"], [(INFO, "Don't let either get away")]),
    ("airfield_mission", "gunmen4", ["Kill the four gunmen"], [(NO, "Keep your client's men alive"),
                                                               (TIME, "The fight starts in 10 s")]),
    ("taichi_mission", "taichi", ["Shoot the tai chi man"], [(INFO, "He runs off if you miss")]),
    ("circularSaw_mission", "saw", ["Shoot the woodworker"], [(NO, "Don't hit his neighbour")]),
    ("golfCourse_mission", "golfer", ["Shoot the golfer"], [(INFO, "He walks between strokes")]),
    ("guardHeli_mission", "gunmen4", ["Kill all four pirates"], [(INFO, "They shoot back: stay alive")]),
    ("windTurbine_mission", "turbine", ["Shoot the repairman"], [(INFO, "Fire between the blades")]),
    ("spydrone1_mission", "kite", ["Shoot down the spy kite"], [(NO, "Don't hit the sunbather")]),
    ("lawnmowing_mission", "mower", ["Shoot the man mowing"], [(TIME, "36 s before he is across")]),
    ("balcony_mission", "balcony", ["Shoot the man on", "the balcony"], []),
    ("indostrySilo_mission", "gunmen4", ["Kill the four cartel men"], [(TIME, "Their leader within 10 s"),
                                                                       (NO, "Keep your 3 men alive")]),
    ("tightrope_mission", "tightrope", ["Shoot the rope walker"], [(INFO, "Between the two roofs")]),
    ("gamerStreaming_mission", "streamer", ["Shoot the streamer"], [(INFO, "At his window")]),
    ("spydrone2_mission", "drone", ["Shoot down the drone"], [(NO, "Don't hit the sunbather")]),
    ("junkyard_mission", "mechanic", ["Shoot the mechanic"], [(INFO, "Among the wrecks")]),
    ("partyBoat_mission", "dancer", ["Shoot the dancer in", "the party hat"], []),
    ("carSalesman_mission", "salesman", ["Shoot the car salesman"], [(INFO, "Make the first shot count")]),
    ("model_mission", "model", ["Shoot the model"], [(INFO, "Not the photographer")]),
    ("thot_mission", "influencer", ["Shoot the influencer"], [(INFO, "Posing at the caf\u00e9")]),
    ("lighthouse_mission", "gunmen5", ["Kill all five thugs"], [(INFO, "They shoot back: stay alive")]),
    ("shipyard_mission", "gunmen5", ["Kill the five gunmen"], [(INFO, "They shoot back: stay alive")]),
]
HOSTAGE = ("hostage_mission", "hostage", "HOSTAGE RESCUE", ["Save the hostage"],
           [(INFO, "Shoot the captor"), (NO, "Don't hit the hostage")])
GENERIC_TITLE = "YOUR TARGET"
GENERIC_LINES = ["Find the person shown"]
GENERIC_NOTE = "Then take the shot"
# The generic card's notes (its child `notes`, dressed by the code): a
# mission whose scene is lost otherwise than by the person getting away says
# how, in place of the plain note; its frame carries the mission's label.
GENERIC_NOTES = [
    ("motorGarage_mission", [(NO, "Don't hit the mechanics")]),
    ("helipad_mission", [(TIME, "He flies off at 40 s")]),
]


def picture(name):
    if name.startswith("gunmen"):
        return gunmen(int(name[len("gunmen"):]))
    return PICTURES[name]()


def note_mark(kind, x, y):
    """A small sign before a note line: a crossed circle (fails), a clock (time)."""
    cx, cy = x + 5, y + 9.5
    if kind == NO:
        return [circle(cx, cy, 5, "none", stroke=DANGER_OVER, strokeWidth=1.5),
                line([cx - 3.5, cy + 3.5, cx + 3.5, cy - 3.5], DANGER_OVER, 1.5)]
    if kind == TIME:
        return [circle(cx, cy, 5, "none", stroke=AMBER, strokeWidth=1.5), line([cx, cy - 3, cx, cy, cx + 2.5, cy], AMBER, 1.2)]
    return []


NOTE_COLOUR = {NO: DANGER_OVER, TIME: AMBER, INFO: DIM}


def title_text(title):
    size = 16 if len(title) <= 20 else 15
    return text(12, 6, W - 24, text_box_height(16), title, size, BRASS, bold=True)


def lines(win, notes, x=LINE_X, width=LINE_W, top=TILE[1] - 2):
    shapes, y = [], top
    for t in win:
        shapes.append(text(x, y, width, text_box_height(14), t, 14, LIGHT, bold=True))
        y += 18
    y += 1
    for kind, t in notes:
        indent = 14 if kind in (NO, TIME) else 0
        shapes += note_mark(kind, x, y)
        shapes.append(text(x + indent, y, width - indent, text_box_height(12), t, 12, NOTE_COLOUR[kind]))
        y += 18
    if y > H - 4:
        raise SystemExit(f"too many lines for the card: {win} {notes}")
    return shapes


def tile(box=TILE):
    x, y, w, h = box
    return [rrect(x, y, w, h, 8, "#222b36", stroke=EDGE, strokeWidth=1.5)]


def mission_frame(title, pic, win, notes):
    """A mission's card: the panel, its rule, the tile and its picture, then
    the texts, the title first. The renderer keeps an object's shapes before
    its first text as one picture and draws the rest anew each time, so the
    texts come last."""
    drawn = moved(picture(pic), CX, CY)
    shapes = [s for s in drawn if s["type"] != "text"]
    return ([rrect(0, 0, W, H, 12, PANEL, stroke=EDGE, strokeWidth=2), line([12, 31, W - 12, 31], EDGE, 1)] + tile()
            + shapes + [title_text(title)] + [s for s in drawn if s["type"] == "text"] + lines(win, notes))


# The generic card: the lines at the left, the portrait at the right, dressed by the code.
PORTRAIT = (W - 12 - 72, 12, 72, 80)     # x, y, w, h of the portrait's tile
PORTRAIT_SCALE = 1.35
# Person space: the hat sits at (0, -110), the face at (0, -100), the head spans -114..-86.
PORTRAIT_TOP = -134                      # the person-space y drawn at the tile's top edge (+4)


def portrait_xy(px, py):
    x, y, w, _ = PORTRAIT
    return x + w / 2 + px * PORTRAIT_SCALE, y + 4 + (py - PORTRAIT_TOP) * PORTRAIT_SCALE


def generic_frame():
    x, y, w, h = PORTRAIT
    k = PORTRAIT_SCALE
    hx, hy = portrait_xy(-12, -114)
    nx, ny = portrait_xy(-5, -88)
    sx, sy = portrait_xy(-22, -82)
    shapes = [rrect(0, 0, W, H, 12, PANEL, stroke=EDGE, strokeWidth=2),
              text(12, 6, x - 20, text_box_height(16), GENERIC_TITLE, 16, BRASS, bold=True),
              line([12, 31, x - 10, 31], EDGE, 1)] + tile(PORTRAIT)
    # shoulders to the tile's bottom edge, the neck, the head; the code puts the face and hat on it
    shapes += [rrect(sx, sy, 44 * k, y + h - 1.5 - sy, 10, CLOTH[0]),
               rect(nx, ny, 10 * k, 6 * k, SKIN[1]),
               ellipse(hx, hy, 24 * k, 28 * k, SKIN[0])]
    shapes += ring(x + w / 2, portrait_xy(0, -100)[1], 26, DANGER, 1.5)
    return shapes + lines(GENERIC_LINES, [], x=12, width=x - 16)


def generic_notes():
    """The generic card's notes: frame 1 the plain note, then one frame per
    mission of GENERIC_NOTES, labelled with it. Drawn in the card's own
    space, under its lines."""
    x = PORTRAIT[0]

    def frame(notes):
        return lines([], notes, x=12, width=x - 16, top=TILE[1] - 2 + 18 * len(GENERIC_LINES))
    labels, art = {}, [{"from": 1, "to": 1, "shapes": frame([(INFO, GENERIC_NOTE)])}]
    for i, (label, notes) in enumerate(GENERIC_NOTES):
        labels[str(2 + i)] = label
        art.append({"from": 2 + i, "to": 2 + i, "shapes": frame(notes)})
    return {"_note": "The generic objective card's notes: 1 the plain note, then what loses each mission that "
                     "says it, on a frame labelled with the mission.",
            "frames": 1 + len(GENERIC_NOTES), "labels": labels, "art": art}


def card():
    titles = catalogue_titles()
    labels = {"2": "generic", "3": HOSTAGE[0]}
    art = [{"from": 2, "to": 2, "shapes": generic_frame()},
           {"from": 3, "to": 3, "shapes": mission_frame(HOSTAGE[2], HOSTAGE[1], HOSTAGE[3], HOSTAGE[4])}]
    for i, (label, pic, win, notes) in enumerate(MISSIONS):
        frame = 4 + i
        if label not in titles:
            raise SystemExit(f"{label}: no mission of the catalogue has this label")
        labels[str(frame)] = label
        art.append({"from": frame, "to": frame, "shapes": mission_frame(titles[label], pic, win, notes)})
    frames = 3 + len(MISSIONS)
    fx, fy = portrait_xy(0, -100)
    hx, hy = portrait_xy(0, -110)
    return {
        "_note": "Objective card: 1 idle, 2 \"generic\" with the portrait (hat, face), 3 \"hostage_mission\", then "
                 "one frame per mission label: the catalogue's title, a picture and what wins the mission.",
        "frames": frames, "labels": labels, "art": art,
        "children": [
            {"depth": 1, "symbol": "target_face", "name": "face", "from": 2, "to": 2, "x": round(fx, 2),
             "y": round(fy, 2), "scaleX": PORTRAIT_SCALE, "scaleY": PORTRAIT_SCALE},
            {"depth": 2, "symbol": "target_hats", "name": "hat", "from": 2, "to": 2, "x": round(hx, 2),
             "y": round(hy, 2), "scaleX": PORTRAIT_SCALE, "scaleY": PORTRAIT_SCALE},
            {"depth": 3, "symbol": "ui_missionObjective_notes", "name": "notes", "from": 2, "to": 2}]}


def main():
    write_movie("assets/movie/objective_cards.json",
                "Written by tools/hudart/make_objective_cards.py; edit the script, not this file.",
                {"ui_missionObjective_370": card(), "ui_missionObjective_notes": generic_notes()})


if __name__ == "__main__":
    sys.exit(main())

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
the target ring, or the object that causes the accident) and one to three
short lines of what wins and what fails the mission, taken from the scene's
rule in src/scenes/.

The frame numbers and labels are the card's contract with the scenes: keep
the order of FRAMES. Run from anywhere:
    python3 tools/hudart/make_objective_cards.py"""
import sys

from shapes import (AMBER, BRASS, CLOTH, CONCRETE, DANGER, DANGER_OVER, DARK, DIM, DUSK, EDGE, FIRE,
                    FIRE_HOT, GRASS, LIGHT, METAL, METAL_DARK, PANEL, POSITIVE, SKIN, SMOKE, STEEL, WATER,
                    WOOD, WOOD_DARK, catalogue_titles, circle, ellipse, line, moved, poly, rect, ring, rrect, text,
                    text_box_height, write_movie)

W, H = 288, 104            # the card, from its top-left corner
TILE = (12, 38, 56, 56)    # the picture's tile
CX, CY = 40, 66            # the tile's centre: pictures are drawn around (0, 0) and moved here
LINE_X = 76                # the objective lines, right of the tile
LINE_W = W - LINE_X - 8

# ---- pictures: each drawn around (0, 0), within about 26 px ----------------------------------------------------


def person(x=0.0, feet=22.0, k=1.0, cloth=CLOTH[0], skin=SKIN[0], hat=None, prop=None, mark=True, keep=False):
    """A small person in the people style, feet at (x, feet), 44 px tall at k 1.
    `mark` draws the target ring round the head, `keep` a green ring (one who
    must not be hit)."""
    def at(px, py):
        return x + px * k, feet + py * k
    s = []
    bx, by = at(-7, -30)
    s.append(rrect(bx, by, 14 * k, 30 * k, 4 * k, cloth))
    hx, hy = at(0, -36)
    s.append(ellipse(hx - 5.5 * k, hy - 6.5 * k, 11 * k, 13 * k, skin))
    s += hat_shapes(hat, hx, hy, k)
    s += prop_shapes(prop, x, feet, k)
    if mark:
        s += ring(hx, hy, 9 * k)
    if keep:
        s.append(circle(hx, hy, 9 * k, "none", stroke=POSITIVE, strokeWidth=2))
    return s


def hat_shapes(hat, hx, hy, k):
    top = hy - 6.5 * k
    if hat == "beret":
        return [ellipse(hx - 7 * k, top - 2 * k, 13 * k, 5 * k, DANGER), rect(hx - 0.5 * k, top - 4 * k, k, 2 * k, DANGER)]
    if hat == "cowboy":
        return [ellipse(hx - 10 * k, top + 1 * k, 20 * k, 3.5 * k, WOOD_DARK),
                rrect(hx - 5 * k, top - 4 * k, 10 * k, 6 * k, 2 * k, WOOD_DARK)]
    if hat == "cap":
        return [poly([hx - 6 * k, top + 3 * k, hx + 6 * k, top + 3 * k, hx + 10 * k, top + 4 * k, hx + 6 * k, top - 2 * k,
                      hx - 6 * k, top - 2 * k], DANGER)]
    if hat == "party":
        return [poly([hx - 5 * k, top + 2 * k, hx + 5 * k, top + 2 * k, hx, top - 10 * k], AMBER),
                line([hx - 3 * k, top - 2 * k, hx + 3 * k, top - 2 * k], LIGHT, 1.2)]
    if hat == "helmet":
        return [ellipse(hx - 7 * k, top - 2 * k, 14 * k, 8 * k, AMBER)]
    if hat == "headphones":
        return [ellipse(hx - 7 * k, hy - 8 * k, 14 * k, 12 * k, "none", stroke=DARK, strokeWidth=1.5),
                rrect(hx - 8 * k, hy - 2 * k, 3 * k, 6 * k, 1 * k, DARK), rrect(hx + 5 * k, hy - 2 * k, 3 * k, 6 * k, 1 * k, DARK)]
    if hat == "hair":
        return [ellipse(hx - 6.5 * k, top - 1 * k, 13 * k, 6 * k, WOOD_DARK),
                rrect(hx - 7 * k, top + 2 * k, 3 * k, 12 * k, 1.5 * k, WOOD_DARK)]
    if hat == "tophat":
        return [rect(hx - 8 * k, top, 16 * k, 2 * k, DARK), rect(hx - 5 * k, top - 8 * k, 10 * k, 8 * k, DARK)]
    return []


def prop_shapes(prop, x, feet, k):
    hx, hy = x + 9 * k, feet - 20 * k      # the hand in front of the body
    if prop == "beer":
        return [rect(hx - 2 * k, hy - 6 * k, 5 * k, 8 * k, AMBER), rect(hx - 2 * k, hy - 7.5 * k, 5 * k, 2 * k, LIGHT)]
    if prop == "brush":
        return [line([hx - 2 * k, hy + 2 * k, hx + 6 * k, hy - 8 * k], WOOD, 1.5 * k),
                circle(hx + 6.5 * k, hy - 8.5 * k, 1.8 * k, DANGER)]
    if prop == "spray":
        return [rrect(hx - 1 * k, hy - 7 * k, 4 * k, 9 * k, 1 * k, DANGER),
                circle(hx + 6 * k, hy - 9 * k, 1 * k, AMBER), circle(hx + 9 * k, hy - 7 * k, 1 * k, AMBER),
                circle(hx + 8 * k, hy - 11 * k, 1 * k, AMBER)]
    if prop == "club":
        return [line([hx, hy, hx + 8 * k, hy + 20 * k], STEEL, 1.2 * k), line([hx + 8 * k, hy + 20 * k, hx + 12 * k, hy + 20 * k], STEEL, 2 * k)]
    if prop == "cup":
        return [rect(hx - 1 * k, hy - 4 * k, 5 * k, 5 * k, LIGHT)]
    if prop == "phone":
        return [rrect(hx - 1 * k, hy - 12 * k, 4 * k, 7 * k, 1 * k, DARK, stroke=STEEL, strokeWidth=0.8)]
    if prop == "wrench":
        return [line([hx - 1 * k, hy + 1 * k, hx + 7 * k, hy - 7 * k], STEEL, 2 * k)]
    if prop == "tie":
        return [poly([x - 1.5 * k, feet - 29 * k, x + 1.5 * k, feet - 29 * k, x + 1 * k, feet - 16 * k, x, feet - 14 * k,
                       x - 1 * k, feet - 16 * k], DANGER)]
    if prop == "food":
        return [ellipse(hx - 3 * k, hy - 3 * k, 8 * k, 4 * k, AMBER), ellipse(hx - 2.5 * k, hy - 2 * k, 7 * k, 2 * k, FIRE_HOT)]
    if prop == "camera":
        return [rrect(hx - 2 * k, hy - 11 * k, 7 * k, 5 * k, 1 * k, DARK), circle(hx + 1.5 * k, hy - 8.5 * k, 1.4 * k, STEEL)]
    return []


def rifle(x, y, k=1.0, color=METAL_DARK):
    pts = [-20, -2, 8, -2, 10, -4, 18, -4, 18, -1, 22, -1, 22, 1, 8, 1, 6, 6, 2, 6, 3, 1, -8, 1, -14, 5, -20, 5]
    return [poly([v * k + (x if i % 2 == 0 else y) for i, v in enumerate(pts)], color)]


def gunmen(count):
    """Rifle fights: a gunman with his rifle, the count beside him."""
    return (person(-13, 20, 0.9, CLOTH[2], SKIN[1]) + moved(rifle(0, 0, 0.6), -7, 2)
            + [text(0, -4, 28, 23, "\u00d7" + str(count), 16, BRASS, bold=True)])


PICTURES = {
    "bar": lambda: person(-2, 22, 1.0, CLOTH[2], prop="beer"),
    "painter": lambda: ([rect(8, -8, 14, 18, LIGHT, stroke=WOOD, strokeWidth=1.5), line([10, 10, 8, 24], WOOD, 1.5),
                         line([20, 10, 22, 24], WOOD, 1.5), rect(10, -4, 6, 5, AMBER)]
                        + person(-8, 22, 1.0, CLOTH[3], hat="beret", prop="brush")),
    "office": lambda: (person(0, 16, 1.0, CLOTH[0], prop="tie")
                       + [rect(-22, 14, 44, 4, WOOD_DARK), rect(-20, 4, 12, 9, DARK, stroke=STEEL, strokeWidth=1)]),
    "contest": lambda: (person(-14, 16, 0.7, CLOTH[1], mark=False) + person(14, 16, 0.7, CLOTH[3], mark=False)
                        + person(0, 18, 0.85, CLOTH[2], prop="food") + [rect(-24, 16, 48, 4, WOOD)]),
    "cowboy": lambda: person(0, 22, 1.0, CLOTH[1], hat="cowboy"),
    "restaurant": lambda: ([rect(-6, 8, 12, 3, LIGHT), rect(-1, 11, 2, 10, WOOD_DARK)]
                           + person(-13, 18, 0.8, CLOTH[0], hat="hair", skin=SKIN[0], mark=False)
                           + person(13, 18, 0.8, CLOTH[1], skin=SKIN[0])),
    "billboard": lambda: ([rect(-24, -24, 48, 26, BRASS, stroke=WOOD_DARK, strokeWidth=1.5),
                           line([-16, -14, -4, -18, 6, -10, 16, -16], DANGER, 2)]
                          + person(-4, 22, 0.75, CLOTH[0], hat="cap", prop="spray")),
    "diver": lambda: ([rect(-22, 20, 44, 6, WATER), rect(8, -8, 6, 28, CONCRETE), rect(-6, -10, 20, 3, CONCRETE)]
                      + person(0, -10, 0.6, "#3f7ea3")),
    "cans": lambda: ([rect(-24, 10, 48, 4, WOOD)]
                     + sum([[rrect(x - 5, -4, 10, 14, 2, STEEL, stroke=METAL_DARK, strokeWidth=1),
                             rect(x - 5, 1, 10, 3, DANGER)] for x in (-14, 0, 14)], [])
                     + ring(0, 3, 22)),
    "sprayers": lambda: person(-11, 22, 0.85, CLOTH[2], hat="cap", prop="spray") + person(12, 22, 0.85, CLOTH[3], hat="hair"),
    "taichi": lambda: ([poly([-26, 24, -8, 6, 10, 10, 26, 24], SMOKE)]
                       + [line([-6, -6, -16, -12], CLOTH[0], 3), line([6, -6, 16, -12], CLOTH[0], 3)]
                       + person(0, 8, 0.75, CLOTH[0])),
    "saw": lambda: ([circle(14, 10, 9, STEEL, stroke=METAL_DARK, strokeWidth=1.5), circle(14, 10, 2, METAL_DARK),
                     rect(2, 18, 26, 4, WOOD)]
                    + person(-8, 22, 1.0, CLOTH[3], hat="cap")),
    "golfer": lambda: ([line([18, 22, 18, -6], LIGHT, 1.2), poly([18, -6, 26, -3, 18, 0], DANGER), rect(-24, 22, 48, 3, GRASS)]
                       + person(-6, 22, 0.95, CLOTH[2], prop="club")),
    "turbine": lambda: ([poly([-2, 26, 2, 26, 1.2, -8, -1.2, -8], LIGHT), rrect(-5, -12, 10, 6, 2, LIGHT)]
                        + [line([0, -9, 0 + 22 * c, -9 + 22 * s], STEEL, 2.5) for c, s in ((0.0, -1.0), (0.87, 0.5), (-0.87, 0.5))]
                        + [circle(3, -16, 2.2, SKIN[0]), rect(1.5, -14, 3, 3, AMBER)] + ring(3, -16, 6)),
    "mower": lambda: ([rrect(6, 12, 16, 8, 2, DANGER), circle(9, 21, 2.5, DARK), circle(19, 21, 2.5, DARK),
                       line([8, 12, -2, -2], STEEL, 1.5), rect(-24, 23, 48, 3, GRASS)]
                      + person(-10, 22, 0.9, CLOTH[2], hat="cap")),
    "balcony": lambda: ([rect(-24, 6, 48, 3, STEEL), line([-20, 9, -20, 22], STEEL, 1.5), line([-8, 9, -8, 22], STEEL, 1.5),
                         line([8, 9, 8, 22], STEEL, 1.5), line([20, 9, 20, 22], STEEL, 1.5), rect(-24, 22, 48, 3, CONCRETE)]
                        + person(0, 18, 0.9, CLOTH[0], prop="cup")),
    "tightrope": lambda: ([line([-26, 2, 26, 2], LIGHT, 1), line([-14, -10, 14, -10], WOOD, 1.5)]
                          + person(0, 2, 0.75, CLOTH[3])),
    "streamer": lambda: ([rect(-20, -24, 40, 40, DUSK, stroke=BRASS, strokeWidth=2), rect(-20, 16, 40, 8, SMOKE)]
                         + person(0, 16, 0.85, CLOTH[0], hat="headphones")),
    "mechanic": lambda: ([rrect(4, 8, 22, 10, 3, METAL), circle(9, 19, 3, DARK), circle(21, 19, 3, DARK)]
                         + person(-8, 22, 1.0, CLOTH[2], hat="cap", prop="wrench")),
    "dancer": lambda: person(-12, 22, 0.75, CLOTH[1], mark=False, hat="headphones") + person(8, 22, 0.95, CLOTH[3], hat="party"),
    "salesman": lambda: ([rrect(-2, 8, 26, 10, 3, DANGER), circle(4, 19, 3, DARK), circle(18, 19, 3, DARK)]
                         + person(-10, 22, 1.0, CLOTH[0], prop="tie")),
    "model": lambda: person(-12, 22, 0.8, CLOTH[0], mark=False, prop="camera") + person(10, 22, 0.95, CLOTH[3], hat="hair"),
    "influencer": lambda: person(0, 22, 1.0, CLOTH[3], hat="hair", prop="phone"),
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
                     rrect(10, -2, 10, 20, 4, DANGER, stroke="#8f2a22", strokeWidth=1), rect(13, -5, 4, 3, STEEL)]
                    + ring(15, 8, 12)),
    "pyro": lambda: ([rect(-8, 12, 16, 10, METAL_DARK), poly([-6, 12, 6, 12, 4, -4, 8, -14, 2, -8, 0, -24, -3, -8, -8, -14, -4, -4], FIRE),
                      poly([-3, 12, 3, 12, 2, 0, 0, -8, -2, 0], FIRE_HOT)]
                     + ring(0, 16, 9)),
    "wreckingball": lambda: ([line([-8, -26, -8, -8], STEEL, 1.5), circle(-8, 0, 8, METAL_DARK, stroke=DARK, strokeWidth=1),
                              circle(-10.5, -2.5, 2.5, METAL), line([-2, -5, 15, -17], LIGHT, 1),
                              circle(15, -17, 2.5, DANGER)]
                             + ring(15, -17, 7) + person(12, 24, 0.5, CLOTH[2], hat="helmet", mark=False)),
    "kite": lambda: ([poly([0, -22, 14, -6, 0, 10, -14, -6], DANGER, stroke=LIGHT, strokeWidth=1), line([0, -22, 0, 10], LIGHT, 1),
                      rrect(-5, 8, 10, 7, 2, DARK), circle(0, 11.5, 2, STEEL), line([0, 15, 20, 26], LIGHT, 0.8)]
                     + ring(0, 11, 8)),
    "drone": lambda: ([rrect(-8, -4, 16, 8, 3, DARK, stroke=STEEL, strokeWidth=1), line([-8, -2, -18, -8], STEEL, 2),
                       line([8, -2, 18, -8], STEEL, 2), line([-8, 2, -18, 8], STEEL, 2), line([8, 2, 18, 8], STEEL, 2)]
                      + [ellipse(x - 6, y - 1.5, 12, 3, DIM) for x, y in ((-18, -9), (18, -9), (-18, 7), (18, 7))]
                      + [circle(0, 5, 2, DANGER)] + ring(0, 0, 11)),
    "hostage": lambda: (person(-9, 22, 0.95, CLOTH[0], hat="cap") + rifle(2, -8, 0.45)
                        + person(9, 22, 0.85, CLOTH[3], hat="hair", mark=False, keep=True)),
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


def body(title):
    size = 16 if len(title) <= 20 else 15
    return [rrect(0, 0, W, H, 12, PANEL, stroke=EDGE, strokeWidth=2),
            text(12, 6, W - 24, text_box_height(16), title, size, BRASS, bold=True),
            line([12, 31, W - 12, 31], EDGE, 1)]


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
    return body(title) + tile() + moved(picture(pic), CX, CY) + lines(win, notes)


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

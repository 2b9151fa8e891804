"""Writes the artwork of the mission holder's scene frames 29 to 88:
assets/movie/scenes_part2.json (one backdrop, props and foreground symbol per
scene, more layers where a scene places actors between them), and the frame
labels and children of those frames in assets/movie/mission_run.json.

Run from the repository root: python3 tools/sceneart/part2.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from shapes import *  # noqa: E402,F401,F403

BRICK_NEAR = "#8a4a3a"
WOOD_DARK = "#5e4a32"

SCENES = {}  # frame -> (label, [(layer, note, shapes or None, extra child fields)])
EXTRA_SYMBOLS = {}  # symbols of set pieces, by name


def scene(frame, label):
    def add(fn):
        SCENES[frame] = (label, fn())
        return fn
    return add


def layer(layer_name, note, shapes, kids=None, **child):
    """A layer symbol of the frame; `kids` are children inside the symbol,
    `child` fields of its instance on the holder (or, with `symbol`, an
    instance of another symbol)."""
    if kids:
        child["_kids"] = kids
    return (layer_name, note, shapes, child)


# ---------------------------------------------------------------- frame 29
@scene(29, "guardHeli_mission")
def guard_heli():
    sea_y = -160
    back = [sky("#0f1620", "#3f5266", sea_y),
            band(sea_y, 800, "#1f3347"),
            *waves(sea_y + 10, 800, 22, "#5c7590", 0.3, 70),
            # a far rig on the horizon
            rect(700, sea_y - 90, 12, 90, FURNITURE), rect(760, sea_y - 70, 12, 70, FURNITURE),
            rect(680, sea_y - 100, 110, 14, "#3a3f45"), poly([720, sea_y - 100, 736, sea_y - 190, 752, sea_y - 100], "none", stroke=FURNITURE, width=3),
            # the rig's legs under the deck
            *[rect(x, -20, 26, 820, "#3a3f45") for x in (-900, -520, 120, 560, 940)],
            *[line([x0, 80, x1, 420], "#2b2b2b", 6) for x0, x1 in ((-900, -520), (-520, -900), (560, 940), (940, 560))],
            # the derrick behind the deck
            poly([-700, -60, -640, -560, -600, -560, -540, -60], "none", stroke="#6e747a", width=8),
            *[line([-700 + i * 8, -60 - i * 50, -540 - i * 8, -60 - i * 50], "#6e747a", 5) for i in range(1, 10)],
            *[line([-700 + i * 8, -60 - i * 50, -540 - (i + 1) * 8, -60 - (i + 1) * 50], "#6e747a", 3) for i in range(0, 9)],
            rect(-650, -600, 60, 40, DANGER),
            # the deck: far edge at y -60, near edge at y 230
            poly([-1200, -60, 1200, -60, 1200, 230, -1200, 230], "#5a6068"),
            *[line([x, -60, x * 1.3, 230], "#4a4f56", 2) for x in range(-1100, 1200, 160)],
            # the helipad: a dark disc with the yellow ring and the H
            ellipse(-60, -10, 520, 200, "#3a3f45"),
            ellipse(-30, 2, 460, 176, "none", stroke=AMBER, width=6),
            rect(140, 40, 14, 90, LIGHT), rect(226, 40, 14, 90, LIGHT), rect(140, 78, 100, 14, LIGHT),
            band(230, 800, "#2a2f36"),
            *[rect(x, 232, 80, 10, AMBER) for x in range(-1200, 1200, 160)]]
    props = [  # containers and a fuel tank on the deck, clear of the guards' spots
        rect(-560, -120, 150, 70, "#6b4e3a"), rect(-560, -120, 150, 8, "#8a6d4a"),
        rect(-200, -110, 110, 60, "#3e5c45"), rect(-200, -110, 110, 8, "#4f7258"),
        rrect(460, -110, 160, 70, 30, "#8fa3b8"), rect(470, -50, 10, 14, FURNITURE), rect(600, -50, 10, 14, FURNITURE),
        *lamp(-900, -60, 180), *lamp(900, -60, 180)]
    front = [*railing(-1200, 1200, 250, 60, 80, "#6e747a", 5),
             rect(-1200, 330, 2400, 470, "#15202b"),
             *waves(340, 800, 26, "#5c7590", 0.25, 90)]
    return [layer("backdrop", "Oil rig at dusk: sea, the derrick, the deck with its helipad.", back),
            layer("props", "Containers, a fuel tank and deck lamps.", props),
            layer("foreground", "The deck railing and the sea below it.", front)]


# ---------------------------------------------------------------- frame 31
@scene(31, "backdoorB_mission")
def backdoor():
    ground = 38
    back = [sky("#0f1620", "#1b2430", -360),
            *building(-1200, -700, 900, 740, "#2a3440", (9, 7, 40, 50)),
            *building(300, -760, 900, 800, "#222c38", (8, 8, 44, 52)),
            # the restaurant's brick back wall
            rect(-300, -420, 600, 460, "#6b4e3a"),
            *[line([-300, y, 300, y], "#5a4030", 2) for y in range(-400, 40, 24)],
            # the back door with its lamp and step
            rect(-70, -60, 70, 98, "#3e5c45"), rect(-70, -60, 70, 6, "#2f4a35"), circle(-12, -8, 3, BRASS),
            rect(-80, 34, 90, 6, "#8a8f94"),
            ellipse(-90, -120, 110, 70, "#f7bd5e", 0.15), rrect(-46, -86, 22, 12, 4, "#f7bd5e"),
            # a kitchen window with light
            rect(80, -80, 110, 60, "#f2a93b", 0.6), line([135, -80, 135, -20], FURNITURE, 4),
            line([80, -50, 190, -50], FURNITURE, 3),
            # alley ground
            band(ground, 800, "#3a3f45"),
            band(ground, ground + 8, "#4a4f56"),
            *[line([x, ground + 60, x + 140, ground + 60], "#2f3338", 3) for x in range(-1200, 1200, 220)]]
    props = [  # a dumpster left of the door, crates right, a drain pipe
        rrect(-260, -6, 120, 44, 4, "#3e5c45"), rect(-266, -12, 132, 8, "#2f4a35"),
        rect(230, 8, 34, 30, "#8a6d4a"), rect(244, -16, 30, 24, "#8a6d4a"), line([230, 23, 264, 23], "#6b4e3a", 2),
        rect(-296, -420, 8, 460, "#50555a"),
        *lamp(520, ground, 200)]
    front = [rect(-1200, 120, 2400, 680, "#2a2f36"),
             rect(-1200, 112, 2400, 10, "#4a4f56"),
             rect(-820, 60, 90, 62, "#50555a"), rect(-830, 54, 110, 8, "#6e747a"),
             rect(700, 70, 50, 52, "#3e5c45")]
    return [layer("backdrop", "Back alley at night: houses, the restaurant's brick wall and back door.", back),
            layer("props", "Dumpster, crates, a drain pipe and a street lamp.", props),
            layer("foreground", "The near kerb, a bin and a utility box.", front)]


# ---------------------------------------------------------------- frame 35
@scene(35, "indostrySilo_mission")
def silo():
    ground = 60
    back = [sky("#1b2430", "#5c7590", 10),
            *building(-1200, -420, 500, 440, "#2a3440", (6, 5, 30, 36)),
            # three silos with their cones and the high catwalk at y -20
            *[s for cx in (-420, -230, -40) for s in (
                rect(cx - 85, -520, 170, 580, "#8a8f94"),
                poly([cx - 85, -520, cx, -590, cx + 85, -520], "#6e747a"),
                *[line([cx - 85, y, cx + 85, y], "#6e747a", 3) for y in range(-480, 60, 60)])],
            rect(-560, -20, 620, 8, "#50555a"),
            *railing(-560, 60, -44, 24, 40, "#50555a", 3),
            line([-560, -20, -560, ground], "#50555a", 6), line([60, -20, 60, ground], "#50555a", 6),
            # ladders
            *[line([x, -520, x, -20], "#50555a", 3) for x in (-320, -130)],
            # the yard and a warehouse on the right
            *building(120, -300, 620, 360, "#3f5266", (7, 3, 40, 40), "#2e3b4a"),
            rect(300, -120, 160, 180, "#2a3440"),
            *building(740, -360, 460, 420, "#2e3b4a", (5, 4, 36, 40)),
            band(ground - 60, 800, "#6e6a60"),
            band(ground - 60, ground - 54, "#8a857a")]
    props = [rect(-700, -40, 60, 80, "#6b4e3a")]  # a pallet stack far left
    mid1 = [rect(620, -10, 40, 50, "#3e5c45")]  # a cabinet by the warehouse
    rail = [*railing(-320, -120, -56, 22, 20, "#6e747a", 2.5)]  # railing in front of the catwalk pair
    barrels = [  # barrels and crates the gang stands among
        *[rrect(x, 30, 26, 34, 4, c) for x, c in ((-470, DANGER), (-440, "#3e5c45"), (-260, DANGER))],
        rect(420, 44, 60, 26, "#8a6d4a"), rect(560, 20, 50, 50, "#8a6d4a")]
    front = [rect(-1200, 200, 2400, 600, "#4a4f56"),
             rect(-1200, 194, 2400, 8, "#8a857a"),
             *[line([x, 200, x, 260], DARK, 4) for x in range(-1200, 1200, 120)],
             line([-1200, 210, 1200, 210], DARK, 3)]
    return [layer("backdrop", "Industrial yard: three grain silos with a catwalk, warehouses.", back),
            layer("props", "A pallet stack.", props),
            layer("props2", "A cabinet at the warehouse.", mid1),
            layer("props3", "Railing in front of the silo catwalk.", rail),
            layer("props4", "Oil barrels and crates in the yard.", barrels),
            layer("foreground", "The yard's fence in front.", front)]


# ---------------------------------------------------------------- frame 37
@scene(37, "morningGlory_mission")
def morning():
    ground = 40
    back = [sky("#3f5266", "#f7bd5e", ground - 20),
            circle(520, -60, 70, "#f7bd5e", 0.8), circle(520, -60, 120, "#f7bd5e", 0.15),
            *[t for x, s in ((-1050, 220), (-760, 260), (-420, 200), (-120, 240), (240, 260), (640, 220), (980, 260))
              for t in tree(x, ground - 30, s, "#3a2e24", "#2f4a35", "#3e5c45")],
            band(ground - 30, 800, "#4f7258"),
            band(ground - 30, ground - 26, "#5d8766"),
            # the gravel path the group stands on
            poly([-1200, 30, 1200, 30, 1200, 100, -1200, 100], "#b8a888"),
            *[line([x, 60, x + 30, 60], "#a89878", 2) for x in range(-1200, 1200, 90)]]
    props = [*[s for x in (-480, 200) for s in (rect(x, 0, 120, 8, "#8a6d4a"), rect(x + 8, 8, 8, 20, FURNITURE),
                                                  rect(x + 104, 8, 8, 20, FURNITURE), rect(x, -20, 120, 6, "#8a6d4a"))],
             *lamp(-620, 30, 150, glow=False), *lamp(420, 30, 150, glow=False)]
    front = [band(140, 800, "#3e5c45"),
             *[ellipse(x, 120, 200, 90, "#2f4a35") for x in range(-1200, 1200, 260)],
             *[ellipse(x + 60, 110, 90, 50, "#3e5c45") for x in range(-1200, 1200, 260)]]
    return [layer("backdrop", "A park at sunrise: trees, lawn and a gravel path.", back),
            layer("props", "Park benches and lamps.", props),
            layer("foreground", "Hedges along the near edge.", front)]


# ---------------------------------------------------------------- frame 42
@scene(42, "carSalesman_mission")
def car_lot():
    back = [sky("#5c7590", "#a9b4c0", -60),
            *building(-1200, -380, 700, 470, "#6e747a", (8, 4, 50, 40)),
            rect(-1200, 20, 700, 70, "#50555a"), rect(-1150, 30, 200, 50, "#8fa3b8", 0.7), rect(-900, 30, 60, 56, "#2a3440"),
            # the showroom: glass front with the sign
            # the showroom: its bright hall behind the glass front, and the sign
            rect(-500, -260, 900, 340, "#d8dde2"), rect(-500, -260, 900, 24, "#b9c0c8"),
            *[rect(x, -230, 60, 8, LIGHT) for x in range(-470, 400, 120)],
            rect(-500, 20, 900, 60, "#b9c0c8"), *[line([x, 20, x - 30, 80], "#a4acb6", 2) for x in range(-480, 420, 80)],
            rect(-430, -150, 160, 60, "#5c7590"), text(-430, -140, 160, 40, "FINANCE", 18, LIGHT),
            rect(-500, -260, 900, 340, "#8fa3b8", 0.45), rect(-500, -300, 900, 50, DANGER),
            text(-500, -298, 900, 46, "AUTO DEALS", 30, LIGHT),
            *[line([x, -250, x, 80], "#50555a", 4) for x in range(-500, 420, 100)],
            *car(-300, 78, 120, "#46525e"), *car(-40, 78, 120, AMBER), *car(230, 78, 120, "#3e5c45"),
            *building(400, -420, 800, 500, "#50555a", (8, 4, 50, 50)),
            # the lot: asphalt with parking lines
            band(80, 800, "#3a3f45"),
            *[line([x, 110, x - 30, 240], LIGHT, 3, 0.6) for x in range(-1100, 1200, 110)],
            # pennant strings
            line([-1200, -90, 1200, -90], "#50555a", 1.5),
            *[poly([x, -90, x + 14, -90, x + 7, -72], [DANGER, AMBER, "#8fa3b8"][(x // 40) % 3]) for x in range(-1200, 1200, 40)]]
    props = [*car(90, 98, 80, "#6b4e3a"), text(60, 40, 60, 16, "$9999", 11, DARK)]  # behind T4, in front of its back
    mid = [*car(-40, 140, 110, DANGER, facing=-1), rect(-80, 64, 36, 16, BRASS), text(-80, 64, 36, 16, "SALE", 10, DARK)]
    mid2 = [*lamp(-640, 150, 220)]
    mid3 = [*car(470, 170, 130, "#8fa3b8")]
    front = [rect(-1200, 260, 2400, 540, "#2a2f36"), rect(-1200, 252, 2400, 10, "#8a8f94"),
             *car(-700, 290, 200, "#3e5c45"), *car(760, 300, 220, DANGER, facing=-1)]
    return [layer("backdrop", "A used-car lot: the showroom with its sign, cars and pennants.", back),
            layer("props", "A priced car beyond the pair by the showroom.", props),
            layer("props2", "A red car on offer between the pairs.", mid),
            layer("props3", "A lamp post.", mid2),
            layer("props4", "A silver car on the right.", mid3),
            layer("foreground", "The lot's kerb and two cars in front.", front)]


# ---------------------------------------------------------------- frame 44
@scene(44, "thot_mission")
def cafe():
    back = [sky("#1b2430", "#3f5266", -100),
            *building(-1200, -760, 800, 700, "#2a3440", (8, 7, 40, 50)),
            # the café: awning, windows and the sign over the terrace
            rect(-400, -520, 900, 470, "#8a6d4a"),
            *[rect(x, -200, 80, 110, "#f2a93b", 0.5) for x in (-360, -240, 180, 300)],
            rect(-100, -220, 120, 170, "#2a3440"),
            poly([-420, -250, 520, -250, 560, -180, -460, -180], "#3e5c45"),
            *[poly([x, -250, x + 40, -250, x + 44, -180, x + 4, -180], LIGHT, 0.8) for x in range(-420, 520, 80)],
            text(-200, -330, 500, 50, "CAFÉ LUMEN", 34, BRASS),
            *building(500, -700, 700, 660, "#2e3b4a", (6, 6, 50, 60)),
            # the street corner behind (the leaning man's wall)
            rect(-700, -290, 140, 110, "#50555a"),
            # the terrace floor and the pavement
            band(-70, 800, "#8a8f94"),
            *[line([-1200, y, 1200, y], "#7a7f84", 2) for y in range(-40, 300, 36)],
            band(-190, -180, "#6e747a", -1200, -420),
            # the sitting pair's chairs (feet at -28, -62 looking right and 4, -61 looking left)
            *seat_chair(-28, -62, 1, 0.2), *seat_chair(4, -61, -1, 0.2)]
    props = [  # the terrace: tables with parasols and chairs around the sitting pair and the influencer
        *cafe_table(-12, -61, 0.2, LIGHT, "#4a5866", 100),
        *[s for x in (-200, 60, 260) for s in (rect(x - 2, -150, 4, 110, FURNITURE),
                                                 poly([x - 70, -140, x + 70, -140, x, -180], DANGER if x != 60 else LIGHT),
                                                 ellipse(x - 40, -50, 80, 12, "#6e747a"),
                                                 rect(x - 2, -44, 4, 40, FURNITURE))],
        *lamp(-560, -180, 200), *lamp(620, 60, 240)]
    front = [band(200, 800, "#3a3f45"), band(196, 204, "#a9b4c0"),
             *car(-420, 300, 260, "#46525e"), *car(540, 290, 240, "#8a6d4a", facing=-1)]
    return [layer("backdrop", "A café terrace on a street corner at night.", back),
            layer("props", "Terrace tables, parasols and street lamps.", props),
            layer("foreground", "The kerb and parked cars in front.", front)]


# ---------------------------------------------------------------- frame 51
@scene(51, "hotdog_mission")
def hotdog():
    ground = 152
    back = [sky("#5c7590", "#e8d9a8", -60),
            band(-60, 90, "#3f6a8a"), *waves(-50, 90, 18, LIGHT, 0.35, 60),
            # the far shore with a skyline
            *[rect(x, -60 - h, 60, h, "#5c7590") for x, h in ((-900, 120), (-830, 180), (-760, 90), (-600, 220), (-520, 140), (300, 160), (380, 240), (460, 120), (700, 190), (780, 110))],
            # the promenade with its railing and the park's lawn
            band(90, 800, "#b8a888"), band(90, 98, "#8a857a"),
            *railing(-1200, 1200, 66, 26, 60, "#50555a", 3),
            *[t for x in (-1000, -780, 820, 1060) for t in tree(x, 100, 160)],
            *[rect(x, 150, 90, 4, "#a89878") for x in range(-1200, 1200, 180)]]
    # The vendor's own stand (in his clip) stands before him from his chest
    # down, x -190..-160; its parasol rises behind him, the canopy well over
    # his head, and a cool box and a bin wait beside it.
    props = [*lamp(-420, ground, 180), *lamp(380, ground, 180),
             rect(-880, 120, 100, 8, "#8a6d4a"), rect(-872, 128, 8, 22, FURNITURE), rect(-796, 128, 8, 22, FURNITURE),
             line([-175, ground - 14, -175, 86], "#50555a", 2),
             poly([-214, 96, -136, 96, -152, 84, -198, 84], AMBER), *[poly([x, 96, x + 10, 96, x + 7, 84, x + 2, 84], LIGHT) for x in range(-210, -140, 20)]]
    cart = [rect(-152, 143, 16, 9, "#3f6a8a"), rect(-153, 141, 18, 3, LIGHT),  # a cool box beside the stand
            rrect(-216, 140, 10, 12, 2, "#3e5c45"), rect(-217, 138, 12, 3, "#2f4a35")]  # and a litter bin
    front = [band(210, 800, "#4f7258"), band(206, 212, "#8a857a"),
             *[ellipse(x, 190, 220, 80, "#3e5c45") for x in range(-1200, 1200, 340)]]
    return [layer("backdrop", "A waterfront promenade by day: bay, far skyline, railing, lawn.", back),
            layer("props", "Lamps, a bench and the stand's parasol on the promenade.", props),
            layer("vendor", None, None, name="T1", symbol="target_hotdog_all_338", x=-185, y=ground, scaleX=0.25, scaleY=0.25),
            layer("props2", "A cool box and a litter bin beside the stand.", cart),
            layer("foreground", "The near lawn with bushes.", front)]


# ---------------------------------------------------------------- frame 52
@scene(52, "juggler_mission")
def juggler():
    ground = 138
    back = [sky("#1b2430", "#2e3b4a", -300),
            *building(-1200, -700, 700, 840, "#2a3440", (7, 8, 44, 52)),
            # the restaurant: red front, lit windows, door and its sign
            rect(-500, -420, 760, 560, "#7a3a30"),
            *[rect(x, -100, 130, 150, AMBER, 0.55) for x in (-460, -300, 60)],
            rect(-120, -120, 110, 260, "#2a1a18"), rect(-130, -130, 130, 12, BRASS),
            poly([-500, -180, 260, -180, 290, -130, -530, -130], "#3e5c45"),
            text(-450, -300, 660, 60, "TRATTORIA", 40, BRASS),
            *building(260, -760, 940, 900, "#2e3b4a", (9, 8, 46, 54)),
            band(ground - 8, 800, "#6e747a"), band(ground - 8, ground - 2, "#8a8f94"),
            *[line([x, ground - 4, x - 40, 300], "#5d6268", 2) for x in range(-1200, 1200, 120)]]
    deco1 = [rect(-540, 100, 30, 40, "#3e5c45"), ellipse(-552, 70, 54, 40, "#2f4a35")]  # a planter far left
    deco2 = [*lamp(120, ground, 240)]
    deco3 = [rect(300, 110, 40, 30, "#8a6d4a")]  # a crate by the door far right
    deco4 = [rect(-700, 100, 40, 40, "#50555a")]  # a fire hydrant box
    front = [band(260, 800, "#2a2f36"), band(252, 262, "#a9b4c0"),
             *car(-760, 330, 300, "#46525e"), *car(720, 330, 300, "#3e5c45", facing=-1)]
    return [layer("backdrop", "A restaurant's front on a night street.", back),
            layer("props", "A planter.", deco1),
            layer("props2", "A street lamp.", deco2),
            layer("props3", "A crate.", deco3),
            layer("props4", "A utility box.", deco4),
            layer("foreground", "The kerb and parked cars.", front)]


# ---------------------------------------------------------------- frame 60
@scene(60, "lighthouse_mission")
def lighthouse():
    back = [sky("#0f1620", "#3f5266", -200),
            band(-200, 800, "#1f3347"), *waves(-190, 800, 24, "#5c7590", 0.3, 80),
            # the rock and the lighthouse with its keeper's house
            poly([-1200, 800, -1200, 40, -800, -20, -400, -40, 0, 0, 500, 60, 1200, 100, 1200, 800], "#3a3f45"),
            rect(-240, -560, 120, 460, LIGHT), *[rect(-240, y, 120, 40, DANGER) for y in (-480, -360, -240)],
            rect(-260, -620, 160, 60, "#2a3440"), rect(-250, -610, 140, 40, "#f7bd5e", 0.8),
            poly([-270, -620, -180, -690, -90, -620], DANGER),
            poly([-180, -600, 400, -720, 400, -480], "#f7bd5e", 0.12),
            # the platform at y -102 on the tower's foot
            rect(-260, -102, 200, 10, "#50555a"), *railing(-260, -60, -126, 24, 25, "#6e747a", 2),
            rect(-190, -100, 60, 80, LIGHT),
            # the keeper's house and the jetty
            rect(80, -60, 300, 90, "#8fa3b8"), poly([60, -60, 230, -140, 400, -60], "#50555a"),
            rect(130, -30, 50, 40, AMBER, 0.6), rect(260, -30, 50, 40, DARK),
            rect(100, 128, 500, 12, "#6b4e3a"), *[rect(x, 140, 10, 80, "#4a3a2a") for x in range(110, 600, 80)]]
    props = [  # sandbags and a crate, clear of the guards' feet
        *[ellipse(-560 + i * 22, 14, 26, 12, "#8a6d4a") for i in range(4)], rect(-30, 0, 40, 30, "#6b4e3a")]
    mid = [*[ellipse(260 + i * 22, 120, 26, 12, "#8a6d4a") for i in range(3)], *lamp(470, 128, 140)]
    front = [poly([-1200, 800, -1200, 240, -700, 220, -300, 260, 200, 250, 700, 280, 1200, 240, 1200, 800], "#2b2b2b"),
             *waves(300, 800, 30, "#5c7590", 0.2, 90)]
    return [layer("backdrop", "A lighthouse outpost on a rock at night, with the keeper's house and a jetty.", back),
            layer("props", "Sandbags and a crate on the rock.", props),
            layer("props2", "Sandbags and a lamp on the jetty.", mid),
            layer("foreground", "Dark rocks along the near shore.", front)]


# ---------------------------------------------------------------- frame 61
@scene(61, "shipyard_mission")
def shipyard():
    back = [sky("#1b2430", "#5c7590", -290),
            # the far shore: warehouses and cranes along the horizon
            *[rect(x, -300 - h, 90, h + 4, "#2e3b4a") for x, h in zip(range(-1200, 1200, 110), [40, 70, 30, 90, 50, 60, 35, 80] * 3)],
            *[s for x in (-760, 240, 880) for s in (line([x, -300, x, -420, x + 90, -420], "#3f5266", 6), line([x + 70, -420, x + 70, -360], DARK, 1.5))],
            # the harbour water
            band(-300, 170, "#2b4a63"), *waves(-290, 170, 20, "#5c7590", 0.3, 70),
            # gantry cranes
            *[s for x in (-900, 600) for s in (
                rect(x, -700, 24, 940, AMBER), rect(x + 300, -700, 24, 940, AMBER),
                rect(x - 60, -720, 440, 30, AMBER),
                *[line([x + 24, -690 + i * 90, x + 300, -600 + i * 90], "#c9862a", 4) for i in range(8)],
                line([x + 160, -690, x + 160, -380], DARK, 2), rect(x + 140, -380, 40, 30, "#50555a"))],
            # the ship's hull with its deck at y -65
            poly([-300, -65, 700, -65, 640, 160, -240, 160], "#46525e"),
            rect(-300, -80, 1000, 16, DANGER),
            rect(380, -240, 200, 175, LIGHT), *[rect(x, -210, 30, 24, "#2a3440") for x in range(396, 570, 46)],
            rect(430, -320, 40, 80, "#50555a"),
            *railing(-300, 700, -90, 24, 50, "#6e747a", 2),
            # the dock
            band(160, 800, "#6e6a60"), band(160, 166, "#8a857a"),
            *[line([x, 200, x + 80, 200], "#5d5a52", 3) for x in range(-1200, 1200, 160)]]
    props = [  # containers on the dock, clear of the workers' and guards' spots
        rect(-700, 100, 240, 134, "#3e5c45"), *[line([x, 100, x, 234], "#2f4a35", 3) for x in range(-690, -460, 24)],
        rect(-460, 150, 200, 84, DANGER), *[line([x, 150, x, 234], "#a8372d", 3) for x in range(-450, -260, 20)],
        rect(720, 110, 260, 124, "#5c7590"), *[line([x, 110, x, 234], "#46525e", 3) for x in range(730, 980, 26)]]
    mid = [rect(-60, 200, 80, 36, "#8a6d4a"), rect(150, 210, 44, 26, "#8a6d4a"),
           *[circle(x, 226, 10, DARK) for x in (420, 444)]]  # crates and a coil by the dock edge
    front = [band(300, 800, "#2a2f36"), band(294, 302, AMBER),
             *[rect(x, 270, 20, 30, "#50555a") for x in range(-1100, 1200, 300)]]
    return [layer("backdrop", "A shipyard at dusk: two gantry cranes, a ship with its deck, the dock.", back),
            layer("props", "Shipping containers on the dock.", props),
            layer("props2", "Crates and a cable coil by the dock edge.", mid),
            layer("foreground", "The dock's edge with bollards.", front)]



# ---------------------------------------------------------------- frame 30
HUB = (-20, -20)          # the rotor's hub in the holder
HEAD = (18, -55.5)        # the engineer's head (feet at (18, -45), 12 units tall)
COVER = [(14, 29), (64, 79), (114, 129)]  # frames a blade lies over his head


@scene(30, "windTurbine_mission")
def wind_turbine():
    back = [sky("#3f5266", "#a9b4c0", 300),
            # far turbines and hills
            *[s for x, y, k in ((-800, 200, 0.5), (700, 160, 0.6), (1000, 240, 0.4)) for s in (
                poly([x - 6 * k, y, x + 6 * k, y, x + 3 * k, y - 500 * k, x - 3 * k, y - 500 * k], "#d5dbe1"),
                line([x, y - 500 * k, x, y - 780 * k], "#d5dbe1", 5 * k), line([x, y - 500 * k, x + 240 * k, y - 360 * k], "#d5dbe1", 5 * k),
                line([x, y - 500 * k, x - 240 * k, y - 360 * k], "#d5dbe1", 5 * k), circle(x, y - 500 * k, 8 * k, "#d5dbe1"))],
            poly([-1200, 320, -700, 240, -200, 300, 300, 250, 800, 290, 1200, 240, 1200, 800, -1200, 800], "#5d7a4a"),
            poly([-1200, 460, -500, 400, 200, 440, 900, 390, 1200, 420, 1200, 800, -1200, 800], "#4f7258"),
            # the tower
            poly([-24, -5, 40, -5, 62, 800, -46, 800], "#e9edf0"), poly([20, -5, 40, -5, 62, 800, 30, 800], "#c9d0d6")]
    props = [  # on the nacelle's roof: a railing, the weather mast he works on, the open hatch's lid
        *railing(-60, 64, -53, 8, 16, "#8a8f94", 1.2),
        line([21.5, -45, 21.5, -56], "#6e747a", 0.7), line([19.5, -56, 23.5, -56], "#6e747a", 0.4),
        *[circle(x, -56.4, 0.6, "#8a8f94") for x in (19.3, 23.7)], poly([21.5, -57.5, 24, -57, 21.5, -56.6], DANGER),
        rect(54.5, -53, 1.5, 8, "#6e747a")]
    # the nacelle itself, in front of him: he stands on its roof and climbs
    # down through its hatch
    nacelle = [rrect(-70, -45, 140, 42, 10, "#f4f1e8"), rect(-70, -14, 140, 11, "#c9d0d6"),
               rect(40, -45.6, 15, 1.2, "#50555a"), rect(60, -40, 6, 20, "#c9d0d6")]
    # the rotor: three blades about the hub, a third of a turn every 50 frames
    blade = [poly([-13, 0, 13, 0, 6, -380, -2, -386, -6, -380], "#f4f1e8"), poly([4, 0, 13, 0, 6, -380], "#c9d0d6")]
    blades = {"_note": "Three rotor blades about the hub.", "art": [{"shapes": blade}],
              "children": [{"depth": 1, "symbol": "windTurbine_mission_blade", "rotation": 120},
                           {"depth": 2, "symbol": "windTurbine_mission_blade", "rotation": -120}]}
    keys = []
    for start in (1, 51, 101):
        keys.append({"frame": start, "rotation": 0, "tween": True})
        keys.append({"frame": start + 49, "rotation": 117.6})
    rotor_kf = keys[1:]
    wing_kf = []
    for a, b in COVER:
        wing_kf.append({"frame": a, "x": HEAD[0] - HUB[0], "y": HEAD[1] - HUB[1]})
        wing_kf.append({"frame": b, "x": -400, "y": 400})
    rotor = {"_note": "The turning rotor: 150 frames a turn; turbine_wing_h, an invisible box, lies over the engineer's head while a blade passes it.",
             "frames": 150,
             "children": [{"depth": 1, "symbol": "windTurbine_mission_blades", "name": "blades", "rotation": 0, "tween": True,
                           "keyframes": rotor_kf},
                          {"depth": 2, "symbol": "windTurbine_mission_hub", "name": "hub"},
                          {"depth": 3, "symbol": "windTurbine_mission_wing", "name": "turbine_wing_h", "x": -400, "y": 400,
                           "keyframes": wing_kf}]}
    extra = {"windTurbine_mission_blade": {"_note": "One rotor blade.", "art": [{"shapes": blade}]},
             "windTurbine_mission_blades": blades,
             "windTurbine_mission_hub": {"_note": "The rotor's hub.", "art": [{"shapes": [circle(0, 0, 18, "#f4f1e8"), circle(0, 0, 8, "#c9d0d6")]}]},
             "windTurbine_mission_wing": {"_note": "A blade's cover over the head (not drawn).", "art": [{"shapes": [rect(-6, -6, 12, 12, DANGER, 0)]}]}}
    blades["art"] = []
    blades["children"].insert(0, {"depth": 0, "symbol": "windTurbine_mission_blade"})
    for i, c in enumerate(blades["children"], start=1):
        c["depth"] = i
    del blades["art"]
    EXTRA_SYMBOLS.update(extra)
    front = [band(560, 800, "#3e5c45"), *[ellipse(x, 520, 260, 90, "#2f4a35") for x in range(-1200, 1200, 300)]]
    return [layer("backdrop", "Wind farm on the hills; the turbine's tower.", back),
            layer("props", "The nacelle's roof: railing, weather mast, the hatch's lid.", props),
            layer("props2", "The nacelle the engineer stands on, in front of him.", nacelle),
            layer("rotor", None, None, name="turbine_holder", symbol="windTurbine_mission_rotor", x=HUB[0], y=HUB[1],
                  _symbol=("windTurbine_mission_rotor", rotor)),
            layer("foreground", "Hedges at the foot of the hills.", front)]


def beach(drone):
    back = [sky("#5c7590", "#e8d9a8", 40),
            band(40, 150, "#3f6a8a"), *waves(50, 150, 16, LIGHT, 0.35, 60),
            poly([-1200, 150, 1200, 120, 1200, 800, -1200, 800], "#d8c9a0"),
            *[line([x, 170, x + 30, 168], "#c8b98f", 2) for x in range(-1200, 1200, 70)],
            circle(-700, -400, 60, "#f7bd5e", 0.8)]
    props = [  # parasols and a cooler on the sand, away from the sunbather
        *[s for x, c in ((-560, DANGER), (620, "#4caf6a")) for s in (
            line([x, 200, x, 120], FURNITURE, 3), poly([x - 60, 124, x + 60, 124, x, 96], c), rect(x - 40, 196, 80, 6, "#8fa3b8"))],
        rrect(440, 160, 30, 20, 4, "#3f6a8a"), rect(440, 160, 30, 5, LIGHT)]
    if drone:
        front = [rect(-1200, 230, 2400, 570, "#8a8f94"), rect(-1200, 224, 2400, 8, "#a9b4c0"),
                 *railing(-1200, 1200, 200, 24, 60, "#50555a", 3)]
        note = "The promenade's wall and railing in front (the drone rises from behind it)."
    else:
        front = [band(240, 800, "#c8b98f"), *[ellipse(x, 222, 180, 50, "#d8c9a0") for x in range(-1200, 1200, 240)],
                 line([-1200, 300, 1200, 300], "#b8a888", 3)]
        note = "Dunes along the near edge."
    return [layer("backdrop", "A beach by day: sky, sea and sand.", back),
            layer("props", "Parasols and a cooler on the sand.", props),
            layer("foreground", note, front)]


@scene(32, "spydrone1_mission")
def spy_kite():
    return beach(False)


@scene(39, "spydrone2_mission")
def spy_drone():
    return beach(True)


# ---------------------------------------------------------------- frame 33
@scene(33, "lawnmowing_mission")
def lawnmowing():
    back = [sky("#5c7590", "#c9d6e0", -150),
            *[t for x, s in ((-1000, 200), (-650, 240), (-250, 200), (150, 240), (550, 210), (950, 250)) for t in tree(x, -120, s)],
            rect(-1200, -150, 2400, 40, "#3e5c45"),
            # the pitch: stripes the mower leaves
            *[band(y, y + 40, "#5d8766" if (y // 40) % 2 else "#4f7258") for y in range(-110, 800, 40)],
            line([-1200, 20, 1200, 20], LIGHT, 3, 0.8), line([-1200, 200, 1200, 200], LIGHT, 3, 0.8),
            # a goal at the far end
            line([800, 20, 800, -60, 960, -60, 960, 20], LIGHT, 4)]
    props = [*[rect(x, 150, 60, 6, "#8a6d4a") for x in (-200, -100)],
             rect(-240, 130, 200, 8, "#8a6d4a")]  # a bench by the side line
    front = [band(260, 800, "#3e5c45"), *railing(-1200, 1200, 230, 30, 50, LIGHT, 3)]
    return [layer("backdrop", "A sports ground on a sunny day: trees, the striped pitch and a goal.", back),
            layer("props", "A bench by the side line.", props),
            layer("foreground", "The ground's white fence in front.", front)]


# ---------------------------------------------------------------- frame 36
@scene(36, "tightrope_mission")
def tightrope():
    rope = [-430, -52, -200, -46, 43, -43, 250, -48, 450, -62]
    back = [sky("#1b2430", "#3f5266", 240),
            # across the street, deep below the roofs: the fronts of the far houses and the street
            *[s for x, top in ((-460, 60), (-290, 160), (-110, 20), (70, 120), (250, 40), (420, 150)) for s in building(x, top, 190, 600 - top, "#222c38", (3, 6, 30, 40))],
            rect(-1200, 560, 2400, 240, "#15202b"), rect(-1200, 556, 2400, 6, "#3a4656"),
            *[s for x in range(-440, 460, 180) for s in (ellipse(x, 600, 24, 8, "#f7bd5e", 0.8), ellipse(x + 60, 660, 24, 8, DANGER, 0.7))],
            # the left roof with the crowd, and the right roof
            *building(-1200, -60, 780, 860, "#3f5266", (8, 8, 50, 60)),
            rect(-1200, -64, 780, 6, "#5c7590"),
            *building(440, -82, 760, 880, "#2e3b4a", (7, 8, 50, 60)),
            line(rope, LIGHT, 0.6),
            rect(-436, -70, 8, 30, "#50555a"), rect(444, -90, 8, 30, "#50555a")]
    props = [rect(-900, -120, 80, 60, "#50555a"), rect(-880, -160, 20, 40, "#6e747a")]  # a roof vent
    front_left = [rect(-430, -62, 10, 20, "#6e747a")]  # the rope's anchor post
    front_right = [rect(440, -82, 760, 24, "#3a4656"), *railing(440, 1200, -100, 18, 30, "#6e747a", 2)]
    return [layer("backdrop", "Two roofs over a night street, the tightrope between them.", back),
            layer("props", "A vent on the left roof.", props),
            layer("props2", "The rope's anchor.", front_left),
            layer("foreground", "The right roof's parapet.", front_right)]


# ---------------------------------------------------------------- frame 40
def wreck():
    """The wreck the mechanic works on (he stands at -31, 69 at scale 0.2,
    facing left): its nose just left of him, its open engine bay at his
    hands, its bonnet raised over it."""
    body, rust, glass = "#8a6d4a", "#6b4e3a", "#2a3440"
    return [poly([-37, 64, -37, 56, -52, 54.5, -58, 46, -80, 46, -86, 53.5, -97, 54, -97, 64], body),
            poly([-57, 47.5, -53, 53.5, -66, 53.5, -66, 47.5], glass, 0.85),
            poly([-68, 47.5, -79, 47.5, -84, 53.5, -68, 53.5], glass, 0.85),
            rect(-97, 58, 60, 1.2, rust), ellipse(-92, 55, 8, 4, rust, 0.8), ellipse(-70, 59, 10, 3, rust, 0.7),
            rect(-51, 55.3, 13, 2.6, "#2b2b2b"), rect(-49, 54.2, 7, 2.2, "#50555a"), rect(-41, 54.6, 2.5, 1.6, DANGER),
            poly([-52.5, 55, -51, 54.2, -43.5, 41.6, -45, 41.2], body), line([-50, 55, -44.5, 43.5], rust, 0.6),
            circle(-46, 63.5, 3.6, DARK), circle(-88, 63.5, 3.6, DARK), circle(-46, 63.5, 1.5, "#6e747a"),
            circle(-88, 63.5, 1.5, "#6e747a"), rect(-38, 60, 1.5, 3, "#f2a93b")]


@scene(40, "junkyard_mission")
def junkyard():
    back = [sky("#3f5266", "#8fa3b8", -20),
            poly([-1200, -20, -1200, -140, -800, -200, -300, -150, 200, -210, 700, -160, 1200, -190, 1200, -20], "#5d6b78"),
            # piles of wrecks
            *[s for x, y, c in ((-1000, -60, "#6b4e3a"), (-700, -90, "#46525e"), (-400, -50, "#8a6d4a"), (350, -80, "#3e5c45"), (700, -40, "#6b4e3a"), (1000, -90, "#46525e"))
              for s in (*car(x, y, 200, c, "#50555a"), *car(x + 40, y - 54, 180, "#50555a", "#3a3f45"))],
            # the crane with its magnet
            line([150, 60, 150, -460, 600, -400], "#f2a93b", 12), line([600, -400, 600, -200], DARK, 2), rect(570, -200, 60, 20, "#3a3f45"),
            band(-30, 800, "#6e6a60"), *[line([x, 10, x + 50, 12], "#5d5a52", 3) for x in range(-1200, 1200, 130)]]
    props = [*wreck(), rrect(90, 40, 40, 32, 4, "#3a3f45"), rrect(120, 50, 36, 22, 4, DARK)]
    front = [band(200, 800, "#50555a"), *[line([x, 120, x, 200], "#6e747a", 4) for x in range(-1200, 1200, 60)],
             line([-1200, 130, 1200, 130], "#6e747a", 3), line([-1200, 165, 1200, 165], "#6e747a", 3)]
    return [layer("backdrop", "A junkyard: piles of wrecked cars and a crane with its magnet.", back),
            layer("props", "The wreck the mechanic works on, its bonnet up; tyres.", props),
            layer("foreground", "The yard's chain-link fence.", front)]


# ---------------------------------------------------------------- frame 43
@scene(43, "model_mission")
def model_shoot():
    back = [sky("#5c7590", "#e8d9a8", 40),
            band(40, 120, "#3f6a8a"), *waves(50, 120, 14, LIGHT, 0.3, 60),
            *[rect(x, 40 - h, 50, h, "#5c7590") for x, h in ((-900, 140), (-840, 90), (-600, 200), (500, 150), (560, 220), (640, 110))],
            band(120, 800, "#a9b4c0"), *[line([-1200, y, 1200, y], "#8fa3b8", 2) for y in range(140, 800, 30)],
            # the paper backdrop behind the model
            rect(200, -60, 140, 230, LIGHT), rect(190, -70, 160, 12, "#50555a")]
    props = [  # softboxes on stands and a reflector
        *[s for x, d in ((30, 1), (380, -1)) for s in (line([x, 180, x, 60], FURNITURE, 3), line([x - 20, 180, x + 20, 180], FURNITURE, 3),
                                                        poly([x, 60, x + 40 * d, 30, x + 40 * d, 100], LIGHT), ellipse(x + 20 * d - 30, 20, 60, 90, "#f7bd5e", 0.15))],
        ellipse(140, 150, 30, 30, "#e8d9a8")]
    front = [band(260, 800, "#6e747a"), *[rect(x, 230, 20, 30, "#50555a") for x in range(-1100, 1200, 250)]]
    return [layer("backdrop", "A photo set on the waterfront: the bay, the paper backdrop.", back),
            layer("props", "Softbox lights on stands and a reflector.", props),
            layer("foreground", "The quay edge with bollards.", front)]


# ------------------------------------------------------------ frames 74/75
def hostage(scale):
    ground = 154 if scale > 0.35 else 134
    k = scale / 0.4
    lights = lambda x, y: {"symbol": "anim_policeLights_344", "x": x, "y": y, "scaleX": k, "scaleY": k}
    back = [sky("#0f1620", "#1b2430", -200),
            *building(-1200, -760, 700, 800 + ground - 40, "#2a3440", (7, 8, 44, 52)),
            *building(400, -700, 800, 740 + ground - 40, "#222c38", (8, 8, 44, 52)),
            # the bank they came out of
            rect(-500, -420, 900, 420 + ground - 40, "#50555a"), poly([-520, -420, 420, -420, -50, -520], "#3f5266"),
            text(-400, -380, 700, 50, "CITY BANK", 34, BRASS),
            rect(-120, ground - 200 * k, 200 * k, 200 * k - 40 * k, "#2a1a18"),
            *[rect(x, -250, 120, 150, "#f2a93b", 0.4) for x in (-430, 200)],
            band(ground - 40, 800, "#3a3f45"), band(ground - 40, ground - 34, "#6e747a")]
    cars = [*car(-520, ground + 90, 380 * k, LIGHT), rect(-560 - 60 * k, ground + 90 - 120 * k, 120 * k, 12 * k, "#1b2430"),
            *car(560, ground + 100, 380 * k, LIGHT, facing=-1), rect(520 - 60 * k, ground + 100 - 120 * k, 120 * k, 12 * k, "#1b2430")]
    kids = [lights(-560 - 26 * k, ground + 90 - 134 * k), lights(520 - 26 * k, ground + 100 - 134 * k)]
    front = [band(ground + 160, 800, "#2a2f36"), *[rect(x, ground + 120, 120, 40, "#d9483b") for x in range(-1200, 1200, 240)],
             *[rect(x + 120, ground + 120, 120, 40, LIGHT) for x in range(-1200, 1200, 240)]]
    return [layer("backdrop", "A street at night in front of a bank.", back),
            layer("props", "Police cars with their lights.", cars, kids=kids),
            layer("foreground", "The police barrier in front.", front)]


@scene(74, "hostage_mission1")
def hostage1():
    return hostage(0.4)


@scene(75, "hostage_mission2")
def hostage2():
    return hostage(0.3)



# ---------------------------------------------------------------- frame 88
# The wanted scene's picture covers x -568..568, y -320..320. Around it the
# frame's edge clips draw what the sniper sees beyond it from his roof: the
# sky above, the near buildings at either side and the parapet of his own
# roof below; soft shadows and a haze join them to the picture. They stand
# above everything placed, so a person walking in from beyond the picture
# comes out from behind a building.
WANTED_SKY = ("#5d8fbb", "#7fa9cc")  # the picture's sky starts at the lower colour


def near_building(x0, x1, edge, wall, trim, cornice_y=-560):
    """A near building filling x0..x1 from its cornice down to the parapet
    (y 322), its corner on the picture's side at `edge`."""
    left = min(x0, x1)
    width = abs(x1 - x0)
    out = [rect(left, cornice_y, width, 322 - cornice_y, wall),
           rect(left - 10, cornice_y - 26, width + 20, 18, trim), rect(left - 4, cornice_y - 10, width + 8, 14, trim, 0.8)]
    inner = 1 if x1 > x0 else -1  # from the picture outwards
    for row, y in enumerate(range(cornice_y + 50, 300, 150)):
        for col, d in enumerate(range(70, width - 60, 150)):
            x = edge + inner * d if inner > 0 else edge - d - 80
            lit = (row * 3 + col) % 5 == 2
            out += [rect(x - 6, y - 6, 92, 112, trim), rect(x, y, 80, 100, "#3a4654"),
                    rect(x + 4, y + 4, 72, 92, BRASS if lit else "#8fa3b8", 0.85 if lit else 0.55),
                    line([x + 40, y, x + 40, y + 100], trim, 4), line([x, y + 40, x + 80, y + 40], trim, 4),
                    rect(x - 10, y + 100, 100, 10, "#8a857a")]
            if (row + col) % 3 == 0:
                out += [rect(x - 4, y + 84, 88, 18, WOOD_DARK), *[circle(x + 10 + k * 16, y + 82, 8, [DANGER, AMBER, LIGHT][k % 3]) for k in range(5)]]
    # the corner quoins along the edge that faces the picture
    qx = edge if inner > 0 else edge - 24
    out += [rect(qx, y0, 24, 24, trim) for y0 in range(cornice_y, 298, 48)]
    out.append(rect(qx + (0 if inner > 0 else 20), cornice_y, 4, 322 - cornice_y, "#2b2b2b", 0.6))
    return out


@scene(88, "wanted_mission")
def wanted():
    sky_top = {"_note": "The sky over the picture and over the near roofs, clouds drifting in it.",
               "art": [{"shapes": [sky(WANTED_SKY[0], WANTED_SKY[1], -318),
                                   *[s for (cx, cy, w) in ((-900, -700, 260), (-300, -560, 200), (260, -680, 300), (820, -520, 220),
                                                           (-20, -420, 160), (600, -380, 140))
                                     for s in (ellipse(cx - w / 2, cy - w * 0.12, w, w * 0.24, LIGHT, 0.75),
                                               ellipse(cx - w * 0.3, cy - w * 0.22, w * 0.5, w * 0.26, LIGHT, 0.8))]]}]}
    parapet = {"_note": "The parapet of the sniper's own roof below the picture and the roof behind it.",
               "art": [{"shapes": [rect(-1200, 318, 2400, 18, "#c9c5bb"), rect(-1200, 334, 2400, 6, "#8a857a"),
                                   rect(-1200, 340, 2400, 90, "#8c8f94"),
                                   *[line([-1200, y, 1200, y], "#7a7d82", 2) for y in (370, 400)],
                                   *[line([x + (y // 30 % 2) * 60, y, x + (y // 30 % 2) * 60, y + 30], "#7a7d82", 2)
                                     for x in range(-1200, 1200, 120) for y in (340, 370, 400)],
                                   rect(-1200, 430, 2400, 370, "#3a3f45"),
                                   *[circle(x, 450 + (x * 37) % 320, 2, "#50555a") for x in range(-1190, 1200, 23)],
                                   rect(-760, 470, 180, 110, "#8fa3b8"), rect(-750, 480, 160, 70, "#6e7f8f"),
                                   *[circle(-670, 515, r, "none", stroke="#4a5866", width=3) for r in (14, 26)],
                                   rect(520, 452, 30, 120, "#6e747a"), ellipse(510, 442, 50, 20, "#50555a"),
                                   ellipse(-120, 600, 340, 50, "#5c7590", 0.4)]}]}
    left = {"_note": "The near building left of the picture: brick, tall windows with sills and flower boxes.",
            "art": [{"shapes": near_building(-566, -1200, -566, BRICK_NEAR, "#c9b79a")}]}
    right = {"_note": "The near building right of the picture: pale stone, tall windows.",
             "art": [{"shapes": near_building(566, 1200, 566, "#b8a890", "#8a7a66", -600)}]}
    haze = {"_note": "A haze of sky along the picture's top edge.",
            "art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 24,
                                 "gradient": {"type": "linear", "angle": 90,
                                              "stops": [[0, WANTED_SKY[1], 1], [1, WANTED_SKY[1], 0]]}}]}]}
    shade_h = {"_note": "The parapet's shadow along the picture's bottom edge (drawn from 0 downwards, flipped).",
               "art": [{"shapes": [{"type": "rect", "x": -2, "y": 0, "w": 1140, "h": 30,
                                    "gradient": {"type": "linear", "angle": 90,
                                                 "stops": [[0, NIGHT, 0.35], [1, NIGHT, 0]]}}]}]}
    shade_v = {"_note": "A near building's shadow along a side of the picture.",
               "art": [{"shapes": [{"type": "rect", "x": 0, "y": -2, "w": 40, "h": 644,
                                    "gradient": {"type": "linear", "angle": 0,
                                                 "stops": [[0, NIGHT, 0.35], [1, NIGHT, 0]]}}]}]}
    EXTRA_SYMBOLS["wanted_mission_sky"] = sky_top
    EXTRA_SYMBOLS["wanted_mission_parapet"] = parapet
    EXTRA_SYMBOLS["wanted_mission_buildingLeft"] = left
    EXTRA_SYMBOLS["wanted_mission_buildingRight"] = right
    EXTRA_SYMBOLS["wanted_mission_haze"] = haze
    EXTRA_SYMBOLS["wanted_mission_shadeH"] = shade_h
    EXTRA_SYMBOLS["wanted_mission_shadeV"] = shade_v
    EXTRA_SYMBOLS["wanted_mission_bgHolder"] = {"_note": "Receives the layout's picture."}
    return [layer("bg", None, None, symbol="wanted_mission_bgHolder", name="bg0_holder", x=-568, y=-320),
            layer("top", None, None, symbol="wanted_mission_sky", name="blackSquare_top"),
            layer("bottom", None, None, symbol="wanted_mission_parapet", name="blackSquare_bottom"),
            layer("right", None, None, symbol="wanted_mission_buildingRight", name="blackSquare_right"),
            layer("left", None, None, symbol="wanted_mission_buildingLeft", name="blackSquare_left"),
            layer("ftop", None, None, symbol="wanted_mission_haze", name="fadeFG_top", x=-568, y=-320),
            layer("fbottom", None, None, symbol="wanted_mission_shadeH", name="fadeFG_bottom", x=-568, y=320, scaleY=-1),
            layer("fright", None, None, symbol="wanted_mission_shadeV", name="fadeFG_right", x=568, y=-320, scaleX=-1),
            layer("fleft", None, None, symbol="wanted_mission_shadeV", name="fadeFG_left", x=-568, y=-320)]



# ---------------------------------------------------------------- frame 34
@scene(34, "balcony_mission")
def balcony():
    back = [sky("#1b2430", "#3f5266", -600),
            # the facade, floor by floor, with windows and balconies
            rect(-1200, -700, 2400, 1500, "#8a6d4a"),
            *[line([-1200, y, 1200, y], "#6b4e3a", 4) for y in range(-600, 800, 160)],
            *[rect(x, y, 60, 90, DARK if (x // 200 + y // 160) % 3 else AMBER, 0.85) for x in range(-1140, 1200, 200) for y in range(-560, 700, 160)],
            # his balcony door, lit
            rect(-320, -110, 90, 110, AMBER, 0.7), rect(-320, -110, 90, 6, "#6b4e3a"), line([-275, -110, -275, 0], "#6b4e3a", 3)]
    props = [rect(-190, -26, 20, 26, "#3e5c45"), ellipse(-196, -46, 32, 24, "#2f4a35"),  # a plant pot
             rect(-380, -16, 36, 16, "#6e747a")]
    front = [  # the balcony's slab and railing in front of him, and the next balconies
        *[s for x0 in (-420, 180, -1020) for s in (rect(x0, 0, 260, 14, "#c9d0d6"), *railing(x0, x0 + 260, -30, 30, 14, "#2b2b2b", 2))],
        rect(-1200, 500, 2400, 300, "#50555a")]
    return [layer("backdrop", "An apartment block's facade at dusk, his balcony door lit.", back),
            layer("props", "A plant and a stool on the balcony.", props),
            layer("foreground", "The balconies' slabs and railings.", front)]


# ---------------------------------------------------------------- frame 38
@scene(38, "gamerStreaming_mission")
def gamer():
    back = [sky("#0f1620", "#1b2430", -400),
            *building(-1200, -600, 900, 760, "#2a3440", (8, 6, 44, 60)),
            *building(-310, -520, 300, 680, "#323e4c", (3, 6, 40, 56), "#2a3440"),
            rect(-20, -600, 500, 760, "#3f5266"),
            # his room behind the window: the glow of the screens
            rect(60, -210, 200, 130, "#3b2a5a"), rect(180, -170, 60, 40, "#5ad1e6", 0.8), rect(110, -180, 50, 34, "#d95ae6", 0.6),
            *building(480, -640, 720, 800, "#222c38", (6, 6, 44, 60)),
            band(150, 800, "#3a3f45"), band(150, 156, "#6e747a"), band(110, 150, "#50555a")]
    props = [*lamp(-300, 150, 240), rect(380, 110, 40, 40, "#3e5c45")]
    front = [  # the window frame over the streamer's lower half, then the kerb
        rect(50, -220, 220, 12, "#c9d0d6"), rect(50, -92, 220, 14, "#c9d0d6"), rect(50, -220, 12, 140, "#c9d0d6"),
        rect(258, -220, 12, 140, "#c9d0d6"), rect(50, -92, 220, 60, "#3f5266"),
        band(240, 800, "#2a2f36"), band(234, 242, "#a9b4c0")]
    return [layer("backdrop", "A night street; the streamer's room glows behind his window.", back),
            layer("props", "A street lamp and a utility box.", props),
            layer("foreground", "The window's frame and sill, the near kerb.", front)]


# ---------------------------------------------------------------- frame 41
@scene(41, "partyBoat_mission")
def party_boat():
    back = [sky("#0f1620", "#2e3b4a", -120),
            *[rect(x, -120 - h, 50, h, "#1b2430") for x, h in ((-1000, 120), (-900, 200), (-760, 90), (600, 180), (700, 110), (860, 220))],
            band(-120, 800, "#15202b"), *waves(-110, 800, 24, "#5c7590", 0.25, 80),
            # the boat: hull, upper deck with the sleeper, main deck
            poly([-700, 140, 700, 140, 620, 300, -620, 300], LIGHT), rect(-700, 140, 1400, 16, DANGER),
            rect(-400, -10, 500, 60, "#c9d0d6"), rect(-400, -16, 500, 8, "#8a8f94"),
            *[rect(x, 6, 40, 16, "#5ad1e6", 0.6) for x in range(-380, 100, 70)],
            rect(-620, 60, 1240, 84, "#8a6d4a"), *[line([-620, y, 620, y], "#6b4e3a", 2) for y in (80, 100, 120)],
            # party lights on a string
            line([-600, 20, 0, 40, 600, 20], "#50555a", 1.5),
            *[circle(x, 28 + abs(x) * -0.02 + 12, 3, [DANGER, AMBER, "#5ad1e6", POSITIVE][(x // 50) % 4]) for x in range(-580, 600, 50)]]
    # Drawn to the people on deck (about 21 px tall, the DJ's feet at -70, 104):
    # the booth reaches to just under his hips, so his head and body show over
    # it; the rail runs along the near edge of the deck, below the dancers' feet.
    booth = [rect(-86, 97, 32, 9, DARK), rect(-88, 95.6, 36, 2, "#50555a"),
             ellipse(-85, 94.6, 10, 2.4, "#6e747a"), ellipse(-65, 94.6, 10, 2.4, "#6e747a"),
             rect(-82, 100.5, 24, 1.4, "#5ad1e6", 0.7),
             rect(-104, 80, 12, 26, DARK), circle(-98, 86, 3, "#50555a"), circle(-98, 97, 4, "#50555a")]
    speakers = [rect(480, 80, 12, 26, DARK), circle(486, 86, 3, "#50555a"), circle(486, 97, 4, "#50555a"),
                rrect(-560, 98, 18, 10, 2, "#3f6a8a"), rect(-560, 98, 18, 3, LIGHT)]
    front = [*booth, rect(-700, 134, 1400, 10, LIGHT), *railing(-700, 700, 126, 10, 24, "#c9d0d6", 1.5),
             band(300, 800, "#15202b"), *waves(310, 800, 28, "#5c7590", 0.2, 90)]
    return [layer("backdrop", "A party boat on the water at night: hull, decks, lights.", back),
            layer("props", "A speaker and a cooler on deck.", speakers),
            layer("foreground", "The DJ booth in front of the DJ, the deck rail and the water.", front)]


def build():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    symbols = {}
    children = []
    labels = {}
    for frame in sorted(SCENES):
        label, layers = SCENES[frame]
        labels[str(frame)] = label
        for depth, (name, note, shapes, child) in enumerate(layers, start=1):
            entry = {"depth": depth}
            child = dict(child)
            kids = child.pop("_kids", None)
            symbol_def = child.pop("_symbol", None)
            if shapes is not None:
                sym = f"{label}_{name}"
                symbols[sym] = {"_note": note, "art": [{"shapes": shapes}]}
                if kids:
                    symbols[sym]["children"] = [dict(k, depth=i) for i, k in enumerate(kids, start=1)]
                entry["symbol"] = sym
            if symbol_def:
                symbols[symbol_def[0]] = symbol_def[1]
            entry.update(child)
            entry["from"] = frame
            entry["to"] = frame
            children.append(entry)
    symbols.update(EXTRA_SYMBOLS)
    out = {"_note": "Artwork of the mission holder's scene frames 29 to 88 (tools/sceneart/part2.py writes it).",
           "symbols": symbols}
    with open(os.path.join(root, "assets/movie/scenes_part2.json"), "w") as f:
        f.write(json.dumps(out, indent=1, ensure_ascii=False))

    # The holder: this generator owns the labels and children of frames 29 on.
    path = os.path.join(root, "assets/movie/mission_run.json")
    lib = json.loads(open(path).read())
    holder = lib["symbols"]["mission_holder_209"]
    holder["labels"] = {k: v for k, v in holder["labels"].items() if int(k) < 29}
    holder["labels"].update(labels)
    holder["children"] = [c for c in holder["children"] if c.get("from", 1) < 29] + children
    with open(path, "w") as f:
        f.write(json.dumps(lib, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    build()

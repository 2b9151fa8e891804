#!/usr/bin/env python3
"""Writes assets/LG4_Infiltration_mission_onlyAnim.json, the infiltration
mission's animation movie: a film of one shot per stretch of the cinematic
(a drawn set, props, people who act the script and effects), the mission's 29
labels at their frames and the two inner clips.

Run from the repository root: python3 tools/infiltration/make_movie.py
The frame numbers below are the mission's timing; keep them exact. Moves that
go with a sound take the sound's frame from the script's tables (film.cue)."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rig  # noqa: E402
import sets  # noqa: E402
from film import (AMBER, BACK, BRASS, DANGER, FORE, FRONT, FX, GLOW, LIGHT, METAL, METAL_DARK, OVER, POSITIVE,  # noqa: E402
                  STEEL, STREET, Film, Shot, cue, cues, ell, line, poly, rect, rrect)
from rig import Look, POSES  # noqa: E402

FRAMES = 9742
LABELS = {
    577: "strangle_1", 1066: "climb_vent_strangle", 1300: "shoot_1", 1503: "climb_vent_shoot",
    1736: "lab_entry", 2030: "lab_vent_right", 2400: "vent_go_left", 2760: "lab_vent_fist",
    3089: "open_door", 3437: "lab_crawl_entry", 3801: "jump_down_gas", 4408: "lab_security_one",
    4751: "shoot_guard", 4831: "sec_sneak", 5500: "jay_walk", 5767: "radiv_shot",
    5895: "top_floor_elevator", 6801: "cont_to_boss", 7018: "radiv_shot_elevator",
    7251: "radiv_shot_topFloor", 7439: "final_boss", 7870: "top_level_vault", 8081: "open_vault",
    8676: "suitcase_leave", 8937: "suitcase_kill", 9190: "hang_window", 9595: "final_jump",
    9741: "fail_infiltration", 9742: "success_infiltration",
}

AGENT = Look("infil_agent", "#2f3842", "#262d35", head="mask", front=LIGHT, tie=DANGER)
GUARD = Look("infil_guard", "#3e5c45", "#2f4a37", head="helmet")
GUARD2 = Look("infil_guard2", "#3e5c45", "#2f4a37", skin="#b07a52", head="cap")
WORKER = Look("infil_worker", "#8a6d4a", "#46525e", skin="#b07a52", front=LIGHT)
SCIENTIST = Look("infil_scientist", "#d5d9d2", "#46525e", head="plain", hair="#6b4e3a")
BOSS = Look("infil_boss", "#6b4e3a", "#4a3b2c", skin="#7a5234", head="bald", front=LIGHT, tie=AMBER)
FLOOR = 500.0
LIE = 19.0   # a lying body's hip above the floor, at scale 1.3


# ---- moves shared by the shots ------------------------------------------------

def hip_for(a, p, point, facing=1, hand="hand_f"):
    """The hip that puts a pose's hand on a point (a line, a ledge)."""
    j = rig.resolve(p)
    _, pts = rig.solve(j, 0, 0, facing, a.s)
    return point[0] - pts[hand][0], point[1] - pts[hand][1]


def fall(a, f_hit, f_land, back=True, shift=24, end=None, floor=None):
    """Hit on f_hit, down on the floor on f_land, then still."""
    floor = a.floor if floor is None else floor
    j, x, y, fc = a.state(f_hit)
    d = -fc if back else fc
    lie_pose = "lie_back" if back else "lie_front"
    ly = floor - LIE * a.s / 1.3
    a.keys([(f_hit, j, x, y, fc), (f_hit + 3, "hit_back" if back else "slump", x + d * 8, None, fc),
            (f_land, lie_pose, x + d * shift, ly, fc)])
    a.hold(f_land + 1, end or a.last, lie_pose, x + d * shift, fc, y=ly, breathe=0, blend=0)
    return x + d * shift


def dead(a, f0, f1, x, facing=1, back=True):
    a.hold(f0, f1, "lie_back" if back else "lie_front", x, facing, y=a.floor - LIE * a.s / 1.3, breathe=0, blend=0)


def follow(shot, name, shapes, a, point, f0, f1, dx=0.0, dy=0.0, layer=FRONT, step=2):
    """A piece carried by a person's hand (a handle on a line, a case)."""
    keys = []
    for f in list(range(f0, f1, step)) + [f1]:
        x, y = a.point(f, point)
        keys.append((f, {"x": x + dx, "y": y + dy}))
    return shot.piece(layer, name, shapes, keys[0][1]["x"], keys[0][1]["y"], f0, f1, keys=keys)


def rope(shot, name, x0, y0, x1, y1, first=None, last=None, colour=STEEL, width=2.5, layer=BACK):
    return shot.piece(layer, name, [line([x0, y0, x1, y1], colour, width)], 0, 0, first, last)


def slide_door(shot, name, x, top, f_open, f_opened, f_close=None, f_closed=None, rise=300):
    """A bulkhead door that slides up into the ceiling and down again."""
    keys = [(shot.first, {"y": top}, False), (f_open, {"y": top}), (f_opened, {"y": top - rise}, False)]
    if f_close:
        keys += [(f_close, {"y": top - rise}), (f_closed, {"y": top}, False)]
    shot.piece(BACK, name, sets.lab_door_panel(), x, top, keys=keys)


def elevator_doors(shot, x, w, top, moves):
    """Two door leaves of an elevator; moves: (frame, open 0..1) keys."""
    half = w / 2
    leaf = [rect(0, 0, half, FLOOR - top, "#9aabbc"), rect(0, 0, half, FLOOR - top, "none", stroke=METAL_DARK,
                                                          strokeWidth=2),
            rect(half * 0.2, 60, half * 0.6, 4, METAL)]
    for side, name in ((-1, "infil_elevator_leaf_l%d" % w), (1, "infil_elevator_leaf_r%d" % w)):
        keys = []
        for i, (f, o) in enumerate(moves):
            nxt = moves[i + 1][1] if i + 1 < len(moves) else o
            base = x if side < 0 else x + half
            keys.append((f, {"x": base + side * o * (half - 6)}, nxt != o))
        shot.piece(FRONT, name, leaf, keys[0][1]["x"], top, keys=keys)


def lamp(shot, name, x, y, colour, first, last, r=7):
    shot.piece(BACK, "%s_%d_%s" % (name, r, colour[1:]), [ell(-r, -r, 2 * r, 2 * r, colour),
                                          ell(-2 * r, -2 * r, 4 * r, 4 * r, colour, alpha=0.25)], x, y, first, last)


def blink(shot, name, shapes, x, y, frames):
    """A piece shown on some frames only (screens flickering, windows)."""
    for a, b in frames:
        shot.piece(BACK, name, shapes, x, y, a, b)


# ---- the shots ----------------------------------------------------------------------

def shot_tower(film):
    s = Shot(film, 1, 168, "tower", "tower", sets.rooftop_city)
    s.piece(BACK, "infil_rooftop", sets.rooftop_fore(), 0, 0)
    rope(s, "infil_line_tower", 318, 290, 840, 466)
    # A searchlight sweeping the sky, windows going on and off.
    beam = [poly([0, 0, -60, -900, 60, -900], GLOW, alpha=0.07)]
    s.piece(BACK, "infil_searchlight", beam, 700, 640, keys=[(1, {"rotation": -30}), (84, {"rotation": 25}),
                                                            (168, {"rotation": -20})])
    for i, (x, y) in enumerate([(836, 330), (948, 198), (1060, 110), (892, 510)]):
        blink(s, "infil_tower_window", [rect(0, 0, 44, 22, BRASS, alpha=0.8)], x, y,
              [(1 + i * 23, 30 + i * 23), (90 + i * 17, 120 + i * 17)])
    a = s.actor(AGENT, 1.1, 430)
    a.hold(1, 70, "stand", 200)
    a.keys([(70, "stand", 200, None), (86, ("stand", {"neck": -14}), 205, None)])
    a.go(86, 122, 205, 286, "walk")
    top = hip_for(a, ("hang", {"hf": 2, "kf": -4, "hb": 0, "kb": -4}), (322, 294))
    a.keys([(122, "stand", 286, None), (138, ("climb", {"hf": 10, "kf": -10, "hb": 4, "kb": -6}), 292, None),
            (152, ("hang", {"hf": 2, "kf": -4, "hb": 0, "kb": -4}), top[0], None),
            (168, ("hang", {"hf": 2, "kf": -6, "hb": 0, "kb": -6}), top[0], None)])
    follow(s, "infil_trolley", TROLLEY, a, "hand_f", 146, 168, dy=-4)
    return s


TROLLEY = [rrect(-12, -10, 24, 12, 4, METAL), ell(-7, -16, 14, 10, METAL_DARK), rect(-2, 0, 4, 8, METAL_DARK)]


def shot_zipline(film):
    s = Shot(film, 169, 282, "zipline", "zipline", sets.zipline_span)
    l1 = (-320, 120, 560, 352)
    l2 = (600, 300, 1000, 436)
    rope(s, "infil_line_a", *l1)
    rope(s, "infil_line_b", *l2)
    a = s.actor(AGENT, 1.1, 350)
    land1, leap, grab, land2 = cue("ZiplineLand", 169, 200), cue("ZiplineLeap", 169, 282), \
        cue("Zipline1", 169, 282), cue("ZiplineLand", 200, 282)

    def on(line_, t):
        return line_[0] + (line_[2] - line_[0]) * t, line_[1] + (line_[3] - line_[1]) * t

    keys = []
    for f, t, p in [(169, 0.12, "hang"), (176, 0.3, "hang"), (184, 0.72, "swing"), (land1 - 2, 0.9, "swing")]:
        hx, hy = hip_for(a, p, on(l1, t))
        keys.append((f, p, hx, hy))
    a.keys(keys)
    a.keys([(land1 - 1, "swing", keys[-1][2], keys[-1][3]), (land1 + 4, "crouch", 575, None),
            (leap - 6, "crouch", 580, None)])
    g0 = hip_for(a, "leap", on(l2, 0.02))
    g1 = hip_for(a, "hang", on(l2, 0.1))
    g2 = hip_for(a, "swing", on(l2, 0.86))
    a.keys([(leap - 5, "crouch", 580, None), (leap + 2, "leap", g0[0], g0[1] - 10), (grab, "hang", g1[0], g1[1]),
            (land2 - 3, "swing", g2[0], g2[1])])
    a.floor = 440
    a.keys([(land2 - 2, "swing", g2[0], g2[1]), (land2 + 4, "crouch", 990, None), (land2 + 20, "stand", 992, None),
            (282, ("stand", {"neck": -6}), 994, None)])
    # The handle rides the line with the hands.
    follow(s, "infil_trolley", TROLLEY, a, "hand_f", 169, land1 - 2, dy=-4)
    follow(s, "infil_trolley", TROLLEY, a, "hand_f", grab, land2 - 3, dy=-4)
    return s


def shot_office(film):
    s = Shot(film, 283, 576, "office", "office", sets.office)
    rope(s, "infil_line_office", -320, 150, 40, 250, layer=BACK)
    glass = [rect(0, 0, 150, 320, sets.GLASS, alpha=0.25), line([20, 10, 120, 300], LIGHT, 1, strokeAlpha=0.3)]
    brk = cue("GlassBreak", 283, 576)
    s.piece(FRONT, "infil_office_pane", glass, 60, 180, 283, brk - 1)
    s.shards(brk, 200, 330, n=12, vx=7, spread=90, floor=FLOOR, seed=4)
    # The worker at his computer.
    w = s.actor(WORKER, 1.3)
    grab, surprised, swish, smash = cue("GrabBody", 283, 576), cue("VoxSuprised1", 283, 576), \
        cue("SwishSharp", 283, 576), cue("ComputerBreak", 283, 576)
    slide, thud = cue("BodySlide", 283, 576), cue("BFall1", 283, 576)
    w.hold(283, grab, ("sit"), 440, 1, y=FLOOR - 52, blend=0)
    w.keys([(grab, "sit", 440, FLOOR - 52), (surprised, ("choked", {"af": 80}), 452, None),
            (swish, ("grab", {"lean": 40}), 470, None), (smash, ("slump", {"lean": 70, "neck": 40}), 478, None),
            (slide, "kneel", 500, None), (thud, "lie_front", 520, FLOOR - LIE)])
    dead(w, thud + 1, 576, 520, 1, back=False)
    # The screen breaks and sparks.
    screen = [rect(-28, -52, 56, 36, "#10161d"), poly([-28, -52, 4, -34, -10, -16, -28, -16], "#35506b"),
              line([4, -34, 20, -52], LIGHT, 1.5), line([4, -34, 28, -24], LIGHT, 1.5)]
    s.piece(BACK, "infil_screen_broken", screen, 470, 410, smash)
    for f in cues("ComputerSpark", 283, 576):
        s.sparks(f, 470 + (f % 3 - 1) * 12, 380 + (f % 2) * 10)
    a = s.actor(AGENT, 1.3)
    tuck, leap, long_, swoop = cue("ZiplineTuck", 283, 576), cue("ZiplineLeap", 283, 576), \
        cue("ZiplineLongLeap", 283, 576), cue("ZiplineSwoop", 283, 576)
    land = cue("ZiplineLand", 283, 576)
    h0 = hip_for(a, "hang", (-40, 230))
    a.keys([(283, "hang", h0[0], h0[1]), (300, "swing", h0[0] + 10, h0[1]), (tuck, "tuck", h0[0] - 20, h0[1] - 6),
            (leap, "swing", h0[0] + 30, h0[1] - 4), (long_, "swing", h0[0] + 50, h0[1] - 10),
            (swoop, "tuck", h0[0] + 40, h0[1]), (brk, "leap", 190, 300), (land, "crouch", 330, None),
            (grab, "grab", 400, None), (surprised, "choke", 420, None), (swish, "wind", 430, None),
            (smash, "punch", 445, None), (thud, "stand", 430, None)])
    a.go(cue("FSWalk2", 283, 576) - 6, cue("FSWalk4", 283, 576) + 10, 430, 560, "walk")
    sn = cues("FSSneak", 283, 576)
    a.go(sn[0] - 4, sn[-1] + 8, 560, 640, "sneak")
    a.hold(sn[-1] + 9, 576, "crouch", 640)
    # The first guard behind the glass, looking out.
    g = s.actor(GUARD, 1.3)
    g.hold(283, 520, "stand", 860, 1)
    g.keys([(520, "stand", 860, None), (540, ("stand", {"neck": 10}), 866, None), (576, ("stand", {"neck": 4}), 870,
                                                                                     None)])
    g.tool(283, 576, "pistol")
    return s


def shot_strangle(film):
    s = Shot(film, 577, 1065, "strangle", "guard_room", sets.guard_room)
    ds, de = cue("DoorStealthStart", 577, 1065), cue("DoorStealthEnd", 577, 1065)
    leaf = [rect(0, 0, 150, 260, "#2b3644"), rect(0, 0, 150, 260, "none", stroke=METAL_DARK, strokeWidth=3),
            ell(128, 130, 10, 10, BRASS)]
    s.piece(BACK, "infil_door_leaf", leaf, 60, 240, keys=[(577, {"scaleX": 1}, False), (ds, {"scaleX": 1}),
                                                        (ds + 24, {"scaleX": 0.18}, False), (de - 14, {"scaleX": 0.18}),
                                                        (de, {"scaleX": 1}, False)])
    s.piece(BACK, "infil_vent_grille", sets.vent_grille(0, 0, 130, 12), 470, 184)
    g = s.actor(GUARD, 1.3)
    a = s.actor(AGENT, 1.3)
    g.tool(577, 1065, "pistol")
    swish, land, start = cue("SwishSharp", 577, 1065), cue("FSLand1", 577, 1065), cue("VoxChokeStart", 577, 1065)
    snap, end_ = cue("BoneSnap", 577, 1065), cue("VoxChokeEnd", 577, 1065)
    slide, f1, f2 = cue("BodySlide", 577, 1065), cue("BFall1", 577, 1065), cue("BFall2", 577, 1065)
    g.hold(577, start, "stand", 880, 1)
    chokes = cues("VoxChoke", 780, 900)
    gk = [(start, "stand", 880, None), (start + 6, "choked", 872, None)]
    for i, f in enumerate(chokes):
        gk.append((f, ("choked", {"lean": -16 + (6 if i % 2 else -6), "af": 120 + (14 if i % 2 else -10)}),
                   872 + (4 if i % 2 else -4), None))
    gk += [(snap, ("choked", {"neck": 30, "af": 60, "ab": 40}), 870, None), (end_, ("kneel", {"neck": 40}), 866,
                                                                             None),
           (slide, ("kneel", {"neck": 50, "lean": 10}), 860, None), (f1, ("lie_back", {}), 830, FLOOR - LIE),
           (f2, ("lie_back", {"neck": 20}), 800, FLOOR - LIE)]
    g.keys(gk)
    dead(g, f2 + 1, 1065, 800, 1)
    a.hold(577, ds + 10, "crouch", 110)
    a.go(ds + 10, de - 16, 110, 300, "sneak")
    sn = cues("FSSneak", de, swish)
    a.go(sn[0] - 8, swish - 2, 300, 760, "sneak")
    ak = [(swish - 1, "crouch", 760, None), (swish + 4, "leap", 790, 380), (land, "crouch", 838, None),
          (start, "choke", 842, None)]
    for i, f in enumerate(chokes):
        ak.append((f, ("choke", {"lean": 6 + (4 if i % 2 else -4)}), 842 + (4 if i % 2 else -4), None))
    ak += [(snap, ("choke", {"ef": 70}), 840, None), (end_, "grab", 836, None), (slide, ("crouch", {"af": 70}),
                                                                                 830, None),
           (f1, "crouch", 800, None), (f2 + 10, "stand", 760, None)]
    a.keys(ak)
    a.go(f2 + 12, 1040, 760, 545, "walk")
    a.keys([(1040, "stand", 545, None, -1), (1065, ("stand", {"neck": -30}), 545, None, -1)])
    return s


def shot_vent_climb(film, t0, last, bodies):
    """The table, the grille pushed up, the climb into the duct and the
    crawl away (the same moves on both paths)."""
    s = Shot(film, t0, last, "vent_climb", "guard_room", sets.guard_room)
    for x, back in bodies:
        b = s.actor(GUARD, 1.3)
        dead(b, t0, last, x, 1, back)
        b.tool(t0, last, "pistol")
    punch, table, run, grab = (cue("SwishPunch", t0, last), cue("TableFSLand", t0, last), cue("FSRun1", t0, last),
                               cue("VentGrab", t0, last))
    vent = cues("FSVent", t0, last)
    grille = sets.vent_grille(0, 0, 130, 12)
    s.piece(BACK, "infil_vent_grille", grille, 470, 184, keys=[(t0, {"rotation": 0}, False), (run, {"rotation": 0}),
                                                             (run + 8, {"rotation": 80}, False)])
    s.piece(FORE, "infil_ceiling_left", [rect(-320, 146, 790, 44, "#1b232d"), rect(-320, 184, 790, 6, "#3f5266")], 0,
            0)
    s.piece(FORE, "infil_ceiling_right", [rect(600, 146, 860, 44, "#1b232d"), rect(600, 184, 860, 6, "#3f5266")], 0,
            0)
    a = s.actor(AGENT, 1.3)
    a.hold(t0, punch - 10, "stand", 380, 1)
    a.floor = 420
    hang = hip_for(a, "hang", (540, 190))
    inside = hip_for(a, "pull_up", (560, 146))
    a.keys([(punch - 10, "stand", 380, FLOOR - rig.lowest(POSES["stand"], 1.3)), (punch, "crouch", 390, FLOOR - 40),
            (punch + 8, "leap", 430, 330), (table, "crouch", 480, None), (table + 12, "stand", 500, None),
            (run, ("climb", {"hf": 20}), 520, None), (grab, "hang", hang[0], hang[1]),
            (grab + 22, "pull_up", inside[0], inside[1] + 20), (vent[0] - 10, ("lie_crawl", {}), 540, 122)])
    a.go(vent[0] - 10, last, 540, 1060, "slide", y=122)
    return s


def shot_shoot(film):
    s = Shot(film, 1300, 1502, "shoot", "guard_room", sets.guard_room)
    s.piece(BACK, "infil_vent_grille", sets.vent_grille(0, 0, 130, 12), 470, 184)
    kick = cue("DoorKick", 1300, 1502)
    leaf = [rect(0, 0, 150, 260, "#2b3644"), rect(0, 0, 150, 260, "none", stroke=METAL_DARK, strokeWidth=3),
            ell(128, 130, 10, 10, BRASS)]
    s.piece(BACK, "infil_door_leaf", leaf, 60, 240, keys=[(1300, {"scaleX": 1}, False), (kick, {"scaleX": 1}),
                                                        (kick + 3, {"scaleX": 0.12}, False)])
    s.dust(kick + 1, 140, 500, 1.4)
    shots_ = cues("SPistol", 1300, 1502)
    heads = cues("Headshot", 1300, 1502)
    slide, thud = cue("BodySlide", 1300, 1502), cue("BFall3", 1300, 1502)
    g1 = s.actor(GUARD, 1.3)
    g1.tool(1300, 1502, "pistol")
    g1.hold(1300, kick, "stand", 880, 1)
    g1.keys([(kick, "stand", 880, None), (kick + 8, ("stand", {"neck": 0}), 874, None, -1),
             (heads[1] - 1, ("aim", {"af": 60}), 870, None, -1)])
    fall(g1, heads[1], thud, back=True, shift=30)
    g2 = s.actor(GUARD2, 1.3)
    g2.hold(1300, kick, "sit", 560, -1, y=FLOOR - 52)
    g2.keys([(kick, "sit", 560, FLOOR - 52, -1), (kick + 10, "stand", 580, None, -1), (heads[0] - 1, "ready", 590,
                                                                                       None, -1)])
    fall(g2, heads[0], slide, back=True, shift=36)
    s.hit(heads[0], *g2.point(heads[0], "head"))
    s.hit(heads[1], *g1.point(heads[1], "head"))
    s.dust(slide, 630, 500)
    s.dust(thud, 910, 500)
    a = s.actor(AGENT, 1.3)
    a.tool(kick + 6, 1502, "pistol")
    table = cue("TableFSLand", 1300, 1502)
    a.hold(1300, kick - 14, "crouch", -60)
    a.keys([(kick - 14, "crouch", -60, None), (kick - 4, "run", 60, None), (kick, "kick", 110, None),
            (kick + 6, "ready", 150, None), (shots_[0] - 3, "aim", 190, None), (shots_[1] + 4, "aim", 200, None)])
    s.shots(a, shots_)
    a.go(shots_[1] + 6, table - 6, 200, 400, "run")
    a.keys([(table - 6, "leap", 400, 400), (table, "crouch", 520, FLOOR - 48 - 40), (table + 10, "leap", 600, 400),
            (table + 20, "crouch", 700, None)])
    a.go(table + 20, cue("FSWalk3", 1300, 1502), 700, 820, "walk")
    a.keys([(cue("FSWalk3", 1300, 1502), "crouch", 820, None), (cue("FSWalk4", 1300, 1502), "stand", 800, None)])
    a.go(cue("FSWalk4", 1300, 1502), 1495, 800, 380, "walk")
    a.hold(1495, 1502, ("stand", {"neck": -30}), 380, -1)
    return s


def lab_grille(s, drop=None):
    """The grille of the lab's ceiling duct; kicked down on `drop`."""
    keys = None
    if drop:
        keys = [(s.first, {"y": 176, "rotation": 0}, False), (drop - 14, {"y": 176, "rotation": 0}),
                (drop, {"y": 486, "rotation": 8}, False)]
    s.piece(BACK, "infil_lab_grille", sets.vent_grille(0, 0, 130, 10), 300, 176, keys=keys)


def shot_lab_vents(film):
    s = Shot(film, 1736, 2029, "lab_vents", "lab_gas", sets.lab_gas_room)
    lab_grille(s)
    a = s.actor(AGENT, 1.3)
    a.go(1736, 1800, -200, 330, "slide", y=128)
    a.keys([(1800, ("lie_crawl", {"neck": -40}), 330, 128), (1850, ("lie_crawl", {"neck": -20}), 336, 128),
            (1934, ("lie_crawl", {"neck": -36}), 330, 128)])
    a.go(1934, 2024, 330, 760, "slide", y=128)
    a.hold(2024, 2029, ("lie_crawl", {"neck": -20}), 760, y=128)
    sc = s.actor(SCIENTIST, 1.2)
    sc.go(1736, 1860, 150, 560, "walk")
    sc.hold(1860, 1940, ("press", {"neck": 10}), 560)
    sc.go(1940, 2016, 560, 270, "walk")
    sc.hold(2016, 2029, "stand", 270, -1)
    g = s.actor(GUARD, 1.3)
    g.tool(1736, 2029, "rifle")
    g.go(1736, 1900, 1200, 900, "walk")
    g.hold(1900, 2029, ("stand", {"af": 50, "ef": 40}), 900, -1)
    return s


def shot_vents(film, first, last, beat, x0, x1):
    s = Shot(film, first, last, beat, "tunnel", sets.vent_tunnel)
    a = s.actor(AGENT, 1.3)
    a.hold(first, first + 10, "lie_crawl", x0, 1 if x1 > x0 else -1, y=366)
    a.go(first + 10, last - 14, x0, x1, "slide", y=366)
    a.hold(last - 14, last, ("lie_crawl", {"neck": -30}), x1, 1 if x1 > x0 else -1, y=366)
    g = s.actor(GUARD, 0.95, 640)
    g.tool(first, last, "rifle")
    if x1 > x0:
        g.go(first, first + 180, 1300, 940, "walk")
        g.hold(first + 180, last, ("stand", {"af": 40, "ef": 50}), 940, -1)
    else:
        g.hold(first, first + 120, ("stand", {"af": 40, "ef": 50}), 940, -1)
        g.go(first + 120, last, 940, 1300, "walk")
    return s


def shot_lab_fight(film):
    s = Shot(film, 2760, 3088, "lab_fight", "lab", lambda: sets.lab(True))
    land, drawn = cue("FSLand2", 2760, 3088), cue("GPistolDrawn", 2760, 3088)
    k1, drop, hit3 = cue("SwishKick", 2760, 3088), cue("GPistolDrop", 2760, 3088), cue("MeleeHit3", 2760, 3088)
    punches = cues("SwishPunch", 2760, 3088)
    blocked = cues("MeleeBlocked", 2760, 3088)
    hits2 = cues("MeleeHit2", 2760, 3088)
    k2 = cues("SwishKick", 2900, 3088)[0]
    f1, f2 = cue("BFall1", 2760, 3088), cue("BFall2", 2760, 3088)
    lab_grille(s, land)
    a = s.actor(AGENT, 1.3)
    g = s.actor(GUARD2, 1.3)
    a.go(2760, land - 16, 100, 360, "slide", y=128)
    a.keys([(land - 16, "lie_crawl", 360, 128), (land - 10, ("hang", {}), 370, 240), (land, "crouch", 370, None),
            (drawn, "ready", 380, None), (k1 - 4, "ready", 420, None), (k1, "kick", 440, None),
            (drop, "ready", 440, None), (hit3, "punch", 460, None), (hit3 + 10, "ready", 450, None)])
    g.hold(2760, land, ("stand", {}), 700, -1)
    g.keys([(land, "stand", 700, None, -1), (drawn, "aim", 640, None, -1), (k1, "aim", 640, None, -1),
            (drop, ("hit_back", {"af": 150}), 650, None, -1), (hit3, "hit_back", 660, None, -1),
            (hit3 + 12, "ready", 640, None, -1)])
    g.tool(drawn, drop, "pistol")
    # The pistol flies off and lands.
    pistol = [rect(-12, -3, 24, 6, STREET), rect(-12, -3, 6, 12, STREET)]
    px, py = g.point(drop, "hand_f")
    s.piece(FRONT, "infil_pistol_loose", pistol, px, py, drop, 3088,
            keys=[(drop, {"x": px, "y": py, "rotation": 0}), (drop + 8, {"x": px + 90, "y": py - 60, "rotation": 300}),
                  (drop + 18, {"x": px + 180, "y": 496, "rotation": 540}, False)])
    # The exchange: the guard's punches blocked, the agent's land.
    ak, gk = [], []
    x_a, x_g = 450, 640
    for i, p in enumerate(punches):
        if i < 2:   # the guard swings, the agent blocks
            gk += [(p - 6, "wind", x_g, None, -1), (p, "punch", x_g - 14, None, -1), (p + 6, "ready", x_g, None, -1)]
            ak += [(p - 2, "ready", x_a, None), (blocked[i], "block", x_a - 8, None), (blocked[i] + 5, "ready", x_a,
                                                                                       None)]
        elif i == 2:
            ak += [(p - 6, "wind", x_a, None), (p, "punch", x_a + 20, None), (p + 8, "ready", x_a + 10, None)]
            gk += [(p - 2, "ready", x_g, None, -1), (hits2[0], ("hit_back", {"neck": -40}), x_g + 14, None, -1),
                   (hits2[0] + 10, "ready", x_g + 6, None, -1)]
            x_g += 6
        else:
            ak += [(p - 6, "wind", x_a + 30, None), (p, "punch", x_a + 60, None), (k2, "kick", x_a + 60, None),
                   (hits2[-1] + 2, "ready", x_a + 60, None)]
            gk += [(p - 2, "ready", x_g - 30, None, -1), (hit3 + 0, "ready", x_g - 30, None, -1)]
    # Circling between the second exchange and the last.
    ak.insert(len(ak) - 4, (2905, "ready", x_a - 20, None))
    ak.insert(len(ak) - 4, (2938, "ready", x_a + 10, None))
    gk.insert(len(gk) - 2, (2920, "ready", x_g + 20, None, -1))
    gk.insert(len(gk) - 2, (2950, "ready", x_g - 20, None, -1))
    a.keys(sorted(ak, key=lambda k: k[0]))
    hits3 = cues("MeleeHit3", 2960, 3088)
    gk2 = sorted(gk, key=lambda k: k[0])
    gk2 = [k for k in gk2 if k[0] < hits3[0]]
    gk2 += [(hits3[0], ("hit_back", {"neck": -40}), x_g - 10, None, -1), (hits2[-1], ("hit_back", {"lean": -40}),
                                                                           x_g, None, -1)]
    g.keys(gk2)
    fall(g, f1 - 20, f1, back=True, shift=20, end=f2 - 1)
    gx = g.state(f1)[1]
    g.keys([(f2 - 1, "lie_back", gx, FLOOR - LIE, -1), (f2, ("lie_back", {"neck": 20, "hf": 10}), gx + 6,
                                                          FLOOR - LIE, -1)])
    dead(g, f2 + 1, 3088, gx + 6, -1)
    s.dust(f1, gx - 20, 500)
    for f in cues(("MeleeHit", "MeleeBlocked"), 2760, 3088):
        s.sparks(f, *g.point(f, "head"), n=4)
    a.go(cues("FSWalk4", 3030, 3088)[0] - 4, 3080, x_a + 60, 980, "walk")
    a.keys([(3080, "stand", 980, None), (3088, ("stand", {"neck": -20}), 982, None)])
    s.items.append((BACK, len(s.items), {"symbol": "infil_deadbody_multiple_stage2_19", "name": "deadbodies",
                                         "from": 2761, "to": 3088, "x": 880, "y": 0}))
    return s


def shot_lab_door(film):
    s = Shot(film, 3089, 3436, "lab_door", "lab_corridor", sets.lab_corridor)
    press, green = cue("DoorButton", 3089, 3436), cue("LabDoorGreen", 3089, 3436)
    o1, e1 = cue("LabDoorOpen", 3089, 3200), cue("LabDoorEnd", 3089, 3300)
    o2, e2, red = cue("LabDoorOpen", 3300, 3436), cue("LabDoorEnd", 3300, 3436), cue("LabDoorRed", 3089, 3436)
    slide_door(s, "infil_bulkhead_a", 330, 202, o1, o1 + 30, e1 - 24, e1)
    slide_door(s, "infil_bulkhead_b", 850, 202, o2 - 2, o2 + 26, e2 - 24, e2)
    s.piece(FORE, "infil_ceiling", sets.ceiling_band(), 0, 0)
    lamp(s, "infil_lamp_red", 286, 330, DANGER, 3089, green - 1)
    lamp(s, "infil_lamp_green", 286, 330, POSITIVE, green, 3436)
    lamp(s, "infil_lamp_green", 806, 330, POSITIVE, 3089, red - 1)
    lamp(s, "infil_lamp_red", 806, 330, DANGER, red, 3436)
    a = s.actor(AGENT, 1.3)
    a.go(3089, press - 14, -60, 240, "walk")
    a.keys([(press - 14, "stand", 240, None), (press, "press", 244, None), (green + 8, "stand", 240, None)])
    a.hold(green + 8, o1 + 20, ("stand", {"neck": -10}), 240)
    a.go(o1 + 20, e1 - 26, 240, 420, "sneak")
    a.go(e1 - 26, o2 + 6, 420, 780, "walk")
    a.go(o2 + 6, e2 - 26, 780, 960, "walk")
    a.keys([(e2 - 26, "stand", 960, None), (red, ("stand", {"neck": -10}), 964, None, -1), (3436, "stand", 966,
                                                                                             None, -1)])
    return s


def shot_lab_gas(film):
    first, last = 3437, 4407
    s = Shot(film, first, last, "lab_gas", "lab_gas", sets.lab_gas_room)
    land = cue("FSLand2", first, last)
    lab_grille(s, land)
    hits = cues("GasTubeHit", first, last)
    spurt, spray = cue("GasTubeSpurt", first, last), cue("GasTubeSpray", first, last)
    drawn, drop = cue("GPistolDrawn", first, last), cue("GPistolDrop", first, last)
    tubes = (700, 790, 880)
    # The tubes crack where they are hit and spray.
    crack = [line([-14, -20, 2, 0, -8, 14, 10, 30], LIGHT, 2), line([2, 0, 16, -6], LIGHT, 1.5)]
    for f, x in zip(hits, tubes):
        s.piece(FRONT, "infil_tube_crack", crack, x, 380, f)
        s.sparks(f, x, 380, n=4)
    for x, a0 in zip(tubes, (spurt, spurt + 6, spray)):
        s.jet(a0, last, x + 20, 380, -160 if x < 800 else 200)
    s.gas(spurt, last, 760, 360, 2.4, seed=5, n=3)
    s.gas(spray, last, 520, 380, 2.2, seed=6, n=2)
    # The agent: from the duct, down, through the lab, to the tubes and out.
    a = s.actor(AGENT, 1.3)
    a.go(first, land - 16, 0, 360, "slide", y=128)
    a.keys([(land - 16, "lie_crawl", 360, 128), (land - 8, "hang", 370, 250), (land, "crouch", 370, None),
            (land + 30, "crouch", 360, None)])
    a.go(land + 30, 3611, 360, 200, "sneak")
    a.hold(3611, 3680, "crouch", 150, 1)
    a.go(3680, 3760, 150, 420, "sneak")
    a.keys([(3760, "crouch", 420, None), (3790, "stand", 470, None), (3796, "punch", 520, None),
            (3801, "ready", 560, None)])
    ak = []
    for f, x in zip(hits, tubes):
        ak += [(f - 5, "wind", x - 70, None), (f, "punch", x - 56, None), (f + 4, "ready", x - 60, None)]
    a.keys([(3801, "ready", 560, None)] + ak + [(spray, "ready", 860, None), (spray + 20, "stand", 860, None, -1)])
    a.hold(spray + 20, 4130, ("stand", {"neck": 6}), 860, -1)
    a.go(4130, 4160, 860, 1000, "walk")
    a.keys([(4160, "stand", 1000, None), (4168, "crouch", 1010, None), (cue("FSLand1", first, last), "crouch", 1030,
                                                                        None),
            (4200, "stand", 1040, None)])
    a.go(4200, 4300, 1040, 1180, "sneak")
    a.go(4300, 4400, 1180, 1420, "walk")
    # The guard at the door, his pistol, then the gas.
    g = s.actor(GUARD, 1.3)
    g.tool(drawn, drop, "pistol")
    g.go(3744, 3784, -250, 60, "walk")
    g.keys([(3784, "stand", 60, None), (3790, "aim", 70, None), (cue("VoxSuprised1", first, last), "aim", 80, None),
            (cue("VoxChokeStart", first, last), "choked", 90, None), (drop, ("choked", {"af": 150}), 100, None)])
    fall(g, cue("VoxChoke1", 3900, last), cue("BFall1", 3900, 3990), back=False, shift=30)
    # Two scientists choke at their benches and fall.
    for i, (x, thud) in enumerate(zip((540, 650), cues("BFall1", 4100, 4200))):
        sc = s.actor(SCIENTIST, 1.2)
        sc.hold(first, 3870, ("press", {"neck": 8}), x, -1 if i else 1)
        k = [(3870, "press", x, None, -1 if i else 1)]
        for n, f in enumerate(cues("VoxChoke", 4000, 4100)):
            k.append((f, ("choked", {"lean": -10 + 12 * ((n + i) % 2)}), x + 6 * ((n + i) % 2), None, -1 if i else 1))
        sc.keys(k)
        fall(sc, thud - 30, thud, back=i == 0, shift=26)
        s.dust(thud, x, 500)
    s.dust(cue("BFall1", 3900, 3990), 120, 500)
    return s


def shot_security(film, first, last, beat, outcome):
    """The security room: the operator at the console, two guards coming in;
    `outcome` tells the rest (the quick-time, the room cleared, the agent shot)."""
    s = Shot(film, first, last, beat, "security", sets.security_room)
    s.piece(FORE, "infil_console", sets.security_fore(), 0, 0)
    for i in range(5):
        blink(s, "infil_monitor_flicker", [rect(0, 0, 96, 62, STEEL, alpha=0.25)], 120 + i * 106, 200 + (i % 3) * 72,
              [(first + 7 + i * 31, first + 11 + i * 31), (first + 140 + i * 23, first + 143 + i * 23)])
    # A scan line running down one screen, over and over.
    scan = []
    for f in range(first, last + 1, 25):
        scan += [(f, {"y": 274}), (f + 24, {"y": 326}, False)]
    s.piece(BACK, "infil_monitor_scan", [rect(0, 0, 96, 3, LIGHT, alpha=0.5)], 332, 274, keys=scan)
    a = s.actor(AGENT, 1.3)
    ga, gb = s.actor(GUARD, 1.3), s.actor(GUARD2, 1.3)
    ga.tool(first, last, "pistol")
    gb.tool(first, last, "rifle")
    if outcome == "quick":
        op_ = None
        s.items.append((BACK, len(s.items), {"symbol": "infil_pistol_guard_15", "name": "pistol_guard",
                                             "from": 4409, "to": 4750, "x": 420, "y": 500}))
        opened = cue("LabDoorOpen", first, last)
        door = [rect(0, 0, 150, 250, "#2b3644"), rect(0, 0, 150, 250, "none", stroke=METAL_DARK, strokeWidth=3)]
        s.piece(BACK, "infil_security_door", door, 1010, 250, keys=[(first, {"scaleX": 1}, False),
                                                                   (opened, {"scaleX": 1}),
                                                                   (opened + 10, {"scaleX": 0.1}, False),
                                                                   (cue("LabDoorMid", 4600, last), {"scaleX": 0.1}),
                                                                   (cue("LabDoorMid", 4600, last) + 12, {"scaleX": 1},
                                                                    False)])
        a.go(first, first + 120, -120, 120, "sneak")
        a.hold(first + 120, 4600, "crouch", 120)
        sting = cue("SloMoSting", first, last)
        # Up from behind the console's end, clear of it, to aim.
        a.keys([(4600, "crouch", 120, None), (sting, "aim_crouch", 60, None), (4700, "aim", 44, None),
                (last, ("aim", {"af": 84}), 40, None)])
        a.tool(sting - 10, last, "pistol")
        ga.go(opened + 4, opened + 40, 1090, 760, "walk")
        ga.keys([(opened + 40, "stand", 760, None, -1), (sting, ("stand", {"neck": 14}), 762, None, -1),
                 (4700, ("aim", {"af": 40}), 764, None, -1), (last, ("aim", {"af": 60}), 765, None, -1)])
        gb.go(opened + 12, opened + 44, 1140, 900, "walk")
        gb.keys([(opened + 44, "stand", 900, None, -1), (cue("GRifleDrawn", first, last), ("stand", {"af": 60}), 902,
                                                                                          None, -1),
                 (4700, ("aim", {"af": 50}), 904, None, -1), (last, ("aim", {"af": 70}), 905, None, -1)])
        return s
    op_ = s.actor(GUARD2, 1.3)
    op_.hold(first, last if outcome == "down" else cue("Headshot", 4760, 4766), "sit", 420, 1, y=FLOOR - 52)
    a.tool(first, last, "pistol")
    if outcome == "clear":
        shots_ = cues("SPistol", first, last)
        heads = cues("Headshot", first, last)
        a.keys([(first, "aim", 40, None), (heads[-1] + 2, "aim", 46, None), (cue("FSRun2", first, last), "ready",
                                                                             150, None),
                (cue("SPistolTwirl1", first, last), ("stand", {"af": 60, "ef": 90}), 300, None),
                (cue("SPistolHolster", first, last), "stand", 330, None), (last, ("stand", {"neck": 10}), 340, None)])
        s.shots(a, shots_)
        ga.hold(first, heads[0] - 1, ("aim", {"af": 60}), 765, -1)
        gb.hold(first, heads[1] - 1, ("aim", {"af": 70}), 905, -1)
        fall(ga, heads[0], cue("BFall2", first, last), back=True, shift=30)
        fall(gb, heads[1], cue("BFall3", first, last), back=True, shift=30)
        fall(op_, heads[2], cue("BodySlide", 4800, last), back=False, shift=40)
        for f, who in zip(heads, (ga, gb, op_, gb)):
            s.hit(f, *who.point(f, "head"))
        s.dust(cue("BFall2", first, last), 740, 500)
        s.dust(cue("BFall3", first, last), 880, 500)
        return s
    # The agent shot down: the rifle's burst, the hits, the fall.
    burst = list(range(first, cue("GRifleBurstEnd", first, last) + 1, 3))
    heads = cues("Headshot", first, last)
    ga.hold(first, last, ("aim", {"af": 60}), 765, -1)
    gb.hold(first, burst[-1] + 6, ("aim", {"af": 86, "ef": 0}), 905, -1)
    gb.keys([(burst[-1] + 6, ("aim", {"af": 86, "ef": 0}), 905, None, -1), (burst[-1] + 40, ("stand", {"af": 50}), 900,
                                                                          None, -1)])
    gb.go(burst[-1] + 40, cue("BodySlide", 5830, last) - 2, 900, 110, "walk")
    gb.keys([(cue("BodySlide", 5830, last) - 2, "ready", 110, None, -1), (cue("BodySlide", 5830, last) + 2, "kick", 90,
                                                                         None, -1),
             (cue("BFall1", 5830, last) + 6, "stand", 100, None, -1)])
    gb.hold(cue("BFall1", 5830, last) + 6, last, ("stand", {"af": 70, "ef": 60}), 100, -1)
    s.shots(gb, burst, 1.1)
    a.hold(first, heads[0], "aim", 40)
    ak = [(heads[0], "aim", 40, None)]
    for i, f in enumerate(heads):
        ak.append((f, ("hit_back", {"lean": -20 - 8 * i}), 34 - 10 * i, None))
        s.hit(f, *a.point(f, "neck") if i else a.point(heads[0], "head"))
    a.keys(ak)
    fall(a, heads[-1] + 1, cue("BFall3", first, last), back=True, shift=40, end=cue("BodySlide", 5830, last))
    ax = a.state(cue("BFall3", first, last))[1]
    a.keys([(cue("BodySlide", 5830, last), "lie_back", ax, FLOOR - LIE), (cue("BFall1", 5830, last), "lie_back",
                                                                          ax - 40, FLOOR - LIE)])
    dead(a, cue("BFall1", 5830, last) + 1, last, ax - 40)
    a.tools = [(first, cue("GPistolDrop", first, last) - 1, "pistol")]
    s.dust(cue("BFall3", first, last), ax, 500)
    return s


def shot_elevator(film):
    first, last = 4831, 5499
    s = Shot(film, first, last, "elevator", "elevator_hall", sets.elevator_hall)
    press, green = cue("DoorButton", first, last), cue("LabDoorGreen", first, last)
    op, slid = cue("ElevatorOpen", first, last), cue("ElevatorSlide", first, last)
    close, shut = cues("ElevatorSlide", first, last)[-1], cue("ElevatorShut", first, last)
    elevator_doors(s, 700, 180, 250, [(first, 0), (op, 0), (slid, 1), (close, 1), (close + 30, 0)])
    lamp(s, "infil_lamp_red", 920, 376, DANGER, first, green - 1)
    lamp(s, "infil_lamp_green", 920, 376, POSITIVE, green, last)
    for i, f in enumerate(range(shut, last, 14)):
        lamp(s, "infil_floor_lamp", 755 + (i % 5) * 18, 202, AMBER, f, min(last, f + 13), 5)
    # A guard asleep on his chair, passed on tiptoe.
    g = s.actor(GUARD, 1.3)
    g.tool(first, last, "rifle")
    g.keys([(first + i * 60, ("sit", {"neck": 30 + (10 if i % 2 else 0), "lean": -6}), 300, FLOOR - 52)
            for i in range((last - first) // 60)] + [(last, ("sit", {"neck": 36}), 300, FLOOR - 52)])
    s.piece(BACK, "infil_chair", sets.chair(300), 0, 0)
    a = s.actor(AGENT, 1.3)
    a.tool(first, cue("SPistolHolster", first, last), "pistol")
    sn = cues("FSSneak", first, last)
    a.hold(first, sn[0] - 6, ("stand", {"af": 60, "ef": 80}), -40)
    a.go(sn[0] - 6, sn[-1] + 10, -40, 640, "sneak")
    a.go(sn[-1] + 10, press - 4, 640, 870, "walk")
    a.keys([(press - 4, "stand", 870, None), (press, "press", 874, None), (green + 6, "stand", 870, None)])
    a.hold(green + 6, slid + 6, "stand", 870)
    a.go(slid + 6, 5300, 870, 790, "walk", facing=-1)
    a.keys([(5300, "stand", 790, None, -1), (5312, "stand", 790, None, 1)])
    a.hold(5313, last, "stand", 790, 1)
    return s


def shot_jaywalk(film):
    first, last = 5500, 5766
    s = Shot(film, first, last, "jaywalk", "lobby", sets.lobby)
    elevator_doors(s, 40, 200, 250, [(first, 1)])
    alarm = cue("Alarm", first, last)
    s.beacon(alarm, last, 640, 170)
    a = s.actor(AGENT, 1.3)
    a.tool(first, last, "pistol")
    twirls = cues("SPistolTwirl", first, last)
    a.go(first, 5720, 140, 640, "walk")
    for f in twirls:
        x, y = a.point(f, "hand_f")
        s.piece(FX, "infil_twirl", [line([-10, -10, 10, 10], STEEL, 2), line([-10, 10, 10, -10], STEEL, 2)], x, y, f,
                f + 5, keys=[(f, {"rotation": 0}), (f + 5, {"rotation": 180})])
    a.keys([(5720, "stand", 640, None), (5734, "hands_up", 640, None), (last, "hands_up", 636, None)])
    # Two workers, frightened.
    for i, (x, f) in enumerate(zip((860, 980), cues("VoxScared", first, last))):
        w = s.actor(WORKER if i == 0 else SCIENTIST, 1.25)
        w.hold(first, f - 4, "stand", x, -1)
        w.keys([(f - 4, "stand", x, None, -1), (f + 6, "cower", x + 20, None, -1)])
        w.hold(f + 7, last, "cower", x + 20, -1, breathe=2.5)
    # The guards run in and aim.
    for i, (x, L) in enumerate(((820, GUARD), (1000, GUARD2))):
        g = s.actor(L, 1.3)
        g.tool(first, last, "rifle")
        g.hold(first, alarm + 20 + i * 10, "stand", 1400, -1)
        g.go(alarm + 20 + i * 10, alarm + 70 + i * 10, 1400, x, "run", facing=-1)
        g.keys([(alarm + 70 + i * 10, "ready", x, None, -1), (alarm + 80 + i * 10, ("aim", {"af": 88}), x, None, -1)])
        g.hold(alarm + 81 + i * 10, last, ("aim", {"af": 88}), x, -1)
    return s


def shot_top_floor(film):
    first, last = 5895, 6800
    s = Shot(film, first, last, "top_floor", "lobby", sets.lobby)
    lights = cues("ElevatorLight", first, last)
    op, slides = cue("ElevatorOpen", first, last), cues("ElevatorSlide", first, last)
    elevator_doors(s, 40, 200, 250, [(first, 0), (op, 0), (op + 24, 1), (slides[-1], 1), (slides[-1] + 30, 0)])
    # The floor indicator's five lamps, climbing with the light's cues.
    for i, f in enumerate(lights):
        step = round(i * 4 / (len(lights) - 1))
        lamp(s, "infil_floor_lamp", 105 + step * 18, 202, AMBER if i < len(lights) - 1 else POSITIVE, f,
             lights[i + 1] - 1 if i + 1 < len(lights) else last, 5)
    a = s.actor(AGENT, 1.3)
    a.tool(first, last, "pistol")
    a.hold(first, op, ("crouch", {"af": 80, "ef": 20}), 150)
    qb, qc = 6297, 6465
    a.keys([(op + 10, ("aim_crouch", {}), 160, None), (6228, "aim", 260, None), (6247, "aim", 380, None),
            (qb, "aim", 410, None), (6358, ("aim", {"af": 84}), 410, None), (6400, "aim", 420, None),
            (qc, ("aim", {"af": 86}), 430, None), (6563, "aim", 430, None), (6600, "aim", 434, None),
            (cue("FSRun3", 6600, last), "ready", 450, None), (6700, "stand", 560, None),
            (6790, ("stand", {"neck": -10}), 560, None, -1), (last, "stand", 560, None, -1)])
    s.flash(6357, *a.muzzle(6357))
    s.shots(a, [6568, 6576], 1.0)
    # Guard A (the first quick-time), then B and C (the second).
    ga = s.actor(GUARD, 1.3)
    ga.tool(first, last, "rifle")
    ga.hold(first, 6200, ("stand", {"af": 60, "ef": 60}), 760, -1)
    ga.keys([(6200, ("stand", {"af": 60, "ef": 60}), 760, None, -1), (6268, ("aim", {"af": 70}), 760, None, -1),
             (6356, ("aim", {"af": 84}), 760, None, -1)])
    fall(ga, 6358, 6380, back=True, shift=40)
    s.hit(6358, *ga.point(6358, "head"))
    s.dust(6380, 740, 500)
    s.beacon(cue("RedGlow", first, last), last, 640, 165, 6.0)
    whip = cue("WhipSting", first, last)
    for i, (x, L, fall_f) in enumerate(((790, GUARD2, cue("BFall2", 6600, last)), (910, GUARD,
                                                                                  cues("BFall2", 6600, last)[-1]))):
        g = s.actor(L, 1.3)
        g.tool(first, last, "rifle" if i else "pistol")
        g.hold(first, whip - 10, "stand", 1400, -1)
        g.keys([(whip - 10, "run", 1300, None, -1), (whip + 6, "leap", x + 60, 380, -1), (whip + 16, "crouch", x,
                                                                                          None, -1),
                (6470, ("aim", {"af": 40}), x - 30, None, -1), (6562, ("aim", {"af": 80}), x - 30, None, -1)])
        hit = 6568 + i * 8
        s.hit(hit + 1, *g.point(hit, "head"))
        fall(g, hit + 1, fall_f, back=True, shift=40)
        s.dust(fall_f, x - 60, 500)
    return s


def shot_run_to_boss(film):
    first, last = 6801, 7017
    s = Shot(film, first, last, "run_to_boss", "corridor", sets.top_corridor)
    s.piece(BACK, "infil_boss_door", [rect(-6, 220, 130, 280, sets.WOOD), rect(56, 220, 4, 280, sets.WOOD_DARK),
                                      ell(40, 360, 8, 8, BRASS), ell(72, 360, 8, 8, BRASS),
                                      rect(-20, 200, 158, 20, sets.WOOD_DARK)], 0, 0)
    a = s.actor(AGENT, 1.3)
    a.tool(first, last, "pistol")
    a.hold(first, 6830, ("stand", {"neck": -6}), 1060, -1)
    a.go(6830, 6960, 1060, 220, "run")
    a.go(6960, 7010, 220, 140, "sneak")
    a.hold(7010, last, ("aim", {"af": 60}), 140, -1)
    return s


def shot_elevator_ambush(film):
    first, last = 7018, 7250
    s = Shot(film, first, last, "elevator_ambush", "lobby", sets.lobby)
    elevator_doors(s, 40, 200, 250, [(first, 0.3), (first + 12, 1)])
    burst = cues("GRifleBurst", first, last)
    flashes = sorted(set(burst + [f + 4 for f in burst if f != burst[-1]]))
    lights = cue("LightsOn", first, last)
    s.piece(OVER, "infil_lights_on", [rect(sets.X0, sets.Y0, sets.W, sets.H, GLOW)], 0, 0, lights, last,
            keys=[(lights, {"alpha": 0.45}), (lights + 8, {"alpha": 0.12}, False)])
    g = s.actor(GUARD, 1.3)
    g.tool(first, last, "rifle")
    g.keys([(first, ("stand", {"af": 50}), 760, None, -1), (first + 12, ("aim", {"af": 88, "ef": 0}), 760, None, -1),
            (last, ("aim", {"af": 88, "ef": 0}), 762, None, -1)])
    s.shots(g, flashes, 1.1)
    a = s.actor(AGENT, 1.3)
    a.tool(first, burst[1], "pistol")
    a.hold(first, burst[0], ("stand", {"af": 30}), 150)
    ak = [(burst[0], "stand", 150, None)]
    for i, f in enumerate(burst[:4]):
        ak.append((f + 2, ("hit_back", {"lean": -20 - 6 * i}), 146 - 6 * i, None))
        s.hit(f + 2, *a.point(burst[0], "neck"))
    a.keys(ak)
    fall(a, burst[4], burst[-1], back=True, shift=30)
    s.dust(burst[-1], 100, 500)
    s.beacon(lights + 20, last, 640, 165, 6.0)
    return s


def shot_topfloor_ambush(film):
    first, last = 7251, 7438
    s = Shot(film, first, last, "topfloor_ambush", "lobby", sets.lobby)
    s.beacon(first, last, 640, 165, 6.0)
    start, end_ = cue("GRifleBurstStart", first, last), cue("GRifleBurstEnd", first, last)
    heads = cues("Headshot", first, last)
    a = s.actor(AGENT, 1.3)
    a.tool(first, cue("GPistolDrop", first, last) - 1, "pistol")
    a.hold(first, heads[0], ("aim", {"af": 86}), 360)
    ak = [(heads[0], "aim", 360, None)]
    for i, f in enumerate(heads):
        ak.append((f, ("hit_back", {"lean": -18 - 6 * i}), 352 - 8 * i, None))
        s.hit(f, *a.point(heads[0], "head" if i == 0 else "neck"))
    a.keys(ak)
    fall(a, heads[-1] + 2, cue("BFall2", first, last), back=True, shift=34)
    s.dust(cue("BFall2", first, last), 300, 500)
    for i, (x, L) in enumerate(((760, GUARD2), (900, GUARD))):
        g = s.actor(L, 1.3)
        g.tool(first, last, "rifle")
        g.hold(first, last, ("aim", {"af": 88, "ef": 0}), x, -1)
        s.shots(g, list(range(start + i, end_ + 1, 4)), 1.1)
    return s


def boss_office_shot(film, first, last, beat, door=1.0):
    """A shot in the boss's office: its desk in front, the vault door shut
    (or swung open, door -0.35)."""
    s = Shot(film, first, last, beat, "boss_office", sets.boss_office)
    s.piece(FRONT, "infil_boss_desk", sets.boss_desk(), 0, 0)
    if door is not None:
        s.piece(BACK, "infil_vault_door", sets.vault_door(), 800, 330, scaleX=door)
    if door == 1.0:
        for i, (x, y) in enumerate(LOCKS):
            s.piece(BACK, "infil_lock_dial", sets.lock_dial(), x, y, scaleX=1 if i == 0 else 0.6,
                    scaleY=1 if i == 0 else 0.6)
    return s


# The vault's three locks on its door: the wheel, then the two small dials.
LOCKS = ((930, 330), (880, 270), (980, 270))


def shot_boss_floor(film):
    first, last = 7439, 7869
    s = boss_office_shot(film, first, last, "boss_floor")
    scuffle = cue("BodyScuffle", first, last)
    punch, grab, leap = cue("SwishPunch", first, last), cue("GrabBody", first, last), cue("ZiplineLongLeap", first, last)
    bg = s.actor(GUARD2, 1.3)
    bg.tool(first, last, "pistol")
    bg.hold(first, scuffle - 8, ("stand", {"af": 10}), 1000, -1)
    bg.keys([(scuffle - 8, "stand", 1000, None, -1), (scuffle, "choked", 1006, None, -1),
             (scuffle + 24, ("kneel", {"neck": 40}), 1010, None, -1)])
    fall(bg, scuffle + 26, scuffle + 44, back=False, shift=40)
    boss = s.actor(BOSS, 1.3)
    boss.hold(first, cue("SPistolHolster", first, last), ("sit", {"af": 70, "ef": 60}), 560, 1, y=FLOOR - 52)
    boss.keys([(cue("SPistolHolster", first, last), ("sit", {"af": 70}), 560, FLOOR - 52),
               (punch - 6, ("stand", {"af": 70, "ef": 40}), 570, None, 1), (punch + 2, ("hit_back", {}), 560,
                                                                            None, 1),
               (grab, ("choked", {}), 540, None, 1), (leap + 10, ("choked", {}), 320, None, 1),
               (last, ("choked", {"lean": -10}), 300, None, 1)])
    a = s.actor(AGENT, 1.3)
    a.tool(first, cue("SPistolHolster", first, last), "pistol")
    a.go(first, scuffle - 30, 1300, 1050, "walk", facing=-1)
    a.keys([(scuffle - 30, "stand", 1050, None, -1), (scuffle - 8, "crouch", 1040, None, -1),
            (scuffle, "choke", 1050, None, -1), (scuffle + 30, "grab", 1050, None, -1)])
    a.go(scuffle + 44, cue("FSRun2", first, last), 1050, 780, "walk", facing=-1)
    a.keys([(cue("FSRun2", first, last), "run", 780, None, -1), (punch, "punch", 700, None, -1),
            (grab, "grab", 690, None, -1), (leap, "leap", 560, 330, -1), (leap + 10, "grab", 380, None, -1),
            (last, "grab", 360, None, -1)])
    return s


def shot_vault_fight(film):
    first, last = 7870, 8080
    s = boss_office_shot(film, first, last, "vault_fight")
    leap, k1 = cue("ZiplineLeap", first, last), cue("SwishKick", first, last)
    f1, f3 = cue("BFall1", first, last), cue("BFall3", first, last)
    drawn, k2, hit, f_last = (cue("GPistolDrawn", first, last), cues("SwishKick", first, last)[-1],
                              cue("MeleeHit3", first, last), cues("BFall2", 8000, last)[0])
    boss = s.actor(BOSS, 1.3)
    boss.keys([(first, ("choked", {}), 300, None, 1), (first + 20, "cower", 300, None, 1)])
    boss.hold(first + 21, last, "cower", 300, 1, breathe=2)
    g1, g2 = s.actor(GUARD, 1.3), s.actor(GUARD2, 1.3)
    g1.go(first, leap, 1300, 1000, "run", facing=-1)
    g1.keys([(leap, "ready", 1000, None, -1), (k1, "ready", 980, None, -1), (k1 + 3, "hit_back", 990, None, -1)])
    fall(g1, k1 + 4, f1, back=True, shift=40, end=f3 - 1)
    gx = g1.state(f1)[1]
    g1.keys([(f1 + 1, "lie_back", gx, FLOOR - LIE, -1), (cue("BFall2", first, last), ("lie_back", {"hf": 20}),
                                                         gx + 8, FLOOR - LIE - 6, -1),
             (f3, "lie_back", gx + 14, FLOOR - LIE, -1)])
    dead(g1, f3 + 1, last, gx + 14, -1)
    g2.tool(drawn, k2, "pistol")
    g2.go(first + 20, 7990, 1400, 1120, "run", facing=-1)
    g2.keys([(7990, "ready", 1120, None, -1), (7998, "hit_back", 1130, None, -1),
             (cue("BFall1", 7990, last), "lie_back", 1150, FLOOR - LIE, -1), (drawn - 6, "kneel", 1130, None, -1),
             (drawn, ("aim_crouch", {}), 1120, None, -1), (k2, ("aim", {"af": 130}), 1110, None, -1),
             (hit, "hit_back", 1120, None, -1)])
    fall(g2, hit + 1, f_last, back=True, shift=30)
    s.sparks(hit, *g2.point(hit, "head"), n=4)
    s.dust(f1, gx, 500)
    s.dust(f_last, 1150, 500)
    a = s.actor(AGENT, 1.3)
    a.keys([(first, "grab", 360, None, -1), (first + 12, "stand", 400, None, 1), (leap - 6, "crouch", 700, None, 1),
            (leap + 8, "leap", 860, 380, 1), (k1 - 4, "ready", 920, None, 1), (k1, "kick", 930, None, 1),
            (k1 + 10, "ready", 930, None, 1), (7990, "ready", 980, None, 1), (7998, "punch", 1010, None, 1),
            (k2 - 6, "ready", 1030, None, 1), (k2, "kick", 1040, None, 1), (hit, "punch", 1060, None, 1),
            (hit + 10, "ready", 1040, None, 1)])
    a.go(hit + 14, last - 8, 1040, 760, "walk")
    a.hold(last - 8, last, ("stand", {"neck": -10}), 760, 1)
    return s


def shot_vault_open(film):
    first, last = 8081, 8675
    s = boss_office_shot(film, first, last, "vault_open", door=None)
    locks = cues("BossLock", first, last)
    opened = cue("DoorStealthStart", first, last)
    s.piece(BACK, "infil_vault_door", sets.vault_door(), 800, 330,
            keys=[(first, {"scaleX": 1}, False), (opened, {"scaleX": 1}), (opened + 30, {"scaleX": -0.35}, False)])
    for i, (f, (x, y)) in enumerate(zip(locks, LOCKS)):
        keys = [(first, {"rotation": 0}, False), (f - 24, {"rotation": 0}), (f, {"rotation": 180 + 90 * i}, False)]
        s.piece(BACK, "infil_lock_dial", sets.lock_dial(), x, y, first, opened - 1, keys=keys,
                scaleX=1 if i == 0 else 0.6, scaleY=1 if i == 0 else 0.6)
        lamp(s, "infil_lamp_green", x, y - 40 if i == 0 else y - 28, POSITIVE, f, opened - 1, 4)
    # The camera on the wall, shot out.
    shot2 = cue("SPistol", first, last)
    cam = [rect(-30, -10, 44, 20, METAL), rect(14, -6, 8, 12, STREET), rect(-34, -16, 6, 30, METAL_DARK),
           ell(16, -3, 6, 6, DANGER)]
    s.piece(BACK, "infil_wall_camera", cam, 1110, 170, keys=[(first, {"rotation": 20}, False), (shot2, {"rotation": 20}),
                                                           (shot2 + 6, {"rotation": 80}, False)])
    s.sparks(shot2, 1110, 170)
    a = s.actor(AGENT, 1.3)
    a.tool(first, last, "pistol")
    boss = s.actor(BOSS, 1.3)
    grab = cue("GrabBody", first, last)
    a.keys([(first, ("aim", {"af": 120}), 760, None, 1), (grab - 6, "stand", 700, None, -1), (grab, "grab", 380, None, -1),
            (8160, "grab", 380, None, -1), (8250, ("aim", {"af": 60}), 420, None, 1)])
    s.shots(a, [shot2])
    boss.keys([(first, "cower", 300, None, 1), (grab, ("choked", {}), 310, None, 1), (8161, "stand", 320, None, 1),
               (8194, ("stand", {"af": 80, "ef": 80}), 320, None, 1), (8242, ("stand", {"neck": 14}), 330, None, 1)])
    run, scuffle = cue("FSRun3", first, last), cue("BodyScuffle", first, last)
    boss.go(8290, run + 10, 330, 520, "walk")
    boss.keys([(run + 10, "run", 520, None, -1), (scuffle, ("choked", {}), 500, None, -1), (scuffle + 30, "stand", 520,
                                                                                          None, 1)])
    boss.go(8372, 8430, 520, 860, "walk")
    dk = [(8430, "stand", 860, None, 1)]
    for f in locks:
        dk += [(f - 20, "turn_dial", 870, None, 1), (f, ("turn_dial", {"ef": 10, "af": 100}), 870, None, 1),
               (f + 8, "stand", 864, None, 1)]
    dk += [(opened - 6, "lift", 840, None, 1), (opened + 20, "stand", 820, None, -1)]
    boss.keys(dk)
    boss.go(8598, 8612, 820, 930, "walk")
    boss.keys([(8612, "lift", 930, None, 1), (8625, ("lift", {"af": 60}), 920, None, -1)])
    boss.go(8625, 8650, 920, 870, "walk")
    boss.hold(8650, last, ("hands_up", {"af": 100, "ef": 40}), 870, -1)
    boss.tool(8615, last, "case")
    a.keys([(8250, ("aim", {"af": 60}), 420, None, 1), (scuffle - 10, "run", 470, None, 1), (scuffle, "grab", 470,
                                                                                           None, 1),
            (scuffle + 30, "stand", 500, None, 1), (8400, ("aim", {"af": 80}), 740, None, 1),
            (last, "aim", 735, None, 1)])
    return s


def escape(s, t0, boss_alive):
    """The escape of both suitcase branches: over the table, through the
    glass, onto the line (t0: its first cue, the sneak)."""
    walk, kick, swoop, run1 = (cue("FSWalk1", t0, t0 + 40), cue("SwishKick", t0, t0 + 40),
                               cue("ZiplineSwoop", t0, t0 + 60), cue("FSRun2", t0, t0 + 60))
    punch, table = cue("SwishPunch", t0, t0 + 100), cue("TableFSLand", t0, t0 + 100)
    run3, brk, tuck = cue("FSRun4", t0, t0 + 130), cue("GlassBreak", t0, t0 + 130), cue("ZiplineTuck", t0, t0 + 160)
    s.piece(FRONT, "infil_boss_pane", [rect(0, 0, 240, 330, sets.GLASS, alpha=0.18),
                                       line([30, 10, 200, 320], LIGHT, 1, strokeAlpha=0.3)], -60, 165, s.first,
            brk - 1)
    s.shards(brk, 170, 320, n=12, vx=-7, spread=100, seed=11)
    chair = sets.chair(0)
    s.piece(BACK, "infil_office_chair", chair, 700, 0, keys=[(s.first, {"x": 700, "rotation": 0}, False),
                                                           (kick, {"x": 700, "rotation": 0}),
                                                           (kick + 10, {"x": 840, "rotation": 30}, False)])
    a = s.actor(AGENT, 1.3)
    a.tool(s.first, cue("SPistolHolster", t0, t0 + 60), "pistol")
    a.hold(s.first, t0 - 4, ("aim", {"af": 70}), 735, 1)
    a.keys([(t0 - 4, "stand", 735, None, -1), (walk, "stand", 730, None, -1), (kick, "kick", 740, None, 1),
            (swoop, ("stand", {"af": 150}), 760, None, -1), (run1, "run", 740, None, -1)])
    a.go(run1, punch - 6, 740, 760, "run", facing=-1)
    a.floor = 410
    a.keys([(punch - 6, "crouch", 760, FLOOR - 40, -1), (punch, "leap", 720, 330, -1), (table, "crouch", 660, None, -1),
            (run3, "run", 520, None, -1), (brk - 3, "leap", 430, 320, -1), (brk, "leap", 200, 280, -1)])
    line_ = (170, 230, -320, 560)
    h = hip_for(a, "hang", (line_[0] - 40, line_[1] + 24), -1)
    h2 = hip_for(a, "swing", (line_[0] - 170, line_[1] + 100), -1)
    a.keys([(brk, "leap", 200, 280, -1), (tuck, "tuck", h[0], h[1], -1), (tuck + 16, "swing", h2[0], h2[1], -1)])
    rope(s, "infil_line_escape", *line_, first=brk, last=tuck + 25 if boss_alive else None)
    if boss_alive:
        s.piece(BACK, "infil_line_slack", [line([170, 230, 60, 400, -320, 860], STEEL, 2.5)], 0, 0, tuck + 26)
        a.keys([(tuck + 16, "swing", h2[0], h2[1], -1), (tuck + 26, "swing", h2[0] - 20, h2[1] + 10, -1),
                (tuck + 30, "fall", h2[0] - 40, h2[1] + 40, -1), (s.last, ("fall", {"lean": -80}), h2[0] - 120, 900,
                                                                  -1)])
    else:
        h3 = hip_for(a, "swing", (20, 348), -1)
        a.keys([(tuck + 16, "swing", h2[0], h2[1], -1), (s.last, "swing", h3[0], h3[1], -1)])
    follow(s, "infil_trolley", TROLLEY, a, "hand_f", tuck, min(s.last, tuck + 26), dy=-4)
    return a, brk, tuck


def shot_escape_caught(film):
    first, last = 8676, 8936
    s = boss_office_shot(film, first, last, "escape_caught", door=-0.35)
    _, brk, tuck = escape(s, cue("FSSneak1", first, last), True)
    boss = s.actor(BOSS, 1.3)
    boss.tool(first, brk + 20, "case")
    boss.tool(brk + 21, last, "knife")
    boss.hold(first, brk + 10, ("hands_up", {"af": 100, "ef": 40}), 870, -1)
    boss.go(brk + 10, tuck + 10, 870, 260, "run", facing=-1)
    boss.keys([(tuck + 10, "stand", 260, None, -1), (tuck + 20, ("punch", {"af": 120}), 240, None, -1),
               (tuck + 26, ("punch", {"af": 60}), 236, None, -1), (last, ("stand", {"neck": 20}), 240, None, -1)])
    s.sparks(tuck + 26, 170, 232)
    return s


def shot_boss_shot(film):
    first, last = 8937, 9189
    s = boss_office_shot(film, first, last, "boss_shot", door=-0.35)
    shots_, heads = cues("SPistol", first, first + 20), cues("Headshot", first, first + 20)
    a = escape(s, cue("FSSneak1", first, last), False)[0]
    s.shots(a, shots_)
    a.tool(cue("FSSneak1", first, last) + 30, last, "case")
    boss = s.actor(BOSS, 1.3)
    boss.tool(first, heads[0], "case")
    boss.hold(first, heads[0], ("hands_up", {"af": 100, "ef": 40}), 870, -1)
    fall(boss, heads[0], cue("BFall2", first, last), back=True, shift=30)
    for f in heads:
        s.hit(f, *boss.point(heads[0], "head"))
    s.dust(cue("BFall2", first, last), 900, 500)
    return s


def shot_hang_window(film):
    first, last = 9190, 9594
    s = Shot(film, first, last, "hang_window", "facade", sets.facade)
    brk, leap, catch = cue("GlassBreak", first, last), cue("ZiplineLongLeap", first, last), \
        cue("BossCatchTie", first, last)
    rip, surprised, kick = cue("BossRipTie", first, last), cue("VoxSuprised1", first, last), cues("SwishKick", 9400,
                                                                                                last)[0]
    bfall, punch, palm = cue("BossFall", first, last), cues("SwishPunch", 9490, last)[0], cue("FacePalm", first, last)
    s.piece(FRONT, "infil_facade_pane", [rect(0, 0, 420, 220, sets.GLASS, alpha=0.3),
                                         line([40, 20, 300, 200], LIGHT, 1.5, strokeAlpha=0.35)], 340, 90, first,
            brk - 1)
    s.shards(brk, 560, 250, n=14, vx=2, spread=90, frames=60, seed=21)
    boss = s.actor(BOSS, 0.9, 310)
    a = s.actor(AGENT, 0.9, 310)
    boss.keys([(first, ("choked", {}), 520, None, 1), (9250, ("choked", {}), 540, None, 1),
               (cue("SwishKick", first, last), ("hit_back", {}), 620, None, 1), (brk, "stand", 600, None, 1),
               (leap, "stand", 560, None, 1), (catch, ("grab", {"lean": 50, "af": 20, "ef": 10}), 600, None, 1)])
    # The agent out of the window, held by his tie: his neck under the
    # boss's hand.
    hand = boss.point(catch, "hand_f")
    dangle = hip_for(a, "dangle", (hand[0], hand[1] + 10), 1, "neck")
    a.keys([(first, "grab", 480, None, 1), (9250, "grab", 500, None, 1), (cue("SwishKick", first, last), "kick", 560,
                                                                         None, 1),
            (brk, "ready", 520, None, 1), (leap - 6, "crouch", 500, None, 1), (leap, "leap", 560, 250, 1),
            (catch, "fall", 560, 380, 1), (catch + 8, "dangle", dangle[0], dangle[1], 1)])
    sway = []
    for i, f in enumerate(range(catch + 8, rip, 16)):
        sway.append((f, ("dangle", {"lean": -6 + 12 * (i % 2)}), dangle[0] + (-3 if i % 2 else 3), dangle[1], 1))
    a.keys(sway)
    # Torn: he catches the ledge, swings, kicks the boss out; the boss falls.
    ledge = hip_for(a, "hang", (520, 322), 1)
    a.keys([(rip, "fall", dangle[0], dangle[1] + 20, 1), (rip + 8, "hang", ledge[0], ledge[1], 1),
            (kick - 6, "hang", ledge[0] - 4, ledge[1], 1), (kick, ("swing", {"hf": 100}), ledge[0] + 6, ledge[1], 1),
            (punch, "hang", ledge[0], ledge[1], 1), (palm - 14, "hang", ledge[0], ledge[1], 1),
            (palm, ("dangle", {"ef": 150, "ab": 170, "af": 140, "neck": 30}), ledge[0], ledge[1] + 6, 1),
            (last, ("dangle", {"ef": 150, "ab": 170, "af": 140, "neck": 30}), ledge[0], ledge[1] + 6, 1)])
    tie = [poly([-3, 0, 3, 0, 5, 26, 0, 32, -5, 26], DANGER)]
    s.piece(FX, "infil_tie", tie, 0, 0, rip + 11, last,
            keys=[(rip + 11, {"x": 560, "y": 340, "rotation": 0}), (rip + 60, {"x": 640, "y": 880, "rotation": 400},
                                                                    False)])
    boss.keys([(catch, ("grab", {"lean": 50, "af": 20, "ef": 10}), 600, None, 1),
               (rip - 10, ("grab", {"lean": 40, "af": 30, "ef": 20}), 596, None, 1), (rip, ("hit_back", {}), 560, None, 1),
               (surprised, ("stand", {"af": 120}), 560, None, 1), (kick, "hit_back", 590, None, 1),
               (bfall, ("fall", {}), 620, 400, 1), (last, ("fall", {"lean": -200}), 700, 980, 1)])
    return s


def shot_parachute(film):
    first, last = 9595, 9740
    s = Shot(film, first, last, "parachute", "city", sets.city_below)
    s.shards(first, 560, -60, n=16, vx=0.5, spread=60, frames=80, seed=31, wide=140)
    chute = cue("Parachute", first, last)
    a = s.actor(AGENT, 1.0, 2000)
    n = (chute - first) // 6
    spin = [(first + i * 6, ("fall", {"lean": -40 + 50 * (i % 2)}), 520 + i * 4, -100 + (i / n) ** 2 * 280, 1)
            for i in range(n + 1)]
    a.keys(spin)
    hx, hy = spin[-1][2], spin[-1][3]
    a.keys([(chute, ("fall", {}), hx, hy, 1), (chute + 10, "chute", hx + 10, hy + 20, 1)] +
           [(f, ("chute", {"hf": 14 + 8 * (i % 2), "hb": -4 - 8 * (i % 2)}), hx + 10 + (f - chute) * 2.0,
             hy + 20 + (f - chute) * 1.0, 1) for i, f in enumerate(range(chute + 20, last + 1, 16))])
    canopy = [poly(_arc(0, 0, 150, 70), AMBER), poly(_arc(0, 0, 150, 70, 0.55), "#c9862a"),
              rect(-150, -6, 300, 8, "#9c6418")] + \
        [line([-150 + i * 50, 0, -16 + i * 5.3, 150], STEEL, 1) for i in range(7)]
    keys = []
    for i, f in enumerate(range(chute, last + 1, 8)):
        hxf, hyf = a.point(f, "hip") if f > chute + 10 else (hx + 10, hy + 20)
        sc = min(1.0, 0.1 + (f - chute) / 14.0)
        keys.append((f, {"x": hxf, "y": hyf - 190, "scaleX": sc, "scaleY": sc, "rotation": 3 * math.sin(i)}))
    s.piece(FX, "infil_canopy", canopy, keys[0][1]["x"], keys[0][1]["y"], chute, last, keys=keys)
    return s


def _arc(cx, cy, rx, ry, k=1.0, n=16):
    pts = []
    for i in range(n + 1):
        t = math.pi + math.pi * i / n
        pts += [round(cx + math.cos(t) * rx * k, 1), round(cy + math.sin(t) * ry, 1)]
    return pts


# ---- the inner clips -----------------------------------------------------------------

def inner_clips(film):
    # Bodies of the lab (frame 1 shows none: the clip stays there).
    body = [rrect(-60, -22, 110, 22, 10, "#3e5c45"), ell(46, -24, 26, 24, "#e0b48a")]
    film.symbols["infil_deadbody_multiple_stage2_19"] = {
        "frames": 3, "art": [{"from": 1, "to": 1, "shapes": []}, {"from": 2, "to": 3, "shapes": body}]}
    # The operator of the security room, asleep at his console.
    sit = []
    for name, (x, y, r) in [("leg_b_up", (0, -60, -90)), ("leg_b_lo", (28, -60, 0)), ("leg_f_up", (4, -60, -92)),
                            ("leg_f_lo", (34, -60, 0)), ("torso", (0, -60, 24)), ("head", (22, -108, 64)),
                            ("arm_f_up", (14, -102, -70)), ("arm_f_lo", (40, -84, -90))]:
        sit.append((name, x, y, r))
    film.symbols["infil_pistol_guard_15"] = {
        "children": [{"depth": i + 1, "symbol": "infil_guard2_" + n, "x": x, "y": y, "rotation": r, "scaleX": 1.3,
                      "scaleY": 1.3} for i, (n, x, y, r) in enumerate(sit)]}


SHOTS = [
    shot_tower, shot_zipline, shot_office, shot_strangle,
    lambda f: shot_vent_climb(f, 1066, 1299, [(800, True)]),
    shot_shoot,
    lambda f: shot_vent_climb(f, 1503, 1735, [(600, True), (910, True)]),
    shot_lab_vents,
    lambda f: shot_vents(f, 2030, 2399, "vent_right", 60, 960),
    lambda f: shot_vents(f, 2400, 2759, "vent_left", 960, 40),
    shot_lab_fight, shot_lab_door, shot_lab_gas,
    lambda f: shot_security(f, 4408, 4750, "security", "quick"),
    lambda f: shot_security(f, 4751, 4830, "security_clear", "clear"),
    shot_elevator, shot_jaywalk,
    lambda f: shot_security(f, 5767, 5894, "shot_down", "down"),
    shot_top_floor, shot_run_to_boss, shot_elevator_ambush, shot_topfloor_ambush, shot_boss_floor,
    shot_vault_fight, shot_vault_open, shot_escape_caught, shot_boss_shot, shot_hang_window, shot_parachute,
]


# Frames on which the movie stands still: the prompts, and the failures until
# the fade has gone to the fail screen.
STILL = {168, 282, 576, 1065, 1502, 2029, 2399, 3088, 4407, 4830, 6800, 7869, 8080, 8675, 5894, 7250, 9594} | \
    set(range(5734, 5767)) | set(range(7409, 7439)) | set(range(8906, 8937))


def check_strides(children):
    """A stride loops on its own, so none may be on while the movie stands
    still (a figure would walk on the spot)."""
    for c in children:
        if any("_%s_" % k in c["symbol"] for k in rig.STRIDE):
            still = [f for f in STILL if c["from"] <= f <= c["to"]]
            if still:
                raise ValueError("%s walks on frame %d, where the movie stands still" % (c["symbol"], still[0]))


def build():
    film = Film()
    film.looks(AGENT, GUARD, GUARD2, WORKER, SCIENTIST, BOSS)
    for make in SHOTS:
        make(film).emit()
    inner_clips(film)
    Shot.check(film.children)
    check_strides(film.children)
    film.sym("infil_black", [rect(-320, -220, 1776, 1080, "#000000")])
    film.children.append({"depth": 1, "symbol": "infil_black", "name": "shot_black", "from": 9741, "to": 9742})
    film.symbols["LG4_Infiltration_mission_onlyAnim"] = {
        "frames": FRAMES,
        "labels": {str(f): lab for f, lab in sorted(LABELS.items())},
        "children": film.children,
    }
    return film


def rounded(v):
    """Numbers to a tenth, as the film is drawn to whole pixels anyway."""
    if isinstance(v, float):
        return rig.tenth(v)
    if isinstance(v, list):
        return [rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: rounded(x) for k, x in v.items()}
    return v


def write(film):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    path = os.path.join(root, "assets", "LG4_Infiltration_mission_onlyAnim.json")
    compact = {"separators": (",", ":")}
    with open(path, "w") as f:
        f.write('{"_note":"Generated by tools/infiltration/make_movie.py; edit that script, not this file.",\n')
        f.write('"symbols":{\n')
        names = sorted(film.symbols)
        root_name = "LG4_Infiltration_mission_onlyAnim"
        for i, name in enumerate(names):
            sym = rounded(film.symbols[name])
            if name == root_name:
                head = {k: v for k, v in sym.items() if k != "children"}
                text = json.dumps(head, **compact)[:-1] + ',"children":[\n'
                text += ",\n".join(json.dumps(c, **compact) for c in sym["children"]) + "]}"
            else:
                text = json.dumps(sym, **compact)
            f.write(json.dumps(name) + ":" + text + (",\n" if i + 1 < len(names) else "\n"))
        f.write("}}\n")


def main():
    write(build())


if __name__ == "__main__":
    main()

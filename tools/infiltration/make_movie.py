#!/usr/bin/env python3
"""Writes assets/LG4_Infiltration_mission_onlyAnim.json, the infiltration
mission's animation movie: one staged silhouette shot per stretch of the
cinematic, the mission's 29 labels at their frames, and the two inner clips.

Run from the repository root: python3 tools/infiltration/make_movie.py
The frame numbers below are the mission's timing; keep them exact."""
import json
import os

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

# (first, last, beat, caption, props)
SHOTS = [
    (1, 168, "tower", "Night. The tower, a zipline from the rooftop", ["tower", "zipline", "agent_roof"]),
    (169, 282, "zipline", "The ride down the line", ["tower", "zipline", "agent_line"]),
    (283, 576, "office", "Through the glass: the office, the first guard", ["office", "computer", "agent", "guard"]),
    (577, 1065, "strangle", "Stealth door, a choke hold, the body down", ["office", "door", "agent", "body"]),
    (1066, 1299, "vent_climb", "The table, a grab, into the vent", ["office", "table", "vent", "agent_up"]),
    (1300, 1502, "shoot", "The door kicked in, two headshots", ["office", "door", "agent", "body", "body2"]),
    (1503, 1735, "vent_climb", "The table, a grab, into the vent", ["office", "table", "vent", "agent_up"]),
    (1736, 2029, "lab_vents", "The vent over the lab and its gas tubes", ["lab", "vent_grille", "gas_tubes"]),
    (2030, 2399, "vent_right", "Crawling right through the vent", ["vent_tunnel", "agent_crawl"]),
    (2400, 2759, "vent_left", "Crawling left through the vent", ["vent_tunnel", "agent_crawl"]),
    (2760, 3088, "lab_fight", "The drop, the pistol kicked away, a fist fight", ["lab", "agent", "guard", "pistol"]),
    (3089, 3436, "lab_door", "Door button, green light, the second door: red", ["corridor", "door_green", "door_red", "agent"]),
    (3437, 4407, "lab_gas", "Lab doors, gas tubes hit and spraying", ["lab", "gas_tubes", "gas", "body", "body2"]),
    (4408, 4750, "security", "The security room: two guards, slow motion", ["security", "monitors", "agent", "guard", "guard2"]),
    (4751, 4830, "security_clear", "Pistol shots, headshots, the room clear", ["security", "monitors", "agent", "body", "body2"]),
    (4831, 5499, "elevator", "Sneaking to the elevator; it opens and rides", ["corridor", "elevator", "agent"]),
    (5500, 5766, "jaywalk", "Walking in the open. Frightened voices, the alarm", ["corridor", "agent", "guard", "alarm"]),
    (5767, 5894, "shot_down", "A rifle burst. Shot down", ["corridor", "guard", "rifle", "body"]),
    (5895, 6800, "top_floor", "The top floor: elevator lights, guards at the doors", ["top_floor", "elevator", "agent", "guard", "guard2"]),
    (6801, 7017, "run_to_boss", "Running to the boss", ["top_floor", "agent_run"]),
    (7018, 7250, "elevator_ambush", "Ambush at the elevator: a long burst", ["elevator", "guard", "rifle", "alarm"]),
    (7251, 7438, "topfloor_ambush", "Ambush on the top floor: bursts, headshots", ["top_floor", "guard", "rifle", "body"]),
    (7439, 7869, "boss_floor", "The boss's floor: a scuffle, the window, the vault", ["boss_office", "window", "vault", "boss", "agent"]),
    (7870, 8080, "vault_fight", "A leap, kicks, the guards down; the vault door", ["boss_office", "vault", "agent", "body"]),
    (8081, 8675, "vault_open", "The boss grabbed, the locks open, the suitcase", ["boss_office", "vault_open", "suitcase", "boss", "agent"]),
    (8676, 8936, "escape_caught", "Over the table, through the glass: caught", ["boss_office", "window", "glass", "suitcase", "boss"]),
    (8937, 9189, "boss_shot", "Two shots, the boss down, out through the glass", ["boss_office", "window", "glass", "suitcase", "body"]),
    (9190, 9594, "hang_window", "Through the glass; the boss catches the tie", ["tower_side", "glass", "boss", "agent_hang"]),
    (9595, 9740, "parachute", "The parachute over the city", ["city", "parachute"]),
]

NIGHT, DUSK, BRASS, AMBER, DANGER, POSITIVE = "#1b2430", "#2a3440", "#e8d9a8", "#f2a93b", "#d9483b", "#4caf6a"
DIM, DARK, STEEL, EDGE = "#a9b4c0", "#1a1a1a", "#8fa3b8", "#5c7590"
SKIN, CLOTH, UNIFORM = "#e0b48a", "#46525e", "#3e5c45"


def person(x, y, cloth=CLOTH, scale=1.0, masked=False):
    s = scale
    shapes = [
        {"type": "roundRect", "x": x - 18 * s, "y": y - 86 * s, "w": 36 * s, "h": 86 * s, "r": 12 * s, "fill": cloth},
        {"type": "ellipse", "x": x - 12 * s, "y": y - 114 * s, "w": 24 * s, "h": 28 * s, "fill": SKIN},
    ]
    if masked:
        shapes.append({"type": "ellipse", "x": x - 11 * s, "y": y - 106 * s, "w": 22 * s, "h": 8 * s, "fill": DARK})
    return shapes


def lying(x, y, cloth=UNIFORM):
    return [{"type": "roundRect", "x": x - 43, "y": y - 36, "w": 86, "h": 36, "r": 12, "fill": cloth},
            {"type": "ellipse", "x": x + 43, "y": y - 30, "w": 28, "h": 24, "fill": SKIN}]


def window_lights(x, y, w, h, rows, cols):
    out = [{"type": "rect", "x": x, "y": y, "w": w, "h": h, "fill": NIGHT}]
    for r in range(rows):
        for c in range(cols):
            if (r * 7 + c * 3) % 4 == 0:
                out.append({"type": "rect", "x": x + 8 + c * (w - 16) / cols, "y": y + 10 + r * (h - 20) / rows,
                            "w": 10, "h": 12, "fill": BRASS, "alpha": 0.85})
    return out


def sky():
    return {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640,
            "gradient": {"type": "linear", "angle": 90, "stops": [[0, "#0b1018"], [1, DUSK]]}}


def room(fill=DUSK):
    return [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": fill},
            {"type": "rect", "x": 0, "y": 520, "w": 1136, "h": 120, "fill": NIGHT}]


PROPS = {
    "tower": lambda: window_lights(760, 80, 220, 560, 14, 5),
    "tower_side": lambda: [sky()] + window_lights(380, 0, 380, 640, 16, 7),
    "zipline": lambda: [{"type": "line", "points": [120, 150, 880, 120], "stroke": STEEL, "strokeWidth": 2}],
    "agent_roof": lambda: [{"type": "rect", "x": 40, "y": 150, "w": 200, "h": 490, "fill": NIGHT}] + person(140, 150, masked=True),
    "agent_line": lambda: [{"type": "line", "points": [500, 138, 500, 170], "stroke": STEEL}] + person(500, 290, masked=True),
    "office": lambda: room() + [{"type": "rect", "x": 60, "y": 80, "w": 1016, "h": 440, "fill": "#2e3b4a", "alpha": 0.6,
                                  "stroke": EDGE, "strokeWidth": 2}],
    "computer": lambda: [{"type": "rect", "x": 200, "y": 430, "w": 160, "h": 90, "fill": "#2b2b2b"},
                         {"type": "rect", "x": 220, "y": 360, "w": 120, "h": 70, "fill": STEEL, "stroke": DARK}],
    "door": lambda: [{"type": "rect", "x": 860, "y": 280, "w": 120, "h": 240, "fill": "#2b2b2b", "stroke": EDGE}],
    "table": lambda: [{"type": "rect", "x": 420, "y": 440, "w": 260, "h": 20, "fill": "#6b4e3a"},
                      {"type": "rect", "x": 440, "y": 460, "w": 14, "h": 60, "fill": "#6b4e3a"},
                      {"type": "rect", "x": 646, "y": 460, "w": 14, "h": 60, "fill": "#6b4e3a"}],
    "vent": lambda: [{"type": "rect", "x": 470, "y": 90, "w": 160, "h": 60, "fill": NIGHT, "stroke": STEEL, "strokeWidth": 2}],
    "vent_grille": lambda: [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 110, "fill": "#2b2b2b"}] +
        [{"type": "line", "points": [300 + 40 * i, 20, 300 + 40 * i, 100], "stroke": STEEL, "strokeWidth": 3} for i in range(14)],
    "vent_tunnel": lambda: [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": "#0b1018"},
                            {"type": "polygon", "points": [0, 180, 1136, 180, 1136, 460, 0, 460], "fill": "#2b2b2b", "stroke": STEEL, "strokeWidth": 2}],
    "agent_crawl": lambda: [{"type": "roundRect", "x": 470, "y": 400, "w": 160, "h": 40, "r": 14, "fill": CLOTH},
                            {"type": "ellipse", "x": 630, "y": 396, "w": 30, "h": 30, "fill": SKIN}],
    "lab": lambda: room("#24303b") + [{"type": "rect", "x": 80, "y": 380, "w": 300, "h": 140, "fill": STEEL, "alpha": 0.5}],
    "gas_tubes": lambda: [{"type": "roundRect", "x": 700 + 70 * i, "y": 300, "w": 44, "h": 220, "r": 18, "fill": POSITIVE, "alpha": 0.7} for i in range(4)],
    "gas": lambda: [{"type": "ellipse", "x": 620, "y": 200, "w": 420, "h": 260, "fill": POSITIVE, "alpha": 0.3}],
    "corridor": lambda: room("#26313d") + [{"type": "polygon", "points": [0, 640, 420, 380, 716, 380, 1136, 640], "fill": NIGHT}],
    "door_green": lambda: [{"type": "rect", "x": 250, "y": 240, "w": 120, "h": 280, "fill": "#2b2b2b", "stroke": EDGE},
                           {"type": "ellipse", "x": 385, "y": 330, "w": 18, "h": 18, "fill": POSITIVE}],
    "door_red": lambda: [{"type": "rect", "x": 760, "y": 240, "w": 120, "h": 280, "fill": "#2b2b2b", "stroke": EDGE},
                         {"type": "ellipse", "x": 895, "y": 330, "w": 18, "h": 18, "fill": DANGER}],
    "security": lambda: room("#24303b"),
    "monitors": lambda: [{"type": "rect", "x": 80 + 110 * i, "y": 120 + 70 * (i % 2), "w": 96, "h": 60, "fill": "#3f5266",
                          "stroke": EDGE, "strokeWidth": 2} for i in range(9)],
    "elevator": lambda: [{"type": "rect", "x": 470, "y": 200, "w": 200, "h": 320, "fill": STEEL, "stroke": EDGE, "strokeWidth": 2},
                         {"type": "line", "points": [570, 200, 570, 520], "stroke": DARK, "strokeWidth": 2},
                         {"type": "ellipse", "x": 560, "y": 176, "w": 20, "h": 14, "fill": BRASS}],
    "alarm": lambda: [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": DANGER, "alpha": 0.18},
                      {"type": "ellipse", "x": 548, "y": 30, "w": 40, "h": 24, "fill": DANGER}],
    "rifle": lambda: [{"type": "line", "points": [840, 420, 720, 410], "stroke": DARK, "strokeWidth": 6}],
    "pistol": lambda: [{"type": "rect", "x": 300, "y": 505, "w": 30, "h": 12, "fill": DARK}],
    "top_floor": lambda: room("#2e3b4a") + [{"type": "rect", "x": 0, "y": 60, "w": 1136, "h": 16, "fill": BRASS, "alpha": 0.4}],
    "boss_office": lambda: room("#2e3b4a") + [{"type": "rect", "x": 380, "y": 430, "w": 300, "h": 24, "fill": "#6b4e3a"}],
    "window": lambda: [{"type": "rect", "x": 60, "y": 90, "w": 260, "h": 360, "fill": "#0b1018", "stroke": STEEL, "strokeWidth": 3}],
    "glass": lambda: [{"type": "polygon", "points": [120, 140, 180, 210, 140, 260], "fill": "#c8d8e8", "alpha": 0.6},
                      {"type": "polygon", "points": [240, 180, 300, 200, 260, 300], "fill": "#c8d8e8", "alpha": 0.6}],
    "vault": lambda: [{"type": "ellipse", "x": 820, "y": 200, "w": 240, "h": 240, "fill": STEEL, "stroke": EDGE, "strokeWidth": 6},
                      {"type": "ellipse", "x": 910, "y": 290, "w": 60, "h": 60, "fill": "#6f8296"}],
    "vault_open": lambda: [{"type": "ellipse", "x": 820, "y": 200, "w": 240, "h": 240, "fill": NIGHT, "stroke": EDGE, "strokeWidth": 6},
                           {"type": "ellipse", "x": 1000, "y": 200, "w": 60, "h": 240, "fill": STEEL}],
    "suitcase": lambda: [{"type": "roundRect", "x": 500, "y": 390, "w": 80, "h": 40, "r": 6, "fill": "#8a6d4a", "stroke": DARK}],
    "city": lambda: [sky()] + window_lights(0, 460, 1136, 180, 4, 30),
    "parachute": lambda: [{"type": "polygon", "points": [480, 200, 568, 150, 656, 200], "fill": AMBER},
                          {"type": "line", "points": [480, 200, 568, 300, 656, 200], "stroke": STEEL}] + person(568, 360, scale=0.5, masked=True),
    "agent": lambda: person(420, 520, masked=True),
    "agent_up": lambda: person(550, 250, masked=True),
    "agent_run": lambda: person(300, 520, masked=True) + [{"type": "line", "points": [240, 470, 200, 470], "stroke": DIM}],
    "agent_hang": lambda: [{"type": "line", "points": [560, 0, 560, 240], "stroke": "#6b4e3a", "strokeWidth": 3}] + person(560, 360, masked=True),
    "guard": lambda: person(760, 520, UNIFORM),
    "guard2": lambda: person(900, 520, UNIFORM),
    "boss": lambda: person(700, 520, "#6b4e3a"),
    "body": lambda: lying(760, 520),
    "body2": lambda: lying(920, 520),
}


def shot_symbol(caption, props):
    shapes = []
    for p in props:
        shapes += PROPS[p]()
    shapes.append({"type": "text", "x": 16, "y": 12, "w": 800, "h": 23, "text": caption, "size": 16,
                   "color": DIM, "align": "left"})
    return {"art": [{"shapes": shapes}]}


def main():
    symbols = {}
    children = []
    depth = 1
    for first, last, beat, caption, props in SHOTS:
        name = "infil_shot_" + beat
        if name not in symbols:
            symbols[name] = shot_symbol(caption, props)
        children.append({"depth": depth, "symbol": name, "name": "shot_" + beat, "from": first, "to": last})
        depth += 1
    # The two inner clips of the lab fight and the security room (never on frame 1).
    symbols["infil_deadbody_multiple_stage2_19"] = {
        "frames": 3,
        "art": [{"from": 1, "to": 1, "shapes": []},
                {"from": 2, "to": 3, "shapes": lying(0, 0)}],
    }
    symbols["infil_pistol_guard_15"] = {"frames": 1, "art": [{"shapes": person(0, 0, UNIFORM)}]}
    children.append({"depth": 100, "symbol": "infil_deadbody_multiple_stage2_19", "name": "deadbodies",
                     "from": 2761, "to": 3088, "x": 880, "y": 0})
    children.append({"depth": 101, "symbol": "infil_pistol_guard_15", "name": "pistol_guard",
                     "from": 4409, "to": 4750, "x": 640, "y": 520})
    symbols["infil_black"] = {"art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": "#000000"}]}]}
    children.append({"depth": depth, "symbol": "infil_black", "name": "shot_black", "from": 9741, "to": 9742})
    symbols["LG4_Infiltration_mission_onlyAnim"] = {
        "frames": FRAMES,
        "labels": {str(f): l for f, l in sorted(LABELS.items())},
        "children": children,
    }
    out = {"_note": "Generated by tools/infiltration/make_movie.py; edit that script, not this file.",
           "symbols": symbols}
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(root, "assets", "LG4_Infiltration_mission_onlyAnim.json"), "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

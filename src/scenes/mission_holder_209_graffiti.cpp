// A long graffiti wall: one sprayer at work, the other pacing along it.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Puts two targets at one wall and asks for both: the win needs T1 and T2 dead, while the escape
// of either one loses. T1 has no moves and stays at x 20. T2's walks all come through this helper,
// which fixes his name, height and closing pose, so the table gives just field, time and x.
SceneMove graffitiPace(unsigned M::*field, double delayMs, int x) {
    return walk(field, delayMs, "T2", x, 136, "spraying");
}

const SceneTable& graffitiTable() {
    // T2 comes in from 350 to 129, then swings between -80 and 129, passing T1 each way. From 15 s
    // on he turns every 10 s, and the walk at 75 s is his last.
    static const SceneTable table = {
        .label = "graffiti_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {Person("T1", 20, 136, 0.4, 2, "spraying", "raggar", "stubble").role("target"),
                   Person("T2", 350, 136, 0.4, 3, "idle2", "blondeWavy", "scruffy").role("target")},
        .moves = {graffitiPace(&M::myTimeout1, 10, 129), graffitiPace(&M::myTimeout2, 6000, -80),
                  graffitiPace(&M::myTimeout3, 15000, 129), graffitiPace(&M::myTimeout4, 25000, -80),
                  graffitiPace(&M::myTimeout5, 35000, 129), graffitiPace(&M::myTimeout6, 45000, -80),
                  graffitiPace(&M::myTimeout7, 55000, 129), graffitiPace(&M::myTimeout8, 65000, -80),
                  graffitiPace(&M::myTimeout9, 75000, 129)},
        .rule = {success({dead("T1"), dead("T2")}), fail({escaped("T1")}), fail({escaped("T2")})},
        .tracesCheck = true,
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeGraffitiScene() { return std::make_unique<MissionScene>(graffitiTable()); }

}  // namespace longshot

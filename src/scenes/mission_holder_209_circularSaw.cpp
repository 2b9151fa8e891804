// A yard workshop: the woodworker at his saw, a neighbour with his coffee.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Lays out the yard as one static table and gives it to a plain MissionScene, with no scene class
// of its own. T1 is the one to kill, and his escape loses. The death of T2 loses too, and his
// walks at 5 s and 13 s take him from x 57 to 292, then back to 14.
const SceneTable& circularSawTable() {
    static const SceneTable table = {
        .label = "circularSaw_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {special("T1", "target_circularsaw_all", -114, 107, 0.4, 2, "target"),
                   Person("T2", 57, 111, 0.38, 3, "coffeetalking", "none", "smilingStash")
                       .facesLeft()
                       .staysAfterWalks()
                       .holds("cup")
                       .runs("right")},
        .moves = {walk(&M::myTimeout1, 5000, "T2", 292, 111, "coffeetalking"),
                  walk(&M::myTimeout2, 13000, "T2", 14, 111, "coffeetalking")},
        .rule = {success({dead("T1")}), fail({escaped("T1")}), fail({dead("T2")})},
        .tracesCheck = true,
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeCircularSawScene() { return std::make_unique<MissionScene>(circularSawTable()); }

}  // namespace longshot

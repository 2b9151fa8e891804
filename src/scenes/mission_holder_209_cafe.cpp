// A street café: the target paces the terrace, a passer-by leaves.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// The label holds an accented letter and is compared as a plain string, so its bytes must match
// the frame label exactly; a change of file encoding would leave the mission unstaged. The card's
// looks are those of T2, the only actor the rule tests. From 10 s on T2 is sent off every 10 s,
// back to x -251 and out to 337 in turn, and the last walk, at 100 s, goes to 337. T1 crosses
// once, from -455 to 600.
const SceneTable& cafeTable() {
    static const SceneTable table = {
        .label = "café_mission",
        .setup = {.objective = "generic", .looksHat = "basker", .looksFace = "bigStash", .ambience = "Amb_Alleyway"},
        .actors = {Person("T1", -455, 77, 0.5, 4, "idle1", "raggar", "default"),
                   Person("T2", -251, 54, 0.5, 2, "idle1", "basker", "bigStash").role("target"),
                   Person("T3", 310, 85, 0.5, 6, "idle2", "none", "stubble")},
        .moves =
            {walk(&M::myTimeout1, 3000, "T1", 600, 77, "idle2"), walk(&M::myTimeout2, 10, "T2", 337, 54, "idle1"),
             walk(&M::myTimeout3, 10000, "T2", -251, 54, "idle1"), walk(&M::myTimeout4, 20000, "T2", 337, 54, "idle1"),
             walk(&M::myTimeout5, 30000, "T2", -251, 54, "idle1"), walk(&M::myTimeout6, 40000, "T2", 337, 54, "idle1"),
             walk(&M::myTimeout7, 50000, "T2", -251, 54, "idle1"), walk(&M::myTimeout8, 60000, "T2", 337, 54, "idle1"),
             walk(&M::myTimeout9, 70000, "T2", -251, 54, "idle1"), walk(&M::myTimeout10, 80000, "T2", 337, 54, "idle1"),
             walk(&M::myTimeout11, 90000, "T2", -251, 54, "idle1"),
             walk(&M::myTimeout12, 100000, "T2", 337, 54, "idle1")},
        .rule = killOrLose("T2"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeCafeScene() { return std::make_unique<MissionScene>(cafeTable()); }

}  // namespace longshot

// A motor workshop: the target crosses to the far wall; two mechanics work.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Describes the mission as one constant table, built on the first call, which makeMotorGarageScene
// stages with a plain MissionScene.
const SceneTable& motorGarageTable() {
    // T1 starts at x -223, goes right to 131 with the first walk and then left to -394 with the
    // second, ending in "leanWall". The looks in the setup repeat T1's hat and face and must
    // change with them. Killing either mechanic, T2 or T3, fails the mission.
    static const SceneTable table = {
        .label = "motorGarage_mission",
        .setup = {.objective = "generic",
                  .looksHat = "blondebackcap",
                  .looksFace = "default",
                  .ambience = "Amb_Alleyway"},
        .actors = {Person("T1", -223, 147, 0.3, 4, "idle1", "blondebackcap", "default").role("target").runs("left"),
                   Person("T2", 260, 174, 0.33, 4, "talking", "none", "default"),
                   Person("T3", 344, 176, 0.3, 4, "coffeetalking", "none", "stubble").facesLeft()},
        .moves = {walk(&M::myTimeout1, 2500, "T1", 131, 167, "idle1"),
                  walk(&M::myTimeout2, 10000, "T1", -394, 141, "leanWall")},
        .rule = {success({dead("T1")}), fail({escaped("T1")}), fail({dead("T2")}), fail({dead("T3")})},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeMotorGarageScene() { return std::make_unique<MissionScene>(motorGarageTable()); }

}  // namespace longshot

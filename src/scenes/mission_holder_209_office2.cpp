// An open-plan office seen through its windows; one man a floor lower.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Gives the office workers a common scale, depth and ducking reaction, and lets office2Table chain
// further settings onto the returned Person, as T2 does for its run and role.
Person officeWorker(const char* name, int x, int y, const char* idle, const char* hat, const char* face) {
    // The chain works on a temporary; std::move lets the returned Person be built from it by
    // moving before it is destroyed.
    return std::move(Person(name, x, y, 0.25, 2, idle, hat, face).reacts("reactDuck1"));
}

const SceneTable& office2Table() {
    // The looks in the setup match T2, the one killOrLose names. T3's walk goes from x 174 to 173,
    // a single unit left, towards T2 at x 120.
    static const SceneTable table = {
        .label = "office2_mission",
        .setup = {.objective = "generic",
                  .looksHat = "pedoHair",
                  .looksFace = "pedoGlasses",
                  .ambience = "Amb_Alleyway"},
        .actors =
            {officeWorker("T1", -266, 24, "onPhone", "blackSplit", "default"),
             officeWorker("T2", 120, 24, "coffeetalking", "pedoHair", "pedoGlasses").runsTo(121, 0).role("target"),
             officeWorker("T3", 174, 24, "talking", "ponyBrown", "girlBasic"),
             officeWorker("T4", 327, 239, "leanWall", "none", "default")},
        .moves = {walk(&M::myTimeout1, 10, "T3", 173, 24, "talking")},
        .rule = killOrLose("T2"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeOffice2Scene() { return std::make_unique<MissionScene>(office2Table()); }

}  // namespace longshot

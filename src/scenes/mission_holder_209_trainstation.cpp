// A station platform: the target reads her paper among the travellers.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Makes a traveller who runs off to the right, and returns a Person so that trainstationTable can
// chain the target role onto T4. The table is built once and staged by makeTrainstationScene with
// a plain MissionScene.
Person traveller(const char* name, int x, int y, double scale, int depth, const char* idle, const char* hat,
                 const char* face) {
    return std::move(Person(name, x, y, scale, depth, idle, hat, face).runs("right"));
}

const SceneTable& trainstationTable() {
    // The looks in the setup repeat T4's hat and face, "ponyBrown" and "girlBasic", and must
    // change with them. T3's walk from x -116 to -117 is a single unit, so in effect it stays put
    // and takes up "smoking". T6 starts far right at x 600, one depth below the others, and walks
    // in to x 7.
    static const SceneTable table = {
        .label = "trainstation_mission",
        .setup = {.objective = "generic",
                  .looksHat = "ponyBrown",
                  .looksFace = "girlBasic",
                  .ambience = "Amb_Alleyway"},
        .actors = {traveller("T1", -197, 77, 0.22, 2, "onPhone", "raggar", "default"),
                   traveller("T2", -147, 79, 0.21, 2, "talking", "blondeWavy", "pedoGlasses"),
                   traveller("T3", -116, 77, 0.22, 2, "coffeetalking", "none", "smilingStash"),
                   traveller("T4", 60, 79, 0.21, 2, "standingnewspaper", "ponyBrown", "girlBasic").role("target"),
                   traveller("T5", 294, 77, 0.22, 2, "waiting", "tophat", "redStash"),
                   traveller("T6", 600, 77, 0.22, 1, "coffeetalking", "blondebackcap", "blondeGoatee")},
        .moves = {walk(&M::myTimeout1, 10, "T3", -117, 77, "smoking"),
                  walk(&M::myTimeout2, 10, "T6", 7, 75, "smartphone")},
        .rule = killOrLose("T4"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeTrainstationScene() { return std::make_unique<MissionScene>(trainstationTable()); }

}  // namespace longshot

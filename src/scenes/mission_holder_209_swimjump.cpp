// An outdoor pool: the diver on the tower, the judges at their table and two
// onlookers at the water.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

const SceneTable& swimjumpTable() {
    static const SceneTable table = {
        .label = "swimjump_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {onTimeline("T1"), onTimeline("T2"), onTimeline("T3"), onTimeline("T4", "target"),
                   Person("T5", 17, 179, 0.19, 3, "idle3", "spikey", "concerned"),
                   Person("T6", 48, 179, 0.19, 3, "talking", "blondeWavy", "blondeGoatee")},
        // One unit left: he turns to his friend.
        .moves = {walk(&M::myTimeout1, 10, "T6", 47, 179, "talking")},
        .rule = killOrLose("T4"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeSwimjumpScene() { return std::make_unique<MissionScene>(swimjumpTable()); }

}  // namespace longshot

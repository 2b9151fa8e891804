// A back-lot western set: the cowboy actor rehearses, the boom operator
// beside him.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& moviesetTable() {
    static const SceneTable table = {
        .label = "movieset_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {special("T1", "target_boomguy_all", -209, 65, 1, 3),
                   special("T2", "target_cowboy_all", -55, 110, 1, 4, "target")},
        .rule = killOrLose("T2"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeMoviesetScene() { return std::make_unique<MissionScene>(moviesetTable()); }

}  // namespace longshot

// An office block across the street: the worker at his desk behind his window.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& officeTable() {
    static const SceneTable table = {
        .label = "office_mission",
        .setup = {.ambience = "Ambience_MainStreetsSound"},
        .actors = {special("T1", "target_officeworker_all", 203, 173, 0.61, 2, "target")},
        .rule = killOrLose("T1"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeOfficeScene() { return std::make_unique<MissionScene>(officeTable()); }

}  // namespace longshot

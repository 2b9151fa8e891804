// A back-garden barbecue: the chef and his friend must both go with the grill.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& bbqTable() {
    static const SceneTable table = {
        .label = "bbq_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {special("T1", "target_bbqchef_all", 42, 159, 0.387, 3, "target"),
                   special("T2", "target_bbqfriend_all", 131, 164, 0.335, 3, "target")},
        .rule = {success({deadByAccident("T1"), deadByAccident("T2")}), fail({dead("T1")}), fail({escaped("T1")}),
                 fail({dead("T2")}), fail({escaped("T2")})},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeBbqScene() { return std::make_unique<MissionScene>(bbqTable()); }

}  // namespace longshot

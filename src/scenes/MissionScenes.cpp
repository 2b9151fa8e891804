#include "scenes/MissionScenes.h"

namespace longshot {

const std::vector<MissionSceneEntry>& missionScenes() {
    static const std::vector<MissionSceneEntry> scenes = {
        {"bar_mission", &makeBarScene},
    };
    return scenes;
}

}  // namespace longshot

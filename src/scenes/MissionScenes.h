#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/MissionScene.h"

namespace longshot {

// The staged scenes of the mission holder, by frame label. Each scene lives
// in its own file, mission_holder_209_<label>.cpp, which defines its maker.
struct MissionSceneEntry {
    std::string label;
    std::unique_ptr<MissionScene> (*make)();
};

const std::vector<MissionSceneEntry>& missionScenes();

// The makers, one per scene file.
std::unique_ptr<MissionScene> makeBarScene();

}  // namespace longshot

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
// The story scenes of frames 3 to 28.
std::unique_ptr<MissionScene> makeArtStudioScene();
std::unique_ptr<MissionScene> makeCafeScene();
std::unique_ptr<MissionScene> makeRestaurantScene();
std::unique_ptr<MissionScene> makeBillboardScene();
std::unique_ptr<MissionScene> makeMotorGarageScene();
std::unique_ptr<MissionScene> makeHelipadScene();
std::unique_ptr<MissionScene> makeOffice2Scene();
std::unique_ptr<MissionScene> makeTrainstationScene();
std::unique_ptr<MissionScene> makeGraffitiScene();
std::unique_ptr<MissionScene> makeAirfieldScene();
std::unique_ptr<MissionScene> makeTaichiScene();
std::unique_ptr<MissionScene> makeDjScene();
std::unique_ptr<MissionScene> makeCircularSawScene();
std::unique_ptr<MissionScene> makeGolfCourseScene();
std::unique_ptr<MissionScene> makeJetpackScene();
std::unique_ptr<MissionScene> makeOfficeScene();
std::unique_ptr<MissionScene> makeBattingCageScene();
std::unique_ptr<MissionScene> makeEatingContestScene();
std::unique_ptr<MissionScene> makeBbqScene();
std::unique_ptr<MissionScene> makeMoviesetScene();
std::unique_ptr<MissionScene> makeMetalConcertScene();
std::unique_ptr<MissionScene> makeWreckingBallScene();
std::unique_ptr<MissionScene> makeSwimjumpScene();
std::unique_ptr<MissionScene> makeTivoliScene();

}  // namespace longshot

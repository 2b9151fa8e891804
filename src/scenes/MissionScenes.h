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
std::unique_ptr<MissionScene> makeGarbageTruckScene();
// Frames 29 to 88.
std::unique_ptr<MissionScene> makeGuardHeliScene();
std::unique_ptr<MissionScene> makeBackdoorBScene();
std::unique_ptr<MissionScene> makeIndostrySiloScene();
std::unique_ptr<MissionScene> makeMorningGloryScene();
std::unique_ptr<MissionScene> makeCarSalesmanScene();
std::unique_ptr<MissionScene> makeThotScene();
std::unique_ptr<MissionScene> makeHotdogScene();
std::unique_ptr<MissionScene> makeJugglerScene();
std::unique_ptr<MissionScene> makeLighthouseScene();
std::unique_ptr<MissionScene> makeShipyardScene();
std::unique_ptr<MissionScene> makeWindTurbineScene();
std::unique_ptr<MissionScene> makeSpydrone1Scene();
std::unique_ptr<MissionScene> makeLawnmowingScene();
std::unique_ptr<MissionScene> makeTightropeScene();
std::unique_ptr<MissionScene> makeSpydrone2Scene();
std::unique_ptr<MissionScene> makeJunkyardScene();
std::unique_ptr<MissionScene> makeModelScene();
std::unique_ptr<MissionScene> makeHostage1Scene();
std::unique_ptr<MissionScene> makeHostage2Scene();
std::unique_ptr<MissionScene> makeWantedScene();
std::unique_ptr<MissionScene> makeBalconyScene();
std::unique_ptr<MissionScene> makeGamerStreamingScene();
std::unique_ptr<MissionScene> makePartyBoatScene();

}  // namespace longshot

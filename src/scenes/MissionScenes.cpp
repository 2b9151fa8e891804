#include "scenes/MissionScenes.h"

namespace longshot {

const std::vector<MissionSceneEntry>& missionScenes() {
    static const std::vector<MissionSceneEntry> scenes = {
        {"bar_mission", &makeBarScene},
        // The story scenes of frames 3 to 28.
        {"artstudio_mission", &makeArtStudioScene},
        {"café_mission", &makeCafeScene},
        {"restaurant_mission", &makeRestaurantScene},
        {"billboard_mission", &makeBillboardScene},
        {"motorGarage_mission", &makeMotorGarageScene},
        {"helipad_mission", &makeHelipadScene},
        {"office2_mission", &makeOffice2Scene},
        {"trainstation_mission", &makeTrainstationScene},
        {"graffiti_mission", &makeGraffitiScene},
        {"airfield_mission", &makeAirfieldScene},
        {"taichi_mission", &makeTaichiScene},
        {"dj_mission", &makeDjScene},
        {"circularSaw_mission", &makeCircularSawScene},
        {"golfCourse_mission", &makeGolfCourseScene},
        {"jetpack_mission", &makeJetpackScene},
        {"office_mission", &makeOfficeScene},
        {"battingCage_mission", &makeBattingCageScene},
        {"eatingContest_mission", &makeEatingContestScene},
        {"bbq_mission", &makeBbqScene},
        {"movieset_mission", &makeMoviesetScene},
        {"metalConcert_mission", &makeMetalConcertScene},
        {"wreckingBall_mission", &makeWreckingBallScene},
        {"swimjump_mission", &makeSwimjumpScene},
        {"tivoli_mission", &makeTivoliScene},
        {"garbageTruck_mission", &makeGarbageTruckScene},
        // Frames 29 to 88.
        {"guardHeli_mission", &makeGuardHeliScene},
        {"backdoorB_mission", &makeBackdoorBScene},
        {"indostrySilo_mission", &makeIndostrySiloScene},
        {"morningGlory_mission", &makeMorningGloryScene},
        {"carSalesman_mission", &makeCarSalesmanScene},
        {"thot_mission", &makeThotScene},
        {"hotdog_mission", &makeHotdogScene},
        {"juggler_mission", &makeJugglerScene},
        {"lighthouse_mission", &makeLighthouseScene},
        {"shipyard_mission", &makeShipyardScene},
        {"windTurbine_mission", &makeWindTurbineScene},
        {"spydrone1_mission", &makeSpydrone1Scene},
        {"lawnmowing_mission", &makeLawnmowingScene},
        {"tightrope_mission", &makeTightropeScene},
        {"spydrone2_mission", &makeSpydrone2Scene},
        {"junkyard_mission", &makeJunkyardScene},
        {"model_mission", &makeModelScene},
        {"hostage_mission1", &makeHostage1Scene},
        {"hostage_mission2", &makeHostage2Scene},
        {"wanted_mission", &makeWantedScene},
        {"balcony_mission", &makeBalconyScene},
        {"gamerStreaming_mission", &makeGamerStreamingScene},
        {"partyBoat_mission", &makePartyBoatScene},
    };
    return scenes;
}

}  // namespace longshot

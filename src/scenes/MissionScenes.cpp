#include "scenes/MissionScenes.h"

namespace longshot {

const std::vector<MissionSceneEntry>& missionScenes() {
    static const std::vector<MissionSceneEntry> scenes = {
        {"bar_mission", &makeBarScene},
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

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
    };
    return scenes;
}

}  // namespace longshot

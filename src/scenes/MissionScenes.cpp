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
    };
    return scenes;
}

}  // namespace longshot

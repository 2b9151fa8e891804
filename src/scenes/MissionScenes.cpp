/*
 * Maps frame labels to the functions that make their scenes. The table holds only function
 * pointers, so reading it builds no scene; each call to a maker hands the caller a scene to own. A
 * new scene needs a row here as well as its maker.
 */
#include "scenes/MissionScenes.h"

namespace longshot {

const std::vector<MissionSceneEntry>& missionScenes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Labels are plain strings and must match exactly, including the accent in
    // "café_mission", which the maker's name lacks.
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
    };
    return scenes;
}

}  // namespace longshot

/*
 * Holds the bag on frame 1 until something outside these scripts plays it; frame 26 then halts the
 * bag and cues the truck.
 */
#include "actors/garbageTruck_mission_trashbagTop_214.h"

#include "actors/ActorScripts.h"

namespace longshot {

garbageTruck_mission_trashbagTop_214::garbageTruck_mission_trashbagTop_214() {
    addFrameScript(0, &garbageTruck_mission_trashbagTop_214::frame1, 25,
                   &garbageTruck_mission_trashbagTop_214::frame26);
}

void garbageTruck_mission_trashbagTop_214::frame1() { stop(); }
void garbageTruck_mission_trashbagTop_214::frame26() {
    stop();
    // The truck clip is nested, so the label is played on "s_truck" inside "truck", not on the
    // outer clip.
    ActorScripts::container(*this)
        .child<platform::MovieClip>("truck")
        .child<platform::MovieClip>("s_truck")
        .gotoAndPlay("trashbag_land");
}

}  // namespace longshot

/*
 * Stops and records the accident in the same frame script, so the death counts from frame 1.
 */
#include "actors/target_bandDrummer_burnt_274.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandDrummer_burnt_274::target_bandDrummer_burnt_274() {
    addFrameScript(0, &target_bandDrummer_burnt_274::frame1);
}

void target_bandDrummer_burnt_274::frame1() {
    stop();
    ActorScripts::accidentOwnRecord(*this, Tname);
}

}  // namespace longshot

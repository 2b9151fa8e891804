/*
 * Passes the explosion on to the scene child "bbq" on the first frame, while this clip plays its
 * own motion to frame 77.
 */
#include "actors/target_bbqchef_explode_559.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bbqchef_explode_559::target_bbqchef_explode_559() {
    addFrameScript(0, &target_bbqchef_explode_559::frame1, 76, &target_bbqchef_explode_559::frame77);
}

void target_bbqchef_explode_559::frame1() { ActorScripts::sceneChild(*this, "bbq").gotoAndStop("death"); }
void target_bbqchef_explode_559::frame77() { stop(); }

}  // namespace longshot

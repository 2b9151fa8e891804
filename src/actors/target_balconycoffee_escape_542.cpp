/*
 * Reports the escape only once playback reaches frame 74, so leaving the clip sooner records
 * nothing from here.
 */
#include "actors/target_balconycoffee_escape_542.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_balconycoffee_escape_542::target_balconycoffee_escape_542() {
    addFrameScript(73, &target_balconycoffee_escape_542::frame74);
}

void target_balconycoffee_escape_542::frame74() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot

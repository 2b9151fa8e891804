/*
 * Jumps to a random early frame on entry, then at frame 49 hands itself and `Tname` to the shared
 * escape routine.
 */
#include "actors/target_eatingcontestant_alert_603.h"

#include "actors/ActorScripts.h"
#include "platform/player/Math.h"
#include "platform/value/Convert.h"

namespace longshot {

target_eatingcontestant_alert_603::target_eatingcontestant_alert_603() {
    addFrameScript(0, &target_eatingcontestant_alert_603::frame1, 48, &target_eatingcontestant_alert_603::frame49);
}

void target_eatingcontestant_alert_603::frame1() {
    // The floor leaves 0 to 4: a draw of 0.7 gives 3.5 and so 3.
    randomNumber = platform::Math::floor(platform::Math::random() * 5);
    gotoAndPlay(platform::Convert::toInt32(randomNumber));
}
void target_eatingcontestant_alert_603::frame49() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot

/*
 * Enters the animation at a random frame, then keeps repeating its later part.
 */
#include "actors/target_eatingcontestant_idle_600.h"

#include "platform/player/Math.h"
#include "platform/value/Convert.h"

namespace longshot {

target_eatingcontestant_idle_600::target_eatingcontestant_idle_600() {
    addFrameScript(0, &target_eatingcontestant_idle_600::frame1, 404, &target_eatingcontestant_idle_600::frame405);
}

void target_eatingcontestant_idle_600::frame1() {
    randomNumber = platform::Math::floor(platform::Math::random() * 20);
    gotoAndPlay(platform::Convert::toInt32(randomNumber));
}
// Looping to 223 rather than to 1 also keeps frame1 from drawing a new random start.
void target_eatingcontestant_idle_600::frame405() { gotoAndPlay(223); }

}  // namespace longshot

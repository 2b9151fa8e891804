/*
 * Registers the judge, then starts its child clip `s` at a random frame, with a wide spread in the
 * first state and a narrow one in the second.
 */
#include "actors/target_divingjudge_all_311.h"

#include "platform/player/Math.h"
#include "platform/value/Convert.h"

namespace longshot {

target_divingjudge_all_311::target_divingjudge_all_311() {
    addFrameScript(0, &target_divingjudge_all_311::frame1, 1, &target_divingjudge_all_311::frame2);
}

void target_divingjudge_all_311::frame1() {
    registerActor();
    // random() stays below 1, so a draw of 0.5 gives 100 and the result lies between 0 and 199.
    randomNr1 = platform::Convert::toInt32(platform::Math::random() * 200);
    s->gotoAndPlay(platform::Convert::toInt32(randomNr1));
}
void target_divingjudge_all_311::frame2() {
    randomNr = platform::Convert::toInt32(platform::Math::random() * 10);
    s->gotoAndPlay(platform::Convert::toInt32(randomNr));
}

}  // namespace longshot

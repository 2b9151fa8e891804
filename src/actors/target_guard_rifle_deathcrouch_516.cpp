/*
 * Sets up nine shot cues for the dying guard, the last at 73, well before the stop at 113.
 */
#include "actors/target_guard_rifle_deathcrouch_516.h"

namespace longshot {

target_guard_rifle_deathcrouch_516::target_guard_rifle_deathcrouch_516() {
    addFrameScript(112, &target_guard_rifle_deathcrouch_516::frame113);
    shotsOn("guard_ar_shot1", {2, 7, 15, 21, 29, 37, 45, 53, 73});
}

void target_guard_rifle_deathcrouch_516::frame113() { stop(); }

}  // namespace longshot

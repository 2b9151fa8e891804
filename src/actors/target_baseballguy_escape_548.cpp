/*
 * Marks the escape only once the run has played to frame 88, where the clip also halts.
 */
#include "actors/target_baseballguy_escape_548.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_baseballguy_escape_548::target_baseballguy_escape_548() {
    addFrameScript(87, &target_baseballguy_escape_548::frame88);
}

void target_baseballguy_escape_548::frame88() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot

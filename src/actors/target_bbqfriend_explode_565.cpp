/*
 * Sets "isDead2" on the record only when the animation reaches frame 82, where it also halts.
 */
#include "actors/target_bbqfriend_explode_565.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_bbqfriend_explode_565::target_bbqfriend_explode_565() {
    addFrameScript(81, &target_bbqfriend_explode_565::frame82);
}

void target_bbqfriend_explode_565::frame82() {
    stop();
    ActorRecords::setFlag("T2", "isDead2");
}

}  // namespace longshot

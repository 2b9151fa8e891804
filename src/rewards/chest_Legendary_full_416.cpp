/*
 * Plays the legendary chest's timeline through a table of playhead moves, plus one frame script
 * for the sound.
 */
#include "rewards/chest_Legendary_full_416.h"

#include "core/MainTimeline.h"
#include "platform/library/PlainClip.h"

namespace longshot {

chest_Legendary_full_416::chest_Legendary_full_416() {
    namespace moves = platform::moves;
    platform::installMoves(*this, {moves::stop(1), moves::gotoAndPlay(49, "loop"), moves::stop(325)});
    // Index 99 is frame 100, since addFrameScript counts from 0 while the moves above count from
    // 1.
    addFrameScript(99, &chest_Legendary_full_416::frame100);
}

void chest_Legendary_full_416::frame100() { MainTimeline::root().playSound("Chest_Legendary_Open_lighterItems"); }

}  // namespace longshot

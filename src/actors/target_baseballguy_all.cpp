/*
 * Registers the actor on frame 1 and holds each later frame, so a change of state comes from
 * outside code moving the playhead.
 */
#include "actors/target_baseballguy_all.h"

namespace longshot {

target_baseballguy_all::target_baseballguy_all() {
    addFrameScript(0, &target_baseballguy_all::frame1, 1, &target_baseballguy_all::frame2, 2,
                   &target_baseballguy_all::frame3, 3, &target_baseballguy_all::frame4);
}

void target_baseballguy_all::frame1() { registerActor(); }
void target_baseballguy_all::frame2() { stop(); }
void target_baseballguy_all::frame3() { stop(); }
void target_baseballguy_all::frame4() {
    stop();
    // Nothing in this class makes the light visible again.
    ballshooter->child("ballshooter_shine").setVisible(false);
}

}  // namespace longshot

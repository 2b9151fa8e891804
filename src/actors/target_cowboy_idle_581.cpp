/*
 * Loops over frames 2 to 208; the streaming sound setup sits on frame 2, inside the loop, so it
 * runs on every pass.
 */
#include "actors/target_cowboy_idle_581.h"

#include "core/MainTimeline.h"

namespace longshot {

target_cowboy_idle_581::target_cowboy_idle_581() {
    addFrameScript(1, &target_cowboy_idle_581::frame2, 207, &target_cowboy_idle_581::frame208);
}

void target_cowboy_idle_581::frame2() { MainTimeline::root().streamingSoundSetup(*this); }
void target_cowboy_idle_581::frame208() { gotoAndPlay(2); }

}  // namespace longshot

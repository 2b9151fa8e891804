/*
 * Sets up the streaming sound on frame 1, before the fall plays, and holds the last pose from
 * frame 174; frame 2 does nothing.
 */
#include "actors/target_cowboy_death_585.h"

#include "core/MainTimeline.h"

namespace longshot {

target_cowboy_death_585::target_cowboy_death_585() {
    addFrameScript(0, &target_cowboy_death_585::frame1, 1, &target_cowboy_death_585::frame2, 173,
                   &target_cowboy_death_585::frame174);
}

void target_cowboy_death_585::frame1() { MainTimeline::root().streamingSoundSetup(*this); }
void target_cowboy_death_585::frame2() {}
void target_cowboy_death_585::frame174() { stop(); }

}  // namespace longshot

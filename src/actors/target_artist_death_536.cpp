/*
 * Plays the shared male death sound through the main timeline as the clip starts, then holds the
 * final pose from frame 74.
 */
#include "actors/target_artist_death_536.h"

#include "core/MainTimeline.h"

namespace longshot {

target_artist_death_536::target_artist_death_536() {
    addFrameScript(0, &target_artist_death_536::frame1, 73, &target_artist_death_536::frame74);
}

void target_artist_death_536::frame1() { MainTimeline::root().playMaleDeathSound(); }
void target_artist_death_536::frame74() { stop(); }

}  // namespace longshot

/*
 * Asks the main timeline for a male death sound as the fall begins, then holds the last pose from
 * index 136, frame 137.
 */
#include "actors/target_bbqfriend_death_564.h"

#include "core/MainTimeline.h"

namespace longshot {

target_bbqfriend_death_564::target_bbqfriend_death_564() {
    addFrameScript(0, &target_bbqfriend_death_564::frame1, 136, &target_bbqfriend_death_564::frame137);
}

void target_bbqfriend_death_564::frame1() { MainTimeline::root().playMaleDeathSound(); }
void target_bbqfriend_death_564::frame137() { stop(); }

}  // namespace longshot

/*
 * Hands the clip's length to the results timing, starts two sounds a frame apart and then holds
 * the final pose.
 */
#include "actors/target_eatingcontestant_death_604.h"

#include "core/MainTimeline.h"

namespace longshot {

target_eatingcontestant_death_604::target_eatingcontestant_death_604() {
    addFrameScript(0, &target_eatingcontestant_death_604::frame1, 1, &target_eatingcontestant_death_604::frame2, 167,
                   &target_eatingcontestant_death_604::frame168);
}

void target_eatingcontestant_death_604::frame1() {
    MainTimeline& root = MainTimeline::root();
    // The length is read from the clip itself, so a longer or shorter animation needs no change
    // here.
    root.adjustResultsTime(totalFrames());
    root.playMaleDeathSound();
}
void target_eatingcontestant_death_604::frame2() { MainTimeline::root().playTargetSound("EatingContest_Death"); }
void target_eatingcontestant_death_604::frame168() { stop(); }

}  // namespace longshot

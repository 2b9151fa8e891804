/*
 * Plays a scripted lesson on wind, driven by the timeline: frame scripts hand instruction texts to
 * say(), call dropBubbles() between them and switch on the main timeline's bullseye assist. The
 * playhead halts at frame 688, and from frame 671 on a touch on the fire button sends it to the
 * label "finished". Progress is kept in the `firstWind` flag on the main timeline.
 */
#include "shell/tutorials/anim_tutorialGuide_wind1_387.h"

#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"

namespace longshot {

namespace {

// A null or undefined tutorialGuides throws instead of being skipped, so it has to exist before
// frame 249 plays.
void markFirstWind() {
    const Value& flags = MainTimeline::root().tutorialGuides;
    if (flags.isNullish()) throw platform::ScriptError::nullReference("tutorialGuides");
    flags.set("firstWind", true);
}

}  // namespace

anim_tutorialGuide_wind1_387::anim_tutorialGuide_wind1_387() {
    // Indices count from 0 and method names from 1: index 12 runs frame13().
    addFrameScript(
        0, &anim_tutorialGuide_wind1_387::frame1,
        12, &anim_tutorialGuide_wind1_387::frame13,
        240, &anim_tutorialGuide_wind1_387::frame241,
        241, &anim_tutorialGuide_wind1_387::frame242,
        248, &anim_tutorialGuide_wind1_387::frame249,
        483, &anim_tutorialGuide_wind1_387::frame484,
        491, &anim_tutorialGuide_wind1_387::frame492,
        499, &anim_tutorialGuide_wind1_387::frame500,
        644, &anim_tutorialGuide_wind1_387::frame645,
        645, &anim_tutorialGuide_wind1_387::frame646,
        670, &anim_tutorialGuide_wind1_387::frame671,
        687, &anim_tutorialGuide_wind1_387::frame688,
        688, &anim_tutorialGuide_wind1_387::frame689);
}

void anim_tutorialGuide_wind1_387::frame1() {}

void anim_tutorialGuide_wind1_387::frame13() { say("HEADS UP! Now you need to compensate for WIND as well!"); }

void anim_tutorialGuide_wind1_387::frame241() {}

void anim_tutorialGuide_wind1_387::frame242() { dropBubbles(); }

void anim_tutorialGuide_wind1_387::frame249() {
    // Set here already, so leaving the guide early keeps the flag; frame689() repeats the same
    // value.
    markFirstWind();
    say("Take both WIND and DISTANCE and adjust your aim!");
}

void anim_tutorialGuide_wind1_387::frame484() { dropBubbles(); }

void anim_tutorialGuide_wind1_387::frame492() {
    MainTimeline& main = MainTimeline::root();
    // The flag goes first, so the call below runs with it already true.
    main.aimBullseyeAssist = true;
    main.setBullseyeAssist();
}

void anim_tutorialGuide_wind1_387::frame500() { say("Use the red marker to compensate for WIND and DISTANCE!"); }

void anim_tutorialGuide_wind1_387::frame645() {}

void anim_tutorialGuide_wind1_387::frame646() {}

// Listens from here on; a touch before the stop at 688 ends the guide early.
void anim_tutorialGuide_wind1_387::frame671() {
    listen(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN, &anim_tutorialGuide_wind1_387::nextTut3);
}

void anim_tutorialGuide_wind1_387::frame688() { stop(); }

void anim_tutorialGuide_wind1_387::frame689() {
    stop();
    dropBubbles();
    markFirstWind();
}

void anim_tutorialGuide_wind1_387::nextTut3(platform::TouchEvent&) {
    // Taken off first, so later touches don't repeat the jump.
    unlisten(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN,
             &anim_tutorialGuide_wind1_387::nextTut3);
    gotoAndPlay("finished");
}

}  // namespace longshot

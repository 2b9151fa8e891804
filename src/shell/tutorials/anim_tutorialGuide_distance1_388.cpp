/*
 * Plays a lesson timed by its frame scripts: texts come up at frames 13, 183 and 505, the aim
 * assist is switched on at 497, and the clip stops at 518 until the fire button is touched. The
 * touch handler removes its listener and plays from "finished". No steps are given to the base
 * class, so the player's place does not move this guide.
 */
#include "shell/tutorials/anim_tutorialGuide_distance1_388.h"

#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"

namespace longshot {

namespace {

// Throws when the flags are null or undefined, where the base's markDone would log and carry on.
void markFirstDistance() {
    const Value& flags = MainTimeline::root().tutorialGuides;
    if (flags.isNullish()) throw platform::ScriptError::nullReference("tutorialGuides");
    flags.set("firstDistance", true);
}

}  // namespace

anim_tutorialGuide_distance1_388::anim_tutorialGuide_distance1_388() {
    addFrameScript(
        0, &anim_tutorialGuide_distance1_388::frame1,
        12, &anim_tutorialGuide_distance1_388::frame13,
        174, &anim_tutorialGuide_distance1_388::frame175,
        175, &anim_tutorialGuide_distance1_388::frame176,
        182, &anim_tutorialGuide_distance1_388::frame183,
        488, &anim_tutorialGuide_distance1_388::frame489,
        496, &anim_tutorialGuide_distance1_388::frame497,
        504, &anim_tutorialGuide_distance1_388::frame505,
        517, &anim_tutorialGuide_distance1_388::frame518,
        518, &anim_tutorialGuide_distance1_388::frame519);
}

void anim_tutorialGuide_distance1_388::frame1() {}

void anim_tutorialGuide_distance1_388::frame13() { say("HEADS UP! You now need to compensate for distance"); }

void anim_tutorialGuide_distance1_388::frame175() {}

// Takes down the text from frame 13 before frame 183 puts up the next.
void anim_tutorialGuide_distance1_388::frame176() { dropBubbles(); }

void anim_tutorialGuide_distance1_388::frame183() { say("Check the DISTANCE and adjust your aim!"); }

void anim_tutorialGuide_distance1_388::frame489() { dropBubbles(); }

void anim_tutorialGuide_distance1_388::frame497() {
    // Recorded before the shot is asked for, so a player who leaves at the wait has still had the
    // lesson; frame 519 sets it again.
    markFirstDistance();
    MainTimeline& main = MainTimeline::root();
    main.aimBullseyeAssist = true;
    main.setBullseyeAssist();
}

void anim_tutorialGuide_distance1_388::frame505() { say("Use the red marker to compensate for DISTANCE!"); }

void anim_tutorialGuide_distance1_388::frame518() {
    // Without this stop the clip would run on into 519 and clear the text before any touch.
    stop();
    listen(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN,
           &anim_tutorialGuide_distance1_388::nextTut3);
}

void anim_tutorialGuide_distance1_388::frame519() {
    stop();
    dropBubbles();
    markFirstDistance();
}

void anim_tutorialGuide_distance1_388::nextTut3(platform::TouchEvent&) {
    // Later shots must not send the guide to "finished" again.
    unlisten(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN,
             &anim_tutorialGuide_distance1_388::nextTut3);
    gotoAndPlay("finished");
}

}  // namespace longshot

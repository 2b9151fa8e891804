/*
 * Teaches aiming, zooming and firing, each part ended by a touch. Frame scripts put up a text and
 * register one touch listener; the first two parts jump back to a replay label until their handler
 * removes the listener and plays the next part. Alongside this, follow checks the targets after
 * every frame and can cut from any part straight to "finished". Both endings rely on the script of
 * frame 315 to clear the text and the marker.
 */
#include "shell/tutorials/anim_tutorialGuide_mission1_386.h"

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/ScriptError.h"

namespace longshot {

namespace {

platform::Stage& stageOf(platform::DisplayObject& guide) {
    // The guide has a stage only while it is on show; a call outside that time raises a script
    // error.
    platform::Stage* stage = guide.stage();
    if (!stage) throw platform::ScriptError::nullReference("stage");
    return *stage;
}

// The scene's target marker; a scene without one has nothing to show.
void showTargetMarker(bool visible) {
    if (platform::DisplayObject* marker = TutorialGuide::targetIndicator()) marker->setVisible(visible);
}

// Every actor playing a target is dead or gone; false while the scene has
// given no one that role.
bool targetsGone() {
    const MainTimeline& main = MainTimeline::root();
    bool any = false;
    for (const std::string& name : main.targetNames()) {
        const Value record = main.ObjectTargets.get(name);
        // Entries that are not objects, or that have another role, neither count as a target nor
        // keep the lesson open.
        if (!record.isObject() || !Value::looseEquals(record.get("targetType"), "target")) continue;
        any = true;
        // Any one of the three marks is enough, so an escaped target ends the lesson like a dead
        // one.
        const bool gone = Value::looseEquals(record.get("isDead"), true) ||
                          Value::looseEquals(record.get("isDead2"), true) ||
                          Value::looseEquals(record.get("isEscaped"), true);
        if (!gone) return false;
    }
    // With two targets, one dead and one alive, the loop has already returned false; with none,
    // `any` is still false.
    return any;
}

// Counted from 1, so it matches script index 314. It must not lie beyond the label "finished", or
// follow would jump there again after every frame.
constexpr int kFinishedFrame = 315;

}  // namespace

anim_tutorialGuide_mission1_386::anim_tutorialGuide_mission1_386() {
    addFrameScript(
        0, &anim_tutorialGuide_mission1_386::frame1,
        12, &anim_tutorialGuide_mission1_386::frame13,
        129, &anim_tutorialGuide_mission1_386::frame130,
        130, &anim_tutorialGuide_mission1_386::frame131,
        151, &anim_tutorialGuide_mission1_386::frame152,
        171, &anim_tutorialGuide_mission1_386::frame172,
        270, &anim_tutorialGuide_mission1_386::frame271,
        271, &anim_tutorialGuide_mission1_386::frame272,
        296, &anim_tutorialGuide_mission1_386::frame297,
        313, &anim_tutorialGuide_mission1_386::frame314,
        314, &anim_tutorialGuide_mission1_386::frame315);
    // No steps are given: the base only supplies the call after each frame, and follow is
    // overridden here.
    followEveryFrame();
}

// Once the target is down (however he was shot) the lesson is over: its
// text and the marker on his spot go, and nothing more is waited for.
void anim_tutorialGuide_mission1_386::follow() {
    // The frame test comes first, so the cut is made once and the targets are not searched after
    // the end.
    if (currentFrameInTimeline() >= kFinishedFrame || !targetsGone()) return;
    // Done before the jump, so a late touch cannot start a part again from the finished frame.
    stopWaiting();
    gotoAndStop("finished");
}

void anim_tutorialGuide_mission1_386::frame1() {}

void anim_tutorialGuide_mission1_386::frame13() {
    listen(stageOf(*this), platform::TouchEvent::TOUCH_BEGIN, &anim_tutorialGuide_mission1_386::nextTut);
    say("AIM by holding down your finger and drag it around");
}

// Repeats the aiming part until nextTut jumps out of it.
void anim_tutorialGuide_mission1_386::frame130() { gotoAndPlay("replay1"); }

// Play does not run into this frame from 130, which jumps away.
void anim_tutorialGuide_mission1_386::frame131() { dropBubbles(); }

void anim_tutorialGuide_mission1_386::frame152() { say("ZOOM by dragging the wheel!"); }

// Registered after the text of frame 152, so touches on the wheel before this frame do not end the
// part.
void anim_tutorialGuide_mission1_386::frame172() {
    listen(*MainTimeline::root().zoom_holder, platform::TouchEvent::TOUCH_BEGIN,
           &anim_tutorialGuide_mission1_386::nextTut2);
}

void anim_tutorialGuide_mission1_386::frame271() { gotoAndPlay("replay2"); }

void anim_tutorialGuide_mission1_386::frame272() { dropBubbles(); }

void anim_tutorialGuide_mission1_386::frame297() {
    // Waits from here, not from the stop at 314, so an early shot counts too.
    listen(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN,
           &anim_tutorialGuide_mission1_386::nextTut3);
    say("Take this guy out!");
}

void anim_tutorialGuide_mission1_386::frame314() {
    stop();
    showTargetMarker(true);
}

void anim_tutorialGuide_mission1_386::frame315() {
    stop();
    dropBubbles();
    showTargetMarker(false);
}

void anim_tutorialGuide_mission1_386::nextTut(platform::TouchEvent&) {
    // The stage also sees touches meant for the wheel and the fire button; if this stayed on, each
    // of them would restart part 2.
    unlisten(stageOf(*this), platform::TouchEvent::TOUCH_BEGIN, &anim_tutorialGuide_mission1_386::nextTut);
    gotoAndPlay("part2");
}

void anim_tutorialGuide_mission1_386::nextTut2(platform::TouchEvent&) {
    unlisten(*MainTimeline::root().zoom_holder, platform::TouchEvent::TOUCH_BEGIN,
             &anim_tutorialGuide_mission1_386::nextTut2);
    gotoAndPlay("part3");
}

// The touch alone ends the lesson, whether or not the shot hits.
void anim_tutorialGuide_mission1_386::nextTut3(platform::TouchEvent&) {
    unlisten(*MainTimeline::root().fire_btn, platform::TouchEvent::TOUCH_BEGIN,
             &anim_tutorialGuide_mission1_386::nextTut3);
    gotoAndPlay("finished");
}

}  // namespace longshot

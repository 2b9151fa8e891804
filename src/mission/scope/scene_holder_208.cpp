/*
 * Turns a touch or mouse drag on `vcam` into camera movement limited to `missionRectangle`. Frame
 * 1 sets the limits and picks touch or mouse listeners; a press then goes through panStarted,
 * which records the starting positions and adds stage listeners. Pointer moves arrive in
 * followPointer, which passes stage coordinates to panCameraTo, while the main timeline's
 * indicator sync listens for each frame. Release runs panEnded, and leaving the stage runs
 * cleanUpVcam, which detaches the same listeners.
 */
#include "mission/scope/scene_holder_208.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/ScriptError.h"
#include "platform/events/TouchEvent.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;
using platform::TouchEvent;

scene_holder_208::scene_holder_208() {
    addFrameScript(0, &scene_holder_208::frame1);
}

// The cast gives null both for a null view and for a clip of another class, so either case throws.
scene_holder_208& scene_holder_208::of(platform::MovieClip* view) {
    auto* typed = dynamic_cast<scene_holder_208*>(view);
    if (!typed) throw platform::ScriptError::nullReference("scene_holder");
    return *typed;
}

// The match is exact and case-sensitive; any other platform name gets the mouse listeners.
bool scene_holder_208::touchInput() const {
    const std::string& platformName = MainTimeline::root().platform;
    return platformName == "iOS" || platformName == "Android";
}

void scene_holder_208::frame1() {
    // Position and size, so the camera may go from -568 to 568 across and from -320 to 320 down.
    missionRectangle = platform::Rectangle{-568, -320, 1136, 640};
    vcamTouchPointIDArray = platform::Value::array();
    touchMoveID = 0;
    addEventListener(Event::REMOVED_FROM_STAGE, this, &scene_holder_208::cleanUpVcam);
    if (touchInput()) {
        vcam->addEventListener(TouchEvent::TOUCH_BEGIN, this, &scene_holder_208::startDragTest, false, 0, true);
    } else {
        vcam->addEventListener(MouseEvent::MOUSE_DOWN, this, &scene_holder_208::startDragTestMouse, false, 0, true);
        vcam->addEventListener(MouseEvent::MOUSE_UP, this, &scene_holder_208::StopDragTestMouse, false, 0, true);
    }
    stop();
}

void scene_holder_208::startDragTest(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    if (!touch || touchMoveID != 0) return;  // one finger pans
    // These two are added only for the length of a touch pan; StopDragTest takes them off again,
    // whichever of them fires first.
    vcam->addEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
    vcam->addEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    touchMoveID = touch->touchPointID;
    panStarted({touch->stageX, touch->stageY});
}

void scene_holder_208::StopDragTest(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    // A second finger lifting or sliding off must not end the first finger's pan.
    if (!touch || touch->touchPointID != touchMoveID) return;
    touchMoveID = 0;
    vcam->removeEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
    vcam->removeEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    panEnded();
}

void scene_holder_208::startDragTestMouse(Event& event) {
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    if (!mouse) return;
    panStarted({mouse->stageX, mouse->stageY});
}

void scene_holder_208::StopDragTestMouse(Event&) {
    panEnded();
}

// The camera moves this view with it, so the pointer is measured on the stage
// (which stays put) and never in this view's own coordinates: dragging the
// camera in its parent's coordinates would feed each move back into the next.
void scene_holder_208::panStarted(platform::Point pointer) {
    // Both starting points are stored before the stage check, since panCameraTo computes every
    // position from them.
    panStartCamera = {vcam->x(), vcam->y()};
    panStartPointer = pointer;
    platform::Stage* s = stage();
    if (!s) return;
    s->addEventListener(touchInput() ? TouchEvent::TOUCH_MOVE : MouseEvent::MOUSE_MOVE, this,
                        &scene_holder_208::followPointer, false, 0, true);
    s->addEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::syncIndicatorsWhenMovingScope, false,
                        0, true);
}

void scene_holder_208::followPointer(Event& event) {
    platform::Point pointer;
    if (auto* touch = dynamic_cast<TouchEvent*>(&event)) {
        // Moves of other fingers reach the stage too; without this test they would make the camera
        // jump.
        if (touch->touchPointID != touchMoveID) return;
        pointer = {touch->stageX, touch->stageY};
    } else if (auto* mouse = dynamic_cast<MouseEvent*>(&event)) {
        pointer = {mouse->stageX, mouse->stageY};
    } else {
        return;
    }
    panCameraTo(pointer);
}

void scene_holder_208::panCameraTo(platform::Point pointer) {
    // One stage pixel is `scale` scene units under the camera.
    const platform::Rectangle bounds = missionRectangle.normalized();
    // With a start at x 100, scale 0.5 and the pointer 50 pixels to the right, x becomes 100 + 50
    // * 0.5 = 125. Working from the start of the pan, not from the last position, keeps rounding
    // and clamping from adding up.
    const double x = panStartCamera.x + (pointer.x - panStartPointer.x) * vcam->scaleX();
    const double y = panStartCamera.y + (pointer.y - panStartPointer.y) * vcam->scaleY();
    // std::clamp needs its lower limit not to exceed the upper one, hence the normalized bounds.
    // An x of 600 is held at 568.
    vcam->setX(std::clamp(x, bounds.left(), bounds.right()));
    vcam->setY(std::clamp(y, bounds.top(), bounds.bottom()));
}

void scene_holder_208::panEnded() {
    MainTimeline& main = MainTimeline::root();
    if (platform::Stage* s = stage()) {
        stopFollowingPointer(*s);
        s->removeEventListener(Event::ENTER_FRAME, &main, &MainTimeline::syncIndicatorsWhenMovingScope);
    }
    // One last sync after the per-frame listener is gone, needed only while wind or distance
    // markers are on.
    if (main.windMarkersOn || main.distanceMarkersOn) main.syncIndicatorsPosition();
}

// Removes both kinds of move listener, so callers need not know which one panStarted added.
void scene_holder_208::stopFollowingPointer(platform::Stage& s) {
    s.removeEventListener(TouchEvent::TOUCH_MOVE, this, &scene_holder_208::followPointer);
    s.removeEventListener(MouseEvent::MOUSE_MOVE, this, &scene_holder_208::followPointer);
}

// Covers removal in the middle of a pan as well, so the stage and the camera keep no listener of
// this view. It does not go through panEnded, so no final indicator sync runs here.
void scene_holder_208::cleanUpVcam(Event&) {
    if (vcam) {
        vcam->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &scene_holder_208::startDragTest);
        vcam->removeEventListener(MouseEvent::MOUSE_DOWN, this, &scene_holder_208::startDragTestMouse);
        vcam->removeEventListener(MouseEvent::MOUSE_UP, this, &scene_holder_208::StopDragTestMouse);
        vcam->removeEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
        vcam->removeEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    }
    if (platform::Stage* s = stage()) {
        stopFollowingPointer(*s);
        s->removeEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::syncIndicatorsWhenMovingScope);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &scene_holder_208::cleanUpVcam);
}

}  // namespace longshot

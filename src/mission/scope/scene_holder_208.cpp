#include "mission/scope/scene_holder_208.h"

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

scene_holder_208& scene_holder_208::of(platform::MovieClip* view) {
    auto* typed = dynamic_cast<scene_holder_208*>(view);
    if (!typed) throw platform::ScriptError::nullReference("scene_holder");
    return *typed;
}

bool scene_holder_208::touchInput() const {
    const std::string& platformName = MainTimeline::root().platform;
    return platformName == "iOS" || platformName == "Android";
}

void scene_holder_208::frame1() {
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
    vcam->addEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
    vcam->addEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    touchMoveID = touch->touchPointID;
    vcam->startTouchDrag(touchMoveID, false, missionRectangle);
    if (platform::Stage* s = stage())
        s->addEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::syncIndicatorsWhenMovingScope,
                            false, 0, true);
}

void scene_holder_208::StopDragTest(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    if (!touch || touch->touchPointID != touchMoveID) return;
    touchMoveID = 0;
    vcam->stopTouchDrag(touch->touchPointID);
    vcam->removeEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
    vcam->removeEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    panEnded();
}

void scene_holder_208::startDragTestMouse(Event&) {
    vcam->startDrag(false, missionRectangle);
    if (platform::Stage* s = stage())
        s->addEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::syncIndicatorsWhenMovingScope,
                            false, 0, true);
}

void scene_holder_208::StopDragTestMouse(Event&) {
    vcam->stopDrag();
    panEnded();
}

void scene_holder_208::panEnded() {
    MainTimeline& main = MainTimeline::root();
    if (platform::Stage* s = stage())
        s->removeEventListener(Event::ENTER_FRAME, &main, &MainTimeline::syncIndicatorsWhenMovingScope);
    if (main.windMarkersOn || main.distanceMarkersOn) main.syncIndicatorsPosition();
}

void scene_holder_208::cleanUpVcam(Event&) {
    if (vcam) {
        vcam->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &scene_holder_208::startDragTest);
        vcam->removeEventListener(MouseEvent::MOUSE_DOWN, this, &scene_holder_208::startDragTestMouse);
        vcam->removeEventListener(MouseEvent::MOUSE_UP, this, &scene_holder_208::StopDragTestMouse);
        vcam->removeEventListener(TouchEvent::TOUCH_OUT, this, &scene_holder_208::StopDragTest);
        vcam->removeEventListener(TouchEvent::TOUCH_END, this, &scene_holder_208::StopDragTest);
    }
    if (platform::Stage* s = stage())
        s->removeEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::syncIndicatorsWhenMovingScope);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &scene_holder_208::cleanUpVcam);
}

}  // namespace longshot

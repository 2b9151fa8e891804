/*
 * Lets the player drag `zoomDrag_btn` along its track and has the main timeline follow it while
 * the drag lasts. Frame 1 sets the track and attaches either touch or mouse handlers, according to
 * the platform name. Each start handler begins the drag and then the per-frame zoom work; the
 * matching stop handler ends them in the same order.
 */
#include "mission/scope/zoom_gui_364.h"

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;
using platform::TouchEvent;

zoom_gui_364::zoom_gui_364() {
    addFrameScript(0, &zoom_gui_364::frame1);
}

void zoom_gui_364::frame1() {
    // Width 0 locks x at -95; height 160 lets y run from -312 to -312 + 160 = -152.
    zoomDragRectangle = platform::Rectangle{-95, -312, 0, 160};
    addEventListener(Event::REMOVED_FROM_STAGE, this, &zoom_gui_364::cleanUp_zoomWheel);
    const std::string& platformName = MainTimeline::root().platform;
    if (platformName == "iOS" || platformName == "Android") {
        zoomDrag_btn->addEventListener(TouchEvent::TOUCH_BEGIN, this, &zoom_gui_364::startTouchDragZoom);
        zoomDrag_btn->addEventListener(TouchEvent::TOUCH_END, this, &zoom_gui_364::stopTouchDragZoom);
    } else {
        zoomDrag_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &zoom_gui_364::startTouchDragZoom_mouse);
        zoomDrag_btn->addEventListener(MouseEvent::MOUSE_UP, this, &zoom_gui_364::stopTouchDragZoom_mouse);
    }
    stop();
}

void zoom_gui_364::startTouchDragZoom(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    if (!touch) return;
    // The touch point's id ties the drag to this finger, and stopTouchDragZoom must pass the id of
    // the finger that lifts. The false argument keeps the dragger from snapping its registration
    // point to the finger.
    zoomDrag_btn->startTouchDrag(touch->touchPointID, false, zoomDragRectangle);
    MainTimeline::root().zoomBG_startEnterFrame();
}

void zoom_gui_364::stopTouchDragZoom(Event& event) {
    auto* touch = dynamic_cast<TouchEvent*>(&event);
    if (!touch) return;
    zoomDrag_btn->stopTouchDrag(touch->touchPointID);
    MainTimeline::root().zoomBG_stopEnterFrame();
}

void zoom_gui_364::startTouchDragZoom_mouse(Event&) {
    zoomDrag_btn->startDrag(false, zoomDragRectangle);
    // The mouse path registers zoomBG on the stage itself, while the touch path asks the main
    // timeline to do its own start and stop. The removal in stopTouchDragZoom_mouse has to name
    // the same event, object and method.
    if (platform::Stage* s = stage())
        s->addEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::zoomBG);
}

void zoom_gui_364::stopTouchDragZoom_mouse(Event&) {
    zoomDrag_btn->stopDrag();
    if (platform::Stage* s = stage())
        s->removeEventListener(Event::ENTER_FRAME, &MainTimeline::root(), &MainTimeline::zoomBG);
}

void zoom_gui_364::cleanUp_zoomWheel(Event&) {
    // The desktop build's mouse listeners stay.
    if (zoomDrag_btn) {
        zoomDrag_btn->removeEventListener(TouchEvent::TOUCH_BEGIN, this, &zoom_gui_364::startTouchDragZoom);
        zoomDrag_btn->removeEventListener(TouchEvent::TOUCH_END, this, &zoom_gui_364::stopTouchDragZoom);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &zoom_gui_364::cleanUp_zoomWheel);
}

}  // namespace longshot

#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"
#include "platform/geom/Rectangle.h"
#include "mission/scope/zoom_dragger_365.h"

namespace longshot {

// The zoom wheel: the dragger slides along a vertical track; while it is
// dragged the main timeline maps its y to the camera scale every frame.
class zoom_gui_364 : public platform::MovieClip {
public:
    zoom_gui_364();

    void frame1();
    void startTouchDragZoom(platform::Event& event);
    void stopTouchDragZoom(platform::Event& event);
    void startTouchDragZoom_mouse(platform::Event& event);
    void stopTouchDragZoom_mouse(platform::Event& event);
    void cleanUp_zoomWheel(platform::Event& event);

    // The dragger's track: x fixed, y from -312 to -152.
    platform::Rectangle zoomDragRectangle;

    platform::NamedChild<zoom_dragger_365> zoomDrag_btn{this, "zoomDrag_btn"};
    platform::NamedChild<platform::MovieClip> zoomClicker{this, "zoomClicker"};
};

}  // namespace longshot

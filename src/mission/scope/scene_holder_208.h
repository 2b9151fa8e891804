#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/value/Value.h"
#include "mission/scope/Di.h"

namespace platform {
class Stage;
}

namespace longshot {

// The scope view: the scene, the markers and the indicators in scene
// coordinates under the camera `vcam`, which the player pans by dragging it.
class scene_holder_208 : public platform::MovieClip {
public:
    scene_holder_208();

    // The main timeline's `scene_holder` as this class (null reference error when absent).
    static scene_holder_208& of(platform::MovieClip* view);

    void frame1();
    void startDragTest(platform::Event& event);
    void StopDragTest(platform::Event& event);
    void startDragTestMouse(platform::Event& event);
    void StopDragTestMouse(platform::Event& event);
    void cleanUpVcam(platform::Event& event);
    // The stage's pointer-move listener while a pan is active.
    void followPointer(platform::Event& event);

    // Touch point that pans the camera; 0 while no finger pans.
    int touchMoveID = 0;
    // The camera's registration point stays inside it.
    platform::Rectangle missionRectangle;
    platform::Value vcamTouchPointIDArray = platform::Value::null();
    // Where the camera and the pointer (on the stage) were when the pan began.
    platform::Point panStartCamera;
    platform::Point panStartPointer;

    platform::NamedChild<platform::MovieClip> vcam{this, "vcam"};
    platform::NamedChild<platform::MovieClip> mission_holder{this, "mission_holder"};
    platform::NamedChild<platform::MovieClip> container1_markers{this, "container1_markers"};
    platform::NamedChild<platform::MovieClip> container2_markers{this, "container2_markers"};
    platform::NamedChild<platform::MovieClip> container3_markers{this, "container3_markers"};
    platform::NamedChild<platform::MovieClip> container4_markers{this, "container4_markers"};
    platform::NamedChild<platform::MovieClip> wind_indicator{this, "wind_indicator"};
    platform::NamedChild<Di> distance_indicator{this, "distance_indicator"};
    platform::NamedChild<platform::MovieClip> indicator_bullseye{this, "indicator_bullseye"};
    platform::NamedChild<platform::MovieClip> scope_mc{this, "scope_mc"};

private:
    bool touchInput() const;
    // While a pan is active the camera sits at its place at the start of the
    // pan plus the pointer's movement on the stage since then, in scene units.
    void panStarted(platform::Point pointer);
    void panCameraTo(platform::Point pointer);
    void stopFollowingPointer(platform::Stage& stage);
    // Both drag kinds end the same way.
    void panEnded();
};

}  // namespace longshot

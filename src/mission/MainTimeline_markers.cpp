// Scope markers and indicators: wind and distance ticks around the camera,
// faded in by zoom depth, scaled and moved with the camera.
#include <string>

#include "core/MainTimeline.h"
#include "mission/scope/Marker.h"
#include "mission/scope/Marker_dist.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Create.h"
#include "platform/tween/ease/Strong.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/easing/Strong.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

using platform::Convert;
using platform::DisplayObject;
using platform::DisplayObjectContainer;

// The first group of ticks sits one level deeper than the other two, in a holder inside
// container1_markers. A missing holder raises an error at once, so callers can use the reference
// without checking.
DisplayObjectContainer& holderMarkers1(scene_holder_208& view) {
    auto* holder = dynamic_cast<DisplayObjectContainer*>(view.container1_markers->getChildByName("holder_markers1"));
    if (!holder) throw platform::ScriptError::nullReference("holder_markers1");
    return *holder;
}

void setScale(DisplayObject& object, double scale) {
    object.setScaleX(scale);
    object.setScaleY(scale);
}

// Every tick named in `names` inside `container` gets the scale.
void scaleTicks(DisplayObjectContainer& container, const Value& names, double scale) {
    // A list that was never set up is not an array and means there is nothing to scale; names
    // without a matching child are skipped as well.
    if (!names.isArray()) return;
    for (const Value& name : names.asArray().items())
        if (DisplayObject* tick = container.getChildByName(name.toString())) setScale(*tick, scale);
}

void removeTicks(DisplayObjectContainer& container, const Value& names) {
    // Clips are looked up again by name, so one that is already gone does no harm. The list itself
    // keeps its names.
    if (!names.isArray()) return;
    for (const Value& name : names.asArray().items())
        if (DisplayObject* tick = container.getChildByName(name.toString())) container.removeChild(tick);
}

// With a matrix set, the display list can reuse the cached bitmap when the tick is rescaled
// instead of drawing it afresh, which matters because zooming rescales the ticks one by one.
void cacheTick(DisplayObject& tick) {
    tick.cacheAsBitmap = true;
    tick.cacheAsBitmapMatrix = platform::Matrix::identity();
}

}  // namespace

// Builds the wind ticks along the horizontal and the distance ticks along the vertical through the
// camera's position. Each tick's name is recorded in its container's list, which scaling and
// clearing later use to find it. Names restart at 0 in each container, which works because lookups
// stay within one container.
void MainTimeline::setMarkers() {
    setCrashTags("setMarkers");
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    const double cx = view.vcam->x();
    const double cy = view.vcam->y();
    DisplayObjectContainer* containers[3] = {&holderMarkers1(view), view.container2_markers.get(),
                                             view.container3_markers.get()};
    const Value names[3] = {container1Array, container2Array, container3Array};
    for (DisplayObjectContainer* container : containers)
        if (!container) throw platform::ScriptError::nullReference("container_markers");

    if (windMarkersOn) {
        const Value offsets[3] = {container1WindPlacementXArray, container2WindPlacementXArray,
                                  container3WindPlacementXArray};
        for (int c = 0; c < 3; ++c) {
            // The first two containers read exactly six wind offsets whatever the length of their
            // lists, so those lists need six entries. The third follows its own length.
            const size_t count = c < 2 ? 6 : (offsets[c].isArray() ? offsets[c].asArray().size() : 0);
            for (size_t i = 0; i < count; ++i) {
                placementXValue = offsets[c].at(i).toInt();
                auto tick = platform::create<Marker>();
                marker = tick;
                tick->setName("marker" + std::to_string(i));
                containers[c]->addChild(tick);
                tick->setX(cx + placementXValue);
                tick->setY(cy);
                // The label is half the offset because the drift is twice the scope number: a tick
                // 40 to the right reads 20, matching a wind readout of 20.
                tick->txt->setText(std::to_string(Convert::toInt32(placementXValue * 0.5)));
                cacheTick(*tick);
                names[c].push(Value(tick->name()));
            }
        }
    }
    if (distanceMarkersOn) {
        const Value offsets[3] = {container1DistPlacementXArray, container2DistPlacementXArray,
                                  container3DistPlacementXArray};
        for (int c = 0; c < 3; ++c) {
            const size_t count = offsets[c].isArray() ? offsets[c].asArray().size() : 0;
            for (size_t i = 0; i < count; ++i) {
                // The same field is reused here for a vertical offset, despite the X in its name.
                placementXValue = offsets[c].at(i).toInt();
                auto tick = platform::create<Marker_dist>();
                marker_dist = tick;
                tick->setName("marker_dist" + std::to_string(i));
                containers[c]->addChild(tick);
                tick->setX(cx);
                tick->setY(cy + placementXValue);
                // The label is ten times the offset, the same ratio as between
                // distanceNumberForScope and the drop: a tick 12 below the centre reads 120.
                tick->txt->setText(std::to_string(placementXValue * 10));
                cacheTick(*tick);
                names[c].push(Value(tick->name()));
            }
        }
    }
}

void MainTimeline::setAimIndicators() {
    setCrashTags("setAimIndicators");
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    view.wind_indicator->setVisible(aimIndicators);
    view.distance_indicator->setVisible(aimIndicators);
}

// Puts the bullseye where the shot will land, using the same drift and drop that shootBullet adds
// to the bullet's path. The ballistic values must therefore be computed first, and a change in
// wind or distance calls for another update.
void MainTimeline::setBullseyeAssist() {
    setCrashTags("setBullseyeAssist");
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    platform::MovieClip& bullseye = *view.indicator_bullseye;
    if (aimBullseyeAssist) {
        setScale(bullseye, calcStartZoom);
        bullseye.setX(view.vcam->x() + windCompXValue);
        bullseye.setY(view.vcam->y() + distanceCompYValue);
        bullseye.setVisible(true);
        // Restarts the animation from its first frame each time the assist is switched on.
        bullseye.gotoAndPlay(1);
    } else {
        bullseye.setVisible(false);
    }
}

// Works on the scale as a whole percentage, where a lower figure is a deeper zoom. The bands are
// up to 14, 15 to 19, 20 to 35, and above. A scale of 0.25 gives 25, so container 2 fades in and
// container 3 fades out; above 35 both fade out.
void MainTimeline::fadeMarkers() {
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    const int z = Convert::toInt32(scaleValue * 100);
    if (z <= 14) {
        view.container1_markers->setVisible(true);
    } else if (z <= 19) {
        // containerNumber is how the fade functions learn which container to act on, so it has to
        // be set before each call.
        containerNumber = 3;
        alphaOn();
    } else if (z <= 35) {
        view.container1_markers->setVisible(true);
        containerNumber = 2;
        alphaOn();
        containerNumber = 3;
        alphaOff();
    } else {
        view.container1_markers->setVisible(true);
        containerNumber = 2;
        alphaOff();
        containerNumber = 3;
        alphaOff();
    }
}

namespace {

// The number becomes part of the child's name, so 2 looks up "container2_markers"; an absent
// container raises an error.
DisplayObject& numberedContainer(const MainTimeline& main, int number) {
    const std::string name = "container" + std::to_string(number) + "_markers";
    DisplayObject* container = main.scene_holder->getChildByName(name);
    if (!container) throw platform::ScriptError::nullReference(name);
    return *container;
}

}  // namespace

// Acts only on a fully transparent container. The fade functions are driven by zoom changes, so
// repeated calls are normal and must not restart a running fade.
void MainTimeline::alphaOn() {
    DisplayObject& container = numberedContainer(*this, containerNumber);
    if (container.alpha() != 0) return;
    // Leaving zero straight away makes the check above fail on the next call, which is what
    // prevents a second tween.
    container.setAlpha(0.01);
    platform::fl::Tween(&container, "alpha", platform::fl::easing::Strong::easeInOut, 0.01, 1, containerTweenTime,
                        true);
}

// The mirror of alphaOn: only a fully opaque container starts to fade out, so a call made halfway
// through a fade in is ignored.
void MainTimeline::alphaOff() {
    DisplayObject& container = numberedContainer(*this, containerNumber);
    if (container.alpha() != 1) return;
    container.setAlpha(0.99);
    // Fading out takes a fifth of the fade-in time, so a containerTweenTime of 1 gives 0.2
    // seconds; the final argument selects seconds rather than frames.
    platform::fl::Tween(&container, "alpha", platform::fl::easing::Strong::easeInOut, 0.99, 0,
                        containerTweenTime / 5, true);
}

// Applies the current zoom to everything drawn around the camera, including the ticks, so they
// change size together.
void MainTimeline::syncIndicatorsScale() {
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    setScale(*view.wind_indicator, scaleValue);
    setScale(*view.distance_indicator, scaleValue);
    setScale(*view.indicator_bullseye, scaleValue);
    setScale(*view.scope_mc, scaleValue);
    windIndicatorsScaleAdjustment();
}

// Scales the ticks one by one and not their containers, so their positions, and with them the
// readings they mark, stay where they are.
void MainTimeline::windIndicatorsScaleAdjustment() {
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    scaleTicks(holderMarkers1(view), container1Array, scaleValue);
    scaleTicks(*view.container2_markers, container2Array, scaleValue);
    scaleTicks(*view.container3_markers, container3Array, scaleValue);
}

// The wind indicator moves only sideways and the distance indicator only vertically, while the
// bullseye takes both offsets. With the camera at 500, 300, a drift of 20 and a drop of 12, it
// sits at 520, 312.
void MainTimeline::syncIndicatorsPosition() {
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    const double cx = view.vcam->x();
    const double cy = view.vcam->y();
    view.wind_indicator->setX(cx + windCompXValue);
    view.wind_indicator->setY(cy);
    view.distance_indicator->setX(cx);
    view.distance_indicator->setY(cy + distanceCompYValue);
    view.indicator_bullseye->setX(cx + windCompXValue);
    view.indicator_bullseye->setY(cy + distanceCompYValue);
    view.scope_mc->setX(cx);
    view.scope_mc->setY(cy);
    // The fourth container follows the camera too, although setMarkers puts no ticks in it.
    for (platform::MovieClip* container : {view.container1_markers.get(), view.container2_markers.get(),
                                           view.container3_markers.get(), view.container4_markers.get()}) {
        if (!container) throw platform::ScriptError::nullReference("container_markers");
        container->setX(cx);
        container->setY(cy);
    }
    // A reload tween still running would carry on to its earlier end point and undo the positions
    // just set, so it is given the camera's new one. Tweens that were not created are skipped.
    if (isReloading) {
        // The reload jerk of the containers ends on the camera.
        for (const auto& tween : {reloadTween_cont1, reloadTween_cont2, reloadTween_cont3, reloadTween_cont4})
            if (tween) tween->updateTo(platform::TweenVars().x(cx).y(cy).ease(platform::Strong::easeInOut));
    }
}

// Listener form of the position update; with both kinds of marker switched off it does nothing.
void MainTimeline::syncIndicatorsWhenMovingScope(platform::Event&) {
    if (windMarkersOn || distanceMarkersOn) syncIndicatorsPosition();
}

// Takes down what setMarkers put up, wind and distance ticks alike, since both kinds share one
// name list per container.
void MainTimeline::clearMarkerContainers() {
    setCrashTags("clearMarkerContainers");
    scene_holder_208& view = scene_holder_208::of(scene_holder.get());
    removeTicks(holderMarkers1(view), container1Array);
    removeTicks(*view.container2_markers, container2Array);
    removeTicks(*view.container3_markers, container3Array);
}

}  // namespace longshot

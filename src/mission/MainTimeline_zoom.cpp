// The zoom wheel drives the camera scale; the camera position is read at a shot.
#include "core/MainTimeline.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/display/Stage.h"
#include "platform/events/ScriptError.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"

namespace longshot {

void MainTimeline::setZoom() {
    setCrashTags("setZoom");
    platform::MovieClip& camera = *scene_holder_208::of(scene_holder.get()).vcam;
    camera.setScaleX(calcStartZoom);
    camera.setScaleY(calcStartZoom);
}

void MainTimeline::zoomBGExecutor() {
    platform::DisplayObject* dragger = zoom_holder->getChildByName("zoomDrag_btn");
    if (!dragger) throw platform::ScriptError::nullReference("zoomDrag_btn");
    // Track y -312 (top) .. -152 (bottom): dragging down zooms in.
    scaleValue = calcStartZoom + zoomValueRange * ((-dragger->y() - 316) / 160);
    if (isFiring && reticleTween) {
        // A running recoil ends at the new scale; a finished one renders it at once.
        reticleTween->updateTo(
            platform::TweenVars().scaleX(scaleValue).scaleY(scaleValue).ease(platform::Linear::easeNone));
    } else {
        platform::MovieClip& camera = *scene_holder_208::of(scene_holder.get()).vcam;
        camera.setScaleX(scaleValue);
        camera.setScaleY(scaleValue);
    }
    if (windMarkersOn || distanceMarkersOn) syncIndicatorsScale();
    fadeMarkers();
}

void MainTimeline::zoomBG(platform::Event&) {
    zoomBGExecutor();
    hitTestForHaptic();
}

void MainTimeline::zoomBG_startEnterFrame() {
    setCrashTags("zoomBG_startEnterFrame");
    if (platform::Stage* s = stage()) s->addEventListener(platform::Event::ENTER_FRAME, this, &MainTimeline::zoomBG);
}

void MainTimeline::zoomBG_stopEnterFrame() {
    setCrashTags("zoomBG_stopEnterFrame");
    if (platform::Stage* s = stage()) s->removeEventListener(platform::Event::ENTER_FRAME, this, &MainTimeline::zoomBG);
}

void MainTimeline::getVcamPos() {
    setCrashTags("getVcamPos");
    const platform::MovieClip& camera = *scene_holder_208::of(scene_holder.get()).vcam;
    vcamPos = Value::object({{"X", camera.x()}, {"Y", camera.y()}});
}

}  // namespace longshot

// Placeholder bodies until the area's own definitions exist.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::calcWindDistanceZoom() {}
void MainTimeline::scopeBehaviorCalculation() {}
void MainTimeline::swayDown() {}
void MainTimeline::swayUp() {}
void MainTimeline::tweenComplete(platform::Event&) {}
void MainTimeline::tweenUpComplete(platform::Event&) {}
void MainTimeline::terminateStabilityTween() {}
void MainTimeline::resumeSwayTween() {}
void MainTimeline::setZoom() {}
void MainTimeline::zoomBGExecutor() {}
// zoom_gui_364 registers this on the stage as an enter-frame listener during a mouse drag, so the
// Event signature must stay.
void MainTimeline::zoomBG(platform::Event&) {}
// Called by the zoom wheel when a touch drag begins; zoomBG_stopEnterFrame is its counterpart at
// the end.
void MainTimeline::zoomBG_startEnterFrame() {}
void MainTimeline::zoomBG_stopEnterFrame() {}
void MainTimeline::getVcamPos() {}
void MainTimeline::setMarkers() {}
void MainTimeline::setAimIndicators() {}
void MainTimeline::setBullseyeAssist() {}
void MainTimeline::fadeMarkers() {}
void MainTimeline::alphaOn() {}
void MainTimeline::alphaOff() {}
void MainTimeline::syncIndicatorsScale() {}
void MainTimeline::windIndicatorsScaleAdjustment() {}
void MainTimeline::syncIndicatorsPosition() {}
// Stage enter-frame listener while the scope is panned; scene_holder_208 calls
// syncIndicatorsPosition once more at the end of the pan.
void MainTimeline::syncIndicatorsWhenMovingScope(platform::Event&) {}
void MainTimeline::clearMarkerContainers() {}

}  // namespace longshot

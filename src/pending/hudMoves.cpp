// Placeholder bodies until the area's own definitions exist.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::moveTarget(const std::string&, int, int, const std::string&, const std::string&) {}
// The returned callable captures none of the five arguments, so it can be kept and called after
// they are gone.
std::function<void()> MainTimeline::moveTarget_timeout(const std::string&, int, int, const std::string&, const std::string&) { return [] {}; }
// As with moveTarget_timeout, the result can be called at once or later and has no effect.
std::function<void()> MainTimeline::moveComplete(platform::MovieClip*, const std::string&) { return [] {}; }
void MainTimeline::killTarget(const std::string&, platform::MovieClip*) {}
// The clip pointer is not captured, so calling the result never touches the clip, even one that
// has since been destroyed. The result is a non-empty function, so a caller need not test it
// first.
std::function<void()> MainTimeline::killTween(platform::MovieClip*, double) { return [] {}; }
void MainTimeline::setUI() {}
void MainTimeline::missionScene_iPhoneX_adjusment() {}
void MainTimeline::powerup_spotterMobile(platform::Event&) {}
void MainTimeline::powerup_breathMobile(platform::Event&) {}
void MainTimeline::powerup_powerMobile(platform::Event&) {}
void MainTimeline::powerup_spotterDesktop(platform::Event&) {}
void MainTimeline::powerup_breathDesktop(platform::Event&) {}
void MainTimeline::powerup_powerDesktop(platform::Event&) {}
void MainTimeline::powerup_spotterFunc() {}
void MainTimeline::powerup_breathFunc() {}
void MainTimeline::powerup_powerFunc() {}
void MainTimeline::powerup_ui_update() {}
void MainTimeline::guardHitAttempt() {}
void MainTimeline::playerHit() {}
void MainTimeline::hitTweenNext() {}
void MainTimeline::hitTweenFinal() {}
void MainTimeline::hitTweenFinished() {}

}  // namespace longshot

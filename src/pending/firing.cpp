// Placeholder bodies until the area's own definitions exist.
#include "core/MainTimeline.h"

namespace longshot {

// Takes an Event so that it can be registered as a listener; the parameter is unnamed because the
// body does not read it.
void MainTimeline::fire_funcMobile(platform::Event&) {}
void MainTimeline::fire_funcDesktop(platform::Event&) {}
void MainTimeline::fire_func() {}
void MainTimeline::isFiringReset() {}
void MainTimeline::shootBullet() {}
// Returns a callable that does nothing, not an empty std::function, because calling an empty one
// throws std::bad_function_call. The name is neither read nor captured.
std::function<void()> MainTimeline::destroyBullet(const std::string&) { return [] {}; }
void MainTimeline::hitTestBullet(platform::MovieClip*) {}
void MainTimeline::reactionsOnShot() {}
void MainTimeline::hitPopup(const std::string&, int) {}
void MainTimeline::hitPopupAnim2(platform::MovieClip*) {}
void MainTimeline::removehitpopups() {}
void MainTimeline::hitTestForHaptic() {}
void MainTimeline::rifleRecoil() {}
void MainTimeline::reload_funcMobile(platform::Event&) {}
void MainTimeline::reload_funcDesktop(platform::Event&) {}
void MainTimeline::reload_func() {}
void MainTimeline::reloadAnimRotate() {}
void MainTimeline::reloadClick() {}
void MainTimeline::reloadAnimRotateBack() {}

}  // namespace longshot

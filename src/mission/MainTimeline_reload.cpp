// The reload: the magazine refills at once while the reticle and the markers tilt, jerk and tilt back.
#include <array>
#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/easing/Strong.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/NumberFormat.h"

namespace longshot {

namespace {

// The order has to match the tweens arrays below, where entry i is the handle for container i.
constexpr std::array<const char*, 4> kMarkerContainers = {"container1_markers", "container2_markers",
                                                          "container3_markers", "container4_markers"};

platform::Ease reloadEase() { return platform::Ease(&platform::fl::easing::Strong::easeInOut); }

}  // namespace

void MainTimeline::reload_funcMobile(platform::Event&) {
    setCrashTags("reload_funcMobile");
    reload_func();
}

void MainTimeline::reload_funcDesktop(platform::Event&) { reload_func(); }

// Fills the magazine at the start and lets the animation catch up: 1 s tilt, 0.5 s jerk, 1 s tilt
// back, so isFiringReset runs about 2.5 seconds after isFiring is set here.
void MainTimeline::reload_func() {
    setCrashTags("reload_func");
    // A reset still pending in firingTimeout would otherwise fire in the middle of this reload.
    platform::clearTimeout(firingTimeout);
    firingTimeout = 0;
    playSound("inMission_reloadSound");
    isFiring = true;
    reloadAnimRotate();
    currentAmmo = int(wpn_magSize);
    ammo_txt->setText(std::to_string(currentAmmo) + "/" + platform::NumberFormat::toString(wpn_magSize));
    magazine_ui_update(currentAmmo);
    reload_btn->setVisible(false);
}

void MainTimeline::reloadAnimRotate() {
    setCrashTags("reloadAnimRotate");
    auto& reticle = reticle_holder->child("reticle_mc");
    // The reticle's tween alone carries the onComplete, so reloadClick runs once and not again for
    // each container; the five tweens last equally long.
    reloadTween_reticle = platform::TweenMax::to(
        &reticle, 1,
        platform::TweenVars().rotation(-10).ease(reloadEase()).onComplete([this] {
            if (missionLive) reloadClick();
        }));
    std::array<std::shared_ptr<platform::TweenMax>*, 4> tweens = {&reloadTween_cont1, &reloadTween_cont2,
                                                                  &reloadTween_cont3, &reloadTween_cont4};
    for (size_t i = 0; i < kMarkerContainers.size(); ++i)
        *tweens[i] = platform::TweenMax::to(&scene_holder->child(kMarkerContainers[i]), 1,
                                            platform::TweenVars().rotation(-10).ease(reloadEase()));
}

// isReloading is raised for this half-second jerk alone and dropped when the tilt back begins,
// whereas isFiring was already set at the first tilt.
void MainTimeline::reloadClick() {
    setCrashTags("reloadClick");
    isReloading = true;
    auto& reticle = reticle_holder->child("reticle_mc");
    // The resting x is kept before the jump, since the tween has to end there and not 5 to the
    // left.
    const double reticleX = reticle.x();
    reticle.setX(reticleX - 5);
    reloadTween_reticle = platform::TweenMax::to(
        &reticle, 0.5,
        platform::TweenVars().x(reticleX).ease(reloadEase()).onComplete([this] {
            if (missionLive) reloadAnimRotateBack();
        }));
    // The markers jump in proportion to the first container's scale: 5 units at scale 1, 2 units
    // at 0.4.
    const double jerk = 5 * scene_holder->child("container1_markers").scaleX();
    std::array<std::shared_ptr<platform::TweenMax>*, 4> tweens = {&reloadTween_cont1, &reloadTween_cont2,
                                                                  &reloadTween_cont3, &reloadTween_cont4};
    for (size_t i = 0; i < kMarkerContainers.size(); ++i) {
        auto& container = scene_holder->child(kMarkerContainers[i]);
        const double x = container.x();
        container.setX(x - jerk);
        *tweens[i] = platform::TweenMax::to(&container, 0.5, platform::TweenVars().x(x).ease(reloadEase()));
    }
}

void MainTimeline::reloadAnimRotateBack() {
    setCrashTags("reloadAnimRotateBack");
    reloadTween_reticle = platform::TweenMax::to(&reticle_holder->child("reticle_mc"), 1,
                                                 platform::TweenVars().rotation(0).ease(reloadEase()));
    std::array<std::shared_ptr<platform::TweenMax>*, 4> tweens = {&reloadTween_cont1, &reloadTween_cont2,
                                                                  &reloadTween_cont3, &reloadTween_cont4};
    for (size_t i = 0; i < kMarkerContainers.size(); ++i)
        *tweens[i] = platform::TweenMax::to(&scene_holder->child(kMarkerContainers[i]), 1,
                                            platform::TweenVars().rotation(0).ease(reloadEase()));
    // Matches the one-second tilt back. Being a mission time-out it is dropped at the tear-down,
    // and its id goes to firingTimeout so that the next reload can cancel it.
    firingTimeout = setMissionTimeout([this] { isFiringReset(); }, 1000);
    isReloading = false;
}

}  // namespace longshot

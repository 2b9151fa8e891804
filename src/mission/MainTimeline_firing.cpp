// The shot: fire button, fire-rate lock, bullet flight and arrival, haptics.
#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "mission/fire/Bullet.h"
#include "platform/display/TextField.h"
#include "platform/player/Create.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/NumberFormat.h"

namespace longshot {

void MainTimeline::fire_funcMobile(platform::Event&) {
    setCrashTags("fire_funcMobile");
    fire_func();
}

void MainTimeline::fire_funcDesktop(platform::Event&) {
    setCrashTags("fire_funcDesktop");
    fire_func();
}

// Both input handlers end here. A shot is refused while the previous one still holds the isFiring
// lock or when the magazine is empty, so neither case touches the counters.
void MainTimeline::fire_func() {
    setCrashTags("fire_func");
    if (isFiring || currentAmmo <= 0) return;
    isFiring = true;
    totalShotsFired += 1;
    shotsFired += 1;
    playSound("rifleShotSound" + std::to_string(wpnInArrayEquippedID));
    prepareImpactFeedback();
    shootBullet();
    rifleRecoil();
    // Dropping the earlier timer keeps a leftover one from releasing the new lock too soon.
    // fireRateValue is in seconds, the timer in milliseconds.
    platform::clearTimeout(firingTimeout);
    firingTimeout = setMissionTimeout([this] { isFiringReset(); }, fireRateValue * 1000);
    currentAmmo -= 1;
    ammo_txt->setText(std::to_string(currentAmmo) + "/" + platform::NumberFormat::toString(wpn_magSize));
    magazine_ui_update(currentAmmo);
    if (currentAmmo < wpn_magSize) reload_btn->setVisible(true);
}

void MainTimeline::isFiringReset() {
    setCrashTags("isFiringReset");
    isFiring = false;
}

// Each bullet gets its own number in its name, which is how destroyBullet finds the right one when
// several are in the air.
void MainTimeline::shootBullet() {
    setCrashTags("shootBullet");
    getVcamPos();
    bID += 1;
    platform::MovieClip& holder = requireMissionHolder();
    const platform::DisplayObject& vcam = scene_holder->child("vcam");
    auto shot = platform::create<Bullet>();
    shot->setName("bullet" + std::to_string(bID));
    holder.addChild(shot);
    bullet = shot;

    const double startX = vcamPos.get("X").toNumber();
    // The holder's own offset is taken out of the camera's y: a camera at 300 with the holder at
    // -100 starts the bullet at 400.
    const double startY = vcam.y() - holder.y();
    shot->setX(startX);
    shot->setY(startY);
    shot->setAlpha(0);
    // Flight and shrinking are separate tweens because they ease differently. The field is
    // assigned twice, so afterwards it refers to the scale and fade tween.
    bulletTrajectoryTweenMax = platform::TweenMax::to(
        shot.get(), bulletTravelTime,
        platform::TweenVars().x(startX + windCompXValue).y(startY + distanceCompYValue).ease(platform::Power1::easeIn));
    bulletTrajectoryTweenMax = platform::TweenMax::to(
        shot.get(), bulletTravelTime,
        platform::TweenVars().scaleX(0.1).scaleY(0.1).alpha(1).ease(platform::Power1::easeOut));
    // Arrival is timed to the flight: a bulletTravelTime of 0.5 runs the tweens for half a second
    // and lands the bullet after 500 ms.
    destroyBulletTimeout = setMissionTimeout(destroyBullet("bullet" + std::to_string(bID)), bulletTravelTime * 1000);
}

// Returns the arrival callback without running it. The name is captured by value, so later shots
// do not change which bullet it looks up; a missing holder or bullet ends it quietly.
std::function<void()> MainTimeline::destroyBullet(const std::string& bulletName) {
    return [this, bulletName] {
        // A bullet of a mission that has been torn down lands nowhere.
        if (!missionLive) return;
        setCrashTags("destroyBullet");
        platform::MovieClip* holder = missionHolder();
        if (!holder) return;
        auto* arrived = dynamic_cast<platform::MovieClip*>(holder->getChildByName(bulletName));
        if (!arrived) return;
        // Holds a share of the bullet so it outlives whatever the hit test and the reactions do to
        // the holder's children.
        auto keep = holder->sharedChild(arrived);
        // The hit test must come first: it marks the dead, and reactionsOnShot skips those it
        // finds marked.
        hitTestBullet(arrived);
        reactionsOnShot();
        arrived->setVisible(false);
    };
}

// The first zoom line touching the clicker triggers the click and ends the search. The clicked
// flag is cleared here only when no line touches it, that is, between two lines.
void MainTimeline::hitTestForHaptic() {
    auto& dragger = zoom_holder->child<platform::MovieClip>("zoomDrag_btn");
    const platform::DisplayObject& clicker = zoom_holder->child("zoomClicker");
    for (const char* line : {"zoomLine4", "zoomLine5", "zoomLine6", "zoomLine7", "zoomLine8", "zoomLine9"}) {
        const platform::DisplayObject* mark = dragger.getChildByName(line);
        if (mark && mark->hitTestObject(clicker)) {
            zoomClick();
            return;
        }
    }
    clicked = false;
}

}  // namespace longshot

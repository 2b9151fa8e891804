// One mission from its set-up on the mission frame to the result scene: the
// set-up, the result poll, the ending and the tear-down.
#include "classes/PerformanceHub.h"
#include "core/MainTimeline.h"
#include "infiltration/holder_spec_mission_infiltration_395.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/TweenEvent.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Convert.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

mission_holder_209* missionHolderOf(const MainTimeline& main) {
    return dynamic_cast<mission_holder_209*>(main.missionHolder());
}

bool touchControls(const MainTimeline& main) { return main.platform == "iOS" || main.platform == "Android"; }

using Handler = void (MainTimeline::*)(platform::Event&);

// Pairs a button with its two listeners through pointers to members, so one constant table serves
// whichever MainTimeline is passed in.
struct Control {
    platform::NamedChild<platform::MovieClip> MainTimeline::*button;
    Handler mobile;
    Handler desktop;
};

const Control kControls[] = {
    {&MainTimeline::fire_btn, &MainTimeline::fire_funcMobile, &MainTimeline::fire_funcDesktop},
    {&MainTimeline::reload_btn, &MainTimeline::reload_funcMobile, &MainTimeline::reload_funcDesktop},
    {&MainTimeline::btn_powerup_spotter, &MainTimeline::powerup_spotterMobile, &MainTimeline::powerup_spotterDesktop},
    {&MainTimeline::btn_powerup_breath, &MainTimeline::powerup_breathMobile, &MainTimeline::powerup_breathDesktop},
    {&MainTimeline::btn_powerup_power, &MainTimeline::powerup_powerMobile, &MainTimeline::powerup_powerDesktop},
};

// Adds (or removes) the five control listeners: touch-begin on the devices,
// mouse-down anywhere else.
void wireControls(MainTimeline& main, bool add) {
    // Type and handler must come out the same for adding and removing, because a listener is only
    // removed when both match; platform therefore has to stay unchanged between set-up and
    // tear-down.
    const bool touch = touchControls(main);
    const char* type = touch ? platform::TouchEvent::TOUCH_BEGIN : platform::MouseEvent::MOUSE_DOWN;
    for (const Control& c : kControls) {
        platform::MovieClip* button = (main.*c.button).get();
        if (!button) continue;
        const Handler handler = touch ? c.mobile : c.desktop;
        if (add)
            button->addEventListener(type, &main, handler);
        else
            button->removeEventListener(type, &main, handler);
    }
}

// Takes the id by reference and zeroes it, so a second cancel cannot hit a timer that has since
// been given the same number. It also serves the id of the result poll's interval.
void cancel(unsigned& id) {
    platform::clearTimeout(id);
    id = 0;
}

}  // namespace

// Registers the time-out in missionGroup, which cleanUpMain clears in one go, and returns the id
// so a caller can cancel it alone. The action is moved into the callback and so outlives the
// caller.
unsigned MainTimeline::setMissionTimeout(std::function<void()> action, double delayMs) {
    return missionGroup.add(platform::setTimeout(
        [this, action = std::move(action)] {
            // Second guard beside the group: a callback that still arrives after the tear-down has
            // cleared missionLive does nothing, and an empty action is tolerated.
            if (missionLive && action) action();
        },
        delayMs));
}

void MainTimeline::frame46() {}

// Sets up a mission in a fixed order: arrays and flags first, then the title card, which runs the
// scene's script, then the tuning values, the control listeners and the calculations. With the
// title card any earlier, that script would meet the previous mission's arrays and flags.
void MainTimeline::frame47() {
    const std::string latencyLabel = currentLabel().value_or("");
    if (performanceHub) performanceHub->startLatencyCheck(latencyLabel);
    target_looksIDObject = Value::object({{"hat", "none"}, {"face", "default"}});
    walkSpeed = 150;
    runSpeed = 650;
    targetArray = Value::array();
    deathLabel = "death";
    reactLabel = "react";
    checkResultsTime = 5000;
    // Wind and distance are copied before missionDataAdjustments, which reads both and switches
    // off the marker flag of whichever is 0; the two flags must therefore be set to true before
    // that call, not after it.
    windValue = missionWind;
    distance = missionDistance;
    windMarkersOn = true;
    distanceMarkersOn = true;
    targetID = "ginger";
    health = 0;
    guardAccuracy = 20;
    missionResult.reset();
    aimIndicators = false;
    aimBullseyeAssist = false;
    breath_powerup_active = false;
    power_powerup_active = false;
    // The wind slots mirror each other around 0 and leave 0 itself out, for instance -40 and 40 in
    // the first container; the distance slots are all positive.
    container1WindPlacementXArray = Value::array({-120, -80, -40, 40, 80, 120});
    container2WindPlacementXArray = Value::array({-100, -60, -20, 20, 60, 100});
    container3WindPlacementXArray = Value::array({-50, -30, -10, 10, 30, 50});
    container1DistPlacementXArray = Value::array({20, 60, 100, 140});
    container2DistPlacementXArray = Value::array({40, 80, 120});
    container3DistPlacementXArray = Value::array({10, 30});
    container1Array = Value::array();
    container2Array = Value::array();
    container3Array = Value::array();
    ObjectTargets = Value::object();
    hitpopupQueue = Value::array();
    // These flags must be reset before the title card runs the scene's script: startResultCheck
    // starts no poll while missionLive is false or missionEnding is still true from the last
    // mission.
    missionLive = true;
    missionEnding = false;
    missionUnstaged = false;

    stop();
    GATracking_screen("mission");
    stopAllSounds();
    missionDataAdjustments();
    // The holder's frame 1 is still pending here; the title card's jump runs
    // it, and with it the scene's script (actors, slots, ignition).
    playTitleScreen();

    maxWindMech = 300;
    maxDistanceMech = 200;
    minZoomIn = 0.1;
    minZoomMech = 0.85;
    maxZoomMech = 0.1;
    recoilMechanicsMin = 1.5;
    recoilMechanicsMax = 1.05;
    recoilYPushMin = 5;
    recoilYPushMax = 100;
    fireRateMechanismMin = 0.2;
    fireRateMechanismMax = 2;
    bulletTravelTimeRangeValue = 3;
    bulletTravelTimeMin = 0.1;
    bulletTravelTimeMax = 4;
    stabilitySwayTime = 2;
    stabilityMechMin = 0;
    stabilityMechMax = 20;
    swayActive = false;
    isReloading = false;
    hitShakeActive = false;
    isFiring = false;
    swayUsingMissionsHolder = true;
    currentAmmo = platform::Convert::toInt32(wpn_magSize);
    bID = 0;
    containerNumber = 1;
    containerTweenTime = 0.4;

    // The first marker container is the one to show at the start, in step with containerNumber =
    // 1; the other two stay in the display list at alpha 0.
    if (auto* view = scene_holder.get()) {
        if (auto* c = view->getChildByName("container1_markers")) c->setVisible(true);
        if (auto* c = view->getChildByName("container2_markers")) c->setAlpha(0);
        if (auto* c = view->getChildByName("container3_markers")) c->setAlpha(0);
    }
    wireControls(*this, true);

    calcWeaponStats();
    // The magazine of the rifle just computed: a new player reaches the first
    // mission without passing the hub, which computes the stats otherwise, so
    // the count taken above may still hold the start-up default.
    currentAmmo = platform::Convert::toInt32(wpn_magSize);
    calcWindDistanceZoom();
    scopeBehaviorCalculation();
    setZoom();
    setAimIndicators();
    setBullseyeAssist();
    setMarkers();
    setUI();
    zoomBGExecutor();
    swayDown();
    loadTargets();
    if (auto* holder = missionHolderOf(*this); holder && holder->setGenericTargetStates)
        holder->setGenericTargetStates();
    missionScene_iPhoneX_adjusment();
    errorTag = missionLabel;
    if (performanceHub) performanceHub->finishLatencyCheck(currentLabel().value_or(""));
}

// Shows the title for a special mission and jumps to the mission's own label a second later. The
// timer is a plain one, because a setMissionTimeout action runs only while missionLive is true and
// this frame does not set that flag.
void MainTimeline::frame48() {
    stop();
    platform::clearTimeout(goSpecMissTimeout);
    goSpecMissTimeout = platform::setTimeout(this, &MainTimeline::gotoMission, 1000);
    GATracking_screen("specMission");
    stopAllSounds();
    missionDataAdjustments();
    playTitleScreen();
    // The special mission's movie is read while the title shows.
    if (missionLabel == "infiltration_mission") holder_spec_mission_infiltration_395::readMovieAhead();
}

void MainTimeline::gotoMission() {
    cancel(goSpecMissTimeout);
    gotoAndStop(missionLabel);
}

void MainTimeline::missionDataAdjustments() {
    setCrashTags("missionDataAdjustments");
    targetsKilled = 0;
    witnessesKilled = 0;
    accidentsCaused = 0;
    shotsFired = 0;
    shotsHit = 0;
    accuracy = 0;
    runningKillBonus = 0;
    movingKillBonus = 0;
    hardMissionBonus = hardMission ? 1 : 0;
    // With 49 the wind is negative, with 50 it is not.
    negativeWind = randomNrForWindDirection < 50;
    if (windValue == 0) windMarkersOn = false;
    if (distance == 0) distanceMarkersOn = false;
    if (Value::looseEquals(tutorialGuides.get("firstDistance"), true) && distance > 0) powerUpsON = true;
}

void MainTimeline::playTitleScreen() {
    setCrashTags("playTitleScreen");
    screen_preloader->gotoAndPlay("title");
}

// The tutorial waits 2.4 seconds as a mission time-out, so it is dropped if the mission is torn
// down first, while the scene's own sequence starts at once.
void MainTimeline::missionStarter() {
    setCrashTags("missionStarter");
    setMissionTimeout([this] { tutorialTrigger(); }, 2400);
    if (auto* holder = missionHolderOf(*this); holder && holder->startSequence) holder->startSequence();
}

// Replaces a running poll instead of adding a second one. The interval takes checkResultsTime as
// it is now, so a later adjustResultsTime has no effect until this is called again.
void MainTimeline::startResultCheck() {
    setCrashTags("startResultCheck");
    cancel(checkResultsInterval);
    // Once a result is found no poll starts again: the ending runs once.
    if (!missionLive || missionEnding) return;
    checkResultsInterval = platform::setInterval(this, &MainTimeline::checkResults, checkResultsTime);
}

// Converts a frame count to milliseconds: 60 frames at a frameRateValue of 30 give 60 * 1000 / 30
// = 2000. The cast to double keeps the product from overflowing an int.
void MainTimeline::adjustResultsTime(int frames) {
    setCrashTags("adjustResultsTime");
    checkResultsTime = platform::Convert::toInt32(double(frames) * 1000 / frameRateValue);
}

// One tick of the poll. The scene judges its winning condition first and missionResult is looked
// at afterwards, so a result set by that hook ends the mission in the same tick.
void MainTimeline::checkResults() {
    setCrashTags("checkResults");
    if (!missionLive || missionEnding) {
        cancel(checkResultsInterval);
        return;
    }
    if (auto* holder = missionHolderOf(*this); holder && holder->checkWinningCondition)
        holder->checkWinningCondition();
    if (missionResult) missionTerminator();
}

// Starts the ending: the tallies are taken, the poll stops, the fade plays and leaveMission
// follows half a second later. missionEnding is set before any of this, so a second call within
// that half second returns at the guard.
void MainTimeline::missionTerminator() {
    setCrashTags("missionTerminator");
    if (!missionLive || missionEnding) return;
    missionEnding = true;
    calcExtraScoreStats();
    cancel(checkResultsInterval);
    if (fadeout_mc) fadeout_mc->gotoAndPlay(2);
    platform::clearTimeout(missionCleanUpInterval);
    missionCleanUpInterval = platform::setTimeout(this, &MainTimeline::leaveMission, 500);
}

// Sorts the dead by role from the records alone, whether or not the actor is still on the stage. A
// record counts once even with both isDead and isDead2 set; accidentsCaused is set to 1 rather
// than increased, so two accidents still give 1.
void MainTimeline::calcExtraScoreStats() {
    setCrashTags("calcExtraScoreStats");
    for (const std::string& name : targetNames()) {
        const Value record = ObjectTargets.get(name);
        const bool dead = Value::looseEquals(record.get("isDead"), true);
        const bool accident = Value::looseEquals(record.get("isDead2"), true);
        if (accident) accidentsCaused = 1;
        if (!dead && !accident) continue;
        const Value role = record.get("targetType");
        if (Value::looseEquals(role, "witness"))
            witnessesKilled += 1;
        else if (Value::looseEquals(role, "target"))
            targetsKilled += 1;
    }
}

// The tear-down clears missionLive, so a second call stops at the guard. The result is handed over
// last, after the scene's timers, tweens and listeners have been taken down.
void MainTimeline::leaveMission() {
    setCrashTags("leaveMission");
    if (!missionLive) return;
    cleanUpMission_total();
    stopAllSounds();
    handOverResult(missionResult);
}

void MainTimeline::cleanUpMission_total() {
    setCrashTags("cleanUpMission_total");
    // Cleared first, so that callbacks set off during the tear-down, such as a finishing sway leg,
    // return at their own missionLive test instead of starting new tweens.
    missionLive = false;
    cleanUpControls();
    cleanUpMain();
    wireControls(*this, false);
    if (auto* s = stage()) s->removeEventListener(platform::Event::ENTER_FRAME, this, &MainTimeline::zoomBG);
    cancel(checkResultsInterval);
    cancel(missionCleanUpInterval);
    platform::TweenMax::killAll();
    platform::MovieClip* holder = missionHolder();
    if (holder) {
        for (const std::string& name : targetNames()) {
            platform::DisplayObject* child = holder->getChildByName(name);
            platform::MovieClip* actor = child ? child->asMovieClip() : nullptr;
            if (!actor) continue;  // already gone (a name registered twice, or removed by its scene)
            // The deeper clip is tested first: an actor with an s2 inside its s has that one
            // stopped, and one with only an s has the s stopped.
            if (targetS2CheckExist(actor))
                actor->getChildByName("s")->asMovieClip()->getChildByName("s2")->asMovieClip()->stop();
            else if (targetSCheckExist(actor))
                actor->getChildByName("s")->asMovieClip()->stop();
            holder->removeChild(actor);
        }
    }
    clearMarkerContainers();
    targetArray = Value::null();
    clearAllIntervals();
}

// Either leg of the sway may be the current one, so both finish listeners are removed before the
// tween is stopped and released; left attached, a finish could call for the next leg.
void MainTimeline::cleanUpControls() {
    setCrashTags("cleanUpControls");
    if (stabilitySwayTween) {
        stabilitySwayTween->removeEventListener(platform::fl::TweenEvent::MOTION_FINISH, this,
                                                &MainTimeline::tweenComplete);
        stabilitySwayTween->removeEventListener(platform::fl::TweenEvent::MOTION_FINISH, this,
                                                &MainTimeline::tweenUpComplete);
        stabilitySwayTween->stop();
        stabilitySwayTween = nullptr;
    }
    if (reticleTweener) {
        reticleTweener->stop();
        reticleTweener = nullptr;
    }
    cancel(firingTimeout);
    cancel(destroyBulletTimeout);
    cancel(resumeSwayTweenTimeout);
    cancel(killTweenOnShotTimeout);
    cancel(setBullseyeAssistTimeout);
}

void MainTimeline::cleanUpMain() {
    setCrashTags("cleanUpMain");
    // Every other time-out of the mission (the scene's myTimeout1…, the
    // target moves', the hit popups') and every tween its scene started.
    missionGroup.clear();
    removehitpopups();
}

}  // namespace longshot

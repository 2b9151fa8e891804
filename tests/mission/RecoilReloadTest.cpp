// The recoil of a shot and the reload animation with its fire lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/tween/fl/Tween.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::DisplayObject;
using platform::MovieClip;
using testing_support::GameTestPlayer;

// Puts a still mission with fixed weapon figures before each test, so expected values can be
// worked out by hand. The mission is made live and the trigger free, because a cleared missionLive
// stops the reload steps and a set isFiring blocks the shot.
class RecoilReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.reset();  // one movie at a time
        // make_unique builds its object before the assignment would destroy an old one, which is
        // why the reset above comes first.
        player = std::make_unique<GameTestPlayer>();
        testing_support::enterStillMission(*player);
        MainTimeline& m = main();
        m.missionLive = true;
        m.isFiring = false;
        m.wpn_magSize = 5;
        m.currentAmmo = 5;
        m.fireRateValue = 0.4;
        m.bulletTravelTime = 0.2;
        m.recoilStrengthValue = 1.5;
        m.recoilYPush = 5;
    }

    MainTimeline& main() { return player->main(); }
    DisplayObject& scope(const std::string& name) { return main().scene_holder->child(name); }
    DisplayObject& reticle() { return main().reticle_holder->child("reticle_mc"); }

    std::unique_ptr<GameTestPlayer> player;
};

TEST_F(RecoilReloadTest, ShotKicksCameraSceneAndTwoMarkerContainersAndEasesBack) {
    MainTimeline& m = main();
    // Hold the sway still so the scene's y is the recoil's alone.
    m.terminateStabilityTween();
    DisplayObject& vcam = scope("vcam");
    // Starting at half scale shows that the kick multiplies: 0.5 times the recoil strength of 1.5
    // is 0.75, while adding would give 2.
    vcam.setScaleX(0.5);
    vcam.setScaleY(0.5);
    DisplayObject& holder = scope("mission_holder");
    const double restY = holder.y();
    const double markerScale = scope("container1_markers").scaleX();
    // This scale is also the expected value for container 4, so the check relies on containers 2
    // and 4 starting out equal.
    const double steadyScale = scope("container2_markers").scaleX();

    // No time passes before the checks that follow, so the kick itself must be immediate and only
    // the return is animated.
    m.rifleRecoil();
    EXPECT_DOUBLE_EQ(vcam.scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(vcam.scaleY(), 0.75);
    EXPECT_DOUBLE_EQ(holder.y(), restY + 5);
    for (const char* kicked : {"container1_markers", "container3_markers"})
        EXPECT_DOUBLE_EQ(scope(kicked).scaleX(), 1.5 * markerScale) << kicked;
    for (const char* steady : {"container2_markers", "container4_markers"})
        EXPECT_DOUBLE_EQ(scope(steady).scaleX(), steadyScale) << steady;
    auto& flash = m.reticle_holder->child<MovieClip>("flash_fx");
    EXPECT_EQ(flash.currentFrame(), 2);
    EXPECT_TRUE(flash.isPlaying());

    player->advanceMs(420);
    EXPECT_NEAR(vcam.scaleX(), 0.5, 1e-9);
    EXPECT_NEAR(holder.y(), restY, 1e-6);
    EXPECT_NEAR(scope("container1_markers").scaleX(), markerScale, 1e-9);
    EXPECT_NEAR(scope("container3_markers").scaleX(), markerScale, 1e-9);
}

TEST_F(RecoilReloadTest, ShotPausesTheSwayForTheFireRate) {
    MainTimeline& m = main();
    m.swayDown();
    // Keeping the pointer to this very tween shows that the same leg is paused and resumed, not
    // replaced by a new one. The pointer does not own the tween.
    const auto* leg = m.stabilitySwayTween.get();
    ASSERT_NE(leg, nullptr);
    ASSERT_TRUE(leg->isPlaying());
    m.rifleRecoil();
    EXPECT_FALSE(leg->isPlaying()) << "paused by the shot";
    // 380 ms and then 40 ms more bracket the 0.4 s fire rate: still paused before it, running
    // again at 420 ms.
    player->advanceMs(380);
    EXPECT_FALSE(leg->isPlaying());
    player->advanceMs(40);
    EXPECT_TRUE(leg->isPlaying()) << "resumed fireRateValue seconds later";
}

TEST_F(RecoilReloadTest, ReloadRefillsAtOnceAndLocksFiringForTheAnimation) {
    MainTimeline& m = main();
    m.currentAmmo = 2;
    m.reload_btn->setVisible(true);
    m.fire_func();  // a shot's lock is pending; the reload cancels it
    ASSERT_TRUE(m.isFiring);

    m.reload_func();
    EXPECT_EQ(m.currentAmmo, 5);
    EXPECT_EQ(m.ammo_txt->text(), "5/5");
    EXPECT_FALSE(m.reload_btn->visible());
    EXPECT_TRUE(m.isFiring);

    // 600 ms is well past the 0.4 s fire rate, so a shot lock that survived the reload would have
    // ended by now.
    player->advanceMs(600);
    EXPECT_TRUE(m.isFiring) << "the shot's own lock end never runs";
    EXPECT_FALSE(m.isReloading);
    EXPECT_NEAR(reticle().rotation(), -10, 3) << "tilting";

    player->advanceMs(600);  // 1.2 s: the jerk
    EXPECT_TRUE(m.isReloading);

    player->advanceMs(400);  // 1.6 s: tilting back
    EXPECT_FALSE(m.isReloading);
    // The count is kept because a locked fire_func returns with no other sign here; an unchanged
    // shotsFired shows that the shot was refused.
    const int fired = m.shotsFired;
    m.fire_func();
    EXPECT_EQ(m.shotsFired, fired) << "still locked";

    // The four advances add up to 600 + 600 + 400 + 960 = 2560 ms, by which time the lock is
    // released and all rotations are back at zero.
    player->advanceMs(960);  // 2.56 s
    EXPECT_FALSE(m.isFiring);
    EXPECT_NEAR(reticle().rotation(), 0, 1e-9);
    for (const char* name : {"container1_markers", "container2_markers", "container3_markers", "container4_markers"})
        EXPECT_NEAR(scope(name).rotation(), 0, 1e-9) << name;
    m.fire_func();
    EXPECT_EQ(m.shotsFired, fired + 1);
}

TEST_F(RecoilReloadTest, ReloadTiltsAndJerksReticleAndAllFourMarkerContainers) {
    MainTimeline& m = main();
    const double reticleX = reticle().x();
    m.reload_func();
    player->advanceMs(1000);
    EXPECT_NEAR(reticle().rotation(), -10, 1e-6);
    for (const char* name : {"container1_markers", "container2_markers", "container3_markers", "container4_markers"})
        EXPECT_NEAR(scope(name).rotation(), -10, 1e-6) << name;
    // At 1.04 s the tilt is complete and the jerk has begun; by 1.54 s the reticle has returned to
    // its old x.
    player->advanceMs(40);
    EXPECT_LT(reticle().x(), reticleX) << "jerked left";
    player->advanceMs(500);
    EXPECT_NEAR(reticle().x(), reticleX, 1e-6) << "and back";
}

TEST_F(RecoilReloadTest, ReloadAnimationOfAFinishedMissionStops) {
    MainTimeline& m = main();
    m.reload_func();
    // Cleared after the reload has started, so its later steps are already pending. The 3000 ms
    // outlast the whole animation, and isFiring stays true because the step that releases it does
    // not run either.
    m.missionLive = false;
    player->advanceMs(3000);
    EXPECT_FALSE(m.isReloading);
    EXPECT_TRUE(m.isFiring) << "no step runs after the tear-down";
}

}  // namespace

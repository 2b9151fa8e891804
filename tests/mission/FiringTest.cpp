// The fire button: magazine, fire-rate lock, bullet flight and arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ext/haptics/HapticsDouble.h"
#include "platform/ext/haptics/HapticsService.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::MovieClip;
using testing_support::GameTestPlayer;

// Each test starts from a still mission with the same rifle, so ammunition, lock and flight can be
// checked against exact numbers. The accessors go through the player on every call instead of
// caching pointers, so they follow whichever movie SetUp has built last.
class FiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.reset();  // one movie at a time
        player = std::make_unique<GameTestPlayer>();
        testing_support::enterStillMission(*player);
        MainTimeline& m = main();
        // A rifle with a known magazine and timing, fired straight at the scope centre.
        m.missionLive = true;
        m.isFiring = false;
        m.wpn_magSize = 5;
        m.currentAmmo = 5;
        // The lock (0.5 s) outlasts the flight (0.3 s), so the 600 ms waits in the tests below
        // clear both at once.
        m.fireRateValue = 0.5;
        m.bulletTravelTime = 0.3;
        // With no wind and no drop the bullet ends where it starts; the flight test overrides both
        // per case.
        m.windCompXValue = 0;
        m.distanceCompYValue = 0;
        m.recoilStrengthValue = 1.2;
        m.recoilYPush = 4;
    }

    MainTimeline& main() { return player->main(); }
    MovieClip& holder() { return main().requireMissionHolder(); }
    std::string ammoText() { return main().ammo_txt->text(); }

    std::unique_ptr<GameTestPlayer> player;
};

TEST_F(FiringTest, ShotTakesARoundAndLocksTheTriggerForTheFireRate) {
    MainTimeline& m = main();
    // The lifetime total is compared with its value before the shot, so the test does not depend
    // on what the player starts with.
    const int lifetime = m.totalShotsFired;
    // Hidden by hand, so the later check proves that the shot itself brings the button back.
    m.reload_btn->setVisible(false);

    m.fire_func();
    EXPECT_TRUE(m.isFiring);
    EXPECT_EQ(m.shotsFired, 1);
    EXPECT_EQ(m.totalShotsFired, lifetime + 1);
    EXPECT_EQ(m.currentAmmo, 4);
    EXPECT_EQ(ammoText(), "4/5");
    EXPECT_TRUE(m.reload_btn->visible()) << "the first shot leaves the magazine not full";

    m.fire_func();  // still locked
    EXPECT_EQ(m.shotsFired, 1);
    EXPECT_EQ(m.currentAmmo, 4);

    // 440 ms is 60 ms short of the 500 ms lock, so this press must still be refused.
    player->advanceMs(440);
    m.fire_func();
    EXPECT_EQ(m.shotsFired, 1) << "the lock lasts fireRateValue seconds";

    // 440 + 80 = 520 ms since the first shot. The lock has run out, which also shows that the two
    // refused presses did not extend it.
    player->advanceMs(80);
    EXPECT_FALSE(m.isFiring);
    m.fire_func();
    EXPECT_EQ(m.shotsFired, 2);
    EXPECT_EQ(ammoText(), "3/5");
}

TEST_F(FiringTest, LastRoundEmptiesTheMagazineAndTheButtonGoesDead) {
    MainTimeline& m = main();
    m.currentAmmo = 1;
    m.fire_func();
    EXPECT_EQ(ammoText(), "0/5");
    EXPECT_TRUE(m.reload_btn->visible());

    // The wait outlasts the lock, so the next press can only be refused because the magazine is
    // empty.
    player->advanceMs(600);
    ASSERT_FALSE(m.isFiring);
    const int fired = m.totalShotsFired;
    // A shot's bullet is named after bID, so an unchanged number means that no bullet was created.
    const uint32_t bullets = m.bID;
    m.fire_func();
    EXPECT_EQ(m.totalShotsFired, fired);
    EXPECT_EQ(m.bID, bullets) << "no bullet without ammunition";
    EXPECT_EQ(m.currentAmmo, 0);
}

TEST_F(FiringTest, BulletFliesFromTheScopeCentreByWindAndDrop) {
    struct Case {
        int wind, drop;
    };
    for (const Case& c : {Case{0, 0}, Case{35, 0}, Case{-20, 60}}) {
        SCOPED_TRACE("wind " + std::to_string(c.wind) + " drop " + std::to_string(c.drop));
        MainTimeline& m = main();
        player->advanceMs(600);  // past the previous shot's lock and flight
        // Refilled for each case, so the number of cases can grow without running out of rounds.
        m.currentAmmo = 5;
        m.windCompXValue = c.wind;
        m.distanceCompYValue = c.drop;
        const auto& vcam = m.scene_holder->child("vcam");
        const double startX = vcam.x();
        // The bullet's position is in the holder's coordinates, so the holder's own y is taken off
        // the camera's. It has to be read before fire_func, because the recoil changes that y.
        const double startY = vcam.y() - holder().y();  // before the recoil pushes the holder

        m.fire_func();
        const std::string name = "bullet" + std::to_string(m.bID);
        // Looked up straight after the shot, while bID is still this bullet's number. The pointer
        // stays usable after landing because the bullet is hidden and not removed.
        auto* shot = dynamic_cast<MovieClip*>(holder().getChildByName(name));
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(holder().getChildIndex(shot), holder().numChildren() - 1) << "the newest bullet is on top";
        EXPECT_DOUBLE_EQ(shot->x(), startX);
        EXPECT_DOUBLE_EQ(shot->y(), startY);
        // The bullet starts fully transparent and has alpha 1 on arrival, so it fades in during
        // the flight.
        EXPECT_DOUBLE_EQ(shot->alpha(), 0);
        EXPECT_TRUE(shot->cacheAsBitmap);

        // 280 ms is just inside the 300 ms flight; the further 40 ms bring it to 320 ms, just past
        // the arrival.
        player->advanceMs(280);
        EXPECT_TRUE(shot->visible()) << "still in flight";
        player->advanceMs(40);
        // Wind is a sideways offset and drop a downward one, both added to the start. Wind -20 and
        // drop 60 land the bullet 20 to the left of the start and 60 below it.
        EXPECT_NEAR(shot->x(), startX + c.wind, 1e-6);
        EXPECT_NEAR(shot->y(), startY + c.drop, 1e-6);
        EXPECT_NEAR(shot->scaleX(), 0.1, 1e-9);
        EXPECT_NEAR(shot->alpha(), 1, 1e-9);
        EXPECT_FALSE(shot->visible()) << "hidden once it has arrived";
        EXPECT_EQ(shot->parent(), &holder()) << "and it stays in the holder";
    }
}

TEST_F(FiringTest, BulletLandingAfterTheTearDownDoesNothing) {
    MainTimeline& m = main();
    m.fire_func();
    auto* shot = holder().getChildByName("bullet" + std::to_string(m.bID));
    ASSERT_NE(shot, nullptr);
    const int hits = m.shotsHit;
    const unsigned poll = m.checkResultsInterval;
    // The mission ends while the bullet is in the air. The 400 ms that follow outlast the 300 ms
    // flight, so the arrival falls due with missionLive already false.
    m.missionLive = false;
    player->advanceMs(400);
    EXPECT_TRUE(shot->visible()) << "the arrival did not run";
    EXPECT_EQ(m.shotsHit, hits);
    EXPECT_EQ(m.checkResultsInterval, poll) << "no result poll restarted";
    EXPECT_TRUE(m.isFiring) << "the lock time-out of a finished mission does nothing";
}

TEST_F(FiringTest, ZoomWheelTicksOncePerLineCrossing) {
    MainTimeline& m = main();
    auto haptics = std::make_shared<platform::HapticsDouble>();
    player->runtime().service<platform::HapticsService>().setBackend(haptics);
    m.vibrationOff = false;
    // The double keeps a list of the calls made to it, so counting one entry gives the ticks so
    // far.
    const auto ticks = [&] { return std::count(haptics->calls.begin(), haptics->calls.end(), "perform selection"); };
    auto& dragger = m.zoom_holder->child<MovieClip>("zoomDrag_btn");
    auto& clicker = m.zoom_holder->child("zoomClicker");
    auto& line = dragger.child("zoomLine6");
    // Centre the mark on one line, then move it far from every line.
    const platform::Rectangle on = line.getBounds(m.zoom_holder.get());
    const platform::Rectangle mark = clicker.getBounds(m.zoom_holder.get());
    // Shifted by the distance between the two centres, not set to the line's centre, because a
    // clip's origin need not be the middle of its bounds. Both boxes are measured in zoom_holder,
    // so their difference is a valid offset there.
    clicker.setX(clicker.x() + (on.x + on.width / 2) - (mark.x + mark.width / 2));
    clicker.setY(clicker.y() + (on.y + on.height / 2) - (mark.y + mark.height / 2));
    // False means armed: the next line found on the mark gives a tick and sets the flag.
    m.clicked = false;
    ASSERT_TRUE(line.hitTestObject(clicker));
    m.hitTestForHaptic();
    EXPECT_TRUE(m.clicked);
    EXPECT_EQ(ticks(), 1);
    m.hitTestForHaptic();
    EXPECT_EQ(ticks(), 1) << "no new tick while the line stays on the mark";

    clicker.setX(clicker.x() + 5000);
    m.hitTestForHaptic();
    EXPECT_FALSE(m.clicked) << "armed again once no line is on the mark";
    // Undoes the shift exactly, so the mark is back on the same line and the rearmed wheel ticks a
    // second time.
    clicker.setX(clicker.x() - 5000);
    m.hitTestForHaptic();
    EXPECT_EQ(ticks(), 2);
}

}  // namespace

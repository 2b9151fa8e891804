/*
 * Drives guard shots and player hits directly and checks what they do to health, the health bar,
 * the buttons and the scene. A guard's attempt is rolled against guardAccuracy, and a hit costs
 * one health, flashes the hit clip and shakes the mission holder. At health 0 the fire and reload
 * buttons lose their press listeners. Health, accuracy and missionLive are fields of the main
 * timeline, so each test sets them after entering the mission and before the first shot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::MovieClip;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

MovieClip& missionHolder(MainTimeline& m) { return m.requireMissionHolder(); }

int countOf(const std::string& text, const std::string& needle) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(GuardFire, AccuracyDecidesTheShareOfHits) {
    struct Case {
        int accuracy;
        int minHits, maxHits;  // of 1000 shots
    };
    // Accuracy 0 and 100 must be exact. Accuracy 20 should give about 200 hits in 1000, and the
    // margin of 50 on either side, roughly four standard deviations for independent rolls, keeps
    // chance from failing the test.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {100, 1000, 1000}, {20, 150, 250}}) {
        SCOPED_TRACE(c.accuracy);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        m.guardAccuracy = c.accuracy;
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // Refilled before every shot, so 10 - health is that shot's damage alone and the
            // player never gets near 0, where the buttons are disarmed.
            m.health = 10;
            m.guardHitAttempt();
            hits += 10 - m.health;
        }
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
    }
}

TEST(GuardFire, TenHitsDisarmThePlayerButNotThePowerUps) {
    struct Case {
        const char* platform;
        const char* press;
    };
    // The press event depends on the platform: touch on the two mobile systems, mouse on the
    // desktop. Checking the wrong one would make the disarm checks pass without proving anything.
    for (const Case& c : std::vector<Case>{{"iOS", platform::TouchEvent::TOUCH_BEGIN},
                                           {"Android", platform::TouchEvent::TOUCH_BEGIN},
                                           {"Adobe Windows", platform::MouseEvent::MOUSE_DOWN}}) {
        SCOPED_TRACE(c.platform);
        GameTestPlayer::Options o;
        o.platform = c.platform;
        GameTestPlayer p(o);
        enterMission(p);
        MainTimeline& m = p.main();
        m.health = 10;
        m.guardAccuracy = 100;
        m.setUI();
        // The bar's frame is health + 1, so 10 shows frame 11, 1 shows frame 2 and an empty bar is
        // frame 1.
        ASSERT_EQ(m.healthbar_mc->currentFrame(), 11);
        ASSERT_TRUE(m.fire_btn->hasEventListener(c.press));
        ASSERT_TRUE(m.reload_btn->hasEventListener(c.press));
        // Remembered instead of assumed, since the test only claims that disarming leaves this
        // listener as it was.
        const bool powerUpsListen = m.btn_powerup_breath->hasEventListener(c.press);

        for (int shot = 1; shot <= 9; ++shot) m.guardHitAttempt();
        EXPECT_EQ(m.health, 1);
        EXPECT_EQ(m.healthbar_mc->currentFrame(), 2);
        EXPECT_TRUE(m.fire_btn->hasEventListener(c.press)) << "still armed at 1";

        m.stackTraceCap = 0;
        // Emptied just before the tenth hit, so the playSound count below covers that hit and not
        // the nine before it.
        m.lastStackTrace = std::string();
        m.guardHitAttempt();
        EXPECT_EQ(m.health, 0);
        EXPECT_EQ(m.healthbar_mc->currentFrame(), 1);
        EXPECT_EQ(countOf(m.lastStackTrace.value_or(""), "playSound"), 1) << "the player's shot sound";
        EXPECT_FALSE(m.fire_btn->hasEventListener(c.press));
        EXPECT_FALSE(m.reload_btn->hasEventListener(c.press));
        EXPECT_EQ(m.btn_powerup_breath->hasEventListener(c.press), powerUpsListen);

        // Hits below 0 keep the empty bar and flash again.
        p.advanceFrames(20);
        // Called directly, past the accuracy roll, to take health below 0.
        m.playerHit();
        EXPECT_EQ(m.health, -1);
        EXPECT_EQ(m.healthbar_mc->currentFrame(), 1);
        EXPECT_EQ(m.playerHit_mc->currentFrame(), 2);
        EXPECT_TRUE(m.playerHit_mc->isPlaying());
    }
}

TEST(GuardFire, HitsShakeTheSceneOnceAndItEndsWhereItStarted) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    MovieClip& scene = missionHolder(m);
    m.health = 10;
    // The sway moves the scene's y; the shake is seen on x.
    const double x0 = scene.x();

    m.playerHit();
    EXPECT_TRUE(m.hitShakeActive);
    EXPECT_EQ(m.playerHit_mc->currentFrame(), 2);
    p.advanceMs(60);
    EXPECT_NE(scene.x(), x0) << "the scene moved";
    m.playerHit();  // 0.05 s after the first: no second shake
    // Both hits cost health although only the first started a shake: 10 - 2 = 8.
    EXPECT_EQ(m.health, 8);
    p.advanceMs(200);
    EXPECT_FALSE(m.hitShakeActive);
    // Had the second hit started a shake from the displaced position, the scene would come to rest
    // away from x0.
    EXPECT_NEAR(scene.x(), x0, 1e-9);
}

TEST(GuardFire, ShakeStepsAfterTheTearDownStartNothing) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    m.health = 10;
    m.playerHit();
    // Each step of the shake stores its tween in hitTween, so finding the same tween after 200 ms
    // shows that the chain stopped at the first step.
    const auto firstStep = m.hitTween;
    m.missionLive = false;
    p.advanceMs(200);
    EXPECT_EQ(m.hitTween, firstStep) << "no later step starts";
}

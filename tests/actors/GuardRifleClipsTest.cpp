// Guards shooting in a live mission: their shots on the clip's frames, the
// hit attempts of the clips facing the player, the crouching deaths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "scenes/mission_holder_209.h"
#include "support/MissionRig.h"

namespace {

using platform::MovieClip;

// The first mission, with one guard placed beside the drinker.
struct GuardRig {
    testing_support::GameTestPlayer p;
    longshot::genericTarget* guard = nullptr;

    GuardRig(const std::string& react, int accuracy, const std::string& objectID = "") {
        testing_support::enterMission(p);
        auto* holder = dynamic_cast<longshot::mission_holder_209*>(p.main().missionHolder());
        if (!holder) return;
        holder->placeTarget("T7", 200, 100, 0.3, -1, "guardIdle", "none", "gangsta", "guardDeathStanding", react,
                            "guardWalk", 0, 0, "right", true, objectID, "ak47");
        guard = dynamic_cast<longshot::genericTarget*>(holder->getChildByName("T7"));
        p.main().health = 10;
        p.main().guardAccuracy = accuracy;
        p.advanceFrames(1);
    }
    MovieClip& body() { return guard->s->child<MovieClip>("s2"); }
};

TEST(GuardRifleClips, OnlyTheClipsFacingThePlayerHurtHimOncePerBurst) {
    struct Case {
        const char* react;
        int accuracy;
        int firstHitFrame;  // of the body; 0: never
        int burst;          // frames from one hit to the next
    };
    const std::vector<Case> cases = {
        {"reactShootAtPlayer", 100, 89, 100},
        {"reactShootCrouchAtPlayer", 100, 109, 106},
        {"reactShootAtPlayer", 0, 0, 0},
        {"reactShootSideways", 100, 0, 0},
        {"reactShootCrouchSide", 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.react) + " accuracy " + std::to_string(c.accuracy));
        GuardRig rig(c.react, c.accuracy);
        ASSERT_TRUE(rig.guard);
        rig.guard->gotoAndStop("react");
        if (c.firstHitFrame == 0) {
            // The sideways clips start on a random frame of their first 25.
            rig.p.advanceFrames(700);
            EXPECT_EQ(rig.p.main().health, 10) << "never at the player, however long he shoots";
            continue;
        }
        EXPECT_EQ(rig.body().currentFrame(), 1);
        rig.p.advanceFrames(c.firstHitFrame - 2);
        EXPECT_EQ(rig.p.main().health, 10);
        rig.p.advanceFrames(1);
        EXPECT_EQ(rig.body().currentFrame(), c.firstHitFrame);
        EXPECT_EQ(rig.p.main().health, 9) << "the fourth shot of the first burst";
        rig.p.advanceFrames(c.burst - 1);
        EXPECT_EQ(rig.p.main().health, 9);
        rig.p.advanceFrames(1);
        EXPECT_EQ(rig.p.main().health, 8) << "one attempt per burst, the burst repeating from \"shoot\"";
    }
}

TEST(GuardRifleClips, AGuardKilledCrouchingFrontShowsHisRifleAgainFromFrame55) {
    GuardRig rig("reactShootCrouchAtPlayer", 0);
    ASSERT_TRUE(rig.guard);
    rig.guard->gotoAndStop("react");
    rig.p.advanceFrames(30);
    rig.guard->gotoAndStop("reactdeath");
    MovieClip& death = rig.body();
    EXPECT_EQ(death.className(), "target_guard_rifle_deathcrouch_front_517");
    MovieClip& rifle = death.child<MovieClip>("weapon_holder");
    rifle.gotoAndStop("none");
    rig.p.advanceFrames(53);
    EXPECT_EQ(death.currentFrame(), 54);
    EXPECT_EQ(rifle.currentFrameLabel().value_or(""), "none");
    rig.p.advanceFrames(1);
    EXPECT_EQ(rifle.currentFrameLabel().value_or(""), "ak47");
    rig.p.advanceFrames(100);
    EXPECT_EQ(death.currentFrame(), 106);
    EXPECT_FALSE(death.isPlaying());
}

TEST(GuardRifleClips, AnEmptyPropIdShowsNoPropOnABodyThatCarriesOne) {
    GuardRig rig("reactDefault", 0, "");
    ASSERT_TRUE(rig.guard);
    rig.guard->s->gotoAndStop("talking");
    rig.guard->appearanceUpdate();
    ASSERT_TRUE(rig.guard->movieClipChecker("object"));
    EXPECT_EQ(rig.body().child<MovieClip>("object").currentFrameLabel().value_or(""), "none");
}

}  // namespace

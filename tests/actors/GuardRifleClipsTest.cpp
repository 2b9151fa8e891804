// Guards shooting in a live mission: their shots on the clip's frames, the
// hit attempts of the clips facing the player, the crouching deaths; and how
// they are drawn: the rifle in their hands, raised to the shoulder to fire, a
// flash at its muzzle on every shot.
#include <gtest/gtest.h>

#include <algorithm>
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

    // A constructor cannot use the fatal ASSERT macros, so a failed setup returns early and leaves
    // `guard` null. Each test therefore asserts rig.guard before using it.
    GuardRig(const std::string& react, int accuracy, const std::string& objectID = "") {
        testing_support::enterMission(p);
        auto* holder = dynamic_cast<longshot::mission_holder_209*>(p.main().missionHolder());
        if (!holder) return;
        holder->placeTarget("T7", 200, 100, 0.3, -1, "guardIdle", "none", "gangsta", "guardDeathStanding", react,
                            "guardWalk", 0, 0, "right", true, objectID, "ak47");
        guard = dynamic_cast<longshot::genericTarget*>(holder->getChildByName("T7"));
        // Set after the guard is placed and before he shoots: from 10, each hit shows as a drop of
        // one. An accuracy of 100 makes each attempt a hit in these tests, 0 none.
        p.main().health = 10;
        p.main().guardAccuracy = accuracy;
        p.advanceFrames(1);
    }
    // Goes through the guard's current holder on each call, so after "reactdeath" it gives the
    // dying body, not the shooting one.
    MovieClip& body() { return guard->s->child<MovieClip>("s2"); }
};

// A guard in the react state of `react`, or, with `death`, killed there.
struct ShootingGuard : GuardRig {
    // Accuracy 0 keeps the player's health out of tests that look at the drawing. The guard spends
    // a frame in "react" before he is killed, so his death follows from that reaction.
    ShootingGuard(const std::string& react, bool death) : GuardRig(react, 0) {
        if (!guard) return;
        guard->gotoAndStop("react");
        p.advanceFrames(1);
        if (death) guard->gotoAndStop("reactdeath");
    }
};

// The shooting clips and the crouching deaths, each with its shots' frames
// (those of its scripts) and, for the shooting clips, the frame of "shoot".
struct Burst {
    // Selects the clip together with `death`: "reactShootCrouchSide" stands for the shooting clip
    // when it is false and for the crouching death when it is true. `clip` is the class name the
    // body must then have, and `shoot` is 0 and unused for deaths.
    const char* react;
    bool death;
    const char* clip;
    int shoot;
    std::vector<int> shots;
};
const std::vector<Burst>& bursts() {
    static const std::vector<Burst> table = {
        {"reactShootSideways", false, "target_guard_rifle_shootstand_side_503", 80, {85, 93, 102, 109, 117}},
        {"reactShootCrouchSide", false, "target_guard_rifle_shootcrouch_side_504", 80, {85, 93, 101, 110, 117, 125}},
        {"reactShootAtPlayer", false, "target_guard_rifle_shootstand_front_505", 60, {65, 73, 81, 89, 97, 105}},
        {"reactShootCrouchAtPlayer", false, "target_guard_rifle_shootcrouch_front_511", 80,
         {85, 93, 101, 109, 117, 125}},
        {"reactShootCrouchSide", true, "target_guard_rifle_deathcrouch_516", 0, {2, 7, 15, 21, 29, 37, 45, 53, 73}},
        {"reactShootCrouchAtPlayer", true, "target_guard_rifle_deathcrouch_front_517", 0, {21, 47, 63, 69}},
    };
    return table;
}

// A point of `from`'s space in `to`'s space.
platform::Point mapped(const platform::DisplayObject& from, const platform::DisplayObject& to, platform::Point p) {
    // Goes through global coordinates, so the two objects may sit at different depths and be
    // turned or scaled differently.
    return to.globalToLocal(from.localToGlobal(p));
}

// The butt of the rifle (the middle of its left end) in `space`.
platform::Point butt(MovieClip& rifleHolder, const platform::DisplayObject& space) {
    // Measured in the holder's own space first, where the rifle is not turned by the pose, and
    // mapped afterwards. Bounds taken directly in `space` would be an upright box around a tilted
    // rifle, and the middle of its left side would miss the butt.
    const platform::Rectangle r = rifleHolder.child("rifle").getBounds(&rifleHolder);
    return mapped(rifleHolder, space, {r.left(), r.y + r.height / 2});
}

TEST(GuardRifleClips, OnlyTheClipsFacingThePlayerHurtHimOncePerBurst) {
    struct Case {
        const char* react;
        int accuracy;
        int firstHitFrame;  // of the body; 0: never
        int burst;          // frames from one hit to the next
    };
    // The first hit is the fourth shot of the burst: 89 in 65, 73, 81, 89 and 109 in 85, 93, 101,
    // 109. `burst` is the length of the loop back through "shoot", so the next hit comes that many
    // frames later.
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
        // Zero also covers a front-facing guard with accuracy 0. His attempts would fall 88, 188
        // and so on up to 688 frames in, so 700 frames give him seven chances to miss.
        if (c.firstHitFrame == 0) {
            // The sideways clips start on a random frame of their first 25.
            rig.p.advanceFrames(700);
            EXPECT_EQ(rig.p.main().health, 10) << "never at the player, however long he shoots";
            continue;
        }
        EXPECT_EQ(rig.body().currentFrame(), 1);
        // The body is on frame 1, so for a first hit at 89 this advances 87 frames to 88, where
        // the health must still be full. The single step after it reaches the shot.
        rig.p.advanceFrames(c.firstHitFrame - 2);
        EXPECT_EQ(rig.p.main().health, 10);
        rig.p.advanceFrames(1);
        EXPECT_EQ(rig.body().currentFrame(), c.firstHitFrame);
        EXPECT_EQ(rig.p.main().health, 9) << "the fourth shot of the first burst";
        // Stops one frame short of the next attempt. The later shots of the first burst and the
        // first three of the second fall in this stretch and must not hurt the player.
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
    // The rifle is hidden by hand, so finding "ak47" again further down can come just from the
    // death clip's own frames. 53 frames take the clip from 1 to 54, the last frame on which it is
    // still hidden.
    rifle.gotoAndStop("none");
    rig.p.advanceFrames(53);
    EXPECT_EQ(death.currentFrame(), 54);
    EXPECT_EQ(rifle.currentFrameLabel().value_or(""), "none");
    rig.p.advanceFrames(1);
    EXPECT_EQ(rifle.currentFrameLabel().value_or(""), "ak47");
    // Far more frames than are left: a clip that did not stop would have gone past 106 or started
    // over.
    rig.p.advanceFrames(100);
    EXPECT_EQ(death.currentFrame(), 106);
    EXPECT_FALSE(death.isPlaying());
}

TEST(GuardRifleClips, EachShotFlashesAtTheEndOfTheBarrelOnItsFrameAndTheNext) {
    for (const Burst& b : bursts()) {
        SCOPED_TRACE(b.clip);
        ShootingGuard rig(b.react, b.death);
        ASSERT_TRUE(rig.guard);
        MovieClip& clip = rig.body();
        ASSERT_EQ(clip.className(), b.clip);
        // The last frame of a shooting clip goes back to "shoot".
        const int last = b.death ? clip.totalFrames() : clip.totalFrames() - 1;
        for (int frame = 1; frame <= last; ++frame) {
            SCOPED_TRACE(frame);
            clip.gotoAndStop(frame);
            // A shot at 85 puts the flash on 85 and 86. The assertion below works both ways: a
            // flash on 87 fails as much as a missing one on 86.
            const bool shot = std::count(b.shots.begin(), b.shots.end(), frame) ||
                              std::count(b.shots.begin(), b.shots.end(), frame - 1);
            platform::DisplayObject* flash = clip.getChildByName("flash");
            ASSERT_EQ(flash != nullptr, shot);
            if (!flash) continue;
            MovieClip& rifle = clip.child<MovieClip>("weapon_holder");
            ASSERT_EQ(rifle.currentFrameLabel().value_or(""), "ak47");
            // Rifle and flash are compared in the weapon holder's space, where the barrel's end is
            // the right edge of the rifle however the guard holds it. The flash's own origin is
            // the point that has to meet it.
            const platform::Rectangle barrel = rifle.child("rifle").getBounds(&rifle);
            const platform::Point muzzle = mapped(*flash, rifle, {0, 0});
            EXPECT_NEAR(muzzle.x, barrel.right(), 1.5) << "the flash leaves the end of the barrel";
            // y grows downward, so these two lines place the muzzle in the upper half of the
            // rifle's box.
            EXPECT_GT(muzzle.y, barrel.top());
            EXPECT_LT(muzzle.y, barrel.y + barrel.height / 2);
        }
    }
}

TEST(GuardRifleClips, FiringHeHoldsTheRifleToHisShoulderAndEachBurstEndsInThePoseItStartsFrom) {
    for (const Burst& b : bursts()) {
        if (b.death) continue;
        SCOPED_TRACE(b.clip);
        ShootingGuard rig(b.react, false);
        ASSERT_TRUE(rig.guard);
        MovieClip& clip = rig.body();
        clip.gotoAndStop(1);
        // Fetched once and used on all the frames below, so it relies on the clip keeping the same
        // weapon holder from frame to frame.
        MovieClip& rifle = clip.child<MovieClip>("weapon_holder");
        // Up to an eighth of his torso's height under its top: at his shoulder.
        const auto atShoulder = [&] {
            const platform::Rectangle torso = clip.child("body").getBounds(&clip);
            // A smaller y is higher. With a torso top at -80 and a height of 40 the limit is -75,
            // and the top of the rifle must be above that.
            return rifle.getBounds(&clip).top() < torso.top() + torso.height / 8;
        };
        EXPECT_FALSE(atShoulder()) << "at first the rifle is held low";
        // Ends before the last frame, because going there would send the clip back to "shoot" and
        // measure the wrong pose.
        for (int frame = b.shoot; frame < clip.totalFrames(); ++frame) {
            SCOPED_TRACE(frame);
            clip.gotoAndStop(frame);
            ASSERT_TRUE(atShoulder());
            const platform::Rectangle torso = clip.child("body").getBounds(&clip);
            // The rifle's top alone could be high while its butt hangs away from him, so the butt
            // is checked as well: in the upper third of the torso, and at most 6 units outside its
            // sides.
            const platform::Point stock = butt(rifle, clip);
            ASSERT_LT(stock.y, torso.top() + torso.height / 3) << "the butt against his shoulder";
            ASSERT_GT(stock.x, torso.left() - 6);
            ASSERT_LT(stock.x, torso.right() + 6);
        }
        // The clip goes back to "shoot" after its last frame: every part is
        // where it was there.
        std::vector<platform::Rectangle> atShoot;
        clip.gotoAndStop(b.shoot);
        for (const auto& part : clip.children()) atShoot.push_back(part->getBounds(&clip));
        clip.gotoAndStop(clip.totalFrames() - 1);
        // Parts are paired by their position in the child list, so the counts must match before
        // the loop. A flash showing on just one of the two frames would already fail here.
        ASSERT_EQ(clip.children().size(), atShoot.size());
        for (size_t i = 0; i < atShoot.size(); ++i) {
            const platform::Rectangle now = clip.children()[i]->getBounds(&clip);
            EXPECT_NEAR(now.x, atShoot[i].x, 0.5) << "part " << i;
            EXPECT_NEAR(now.y, atShoot[i].y, 0.5) << "part " << i;
        }
    }
}

TEST(GuardRifleClips, ShotStandingHeLetsTheRifleGoAndItLiesOnTheGroundBesideHim) {
    ShootingGuard rig("reactShootAtPlayer", true);
    ASSERT_TRUE(rig.guard);
    MovieClip& holder = *rig.guard->s;
    // In the standing death the rifle hangs on the holder's separate child `w`, with a timeline of
    // its own beside the body's. That is how it can fall away from him.
    MovieClip& layer = holder.child<MovieClip>("w");
    MovieClip& rifle = layer.child<MovieClip>("weapon_holder");
    ASSERT_EQ(rifle.currentFrameLabel().value_or(""), "ak47");
    // All positions here are in the holder's space, with the ground at 0 and up being negative: a
    // bottom edge below -30 in value is more than 30 units above the ground.
    const double inHands = rifle.getBounds(&holder).bottom();
    EXPECT_LT(inHands, -30) << "in his hands as the shot strikes";
    // Longer than the 110 frames of this death, so both body and rifle layer have come to rest
    // before they are measured.
    rig.p.advanceFrames(130);
    EXPECT_EQ(layer.currentFrame(), layer.totalFrames()) << "the layer stops with the death";
    const platform::Rectangle lying = rifle.getBounds(&holder);
    const platform::Rectangle body = rig.body().child("body").getBounds(&holder);
    EXPECT_NEAR(lying.bottom(), 0, 2) << "on the ground";
    EXPECT_FALSE(lying.intersects(body)) << "beside him, not on him";
}

TEST(GuardRifleClips, AnEmptyPropIdShowsNoPropOnABodyThatCarriesOne) {
    GuardRig rig("reactDefault", 0, "");
    ASSERT_TRUE(rig.guard);
    rig.guard->s->gotoAndStop("talking");
    // The guard was placed with the "guardIdle" body, which has no prop. Moving the holder by hand
    // brings in the "talking" body, and this call applies his ids to it; the empty prop id must
    // come out as the label "none".
    rig.guard->appearanceUpdate();
    ASSERT_TRUE(rig.guard->movieClipChecker("object"));
    EXPECT_EQ(rig.body().child<MovieClip>("object").currentFrameLabel().value_or(""), "none");
}

}  // namespace

// The special actors of the later story scenes in the actor rig: looks on
// every state, the escape clips' end frames, the deaths that stop, the
// metal-sheet man's run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "core/MainTimeline.h"

namespace {

using platform::MovieClip;

// The actor must stand on a frame that holds a movie clip named "s". Call this again after each
// change of the actor's frame, as the clip under that name belongs to the frame shown.
MovieClip& stateClip(MovieClip& actor) { return *actor.getChildByName("s")->asMovieClip(); }

TEST(LaterStoryCasts, EveryStateOfALooksContainerShowsItsLooks) {
    struct Case {
        const char* container;
        const char* hat;
        const char* face;
    };
    for (const Case& c : std::vector<Case>{{"target_engineerturbine_all", "hardHat", "stubble"},
                                           {"target_sunbather_all", "ponyBrown", "girlBasic"},
                                           {"target_lawnmover_all", "earmuffs", "pedoGlasses"},
                                           {"target_junkmechanic_all", "capTrucker", "stubble"},
                                           {"target_tightrope_all", "none", "salesman"},
                                           {"target_photographer_all", "dreadsShort", "concerned"},
                                           {"target_metalsheetguy_all", "spikedBlack", "default"},
                                           {"target_model_all", "windsweptBlonde", "model1"}}) {
        SCOPED_TRACE(c.container);
        // A fresh rig for each container: the check of `targetArray` below compares the whole list
        // with "T1", so a target left by an earlier container would spoil it.
        ActorRig rig;
        rig.record("T1");
        auto actor = rig.placeSpecial(c.container, "T1");
        EXPECT_EQ(rig.main().targetArray.toString(), "T1") << "registered on frame 1";
        for (int frame = 1; frame <= actor->totalFrames(); ++frame) {
            actor->gotoAndStop(frame);
            // Fetched anew on every pass, because the frame just shown may hold another state clip
            // than the last one did.
            MovieClip& s = stateClip(*actor);
            // Asserted, not expected: the lines below look through these children, so a missing
            // one has to end the test here.
            ASSERT_TRUE(s.getChildByName("hat")) << frame;
            ASSERT_TRUE(s.getChildByName("face")) << frame;
            EXPECT_EQ(s.getChildByName("hat")->asMovieClip()->currentLabel(), c.hat) << frame;
            EXPECT_EQ(s.getChildByName("face")->asMovieClip()->currentLabel(), c.face) << frame;
        }
    }
}

// The sunbather and the man behind his mower do not run off: startled, they
// keep a kill zone, and it lies on the head they show.
TEST(LaterStoryCasts, StartledWithoutRunningTheyKeepAKillZoneOnTheirHead) {
    for (const char* container : {"target_sunbather_all", "target_lawnmover_all"}) {
        SCOPED_TRACE(container);
        ActorRig rig;
        rig.record("T1");
        auto actor = rig.placeSpecial(container, "T1");
        actor->gotoAndStop("react");
        MovieClip& react = stateClip(*actor);
        ASSERT_TRUE(react.getChildByName("h"));
        ASSERT_TRUE(react.getChildByName("head"));
        // Both boxes are measured in the state clip's own coordinates; only then can their centres
        // be compared.
        const platform::Rectangle zone = react.child("h").getBounds(&react);
        const platform::Rectangle head = react.child("head").getBounds(&react);
        // Centres are compared, not sizes: a zone from -10 to 10 and a head from -8 to 9 have
        // centres 0 and 0.5, which is within the 1 allowed.
        EXPECT_NEAR(zone.x + zone.width / 2, head.x + head.width / 2, 1);
        EXPECT_NEAR(zone.y + zone.height / 2, head.y + head.height / 2, 1);
    }
}

TEST(LaterStoryCasts, EscapesEndOnTheirLastFrameWithTheRecordEscapedAndNoKillZone) {
    struct Case {
        const char* container;
        int frames;
    };
    for (const Case& c : std::vector<Case>{{"target_engineerturbine_all", 94},
                                           {"target_spykite_all", 119},
                                           {"target_drone_all", 191},
                                           {"target_junkmechanic_all", 119},
                                           {"target_tightrope_all", 171},
                                           {"target_photographer_all", 159},
                                           {"target_model_all", 80}}) {
        SCOPED_TRACE(c.container);
        ActorRig rig;
        rig.record("T1");
        auto actor = rig.placeSpecial(c.container, "T1");
        // This holds the container on its state, while the state clip inside goes on playing as
        // the rig advances.
        actor->gotoAndStop("react");
        MovieClip& escape = stateClip(*actor);
        EXPECT_EQ(escape.totalFrames(), c.frames);
        EXPECT_FALSE(escape.getChildByName("h"));
        // The clip starts on frame 1, so the engineer's 94 frames stand at 93 after 92 steps, one
        // before the end, and the record must still be untouched. Two more steps are one more than
        // the end needs, so a clip that did not stop there would have gone round to frame 1.
        rig.p.advanceFrames(c.frames - 2);
        EXPECT_FALSE(rig.flag("T1", "isEscaped"));
        rig.p.advanceFrames(2);
        EXPECT_EQ(escape.currentFrame(), c.frames);
        EXPECT_TRUE(rig.flag("T1", "isEscaped"));
    }
}

TEST(LaterStoryCasts, DeathsStopOnTheirLastFrameAndTheMowersLoops) {
    struct Case {
        const char* container;
        int frames;
    };
    for (const Case& c : std::vector<Case>{{"target_engineerturbine_all", 106},
                                           {"target_spykite_all", 93},
                                           {"target_drone_all", 147},
                                           {"target_sunbather_all", 73},
                                           {"target_junkmechanic_all", 111},
                                           {"target_tightrope_all", 175},
                                           {"target_photographer_all", 97},
                                           {"target_model_all", 83}}) {
        SCOPED_TRACE(c.container);
        ActorRig rig;
        rig.record("T1");
        auto actor = rig.placeSpecial(c.container, "T1");
        actor->gotoAndStop("death");
        MovieClip& death = stateClip(*actor);
        EXPECT_EQ(death.totalFrames(), c.frames);
        // From frame 1 the engineer's 106 frames need 105 steps; the 21 left over would carry a
        // clip that does not stop back to its start.
        rig.p.advanceFrames(c.frames + 20);
        EXPECT_EQ(death.currentFrame(), c.frames);
        EXPECT_FALSE(death.isPlaying());
    }
    ActorRig rig;
    rig.record("T1");
    auto mower = rig.placeSpecial("target_lawnmover_all", "T1");
    mower->gotoAndStop("death");
    MovieClip& death = stateClip(*mower);
    EXPECT_EQ(death.totalFrames(), 101);
    // 99 steps from frame 1 lead to frame 100. The next step enters 101, whose jump is made within
    // that same step, so the clip is seen on 61 and never on 101.
    rig.p.advanceFrames(99);
    EXPECT_EQ(death.currentFrame(), 100);
    rig.p.advanceFrames(1);
    EXPECT_EQ(death.currentFrame(), 61) << "from its last frame back to \"loop\"";
    EXPECT_TRUE(death.isPlaying());
}

TEST(LaterStoryCasts, TheMetalSheetManRunsOffInFourSecondsAndIsThenEscaped) {
    ActorRig rig;
    rig.record("T1");
    auto man = rig.placeSpecial("target_metalsheetguy_all", "T1");
    man->gotoAndStop("react");
    // This run is measured in milliseconds, on both sides of the four seconds: at 3900 the man is
    // far to the left but not escaped, and at 4100 he stands at his end place with the record
    // written.
    rig.p.advanceMs(3900);
    EXPECT_FALSE(rig.flag("T1", "isEscaped"));
    EXPECT_LT(stateClip(*man).x(), -2800);
    rig.p.advanceMs(200);
    EXPECT_NEAR(stateClip(*man).x(), -3131, 1e-6);
    EXPECT_TRUE(rig.flag("T1", "isEscaped"));
}

}  // namespace

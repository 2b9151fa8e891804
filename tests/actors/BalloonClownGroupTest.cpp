// The balloon clown, the five children watching him and the propeller kid in
// the actor rig: registration, which clips carry zones, the clips' ends, and
// the group's one reaction to a shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "core/MainTimeline.h"
#include "platform/player/Create.h"
#include "support/Screenshot.h"

namespace {

using platform::MovieClip;

// Plays the group in the actor rig and checks each actor through its state clip, the child named
// "s", which this helper fetches and which has to be there. One table of seven members drives
// placement, the shot test and the pictures, while two case tables check single actors for zones,
// clip length and ending. A label change brings another clip, so the clip is fetched after the
// change and not before.
MovieClip& clownStateClip(MovieClip& actor) { return *actor.getChildByName("s")->asMovieClip(); }

// The container is the symbol to create; the name is both the instance's name on the scene and the
// key of its target record.
struct Member {
    const char* container;
    const char* name;
};

// The group in the order a scene timeline would hold it.
const std::vector<Member>& group() {
    // Tests count on this order: it gives the expected registration list and lines up with
    // lastFrames, where index 4 is kid4.
    static const std::vector<Member> members = {
        {"target_balloonclown_all_256", "clown"}, {"target_extrakid01_all_249", "kid1"},
        {"target_extrakid02_all_241", "kid2"},    {"target_extrakid03_all_245", "kid3"},
        {"target_extrakid04_all_253", "kid4"},    {"target_extrakid05_all_236", "kid5"},
        {"target_propellerkid_all_264", "propellerKid"}};
    return members;
}

// The rig's scene as the scope view's mission holder, so mission play's
// reaction pass finds the group there (with the label a mission's set-up
// gives reactions).
void standInForTheMissionHolder(actor_tests::ActorRig& rig) {
    rig.main().reactLabel = "react";
    auto view = platform::create<MovieClip>();
    view->setName("scene_holder");
    rig.main().addChild(view);
    rig.main().removeChild(rig.scene.get());
    rig.scene->setName("mission_holder");
    view->addChild(rig.scene);
    // On failure ASSERT_EQ leaves only this helper, and the calling test goes on.
    ASSERT_EQ(rig.main().missionHolder(), rig.scene.get());
}

// The clown on the right, the children to his left facing him.
void placeGroup(actor_tests::ActorRig& rig) {
    int x = 300;
    for (const Member& m : group()) {
        // The record comes first, so it exists by the time placeSpecial sends the actor to frame
        // 1. The x falls by 100 each time, from 300 for the clown to -300 for the seventh member.
        rig.record(m.name);
        auto actor = rig.placeSpecial(m.container, m.name);
        actor->setX(x);
        actor->setY(120);
        x -= 100;
    }
}

TEST(BalloonClownGroup, EveryMemberRegistersInPlacementOrder) {
    actor_tests::ActorRig rig;
    placeGroup(rig);
    // The rig starts with an empty targetArray, and neither record nor placeSpecial adds to it, so
    // each name must come from the actor being placed. A double registration would show as a
    // repeated name.
    EXPECT_EQ(rig.main().targetArray.toString(), "clown,kid1,kid2,kid3,kid4,kid5,propellerKid");
}

TEST(BalloonClownGroup, OnlyTheClownCarriesZonesAndEveryClipHasItsLength) {
    struct Case {
        const char* container;
        const char* label;
        const char* clip;
        int frames;
        bool killZone;
        bool accidentZone;
    };
    const std::vector<Case> cases = {
        {"target_balloonclown_all_256", "idle", "target_balloonclown_idle_257", 1531, true, true},
        {"target_balloonclown_all_256", "react", "target_balloonclown_alert_262", 42, true, false},
        {"target_balloonclown_all_256", "death", "target_balloonclown_death_263", 101, false, false},
        {"target_balloonclown_all_256", "death2", "target_balloonclown_laststraw_261", 782, true, true},
        {"target_balloonclown_all_256", "success", "target_balloonclown_success_260", 72, true, true},
        {"target_extrakid01_all_249", "idle", "target_extrakid01_watchclown_251", 900, false, false},
        {"target_extrakid01_all_249", "react", "target_extrakid01_alert_252", 208, false, false},
        {"target_extrakid02_all_241", "idle", "target_extrakid02_watchclown_243", 900, false, false},
        {"target_extrakid02_all_241", "react", "target_extrakid02_alert_244", 132, false, false},
        {"target_extrakid03_all_245", "idle", "target_extrakid03_watchclown_247", 900, false, false},
        {"target_extrakid03_all_245", "react", "target_extrakid03_alert_248", 179, false, false},
        {"target_extrakid04_all_253", "idle", "target_extrakid04_watchclown_255", 900, false, false},
        {"target_extrakid04_all_253", "react", "target_extrakid04_startled", 1, false, false},
        {"target_extrakid05_all_236", "idle", "target_extrakid05_watchclown_239", 900, false, false},
        {"target_extrakid05_all_236", "react", "target_extrakid05_alert_240", 147, false, false},
        {"target_propellerkid_all_264", "idle", "target_propellerkid_throwpopsicle_265", 1066, false, false},
        {"target_propellerkid_all_264", "react", "target_propellerkid_alert_268", 150, false, false},
        {"target_propellerkid_all_264", "laststraw", "target_propellerkid_laststraw_267", 900, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.label);
        // A fresh rig for each case keeps the frames and flags of one clip from reaching the next.
        actor_tests::ActorRig rig;
        rig.record("M1");
        auto actor = rig.placeSpecial(c.container, "M1");
        actor->gotoAndStop(c.label);
        MovieClip& s = clownStateClip(*actor);
        EXPECT_EQ(s.className(), c.clip);
        EXPECT_EQ(s.totalFrames(), c.frames);
        // A zone is judged only by whether its child exists, h for killZone and h2 for
        // accidentZone. The clown's react row expects the first without the second.
        EXPECT_EQ(s.getChildByName("h") != nullptr, c.killZone);
        EXPECT_EQ(s.getChildByName("h2") != nullptr, c.accidentZone);
    }
}

TEST(BalloonClownGroup, IdlesLoopAndTheOtherClipsHoldTheirLastFrame) {
    struct Case {
        const char* container;
        const char* label;
        int enterAt;      // the clip's frame to start from
        int frames;       // frames played from there
        int expectFrame;  // where the clip then stands
        bool playing;
    };
    // Paired idle rows pin the loop to one frame: from frame 1, 1529 steps reach 1530, and one
    // more, onto 1531, lands back on 1. Rows that hold play past the clip's end, so a clip that
    // looped would still be playing.
    const std::vector<Case> cases = {
        {"target_balloonclown_all_256", "idle", 1, 1530, 1, true},
        {"target_balloonclown_all_256", "idle", 1, 1529, 1530, true},
        {"target_balloonclown_all_256", "react", 1, 80, 42, false},
        {"target_balloonclown_all_256", "death", 1, 150, 101, false},
        {"target_balloonclown_all_256", "death2", 1, 800, 782, false},
        {"target_balloonclown_all_256", "success", 1, 100, 72, false},
        {"target_extrakid03_all_245", "idle", 1, 950, 900, false},
        {"target_extrakid05_all_236", "react", 1, 200, 147, false},
        // The lolly throwing loops over its first 335 frames...
        {"target_propellerkid_all_264", "idle", 1, 334, 1, true},
        {"target_propellerkid_all_264", "idle", 1, 333, 334, true},
        // ...and entered beyond them runs to 1066, then starts over.
        {"target_propellerkid_all_264", "idle", 336, 730, 1, true},
        {"target_propellerkid_all_264", "idle", 336, 729, 1065, true},
        {"target_propellerkid_all_264", "laststraw", 1, 950, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.label + " from " + std::to_string(c.enterAt));
        actor_tests::ActorRig rig;
        rig.record("M1");
        auto actor = rig.placeSpecial(c.container, "M1");
        actor->gotoAndStop(c.label);
        MovieClip& s = clownStateClip(*actor);
        // A clip entered at 1 is left as the label started it, so a clip that fails to play by
        // itself is not helped along by the jump.
        if (c.enterAt > 1) s.gotoAndPlay(c.enterAt);
        rig.p.advanceFrames(c.frames);
        EXPECT_EQ(s.currentFrame(), c.expectFrame);
        EXPECT_EQ(s.isPlaying(), c.playing);
    }
}

TEST(BalloonClownGroup, AShotMakesEveryMemberReactOnceAndNobodyWritesAFlag) {
    actor_tests::ActorRig rig;
    standInForTheMissionHolder(rig);
    placeGroup(rig);
    rig.main().reactionsOnShot();
    std::vector<MovieClip*> reactions;
    for (const Member& m : group()) {
        MovieClip& actor = actor_tests::clip(*rig.scene, m.name);
        EXPECT_EQ(actor.currentLabel(), "react") << m.name;
        EXPECT_TRUE(rig.flag(m.name, "isReacting")) << m.name;
        // The clip's address is kept to show later that the second shot has not put a new clip in
        // its place.
        reactions.push_back(&clownStateClip(actor));
    }
    EXPECT_EQ(reactions[4]->className(), "target_extrakid04_startled");
    // Longer than the longest reaction, kid1's 208 frames, so every clip should have reached its
    // end before the second shot.
    rig.p.advanceFrames(250);
    // A second shot: they are already reacting, nothing starts over.
    rig.main().reactionsOnShot();
    // If a long reaction had started over, ten frames would leave it near its beginning instead of
    // on its last frame.
    rig.p.advanceFrames(10);
    const std::vector<int> lastFrames = {42, 208, 132, 179, 1, 147, 150};
    for (size_t i = 0; i < group().size(); ++i) {
        const std::string name = group()[i].name;
        MovieClip& actor = actor_tests::clip(*rig.scene, name);
        EXPECT_EQ(&clownStateClip(actor), reactions[i]) << name;
        EXPECT_EQ(reactions[i]->currentFrame(), lastFrames[i]) << name;
        // A one-frame clip has no later frame to stop at, so kid4 is checked for its frame only.
        if (lastFrames[i] > 1) {
            EXPECT_FALSE(reactions[i]->isPlaying()) << name;
        }
        for (const char* flagName : {"isDead", "isDead2", "isEscaped"}) EXPECT_FALSE(rig.flag(name, flagName)) << name;
    }
}

// With LONGSHOT_SCREENSHOTS set: the group at the show, then startled.
TEST(BalloonClownGroup, Pictures) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    actor_tests::ActorRig rig;
    standInForTheMissionHolder(rig);
    // Spreads the group over the picture: at scale 1.6 the clown at 300 lands at 568 + 480 = 1048,
    // and the last member, at -300, lands at 88.
    rig.scene->setX(568);
    rig.scene->setY(200);
    rig.scene->setScaleX(1.6);
    rig.scene->setScaleY(1.6);
    placeGroup(rig);
    rig.p.advanceFrames(130);
    EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, "balloon-clown-show.png"));
    rig.main().reactionsOnShot();
    // Sixty frames in, the clown's 42-frame reaction has ended and holds, while the reactions of
    // more than 100 frames are still running.
    rig.p.advanceFrames(60);
    EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, "balloon-clown-react.png"));
}

}  // namespace

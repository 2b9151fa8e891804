/*
 * Drives three single-target actors (a bar drinker, a hot-dog seller and a café poser) through
 * their idle, react and death states and checks what each timeline does. Most tests place an actor
 * in an `ActorRig`, switch the container with `gotoAndStop`, fetch the state clip named "s" and
 * step frames. A clip starts at frame 1, so n advances bring a playing clip to frame n + 1, and
 * the frame counts below rest on that. Other tests skip playback, jump to chosen frames and
 * compare the bounds of parts in one shared coordinate space. One test starts the real bar mission
 * instead of a rig.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "actors/target_drinkingbeer_all.h"
#include "platform/display/Stage.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace {

using actor_tests::ActorRig;
using actor_tests::clip;
using platform::MovieClip;
using platform::Value;

// A frame without a label reads as an empty string, so a clip that was never dressed fails the
// comparison with a plain mismatch instead of an access to an empty optional.
std::string frameLabelOf(const MovieClip& c) { return c.currentFrameLabel().value_or(""); }

using testing_support::wavBytes;

}  // namespace

TEST(ActorsBarDrinker, RegistersOnlyIntoAnEmptyTargetList) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"first and only actor", {}, "T1"},
        {"others already registered", {"T2"}, "T2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorRig rig;
        // The list has to be filled before the drinker is placed, because he decides about
        // registering during placement: the check after `placeSpecial` runs without any frame
        // being advanced.
        for (const auto& n : c.before) rig.main().targetArray.push(n);
        auto drinker = rig.placeSpecial("target_drinkingbeer_all", "T1");
        EXPECT_EQ(rig.main().targetArray.toString(), c.after);
        EXPECT_EQ(drinker->currentFrameLabel(), "idle");
        // If frame 1 did not stop, three advances would carry the container out of idle and into
        // later frames.
        rig.p.advanceFrames(3);
        EXPECT_EQ(drinker->currentFrame(), 1) << "frame 1 stops";
        EXPECT_TRUE(clip(*drinker, "s").getChildByName("h")) << "killable while idle";
    }
}

// The alert starts at frame 1, so 162 advances show frame 163 and one more reaches 164, where the
// container goes back to idle. That return runs the container's frame 1 again, which is why the
// target list is checked a second time.
TEST(ActorsBarDrinker, AlertReturnsToIdleAfter164FramesWithoutEscapeOrSecondRegistration) {
    ActorRig rig;
    rig.record("T1");
    auto drinker = rig.placeSpecial("target_drinkingbeer_all", "T1");
    drinker->gotoAndStop("react");
    // Kept as a pointer so that its address can be compared with the new idle clip later. Once the
    // container has left "react" it is only compared, not read through.
    MovieClip* alert = &clip(*drinker, "s");
    EXPECT_EQ(alert->totalFrames(), 164);
    EXPECT_TRUE(alert->getChildByName("h")) << "the alert keeps the kill zone";
    rig.p.advanceFrames(162);
    EXPECT_EQ(drinker->currentFrameLabel(), "react");
    EXPECT_EQ(alert->currentFrame(), 163);
    rig.p.advanceFrames(1);
    EXPECT_EQ(drinker->currentFrameLabel(), "idle");
    EXPECT_NE(&clip(*drinker, "s"), alert);
    EXPECT_EQ(rig.main().targetArray.toString(), "T1") << "frame 1 ran again without a second registration";
    // 300 frames is longer than the whole 164-frame alert, so an idle that slipped back into it,
    // or a late escape flag, would show here.
    rig.p.advanceFrames(300);
    EXPECT_EQ(drinker->currentFrameLabel(), "idle");
    EXPECT_FALSE(rig.flag("T1", "isEscaped"));
}

// Each sound file gets its own length, so the durations of the running voices tell which sounds
// were started and in what order.
TEST(ActorsBarDrinker, DeathPlaysHisSoundThenTheGruntAndStopsAt167) {
    // Declared before the rig, so it is destroyed after it and the sound files exist for as long
    // as the player does.
    testing_support::TempDir assets;
    ActorRig rig;
    auto& sounds = rig.p.runtime().service<platform::SoundSystem>();
    auto backend = std::make_unique<platform::SilentAudioBackend>(32);
    // Taken before the move below hands ownership to the sound system. The pointer is good while
    // that system keeps this back-end.
    platform::SilentAudioBackend* silent = backend.get();
    sounds.useBackend(std::move(backend));
    sounds.setAssetRoot(assets.str());
    std::filesystem::create_directories(assets.path() / "sound");
    // The content is WAV data under the .mp3 name that the actor's script asks for; 3000 is the
    // length by which the voice is recognised later.
    std::ofstream(assets.path() / "sound" / "BarGuy_Death.mp3", std::ios::binary) << wavBytes(3000);
    std::ofstream(assets.path() / "sound" / "Reaction_grunt_groan.mp3", std::ios::binary) << wavBytes(2000);
    // Anything already playing would add entries to the exact list compared below, so the player
    // is silenced and given a frame before the drinker is placed.
    rig.main().stopAllSounds();
    rig.p.advanceFrames(1);
    auto voices = [&] {
        std::vector<double> out;
        for (const auto& v : silent->voices()) out.push_back(v.durationMs);
        return out;
    };

    auto drinker = rig.placeSpecial("target_drinkingbeer_all", "T1");
    // A marker value: a result-time call made by the death clip would replace 1234, and the last
    // check would see it.
    rig.main().checkResultsTime = 1234;
    drinker->gotoAndStop("death");
    MovieClip& death = clip(*drinker, "s");
    EXPECT_EQ(death.totalFrames(), 167);
    EXPECT_FALSE(death.getChildByName("h"));
    rig.p.advanceFrames(2);
    EXPECT_EQ(voices(), (std::vector<double>{3000, 2000})) << "his death sound, then the grunt";
    // Together with the two frames above this makes 172 advances, more than the 167 frames of the
    // clip, so standing on 167 means it stopped there rather than looped.
    rig.p.advanceFrames(170);
    EXPECT_EQ(death.currentFrame(), 167);
    EXPECT_FALSE(death.isPlaying());
    EXPECT_EQ(rig.main().checkResultsTime, 1234) << "his death makes no result-time call of its own";
}

// The seller is named T5 but his flight writes to T1, so both records are created and both flags
// are read. With T5 alone, a write to the wrong record could pass unnoticed.
TEST(ActorsSingleTargets, HotdogSellerDressesAndItsFlightEscapesTheRecordT1) {
    ActorRig rig;
    rig.record("T1");
    rig.record("T5");
    auto seller = rig.placeSpecial("target_hotdog_all_338", "T5");
    EXPECT_EQ(rig.main().targetArray.toString(), "T5");
    MovieClip& idle = clip(*seller, "s");
    EXPECT_EQ(frameLabelOf(clip(idle, "hat")), "hotdog");
    EXPECT_EQ(frameLabelOf(clip(idle, "face")), "default");
    EXPECT_TRUE(idle.getChildByName("h"));

    seller->gotoAndStop("react");
    MovieClip& flight = clip(*seller, "s");
    EXPECT_EQ(frameLabelOf(clip(flight, "hat")), "hotdog") << "every state frame re-dresses its clip";
    EXPECT_FALSE(flight.getChildByName("h"));
    // From frame 1, 109 advances give frame 110, where T1 is still unmarked; the next one reaches
    // 111 and sets the flag. Three more leave the playhead on 111.
    rig.p.advanceFrames(109);
    EXPECT_FALSE(rig.flag("T1", "isEscaped"));
    rig.p.advanceFrames(1);
    EXPECT_TRUE(rig.flag("T1", "isEscaped")) << "the fixed record, whatever the seller's name";
    EXPECT_FALSE(rig.flag("T5", "isEscaped"));
    rig.p.advanceFrames(3);
    EXPECT_EQ(flight.currentFrame(), 111);

    seller->gotoAndStop("death");
    MovieClip& death = clip(*seller, "s");
    EXPECT_EQ(frameLabelOf(clip(death, "face")), "default");
    rig.p.advanceFrames(220);
    EXPECT_EQ(death.currentFrame(), 195);
}

TEST(ActorsSingleTargets, CafePoserKeepsHerLooksAndEscapesUnderHerOwnName) {
    ActorRig rig;
    rig.record("T4");
    auto poser = rig.placeSpecial("target_instagram_all", "T4");
    EXPECT_EQ(rig.main().targetArray.toString(), "T4");
    // Holds the idle clip alive after the container switches to "react". `h` and `head` are
    // references into it and are still used then, so without this pointer they could dangle.
    auto idle = clip(*poser, "s").shared_from_this();
    MovieClip& idleClip = clip(*poser, "s");
    EXPECT_EQ(frameLabelOf(clip(idleClip, "hat")), "ponyBlonde");
    EXPECT_EQ(frameLabelOf(clip(idleClip, "face")), "thot");

    // The kill zone follows the head every frame while she idles.
    MovieClip& head = clip(idleClip, "head");
    MovieClip& h = clip(idleClip, "h");
    head.setX(17);
    head.setY(-93);
    rig.p.advanceFrames(1);
    EXPECT_EQ(h.x(), 17);
    EXPECT_EQ(h.y(), -93);

    poser->gotoAndStop("react");
    // The old idle's updater left with it.
    head.setX(40);
    // Had the idle's updater still been running, this frame would have moved `h` to 40; it stays
    // at 17.
    rig.p.advanceFrames(1);
    EXPECT_EQ(h.x(), 17);

    MovieClip& flight = clip(*poser, "s");
    EXPECT_FALSE(flight.getChildByName("h")) << "she cannot be killed once she flees";
    EXPECT_EQ(frameLabelOf(clip(flight, "hat")), "ponyBlonde");
    // One frame of the flight has already passed in the updater check, so it stands at 2 and 51
    // more make 53. From there 146 advances give 199, and the next reaches 200 and marks the
    // escape.
    rig.p.advanceFrames(51);
    // Fatal on purpose: the lines below look up a nested clip "s" inside the flight, with its own
    // hat and face, as it stands on this frame.
    ASSERT_EQ(flight.currentFrame(), 53);
    MovieClip& figure = clip(flight, "s");
    EXPECT_EQ(frameLabelOf(clip(figure, "hat")), "ponyBlonde");
    EXPECT_EQ(frameLabelOf(clip(figure, "face")), "thot");
    rig.p.advanceFrames(146);
    EXPECT_FALSE(rig.flag("T4", "isEscaped"));
    rig.p.advanceFrames(1);
    EXPECT_TRUE(rig.flag("T4", "isEscaped"));
    rig.p.advanceFrames(5);
    EXPECT_EQ(flight.currentFrame(), 200);

    poser->gotoAndStop("death");
    rig.p.advanceFrames(160);
    EXPECT_EQ(clip(*poser, "s").currentFrame(), 154);
}

TEST(ActorsBarDrinker, TheBarSceneRegistersHimAsItsOnlyTarget) {
    testing_support::GameTestPlayer p;
    p.runToHub();
    p.startMission({.label = "bar_mission", .distance = 100, .wind = 20});
    p.advanceFrames(5);
    // The cast checks the class as well as the path. A null result ends the test at the assertion,
    // before the pointer is used.
    auto* drinker = dynamic_cast<longshot::target_drinkingbeer_all*>(p.find("root.scene_holder.mission_holder.T1"));
    ASSERT_TRUE(drinker);
    EXPECT_EQ(p.main().targetArray.toString(), "T1");
    EXPECT_EQ(drinker->currentFrameLabel(), "idle");
    EXPECT_EQ(drinker->x(), -171);
    EXPECT_EQ(drinker->y(), 119);
}

namespace {

// `inner` lies within `outer`, give or take `slack` px.
::testing::AssertionResult covers(const platform::Rectangle& outer, const platform::Rectangle& inner, double slack) {
    // The slack widens `outer` on all four sides. With an outer left edge of 0 and a slack of 0.5,
    // an inner left edge of -0.4 passes and -0.6 fails; with slack 0, touching edges still pass.
    if (inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
        inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << inner.x << ", " << inner.y << ", " << inner.width << " x "
                                         << inner.height << ") is not within (" << outer.x << ", " << outer.y
                                         << ", " << outer.width << " x " << outer.height << ")";
}

}  // namespace

TEST(ActorsBarDrinker, SittingOnHisStoolHisKillZoneCoversHisBodyAndHeadOnEveryFrame) {
    ActorRig rig;
    for (const char* name : {"target_drinkingbeer_idle", "target_drinkingbeer_alert_590"}) {
        SCOPED_TRACE(name);
        // Built straight from the library, without the container, so each state can be stepped
        // frame by frame with no container script switching it away.
        auto state = std::dynamic_pointer_cast<MovieClip>(platform::Runtime::current().createSymbol(name));
        ASSERT_TRUE(state);
        rig.scene->addChild(state);
        // The alert's last frame sends its container back to idle.
        for (int frame = 1; frame < state->totalFrames(); ++frame) {
            SCOPED_TRACE(frame);
            state->gotoAndStop(frame);
            // All bounds are taken relative to the state clip, which makes the edges of zone,
            // body, head and stool directly comparable.
            const platform::Rectangle zone = clip(*state, "h").getBounds(state.get());
            const platform::Rectangle body = clip(*state, "body").getBounds(state.get());
            const platform::Rectangle stool = clip(*state, "stool").getBounds(state.get());
            ASSERT_TRUE(covers(zone, body, 0.5));
            ASSERT_TRUE(covers(zone, clip(*state, "head").getBounds(state.get()), 0.5));
            // Seated: his hips rest on the cushion, not over or in it.
            ASSERT_NEAR(body.bottom(), stool.top(), 3);
            // These two checks ask for horizontal overlap only; the height was settled above.
            // Without them he could sit at cushion level but beside the stool.
            ASSERT_GT(body.right(), stool.left());
            ASSERT_LT(body.left(), stool.right());
        }
        rig.scene->removeChild(state.get());
    }
}

TEST(ActorsBarDrinker, ShotHeLiesOnTheFloorAndHisGlassLiesBesideHim) {
    ActorRig rig;
    auto death =
        std::dynamic_pointer_cast<MovieClip>(platform::Runtime::current().createSymbol("target_drinkingbeer_death_591"));
    ASSERT_TRUE(death);
    rig.scene->addChild(death);
    death->gotoAndStop(1);
    // Y grows downwards and the floor is at 0, so a bottom edge below -60 in value lies more than
    // 60 px above the floor.
    const platform::Rectangle inHand = clip(*death, "glass").getBounds(death.get());
    EXPECT_LT(inHand.bottom(), -60) << "the glass is in his hand, at his chest";
    death->gotoAndStop(death->totalFrames());
    const platform::Rectangle body = clip(*death, "body").getBounds(death.get());
    const platform::Rectangle glass = clip(*death, "glass").getBounds(death.get());
    EXPECT_NEAR(body.bottom(), 0, 2) << "on the floor, neither over nor under it";
    EXPECT_GT(body.width, body.height) << "lying";
    EXPECT_NEAR(glass.bottom(), 0, 2) << "the glass has fallen to the floor";
    EXPECT_FALSE(glass.intersects(body)) << "beside him, not on him";
}

namespace {

// The child of `parent` made from `symbol`.
platform::DisplayObject* childOfSymbol(MovieClip& parent, const std::string& symbol) {
    // Searches direct children only and returns the first match, or null when there is none. It
    // serves children that are known by their symbol rather than by an instance name.
    for (const auto& c : parent.children())
        if (c->className() == symbol) return c.get();
    return nullptr;
}

}  // namespace

TEST(ActorsHotdogSeller, BehindHisStandHeTurnsHisSausagesDucksOutOfSightPeeksOverItAndFallsBesideIt) {
    ActorRig rig;
    rig.record("T1");
    auto seller = rig.placeSpecial("target_hotdog_all_338", "T1");
    platform::DisplayObject* stand = childOfSymbol(*seller, "target_hotdog_stand");
    ASSERT_TRUE(stand);
    // The stand belongs to the container, not to the state clip "s", so one measurement serves the
    // idle, the flight and the death.
    const platform::Rectangle box = stand->getBounds(seller.get());
    // Looks up "s" on every call, so after a state change the same lambda measures the parts of
    // the new clip.
    const auto bounds = [&](const char* name) { return clip(*seller, "s").child(name).getBounds(seller.get()); };

    MovieClip& idle = clip(*seller, "s");
    for (int frame = 1; frame <= idle.totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        idle.gotoAndStop(frame);
        ASSERT_TRUE(covers(bounds("h"), bounds("body"), 0.5));
        ASSERT_TRUE(covers(bounds("h"), bounds("head"), 0.5));
        ASSERT_LT(bounds("head").bottom(), box.top()) << "his head over the counter";
        ASSERT_TRUE(bounds("tongs").intersects(box)) << "the tongs at his grill";
    }

    seller->gotoAndStop("react");
    MovieClip& flight = clip(*seller, "s");
    for (int frame = 12; frame <= 90; ++frame) {
        SCOPED_TRACE(frame);
        flight.gotoAndStop(frame);
        // Slack 0 here: no edge of head or hat may stick out of the stand's box in frames 12 to
        // 90.
        for (const char* part : {"head", "hat"})
            ASSERT_TRUE(covers(box, bounds(part), 0)) << part << " hidden behind the stand";
    }
    for (int frame = 104; frame < flight.totalFrames(); ++frame) {
        flight.gotoAndStop(frame);
        // The head must clear the counter by more than 8 px: with a counter top at -50, its top
        // has to be above -58.
        EXPECT_LT(bounds("head").top(), box.top() - 8) << "frame " << frame << ": he peeks over the counter";
    }

    seller->gotoAndStop("death");
    MovieClip& death = clip(*seller, "s");
    death.gotoAndStop(death.totalFrames());
    EXPECT_NEAR(bounds("body").bottom(), 0, 2) << "on the ground";
    // The head ends entirely to the left of the stand's left edge, so the two do not overlap
    // sideways.
    EXPECT_LT(bounds("head").right(), box.left()) << "beside his stand, not behind it";
}

TEST(ActorsCafePoser, SheHoldsHerPhoneUpItsFlashOnItAndShotItLiesOnTheFloorBesideHer) {
    ActorRig rig;
    rig.record("T1");
    auto poser = rig.placeSpecial("target_instagram_all", "T1");
    const auto bounds = [&](const char* name) { return clip(*poser, "s").child(name).getBounds(poser.get()); };
    MovieClip& idle = clip(*poser, "s");
    int flashes = 0;
    for (int frame = 1; frame <= idle.totalFrames(); ++frame) {
        SCOPED_TRACE(frame);
        idle.gotoAndStop(frame);
        ASSERT_LT(bounds("phone").bottom(), bounds("body").top()) << "held up over her shoulders";
        // The flash exists on some frames only, so the others are skipped. The count keeps the
        // test from passing when no frame shows a flash at all.
        if (!idle.getChildByName("flash")) continue;
        ++flashes;
        ASSERT_TRUE(bounds("flash").intersects(bounds("phone")));
    }
    EXPECT_GT(flashes, 0) << "she takes her pictures";

    poser->gotoAndStop("death");
    MovieClip& death = clip(*poser, "s");
    death.gotoAndStop(death.totalFrames());
    const platform::Rectangle body = bounds("body");
    const platform::Rectangle phone = bounds("phone");
    EXPECT_NEAR(body.bottom(), 0, 2) << "on the floor";
    EXPECT_NEAR(phone.bottom(), 0, 2) << "the phone has fallen to the floor";
    EXPECT_FALSE(phone.intersects(body)) << "beside her, not on her";
}

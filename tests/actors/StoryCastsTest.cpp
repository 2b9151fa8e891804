// The story scenes' special casts: every container's frames, state clips,
// zones and lengths, and what their scripts write, play and loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace {

using actor_tests::ActorRig;
using actor_tests::clip;
using platform::MovieClip;

std::string storyLabelOf(const MovieClip& c) { return c.currentFrameLabel().value_or(""); }

// One state frame of a container: the clip it shows, its length, its zones.
struct StoryState {
    std::string label;
    std::string clipClass;
    int length;
    bool h;
    bool h2 = false;
};

struct StoryCast {
    std::string container;
    std::vector<StoryState> states;
    std::string hat{};  // the looks every state wears; empty: no looks
    std::string face{};
};

const std::vector<StoryCast>& storyCasts() {
    static const std::vector<StoryCast> casts = {
        {"target_thugspraypaint_all_300",
         {{"idle", "target_generic_idle_thugspraypaint_301", 490, true},
          {"react", "target_generic_escape_thugspraypaint_304", 111, false},
          {"death", "target_generic_death_thugspraypaint_305", 137, false}},
         "none",
         "evil"},
        {"target_passedout1_all",
         {{"idle", "target_passedout1_idle", 160, true},
          {"react", "target_passedout1_react", 30, true},
          {"death", "target_generic_death_passedout01_661", 53, false}}},
        {"target_passedout2_all",
         {{"idle", "target_passedout2_idle", 160, true},
          {"react", "target_passedout2_react", 30, true},
          {"death", "target_generic_death_passedout03_664", 87, false}}},
        {"target_artist_all",
         {{"idle", "target_artist_idle", 120, true},
          {"react", "target_artist_alert_535", 128, true},
          {"death", "target_artist_death_536", 74, false}}},
        {"target_circularsaw_all",
         {{"idle", "target_buildersaw_idle_571", 334, true},
          {"react", "target_buildersaw_escape_572", 95, false},
          {"death", "target_buildersaw_death_573", 242, false}},
         "capTrucker",
         "whiteBeard"},
        {"target_balconycofee_all",
         {{"idle", "target_balconycoffee_idle_540", 150, true},
          {"react", "target_balconycoffee_escape_542", 74, false},
          {"death", "target_balconycoffee_death_543", 111, false}},
         "none",
         "smilingStash"},
        {"target_gamer_all",
         {{"idle", "target_gamer_idle_610", 150, true},
          {"react", "target_gamer_escape_611", 73, false},
          {"death", "target_gamer_death_612", 71, false}},
         "gamer",
         "gamer"},
    };
    return casts;
}

TEST(StoryCasts, EveryContainerShowsItsStateClipsWithTheirZonesLengthsAndLooks) {
    for (const StoryCast& cast : storyCasts()) {
        SCOPED_TRACE(cast.container);
        ActorRig rig;
        auto actor = rig.placeSpecial(cast.container, "T1");
        EXPECT_EQ(rig.main().targetArray.toString(), "T1") << "frame 1 registers the actor once";
        for (const StoryState& state : cast.states) {
            SCOPED_TRACE(state.label);
            actor->gotoAndStop(state.label);
            MovieClip& s = clip(*actor, "s");
            EXPECT_EQ(s.className(), state.clipClass);
            EXPECT_EQ(s.totalFrames(), state.length);
            EXPECT_EQ(s.getChildByName("h") != nullptr, state.h);
            EXPECT_EQ(s.getChildByName("h2") != nullptr, state.h2);
            if (!cast.hat.empty()) {
                EXPECT_EQ(storyLabelOf(clip(s, "hat")), cast.hat);
                EXPECT_EQ(storyLabelOf(clip(s, "face")), cast.face);
            }
        }
        EXPECT_EQ(rig.main().targetArray.toString(), "T1");
    }
}

// Each escape marks its record on its last frame, and not a frame before.
TEST(StoryCasts, EscapesMarkTheirRecordOnTheirLastFrame) {
    struct Case {
        std::string container;
        std::string placedAs;
        std::string record;
        int frame;
    };
    const std::vector<Case> cases = {
        {"target_thugspraypaint_all_300", "T3", "T3", 111},
        {"target_artist_all", "T2", "T1", 128},  // the painter's alert writes "T1" whatever his name
        {"target_circularsaw_all", "T2", "T2", 95},
        {"target_balconycofee_all", "T4", "T4", 74},
        {"target_gamer_all", "T5", "T5", 73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        ActorRig rig;
        rig.record("T1");
        rig.record(c.placedAs);
        auto actor = rig.placeSpecial(c.container, c.placedAs);
        actor->gotoAndStop("react");
        MovieClip& escape = clip(*actor, "s");
        rig.p.advanceFrames(c.frame - 2);
        EXPECT_EQ(escape.currentFrame(), c.frame - 1);
        EXPECT_FALSE(rig.flag(c.record, "isEscaped"));
        rig.p.advanceFrames(1);
        EXPECT_TRUE(rig.flag(c.record, "isEscaped"));
        rig.p.advanceFrames(10);
        EXPECT_EQ(escape.currentFrame(), c.frame) << "stops there";
    }
}

TEST(StoryCasts, SleepersStirWithoutEscapingAndLieStillWhenShot) {
    for (const std::string name : {"target_passedout1_all", "target_passedout2_all"}) {
        SCOPED_TRACE(name);
        ActorRig rig;
        rig.record("T4");
        auto sleeper = rig.placeSpecial(name, "T4");
        sleeper->gotoAndStop("react");
        rig.p.advanceFrames(300);
        EXPECT_EQ(sleeper->currentFrameLabel(), "react");
        EXPECT_FALSE(rig.flag("T4", "isEscaped"));
        EXPECT_FALSE(rig.flag("T4", "isDead2"));
        sleeper->gotoAndStop("death");
        MovieClip& death = clip(*sleeper, "s");
        EXPECT_TRUE(death.getChildByName("hat"));
        EXPECT_TRUE(death.getChildByName("head"));
        rig.p.advanceFrames(200);
        EXPECT_EQ(death.currentFrame(), death.totalFrames());
        EXPECT_EQ(rig.main().targetArray.toString(), "T4");
    }
}

TEST(StoryCasts, ThugIdleLoopsToFrameTwoAndItsKillZoneRidesTheHead) {
    ActorRig rig;
    auto thug = rig.placeSpecial("target_thugspraypaint_all_300", "T1");
    MovieClip& idle = clip(*thug, "s");
    rig.p.advanceFrames(100);
    MovieClip& head = clip(idle, "head");
    EXPECT_EQ(clip(idle, "h").x(), head.x());
    EXPECT_EQ(clip(idle, "h").y(), head.y());
    rig.p.advanceFrames(489 - 101);
    EXPECT_EQ(idle.currentFrame(), 489);
    rig.p.advanceFrames(1);  // frame 490 goes to frame 2
    EXPECT_EQ(idle.currentFrame(), 2);
    EXPECT_TRUE(idle.isPlaying());
}

TEST(StoryCasts, CoffeeTalkLoopsFromItsLastFrameToLoop) {
    ActorRig rig;
    auto body = std::dynamic_pointer_cast<MovieClip>(
        platform::Runtime::current().createSymbol("target_generic_idle_talkingcoffee_485"));
    rig.scene->addChild(body);
    body->gotoAndPlay(480);
    rig.p.advanceFrames(1);
    EXPECT_EQ(body->currentFrame(), 481);
    rig.p.advanceFrames(1);
    EXPECT_EQ(body->currentFrame(), 30);
    EXPECT_EQ(storyLabelOf(*body), "loop");
}

// Sounds through the silent back-end: each file gets its own length, so the
// voices started tell which sounds played.
struct StorySounds {
    testing_support::TempDir assets;
    platform::SilentAudioBackend* silent = nullptr;

    StorySounds(ActorRig& rig, const std::vector<std::pair<std::string, int>>& files) {
        auto& sounds = rig.p.runtime().service<platform::SoundSystem>();
        auto backend = std::make_unique<platform::SilentAudioBackend>(64);
        silent = backend.get();
        sounds.useBackend(std::move(backend));
        sounds.setAssetRoot(assets.str());
        std::filesystem::create_directories(assets.path() / "sound");
        for (const auto& [file, ms] : files)
            std::ofstream(assets.path() / "sound" / file, std::ios::binary) << testing_support::wavBytes(ms);
        rig.main().stopAllSounds();
        rig.p.advanceFrames(1);
    }
    int count(double ms) const {
        int n = 0;
        for (const auto& v : silent->voices()) n += v.durationMs == ms ? 1 : 0;
        return n;
    }
};

TEST(StoryCasts, WoodworkerSoundsHisSawAndHisDeathOneFrameIn) {
    ActorRig rig;
    StorySounds sounds(rig, {{"Builder_Idle.mp3", 40000}, {"Builder_Death.mp3", 50000}});
    rig.record("T1");
    auto worker = rig.placeSpecial("target_circularsaw_all", "T1");
    rig.p.advanceFrames(2);
    EXPECT_EQ(sounds.count(40000), 1) << "his idle sound on frame 2";
    worker->gotoAndStop("death");
    EXPECT_EQ(sounds.count(50000), 0);
    rig.p.advanceFrames(1);
    EXPECT_EQ(sounds.count(50000), 1) << "his death sound one frame after the clip starts";
}

}  // namespace

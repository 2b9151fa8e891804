// The story scenes' special casts: every container's frames, state clips,
// zones and lengths, and what their scripts write, play and loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "platform/library/SymbolLibrary.h"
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
    // Passed to `gotoAndStop` on the container, so it must match a frame label there exactly.
    std::string label;
    // Compared with the class name of the clip found as "s", which catches a state that shows the
    // wrong clip even when the lengths agree.
    std::string clipClass;
    int length;
    // Checked in both directions: false demands that the clip has no child "h", so a zone left in
    // by mistake fails as well as one that is absent.
    bool h;
    // The accident zone. Rows that leave it out assert that there is none.
    bool h2 = false;
};

// A child of the scene that a cast's scripts reach (the scene's stage fire,
// the grill, the truck …), placed beside the actor in the rig.
struct StoryProp {
    // The instance name by which the scripts find the prop. The fields stand in the opposite order
    // to the arguments of `placeProp`, which takes the symbol first.
    std::string name;
    std::string symbol;
};

// One row of the table: a container with its states, the looks it wears and the props it needs.
// Since hat and face come before the props, rows without looks but with props fill them with empty
// strings.
struct StoryCast {
    std::string container;
    // Visited in this order on a single actor, so each state is entered from the one listed before
    // it.
    std::vector<StoryState> states;
    std::string hat{};  // the looks every state wears; empty: no looks
    // Read only when `hat` is set; a face given with an empty hat would not be checked.
    std::string face{};
    std::vector<StoryProp> props{};
};

// Used for the guitarist's state table. His accident test takes the longer list below, where the
// bass player and the drummer stand in as T2 and T3.
const std::vector<StoryProp> kConcertProps = {{"flames", "metalConcert_mission_stagefire"},
                                              {"flames2", "target_flamepillar_explode_285"}};
// The pillar of fire reaches the other two musicians.
const std::vector<StoryProp> kBandProps = {{"flames", "metalConcert_mission_stagefire"},
                                           {"flames2", "target_flamepillar_explode_285"},
                                           {"T2", "target_bandBass_all_275"},
                                           {"T3", "target_bandDrummer_all_270"}};
// Needed by the garbage man: his rows in the state table and in the accident test both place the
// truck and its bags before him.
const std::vector<StoryProp> kTruckProps = {{"truck", "target_garbagetruck_all_223"},
                                            {"trashbag", "garbageTruck_mission_trashbag_213"},
                                            {"trashbag_top", "garbageTruck_mission_trashbagTop_214"}};

// The table is built on the first call and shared by the tests that walk it. A row such as
// {"react", clip, 111, false} reads: the label "react" shows that clip, 111 frames long, without a
// kill zone. A fourth value of true, as in the jetpack's idle, adds the accident zone.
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
        {"target_jetpack_all",
         {{"idle", "target_jetpack_idle_629", 120, true, true},
          {"react", "target_jetpack_alert_632", 133, true, true},
          {"death", "target_jetpack_death_635", 101, false, true},
          {"death2", "target_jetpack_jetpackhit_633", 423, true, true}}},
        {"target_officeworker_all",
         {{"idle", "target_officeworker_idle", 120, true},
          {"react", "target_officeworker_alert_656", 157, true},
          {"death", "target_officeworker_death_657", 169, false}}},
        {"target_baseballguy_all",
         {{"idle", "target_baseballguy_idle_545", 150, true, true},
          {"react", "target_baseballguy_escape_548", 88, true},
          {"death", "target_baseballguy_death_549", 72, true},
          {"death2", "target_baseballguy_environmentkill_550", 318, true}}},
        {"target_bbqchef_all",
         {{"idle", "target_bbqchef_idle_553", 150, true, true},
          {"react", "target_bbqchef_alert_556", 82, true},
          {"death", "target_bbqchef_death_557", 114, false},
          {"death2", "target_bbqchef_explode_559", 77, false}},
         "",
         "",
         {{"bbq", "target_barbecue_all_229"}, {"T2", "target_bbqfriend_all"}}},
        {"target_bbqfriend_all",
         {{"idle", "target_bbqfriend_idle_561", 150, true},
          {"react", "target_bbqfriend_alert_563", 140, true},
          {"death", "target_bbqfriend_death_564", 137, false},
          {"death2", "target_bbqfriend_explode_565", 82, false}}},
        {"target_boomguy_all",
         {{"idle", "target_boomguy_idle", 120, true},
          {"react", "target_boomguy_escape_568", 80, true},
          {"death", "target_boomguy_death_569", 122, false}}},
        {"target_cowboy_all",
         {{"idle", "target_cowboy_idle_581", 208, true},
          {"react", "target_cowboy_escape_584", 120, true},
          {"death", "target_cowboy_death_585", 174, false}}},
        {"target_surveyor_all_287",
         {{"idle", "target_surveyor_idle", 160, true, true},
          {"react", "target_surveyor_alert_293", 110, false},
          {"death", "target_surveyor_death_294", 114, false},
          {"death2", "target_surveyor_environmentkill_295", 544, false}}},
        {"target_swindiver_all_307",
         {{"idle", "target_swimdiver_idle_308", 120, true},
          {"react", "target_swimdiver_escape_309", 123, false},
          {"death", "target_swimdiver_death_310", 203, false}}},
        {"target_divingjudge_all_311",
         {{"idle", "target_divingjudge_idle", 220, true},
          {"react", "target_divingjudge_escape_313", 55, false},
          {"death", "target_divingjudge_death_314", 136, false}}},
        {"target_eatingcontestant_all",
         {{"idle", "target_eatingcontestant_idle_600", 405, true},
          {"react", "target_eatingcontestant_alert_603", 49, true},
          {"death", "target_eatingcontestant_death_604", 168, false}}},
        // The host has no death of his own by accident: "death2" shows his death.
        {"target_host_all",
         {{"idle", "target_host_idle_614", 495, true, true},
          {"react", "target_host_alert_617", 46, true, true},
          {"death", "target_host_death_618", 101, false, true},
          {"death2", "target_host_death_618", 101, false, true}}},
        {"target_carnivalgirl_ALL_325",
         {{"idle", "target_carnivalgirl_idle_326", 260, true},
          {"react", "target_carnivalgirl_escape_327", 93, false},
          {"cheer", "target_carnivalgirl_cheer_328", 71, false},
          {"death", "target_generic_death_stand001_329", 132, false}},
         "ponyBrown",
         "girlBasic"},
        {"target_carnivalshooter_ALL_318",
         {{"idle", "target_carnivalshooter_idle_319", 233, true},
          {"react", "target_carnivalshooter_escape_321", 99, false},
          {"shoot", "target_carnivalshooter_shoot_323", 27, false},
          {"death", "target_generic_death_stand003_324", 137, false}},
         "sonic",
         "concerned"},
        {"target_bandGuitarist_all_280",
         {{"idle", "target_bandGuitarist_idle", 96, true, true},
          {"react", "target_bandGuitarist_escape_282", 106, false},
          {"death", "target_bandGuitarist_death_283", 106, false},
          {"death2", "target_bandGuitarist_burnt_284", 33, false}},
         "",
         "",
         kConcertProps},
        {"target_bandBass_all_275",
         {{"idle", "target_bandBass_idle", 96, true},
          {"react", "target_bandBass_escape_277", 121, false},
          {"death", "target_bandBass_death_278", 130, false},
          {"death2", "target_bandBass_burnt_279", 1, false}}},
        {"target_bandDrummer_all_270",
         {{"idle", "target_bandDrummer_idle", 96, true},
          {"react", "target_bandDrummer_escape_272", 121, false},
          {"death", "target_bandDrummer_death_273", 89, false},
          {"death2", "target_bandDrummer_burnt_274", 1, false}}},
        {"target_garbageman_all_215",
         {{"idle", "target_garbageman_idle_216", 1019, true},
          {"react", "target_garbageman_alert_219", 64, false},
          {"death1", "target_garbageman_deathontruck_220", 74, true},
          {"death2", "target_garbageman_environmentkill_222", 78, false},
          {"death3", "target_garbageman_death_221", 139, false}},
         "",
         "",
         kTruckProps},
    };
    return casts;
}

// Places each cast once as T1 and walks through all its states, comparing the clip shown with the
// table. The target list is read before and after the walk, so a state that registered the actor
// again would be noticed.
TEST(StoryCasts, EveryContainerShowsItsStateClipsWithTheirZonesLengthsAndLooks) {
    for (const StoryCast& cast : storyCasts()) {
        SCOPED_TRACE(cast.container);
        ActorRig rig;
        // Two records, because some accident clips write to a fixed one whatever the actor is
        // called: the barbecue friend's writes to T2, the baseball player's to T1.
        rig.record("T1");
        rig.record("T2");
        for (const StoryProp& prop : cast.props) rig.placeProp(prop.symbol, prop.name);
        // Has to come after the props and before the actor. A prop such as the barbecue friend is
        // a target itself and may enter the list when placed, which would spoil the comparison
        // with "T1".
        rig.main().targetArray = platform::Value::array();  // the props' own registrations
        auto actor = rig.placeSpecial(cast.container, "T1");
        EXPECT_EQ(rig.main().targetArray.toString(), "T1") << "frame 1 registers the actor once";
        for (const StoryState& state : cast.states) {
            SCOPED_TRACE(state.label);
            actor->gotoAndStop(state.label);
            // Fetched again for each state, because changing the container's frame changes the
            // clip that "s" refers to.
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

// Every state a hit can send an actor to exists: "react", a kill label, and
// "death2" wherever a state clip carries the accident zone.
TEST(StoryCasts, EveryZoneLeadsToAStateTheContainerHas) {
    // This test reads the symbol definitions only; no player runs and no actor is placed.
    const auto& library = *testing_support::GameTestPlayer::gameLibrary();
    for (const StoryCast& cast : storyCasts()) {
        SCOPED_TRACE(cast.container);
        const auto* symbol = library.find(cast.container);
        // A container name that is not in the library ends the whole test here, before its labels
        // are read through a null pointer.
        ASSERT_TRUE(symbol);
        auto has = [&](const std::string& label) {
            return std::any_of(symbol->labels.begin(), symbol->labels.end(),
                               [&](const platform::FrameLabelDef& l) { return l.name == label; });
        };
        bool accidentZone = false;
        // One state with the zone is enough. The jetpack pilot carries it already in his idle, so
        // his container must offer "death2".
        for (const StoryState& state : cast.states) accidentZone = accidentZone || state.h2;
        EXPECT_TRUE(has("react"));
        // The garbage man has no plain "death"; his kill labels are numbered from "death1", so
        // either spelling counts.
        EXPECT_TRUE(has("death") || has("death1")) << "a kill label";
        // Holds in one direction only. The barbecue friend has a "death2" but no accident zone in
        // his own clips, and that is allowed.
        if (accidentZone) {
            EXPECT_TRUE(has("death2"));
        }
    }
}

// Each escape marks its record on its last frame, and not a frame before.
TEST(StoryCasts, EscapesMarkTheirRecordOnTheirLastFrame) {
    struct Case {
        std::string container;
        // The instance name and the record are kept apart because they can differ: the painter is
        // placed as T2 and marks T1.
        std::string placedAs;
        std::string record;
        // Equal to the length of the react clip in the table above, for example 95 for the man
        // with the circular saw.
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
        // The clip is on frame 1 already, so reaching the frame before the last takes two advances
        // fewer than its length: for 95, 93 advances show 94, and one more shows 95 and sets the
        // flag.
        rig.p.advanceFrames(c.frame - 2);
        EXPECT_EQ(escape.currentFrame(), c.frame - 1);
        EXPECT_FALSE(rig.flag(c.record, "isEscaped"));
        rig.p.advanceFrames(1);
        EXPECT_TRUE(rig.flag(c.record, "isEscaped"));
        // Ten extra frames show that the clip holds its last frame; a looping one would have moved
        // on.
        rig.p.advanceFrames(10);
        EXPECT_EQ(escape.currentFrame(), c.frame) << "stops there";
    }
}

// A sleeper's alert is neither an escape nor a way back to idle: the container stays on "react"
// and no flag is set. The death clips must end still, with hat and head in place.
TEST(StoryCasts, SleepersStirWithoutEscapingAndLieStillWhenShot) {
    for (const std::string name : {"target_passedout1_all", "target_passedout2_all"}) {
        SCOPED_TRACE(name);
        ActorRig rig;
        rig.record("T4");
        auto sleeper = rig.placeSpecial(name, "T4");
        sleeper->gotoAndStop("react");
        // The react clips are 30 frames long, so 300 advances run far past their end and would
        // bring out a late flag or a late return to idle.
        rig.p.advanceFrames(300);
        EXPECT_EQ(sleeper->currentFrameLabel(), "react");
        EXPECT_FALSE(rig.flag("T4", "isEscaped"));
        EXPECT_FALSE(rig.flag("T4", "isDead2"));
        sleeper->gotoAndStop("death");
        MovieClip& death = clip(*sleeper, "s");
        EXPECT_TRUE(death.getChildByName("hat"));
        EXPECT_TRUE(death.getChildByName("head"));
        // Longer than either death clip (53 and 87 frames), so both have come to rest by now.
        rig.p.advanceFrames(200);
        EXPECT_EQ(death.currentFrame(), death.totalFrames());
        EXPECT_EQ(rig.main().targetArray.toString(), "T4");
    }
}

// The idle has 490 frames, but its last one jumps to frame 2 and not to 1. The test stops at 489
// first, so that the jump is seen in a single advance.
TEST(StoryCasts, ThugIdleLoopsToFrameTwoAndItsKillZoneRidesTheHead) {
    ActorRig rig;
    auto thug = rig.placeSpecial("target_thugspraypaint_all_300", "T1");
    MovieClip& idle = clip(*thug, "s");
    // The zone is compared at frame 101 rather than at the start, where the layout alone might put
    // head and zone in the same place.
    rig.p.advanceFrames(100);
    MovieClip& head = clip(idle, "head");
    EXPECT_EQ(clip(idle, "h").x(), head.x());
    EXPECT_EQ(clip(idle, "h").y(), head.y());
    // The playhead is at 101 after the first hundred advances, so 388 more bring it to 489.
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
    // Starts just short of the jump to save playing the whole clip: one advance shows 481, the
    // next lands on 30, the frame labelled "loop".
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
    // Owned here, so the sound files last as long as this object; the test has to keep it in scope
    // while sounds are being started.
    testing_support::TempDir assets;
    // Borrowed: the sound system owns the back-end, so this pointer is good only while the rig's
    // runtime keeps it.
    platform::SilentAudioBackend* silent = nullptr;

    // Create this before placing the actor under test, since a sound started earlier would go to
    // the old back-end or be silenced below. The lengths must differ from file to file, because
    // the length is the only thing that identifies a voice.
    StorySounds(ActorRig& rig, const std::vector<std::pair<std::string, int>>& files) {
        auto& sounds = rig.p.runtime().service<platform::SoundSystem>();
        auto backend = std::make_unique<platform::SilentAudioBackend>(64);
        silent = backend.get();
        sounds.useBackend(std::move(backend));
        sounds.setAssetRoot(assets.str());
        std::filesystem::create_directories(assets.path() / "sound");
        for (const auto& [file, ms] : files)
            std::ofstream(assets.path() / "sound" / file, std::ios::binary) << testing_support::wavBytes(ms);
        // Silences what is already playing and lets a frame pass, so the counts begin from a quiet
        // player.
        rig.main().stopAllSounds();
        rig.p.advanceFrames(1);
    }
    // Counts the voices listed at this moment, not those started so far: a stopped sound drops
    // back to 0. The lengths are whole milliseconds, so comparing them for equality as doubles is
    // exact.
    int count(double ms) const {
        int n = 0;
        for (const auto& v : silent->voices()) n += v.durationMs == ms ? 1 : 0;
        return n;
    }
};

TEST(StoryCasts, WoodworkerSoundsHisSawAndHisDeathOneFrameIn) {
    ActorRig rig;
    // Both lengths are far longer than the few frames played, so a voice cannot run out before it
    // is counted.
    StorySounds sounds(rig, {{"Builder_Idle.mp3", 40000}, {"Builder_Death.mp3", 50000}});
    rig.record("T1");
    auto worker = rig.placeSpecial("target_circularsaw_all", "T1");
    rig.p.advanceFrames(2);
    EXPECT_EQ(sounds.count(40000), 1) << "his idle sound on frame 2";
    worker->gotoAndStop("death");
    // Still 0 directly after the switch: entering the state does not start the death sound, the
    // next frame does.
    EXPECT_EQ(sounds.count(50000), 0);
    rig.p.advanceFrames(1);
    EXPECT_EQ(sounds.count(50000), 1) << "his death sound one frame after the clip starts";
}

}  // namespace

namespace {

// Each accident marks its record on its own frame (1 for the ones that mark
// at once), and the record is the one the clip names, not always its own.
TEST(StoryCasts, AccidentsMarkTheirRecordOnTheirFrame) {
    struct Case {
        std::string container;
        std::string placedAs;
        std::string record;
        // With 1, the flag is already set when `gotoAndStop` returns, and no frame needs to pass.
        int frame;
        std::vector<StoryProp> props{};
    };
    // The third column matters where it differs from the second: the barbecue friend placed as T4
    // marks T2, while the baseball player, the surveyor and the garbage man mark T1. The guitarist
    // and the garbage man also need their props.
    const std::vector<Case> cases = {
        {"target_bandBass_all_275", "T2", "T2", 1},
        {"target_bandDrummer_all_270", "T3", "T3", 1},
        {"target_bandGuitarist_all_280", "T1", "T1", 33, kBandProps},
        {"target_baseballguy_all", "T2", "T1", 318},
        {"target_bbqfriend_all", "T4", "T2", 82},
        {"target_surveyor_all_287", "T3", "T1", 544},
        {"target_garbageman_all_215", "T2", "T1", 1, kTruckProps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        ActorRig rig;
        for (const std::string name : {"T1", "T2", "T3"}) rig.record(name);
        // Adds T4 for the barbecue friend; the other names are among the three created above.
        rig.record(c.placedAs);
        for (const StoryProp& prop : c.props) rig.placeProp(prop.symbol, prop.name);
        auto actor = rig.placeSpecial(c.container, c.placedAs);
        actor->gotoAndStop("death2");
        MovieClip& accident = clip(*actor, "s");
        // For frame 1 the subtraction below would ask for -1 advances, and there is no earlier
        // frame on which the flag could still be unset.
        if (c.frame > 1) {
            rig.p.advanceFrames(c.frame - 2);
            EXPECT_EQ(accident.currentFrame(), c.frame - 1);
            EXPECT_FALSE(rig.flag(c.record, "isDead2"));
            rig.p.advanceFrames(1);
        }
        EXPECT_TRUE(rig.flag(c.record, "isDead2"));
        // Plays out the rest of the clip and five frames more. The garbage man's 78-frame clip,
        // still on frame 1, gets 82 advances; the guitarist's, already on its last frame 33, gets
        // just the five.
        rig.p.advanceFrames(accident.totalFrames() - accident.currentFrame() + 5);
        EXPECT_EQ(accident.currentFrame(), accident.totalFrames()) << "still on its last frame";
    }
}

// The jetpack crash is a long fall with no flag of its own: the hit on the
// pack marks the accident.
TEST(StoryCasts, TheJetpackCrashPlaysToItsEndWithoutAFlag) {
    ActorRig rig;
    rig.record("T1");
    auto pilot = rig.placeSpecial("target_jetpack_all", "T1");
    pilot->gotoAndStop("death2");
    MovieClip& crash = clip(*pilot, "s");
    // Set on entering the state, before any frame has passed: the clip's 423 frames times 20 make
    // 8460.
    EXPECT_EQ(rig.main().checkResultsTime, 423 * 20) << "the poll waits for the whole crash";
    EXPECT_DOUBLE_EQ(clip(crash, "h").width(), clip(crash, "head").width()) << "his kill zone shrinks to his head";
    EXPECT_DOUBLE_EQ(clip(crash, "h").height(), clip(crash, "head").height());
    // Seven frames more than the clip has, so it must be standing on its last frame.
    rig.p.advanceFrames(430);
    EXPECT_EQ(crash.currentFrame(), 423);
    EXPECT_FALSE(rig.flag("T1", "isDead2"));
    EXPECT_FALSE(rig.flag("T1", "isEscaped"));
}

// The office worker looks up and goes back to work; he never escapes.
TEST(StoryCasts, TheOfficeWorkerReturnsToHisDesk) {
    ActorRig rig;
    rig.record("T1");
    auto worker = rig.placeSpecial("target_officeworker_all", "T1");
    worker->gotoAndStop("react");
    // From frame 1, 155 advances give 156, still in the alert; the next reaches 157 and the
    // container changes state.
    rig.p.advanceFrames(155);
    EXPECT_EQ(worker->currentFrameLabel(), "react");
    rig.p.advanceFrames(1);
    EXPECT_EQ(worker->currentFrameLabel(), "idle") << "on the alert's frame 157";
    // Almost twice the length of the alert, so a repeated alert, a second registration or a late
    // escape would have come up.
    rig.p.advanceFrames(300);
    EXPECT_EQ(rig.main().targetArray.toString(), "T1") << "registered once";
    EXPECT_FALSE(rig.flag("T1", "isEscaped"));
}

// The judges start their idle and their panic at a random frame, and the
// panic never ends in an escape.
TEST(StoryCasts, DivingJudgesStartAtRandomFramesAndNeverEscape) {
    std::vector<int> starts;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        testing_support::GameTestPlayer::Options options;
        // The seed goes into the options before the rig is built, because the idle draws its start
        // frame while the judge is being placed.
        options.seed = seed;
        ActorRig rig(options);
        rig.record("T2");
        auto judge = rig.placeSpecial("target_divingjudge_all_311", "T2");
        const int idleStart = clip(*judge, "s").currentFrame();
        EXPECT_GE(idleStart, 1);
        // The idle clip has 220 frames, but a start is drawn from the first 200 at most.
        EXPECT_LE(idleStart, 200);
        starts.push_back(idleStart);
        judge->gotoAndStop("react");
        MovieClip& panic = clip(*judge, "s");
        EXPECT_LE(panic.currentFrame(), 10);
        // The panic is 55 frames long, so 300 advances take it past its end several times.
        // Checking after every frame shows that it stays within its own range wherever it began.
        for (int i = 0; i < 300; ++i) {
            rig.p.advanceFrames(1);
            ASSERT_GE(panic.currentFrame(), 1);
            ASSERT_LE(panic.currentFrame(), 55);
        }
        EXPECT_FALSE(rig.flag("T2", "isEscaped"));
    }
    // Counts how many starts equal the first one; if all five did, the draw would not depend on
    // the seed. The seeds are fixed, so the outcome is the same on every run. The cast matches the
    // signed result of `std::count`.
    EXPECT_NE(std::count(starts.begin(), starts.end(), starts.front()), long(starts.size()))
        << "the start frames differ from seed to seed";
}

// Sounds that come with a state, each on its frame.
TEST(StoryCasts, StateSoundsStartOnTheirFrames) {
    struct Case {
        std::string container;
        std::string label;  // empty: the idle shown when placed
        int frame;          // the frame of the state clip that starts the sound
        double fileMs;      // which file (each has its own length)
        std::vector<StoryProp> props{};
    };
    // All files are installed for every case, so a wrong sound would leave the expected count at 0
    // instead of failing for want of a file.
    const std::vector<std::pair<std::string, int>> files = {
        {"Baseball_Idle.mp3", 31000}, {"Baseball_Humiliation.mp3", 32000}, {"BBQ_IdleGriller.mp3", 33000},
        {"BBQ_Death.mp3", 34000},     {"EatingContest_Death.mp3", 35000},  {"Office_Death.mp3", 36000}};
    const std::vector<Case> cases = {
        {"target_baseballguy_all", "", 2, 31000},
        {"target_baseballguy_all", "death2", 2, 32000},
        {"target_bbqchef_all", "", 2, 33000},
        {"target_bbqchef_all", "death2", 1, 34000, {{"bbq", "target_barbecue_all_229"}, {"T2", "target_bbqfriend_all"}}},
        {"target_eatingcontestant_all", "death", 2, 35000},
        {"target_officeworker_all", "death", 2, 36000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container + " " + c.label);
        ActorRig rig;
        rig.record("T1");
        rig.record("T2");
        for (const StoryProp& prop : c.props) rig.placeProp(prop.symbol, prop.name);
        // The place in the order matters: after the props, so that their own sounds are silenced,
        // and before the actor, so that his go to the silent back-end.
        StorySounds sounds(rig, files);
        auto actor = rig.placeSpecial(c.container, "T1");
        if (!c.label.empty()) actor->gotoAndStop(c.label);
        EXPECT_EQ(sounds.count(c.fileMs), 0);
        // For a sound on frame 2 this is one advance, and the voice must be there. For frame 1 it
        // is none: that frame has already been shown, yet its voice appears only with the next
        // advance, hence the expected 0.
        rig.p.advanceFrames(c.frame - 1);
        EXPECT_EQ(sounds.count(c.fileMs), c.frame > 1 ? 1 : 0);
        // For a sound on frame 2 this extra frame checks that it is not started twice; for frame 1
        // it is the advance that brings the voice up.
        rig.p.advanceFrames(1);
        EXPECT_EQ(sounds.count(c.fileMs), 1);
    }
}

// A streamed sound plays with its clip and stops when the clip goes.
TEST(StoryCasts, StreamedSoundsFollowTheirClip) {
    ActorRig rig;
    StorySounds sounds(rig, {{"Cowboy_Idle.mp3", 41000}, {"Cowboy_Death.mp3", 42000}});
    rig.record("T2");
    auto cowboy = rig.placeSpecial("target_cowboy_all", "T2");
    rig.p.advanceFrames(2);
    EXPECT_EQ(sounds.count(41000), 1) << "his tune with his idle";
    cowboy->gotoAndStop("death");
    rig.p.advanceFrames(2);
    // The tune lasts 41000 ms and only a few frames have passed, so a count of 0 means that it was
    // stopped, not that it ended by itself.
    EXPECT_EQ(sounds.count(41000), 0) << "stopped when the idle left";
    EXPECT_EQ(sounds.count(42000), 1);
}

}  // namespace

namespace {

// The guards' shots sound on the frames of their bursts (one file for both
// rifles), the crouching deaths' reflex shots too; the clips that loop fire
// the same burst again.
TEST(StoryCasts, GuardShotsSoundOnTheirFrames) {
    struct Case {
        std::string clipClass;
        int frames;  // played
        std::vector<int> shots;
    };
    // In the first row, look 0 sees frame 1 and look 158 would see 159, which jumps to 80. Look
    // 174, the last, sees frame 96, so the second round holds the shots at 85 and 93 but not the
    // one at 102.
    const std::vector<Case> cases = {
        {"target_guard_rifle_shootstand_side_503", 175, {85, 93, 102, 109, 117, 85, 93}},  // 159 loops to "shoot" (80)
        {"target_guard_rifle_shootcrouch_side_504", 171, {85, 93, 101, 110, 117, 125}},
        {"target_guard_rifle_deathcrouch_516", 120, {2, 7, 15, 21, 29, 37, 45, 53, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipClass);
        ActorRig rig;
        StorySounds sounds(rig, {{"Guard_AK47_shot1.mp3", 60000}});
        auto clipOf = std::dynamic_pointer_cast<MovieClip>(platform::Runtime::current().createSymbol(c.clipClass));
        rig.scene->addChild(clipOf);
        // Ids of the voices already noted. A voice stays listed for many frames, and without this
        // set one shot would be entered again on each of them.
        std::set<int> seen;
        std::vector<int> shots;
        for (int i = 0; i < c.frames; ++i) {
            // Looks before advancing, so frame 1 is examined as well and a new voice is noted with
            // the frame on which it is first heard. All shots share one file, hence the single
            // length to match.
            for (const auto& v : sounds.silent->voices())
                if (v.durationMs == 60000 && seen.insert(v.id).second) shots.push_back(clipOf->currentFrame());
            rig.p.advanceFrames(1);
        }
        EXPECT_EQ(shots, c.shots);
    }
}

}  // namespace

namespace {

// The contestants start eating and panicking at random frames (a drawn 0
// shows frame 1) and, panicking, are gone at the alert's frame 49.
TEST(StoryCasts, ContestantsStartAtRandomFramesAndEscapeAtFortyNine) {
    // Collected over the five seeds and compared at the end. One seed alone could not show that
    // the start is random.
    std::vector<int> starts;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        testing_support::GameTestPlayer::Options options;
        options.seed = seed;
        ActorRig rig(options);
        rig.record("T3");
        auto contestant = rig.placeSpecial("target_eatingcontestant_all", "T3");
        // The hat has a frame label for the contestant's instance name, so one placed as T3 must
        // show the label "T3".
        EXPECT_EQ(storyLabelOf(clip(clip(*contestant, "s"), "hat")), "T3") << "his own hat";
        const int idleStart = clip(*contestant, "s").currentFrame();
        EXPECT_GE(idleStart, 1);
        // The idle has 405 frames, but the draw stays within the first 19, so the contestants
        // begin close together and still not in step.
        EXPECT_LE(idleStart, 19);
        starts.push_back(idleStart);
        contestant->gotoAndStop("react");
        MovieClip& alert = clip(*contestant, "s");
        const int alertStart = alert.currentFrame();
        EXPECT_LE(alertStart, 4);
        // The random start has to be taken off: from frame 3 it takes 45 advances to reach 48,
        // from frame 1 it takes 47. The next advance is then frame 49 for every seed.
        rig.p.advanceFrames(49 - alertStart - 1);
        EXPECT_FALSE(rig.flag("T3", "isEscaped"));
        rig.p.advanceFrames(1);
        EXPECT_EQ(alert.currentFrame(), 49);
        EXPECT_TRUE(rig.flag("T3", "isEscaped"));
    }
    EXPECT_NE(std::count(starts.begin(), starts.end(), starts.front()), long(starts.size()))
        << "the start frames differ from seed to seed";
}

}  // namespace

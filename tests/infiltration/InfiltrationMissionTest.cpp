/*
 * Plays the infiltration mission through a rig that enters it, advances frames and taps prompt
 * buttons, and checks that the holder timeline and the separately loaded movie stay on the same
 * frame. Around that path it covers the movie's loading (read ahead, held, failed, mismatched or
 * kept for a later entry), the sound records and cues, the choices and their counters, and
 * checkpoint retries paid for with energy. It also checks what is left behind when the mission
 * ends early. Tests address prompts by holder frame, so a step works only after the choices before
 * it have been made.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "infiltration/InfiltrationRig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/ValueArray.h"
#include "platform/player/SourcePaths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::Loader;
using platform::MovieClip;
using testing_support::GameTestPlayer;
using testing_support::InfiltrationRig;
using testing_support::LogCapture;
using testing_support::TempDir;

// Looks the button up by its display path and reads the label its button_symbol child stands on. A
// missing button, a missing symbol or an unlabelled frame gives "", so a wrong prompt fails the
// comparison instead of dereferencing null.
std::string iconOf(InfiltrationRig& rig, const char* button) {
    auto* b = dynamic_cast<platform::DisplayObjectContainer*>(rig.game.find(std::string("root.infiltration_holder.") + button));
    auto* icon = b ? dynamic_cast<MovieClip*>(b->getChildByName("button_symbol")) : nullptr;
    return icon ? icon->currentLabel().value_or("") : "";
}

TEST(InfiltrationMission, EntryReachesFrame49LoadsTheMovieOnceAndRunsBothTimelinesInStep) {
    InfiltrationRig rig;
    rig.enter();
    EXPECT_EQ(rig.main().currentLabel(), "infiltration_mission");
    EXPECT_EQ(rig.main().currentFrameInTimeline(), 49);
    EXPECT_TRUE(rig.main().infiltration_mission_loaded);
    ASSERT_NE(rig.movie(), nullptr);
    EXPECT_EQ(rig.movie()->parent(), rig.holder().anim_holder.get());
    EXPECT_EQ(rig.main().infiltration_movie.get(), rig.movie());
    // These 150 frames end before the first prompt at 168, so both timelines are still playing and
    // a drift of one frame shows up on the frame where it starts.
    for (int i = 0; i < 150; ++i) {
        rig.game.advanceFrames(1);
        ASSERT_EQ(rig.movie()->currentFrameInTimeline(), rig.holder().currentFrameInTimeline());
    }
    rig.playTo(168);
    // Five more frames pass without input: a timeline that had only reached 168 without stopping
    // would be at 173 by now.
    rig.game.advanceFrames(5);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 168) << "the first prompt stops the holder";
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 168) << "and the movie";
    EXPECT_TRUE(rig.holder().btn1->visible());
    EXPECT_EQ(iconOf(rig, "btn1"), "icon_down");
    rig.tapButton("btn1");
    rig.game.advanceFrames(1);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 169);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 169);

    // A second entry in the same run loads nothing and restarts the kept movie.
    platform::MovieClip* kept = rig.movie();
    // Taken before leaving, so the comparison after the second entry shows whether that entry
    // started another load.
    const int loads = Loader::loadsStarted();
    rig.main().gotoAndPlay(1, "Game");
    rig.game.advanceFrames(2);
    EXPECT_EQ(kept->parent(), nullptr) << "leaving detaches the movie";
    EXPECT_FALSE(kept->isPlaying());
    rig.enter();
    EXPECT_EQ(Loader::loadsStarted(), loads);
    EXPECT_EQ(rig.movie(), kept);
    EXPECT_EQ(kept->parent(), rig.holder().anim_holder.get());
    EXPECT_EQ(kept->currentFrameInTimeline(), rig.holder().currentFrameInTimeline());
}

// Tells reading the file apart from building the movie by means of two counters. On frame 48 one
// file has been read and no load has started; once the holder exists one load has started and the
// file count is still 1, so the load used the data already read.
TEST(InfiltrationMission, TheTitleReadsTheMovieAheadAndFrame1OnlyBuildsIt) {
    InfiltrationRig rig;
    rig.game.startSpecialMission();
    rig.game.advanceFrames(1);
    ASSERT_EQ(rig.main().currentFrameInTimeline(), 48);
    EXPECT_EQ(Loader::filesRead(), 1) << "read while the title shows";
    EXPECT_EQ(Loader::loadsStarted(), 0);
    rig.game.advanceMs(1000);
    // Waits at most five frames for the holder to appear, so an entry that never happens fails at
    // the ASSERT below instead of looping forever.
    for (int i = 0; i < 5 && !rig.holderOrNull(); ++i) rig.game.advanceFrames(1);
    ASSERT_NE(rig.movie(), nullptr);
    EXPECT_EQ(Loader::loadsStarted(), 1);
    EXPECT_EQ(Loader::filesRead(), 1) << "frame 1's load took what was read";

    // A later entry, the movie kept, reads nothing.
    rig.main().gotoAndPlay(1, "Game");
    rig.game.advanceFrames(2);
    rig.enter();
    EXPECT_EQ(Loader::filesRead(), 1);
    EXPECT_EQ(Loader::loadsStarted(), 1);
}

TEST(InfiltrationMission, AHeldLoadLeavesEveryMovieOperationIdleThenJoinsTheHolderWhereItIs) {
    InfiltrationRig rig;
    // The hold has to outlast the play through two prompts to 282, where the movie is still
    // expected to be null, and run out within the 150 frames advanced after that.
    Loader::holdLoads(320);
    rig.enter();
    rig.playTo(168);
    EXPECT_EQ(rig.movie(), nullptr);
    rig.tapButton("btn1");  // plays on with no movie: nothing to drive, no error
    rig.playTo(282);
    EXPECT_EQ(rig.movie(), nullptr);
    // The holder waits at its prompt meanwhile, so its frame stays 282 and the movie has a fixed
    // place to join.
    rig.game.advanceFrames(150);
    ASSERT_NE(rig.movie(), nullptr);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 282);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 282) << "the late movie joins at the prompt";
    EXPECT_FALSE(rig.movie()->isPlaying()) << "stopped, as the holder is";
    rig.tapButton("btn1");
    rig.game.advanceFrames(3);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), rig.holder().currentFrameInTimeline());
}

TEST(InfiltrationMission, AFailedLoadOrAMismatchedMovieGoesHomeAndGivesTheEnergyBackOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "assets");
    // Right file name, wrong labels.
    std::ofstream(dir.path() / "assets" / "LG4_Infiltration_mission_onlyAnim.json")
        << R"({"symbols": {"LG4_Infiltration_mission_onlyAnim": {"frames": 9742, "labels": {"5": "elsewhere"}}}})";
    // Both failures must end the same way; each round builds its own rig, and the log line alone
    // tells which of the two happened.
    for (const bool mismatch : {false, true}) {
        SCOPED_TRACE(mismatch ? "labels differ" : "file missing");
        InfiltrationRig rig;
        if (mismatch)
            Loader::setAssetRoot((dir.path() / "assets").string());
        else
            Loader::failLoads("file not found");
        rig.main().energy = platform::Value(5);
        LogCapture log;
        rig.game.startSpecialMission();
        rig.game.advanceMs(1100);
        EXPECT_EQ(rig.holderOrNull(), nullptr);
        EXPECT_EQ(rig.main().currentScene().name, "Game");
        // Energy is set to 5 before the start and startSpecialMission takes nothing from it, so
        // giving the entry energy back shows as a gain of missionEnergy.
        EXPECT_EQ(rig.main().energy.toNumber(), 5 + rig.main().missionEnergy);
        EXPECT_FALSE(rig.main().infiltration_mission_loaded);
        EXPECT_TRUE(log.mentions(mismatch ? "assets/LG4_Infiltration_mission_onlyAnim.json: its labels or frames differ"
                                          : "assets/LG4_Infiltration_mission_onlyAnim.json: file not found"))
            << log.text();
        // Two more seconds give a second refund time to arrive; it would leave 5 + 2 *
        // missionEnergy.
        rig.game.advanceMs(2000);
        EXPECT_EQ(rig.main().energy.toNumber(), 5 + rig.main().missionEnergy);
    }
}

TEST(InfiltrationMission, ThreeEntriesKeepOneRecordPerSoundAndEachCueStartsOneVoiceInOrder) {
    InfiltrationRig rig;
    rig.useSilentSounds();
    for (int entry = 0; entry < 3; ++entry) {
        if (entry > 0) {
            rig.main().gotoAndPlay(1, "Game");
            rig.game.advanceFrames(2);
        }
        rig.enter();
    }
    // The list may hold records from other folders, so only those of specMission_inf are counted.
    // The set drops repeats and the counter doesn't: if each of the three entries added its
    // records again, records would be 342 while seen stayed at 114.
    std::set<std::string> seen;
    int records = 0;
    const platform::ValueArray& list = rig.main().soundArray.asArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const platform::Value record = list[i];
        if (record.get("dir").toString() != "specMission_inf") continue;
        ++records;
        seen.insert(record.get("fileName").toString() + "|" + record.get("soundID").toString());
    }
    EXPECT_EQ(records, 114);
    EXPECT_EQ(seen.size(), 114u);
    ASSERT_EQ(rig.silent->voices().size(), 1u) << "the music, once";
    EXPECT_EQ(rig.silent->voices()[0].plays, 5);

    // A few cue frames on the shooting path, with the two sounds of each in order.
    const struct {
        int frame;
        std::vector<std::string> ids;
    } cues[] = {{316, {"Zipline3Sound", "ZiplineTuckSound"}},
                {1387, {"Headshot1Sound", "VoxShot1Sound"}},
                {4775, {"FSRun2Sound", "GPistolDropSound"}},
                {8583, {"DoorStealthStartSound", "DoorStealthSound"}}};
    // Prompt answers in the order the holder meets them. Choosing btn1 at 576 jumps to 1300, which
    // is how the route reaches the cue at 1387.
    const InfiltrationRig::Steps route{{168, {"btn1"}},         {282, {"btn1"}},  {576, {"btn1"}}, {1502, {"btn1"}},
                                       {2029, {"btn2"}},        {4407, {"btn1"}}, {4640, {"btn1", "btn2"}},
                                       {4830, {"btn2"}},        {6300, {"btn1"}}, {6470, {"btn1", "btn2"}},
                                       {6800, {"btn1"}},        {7869, {"btn2"}}, {8080, {"btn1"}}};
    // Kept across the cues, so each answer is given once. The cue at 316 uses the answers for 168
    // and 282, the cue at 1387 adds 576, and the cue at 4775 continues from 1502 to 4640.
    size_t next = 0;
    for (const auto& cue : cues) {
        while (next < route.size() && route[next].frame < cue.frame) rig.follow({route[next++]});
        rig.playTo(cue.frame);
        // Comparing whole vectors checks the order too, and fails on an extra or missing voice.
        EXPECT_EQ(rig.voicesStartedNow(), cue.ids) << "frame " << cue.frame;
    }
}

// One answer to the prompt at 576 and the state expected right after it. The counts are the
// holder's running totals, so witnesses includes the one already counted at 282.
struct PromptCase {
    const char* button;
    int landsOn;            // holder frame after the tap
    const char* label;      // its label, or "" when it plays on
    int targets, witnesses, shotsFired, shotsHit;
};

class FirstGuardPrompt : public ::testing::TestWithParam<PromptCase> {};

// Reads frames and counters straight after the tap, with no frame advanced between, so the jump
// and the counting must both happen inside the click. Starting from 1 witness, either choice
// brings the total to 2; only btn1 adds shots, 2 fired and 2 hit.
TEST_P(FirstGuardPrompt, SendsBothTimelinesAndCountsOnce) {
    const PromptCase& c = GetParam();
    InfiltrationRig rig;
    rig.enter();
    rig.choose(168, "btn1");
    rig.choose(282, "btn1");
    rig.playTo(576);
    EXPECT_EQ(iconOf(rig, "btn1"), "icon_shoot");
    EXPECT_EQ(iconOf(rig, "btn2"), "icon_use");
    EXPECT_EQ(rig.holder().tempWitnessesKilled, 1) << "282 counts a witness";
    rig.tapButton(c.button);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), c.landsOn);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), c.landsOn);
    EXPECT_EQ(rig.holder().currentLabel().value_or(""), c.label);
    EXPECT_EQ(rig.holder().tempTargetsKilled, c.targets);
    EXPECT_EQ(rig.holder().tempWitnessesKilled, c.witnesses);
    EXPECT_EQ(rig.holder().tempShotsFired, c.shotsFired);
    EXPECT_EQ(rig.holder().tempShotsHit, c.shotsHit);
}

INSTANTIATE_TEST_SUITE_P(Choices, FirstGuardPrompt,
                         ::testing::Values(PromptCase{"btn1", 1300, "shoot_1", 0, 2, 2, 2},
                                           PromptCase{"btn2", 577, "strangle_1", 0, 2, 0, 0}));

TEST(InfiltrationMission, ASecondTapAfterAChoiceDoesNothing) {
    InfiltrationRig rig;
    rig.enter();
    rig.choose(168, "btn1");
    rig.choose(282, "btn1");
    rig.playTo(576);
    // Held, so the check below reads the button even after the choice removed it.
    const std::shared_ptr<platform::DisplayObject> first = rig.holder().btn1.shared();
    rig.tapButton("btn2");
    const int frame = rig.holder().currentFrameInTimeline();
    const int witnesses = rig.holder().tempWitnessesKilled;
    EXPECT_FALSE(first->hasEventListener("click")) << "btn2 first leaves btn1 dead";
    // Clicks by stage position, which works whether or not a button instance still exists there.
    rig.game.click(568, 520);
    rig.game.click(420, 520);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), frame);
    EXPECT_EQ(rig.holder().tempWitnessesKilled, witnesses);
}

// Strangle and gas to the first checkpoint.
void playToFirstCheckpoint(InfiltrationRig& rig) {
    rig.enter();
    rig.choose(168, "btn1");
    rig.choose(282, "btn1");
    rig.choose(576, "btn2");
    rig.choose(1065, "btn1");
    rig.choose(2029, "btn2");
    rig.choose(4407, "btn1");
}

// The first checkpoint, then quick-time A with btn1 only.
void failAtQuickTimeA(InfiltrationRig& rig) {
    playToFirstCheckpoint(rig);
    ASSERT_EQ(rig.holder().infiltration_checkpoint, "lab_security_one");
    rig.playTo(4640);
    rig.tapButton("btn1");
    rig.playTo(5767, 200);  // the deadline sends both to "radiv_shot"
}

// Follows one failure from the missed button through the fade and the fail screen to a retry that
// then succeeds. The retry costs one energy, 3 to 2, and puts both timelines on 4408.
TEST(InfiltrationMission, AMissedQuickTimeFailsAndARetryReturnsToTheCheckpointWithItsCounters) {
    InfiltrationRig rig;
    rig.main().energy = platform::Value(3);
    playToFirstCheckpoint(rig);
    EXPECT_EQ(rig.holder().infiltration_checkpoint, "lab_security_one");
    EXPECT_EQ(rig.holder().checkpointWitnessesKilled, 3);
    // Something counted after the checkpoint, as a choice would.
    rig.holder().addWitnessesKilled(4);
    rig.holder().addShotsFired(2);
    rig.playTo(4640);
    rig.tapButton("btn1");
    rig.playTo(5767, 400);
    EXPECT_EQ(rig.holder().currentLabel(), "radiv_shot");
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 5767);
    rig.playTo(5894, 400);
    EXPECT_FALSE(rig.holder().isPlaying());
    EXPECT_FALSE(rig.movie()->isPlaying());
    EXPECT_TRUE(rig.holder().fadeout_mc->isPlaying());
    // Brackets the time-out: after 480 ms the holder still stands on 5894, and by 520 ms it has
    // moved to the fail screen.
    rig.game.advanceMs(480);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 5894);
    rig.game.advanceMs(40);
    EXPECT_EQ(rig.holder().currentLabel(), "fail_infiltration");
    rig.tapButton("replay_btn");
    EXPECT_EQ(rig.main().energy.toNumber(), 2);
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 4408);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 4408);
    EXPECT_EQ(rig.holder().tempWitnessesKilled, 3) << "the snapshot of 4408";
    EXPECT_EQ(rig.holder().tempShotsFired, 0);
    rig.playTo(4640);
    EXPECT_TRUE(rig.holder().btn1->visible());
    EXPECT_TRUE(rig.holder().btn2->visible());
    EXPECT_FALSE(rig.holder().fadeout_mc->isPlaying()) << "a fresh, clear fade";
    rig.tapButton("btn1");
    rig.tapButton("btn2");
    EXPECT_EQ(rig.holder().currentFrameInTimeline(), 4751);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), 4751);
}

TEST(InfiltrationMission, RetryWithoutEnergyOpensThePopupAndHomeStopsTheSounds) {
    InfiltrationRig rig;
    rig.main().energy = platform::Value(0);
    failAtQuickTimeA(rig);
    // Long enough for the rest of the failure scene, from 5767 to 5894, and the time-out after it.
    rig.game.advanceMs(4000);
    ASSERT_EQ(rig.holder().currentLabel(), "fail_infiltration");
    rig.tapButton("replay_btn");
    EXPECT_EQ(rig.holder().currentLabel(), "fail_infiltration");
    EXPECT_EQ(rig.main().energy.toNumber(), 0);
    // The listener has to survive the refused tap, or the player could not retry after getting
    // energy.
    EXPECT_TRUE(rig.holder().replay_btn->hasEventListener("click"));
    rig.game.advanceFrames(10);
    // The popup covers the screen: the home button is clicked directly.
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // Dispatching to the button skips hit testing, which would deliver a click at that position to
    // the popup.
    rig.holder().goHome_btn->dispatchEvent(click);
    rig.game.advanceFrames(1);
    EXPECT_EQ(rig.holderOrNull(), nullptr);
    EXPECT_EQ(rig.main().currentScene().name, "Game");
    EXPECT_FALSE(rig.main().missionResult.has_value());
}

TEST(InfiltrationMission, LeavingEndsItsTimeOutAndALateLoadWithoutTouchingTheDisplay) {
    // A failure's time-out still pending when the main timeline leaves.
    {
        InfiltrationRig rig;
        failAtQuickTimeA(rig);
        rig.playTo(5894, 400);
        // Holds the movie itself, so its state can be read after the holder is gone.
        auto movie = rig.main().infiltration_movie;
        rig.main().gotoAndPlay(1, "Game");
        rig.game.advanceFrames(1);
        EXPECT_EQ(rig.holderOrNull(), nullptr);
        EXPECT_EQ(movie->parent(), nullptr) << "the movie is detached";
        EXPECT_FALSE(movie->isPlaying());
        EXPECT_FALSE(rig.game.stage().hasEventListener(platform::Event::ENTER_FRAME)) << "no camera listener left";
        const int frame = rig.main().currentFrameInTimeline();
        // Well past the time-out, which the retry test sees finish within 520 ms. If it were still
        // pending it would fire here, so an unchanged scene and frame show that leaving cancelled
        // it.
        rig.game.advanceMs(1000);
        EXPECT_EQ(rig.main().currentScene().name, "Game");
        EXPECT_EQ(rig.main().currentFrameInTimeline(), frame);
        EXPECT_FALSE(rig.main().missionResult.has_value());
    }
    // A load that completes after the holder left: kept, never shown.
    {
        InfiltrationRig rig;
        // The load is still held when the main timeline leaves, and completes during the 40 frames
        // that follow.
        Loader::holdLoads(30);
        rig.enter();
        rig.main().gotoAndPlay(1, "Game");
        rig.game.advanceFrames(40);
        EXPECT_TRUE(rig.main().infiltration_mission_loaded);
        ASSERT_TRUE(rig.main().infiltration_movie);
        EXPECT_EQ(rig.main().infiltration_movie->parent(), nullptr);
        EXPECT_EQ(rig.main().currentScene().name, "Game");
    }
}

// Covers two boundaries of the retry: without a checkpoint it must refuse before spending
// anything, and an energy of exactly 1 is enough, leaving 0.
TEST(InfiltrationMission, ARetryNeedsACheckpointAndSpendsTheLastEnergy) {
    InfiltrationRig rig;
    rig.main().energy = platform::Value(1);
    failAtQuickTimeA(rig);
    rig.game.advanceMs(4000);
    ASSERT_EQ(rig.holder().currentLabel(), "fail_infiltration");
    // As a broken asset could leave it: no checkpoint stored.
    const auto checkpoint = rig.holder().infiltration_checkpoint;
    rig.holder().infiltration_checkpoint.reset();
    {
        // The inner scope limits the capture to the refused tap, so the logged line can come from
        // nothing else.
        LogCapture log;
        rig.tapButton("replay_btn");
        EXPECT_TRUE(log.mentions("no checkpoint")) << log.text();
    }
    EXPECT_EQ(rig.holder().currentLabel(), "fail_infiltration");
    EXPECT_EQ(rig.main().energy.toNumber(), 1) << "nothing spent";
    EXPECT_TRUE(rig.holder().replay_btn->hasEventListener("click"));
    EXPECT_TRUE(rig.holder().goHome_btn->hasEventListener("click"));
    rig.holder().infiltration_checkpoint = checkpoint;
    rig.tapButton("replay_btn");
    EXPECT_EQ(rig.main().energy.toNumber(), 0);
    EXPECT_EQ(rig.frame(), 4408);
    EXPECT_TRUE(rig.holder().isPlaying());
}

TEST(InfiltrationMission, APromptWithoutItsButtonGoesHomeWithALogLine) {
    // A copy of the movie whose holder lacks btn1 on the first prompt.
    TempDir movie;
    // Only the JSON files are copied, so the edit below changes a private library and leaves the
    // source one alone.
    for (const auto& file : std::filesystem::directory_iterator(platform::sourceAssetDir() + "/movie")) {
        if (file.path().extension() != ".json") continue;
        std::filesystem::copy_file(file.path(), movie.path() / file.path().filename());
    }
    const auto holderFile = movie.path() / "infiltration.json";
    // The input stream is a temporary that closes with this statement, so the same path can be
    // overwritten below.
    nlohmann::json library = nlohmann::json::parse(std::ifstream(holderFile));
    auto& children = library["symbols"]["holder_spec_mission_infiltration_395"]["children"];
    for (auto it = children.begin(); it != children.end();) {
        // Matches on both name and first frame, so btn1 entries for later prompts stay. The
        // defaults given to value() let children without these keys pass through, and erase
        // returns the next element, which is why only the other branch advances the iterator.
        if (it->value("name", "") == "btn1" && it->value("from", 0) == 168) it = children.erase(it);
        else ++it;
    }
    std::ofstream(holderFile) << library.dump();

    GameTestPlayer::Options options;
    // Set before the rig is built, since the rig takes its options in the constructor. The
    // temporary folder is declared earlier than the rig and so outlives it.
    options.libraryDir = movie.str();
    InfiltrationRig rig(options);
    rig.main().energy = platform::Value(4);
    LogCapture log;
    rig.enter();
    // Enough frames to run onto 168, where the prompt finds no button; going home is the mission's
    // own doing, as nothing is tapped.
    rig.game.advanceFrames(170);
    EXPECT_EQ(rig.holderOrNull(), nullptr);
    EXPECT_EQ(rig.main().currentScene().name, "Game");
    EXPECT_EQ(rig.main().energy.toNumber(), 4 + rig.main().missionEnergy) << "the entry energy given back";
    EXPECT_TRUE(log.mentions("infiltration frame 168: instance btn1 is missing")) << log.text();
}

}  // namespace

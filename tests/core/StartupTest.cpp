/*
 * Plays whole games from launch towards the hub at frame 43 and checks what the start-up leaves
 * behind. Frame 32 is the centre: it runs the set-up steps, attaches the listeners and, in a new
 * game, stops at the terms popup. The helpers step a player to a given frame and read the
 * breadcrumb trail of that one frame. Tests that need saved data give their players a temporary
 * folder; two players on the same folder act as two starts of one installation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/InvokeEvent.h"
#include "platform/device/NativeApplication.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

using testing_support::GameTestPlayer;

// The player works in the folder but does not own it. Declare the TempDir before the player, so
// that it is destroyed after it.
GameTestPlayer::Options inFolder(const testing_support::TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.path().string();
    return options;
}

// Plays until the frame `frame` (of the whole timeline) has run.
void playTo(GameTestPlayer& player, int frame) {
    // The limit of 100 frames turns a playhead that is held, as at the terms gate, into a failed
    // check instead of an endless loop. The equality below also fails when the playhead is already
    // past the frame.
    for (int i = 0; i < 100 && player.root().currentFrameInTimeline() < frame; ++i) player.advanceFrames(1);
    ASSERT_EQ(player.root().currentFrameInTimeline(), frame);
}

// The breadcrumb tags recorded by frame 32, in order.
std::vector<std::string> startupTags(GameTestPlayer& player) {
    // Stops one frame early, empties the trail and then plays a single frame, so that tags from
    // earlier frames do not mix in. The cap is raised first to keep the trail of this busy frame
    // whole.
    player.launch();
    playTo(player, 31);
    auto& main = player.main();
    main.stackTraceCap = 100000;
    main.lastStackTrace = "";
    player.advanceFrames(1);
    std::vector<std::string> tags;
    const std::string trail = main.lastStackTrace.value_or("");
    // Each tag follows a " | ". For " | a | b" the first find gives 0, the tag starts at 3 and
    // ends at 4, which yields "a". The search goes on from the tag's start, so the separator that
    // ended "a" opens "b", which runs to the end of the text.
    for (std::size_t at = 0; (at = trail.find(" | ", at)) != std::string::npos;) {
        at += 3;
        const std::size_t end = trail.find(" | ", at);
        tags.push_back(trail.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return tags;
}

TEST(Startup, NewGameReachesTheHubFrame) {
    testing_support::TempDir dir;
    GameTestPlayer player(inFolder(dir));
    player.runToHub();
    EXPECT_EQ(player.root().currentFrameInTimeline(), 43);
    EXPECT_EQ(player.root().currentScene().name, "Game");
    EXPECT_EQ(player.root().currentLabel(), "safehouse");
}

TEST(Startup, Frame32RunsItsStepsInOrderAndListens) {
    testing_support::TempDir dir;
    GameTestPlayer player(inFolder(dir));
    const std::vector<std::string> expected = {
        "createGameServices",   "loadLocal",        "adjustSaveForAddedObjects", "adjustDealerAttributes",
        "setiAPProducts",       "genericPopup_acceptTOFPP", "loadTimeStamp",     "loadServerTimeStamp",
        "loadGameValues",       "isGamevaluesTimeToload",   "checkWeekDay",      "loadWeekDayServer",
        "startTimers",          "checkUUID",        "generateUUID",              "updateCheck",
        "getDeviceDetails"};
    const std::vector<std::string> tags = startupTags(player);
    // Every expected tag, in this order (other tags may come between).
    std::size_t at = 0;
    // `at` is the index of the next awaited tag and moves on a match alone, so other tags are
    // passed over. If one is missing or comes too early, `at` stops there and the message below
    // names it.
    for (const std::string& tag : tags)
        if (at < expected.size() && tag == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");

    auto& application = player.runtime().service<platform::NativeApplication>();
    EXPECT_TRUE(application.hasEventListener(platform::Event::ACTIVATE));
    EXPECT_TRUE(application.hasEventListener(platform::Event::DEACTIVATE));
    EXPECT_TRUE(application.hasEventListener(platform::InvokeEvent::INVOKE));
    EXPECT_TRUE(player.runtime().loaderInfo().uncaughtErrorEvents().hasEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR));
}

TEST(Startup, TermsGateHoldsThePlayheadWhileTheRestRuns) {
    testing_support::TempDir dir;
    GameTestPlayer player(inFolder(dir));
    player.launch();
    playTo(player, 32);
    // Ten more frames without a move show that the playhead is held, not just slow.
    player.advanceFrames(10);
    auto& main = player.main();
    EXPECT_EQ(main.currentFrameInTimeline(), 32);
    EXPECT_EQ(main.popupContent, "acceptTOFPP");
    EXPECT_GE(main.genericPopup1->currentFrame(), 2);
    // The sequence went on past the gate in the same call.
    EXPECT_TRUE(main.myTimer->running());
    EXPECT_TRUE(main.UUID.has_value());

    // The accept plays on from frame 2 of the start-up scene: 21, 31 and 32
    // do not run again, so the accepted flag stands.
    main.skipTutorialsAndCutscenes = true;  // the hub, not the first tutorial
    player.acceptTerms();
    playTo(player, 43);
    EXPECT_TRUE(main.termsAndppAccepted);
}

TEST(Startup, PlayerIdIsMadeOnceAndKeptBySaves) {
    testing_support::TempDir dir;
    std::string first;
    {
        // The inner scope ends the first player before the second one opens the same folder, so
        // the id can reach it through the save alone.
        GameTestPlayer player(inFolder(dir));
        player.runToHub();
        ASSERT_TRUE(player.main().UUID.has_value());
        first = *player.main().UUID;
        const double number = std::stod(first);
        EXPECT_GE(number, 0);
        EXPECT_LT(number, 100);
        // Stands for the app going to the background; the second start below relies on the save
        // this leaves.
        player.deactivate();
    }
    GameTestPlayer again(inFolder(dir));
    again.runToHub();
    EXPECT_EQ(again.main().UUID, first);
    // The saved terms flag lets the second start through without the gate.
    EXPECT_TRUE(again.main().termsAndppAccepted);
}

TEST(Startup, LogPrintsOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        GameTestPlayer::Options options;
        options.dev = dev;
        GameTestPlayer player(options);
        player.runToHub();
        std::vector<std::string> lines;
        {
            // Opened after runToHub(), so start-up output is not counted. The lines are copied out
            // before the capture ends.
            testing_support::TraceCapture trace;
            player.main().log("first");
            player.main().log("second");
            lines = trace.lines;
        }
        // The last message is remembered in both modes; developer mode decides about printing
        // alone.
        EXPECT_EQ(player.main().errorTag, "second");
        const std::vector<std::string> printed = dev ? std::vector<std::string>{"first", "second"}
                                                     : std::vector<std::string>{};
        EXPECT_EQ(lines, printed);
        EXPECT_EQ(player.main().devMode, dev);
    }
}

TEST(Startup, BorderBarsHideOnlyOnANotchedPhone) {
    for (const std::string device : {"iPhoneX", "*"}) {
        SCOPED_TRACE(device);
        GameTestPlayer::Options options;
        options.platform = "iOS";
        options.device = device;
        GameTestPlayer player(options);
        player.runToHub();
        auto& main = player.main();
        const bool visible = device != "iPhoneX";
        // "*" stands for a device without special treatment: it leaves the name empty and the bars
        // visible.
        EXPECT_EQ(main.device, device == "iPhoneX" ? "iPhoneX" : "");
        EXPECT_EQ(main.blackSquare_left->visible(), visible);
        EXPECT_EQ(main.blackSquare_right->visible(), visible);
        EXPECT_EQ(main.blackSquare_top->visible(), visible);
        EXPECT_EQ(main.blackSquare_bottom->visible(), visible);
    }
}

TEST(Startup, SetUpDefaultsFollowTheRules) {
    GameTestPlayer player;
    player.runToHub();
    auto& main = player.main();
    EXPECT_EQ(main.energyRefillPrice, 12);
    EXPECT_EQ(main.goldPerDollar_baseline, 20);
    EXPECT_TRUE(main.localLoadComplete);
    EXPECT_EQ(main.xpPerLevelArray.asArray().size(), 102u);
    // Entries 50 and 51 are equal, so the table is flat there and must not be taken as strictly
    // rising.
    EXPECT_EQ(main.xpPerLevelArray.at(50).toNumber(), 127500);
    EXPECT_EQ(main.xpPerLevelArray.at(51).toNumber(), 127500);
    // Drawn at random, so the range from 0.8 up to but not including 1.8 is checked instead of a
    // value.
    EXPECT_GE(main.randomPercentageCut, 0.8);
    EXPECT_LT(main.randomPercentageCut, 1.8);
    EXPECT_EQ(main.thisVersionNumber, "1.3.12");
    EXPECT_EQ(main.platform, "Adobe Windows");
    // The same three records in both places.
    EXPECT_TRUE(platform::Value::strictEquals(main.cutscenes_mainStory.at(0), main.cutsceneObject1));
}

TEST(Startup, PlatformComesFromTheMakerText) {
    struct Row {
        std::string maker, platform;
    };
    // "Android iOS" holds both names and gives "iOS", so iOS wins over Android. A text with
    // neither name is kept whole.
    for (const Row& row : std::vector<Row>{{"Apple iOS", "iOS"},
                                           {"Android Linux", "Android"},
                                           {"Android iOS", "iOS"},
                                           {"Adobe Windows", "Adobe Windows"}}) {
        SCOPED_TRACE(row.maker);
        GameTestPlayer::Options options;
        options.platform = row.maker;
        // A new player for each row, because the platform is worked out during start-up.
        GameTestPlayer player(options);
        player.runToHub();
        EXPECT_EQ(player.main().platform, row.platform);
    }
}

TEST(Startup, DeveloperModeMarksEveryGuidePlayed) {
    GameTestPlayer::Options options;
    options.dev = true;
    GameTestPlayer player(options);
    player.runToHub();
    const auto& guides = player.main().tutorialGuides.asObject();
    for (const auto& [name, played] : guides) EXPECT_TRUE(played.toBoolean()) << name;
}

}  // namespace

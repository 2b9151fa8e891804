// The leaderboard's sign-in, score reports and board view, and the social
// event of a won mission, on the scripted stand-ins through the real movie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classes/PerformanceHub.h"
#include "classes/LatencyChecker.h"
#include "core/MainTimeline.h"
#include "platform/device/StageOrientation.h"
#include "platform/display/Stage.h"
#include "platform/ext/haptics/HapticsDouble.h"
#include "platform/ext/haptics/HapticsService.h"
#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/ext/notifications/NotificationsDouble.h"
#include "platform/ext/notifications/NotificationsService.h"
#include "platform/ext/leaderboard/GameCenter.h"
#include "platform/ext/leaderboard/GameCenterErrorEvent.h"
#include "platform/ext/leaderboard/GameCenterEvent.h"
#include "platform/ext/leaderboard/LeaderboardDouble.h"
#include "platform/ext/leaderboard/LeaderboardService.h"
#include "platform/ext/social/SocialDouble.h"
#include "platform/ext/social/SocialService.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/TraceCapture.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;
using testing_support::TraceCapture;

// A developer-mode game with a scripted leaderboard. The constructor does not start the game, so a
// test can still script the board's errors before start-up signs in.
struct BoardRun {
    GameTestPlayer player;
    std::shared_ptr<platform::LeaderboardDouble> board = std::make_shared<platform::LeaderboardDouble>();

    explicit BoardRun(bool supported = true, bool available = true) : player(devOptions()) {
        board->supported = supported;
        board->available = available;
        player.runtime().service<platform::LeaderboardService>().setBackend(board);
    }
    static GameTestPlayer::Options devOptions() {
        GameTestPlayer::Options options;
        options.dev = true;
        return options;
    }
    // The listeners sit on the one GameCenter object that gameCenter() returns, not on the
    // timeline.
    bool listening(const char* type) { return platform::GameCenter::gameCenter().hasEventListener(type); }
};

}  // namespace

TEST(GameServices, SignsInOncePerRunAndNeverWhenRestricted) {
    struct Row {
        bool supported, available;
        std::string authError;
        std::vector<std::string> calls;
        const char* answerLine;
    };
    // An empty authError means the sign-in succeeds. With the service unsupported or unavailable,
    // authenticate must not be called at all, so no answer line is expected.
    const std::vector<Row> rows = {
        {true, true, "", {"authenticate"}, "Gamecenter LOGGED IN"},
        {true, true, "no account", {"authenticate"}, "Gamecenter FAIL LOGIN"},
        {true, false, "", {}, nullptr},
        {false, true, "", {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.supported && row.available ? row.authError : "no service");
        BoardRun run(row.supported, row.available);
        // Set before the run to the hub because the sign-in happens on the way there.
        run.board->authError = row.authError;
        TraceCapture trace;
        run.player.runToHub();
        // Gives the answer time to arrive, and would also show a second authenticate call, as the
        // calls are compared as a whole list.
        run.player.advanceFrames(60);
        EXPECT_EQ(run.board->calls, row.calls);
        EXPECT_EQ(trace.has("Gamecenter AUTH initiated"), !row.calls.empty());
        if (row.answerLine) {
            EXPECT_TRUE(trace.has(row.answerLine)) << row.answerLine;
        }
        EXPECT_FALSE(trace.has("Gamecenter LOGGED IN") && trace.has("Gamecenter FAIL LOGIN"));
    }
}

TEST(GameServices, AScoreReportLogsItsAnswerAndDropsBothListeners) {
    for (const std::string error : {"", "offline"}) {
        SCOPED_TRACE(error);
        BoardRun run;
        run.board->reportError = error;
        run.player.runToHub();
        MainTimeline& m = run.player.main();
        TraceCapture trace;
        m.reportNewHighScore("topscore", 4321);
        // Both listeners are added at once, before any answer. The frames below deliver one
        // answer, and that single answer must remove both, or the unused one would stay and react
        // to the next report.
        EXPECT_TRUE(run.listening(platform::GameCenterEvent::SCORE_REPORT_SUCCEEDED));
        EXPECT_TRUE(run.listening(platform::GameCenterErrorEvent::SCORE_REPORT_FAILED));
        run.player.advanceFrames(2);
        ASSERT_EQ(run.board->reports.size(), 1u);
        EXPECT_EQ(run.board->reports[0].score, 4321);
        EXPECT_EQ(run.board->reports[0].category, "topscore");
        EXPECT_EQ(run.board->reports[0].context, 0u);
        EXPECT_TRUE(trace.has(error.empty() ? "score submitted!" : "an error occurred reporting score."));
        EXPECT_FALSE(run.listening(platform::GameCenterEvent::SCORE_REPORT_SUCCEEDED));
        EXPECT_FALSE(run.listening(platform::GameCenterErrorEvent::SCORE_REPORT_FAILED));
    }
}

// The service is supported but not available, which is enough to switch it off.
// GameServicesAvailable is a string, so "off" is the text "false", and getBoardID gives the same
// text in place of a board.
TEST(GameServices, WithoutTheServiceNothingIsReportedOrShown) {
    BoardRun run(true, false);
    run.player.runToHub();
    MainTimeline& m = run.player.main();
    ASSERT_EQ(m.GameServicesAvailable, "false");
    m.reportNewHighScore("topscore", 10);
    m.openLeaderBoard("topscore");
    run.player.advanceFrames(2);
    EXPECT_TRUE(run.board->reports.empty());
    EXPECT_TRUE(run.board->shown.empty());
    EXPECT_FALSE(run.listening(platform::GameCenterEvent::SCORE_REPORT_SUCCEEDED));
    EXPECT_EQ(m.getBoardID("topscore"), "false");
}

TEST(GameServices, BoardIdsFallBackToTheTopScoresAndRankingsOpensIt) {
    BoardRun run;
    run.player.runToHub();
    MainTimeline& m = run.player.main();
    ASSERT_EQ(m.GameServicesAvailable, "GameCenter");
    // Adds a second board whose key and ID differ, to show that getBoardID returns the ID and not
    // the key it was asked for.
    m.createLeaderBoardObject("weekly", "week-board", "");
    EXPECT_EQ(m.getBoardID("topscore"), "topscore");
    EXPECT_EQ(m.getBoardID("weekly"), "week-board");
    EXPECT_EQ(m.getBoardID("no such board"), "topscore");

    run.player.tap("root.btn_leaderboard");
    m.openLeaderBoard("no such board");
    // One entry comes from the button and one from the direct call with an unknown name; both end
    // at the top scores.
    EXPECT_EQ(run.board->shown, (std::vector<std::string>{"topscore", "topscore"}));
}

TEST(GameServices, TheLevelEventGoesOutOnEveryPlatformWithTheProgress) {
    for (const std::string platformName : {"Android", "iOS", "Adobe Windows"}) {
        SCOPED_TRACE(platformName);
        GameTestPlayer player;
        auto social = std::make_shared<platform::SocialDouble>();
        player.runtime().service<platform::SocialService>().setBackend(social);
        // Launching is enough here: the event is sent by a direct call and needs no hub.
        player.launch();
        MainTimeline& m = player.main();
        m.platform = platformName;
        m.totalProgress = 12;
        // A marker value: if sending the event left a crash tag, this would be overwritten.
        m.lastFuncTag = "before";
        m.fbEvent_level_achieved();
        ASSERT_EQ(social->events.size(), 1u);
        EXPECT_EQ(social->events[0].name(), "fb_mobile_level_achieved");
        EXPECT_EQ(social->events[0].parameters().get("fb_level").toString(), "12");
        EXPECT_EQ(m.lastFuncTag, "before");
    }
}

// Plays a first mission through the real buttons, from the map through the dealer to the shot, so
// the report and the event come from the game's own flow and not from direct calls.
TEST(GameServices, AWonMissionReportsTheTotalScoreAndTheLevel) {
    BoardRun run;
    auto social = std::make_shared<platform::SocialDouble>();
    run.player.runtime().service<platform::SocialService>().setBackend(social);
    run.player.runToHub();
    MainTimeline& m = run.player.main();
    // Set after the hub is reached and before the mission, so the win is handled as on this
    // platform.
    m.platform = "iOS";
    run.player.tap("root.btn_citymap");
    run.player.advanceFrames(2);
    run.player.tap("root.dealer1_btn");
    run.player.advanceFrames(30);
    run.player.tap("root.missionInfo.startMission_btn");
    run.player.advanceFrames(2);
    ASSERT_TRUE(m.missionLive);
    run.player.advanceMs(3000);
    run.player.aim("T1");
    run.player.tap("root.fire_btn");
    // Waits frame by frame for frame 50, at most 1500 frames. If it never comes, the loop ends and
    // the checks below decide.
    for (int i = 0; i < 1500 && m.currentFrameInTimeline() != 50; ++i) run.player.advanceFrames(1);
    ASSERT_EQ(m.missionResult, "success");
    // The report is looked for two frames after arriving, which lets the calls made there go
    // through.
    run.player.advanceFrames(2);
    ASSERT_EQ(run.board->reports.size(), 1u);
    // Without this, a report of 0 against a total of 0 would pass the next check.
    EXPECT_GT(m.totalScore, 0);
    EXPECT_EQ(run.board->reports[0].score, m.totalScore);
    ASSERT_EQ(social->events.size(), 1u);
    EXPECT_EQ(social->events[0].name(), "fb_mobile_level_achieved");
    EXPECT_EQ(social->events[0].parameters().get("fb_level").toString(), "1");
}

TEST(DeviceOrientation, NotchedScreensSlideTheMissionPanelWithTheDevice) {
    struct Row {
        int width;
        const char* orientation;
        double panelX;
        const char* stageOrientation;
        double panelXAfter;
    };
    // At width 2436, ROTATED_RIGHT moves the panel from 1252 to 1208, 44 to the left, and at 2688
    // ROTATED_LEFT moves it back. The 1792 row flips the orientation but leaves the panel at 1300.
    // UPSIDE_DOWN and the 2208 screen change neither.
    const std::vector<Row> rows = {
        {2436, platform::StageOrientation::ROTATED_RIGHT, 1252, "flipped", 1208},
        {2688, platform::StageOrientation::ROTATED_LEFT, 1208, "default", 1252},
        {1792, platform::StageOrientation::ROTATED_RIGHT, 1300, "flipped", 1300},
        {2436, platform::StageOrientation::UPSIDE_DOWN, 1252, "default", 1252},
        {2208, platform::StageOrientation::ROTATED_RIGHT, 1252, "default", 1252},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " " + row.orientation);
        GameTestPlayer::Options options;
        options.settings = {{"device", {{"screenResolutionX", row.width}}}};
        GameTestPlayer player(options);
        player.runToHub();
        MainTimeline& m = player.main();
        player.tap("root.btn_citymap");
        player.advanceMs(3000);
        ASSERT_TRUE(m.missionInfo);
        // Puts the panel at the row's starting place, so each slide begins from a known x.
        m.missionInfo->setX(row.panelX);
        platform::StageOrientation::change(*m.stage(), row.orientation, row.orientation);
        player.advanceMs(250);
        // After 250 ms a moving panel must be strictly between its two places, which shows a slide
        // and not a jump. By 550 ms in all it must have arrived. Rows whose panel stays have no
        // such range to check.
        if (row.panelX != row.panelXAfter) {
            EXPECT_GT(m.missionInfo->x(), std::min(row.panelX, row.panelXAfter));
            EXPECT_LT(m.missionInfo->x(), std::max(row.panelX, row.panelXAfter));
        }
        player.advanceMs(300);
        EXPECT_EQ(m.stageOrientation, row.stageOrientation);
        EXPECT_DOUBLE_EQ(m.missionInfo->x(), row.panelXAfter);
    }
}

TEST(Reminders, PermissionIsAskedOnlyWhenSupportedAndNotYetGiven) {
    struct Row {
        bool supported;
        const char* status;
        bool asked;
    };
    // DENIED is asked again just like NOT_DETERMINED; AUTHORISED needs no question, and without
    // support the status does not matter.
    const std::vector<Row> rows = {
        {true, platform::AuthorisationStatus::NOT_DETERMINED, true},
        {true, platform::AuthorisationStatus::DENIED, true},
        {true, platform::AuthorisationStatus::AUTHORISED, false},
        {false, platform::AuthorisationStatus::NOT_DETERMINED, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.status) + (row.supported ? "" : " unsupported"));
        GameTestPlayer player;
        auto notifications = std::make_shared<platform::NotificationsDouble>();
        notifications->supported = row.supported;
        notifications->status = row.status;
        player.runtime().service<platform::NotificationsService>().setBackend(notifications);
        player.runToHub();
        MainTimeline& m = player.main();
        m.askForNotificationPermission();
        player.advanceFrames(2);
        const auto& calls = notifications->calls;
        // Counts this one call by name, since start-up may have made other calls on the same
        // double.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "requestAuthorisation"), row.asked ? 1 : 0);
        // The answer comes back through the change event and registers.
        if (row.asked) {
            EXPECT_TRUE(m.notificationsAuthorised);
        }
    }
}

TEST(Reminders, EachBuilderSchedulesItsOwnReminder) {
    struct Row {
        // A pointer to a member function, so one loop can run all five builders on the same
        // timeline.
        void (MainTimeline::*builder)();
        int id;
        const char* title;
        const char* body;
        int delay;
    };
    // Delays are in seconds. Four are fixed, such as 86400 for one day and 604800 for seven. The
    // first is worked out from the energy set below, so its 1300 holds just for 7 of 10 with
    // energyCurrentTime at 100.
    const std::vector<Row> rows = {
        {&MainTimeline::fullEnergyNotification, 1, "Full Energy!", "Energy is full, come shoot something.", 1300},
        {&MainTimeline::oneDayNotification, 2, "Let's go!", "Hey, I've got some important work for you.", 86400},
        {&MainTimeline::oneWeekNotification, 3, "Got some?", "Hey, my trigger finger is itching!", 604800},
        {&MainTimeline::threeWeekNotification, 4, "Shoot!", "I think I've spotted the perfect head!", 1814400},
        {&MainTimeline::oneMinuteNotification, 5, "Let's go!", "Hey, I've got some important work for you.", 60},
    };
    GameTestPlayer player;
    auto notifications = std::make_shared<platform::NotificationsDouble>();
    player.runtime().service<platform::NotificationsService>().setBackend(notifications);
    player.runToHub();
    MainTimeline& m = player.main();
    m.energy = 7;
    m.energyMax = 10;
    m.energyCurrentTime = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Emptied before each builder, so the count of one proves that this builder scheduled a
        // single reminder, and it also drops whatever start-up scheduled.
        notifications->scheduled.clear();
        (m.*row.builder)();
        ASSERT_EQ(notifications->scheduled.size(), 1u);
        const auto& n = notifications->scheduled[0];
        EXPECT_EQ(n.id, row.id);
        EXPECT_EQ(n.title, row.title);
        // The alert text repeats the title; the row has no field of its own for it.
        EXPECT_EQ(n.alert, row.title);
        EXPECT_EQ(n.body, row.body);
        EXPECT_EQ(n.delaySeconds, row.delay);
        EXPECT_EQ(n.sound, "assets/sound/Bullet_Ricochet.mp3");
        EXPECT_TRUE(n.vibrate);
    }
    notifications->scheduled.clear();
    // Equal to energyMax, so there is nothing left to wait for.
    m.energy = 10;
    m.fullEnergyNotification();
    EXPECT_TRUE(notifications->scheduled.empty()) << "full energy: no reminder";
}

TEST(Haptics, OneTickPerNotchAndNoneWhenSwitchedOff) {
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "off" : "on");
        GameTestPlayer player;
        auto haptics = std::make_shared<platform::HapticsDouble>();
        player.runtime().service<platform::HapticsService>().setBackend(haptics);
        player.runToHub();
        MainTimeline& m = player.main();
        m.vibrationOff = off;
        // Drops the calls made on the way to the hub, so the count below starts at zero.
        haptics->calls.clear();
        for (int notch = 0; notch < 3; ++notch) {
            // Two calls per notch make six in all but just three ticks: the first call sets
            // clicked, and the second finds it set and stays silent until the test resets it.
            m.zoomClick();
            m.zoomClick();  // held on the notch
            // Checked with vibration off too: the flag is set whether or not a tick is given.
            EXPECT_TRUE(m.clicked);
            m.clicked = false;  // the scope leaves the notch
        }
        const auto ticks = std::count(haptics->calls.begin(), haptics->calls.end(), "perform selection");
        EXPECT_EQ(ticks, off ? 0 : 3);
    }
}

TEST(Latency, TheHubScreensAreMeasuredUnderTheirLabelsWithNoAlert) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    player.tap("root.btn_citymap");
    player.advanceFrames(2);
    // Jumps straight to the frame, so the weapons screen is measured without tapping through to
    // it.
    m.gotoAndStop("weapons", "Game");
    player.advanceFrames(2);
    ASSERT_TRUE(m.performanceHub);
    std::vector<std::string> ids;
    for (const auto& checker : m.performanceHub->latency_checker_array) ids.push_back(checker->id);
    // Each label needs a checker in the list and a process time that is a number; NaN would mean
    // that no time came of it.
    for (const char* label : {"", "safehouse", "CITYMAP", "weapons"}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), label), ids.end()) << label;
        EXPECT_FALSE(std::isnan(m.performanceHub->getProcessTime(label))) << label;
    }
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "worldMap"), ids.end()) << "the map is measured as CITYMAP";
    // An empty log means that none of these screens raised a latency alert.
    EXPECT_TRUE(m.performanceHub->getLatencyLog().asArray().empty());
}

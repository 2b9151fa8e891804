/*
 * Checks how the game works with the services of the device: leaderboards, screen details, app
 * events, reminders, launch links and latency timing. Most tests put a double behind a runtime
 * service, start the game and then compare MainTimeline fields, the calls the double recorded or
 * the captured trace lines. Doubles and their answers have to be in place before launch or
 * runToHub, because the game asks the services on its way there. The latency test uses a
 * PerformanceHub of its own and a fixed clock, so its durations are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classes/PerformanceHub.h"
#include "core/MainTimeline.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Trace.h"
#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/ext/leaderboard/LeaderboardDouble.h"
#include "platform/ext/leaderboard/LeaderboardService.h"
#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/ext/notifications/NotificationEvent.h"
#include "platform/ext/notifications/NotificationsDouble.h"
#include "platform/ext/notifications/NotificationsService.h"
#include "platform/ext/social/SocialDouble.h"
#include "platform/ext/social/SocialService.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/TraceCapture.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;
using testing_support::TraceCapture;


// Makes the double the service's backend and returns the same object, so the test can change its
// answers and read its records while the game uses it. It has to be called before the game starts.
template <class Double, class Service>
std::shared_ptr<Double> install(GameTestPlayer& player) {
    auto made = std::make_shared<Double>();
    player.runtime().service<Service>().setBackend(made);
    return made;
}

// Turns a script array into plain strings, so that a whole array can be compared at once, order
// and length included.
std::vector<std::string> texts(const Value& array) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < array.asArray().size(); ++i) out.push_back(array.at(i).toString());
    return out;
}

}  // namespace

// Being unsupported outweighs being available: the third row gets one line and nothing is created.
// A restricted device still reports the service as created, but GameServicesAvailable stays
// "false".
TEST(PlatformServices, TheLeaderboardServiceFollowsWhatTheDeviceAllows) {
    struct Row {
        bool supported, available;
        // GameServicesAvailable is text, so "false" here is a string and not a bool.
        const char* services;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {true, true, "GameCenter", {"Gamecenter created"}},
        {true, false, "false", {"Gamecenter not available due to restriction", "Gamecenter created"}},
        {false, true, "false", {"Game Services not supported on this device"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.services);
        GameTestPlayer::Options options;
        options.dev = true;
        GameTestPlayer player(options);
        auto board = install<platform::LeaderboardDouble, platform::LeaderboardService>(player);
        // Set before runToHub, during which the game asks for both.
        board->supported = row.supported;
        board->available = row.available;
        TraceCapture trace;
        player.runToHub();
        MainTimeline& m = player.main();
        EXPECT_EQ(m.GameServicesAvailable, row.services);
        for (const std::string& line : row.lines) EXPECT_TRUE(trace.has(line)) << line;
        // The board list is filled in every row, whatever the device allows. Each id in it is an
        // array with one entry.
        ASSERT_EQ(m.leaderBoardsIDObjectArray.asArray().size(), 1u);
        const Value board0 = m.leaderBoardsIDObjectArray.at(0);
        EXPECT_EQ(texts(board0.get("id")), std::vector<std::string>{"topscore"});
        EXPECT_EQ(texts(board0.get("GameCenterBoardID")), std::vector<std::string>{"topscore"});
    }
}

// The first three widths mark the device and the last two do not. 2208 lies between marked widths,
// so a plain "at least" comparison would not pass.
TEST(PlatformServices, NotchedScreensAreMarkedIPhoneX) {
    const std::vector<std::pair<int, std::string>> rows = {
        {2436, "iPhoneX"}, {1792, "iPhoneX"}, {2688, "iPhoneX"}, {2208, ""}, {1136, ""}};
    for (const auto& [width, device] : rows) {
        GameTestPlayer::Options options;
        options.settings = {{"device", {{"screenResolutionX", width}}}};
        GameTestPlayer player(options);
        player.launch();
        MainTimeline& m = player.main();
        // Cleared because the launch may already have set it; what is read below comes from this
        // one call, and an unmatched width leaves it empty.
        m.device = "";
        m.getDeviceDetails();
        EXPECT_EQ(m.device, device) << width;
        EXPECT_EQ(m.lastFuncTag, "getDeviceDetails");
    }
}

TEST(PlatformServices, AppEventsOfActivationAndPurchasesAreAndroidOnly) {
    for (const std::string platformName : {"Android", "iOS", "Adobe Windows"}) {
        SCOPED_TRACE(platformName);
        GameTestPlayer player;
        auto social = install<platform::SocialDouble, platform::SocialService>(player);
        player.launch();
        MainTimeline& m = player.main();
        // Overwritten after launch, so the three platforms differ in this name alone.
        m.platform = platformName;
        m.manualLoggingAndroid = true;
        m.fbEvent_application_activated();
        m.fbEvent_application_deactivated();
        // A purchase records its breadcrumb on every platform.
        m.lastFuncTag = "before";
        m.fbEvent_purchasediAP("com.vantrel.lgs.vaultofgold", "Vault of gold", 9.99, "USD");
        EXPECT_EQ(m.lastFuncTag, "fbEvent_purchasediAP");
        std::vector<std::string> names;
        for (const auto& event : social->events) names.push_back(event.name());
        const std::vector<std::string> expected =
            platformName == "Android" ? std::vector<std::string>{"fb_mobile_activate_app", "fb_mobile_deactivate_app",
                                                                 "fb_mobile_purchase"}
                                      : std::vector<std::string>{};
        EXPECT_EQ(names, expected);
        if (platformName == "Android") {
            // The purchase was logged last. The platform check also keeps back() away from the
            // empty list of the other platforms.
            EXPECT_EQ(social->events.back().parameters().get("fb_content_id").toString(), "com.vantrel.lgs.vaultofgold");
        }
    }
}

// Leaving the game schedules a reminder for full energy, if some is missing, and three later ones;
// returning removes them all. With notifications off nothing is scheduled.
TEST(PlatformServices, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
    struct Row {
        bool on;
        int energy;
        int secondsToNextUnit;
        std::vector<std::pair<int, int>> scheduled;  // id, delay
    };
    // One day, seven days and twenty-one days, in seconds.
    const std::vector<std::pair<int, int>> later = {{2, 86400}, {3, 604800}, {4, 1814400}};
    // Puts the energy reminder, id 1, in front of the three later ones, the order in which they
    // are scheduled.
    auto with = [&](int delay) {
        std::vector<std::pair<int, int>> all = {{1, delay}};
        all.insert(all.end(), later.begin(), later.end());
        return all;
    };
    // The energy delay is the time to the next unit plus 600 seconds for each further missing one.
    // With 7 of 10 and 100 seconds left, that is 100 + 2 * 600 = 1300; with 9 of 10 it is the
    // remaining time alone. At 10 of 10 there is nothing to wait for and id 1 is left out.
    const std::vector<Row> rows = {
        {true, 10, 600, later},
        {true, 9, 600, with(600)},
        {true, 9, 1, with(1)},
        {true, 7, 100, with(1300)},
        {false, 7, 100, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.energy) + " energy, " + std::to_string(row.secondsToNextUnit) + " s");
        GameTestPlayer::Options options;
        options.dev = true;
        GameTestPlayer player(options);
        auto notifications = install<platform::NotificationsDouble, platform::NotificationsService>(player);
        player.runToHub();
        MainTimeline& m = player.main();
        // Set at the hub and just before leaving, so that the start of the game does not replace
        // these values.
        m.notificationsOn = row.on;
        m.energy = row.energy;
        m.energyMax = 10;
        m.energyCurrentTime = row.secondsToNextUnit;
        TraceCapture trace;
        player.deactivate();

        std::vector<std::pair<int, int>> scheduled;
        for (const auto& n : notifications->scheduled) scheduled.emplace_back(n.id, n.delaySeconds);
        EXPECT_EQ(scheduled, row.scheduled);
        EXPECT_EQ(trace.has("sendNotifications finished."), row.on);
        if (!scheduled.empty()) {
            // The one-day reminder is third from the end whether or not the energy reminder
            // precedes it: index 1 of four or index 0 of three. The check for an empty list keeps
            // the subtraction from wrapping below zero.
            const auto& oneDay = notifications->scheduled[scheduled.size() - 3];
            EXPECT_EQ(oneDay.title, "Let's go!");
            EXPECT_EQ(oneDay.alert, "Let's go!");
            EXPECT_EQ(oneDay.body, "Hey, I've got some important work for you.");
            EXPECT_EQ(oneDay.sound, "assets/sound/Bullet_Ricochet.mp3");
            EXPECT_TRUE(oneDay.vibrate);
        }
        player.activate();
        EXPECT_TRUE(notifications->scheduled.empty());
    }
}

// Registration depends on the status at the time of asking: a denied status must not lead to a
// register call, and asking again after the user allowed it must.
TEST(PlatformServices, AuthorisationAndSelectedReminders) {
    GameTestPlayer player;
    auto notifications = install<platform::NotificationsDouble, platform::NotificationsService>(player);
    auto analytics = install<platform::AnalyticsDouble, platform::AnalyticsService>(player);
    notifications->status = platform::AuthorisationStatus::DENIED;
    player.runToHub();
    MainTimeline& m = player.main();
    EXPECT_FALSE(m.notificationsAuthorised);
    EXPECT_EQ(std::count(notifications->calls.begin(), notifications->calls.end(), "register"), 0);

    notifications->status = platform::AuthorisationStatus::AUTHORISED;
    m.checkAndRegisterAuthorisation();
    EXPECT_TRUE(m.notificationsAuthorised);
    EXPECT_EQ(notifications->calls.back(), "register");

    // Selecting a reminder is reported to analytics, with the reminder's id, 2, as the value.
    notifications->arrive(platform::NotificationEvent::NOTIFICATION_SELECTED, 2, "");
    player.advanceFrames(1);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().name, "app_start_from_notification");
    EXPECT_EQ(analytics->events.back().params.get("value").toNumber(), 2);
}

// The first link is given at launch and acts once the hub is reached; the second arrives while the
// game is running.
TEST(DeepLinks, ALinkMovesThePlayheadOrOpensAPopup) {
    GameTestPlayer::Options options;
    options.invokeLink = "example://?popup=rateGame";
    GameTestPlayer player(options);
    player.runToHub();
    MainTimeline& m = player.main();
    EXPECT_EQ(m.popupContent, "rateGame");
    EXPECT_EQ(m.genericPopupValue, 0);

    player.runtime().service<platform::NativeApplication>().invoke({"example://?scene=Game?frame=worldMap"});
    player.advanceFrames(1);
    // The link's parts after their field names are cut off; the empty first entry comes from the
    // scheme.
    EXPECT_EQ(texts(m.deepLinkArray), (std::vector<std::string>{"", "Game", "worldMap"}));
    EXPECT_EQ(player.root().currentScene().name, "Game");
    EXPECT_EQ(player.root().currentFrameLabel(), "worldMap");
}

// Each link is traced with its full text, and neither the playhead nor the popup may change. The
// store link passes the same checks, since it touches neither of the two.
TEST(DeepLinks, BadLinksAreLoggedAndIgnored) {
    const std::vector<std::string> links = {
        "example://?scene=Nowhere?frame=1",  "example://?scene=Game?frame=noSuchLabel",
        "example://?scene=Game?frame=2.5",   "example://?scene=Game?frame=99",
        "example://?scene=Game?frame=-1",    "example://?scene=Game",
        "example://?scene=Game?frame=loadMission",  // a label of another scene
        "not a link at all",                 "",
        "example://?iap=gold",
    };
    GameTestPlayer::Options options;
    options.dev = true;
    GameTestPlayer player(options);
    player.runToHub();
    MainTimeline& m = player.main();
    const std::string popup = m.popupContent;
    for (const std::string& link : links) {
        // A new capture for each link, so that a line from an earlier one cannot satisfy the
        // check.
        TraceCapture trace;
        player.runtime().service<platform::NativeApplication>().invoke({link});
        player.advanceFrames(1);
        EXPECT_EQ(player.root().currentFrameInTimeline(), 43) << link;
        EXPECT_EQ(m.popupContent, popup) << link;
        EXPECT_TRUE(trace.has("arguments: " + link)) << link;
    }
    // Of two popup parts the later one wins.
    player.runtime().service<platform::NativeApplication>().invoke({"example://?popup=a?popup=settings"});
    player.advanceFrames(1);
    EXPECT_EQ(m.popupContent, "settings");
}

// Time moves only through clock.advance, so the durations can be compared exactly.
TEST(LatencyMonitor, MeasuresWallClockDurationsAndAlertsOverTheLimit) {
    GameTestPlayer player;
    player.launch();
    auto& clock = player.runtime().service<platform::DeviceClock>();
    clock.setFixedTime(1.7e12);

    auto hubPtr = std::make_shared<longshot::PerformanceHub>();
    longshot::PerformanceHub& hub = *hubPtr;
    int alerts = 0;
    hub.addEventListener(longshot::PerformanceHub::EVENT_ALERT_LATENCY,
                         platform::Listener([&](platform::Event&) { ++alerts; }));
    hub.startLatencyCheck("safehouse");
    clock.advance(50);
    // A second start replaces the first, so the 50 already elapsed are dropped and the result is
    // 120, not 170.
    hub.startLatencyCheck("safehouse");  // restarts
    clock.advance(120);
    hub.finishLatencyCheck("safehouse");
    hub.finishLatencyCheck("never started");
    EXPECT_DOUBLE_EQ(hub.getProcessTime("safehouse"), 120);
    // An unknown name gives NaN, which is unequal even to itself and so needs isnan. Finishing it
    // has added no entry either, as the size below shows.
    EXPECT_TRUE(std::isnan(hub.getProcessTime("never started")));
    EXPECT_EQ(hub.latency_checker_array.size(), 1u);
    EXPECT_EQ(alerts, 0) << "no limit, no alert";
    EXPECT_TRUE(hub.getLatencyLog().asArray().empty());

    // The alert needs a time above the limit: 100 against 100 raises none.
    hub.latency_alert_limit = 100;
    hub.startLatencyCheck("worldMap");
    clock.advance(100);
    hub.finishLatencyCheck("worldMap");
    EXPECT_EQ(alerts, 0) << "exactly the limit";
    clock.advance(20);
    // Finishing again measures from the same start, so the time is 100 + 20 = 120. That is over
    // the limit and gives one alert and one log entry.
    hub.finishLatencyCheck("worldMap");
    EXPECT_EQ(alerts, 1);
    ASSERT_EQ(hub.getLatencyLog().asArray().size(), 1u);
    EXPECT_EQ(hub.getLatencyLog().at(0).get("id").toString(), "worldMap");
    EXPECT_EQ(hub.getLatencyLog().at(0).get("time").toNumber(), 120);
}

/*
 * Runs the game's analytics calls against doubles for the analytics and crash services and checks
 * what reaches them and what is logged. Game installs both doubles before launching, then each
 * test calls the timeline directly, without the normal start-up. The first test covers set-up with
 * the service supported, unsupported and failing to initialise; the second covers screens and
 * custom events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/ext/crash/CrashDouble.h"
#include "platform/ext/crash/CrashService.h"
#include "support/GameTestPlayer.h"
#include "support/TraceCapture.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;
using testing_support::TraceCapture;


// A launched game whose start-up has not run, with the analytics and crash doubles.
struct Game {
    GameTestPlayer player;
    std::shared_ptr<platform::AnalyticsDouble> analytics = std::make_shared<platform::AnalyticsDouble>();
    std::shared_ptr<platform::CrashDouble> crash = std::make_shared<platform::CrashDouble>();

    // The backends and the supported flag are set before launch, so the game cannot meet another
    // backend first.
    explicit Game(bool supported = true) {
        analytics->supported = supported;
        player.runtime().service<platform::AnalyticsService>().setBackend(analytics);
        player.runtime().service<platform::CrashService>().setBackend(crash);
        player.launch();
        main().devMode = true;
        // Start-up has not run, so the player's ID is given here; the expected setUserID line is
        // built from it.
        main().UUID = "player-7";
    }
    MainTimeline& main() { return player.main(); }
};

}  // namespace

TEST(Analytics, SetUpIdentifiesThePlayerAndStartsCrashCollection) {
    struct Row {
        bool supported;
        bool initialises;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    // A failed initialisation adds the configuration warning but does not stop the set-up: the
    // user ID is still sent and crash collection still starts. An unsupported service stops all of
    // it.
    const std::vector<Row> rows = {
        {true, true, {"Firebase Supported: true", "setUserID( player-7 ) = true"}, {"CHECK YOUR CONFIGURATION FILES"}},
        {true, false, {"setUserID( player-7 ) = true", "CHECK YOUR CONFIGURATION FILES"}, {}},
        {false, true, {"Firebase Supported: false"}, {"setUserID( player-7 ) = true"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.supported ? "supported" : "unsupported") +
                     (row.initialises ? "" : ", initialisation fails"));
        Game game(row.supported);
        // Can be set after launch because initialisation is first asked for by setup_firebase
        // below.
        game.analytics->initialiseResult = row.initialises;
        TraceCapture trace;
        game.main().setup_firebase();
        for (const std::string& line : row.lines) EXPECT_TRUE(trace.has(line)) << line;
        for (const std::string& line : row.absent) EXPECT_FALSE(trace.has(line)) << line;
        EXPECT_EQ(game.analytics->initialiseCalls, row.supported ? 1 : 0);
        EXPECT_EQ(game.analytics->userId.has_value(), row.supported);
        const std::vector<std::string> collection =
            row.supported ? std::vector<std::string>{"enableCollection"} : std::vector<std::string>{};
        EXPECT_EQ(game.crash->calls, collection);
    }
}

// Five calls are made in a row, but the last two, GATracking_event and GAcommerceImpression, add
// no event of their own: just the two custom events are expected.
TEST(Analytics, CustomEventsCarryOneValueAndScreensNeedTheService) {
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported ? "supported" : "unsupported");
        Game game(supported);
        MainTimeline& m = game.main();
        TraceCapture trace;
        m.GATracking_screen("mission_success");
        m.firebase_customEvent("missionProgress", 7);
        m.firebase_customEvent("bonus_shown_3");
        m.GATracking_event("mission", "success", "label", 3);
        m.GAcommerceImpression("gold");

        const std::vector<std::string> screens =
            supported ? std::vector<std::string>{"mission_success"} : std::vector<std::string>{};
        EXPECT_EQ(game.analytics->screens, screens);
        ASSERT_EQ(game.analytics->eventNames(), (std::vector<std::string>{"missionProgress", "bonus_shown_3"}))
            << "events reach the service even when it is unsupported";
        const auto& events = game.analytics->events;
        EXPECT_EQ(events[0].params.keys(), std::vector<std::string>{"value"});
        EXPECT_EQ(events[0].params.get("value").toNumber(), 7);
        // An event sent without a value still has the "value" key, holding NaN. NaN is unequal to
        // itself, so it needs isnan instead of EXPECT_EQ.
        EXPECT_TRUE(std::isnan(events[1].params.get("value").toNumber()));
        EXPECT_TRUE(trace.has("firebase_customEvent(  missionProgress ) sent"));
    }
}

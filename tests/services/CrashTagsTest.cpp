/*
 * Checks the trail of tags the game keeps for crash reports and how it is sent on the next start.
 * The timeline appends each tag to a capped trail and saves it with the scene and frame in the
 * shared object; a later start on the same data folder, finding a pending crash, sends the saved
 * values as one analytics event. The tests therefore play several games in turn over one folder
 * and one crash double. The last test checks what an uncaught error stops.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "core/SaveLoad.h"
#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/ext/crash/CrashDouble.h"
#include "platform/ext/crash/CrashService.h"
#include "platform/storage/SharedObject.h"
#include "platform/time/TimerFunctions.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// Games given the same folder share their saved data, which is how one start can see what an
// earlier one left.
GameTestPlayer::Options crashTagsFolder(const testing_support::TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.path().string();
    return options;
}

// One start of the game up to its hub with the crash and analytics doubles.
struct Start {
    GameTestPlayer player;
    std::shared_ptr<platform::AnalyticsDouble> analytics = std::make_shared<platform::AnalyticsDouble>();

    // Both backends go in before the run to the hub, because the pending crash is read and sent
    // during that run.
    Start(const testing_support::TempDir& dir, const std::shared_ptr<platform::CrashDouble>& crash)
        : player(crashTagsFolder(dir)) {
        player.runtime().service<platform::CrashService>().setBackend(crash);
        player.runtime().service<platform::AnalyticsService>().setBackend(analytics);
        player.runToHub();
    }
    // Start-up may send other events too, so these are picked out by name.
    std::vector<platform::EventObject> crashEvents() const {
        std::vector<platform::EventObject> found;
        for (const auto& event : analytics->events)
            if (event.name == "crash") found.push_back(event);
        return found;
    }
};

}  // namespace

TEST(CrashTags, TheTrailKeepsItsLastFiftyCharacters) {
    const std::string tag60(60, 't');
    struct Row {
        std::string trail, tag, expected;
    };
    // Tags are joined with " | ", and what exceeds the cap is cut from the front. In the second
    // row 28 + 3 + 22 makes 53 characters, so "not" is lost and the trail begins with a space. In
    // the last row the tag alone has 60, so its own first 10 go and nothing of the old trail is
    // left.
    const std::vector<Row> rows = {
        {"not set", "createGameServices", "not set | createGameServices"},
        {"not set | createGameServices", "AuthSignInGameServices",
         " set | createGameServices | AuthSignInGameServices"},
        {std::string(44, 'x'), "abc", std::string(44, 'x') + " | abc"},       // exactly 50: whole
        {std::string(44, 'x'), "abcd", std::string(43, 'x') + " | abcd"},     // 51: the first one goes
        {"not set", tag60, tag60.substr(10)},
    };
    GameTestPlayer player;
    player.launch();
    MainTimeline& m = player.main();
    // Fixed here so that the lengths in the rows do not depend on the game's own setting.
    m.stackTraceCap = 50;
    for (const Row& row : rows) {
        m.lastStackTrace = row.trail;
        m.updateStackTrace(row.tag);
        EXPECT_EQ(m.lastStackTrace, row.expected) << row.tag;
        EXPECT_LE(m.lastStackTrace->size(), 50u);
    }
}

TEST(CrashTags, ABreadcrumbNamesTheMainTimelinesPlaceAndReachesTheSavedObject) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    m.setCrashTags();
    EXPECT_EQ(m.lastScene, "Game");
    EXPECT_EQ(m.lastFrame, "2") << "frame 43 is the second of its scene";
    EXPECT_EQ(m.lastFuncTag, "default");
    // The trail is optional, so it has to be known to hold a value before it is dereferenced.
    ASSERT_TRUE(m.lastStackTrace);
    EXPECT_TRUE(m.lastStackTrace->ends_with(" | default"));

    // Reads the saved object itself, because after a crash the timeline's fields are gone and this
    // is all the next start has.
    const Value saved = platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->data();
    EXPECT_EQ(saved.get("lastScene").toString(), "Game");
    EXPECT_EQ(saved.get("lastFrame").toString(), "2");
    EXPECT_EQ(saved.get("lastFuncTag").toString(), "default");
    EXPECT_EQ(saved.get("lastStackTrace").toString(), *m.lastStackTrace);
}

TEST(CrashTags, APreviousCrashIsSentOnceAtTheEndOfStartUp) {
    testing_support::TempDir dir;
    const std::string trail = "ne | setZoom";
    {
        // This game lives in its own block so that it is gone before the next one opens the same
        // folder.
        GameTestPlayer before(crashTagsFolder(dir));
        before.launch();
        const Value data = platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->data();
        data.set("lastScene", "Game");
        data.set("lastFrame", "32");
        data.set("lastFuncTag", "setZoom");
        data.set("lastStackTrace", trail);
        // Written out explicitly, so the values are in the folder for the next game.
        platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->flush();
    }
    auto crash = std::make_shared<platform::CrashDouble>();
    crash->pending = platform::ExceptionReport{1700000000000, "SIGSEGV", "signal 11", "stack"};
    {
        Start start(dir, crash);
        const MainTimeline& m = start.player.main();
        // The crashed fields hold the place of the earlier run, apart from the last fields, which
        // the new run overwrites with its own tags.
        EXPECT_EQ(m.crashedScene, "Game");
        EXPECT_EQ(m.crashedFrame, "32");
        EXPECT_EQ(m.crashedFuncTag, "setZoom");
        EXPECT_EQ(m.crashedStackTrace, trail);
        EXPECT_FALSE(m.unsentCrash);
        const auto events = start.crashEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].params.keys(), (std::vector<std::string>{"Scene", "Frame", "FuncTag", "StackTrace"}));
        EXPECT_EQ(events[0].params.get("Scene").toString(), "Game");
        EXPECT_EQ(events[0].params.get("Frame").toString(), "32");
        EXPECT_EQ(events[0].params.get("FuncTag").toString(), "setZoom");
        EXPECT_EQ(events[0].params.get("StackTrace").toString(), trail);
    }
    // The order counts: the old exception is fetched and purged before the handler for new ones is
    // set.
    EXPECT_EQ(crash->calls, (std::vector<std::string>{"getPendingException purge", "setUncaughtExceptionHandler",
                                                      "enableCollection"}));
    {
        // Same folder and same crash double, so a crash that was not cleared by the first start
        // would be sent again here.
        Start next(dir, crash);
        EXPECT_TRUE(next.crashEvents().empty());
        EXPECT_EQ(next.player.main().crashedScene, "not set");
    }
}

TEST(CrashTags, AnUncaughtErrorOnlyStopsTheIntervalsAndTimeOuts) {
    GameTestPlayer player;
    player.runToHub();
    // Tells the player that the error below is intended.
    player.expectUncaughtErrors();
    MainTimeline& m = player.main();
    const int gold = m.gold;
    const std::string popup = m.popupContent;

    int ticks = 0;
    int timeOuts = 0;
    // The callbacks hold references to these locals and to the timeline, so they must not fire
    // after the test has returned.
    platform::setInterval([&] { ++ticks; }, 20);
    platform::setTimeout([&] { ++timeOuts; }, 1000);
    platform::setTimeout([&] { m.throwException(); }, 20);
    player.advanceFrames(2);
    ASSERT_EQ(player.runtime().uncaughtErrors().size(), 1u);
    // Taken after the error, since the interval may tick before it. In the 2000 ms that follow, a
    // live 20 ms interval would go on counting and the 1000 ms time-out would fire once.
    const int ticksAtError = ticks;
    player.advanceMs(2000);
    EXPECT_EQ(ticks, ticksAtError);
    EXPECT_EQ(timeOuts, 0);
    // The tag shows that the stop came from clearAllIntervals; gold and popup are compared to show
    // that the error changed neither.
    EXPECT_EQ(m.lastFuncTag, "clearAllIntervals");
    EXPECT_EQ(m.gold, gold);
    EXPECT_EQ(m.popupContent, popup);
}

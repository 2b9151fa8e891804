/*
 * Runs small movies and checks where app events logged through FacebookAPI end up: as JSON lines
 * in the data folder, or in the vector of a scripted double. Settings travel inside an Environment
 * into a Movie, whose started player gives access to the SocialService. FacebookAPI calls name no
 * player, so each test builds its Movie first, then passes the configured app id to init and
 * initialises the app. The results are read back from the log, the double or the file itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/social/DesktopSocial.h"
#include "platform/ext/social/FacebookAPI.h"
#include "platform/ext/social/FacebookAppEvent.h"
#include "platform/ext/social/FacebookAppEvents.h"
#include "platform/ext/social/SocialDouble.h"
#include "platform/ext/social/SocialService.h"
#include "platform/player/Log.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::TestPlayer;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";
constexpr const char* kAppId = "314159265358979";
constexpr const char* kToken = "c0ffee-client-token";

Environment environment(const std::string& dataDir, nlohmann::json settings) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

nlohmann::json withAppId() {
    return {{"social", {{"appId", kAppId}}}};
}

// The player is started in the constructor, so a test can use the service as soon as the Movie
// exists. Ending its scope ends the run, which is how a test simulates a restart.
struct Movie {
    TestPlayer player;
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) { player.start(); }
    SocialService& service() { return player.runtime().service<SocialService>(); }
};

using testing_support::LogCapture;

// The game's start-up: the app id from settings, then initialise.
bool startSocial() {
    FacebookAPI::init(FacebookAPI::configuredAppId());
    return FacebookAPI::service().initialiseApp("", kToken);
}

}  // namespace

// Two movies share one folder, one after the other. The second must add to the file of the first
// and not replace it.
TEST(SocialDesktop, AppEventsAreJsonLinesKeptAcrossRuns) {
    TempDir dir;
    // Declared outside both scopes so that it captures the log of both runs for the search at the
    // end.
    LogCapture log;
    {
        Movie movie(environment(dir.str(), withAppId()));
        ASSERT_TRUE(FacebookAPI::isSupported());
        ASSERT_TRUE(startSocial());
        auto& events = FacebookAPI::service().appEvents();
        events.logEvent(FacebookAppEvent(FacebookAppEvent::ACTIVATED_APP));
        events.logEvent(FacebookAppEvent(FacebookAppEvent::PURCHASED)
                            .setValueToSum(4.99)
                            .setParameter(FacebookAppEvent::CURRENCY, "USD")
                            .setParameter(FacebookAppEvent::CONTENT_TYPE, "gold")
                            .setParameter(FacebookAppEvent::CONTENT_ID, "gold_500"));
        events.logEvent(FacebookAppEvent(FacebookAppEvent::ACHIEVED_LEVEL).setParameter(FacebookAppEvent::LEVEL, 12));
    }
    {
        Movie movie(environment(dir.str(), withAppId()));
        ASSERT_TRUE(startSocial());
        FacebookAPI::service().appEvents().logEvent(FacebookAppEvent(FacebookAppEvent::DEACTIVATED_APP));

        std::vector<nlohmann::json> lines = movie.service().desktop()->log().readAll();
        // Three events from the first run plus one from the second make 4. This is an ASSERT
        // because the fixed indexes below would otherwise read past the end.
        ASSERT_EQ(lines.size(), 4u);
        // The loop takes references so that the erase changes the stored lines. With "t" checked
        // for its type and removed, the rest can be compared exactly, whatever value each run
        // wrote there.
        for (nlohmann::json& line : lines) {
            EXPECT_TRUE(line["t"].is_number_integer());
            line.erase("t");
        }
        // An event without parameters still carries an empty "params" object, and it has no
        // "valueToSum" key, since the comparison covers the whole object.
        EXPECT_EQ(lines[0], (nlohmann::json{{"name", "fb_mobile_activate_app"}, {"params", nlohmann::json::object()}}));
        EXPECT_EQ(lines[1], (nlohmann::json{{"name", "fb_mobile_purchase"},
                                             {"valueToSum", 4.99},
                                             {"params",
                                              {{"fb_currency", "USD"},
                                               {"fb_content_type", "gold"},
                                               {"fb_content_id", "gold_500"}}}}));
        EXPECT_EQ(lines[2], (nlohmann::json{{"name", "fb_mobile_level_achieved"}, {"params", {{"fb_level", 12}}}}));
        EXPECT_EQ(lines[3]["name"], "fb_mobile_deactivate_app");
    }
    // Neither the app id nor the token leaks into the log file or the log.
    const std::string file = testing_support::readFile(dir.path() / "social-events.jsonl");
    for (const std::string secret : {kAppId, kToken}) {
        EXPECT_EQ(file.find(secret), std::string::npos);
        EXPECT_EQ(log.text().find(secret), std::string::npos);
    }
}

// Being supported and being initialised are separate: the table varies both, and an event is
// logged in each case whatever the result.
TEST(SocialDesktop, InitialisingNeedsSupportAndAnAppId) {
    struct Case {
        const char* what;
        nlohmann::json settings;
        std::string appIdGiven;
        bool initialised;
    };
    // The last case has an app id and still fails, because "supported": false outweighs it.
    const std::vector<Case> cases = {
        {"app id from settings", withAppId(), "", true},
        {"app id passed directly", nlohmann::json::object(), "271828", true},
        {"no app id anywhere", nlohmann::json::object(), "", false},
        {"turned off in settings", {{"social", {{"appId", kAppId}, {"supported", false}}}}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Movie movie(environment(dir.str(), c.settings));
        FacebookAPI::init(FacebookAPI::configuredAppId());
        EXPECT_EQ(FacebookAPI::service().initialiseApp(c.appIdGiven), c.initialised);
        EXPECT_EQ(movie.service().desktop()->initialised(), c.initialised);
        FacebookAPI::service().appEvents().logEvent(FacebookAppEvent(FacebookAppEvent::ACTIVATED_APP));
        // An unsupported service writes nothing; an uninitialised one still records.
        EXPECT_EQ(std::filesystem::exists(dir.path() / "social-events.jsonl"), FacebookAPI::isSupported());
    }
}

// The double replaces the backend before any FacebookAPI call, so support, initialising and
// logging are all answered by it.
TEST(SocialDouble, RecordsEventsAndAnswersAsScripted) {
    Movie movie(environment("", withAppId()));
    auto fake = std::make_shared<SocialDouble>();
    // A failed initialisation must not stop events from reaching the backend; the purchase below
    // is still recorded.
    fake->initialiseResult = false;
    movie.service().setBackend(fake);

    EXPECT_TRUE(FacebookAPI::isSupported());
    EXPECT_FALSE(startSocial());
    FacebookAPI::service().appEvents().logEvent(
        FacebookAppEvent(FacebookAppEvent::PURCHASED).setValueToSum(0.99).setParameter(FacebookAppEvent::CURRENCY, "EUR"));

    // The id from the settings arrives at the backend, once, even though the double then reports
    // failure.
    EXPECT_EQ(fake->initialisedWith, std::vector<std::string>{kAppId});
    ASSERT_EQ(fake->events.size(), 1u);
    EXPECT_EQ(fake->events[0].name(), "fb_mobile_purchase");
    // Exact comparison works because the same literal is passed through without arithmetic.
    EXPECT_EQ(fake->events[0].valueToSum(), 0.99);
    EXPECT_EQ(fake->events[0].parameters().get("fb_currency").asString(), "EUR");
    // Support is asked of the backend again at each call, so a change in the middle of a movie
    // shows at once.
    fake->supported = false;
    EXPECT_FALSE(FacebookAPI::isSupported());
}

/*
 * Sends analytics calls through the Firebase and FirebaseAnalytics entry points and checks what
 * the backend kept. The calls reach the AnalyticsService of the running movie, so a Movie has to
 * exist first and the tests keep one alive at a time. With the desktop backend, accepted calls
 * become JSON lines in analytics.jsonl, or stay in memory when there is no data folder. The last
 * test swaps in an AnalyticsDouble, which records the calls and returns scripted answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/ext/analytics/DesktopAnalytics.h"
#include "platform/ext/analytics/Firebase.h"
#include "platform/ext/analytics/FirebaseAnalytics.h"
#include "platform/ext/analytics/JsonLinesFile.h"
#include "platform/player/Log.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::TestPlayer;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An empty dataDir means that there is no data folder. Without a second argument the settings are
// an empty object, which leaves analytics supported.
Environment environment(const std::string& dataDir, nlohmann::json settings = nlohmann::json::object()) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

// Starts a player with the given environment for as long as the object lives. Leaving its scope
// ends the run, which lets a test start a second run on the same folder.
struct Movie {
    TestPlayer player;
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) { player.start(); }
    AnalyticsService& service() { return player.runtime().service<AnalyticsService>(); }
};

using testing_support::LogCapture;

// Reads the file without help from the code under test. A line that is not complete JSON makes
// parse throw and fails the test; a missing file gives an empty result.
std::vector<nlohmann::json> fileLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    return lines;
}

}  // namespace

TEST(AnalyticsDesktop, EveryCallIsOneJsonLineKeptAcrossRuns) {
    TempDir dir;
    const std::int64_t before = JsonLinesFile::wallNowMs();
    {
        Movie movie(environment(dir.str()));
        ASSERT_TRUE(Firebase::isSupported());
        EXPECT_TRUE(Firebase::service().initialiseApp());
        EXPECT_TRUE(Firebase::service().analytics().setUserID("player-7"));
        // An empty screen class is left out of the line, so its params are expected to be an empty
        // object.
        EXPECT_TRUE(FirebaseAnalytics::service().setCurrentScreen("menu", ""));
        EXPECT_TRUE(FirebaseAnalytics::service().setCurrentScreen("mission", "MissionScreen"));
        // JSON has no way to write NaN or infinity as numbers, so these two parameters are
        // expected back as the strings "NaN" and "-Infinity".
        EXPECT_TRUE(Firebase::service().analytics().logEvent(EventObject{
            "shot",
            {{"distance", 320.5}, {"level", 3}, {"weapon", "m24"}, {"spread", kNaN}, {"range", -kInfinity}}}));
    }
    const std::int64_t after = JsonLinesFile::wallNowMs();

    const std::vector<nlohmann::json> lines = fileLines(dir.path() / "analytics.jsonl");
    // Four lines for four logging calls: initialiseApp leaves none of its own.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<nlohmann::json> expected = {
        {{"kind", "user"}, {"name", "player-7"}, {"params", nlohmann::json::object()}},
        {{"kind", "screen"}, {"name", "menu"}, {"params", nlohmann::json::object()}},
        {{"kind", "screen"}, {"name", "mission"}, {"params", {{"screenClass", "MissionScreen"}}}},
        {{"kind", "event"},
         {"name", "shot"},
         {"params", {{"distance", 320.5}, {"level", 3}, {"weapon", "m24"}, {"spread", "NaN"}, {"range", "-Infinity"}}}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        nlohmann::json line = lines[i];
        ASSERT_TRUE(line["t"].is_number_integer());
        // The time must fall between the two clock readings taken around the run; the bounds are
        // inclusive because calls can share a millisecond. It is then erased, as the rest of the
        // line can be compared exactly.
        EXPECT_GE(line["t"].get<std::int64_t>(), before);
        EXPECT_LE(line["t"].get<std::int64_t>(), after);
        line.erase("t");
        EXPECT_EQ(line, expected[i]);
    }
    // Parameters keep the order the game gave them.
    EXPECT_EQ(lines[3]["params"].begin().key(), "distance");

    // The next run appends to the same log.
    Movie next(environment(dir.str()));
    Firebase::service().initialiseApp();
    FirebaseAnalytics::service().logEvent(EventObject{"level_start", {}});
    // readAll covers the whole file, the four lines of the first run plus this one, while recent
    // holds only what this run wrote.
    const std::vector<nlohmann::json> all = next.service().desktop()->log().readAll();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0]["name"], "player-7");
    EXPECT_EQ(all[4]["name"], "level_start");
    EXPECT_EQ(next.service().desktop()->log().recent().size(), 1u);
}

TEST(AnalyticsDesktop, NamesTheServiceWouldDropAreRefused) {
    struct Case {
        std::string event;
        std::string param;
        bool accepted;
    };
    // Names of 1 to 40 characters pass and 41 fails. The refused ones are empty, start with a
    // digit or underscore, contain a space or hyphen, or begin with firebase_, google_ or ga_. One
    // bad parameter name is enough to refuse the whole event.
    const std::vector<Case> cases = {
        {"level_complete", "stars", true},
        {"a", "b9_x", true},
        {std::string(40, 'e'), std::string(40, 'p'), true},
        {"", "stars", false},
        {std::string(41, 'e'), "stars", false},
        {"9lives", "stars", false},
        {"_hidden", "stars", false},
        {"level complete", "stars", false},
        {"level-complete", "stars", false},
        {"firebase_login", "stars", false},
        {"google_x", "stars", false},
        {"ga_session", "stars", false},
        {"level_complete", "", false},
        {"level_complete", "star count", false},
        {"level_complete", "firebase_stars", false},
        {"level_complete", std::string(41, 'p'), false},
    };
    TempDir dir;
    Movie movie(environment(dir.str()));
    Firebase::service().initialiseApp();
    size_t written = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("event \"" + c.event + "\" param \"" + c.param + "\"");
        // A new capture for each case keeps the "dropped" message of an earlier case from counting
        // for this one.
        LogCapture log;
        EXPECT_EQ(FirebaseAnalytics::service().logEvent(EventObject{c.event, {{c.param, 1}}}), c.accepted);
        EXPECT_EQ(log.mentions("dropped"), !c.accepted);
        if (c.accepted) ++written;
        // The count grows to 3 over the accepted cases and has to stay there, so a refused event
        // leaves no partial line.
        EXPECT_EQ(movie.service().desktop()->log().readAll().size(), written);
    }
}

TEST(AnalyticsDesktop, TornLastLineIsClosedAndSkipped) {
    TempDir dir;
    {
        std::ofstream out(dir.path() / "analytics.jsonl");
        // The second record stops inside a string and has no newline, as if a run had ended in the
        // middle of a write.
        out << R"({"t":1,"kind":"event","name":"first","params":{}})" << "\n" << R"({"t":2,"kind":"ev)";
    }
    Movie movie(environment(dir.str()));
    Firebase::service().initialiseApp();
    LogCapture log;
    FirebaseAnalytics::service().logEvent(EventObject{"second", {}});
    FirebaseAnalytics::service().logEvent(EventObject{"third", {}});
    EXPECT_TRUE(log.mentions("torn"));

    std::vector<std::string> names;
    for (const nlohmann::json& line : movie.service().desktop()->log().readAll()) names.push_back(line["name"]);
    // Had the first new event been appended straight to the fragment, "second" would be lost with
    // it. The torn record itself is skipped, not reported as an entry.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(AnalyticsDesktop, SettingsAndDataFolderDecideWhatIsKept) {
    {
        // No data folder: the lines stay in memory.
        Movie movie(environment(""));
        EXPECT_TRUE(Firebase::isSupported());
        EXPECT_TRUE(Firebase::service().initialiseApp());
        EXPECT_TRUE(FirebaseAnalytics::service().logEvent(EventObject{"shot", {{"distance", 12}}}));
        const DesktopAnalytics& desktop = *movie.service().desktop();
        EXPECT_FALSE(desktop.log().onDisk());
        ASSERT_EQ(desktop.log().recent().size(), 1u);
        EXPECT_EQ(desktop.log().recent()[0]["params"]["distance"], 12);
    }
    {
        TempDir dir;
        // With support switched off in the settings the calls return false, and no file appears
        // although a data folder is available.
        Movie movie(environment(dir.str(), {{"analytics", {{"supported", false}}}}));
        EXPECT_FALSE(Firebase::isSupported());
        EXPECT_FALSE(Firebase::service().initialiseApp());
        EXPECT_FALSE(FirebaseAnalytics::service().setUserID("x"));
        EXPECT_FALSE(FirebaseAnalytics::service().logEvent(EventObject{"shot", {}}));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl"));
    }
}

TEST(AnalyticsDouble, RecordsWhatTheGameSentAndAnswersAsScripted) {
    TempDir dir;
    Movie movie(environment(dir.str()));
    auto fake = std::make_shared<AnalyticsDouble>();
    fake->supported = false;
    fake->initialiseResult = false;
    // Replaces the desktop backend, so desktop() returns null from here on and must not be
    // dereferenced.
    movie.service().setBackend(fake);
    EXPECT_EQ(movie.service().desktop(), nullptr);

    EXPECT_FALSE(Firebase::isSupported());
    EXPECT_FALSE(Firebase::service().initialiseApp());
    // The double records a call even when it answers false: userId is still "u1" at the end. The
    // false from initialiseApp does not block later calls either.
    fake->logResult = false;
    EXPECT_FALSE(FirebaseAnalytics::service().setUserID("u1"));
    fake->logResult = true;
    EXPECT_TRUE(FirebaseAnalytics::service().setCurrentScreen("menu"));
    EXPECT_TRUE(FirebaseAnalytics::service().setCurrentScreen("shop"));
    ValueObject params{{"item", "ammo"}, {"price", kNaN}};
    EXPECT_TRUE(FirebaseAnalytics::service().logEvent(EventObject{"buy", params}));
    // Changes the object after it was sent. The recorded event must still say "ammo", so it cannot
    // share its parameters with the caller.
    params.set("item", "changed later");
    FirebaseAnalytics::service().logEvent(EventObject{"quit", {}});

    EXPECT_EQ(fake->initialiseCalls, 1);
    EXPECT_EQ(fake->userId, "u1");
    EXPECT_EQ(fake->screens, (std::vector<std::string>{"menu", "shop"}));
    EXPECT_EQ(fake->eventNames(), (std::vector<std::string>{"buy", "quit"}));
    EXPECT_EQ(fake->events[0].params.get("item").asString(), "ammo");
    // The value stays a real NaN here because nothing is turned into JSON. It needs isnan, as NaN
    // never compares equal to itself.
    EXPECT_TRUE(std::isnan(fake->events[0].params.get("price").asNumber()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl"));
}

/*
 * Checks the leaderboard through GameCenter, with the desktop backend that stores scores in
 * leaderboard.json and with a scripted double. A request returns without an answer, and its result
 * arrives as an event when a later frame runs, so tests call first, see that no event has come,
 * and then advance a frame. Movie writes each event down as one line of text, which makes the
 * order of results easy to compare. A second Movie over the same folder stands for the next
 * launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/Listener.h"
#include "platform/ext/leaderboard/DesktopLeaderboard.h"
#include "platform/ext/leaderboard/GameCenter.h"
#include "platform/ext/leaderboard/GameCenterErrorEvent.h"
#include "platform/ext/leaderboard/GameCenterEvent.h"
#include "platform/ext/leaderboard/LeaderboardDouble.h"
#include "platform/ext/leaderboard/LeaderboardService.h"
#include "platform/player/Log.h"
#include "platform/value/NumberFormat.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::TestPlayer;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

std::int64_t wallNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// Short names for the event types, used both to register listeners and to begin expected lines.
// They are bare pointers, so adding a literal to one needs a std::string around it first.
constexpr const char* kAuthOk = GameCenterEvent::AUTH_SUCCEEDED;
constexpr const char* kAuthFailed = GameCenterErrorEvent::AUTH_FAILED;
constexpr const char* kReportOk = GameCenterEvent::SCORE_REPORT_SUCCEEDED;
constexpr const char* kReportFailed = GameCenterErrorEvent::SCORE_REPORT_FAILED;

// An empty dataDir gives a board without a file, whose scores last only as long as the movie.
Environment environment(const std::string& dataDir, nlohmann::json settings = nlohmann::json::object()) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

// One line per leaderboard event: its type, then category and score, or the failure message.
std::string describe(Event& e) {
    std::string line = e.type();
    // A sign-in event has no category, so its line is the type alone. A score of 1250 adds "
    // topscore 1250", with the number written by the platform's own formatter.
    if (auto* ok = dynamic_cast<GameCenterEvent*>(&e); ok && !ok->category.empty())
        line += " " + ok->category + " " + NumberFormat::toString(ok->score);
    if (auto* failed = dynamic_cast<GameCenterErrorEvent*>(&e)) line += ": " + failed->message;
    return line;
}

// A movie whose leaderboard events are written down as they arrive.
struct Movie {
    TestPlayer player;
    Lines events;
    // The player has to be running before GameCenter is created. The listeners hold this, so a
    // Movie must stay where it was built and not be copied or moved.
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) {
        player.start();
        GameCenter& gc = GameCenter::create(nullptr);
        for (const char* type : {kAuthOk, kAuthFailed, kReportOk, kReportFailed})
            gc.addEventListener(type, Listener([this](Event& e) { events.push_back(describe(e)); }));
    }
    LeaderboardService& service() { return player.runtime().service<LeaderboardService>(); }
    // The events of the next frame.
    Lines nextFrame() {
        // Clearing first drops lines noted since the last frame, so the result holds just what
        // this frame delivered. A test that advances the player directly keeps its earlier lines.
        events.clear();
        player.advanceFrames(1);
        return events;
    }
};

using testing_support::LogCapture;

// Only the fixed start of the name is compared, because the part after "damaged-" is not known to
// the tests.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& dir, const std::string& name) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(name + ".damaged-")) found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(LeaderboardDesktop, ResultsArriveInALaterFrameNeverInsideTheCall) {
    TempDir dir;
    Movie movie(environment(dir.str()));
    GameCenter& gc = GameCenter::gameCenter();
    ASSERT_TRUE(GameCenter::isSupported());
    ASSERT_TRUE(gc.isGameCenterAvailable());

    // Reporting from inside the sign-in handler: that result waits for the frame after.
    gc.addEventListener(kAuthOk, Listener([&](Event&) {
                            // Movie registered its own listener first, so the sign-in line is
                            // noted before "reported". The report made here misses the frame being
                            // delivered and is answered in the next.
                            gc.reportScoreForCategory(1250, GameCenter::topscoreId());
                            movie.events.push_back("reported");
                        }));
    gc.authenticateLocalUser();
    EXPECT_TRUE(movie.events.empty());
    EXPECT_EQ(movie.nextFrame(), (Lines{kAuthOk, "reported"}));
    EXPECT_EQ(movie.nextFrame(), (Lines{std::string(kReportOk) + " topscore 1250"}));
    // A third frame with nothing in it shows that each result is delivered once.
    EXPECT_EQ(movie.nextFrame(), Lines{});
}

TEST(LeaderboardDesktop, BestAndLastTwentyScoresPerCategoryAreKeptAcrossRuns) {
    TempDir dir;
    const std::int64_t before = wallNowMs();
    {
        Movie movie(environment(dir.str()));
        GameCenter& gc = GameCenter::gameCenter();
        gc.authenticateLocalUser();
        // The best score goes in first so that later ones push it out of the recent list. Of 25
        // topscore reports the last twenty stay, 500 to 2400; 5000 and 100 to 400 drop out.
        gc.reportScoreForCategory(5000, "topscore");
        for (int i = 1; i <= 24; ++i) gc.reportScoreForCategory(i * 100, "topscore");
        // A fraction shows that scores are not rounded when saved, and a second category that the
        // two are kept apart.
        gc.reportScoreForCategory(7.5, "weekly", 42);
        // One frame delivers the answers to all the requests made before it, so the line for 2400
        // is already there, once.
        movie.player.advanceFrames(1);
        EXPECT_EQ(std::count(movie.events.begin(), movie.events.end(), std::string(kReportOk) + " topscore 2400"), 1);
    }
    const std::int64_t after = wallNowMs();

    Movie movie(environment(dir.str()));
    DesktopLeaderboard& board = *movie.service().desktop();
    // Scores are kept across runs but the sign-in is not; each launch has to authenticate again.
    EXPECT_FALSE(board.authenticated());
    ASSERT_TRUE(board.best("topscore"));
    EXPECT_EQ(board.best("topscore")->score, 5000);
    EXPECT_EQ(board.best("weekly")->score, 7.5);
    EXPECT_FALSE(board.best("monthly"));
    const std::vector<DesktopLeaderboard::Entry> recent = board.recent("topscore");
    ASSERT_EQ(recent.size(), DesktopLeaderboard::kRecent);
    // The recent list runs from oldest to newest.
    EXPECT_EQ(recent.front().score, 500);
    EXPECT_EQ(recent.back().score, 2400);
    // The times lie within the first run, so they were read from the file and not set while
    // loading.
    for (const auto& entry : recent) {
        EXPECT_GE(entry.timeMs, before);
        EXPECT_LE(entry.timeMs, after);
    }

    // The board shows the best score too, though it left the recent list.
    EXPECT_FALSE(board.shownBoard());
    // Nobody has signed in during this run, yet the board can be shown.
    GameCenter::gameCenter().showLeaderboardForCategory("topscore");
    const auto shown = board.shownBoard();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->category, "topscore");
    // The best score is no longer among the twenty recent ones, so it is added as entry 21. The
    // board is sorted from highest to lowest, the reverse of the recent list here.
    ASSERT_EQ(shown->entries.size(), DesktopLeaderboard::kRecent + 1);
    EXPECT_EQ(shown->entries[0].score, 5000);
    EXPECT_EQ(shown->entries[1].score, 2400);
    EXPECT_EQ(shown->entries.back().score, 500);
    EXPECT_TRUE(std::is_sorted(shown->entries.begin(), shown->entries.end(),
                               [](const auto& a, const auto& b) { return a.score > b.score; }));
    board.dismiss();
    EXPECT_FALSE(board.shownBoard());
}

TEST(LeaderboardDesktop, RefusedRequestsFailInALaterFrameAndStoreNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        nlohmann::json settings;
        bool signIn;
        double score;
        std::string category;
        bool available;
        Lines events;
    };
    const std::string unavailable = ": the leaderboard service is not available";
    // An empty pair of braces for the settings gives a null JSON value, which the loop swaps for
    // an empty object before it builds the environment.
    const std::vector<Case> cases = {
        {"restricted", {{"leaderboard", {{"restricted", true}}}}, true, 10, "topscore", false,
         {kAuthFailed + unavailable, kReportFailed + unavailable}},
        {"unsupported", {{"leaderboard", {{"supported", false}}}}, true, 10, "topscore", false,
         {kAuthFailed + unavailable, kReportFailed + unavailable}},
        {"not signed in", {}, false, 10, "topscore", true,
         {std::string(kReportFailed) + ": the local player is not signed in"}},
        {"score not a number", {}, true, nan, "topscore", true,
         {kAuthOk, std::string(kReportFailed) + ": the score is not a finite number"}},
        {"infinite score", {}, true, std::numeric_limits<double>::infinity(), "topscore", true,
         {kAuthOk, std::string(kReportFailed) + ": the score is not a finite number"}},
        {"no category", {}, true, 10, "", true, {kAuthOk, std::string(kReportFailed) + ": no category"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Movie movie(environment(dir.str(), c.settings.is_null() ? nlohmann::json::object() : c.settings));
        GameCenter& gc = GameCenter::gameCenter();
        EXPECT_EQ(gc.isGameCenterAvailable(), c.available);
        if (c.signIn) gc.authenticateLocalUser();
        gc.reportScoreForCategory(c.score, c.category);
        // Showing the board depends on the service being available and on nothing else: it works
        // without a sign-in, as the last check of the loop expects.
        gc.showLeaderboardForCategory("topscore");
        EXPECT_TRUE(movie.events.empty());
        // Sign-in and score are answered in the same frame, in the order they were asked.
        EXPECT_EQ(movie.nextFrame(), c.events);
        // Even a sign-in that succeeds writes no file, so only an accepted score would create one.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "leaderboard.json"));
        EXPECT_EQ(movie.service().desktop()->shownBoard().has_value(), c.available);
    }
}

TEST(LeaderboardDesktop, DamagedFileIsMovedAsideAndTheBoardStartsEmpty) {
    // The texts range from no JSON at all to valid JSON of the wrong shape: a wrong version,
    // missing categories, a score given as text, an entry without a time. In the last one the best
    // score is well formed, and the whole file is still refused.
    const std::vector<std::string> damaged = {
        "",
        "{\"version\":1,\"categories\":{",
        "[1,2,3]",
        R"({"version":2,"categories":{}})",
        R"({"version":1})",
        R"({"version":1,"categories":{"topscore":{"best":{"score":10,"time":1}}}})",
        R"({"version":1,"categories":{"topscore":{"best":{"score":"10","time":1},"recent":[]}}})",
        R"({"version":1,"categories":{"topscore":{"best":{"score":10,"time":1},"recent":[{"score":5}]}}})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempDir dir;
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the movie starts.
        std::ofstream(dir.path() / "leaderboard.json", std::ios::binary) << text;
        // The capture has to exist before the movie, or a message logged during the start would be
        // missed.
        LogCapture log;
        Movie movie(environment(dir.str()));
        DesktopLeaderboard& board = *movie.service().desktop();
        EXPECT_FALSE(board.best("topscore"));
        EXPECT_NE(log.text().find("damaged"), std::string::npos);
        const auto aside = setAside(dir.path(), "leaderboard.json");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing_support::readFile(aside[0]), text);

        // The next score starts a fresh file.
        GameCenter::gameCenter().authenticateLocalUser();
        GameCenter::gameCenter().reportScoreForCategory(300, "topscore");
        // No frame has run since the report: the score is saved inside the call and only its event
        // waits.
        const nlohmann::json saved = nlohmann::json::parse(testing_support::readFile(dir.path() / "leaderboard.json"));
        EXPECT_EQ(saved["categories"]["topscore"]["best"]["score"], 300);
        // Saving the new file must leave the one set aside as it was.
        EXPECT_EQ(testing_support::readFile(aside[0]), text);
    }
}

TEST(LeaderboardDesktop, WithoutDataFolderScoresLastTheRun) {
    Movie movie(environment(""));
    GameCenter::gameCenter().authenticateLocalUser();
    GameCenter::gameCenter().reportScoreForCategory(90, "topscore");
    EXPECT_EQ(movie.nextFrame(), (Lines{kAuthOk, std::string(kReportOk) + " topscore 90"}));
    EXPECT_EQ(movie.service().desktop()->best("topscore")->score, 90);
}

TEST(LeaderboardDouble, AnswersAsScriptedInALaterFrameAndRecordsCalls) {
    // The settings choose what topscoreId() returns, and that value then appears as the category
    // in the events and records.
    Movie movie(environment("", {{"leaderboard", {{"topscoreId", "grp.longshot.top"}}}}));
    auto fake = std::make_shared<LeaderboardDouble>();
    // A text in authError or reportError makes that request fail with it as the message; an empty
    // one lets the request succeed.
    fake->authError = "player cancelled";
    // This only sets the answer to the availability question. It stays false to the end, while
    // later sign-ins and reports still succeed.
    fake->available = false;
    movie.service().setBackend(fake);
    EXPECT_EQ(movie.service().desktop(), nullptr);
    GameCenter& gc = GameCenter::gameCenter();
    EXPECT_FALSE(gc.isGameCenterAvailable());

    gc.authenticateLocalUser(true);
    EXPECT_TRUE(movie.events.empty());
    EXPECT_EQ(movie.nextFrame(), (Lines{std::string(kAuthFailed) + ": player cancelled"}));

    fake->authError.clear();
    fake->reportError = "network down";
    gc.authenticateLocalUser();
    gc.reportScoreForCategory(880, GameCenter::topscoreId(), 7);
    EXPECT_EQ(movie.nextFrame(), (Lines{kAuthOk, std::string(kReportFailed) + ": network down"}));
    fake->reportError.clear();
    gc.reportScoreForCategory(990, GameCenter::topscoreId());
    gc.showLeaderboardForCategory(GameCenter::topscoreId());
    EXPECT_EQ(movie.nextFrame(), (Lines{std::string(kReportOk) + " grp.longshot.top 990"}));

    // The availability query is not recorded, and passing true to the sign-in shows up as
    // "deferred".
    EXPECT_EQ(fake->calls, (Lines{"authenticate deferred", "authenticate", "report", "report", "show"}));
    // The report that failed is recorded as well, so the list holds what was asked and not what
    // was accepted.
    ASSERT_EQ(fake->reports.size(), 2u);
    EXPECT_EQ(fake->reports[0].score, 880);
    EXPECT_EQ(fake->reports[0].category, "grp.longshot.top");
    EXPECT_EQ(fake->reports[0].context, 7u);
    EXPECT_EQ(fake->shown, Lines{"grp.longshot.top"});
}

TEST(LeaderboardDouble, ABackendFollowsTheMovieItIsIn) {
    auto fake = std::make_shared<LeaderboardDouble>();
    {
        Movie movie(environment(""));
        movie.service().setBackend(fake);
    }
    {
        // Its movie ended: results have nowhere to go.
        LogCapture log;
        // The test's own shared pointer keeps the double alive after its movie. With no movie to
        // deliver to, the result is dropped and logged, not held back.
        fake->authenticate(false);
        EXPECT_NE(log.text().find("dropped"), std::string::npos);
    }
    Movie next(environment(""));
    next.service().setBackend(fake);
    fake->authenticate(false);
    // Just one event arrives, for the call made after the move; the dropped result does not turn
    // up late.
    EXPECT_EQ(next.nextFrame(), Lines{kAuthOk});
}

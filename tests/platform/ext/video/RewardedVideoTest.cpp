/*
 * Plays rewarded videos through the public video interface in a test player, against the desktop
 * backend first and a scripted double after that. Theatre starts a player, listens for each event
 * type in the list and turns what it hears into text lines. Calls on the video object only queue
 * their events, and the lines appear once the player's clock moves. A test therefore makes its
 * calls, advances the time and compares the lines it gets back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/video/DataEvent.h"
#include "platform/ext/video/DesktopRewardedVideo.h"
#include "platform/ext/video/IronSource.h"
#include "platform/ext/video/RewardedVideoDouble.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/player/Log.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";
// In the order the game registers them.
const std::vector<const char*> kEventTypes = {
    IronSource::AD_OPENED, IronSource::AD_CLOSED,   IronSource::AVAILABILITY_CHANGED, IronSource::AD_STARTED,
    IronSource::AD_ENDED,  IronSource::AD_REWARDED, IronSource::AD_SHOW_FAILED,       IronSource::AD_CLICKED,
};
const Lines kOpening = {"onRewardedVideoAdOpened", "onRewardedVideoAdStarted"};
const Lines kReward = {"onRewardedVideoAdEnded", "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"};

Environment environment(nlohmann::json settings = nlohmann::json::object(), std::string manufacturer = "iOS") {
    Environment env;
    env.settings = std::make_shared<Settings>(std::move(settings));
    env.manufacturer = std::move(manufacturer);
    return env;
}

// A movie whose video events are written down as "type data".
struct Theatre {
    testing_support::TestPlayer player;
    Lines events;
    std::string lastData;

    // The player is started before its services are touched. A null backend leaves the one the
    // service already has, and the tests that use desktop() rely on that. The listeners capture
    // this, so a Theatre must stay where it was built while events may still arrive.
    explicit Theatre(Environment env = environment(), std::shared_ptr<RewardedVideoBackend> backend = nullptr)
        : player(kMovie, nullptr, "MainTimeline", 1, std::move(env)) {
        player.start();
        if (backend) player.runtime().service<VideoServices>().setBackend(std::move(backend));
        for (const char* type : kEventTypes)
            video().addEventListener(type, Listener([this](Event& e) {
                auto& data = dynamic_cast<DataEvent&>(e);
                lastData = data.data;
                // Short data becomes part of the line, as in "onRewardedVideoAvailabilityChanged
                // true". Empty data and data starting with a brace leave the type alone, so lines
                // can be compared without the JSON text, which lastData still holds.
                events.push_back(data.data.empty() || data.data[0] == '{' ? e.type() : e.type() + " " + data.data);
            }));
    }
    IronSource& video() { return IronSource::instance(); }
    DesktopRewardedVideo& desktop() { return *player.runtime().service<VideoServices>().desktop(); }
    void initAll(const std::string& key = "0badcafe") {
        for (const char* unit : {IronSource::REWARDED_VIDEO, IronSource::INTERSTITIAL, IronSource::OFFERWALL,
                                 IronSource::BANNER})
            video().init(key, {unit});
    }
    // A moved-from vector has no promised contents, so it is cleared before the next events are
    // added.
    Lines take() {
        Lines out = std::move(events);
        events.clear();
        return out;
    }
    Lines advance(double ms) {
        player.advanceMs(ms);
        return take();
    }
};

Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using testing_support::LogCapture;

TEST(RewardedVideoDesktop, WatchedToTheEndAfterFiveSecondsRewards) {
    Theatre t;
    EXPECT_FALSE(t.video().isRewardedVideoAvailable());
    t.initAll();
    EXPECT_TRUE(t.events.empty());
    EXPECT_EQ(t.advance(20), Lines{"onRewardedVideoAvailabilityChanged true"}) << "one change, other units ignored";
    EXPECT_TRUE(t.video().isRewardedVideoAvailable());

    t.video().showRewardedVideo();
    EXPECT_TRUE(t.events.empty());
    EXPECT_TRUE(t.desktop().playing());
    // The frame that reports the opening also counts towards the five seconds: 5000 - 20 = 4980.
    // After 4960 ms more, 20 ms are left, and the next frame brings them to 0 and gives the reward
    // lines.
    EXPECT_EQ(t.advance(20), kOpening);
    EXPECT_EQ(t.desktop().remainingMs(), 4980);
    EXPECT_EQ(t.advance(4960), Lines{});
    EXPECT_EQ(t.desktop().remainingMs(), 20);
    EXPECT_EQ(t.advance(20), kReward);
    EXPECT_FALSE(t.desktop().playing());
    EXPECT_EQ(t.desktop().remainingMs(), 0);
}

TEST(RewardedVideoDesktop, PauseFreezesTheVideoAndResumeContinuesIt) {
    Theatre t;
    t.initAll();
    t.advance(20);
    t.video().showRewardedVideo();
    EXPECT_EQ(t.advance(2000), kOpening);
    t.video().onPause();
    EXPECT_TRUE(t.desktop().paused());
    // With 2000 ms played, 3000 remain, and the minute spent paused takes nothing off. Then 2980
    // ms end just short of the finish and the last 20 ms reach it.
    EXPECT_EQ(t.advance(60000), Lines{});
    EXPECT_EQ(t.desktop().remainingMs(), 3000);
    t.video().onResume();
    EXPECT_EQ(t.advance(2980), Lines{});
    EXPECT_EQ(t.advance(20), kReward);
}

TEST(RewardedVideoDesktop, ClosedEarlyGivesNoReward) {
    Theatre t;
    t.initAll();
    t.advance(20);
    t.video().showRewardedVideo();
    t.advance(1000);
    // closeEarly answers at once whether there was a video to close, but its event waits for the
    // next frame. The 10 seconds that follow exceed the 4 seconds left, so a video that ran on
    // would show up as reward lines.
    EXPECT_TRUE(t.desktop().closeEarly());
    EXPECT_TRUE(t.events.empty());
    EXPECT_EQ(t.advance(10000), Lines{"onRewardedVideoAdClosed"});
    EXPECT_FALSE(t.desktop().closeEarly());
}

TEST(RewardedVideoDesktop, ShowFailsWhenNoAdCanPlay) {
    struct Case {
        const char* what;
        nlohmann::json settings;
        bool init;
        bool alreadyPlaying;
        Lines before;  // events up to the failing show
    };
    // Each case sets up one reason to refuse: no init, no ad in the settings, or a video already
    // running. In the last one init and the first show share a frame, so availability is reported
    // ahead of the two opening lines.
    const std::vector<Case> cases = {
        {"not initialised", nlohmann::json::object(), false, false, {}},
        {"no ad", {{"video", {{"available", false}}}}, true, false, {"onRewardedVideoAvailabilityChanged false"}},
        {"already playing", nlohmann::json::object(), true, true,
         concat({"onRewardedVideoAvailabilityChanged true"}, kOpening)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Theatre t(environment(c.settings));
        if (c.init) t.initAll();
        if (c.alreadyPlaying) t.video().showRewardedVideo();
        EXPECT_EQ(t.advance(20), c.before);
        t.video().showRewardedVideo();
        EXPECT_TRUE(t.events.empty());
        EXPECT_EQ(t.advance(20), Lines{"onRewardedVideoAdShowFailed"});
        const auto failure = nlohmann::json::parse(t.lastData);
        EXPECT_EQ(failure["error_code"], 509);
        EXPECT_FALSE(failure["error_description"].get<std::string>().empty());
        EXPECT_EQ(t.desktop().playing(), c.alreadyPlaying) << "a failed show leaves the playing video alone";
    }
}

TEST(RewardedVideoDesktop, AppKeyComesPerPlatformAndIsNeverLogged) {
    const nlohmann::json keys = {{"video", {{"appKeyIos", "1a2b3c4d"}, {"appKeyAndroid", "5e6f7a8b"}}}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"iOS", "1a2b3c4d"}, {"Android", "5e6f7a8b"}, {"Adobe Windows", "1a2b3c4d"}};
    // A manufacturer that is neither iOS nor Android gets the iOS key, as the third case shows.
    for (const auto& [manufacturer, key] : cases) {
        SCOPED_TRACE(manufacturer);
        LogCapture log;
        Theatre t(environment(keys, manufacturer));
        EXPECT_EQ(IronSource::configuredAppKey(), key);
        t.initAll(IronSource::configuredAppKey());
        t.video().validateIntegration();
        t.advance(20);
        EXPECT_FALSE(log.mentions(key));
        EXPECT_FALSE(log.mentions("app key")) << "a key was given";
    }
    LogCapture log;
    Theatre t;
    t.initAll("");
    EXPECT_TRUE(log.mentions("without an app key"));
}

TEST(RewardedVideoDouble, ShowsPlayTheirScriptInTheNextFrame) {
    using Show = RewardedVideoDouble::Show;
    struct Case {
        std::optional<Show> show;
        Lines events;
    };
    // The double plays a whole show in one frame, with no five-second wait. With an empty script
    // the call is still recorded but gives no events.
    const std::vector<Case> cases = {
        {Show::Rewarded, concat(kOpening, kReward)},
        {Show::ClosedWithoutReward, concat(kOpening, {"onRewardedVideoAdClosed"})},
        {Show::Failed, {"onRewardedVideoAdShowFailed"}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events.size());
        auto video = std::make_shared<RewardedVideoDouble>();
        if (c.show) video->script.shows.push_back(*c.show);
        video->script.failure = R"({"error_description":"scripted","error_code":520})";
        Theatre t(environment(), video);
        t.video().showRewardedVideo();
        EXPECT_TRUE(t.events.empty());
        EXPECT_EQ(t.advance(20), c.events);
        if (c.show == Show::Failed) {
            EXPECT_EQ(t.lastData, video->script.failure);
        }
        EXPECT_EQ(video->calls(), Lines{"showRewardedVideo()"});
    }
}

TEST(RewardedVideoDouble, AvailabilityIsScriptedAndCallsAreRecorded) {
    auto video = std::make_shared<RewardedVideoDouble>();
    Theatre t(environment(), video);
    video->setAvailable(false);
    EXPECT_FALSE(t.video().isRewardedVideoAvailable());
    // The query sees the new value at once, but no change event goes out before init. Once init
    // has run, the next frame reports false first, then true and the click, in the order of the
    // calls.
    EXPECT_EQ(t.advance(20), Lines{}) << "no change reported before init";
    t.initAll("0badcafe");
    t.video().validateIntegration();
    t.video().onPause();
    t.video().onResume();
    video->setAvailable(true);
    video->emit(IronSource::AD_CLICKED);
    EXPECT_TRUE(t.events.empty());
    EXPECT_EQ(t.advance(20), (Lines{"onRewardedVideoAvailabilityChanged false",
                                    "onRewardedVideoAvailabilityChanged true", "onRewardedVideoAdClicked"}));
    EXPECT_TRUE(t.video().isRewardedVideoAvailable());
    EXPECT_EQ(video->appKey(), "0badcafe");
    // The two availability queries leave no entry here, and neither do setAvailable and emit,
    // which belong to the test side.
    EXPECT_EQ(video->calls(), (Lines{"init(rewardedVideo)", "init(interstitial)", "init(offerwall)", "init(banner)",
                                     "validateIntegration()", "onPause()", "onResume()"}));
}

}  // namespace

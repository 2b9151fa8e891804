// The rewarded-video wrapper on the desktop video through the real movie:
// one reward per watched view, none for a view that ends early or fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/IronSourceHandler.h"
#include "core/MainTimeline.h"
#include "platform/ext/video/DataEvent.h"
#include "platform/ext/video/DesktopRewardedVideo.h"
#include "platform/ext/video/IronSource.h"
#include "platform/ext/video/RewardedVideoDouble.h"
#include "platform/ext/video/VideoServices.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::IronSourceHandler;
using testing_support::GameTestPlayer;

// A game run to its hub, with the handler the movie itself holds and a count of the rewards heard.
// The video pointer is borrowed from the movie, so it is good only while player lives.
struct VideoGame {
    GameTestPlayer player{phone()};
    IronSourceHandler* video = nullptr;
    int rewards = 0;

    VideoGame() {
        player.runToHub();
        video = player.main().ironSource.get();
    }
    static GameTestPlayer::Options phone() {
        GameTestPlayer::Options options;
        options.platform = "iOS";
        return options;
    }
    // The listener counts into this object, so the fixture must stay in place while it is
    // attached. A paid view keeps the listener; a closed or failed one drops it, and then a test
    // must call this again.
    void listen() {
        video->addEventListener(IronSourceHandler::VIDEO_AD_REWARDED,
                                platform::Listener([this](platform::Event&) { ++rewards; }));
    }
    platform::DesktopRewardedVideo& desktop() {
        return *player.runtime().service<platform::VideoServices>().desktop();
    }
};

}  // namespace

TEST(RewardedVideoWrapper, AViewWatchedToItsEndRewardsOnceAfterFiveSeconds) {
    VideoGame g;
    ASSERT_TRUE(g.video && g.video->isRewardedVideoAvailable());
    g.listen();
    g.video->showRewardedVideo();
    // The two steps bracket the five seconds: nothing is paid at 4900 ms, and the reward is there
    // at 5100 ms.
    g.player.advanceMs(4900);
    EXPECT_EQ(g.rewards, 0);
    g.player.advanceMs(200);
    EXPECT_EQ(g.rewards, 1);

    // A notice with no view running pays nothing.
    platform::DataEvent notice(platform::IronSource::AD_REWARDED);
    g.video->onRewardedVideoAdRewarded(notice);
    EXPECT_EQ(g.rewards, 1);

    // A second notice in the same view pays nothing either.
    g.video->showRewardedVideo();
    // The notice sent by hand at 1000 ms takes this view's reward. Another 4200 ms brings the view
    // to 5200 ms, past its own end, and the count must still be 2.
    g.player.advanceMs(1000);
    g.video->onRewardedVideoAdRewarded(notice);
    EXPECT_EQ(g.rewards, 2);
    g.player.advanceMs(4200);
    EXPECT_FALSE(g.desktop().playing());
    EXPECT_EQ(g.rewards, 2);
}

TEST(RewardedVideoWrapper, PauseAndResumeKeepTheTimeLeft) {
    VideoGame g;
    g.listen();
    g.video->showRewardedVideo();
    g.player.advanceMs(3000);
    g.player.deactivate();
    // The ten seconds in the background do not count. The view has played 3000 ms before them,
    // reaches 4900 ms after the next 1900, and ends within the last 200.
    g.player.advanceMs(10000);
    EXPECT_EQ(g.rewards, 0);
    g.player.activate();
    g.player.advanceMs(1900);
    EXPECT_EQ(g.rewards, 0);
    g.player.advanceMs(200);
    EXPECT_EQ(g.rewards, 1);
}

TEST(RewardedVideoWrapper, AViewClosedEarlyRewardsNothingAndDropsItsListeners) {
    VideoGame g;
    g.listen();
    g.video->showRewardedVideo();
    g.player.advanceMs(2000);
    ASSERT_TRUE(g.desktop().closeEarly());
    g.player.advanceFrames(2);
    EXPECT_EQ(g.rewards, 0);
    EXPECT_FALSE(g.video->hasEventListener(IronSourceHandler::VIDEO_AD_REWARDED));

    // The next view pays only who listens for it.
    g.video->showRewardedVideo();
    // This view runs to its end, but the early close took the listener away, so the count stays 0.
    g.player.advanceMs(5200);
    EXPECT_EQ(g.rewards, 0);
    g.listen();
    g.video->showRewardedVideo();
    g.player.advanceMs(5200);
    EXPECT_EQ(g.rewards, 1);
}

TEST(RewardedVideoWrapper, AFailedShowRewardsNothingAndDropsItsListeners) {
    GameTestPlayer player;
    auto backend = std::make_shared<platform::RewardedVideoDouble>();
    // The double goes in before launch, so the game starts up on it and not on the desktop video.
    player.runtime().service<platform::VideoServices>().setBackend(backend);
    player.launch();
    IronSourceHandler handler;
    handler.init("1a2b3c4d");
    int rewards = 0;
    handler.addEventListener(IronSourceHandler::VIDEO_AD_REWARDED,
                             platform::Listener([&](platform::Event&) { ++rewards; }));
    backend->script.shows = {platform::RewardedVideoDouble::Show::Failed};
    handler.showRewardedVideo();
    player.advanceFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(handler.hasEventListener(IronSourceHandler::VIDEO_AD_REWARDED));
}

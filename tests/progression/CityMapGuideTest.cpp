// The city-map guide a new player sees after the first mission: from the
// hub's city-map button to the first dealer on the map.
#include <gtest/gtest.h>

#include <string>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "shell/tutorials/anim_tutorialGuide1_98.h"
#include "support/GameTestPlayer.h"
#include "support/Screenshot.h"

namespace {

using longshot::anim_tutorialGuide1_98;
using longshot::MainTimeline;
using testing_support::GameTestPlayer;

constexpr double kCityButtonX = 238, kCityButtonY = 480;

struct GuidedHub {
    GameTestPlayer player;
    MainTimeline& m;
    explicit GuidedHub(const std::string& device = "*")
        : player(options(device)), m((player.runToHub(), player.main())) {
        // A player back from the first mission, the map not yet visited.
        m.skipTutorialsAndCutscenes = false;
        m.tutorialGuides.set("firstMission", true);
        for (const platform::Value& cutscene : m.cutscenes_mainStory.asArray()) cutscene.set("alreadyPlayed", true);
        enterHubFromAfar();
    }
    static GameTestPlayer::Options options(const std::string& device) {
        GameTestPlayer::Options o;
        o.device = device;
        return o;
    }
    // A hub entry from outside the hub's frames (as after a result screen).
    void enterHubFromAfar() {
        m.gotoAndStop(1, "Results");
        player.advanceFrames(1);
        m.goHome(*std::make_unique<platform::Event>("click"));
        player.advanceFrames(2);
    }
    anim_tutorialGuide1_98* guide() {
        if (!m.screen_tutorial) return nullptr;
        for (int i = 0; i < m.screen_tutorial->numChildren(); ++i)
            if (auto* g = dynamic_cast<anim_tutorialGuide1_98*>(m.screen_tutorial->getChildAt(i))) return g;
        return nullptr;
    }
    // Plays until the guide stops (at most 12 s).
    int playToGuideStop() {
        for (int i = 0; i < 600 && guide() && guide()->isPlaying(); ++i) player.advanceFrames(1);
        return guide() ? guide()->currentFrame() : 0;
    }
    bool visited() { return m.tutorialGuides.get("firstCityMapVisit").toBoolean(); }
};

TEST(CityMapGuide, WaitsForTheCityMapButtonOnEachLayout) {
    struct Case {
        const char* device;
        int stopsAt;
    };
    for (const Case c : {Case{"*", 416}, Case{"iPhoneX", 426}}) {
        GuidedHub hub(c.device);
        ASSERT_EQ(hub.m.screen_tutorial->currentFrameLabel(), "firstCityMapVisit");
        ASSERT_TRUE(hub.guide());
        EXPECT_FALSE(hub.guide()->mouseEnabled);
        EXPECT_FALSE(hub.guide()->mouseChildren);
        EXPECT_EQ(hub.playToGuideStop(), c.stopsAt) << c.device;
        EXPECT_EQ(hub.m.currentFrameInTimeline(), 43);
    }
}

TEST(CityMapGuide, LeadsFromTheHubToTheFirstDealerAndRests) {
    GuidedHub hub;
    // A press before the guide waits for it does not advance it.
    hub.player.advanceFrames(100);
    hub.player.mouseDown(kCityButtonX, kCityButtonY);
    hub.player.mouseUp(5, 600);
    hub.player.advanceFrames(1);
    EXPECT_EQ(hub.m.currentFrameInTimeline(), 43);
    EXPECT_LT(hub.guide()->currentFrame(), 150);

    ASSERT_EQ(hub.playToGuideStop(), 416);
    // Art over the hub takes no press: the button under it gets it.
    hub.player.tap("root.btn_citymap");
    hub.player.advanceFrames(1);
    EXPECT_EQ(hub.m.currentFrameLabel(), "worldMap");
    ASSERT_TRUE(hub.guide());
    EXPECT_GE(hub.guide()->currentFrame(), 427);
    EXPECT_EQ(hub.playToGuideStop(), 440);
    EXPECT_FALSE(hub.visited());

    hub.player.tap("root.dealer1_btn");
    EXPECT_TRUE(hub.visited());
    hub.player.advanceFrames(30);
    EXPECT_EQ(hub.m.dealerID, 0);
    EXPECT_EQ(hub.m.missionInfo->currentFrame(), 1);
    EXPECT_EQ(hub.playToGuideStop(), 485);
    // At rest nothing of it covers the map.
    EXPECT_DOUBLE_EQ(hub.guide()->tut_fade->alpha(), 0);
    EXPECT_DOUBLE_EQ(hub.guide()->anim_holder->alpha(), 0);
    EXPECT_EQ(hub.guide()->watchCount(), 0u);
}

TEST(CityMapGuide, LeavingTheMapBeforeTheDealerStartsItAgainAtTheNextHubEntry) {
    GuidedHub hub;
    ASSERT_EQ(hub.playToGuideStop(), 416);
    hub.player.tap("root.btn_citymap");
    ASSERT_EQ(hub.playToGuideStop(), 440);
    hub.player.tap("root.btn_safehouse");
    hub.player.advanceFrames(2);
    EXPECT_EQ(hub.m.currentFrameLabel(), "safehouse");
    EXPECT_FALSE(hub.visited());

    hub.enterHubFromAfar();
    ASSERT_TRUE(hub.guide());
    EXPECT_LT(hub.guide()->currentFrame(), 10);
    EXPECT_EQ(hub.playToGuideStop(), 416);
}

TEST(CityMapGuide, AMapAlreadyShownTakesItToTheFirstDealerAndALateCallDoesNothing) {
    GuidedHub hub;
    anim_tutorialGuide1_98* guide = hub.guide();
    ASSERT_TRUE(guide);
    // The map is shown before the guide points at the hub's button: it
    // points at the first dealer at once and waits for him.
    hub.m.gotoAndStop("worldMap");
    EXPECT_EQ(guide->currentFrame(), 427);
    EXPECT_EQ(hub.playToGuideStop(), 440);
    EXPECT_TRUE(guide->visible());
    EXPECT_EQ(guide->watchCount(), 1u);

    // Once the overlay has closed, a handler called late changes nothing.
    auto keep = std::dynamic_pointer_cast<anim_tutorialGuide1_98>(guide->shared_from_this());
    hub.m.screen_tutorial->gotoAndStop(1);
    hub.player.advanceFrames(1);
    EXPECT_FALSE(keep->active());
    EXPECT_EQ(keep->watchCount(), 0u);
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
    keep->nextTut(press);
    keep->cityTutStart(press);
    EXPECT_FALSE(hub.visited());
    EXPECT_EQ(hub.m.currentFrameLabel(), "worldMap");
    EXPECT_EQ(keep->currentFrame(), 440);
}

TEST(DealerPresentation, PlaysOnceOverTheMapWhoseButtonsStayInUse) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    m.totalProgress = 13;
    player.tap("root.btn_citymap");
    player.advanceFrames(30);
    player.tap("root.dealer2_btn");
    player.advanceFrames(1);
    ASSERT_EQ(m.screen_tutorial->currentFrameLabel(), "dealer2Presentation");
    // The press behind the presentation opened the dealer's board.
    EXPECT_EQ(m.dealerID, 1);
    player.advanceFrames(120);
    if (const std::string folder = testing_support::screenshotFolder(); !folder.empty())
        testing_support::writeScreenshot(player, folder, "campaign-dealer2.png");
    auto* presentation = dynamic_cast<platform::MovieClip*>(m.screen_tutorial->getChildByName("anim_dealer2Presentation"));
    if (!presentation && m.screen_tutorial->numChildren() > 0)
        presentation = dynamic_cast<platform::MovieClip*>(m.screen_tutorial->getChildAt(0));
    ASSERT_TRUE(presentation);
    player.advanceFrames(300);
    EXPECT_EQ(presentation->currentFrame(), 369);
    EXPECT_FALSE(presentation->isPlaying());
    // A second press does not present him again.
    m.screen_tutorial->gotoAndStop(1);
    player.tap("root.dealer2_btn");
    player.advanceFrames(1);
    EXPECT_EQ(m.screen_tutorial->currentFrame(), 1);
}

}  // namespace

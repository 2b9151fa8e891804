// The campaign loop through the real movie: the city map, the board, the
// start of a mission and the result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/tween/greensock/TimelineLite.h"
#include "platform/tween/greensock/TweenMax.h"
#include <algorithm>
#include "platform/value/ValueArray.h"
#include "popups/PopupQueue.h"
#include "platform/player/Runtime.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// The members' order matters: the player is built first, then the comma expression runs it to the
// hub before m is bound to its main timeline. Swapping the two declarations would use the player
// before it exists.
struct Campaign {
    GameTestPlayer player;
    MainTimeline& m;
    Campaign() : m((player.runToHub(), player.main())) {}

    // A failed ASSERT leaves only this helper, and the calling test carries on from there, so a
    // map that did not open can cause further failures below the first one.
    void openMap() {
        player.tap("root.btn_citymap");
        player.advanceFrames(2);
        ASSERT_EQ(m.currentFrameLabel(), "worldMap");
    }
    std::string boardText(const char* name) {
        return player.get<platform::TextField>(std::string("root.missionInfo.") + name).text();
    }
    std::string iconText(const char* icon) {
        return player.get<platform::TextField>(std::string("root.") + icon + ".txt").text();
    }
    bool visible(const std::string& path) { return player.get<platform::DisplayObject>(path).visible(); }
    // Plays on until the result screen's home button shows (at most 20 s).
    void playToHomeButton() {
        // 1000 frames are the 20 seconds, at 50 frames a second. The button pointer is tested
        // before it is used because it can be null while the result frame is not on screen.
        for (int i = 0; i < 1000 && !(m.currentFrameInTimeline() == 50 && m.goHome_btn && m.goHome_btn->visible()); ++i)
            player.advanceFrames(1);
        ASSERT_TRUE(m.goHome_btn && m.goHome_btn->visible());
    }
};

// The cases sit around the thresholds: nothing extra at 2, the wanted button from 3, the special
// dealer by 5, dealers 2 and 3 by 15. Each presentation flag must match the visibility of its
// button; the one for specDealer_btn is dealer4presentation.
TEST(CampaignMap, UnlocksAndPresentationsFollowTheTotalProgress) {
    struct Case {
        int progress;
        bool wanted, dealer2, spec, dealer3;
    };
    for (const Case c : {Case{2, false, false, false, false}, Case{3, true, false, false, false},
                         Case{5, true, false, true, false}, Case{15, true, true, true, true}}) {
        // A new game for each case, so presentation flags raised at one progress cannot carry over
        // to the next.
        Campaign run;
        run.m.totalProgress = c.progress;
        run.openMap();
        EXPECT_TRUE(run.visible("root.dealer1_btn"));
        EXPECT_EQ(run.visible("root.wanted_btn"), c.wanted) << c.progress;
        EXPECT_EQ(run.visible("root.dealer2_btn"), c.dealer2) << c.progress;
        EXPECT_EQ(run.visible("root.specDealer_btn"), c.spec) << c.progress;
        EXPECT_EQ(run.visible("root.dealer3_btn"), c.dealer3) << c.progress;
        EXPECT_EQ(run.m.wantedPresentation, c.wanted);
        EXPECT_EQ(run.m.dealer2presentation, c.dealer2);
        EXPECT_EQ(run.m.dealer4presentation, c.spec);
        EXPECT_EQ(run.m.dealer3presentation, c.dealer3);
        if (c.wanted) {
            EXPECT_TRUE(run.visible("root.wanted_btn.utrop_mc"));
        }
    }
}

TEST(CampaignMap, LeavingStopsTheTickerAndEveryTweenOfTheMap) {
    Campaign run;
    // Progress 15 brings out all the dealer buttons, and the active hostage mission gives the map
    // a running time to show, so there is as much as possible to stop on leaving.
    run.m.totalProgress = 15;
    run.m.hostageMissionActive = true;
    run.m.hostageMissionID = 1;
    run.m.hostageCurrentTime = 120;
    // Many visits in one game, so that a tween left behind on just some of them, or piling up from
    // visit to visit, is still caught. The visit number is printed on failure.
    for (int visit = 0; visit < 50; ++visit) {
        run.openMap();
        run.player.tap("root.dealer1_btn");
        run.player.advanceFrames(3);
        // Collected while the map is still up. After leaving, these pointers serve for comparing
        // addresses and are not followed, so it does not matter whether the objects still exist.
        std::vector<const platform::DisplayObject*> mapObjects = {run.m.missionInfo.get(), run.m.heli_mc.get()};
        for (auto* button : run.m.cityMapButtons()) mapObjects.push_back(button);
        run.player.tap("root.btn_safehouse");
        run.player.advanceFrames(2);
        ASSERT_EQ(run.m.currentFrameLabel(), "safehouse");
        for (const auto& animation : platform::TweenMax::getAllTweens(true)) {
            // A tween may sit inside a timeline, so the children of each timeline are checked
            // along with the animation itself.
            std::vector<std::shared_ptr<platform::Animation>> parts = {animation};
            if (auto* timeline = dynamic_cast<platform::TimelineLite*>(animation.get()))
                for (const auto& child : timeline->getChildren()) parts.push_back(child);
            for (const auto& part : parts) {
                if (auto* tween = dynamic_cast<platform::TweenLite*>(part.get())) {
                    ASSERT_EQ(std::count(mapObjects.begin(), mapObjects.end(), tween->target()), 0) << visit;
                }
            }
        }
    }
    EXPECT_EQ(run.m.map_ticker_interval, 0u);
    // The ticker writes nothing once the map is left.
    run.m.hostageCurrentTime = 7;
    run.player.advanceMs(3000);
    EXPECT_FALSE(run.m.cityMapShown);
}

TEST(CampaignBoard, PagesTheReachedMissionsWithReplaysAtAFifth) {
    Campaign run;
    MainTimeline& m = run.m;
    // The progress counts finished missions of dealer 0 and is also the zero-based index of the
    // next one: 5 done means index 5, shown as 6/23.
    m.dprogressArray.set(0, Value(5));
    run.openMap();
    run.player.tap("root.dealer1_btn");
    run.player.advanceFrames(30);
    EXPECT_EQ(run.boardText("mNumber_txt"), "6/23");
    const auto sixth = m.dealersObject->getMission(Value(0), Value(5));
    EXPECT_EQ(m.coinsReward, static_cast<int>(sixth->coinsReward));
    EXPECT_FALSE(m.missionCompletedBefore);

    // The board opens on the furthest mission reached, so a step to the right is refused and the
    // refusal is read from errorTag.
    run.player.tap("root.missionInfo.switchRight_btn");
    EXPECT_EQ(m.errorTag, "STOP GOING RIGHT");
    run.player.tap("root.missionInfo.switchLeft_btn");
    EXPECT_EQ(run.boardText("mNumber_txt"), "5/23");
    const auto fifth = m.dealersObject->getMission(Value(0), Value(4));
    // A replay pays a fifth, cut down to a whole number: a reward of 333 would become 66. The
    // board has to show the same cut number.
    EXPECT_EQ(m.coinsReward, static_cast<int>(fifth->coinsReward * 0.2));
    EXPECT_EQ(run.boardText("coins_txt"), std::to_string(m.coinsReward));
    EXPECT_TRUE(m.missionCompletedBefore);
    // Four presses lead from mission 5 to mission 1; the one after that must be refused.
    for (int i = 0; i < 4; ++i) run.player.tap("root.missionInfo.switchLeft_btn");
    EXPECT_EQ(run.boardText("mNumber_txt"), "1/23");
    run.player.tap("root.missionInfo.switchLeft_btn");
    EXPECT_EQ(m.errorTag, "STOP GOING LEFT");
}

TEST(CampaignBoard, AllMissionsDoneOffersTheNextLevelOnceUpToTheCap) {
    Campaign run;
    MainTimeline& m = run.m;
    m.dprogressArray.set(0, Value(23));
    // Read before the level rises, as the base for the doubled distance expected at level 2.
    const double firstDistance = m.dealersObject->getMission(Value(0), Value(0))->missionDistance;
    run.openMap();
    run.player.tap("root.dealer1_btn");
    run.player.advanceFrames(30);
    EXPECT_EQ(m.missionInfo->currentFrameLabel(), "levelUp");
    EXPECT_EQ(run.boardText("mNumber_txt"), "COMPLETED");
    EXPECT_FALSE(run.visible("root.missionInfo.startMission_btn"));
    // A second press on the go button in the same frame raises one level.
    run.player.tap("root.missionInfo.go_btn");
    m.nextDealerLevel(0);
    // One raise gives 2; a second raise from the direct call would show as 3. The progress starts
    // again at 0, so the board is back at mission 1.
    EXPECT_EQ(m.dealer_levels.at(0).toNumber(), 2);
    EXPECT_EQ(m.dprogressArray.at(0).toNumber(), 0);
    EXPECT_EQ(run.boardText("mNumber_txt"), "1/23");
    EXPECT_EQ(m.missionDistance, static_cast<int>(firstDistance * 2));
    EXPECT_TRUE(run.visible("root.missionInfo.startMission_btn"));
}

TEST(CampaignBoard, StartSpendsTheEnergyOnceOrAsksForARefill) {
    struct Case {
        int energy;
        bool starts;
        int left;
    };
    for (const Case c : {Case{10, true, 9}, Case{0, false, 0}}) {
        Campaign run;
        MainTimeline& m = run.m;
        m.energy = Value(c.energy);
        run.openMap();
        run.player.tap("root.dealer1_btn");
        run.player.advanceFrames(30);
        run.player.tap("root.missionInfo.startMission_btn");
        // Stands for a second press in the same frame as the tap. With 10 energy it must leave 9
        // and not 8; with 0 nothing is taken, and the refill popup opens over the map.
        m.startMission(*std::make_unique<platform::Event>("click"));
        EXPECT_EQ(m.energy.toNumber(), c.left) << c.energy;
        if (c.starts) {
            EXPECT_EQ(m.currentScene().name, "Missions");
        } else {
            EXPECT_EQ(m.currentFrameLabel(), "worldMap");
            const auto& queue = platform::Runtime::current().service<longshot::PopupQueue>();
            ASSERT_TRUE(queue.shown());
            EXPECT_EQ(queue.shown()->kind, "refillEnergy");
        }
    }
}

// Starts the first mission from the board.
void startFirstMission(Campaign& run) {
    // The ASSERT at the end returns only from this function, so a test that calls it goes on even
    // when the mission did not start.
    run.openMap();
    run.player.tap("root.dealer1_btn");
    run.player.advanceFrames(30);
    run.player.tap("root.missionInfo.startMission_btn");
    run.player.advanceFrames(2);
    ASSERT_TRUE(run.m.missionLive);
}

TEST(CampaignResults, SuccessPaysOnceCountsUpAndLeadsHome) {
    Campaign run;
    MainTimeline& m = run.m;
    startFirstMission(run);
    run.player.advanceMs(3000);
    run.player.aim("T1");
    run.player.tap("root.fire_btn");
    for (int i = 0; i < 1500 && m.currentFrameInTimeline() != 50; ++i) run.player.advanceFrames(1);
    ASSERT_EQ(m.currentFrameInTimeline(), 50);
    EXPECT_EQ(m.missionResult, "success");
    // The game begins with 1200 coins, the amount the failure test still finds, and this mission
    // pays 150.
    EXPECT_EQ(m.money, 1350);
    EXPECT_EQ(m.xp, 80);
    EXPECT_EQ(m.totalProgress, 1);
    EXPECT_EQ(m.dprogressArray.at(0).toNumber(), 1);
    EXPECT_EQ(m.totalMissionsCompleted, 1);
    // The icons count up from the result on, so their texts are read once the home button has
    // appeared and the full amounts stand there.
    run.playToHomeButton();
    EXPECT_EQ(run.iconText("ic_coins"), "150");
    EXPECT_EQ(run.iconText("ic_xp"), "80");

    run.player.tap("root.goHome_btn");
    run.player.advanceFrames(5);
    EXPECT_EQ(m.currentFrameLabel(), "safehouse");

    // A second entry for the same ending pays and counts nothing.
    m.gotoAndStop(1, "Results");
    run.player.advanceFrames(2);
    EXPECT_EQ(m.money, 1350);
    EXPECT_EQ(m.totalProgress, 1);
    EXPECT_EQ(m.missionResult_mc->currentFrameLabel(), "none");
    EXPECT_TRUE(m.goHome_btn->visible());
    EXPECT_FALSE(m.replay_btn->visible());
}

TEST(CampaignResults, FailureCountsTheMissedRewardsDownAndOffersARetry) {
    Campaign run;
    MainTimeline& m = run.m;
    startFirstMission(run);
    run.player.advanceMs(3000);
    // A miss starts the result poll; the drinker then gets away.
    run.player.tap("root.fire_btn");
    run.player.advanceMs(1000);
    m.ObjectTargets.get("T1").set("isEscaped", true);
    std::vector<std::string> coins;
    for (int i = 0; i < 1500 && !(m.replay_btn && m.replay_btn->visible()); ++i) {
        run.player.advanceFrames(1);
        // Texts count only while the result frame shows the coin icon; before that the icon may
        // not exist, and the frame test comes first for that reason.
        if (m.currentFrameInTimeline() != 50 || !m.ic_coins->visible()) continue;
        const std::string shown = run.iconText("ic_coins");
        // Keeps a text only when it differs from the last one, so the list holds the steps of the
        // count however many frames each lasts. The missed 150 falls by 5 a step: 145, 140 and so
        // on to 0.
        if (coins.empty() || coins.back() != shown) coins.push_back(shown);
    }
    ASSERT_GE(coins.size(), 3u);
    EXPECT_EQ(coins[1], "145");
    EXPECT_EQ(coins[2], "140");
    EXPECT_EQ(coins.back(), "0");
    EXPECT_EQ(m.money, 1200);
    EXPECT_EQ(m.xp, 0);
    EXPECT_EQ(m.totalProgress, 0);
    EXPECT_EQ(m.energy.toNumber(), 9);
    EXPECT_TRUE(m.replay_btn->visible());
    run.player.tap("root.replay_btn");
    run.player.advanceFrames(2);
    // The first start took the energy from 10 to 9, and the retry pays again and goes straight
    // into the mission.
    EXPECT_EQ(m.energy.toNumber(), 8);
    EXPECT_TRUE(m.missionLive);
}

TEST(CampaignResults, AnUnstagedMissionEndsWithoutAResultAndGivesTheEnergyBack) {
    Campaign run;
    MainTimeline& m = run.m;
    // Announced before the start, because the mission's missing scene raises an error that this
    // test expects.
    run.player.expectUncaughtErrors();
    run.openMap();
    run.player.tap("root.dealer1_btn");
    run.player.advanceFrames(30);
    // Replaced after the board has filled in the mission and before the start press, so the start
    // runs into a label that has no scene.
    m.missionLabel = "a_scene_not_yet_staged";
    run.player.tap("root.missionInfo.startMission_btn");
    EXPECT_EQ(m.energy.toNumber(), 9);
    run.player.advanceMs(4000);
    ASSERT_EQ(m.currentFrameInTimeline(), 50);
    EXPECT_FALSE(m.missionResult.has_value());
    EXPECT_EQ(m.missionResult_mc->currentFrameLabel(), "none");
    // The start took one energy, 10 to 9, and the ending without a result returns it. Coins and
    // progress stay as they were, and only the way home is offered.
    EXPECT_EQ(m.energy.toNumber(), 10);
    EXPECT_EQ(m.money, 1200);
    EXPECT_EQ(m.totalProgress, 0);
    EXPECT_TRUE(m.goHome_btn->visible());
    EXPECT_FALSE(m.replay_btn->visible());
}

}  // namespace

// The reward notices, the two-step level-up and the connection time-out:
// what each shows, that each closes cleanly and that nothing of it runs on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "popups/PopupQueue.h"
#include "popups/PopupTestSupport.h"
#include "rewards/RewardTestSupport.h"

namespace reward_popups_test {

using longshot::MainTimeline;
using popup_tests::clearTrail;
using popup_tests::contentOf;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::trail;
using reward_tests::find;
using reward_tests::heardAt;
using reward_tests::text;
using testing_support::GameTestPlayer;

// Members are built in the order written: the player first, then the listener attached to it, and
// only then does the constructor body run to the hub. Moving `ears` above `player` would use the
// player before it exists.
struct HubGame {
    std::unique_ptr<GameTestPlayer> player = std::make_unique<GameTestPlayer>();
    testing_support::ListeningBackend& ears = reward_tests::listenTo(*player);
    HubGame() { player->runToHub(); }
    MainTimeline& main() { return player->main(); }
    std::vector<double> heard(const std::string& id, double fromMs) { return heardAt(ears, main(), id, fromMs); }
};

// Searching resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t countOf(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace reward_popups_test

using namespace reward_popups_test;

// One game goes through all ten openings, five by button and five by cover, so anything a notice
// leaves behind can disturb the next.
TEST(RewardNotices, ShowTheAmountAndCloseOnceByOkOrCover) {
    struct Case {
        std::string kind;
        int value;
        std::string amount;  // "" : the notice has no amount field
    };
    // The friend reward is given 99 yet must show 10, which proves its text does not come from the
    // value passed. An amount of 0 is still written as "0".
    const std::vector<Case> cases = {
        {"fb_reward", 0, ""},
        {"goldReward", 15, "15"},
        {"goldReward", 0, "0"},             // as a launch link opens it
        {"tellAFriendReward", 99, "10"},    // the game's reward, whatever the value
        {"rate_reward", 0, ""},
    };
    HubGame g;
    GameTestPlayer& p = *g.player;
    for (const bool byCover : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kind + " " + std::to_string(c.value) + (byCover ? " cover" : " ok"));
            g.main().genericPopup(c.kind, c.value);
            p.advanceMs(500);
            ASSERT_EQ(kindOnScreen(p), c.kind);
            if (c.amount.empty()) {
                // The text field itself must be absent, not merely empty.
                EXPECT_EQ(find(contentOf(p), "txt1"), nullptr);
            } else {
                EXPECT_EQ(text(contentOf(p), "txt1"), c.amount);
                EXPECT_EQ(text(contentOf(p), "txt2"), c.amount);
            }
            // Emptied just before closing, so that the count below covers this one close.
            clearTrail(p);
            const double at = p.nowMs();
            if (byCover) pressCover(p);
            else p.tap(*find(contentOf(p), "confirm_btn"));
            p.advanceMs(100);
            EXPECT_EQ(kindOnScreen(p), "");
            // Exactly one clean-up and one sound show that a single press does not run the closing
            // twice.
            EXPECT_EQ(countOf(trail(p), "popup: " + c.kind + " - cleanUpPopup"), 1u) << trail(p);
            EXPECT_EQ(g.heard("generalBackButton", at).size(), 1u);
        }
    }
}

TEST(LevelUpPopup, TheRewardScreenFollows2500MsAfterTheTitleAndCollectCloses) {
    HubGame g;
    GameTestPlayer& p = *g.player;
    MainTimeline& m = g.main();
    // Set by hand to stand for a level-up that has been earned but not yet shown.
    m.presentLevelUpPending = true;
    m.presentLevelUpScreen();
    m.presentLevelUpScreen();  // the opener opens one level-up once
    EXPECT_TRUE(longshot::PopupQueue::current().waiting().empty());
    // The delay is measured from the opening, before the first frame is played.
    const double opened = p.nowMs();
    p.advanceFrames(1);
    ASSERT_EQ(kindOnScreen(p), "levelUp");
    EXPECT_EQ(text(contentOf(p), "levelUpTitle_txt"), "LEVEL UP!");
    // After one frame both lines have barely begun to fade in; 600 ms later they must be fully
    // opaque.
    EXPECT_LT(find(contentOf(p), "levelUpTitle_txt")->alpha(), 0.1);
    EXPECT_LT(find(contentOf(p), "levelUpsubtitle_txt")->alpha(), 0.1);
    EXPECT_EQ(find(contentOf(p), "confirm_btn"), nullptr) << "the title has no button";
    p.advanceMs(600);
    EXPECT_EQ(find(contentOf(p), "levelUpTitle_txt")->alpha(), 1);
    EXPECT_EQ(find(contentOf(p), "levelUpsubtitle_txt")->alpha(), 1);
    // Moves to about 40 ms before the step, whatever the frames so far added up to. With 620 ms
    // gone it advances 1840, reaching 2460; the next 60 ms then cross 2500.
    p.advanceMs(2500 - (p.nowMs() - opened) - 40);
    EXPECT_EQ(kindOnScreen(p), "levelUp");
    p.advanceMs(60);
    ASSERT_EQ(kindOnScreen(p), "levelUpRewardScreen");
    EXPECT_NE(trail(p).find("popup: levelUp - goLevelUpRewardScreen"), std::string::npos);
    EXPECT_LT(find(contentOf(p), "btn")->alpha(), 0.2);
    p.advanceMs(600);
    EXPECT_EQ(find(contentOf(p), "btn")->alpha(), 1);
    // Twice the 2500 ms delay, so a step that repeated itself would have run again by now.
    p.advanceMs(5000);
    EXPECT_EQ(kindOnScreen(p), "levelUpRewardScreen") << "the step runs once";

    clearTrail(p);
    const double at = p.nowMs();
    p.tap(*find(contentOf(p), "btn"));
    p.advanceMs(100);
    EXPECT_EQ(kindOnScreen(p), "");
    const std::string crumbs = trail(p);
    const auto close = crumbs.find("popup: levelUpRewardScreen - closeLevelUpRewardScreen");
    const auto clean = crumbs.find("popup: levelUpRewardScreen - cleanUpPopup");
    ASSERT_NE(close, std::string::npos);
    ASSERT_NE(clean, std::string::npos);
    // The reward screen's own closing must come before the shared clean-up.
    EXPECT_LT(close, clean);
    EXPECT_EQ(g.heard("generalBackButton", at).size(), 1u);
    // The popup opens again for the next queued kind without a left-over step.
    m.genericPopup("goldReward", 5);
    // Longer than the step's delay, so a timer left from the level-up would have replaced this
    // notice.
    p.advanceMs(3000);
    EXPECT_EQ(kindOnScreen(p), "goldReward");
}

// The cover is pressed at 1000 ms, well before the step at 2500. The 4000 ms that follow pass that
// moment, so a timer that outlived the popup would show in the trail.
TEST(LevelUpPopup, ClosedByTheCoverDuringTheTitleNoRewardScreenFollows) {
    HubGame g;
    GameTestPlayer& p = *g.player;
    g.main().genericPopup("levelUp", 0);
    p.advanceMs(1000);
    ASSERT_EQ(kindOnScreen(p), "levelUp");
    clearTrail(p);
    pressCover(p);
    p.advanceMs(100);
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_NE(trail(p).find("popup: levelUp - cleanUpPopup"), std::string::npos);
    p.advanceMs(4000);
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_EQ(trail(p).find("goLevelUpRewardScreen"), std::string::npos);
}

// Runs all four pairings of button and place, each in a new game, since leaving changes the scene
// and the mission state.
TEST(ConnectionTimeoutPopup, TryAgainAndLeaveWithAndWithoutAMission) {
    for (const bool inMission : {false, true}) {
        for (const bool leave : {false, true}) {
            SCOPED_TRACE(std::string(leave ? "leave" : "try again") + (inMission ? " in a mission" : " at the hub"));
            HubGame g;
            GameTestPlayer& p = *g.player;
            MainTimeline& m = g.main();
            if (inMission) {
                p.startMission();
                p.advanceMs(1000);
                ASSERT_TRUE(m.missionLive);
            }
            // Any count above 0 would do; trying again must bring it back to 0.
            m.timeOutFrames = 250;
            // Read after the mission has started, so the comparison below leaves out whatever
            // starting did to the energy.
            const double energy = m.energy.toNumber();
            m.genericPopup("connectionTimeout", 0);
            m.genericPopup("connectionTimeout", 0);  // the same failure reported again
            p.advanceMs(500);
            ASSERT_EQ(kindOnScreen(p), "connectionTimeout");
            EXPECT_TRUE(longshot::PopupQueue::current().waiting().empty()) << "shown once per failure";
            clearTrail(p);
            const double at = p.nowMs();
            p.tap(*find(contentOf(p), leave ? "leave_btn" : "tryagain_btn"));
            p.advanceMs(100);
            EXPECT_EQ(kindOnScreen(p), "") << "the popup does not stay with its buttons unwired";
            // Leaving stops every sound, its own tap included.
            if (!leave) {
                EXPECT_EQ(g.heard("generalButtonTap", at).size(), 1u);
            }
            // Neither button may play the sound that the other popups make when they close.
            EXPECT_TRUE(g.heard("generalBackButton", at).empty());
            if (leave) {
                EXPECT_NE(trail(p).find("popup: connectionTimeout - leaveMission"), std::string::npos);
                // Leaving a mission gives back one energy, held at the maximum: with a maximum of
                // 5, 3 becomes 4 and 5 stays 5. At the hub nothing is given back.
                EXPECT_EQ(m.energy.toNumber(), inMission ? std::min(energy + 1, m.energyMax.toNumber()) : energy);
                EXPECT_FALSE(m.missionLive);
                EXPECT_EQ(m.currentScene().name, "Game");
                EXPECT_EQ(m.currentFrame(), 1);
            } else {
                EXPECT_NE(trail(p).find("popup: connectionTimeout - tryagainFunc"), std::string::npos);
                EXPECT_EQ(m.timeOutFrames, 0);
                EXPECT_EQ(m.energy.toNumber(), energy);
                // Trying again keeps a running mission alive and starts none at the hub.
                EXPECT_EQ(m.missionLive, inMission);
            }
            // The holder is free for the next popup.
            m.genericPopup("goldReward", 3);
            p.advanceMs(500);
            EXPECT_EQ(kindOnScreen(p), "goldReward");
        }
    }
}

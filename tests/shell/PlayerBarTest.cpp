/*
 * Drives the player bar of a game that has been run to its hub and checks what its texts, clips
 * and buttons show. A test writes fields of the main timeline, lets the bar refresh through a
 * direct call or the game clock, then reads the display objects back. The state has to be written
 * before the refresh, because the bar shows the values found at that moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/TextField.h"
#include "platform/time/TimerFunctions.h"
#include "shell/playerBar_117.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::playerBar_117;
using testing_support::GameTestPlayer;

// A bar that is absent or of another type becomes an exception, which fails the test at once
// instead of handing a null reference to the caller. The player owns the bar, so the reference
// must not outlive p.
playerBar_117& barOf(GameTestPlayer& p) {
    auto* bar = dynamic_cast<playerBar_117*>(p.main().player_bar.get());
    if (!bar) throw std::runtime_error("no player bar");
    return *bar;
}

platform::TextField& energyText(playerBar_117& bar) {
    return *dynamic_cast<platform::TextField*>(bar.energy_bar->getChildByName("energy_txt"));
}

TEST(PlayerBarTest, UpdateShowsTheGameState) {
    struct Case {
        int money;
        int gold;
        int energy;
        bool supporter;
        bool campaign;
        std::string energyFrame;  // label expected, or empty for frame energy + 1
    };
    const std::vector<Case> cases = {
        {0, 0, 0, false, false, ""},
        {1234, 56, 7, false, true, ""},
        {99, 3, 10, true, false, "supporter"},
    };
    GameTestPlayer p;
    p.runToHub();
    auto& main = p.main();
    auto& bar = barOf(p);
    EXPECT_TRUE(main.playerBarOnScreen);
    for (const Case& c : cases) {
        main.money = c.money;
        main.gold = c.gold;
        main.energy = platform::Value(c.energy);
        main.supporter = c.supporter;
        main.iap_campaign_active = c.campaign;
        // Shown again before each case, so a hidden button in the supporter row must be the work
        // of update() and not a leftover.
        bar.buyEnergy_btn->setVisible(true);
        bar.update();
        EXPECT_EQ(bar.money_txt->text(), std::to_string(c.money));
        EXPECT_EQ(bar.gold_txt->text(), std::to_string(c.gold));
        // Frames count from 1, so energy 0 is frame 1 and energy 7 is frame 8. A supporter gets
        // the labelled frame instead, whatever the energy is.
        if (c.energyFrame.empty())
            EXPECT_EQ(bar.energy_bar->currentFrame(), c.energy + 1);
        else
            EXPECT_EQ(bar.energy_bar->currentFrameLabel().value_or(""), c.energyFrame);
        EXPECT_EQ(bar.buyEnergy_btn->visible(), !c.supporter);
        EXPECT_EQ(bar.board_limitedOffer->visible(), c.campaign);
        EXPECT_EQ(bar.utrop_mc->visible(), c.campaign);
    }
}

TEST(PlayerBarTest, EnergyCountdownText) {
    struct Case {
        int energy;
        int seconds;
        bool supporter;
        std::string text;
    };
    // Seconds are not padded and zero minutes are still written, so 61 gives "1m 1s" and 59 gives
    // "0m 59s". With energy at 3 the text must be empty even though 61 seconds are left.
    const std::vector<Case> cases = {
        {0, 61, false, "1m 1s"}, {0, 59, false, "0m 59s"}, {0, 600, false, "10m 0s"}, {3, 61, false, ""},
        {3, 61, true, ""},
    };
    GameTestPlayer p;
    p.runToHub();
    auto& main = p.main();
    auto& bar = barOf(p);
    for (const Case& c : cases) {
        main.energy = platform::Value(c.energy);
        main.energyCurrentTime = c.seconds;
        main.supporter = c.supporter;
        bar.energyUIupdater();
        EXPECT_EQ(energyText(bar).text(), c.text) << c.energy << " " << c.seconds;
        if (c.supporter)
            EXPECT_EQ(bar.energy_bar->currentFrameLabel().value_or(""), "supporter");
        else
            EXPECT_EQ(bar.energy_bar->currentFrame(), c.energy + 1);
    }
}

TEST(PlayerBarTest, EnergyTextFollowsTheClockEverySecond) {
    GameTestPlayer p;
    p.runToHub();
    auto& main = p.main();
    main.energy = platform::Value(0);
    // The check after the second has passed asks for some text, not an exact one, so it holds
    // whether the clock lowers 125 before or after the bar redraws.
    main.energyCurrentTime = 125;
    p.advanceMs(1000);
    EXPECT_NE(energyText(barOf(p)).text(), "") << "the bar refreshes the countdown by itself";
}

TEST(PlayerBarTest, CountUpSteps) {
    struct Case {
        int reward;
        std::vector<std::string> shown;
    };
    // The step shrinks with what is left to give. From 250 it takes 100 twice, then 10 four times
    // from 50 down to 10, then 5, then 1 five times, which makes twelve calls. A reward of 5 goes
    // up by ones from the start.
    const std::vector<Case> cases = {
        {250, {"200", "300", "310", "320", "330", "340", "345", "346", "347", "348", "349", "350"}},
        {5, {"101", "102", "103", "104", "105"}},
    };
    for (const Case& c : cases) {
        GameTestPlayer p;
        p.runToHub();
        auto& bar = barOf(p);
        // The total already includes the reward while the bar starts at 100, so the last text
        // shown must equal this total.
        p.main().money = 100 + c.reward;
        bar.moneyToShow = 100;
        bar.moneyToGive = c.reward;
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            bar.addScore();
            // Cancels the timer held in addScoreTimeout, so that each step comes from this loop
            // alone.
            platform::clearTimeout(bar.addScoreTimeout);
            shown.push_back(bar.money_txt->text());
        }
        EXPECT_EQ(shown, c.shown) << c.reward;
        EXPECT_EQ(bar.moneyToGive, 0);
        EXPECT_EQ(p.main().moneyBeforeMission, p.main().money) << "the count-up runs once per reward";
    }
}

TEST(PlayerBarTest, ShopButtonOpensTheStoreAndGoldAnimNeedsTheBar) {
    GameTestPlayer p;
    p.runToHub();
    auto& main = p.main();
    p.tap("root.player_bar.iap_btn");
    EXPECT_EQ(main.screen_iAP->currentFrame(), 2);

    main.gold = 77;
    main.updatePlayerBar_goldAnim();
    EXPECT_EQ(barOf(p).gold_txt->text(), "77");
    // With the flag cleared the call must leave the bar alone, so the text stays at 77 although
    // gold is now 78.
    main.playerBarOnScreen = false;
    main.gold = 78;
    main.updatePlayerBar_goldAnim();
    EXPECT_EQ(barOf(p).gold_txt->text(), "77");
}

}  // namespace

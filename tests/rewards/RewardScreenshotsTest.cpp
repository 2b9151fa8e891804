// The pictures of the reward popups shown in the README, drawn by the same
// renderer as the headless runner's `screenshot`. Written only when
// LONGSHOT_SCREENSHOTS names a folder; otherwise the test is skipped.
#include <gtest/gtest.h>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"
#include "support/Screenshot.h"

namespace {

using testing_support::GameTestPlayer;

TEST(RewardScreenshots, ChestOfferRevealAndSummary) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "set LONGSHOT_SCREENSHOTS to a folder to write them";
    GameTestPlayer::Options options;
    options.seed = 7;
    GameTestPlayer p(options);
    p.runToHub();
    auto& m = p.main();
    m.gold = 150;
    m.bonusPending = 3;
    // Every part of the first rifle at the top: the drawn part is one already owned.
    auto& rifle = *(*m.wpnObjectArray)[0];
    rifle.stock_lvl = rifle.frame_lvl = rifle.scope_lvl = rifle.mag_lvl = 4;
    m.bonusPopup("bonus_chest_parts");
    p.advanceMs(2500);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-offer.png"));
    p.tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
    p.advanceMs(4500);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-item.png"));
    p.advanceMs(1200);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-item-bucks.png"));
    p.advanceMs(8000);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-summary.png"));
    p.tap("root.bonusPopup_mc.bonusPopupContent.collect_btn");

    m.gold = 1200;
    m.bonusPopup("bonus_chest_fullwpn");
    p.advanceMs(2500);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-full-offer.png"));
    p.tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
    p.advanceMs(2000);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-full-opening.png"));
    p.advanceMs(2600);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-full-item.png"));
    p.advanceMs(10000);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-chest-full-summary.png"));
}

TEST(RewardScreenshots, ZombieResultAndRewardPopups) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "set LONGSHOT_SCREENSHOTS to a folder to write them";
    GameTestPlayer p;
    p.runToHub();
    auto& m = p.main();
    m.zombiesKilled = 12;
    m.zombieMode_difficulty = 2;
    m.missionResult = "zombieFinished";
    m.gotoAndPlay(2, "Results");
    p.advanceMs(4000);
    ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-zombie-result.png"));
    p.tap(*m.goHome_btn);
    p.advanceMs(2000);
    // Each kind a second after it was asked for; the level-up's reward screen follows its title.
    for (const auto& [kind, value] : {std::pair{"goldReward", 15}, std::pair{"fb_reward", 0},
                                      std::pair{"rate_reward", 0}, std::pair{"levelUp", 0},
                                      std::pair{"connectionTimeout", 0}}) {
        m.genericPopup(kind, value);
        p.advanceMs(1000);
        ASSERT_TRUE(testing_support::writeScreenshot(p, folder, std::string("rewards-") + kind + ".png"));
        if (std::string(kind) == "levelUp") {
            p.advanceMs(2500);
            ASSERT_TRUE(testing_support::writeScreenshot(p, folder, "rewards-levelUpRewardScreen.png"));
        }
        m.genericPopup1->closeThisWindowFunction();
        p.advanceFrames(1);
    }
}

}  // namespace

// The reward popups' screens, shown in the README: on each, no text is cut
// by its box or the stage's edge or covered by what is drawn above it. The
// pictures, drawn by the same renderer as the headless runner's `screenshot`,
// are written when LONGSHOT_SCREENSHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/player/SourcePaths.h"
#include "platform/render/Renderer.h"
#include "support/GameTestPlayer.h"
#include "support/ScreenAudit.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameTestPlayer;

// Looks at the screen as a player would, and keeps its picture when asked to.
void look(GameTestPlayer& p, const std::string& name) {
    platform::Renderer renderer;
    for (const testing_support::ScreenFinding& f : testing_support::screenFaults(p.stage(), renderer))
        ADD_FAILURE() << name << ": " << f.describe();
    const std::string folder = testing_support::screenshotFolder();
    if (!folder.empty()) {
        EXPECT_TRUE(testing_support::writeScreenshot(p, folder, name)) << name;
    }
}

// The README runs the picture tests through ctest, which starts each test in
// build/tests: a relative folder is the one under the checkout, made if missing.
TEST(PictureFolder, ARelativeFolderIsTheOneUnderTheCheckoutWhereverTheTestRuns) {
    const std::filesystem::path checkout = std::filesystem::path(platform::sourceAssetDir()).parent_path();
    const bool hadOut = std::filesystem::exists(checkout / "out");
    testing_support::TempDir elsewhere;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    const std::string relative = "out/picture-folder-test-" + elsewhere.path().filename().string();
    ::setenv("LONGSHOT_PICTURE_FOLDER_TEST", relative.c_str(), 1);
    const std::string folder = testing_support::pictureFolder("LONGSHOT_PICTURE_FOLDER_TEST");
    ::unsetenv("LONGSHOT_PICTURE_FOLDER_TEST");
    std::filesystem::current_path(before);
    EXPECT_EQ(folder, (checkout / relative).string());
    EXPECT_TRUE(std::filesystem::is_directory(checkout / relative));
    std::filesystem::remove(checkout / relative);
    if (!hadOut) std::filesystem::remove(checkout / "out");
    EXPECT_EQ(testing_support::pictureFolder("LONGSHOT_PICTURE_FOLDER_TEST"), "") << "not set: no pictures";
}

TEST(RewardScreenshots, ChestOfferRevealAndSummary) {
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
    look(p, "rewards-chest-offer.png");
    p.tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
    p.advanceMs(4500);
    look(p, "rewards-chest-item.png");
    p.advanceMs(1200);
    look(p, "rewards-chest-item-bucks.png");
    p.advanceMs(8000);
    look(p, "rewards-chest-summary.png");
    p.tap("root.bonusPopup_mc.bonusPopupContent.collect_btn");

    m.gold = 1200;
    m.bonusPopup("bonus_chest_fullwpn");
    p.advanceMs(2500);
    look(p, "rewards-chest-full-offer.png");
    p.tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
    p.advanceMs(2000);
    look(p, "rewards-chest-full-opening.png");
    p.advanceMs(2600);
    look(p, "rewards-chest-full-item.png");
    p.advanceMs(10000);
    look(p, "rewards-chest-full-summary.png");
}

TEST(RewardScreenshots, ZombieResultAndRewardPopups) {
    GameTestPlayer p;
    p.runToHub();
    auto& m = p.main();
    m.zombiesKilled = 12;
    m.zombieMode_difficulty = 2;
    m.missionResult = "zombieFinished";
    m.gotoAndPlay(2, "Results");
    p.advanceMs(4000);
    look(p, "rewards-zombie-result.png");
    p.tap(*m.goHome_btn);
    p.advanceMs(2000);
    // Each kind a second after it was asked for; the level-up's reward screen follows its title.
    for (const auto& [kind, value] : {std::pair{"goldReward", 15}, std::pair{"fb_reward", 0},
                                      std::pair{"rate_reward", 0}, std::pair{"levelUp", 0},
                                      std::pair{"connectionTimeout", 0}}) {
        m.genericPopup(kind, value);
        p.advanceMs(1000);
        look(p, std::string("rewards-") + kind + ".png");
        if (std::string(kind) == "levelUp") {
            p.advanceMs(2500);
            look(p, "rewards-levelUpRewardScreen.png");
        }
        m.genericPopup1->closeThisWindowFunction();
        p.advanceFrames(1);
    }
}

}  // namespace

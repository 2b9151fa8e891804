// The reward screens' sounds: each one has a row in the sound table, its
// made file decodes, and it starts on its step (within a frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MainTimeline.h"
#include "platform/player/SourcePaths.h"
#include "popups/PopupTestSupport.h"
#include "rewards/RewardTestSupport.h"

namespace reward_sounds_test {

using longshot::MainTimeline;
using popup_tests::kindOnScreen;
using reward_tests::heardAt;
using testing_support::GameTestPlayer;

// One sound the screen plays: its id and when, in ms after the step that starts the screen.
struct Cue {
    std::string id;
    double atMs;
};

struct SoundGame {
    std::unique_ptr<GameTestPlayer> player;
    testing_support::ListeningBackend* ears = nullptr;
    double startMs = 0;

    explicit SoundGame(uint64_t seed = 3) {
        GameTestPlayer::Options options;
        options.seed = seed;
        player = std::make_unique<GameTestPlayer>(options);
        ears = &reward_tests::listenTo(*player);
        player->runToHub();
        player->advanceMs(3000);
    }
    MainTimeline& main() { return player->main(); }
    void mark() { startMs = player->nowMs(); }

    // Offers the chest, buys it when the offer has played and waits past the summary;
    // the time of the purchase, in ms after the offer.
    double buyChest(const std::string& kind, int gold) {
        main().gold = gold;
        mark();
        main().bonusPopup(kind);
        player->advanceMs(2400);
        const double boughtAt = player->nowMs() - startMs;
        player->tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
        player->advanceMs(14000);
        return boughtAt;
    }

    // Every cue starts once where it is expected, and its file is a made, decoded row of the table.
    void expectCues(const std::vector<Cue>& cues) {
        std::set<std::string> tabled;
        std::ifstream in(platform::sourceAssetDir() + "/sound/sounds.json");
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& row : table.at("sounds")) {
            std::string file = row.at("file").get<std::string>();
            tabled.insert(file.substr(0, file.rfind('.')) + ".wav");
        }
        for (const Cue& cue : cues) {
            SCOPED_TRACE(cue.id + " at " + std::to_string(cue.atMs));
            const std::string file = reward_tests::soundFile(main(), cue.id);
            ASSERT_FALSE(file.empty()) << "registered";
            EXPECT_TRUE(tabled.count(file)) << "has a row in sounds.json: " << file;
            std::vector<double> at = heardAt(*ears, main(), cue.id, startMs);
            bool found = false;
            for (double t : at) found = found || std::abs(t - startMs - cue.atMs) <= 20.0 + 1e-6;
            EXPECT_TRUE(found) << "heard at " << ::testing::PrintToString(at) << " from " << startMs;
        }
    }
};

}  // namespace reward_sounds_test

using namespace reward_sounds_test;

TEST(RewardSounds, DailyBonusCalendar) {
    SoundGame g;
    MainTimeline& m = g.main();
    m._consecutiveDaysPlaying = 3;
    m._dailyBonusRewardDue = true;
    g.mark();
    m.genericPopup("dailyBonus", 0);
    g.player->advanceMs(2500);
    g.player->tap("root.genericPopup1.genericPopupContent.collect_btn");
    const double collectedAt = g.player->nowMs() - g.startMs;
    g.player->advanceMs(100);
    g.expectCues({{"Positive_Reward", 1300}, {"Unlock_Level", 1800}, {"generalBackButton", collectedAt}});
}

TEST(RewardSounds, PartsChestOfferPurchaseAndReveal) {
    SoundGame g;
    g.main().bonusPending = 3;
    const double boughtAt = g.buyChest("bonus_chest_parts", 150);
    g.expectCues({{"Unlock_Level", 600},
                  {"purchaseUpgradeSound", boughtAt},
                  {"item_slam", boughtAt + 4100},
                  {"item_slam", boughtAt + 7100},
                  {"item_slam", boughtAt + 10100},
                  {"Deep_Store_Item_Unlock_Open_1", boughtAt + 13100}});
}

TEST(RewardSounds, FullWeaponChestOpensWithItsLid) {
    SoundGame g;
    MainTimeline& m = g.main();
    const double boughtAt = g.buyChest("bonus_chest_fullwpn", 1200);
    // The lid bursts 1 s after "open", which plays 100 ms after the purchase.
    g.expectCues({{"purchaseUpgradeSound", boughtAt},
                  {"Chest_Legendary_Open_lighterItems", boughtAt + 1100},
                  {"item_slam", boughtAt + 4100},
                  {"item_slam", boughtAt + 7100},
                  {"item_slam", boughtAt + 10100}});
    EXPECT_TRUE(heardAt(*g.ears, m, "Deep_Store_Item_Unlock_Open_1", g.startMs).empty());
}

TEST(RewardSounds, ZombieResultAndRewardNotices) {
    SoundGame g;
    MainTimeline& m = g.main();
    m.zombiesKilled = 12;
    m.zombieMode_difficulty = 2;
    m.missionResult = "zombieFinished";
    g.mark();
    m.gotoAndPlay(2, "Results");
    g.player->advanceMs(500);
    g.player->tap(*m.goHome_btn);
    const double homeAt = g.player->nowMs() - g.startMs;
    g.player->advanceMs(1000);
    m.genericPopup("goldReward", 15);
    g.player->advanceMs(500);
    ASSERT_EQ(kindOnScreen(*g.player), "goldReward");
    g.player->tap("root.genericPopup1.genericPopupContent.confirm_btn");
    const double closedAt = g.player->nowMs() - g.startMs;
    g.player->advanceMs(100);
    g.expectCues({{"missionSuccessSound", 0}, {"generalButtonTap", homeAt}, {"generalBackButton", closedAt}});
}

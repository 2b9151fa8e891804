// Free gold for the social pages: paid and saved once, the page opened
// through the browser's allow-list, the thanks a second later.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/net/Browser.h"
#include "platform/storage/ValueJson.h"
#include "popups/PopupTestSupport.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

using longshot::MainTimeline;
using popup_tests::kindOnScreen;
using testing_support::GameTestPlayer;
using testing_support::TempDir;

// One row per social page. The member pointers let a single test body press any of the three and
// read its flag.
struct Action {
    const char* name;
    void (MainTimeline::*run)();
    bool MainTimeline::*taken;
    int reward;
    // Key under "links" in the settings, where the page's address is found.
    const char* setting;
    const char* start;
    const char* success;
    const char* popup;
    // Expected `genericPopupValue` once the thanks are on screen.
    int value;
};

// Facebook has a notice of its own and passes 0, while the other two share "goldReward" and pass
// their amount. The event names must match letter for letter, including the shorter
// "like_insta_success".
const std::vector<Action> kActions = {
    {"facebook", &MainTimeline::getFreeGold_facebook, &MainTimeline::facebookLiked, 10, "freeGold_facebook",
     "like_facebook_start", "like_facebook_success", "fb_reward", 0},
    {"instagram", &MainTimeline::getFreeGold_instagram, &MainTimeline::instagramLiked, 15, "freeGold_instagram",
     "like_instagram_start", "like_insta_success", "goldReward", 15},
    {"twitter", &MainTimeline::getFreeGold_twitter, &MainTimeline::twitterLiked, 10, "freeGold_twitter",
     "like_twitter_start", "like_twitter_success", "goldReward", 10},
};

// A game at the hub whose page openings and analytics events are recorded.
struct FreeGoldGame {
    TempDir dir;
    std::unique_ptr<GameTestPlayer> player;
    // Shared with the analytics service, so the test can read the events the game sends to it.
    std::shared_ptr<platform::AnalyticsDouble> analytics = std::make_shared<platform::AnalyticsDouble>();
    std::vector<std::string> opened;
    // The saved file's gold and flag at the moment each page opened.
    std::vector<platform::Value> savedWhenOpened;
    // Whether the browser takes the pages handed to it.
    bool pagesOpen = true;

    // The backend and the opener are installed before the game runs to the hub, so no page or
    // event gets past them. The opener captures `this`, so the object has to stay where it was
    // built.
    explicit FreeGoldGame(nlohmann::json settings = nlohmann::json::object()) {
        GameTestPlayer::Options options;
        options.dataDir = dir.str();
        options.settings = std::move(settings);
        player = std::make_unique<GameTestPlayer>(options);
        player->runtime().service<platform::AnalyticsService>().setBackend(analytics);
        player->runtime().service<platform::Browser>().setOpener([this](const std::string& url) {
            opened.push_back(url);
            // Reading the file inside the opener fixes the order: if the game saved only after
            // opening the page, the old gold and flag would be found here.
            savedWhenOpened.push_back(
                platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json")).value);
            return pagesOpen;
        });
        player->runToHub();
        // Drops the events of the start-up, leaving the tests to compare exact lists.
        analytics->events.clear();
    }
    MainTimeline& main() { return player->main(); }
    std::vector<std::string> events() const { return analytics->eventNames(); }
};

// Takes the expected address from the shipped settings, so the tests follow a changed link without
// being edited.
std::string configured(const Action& a) {
    nlohmann::json settings =
        nlohmann::json::parse(testing_support::readFile(testing_support::testDataDir() + "/../../config/settings.json"));
    // A missing key yields a JSON null, and `get` then throws, which fails the test instead of
    // comparing against nothing.
    return settings["links"][a.setting].get<std::string>();
}

}  // namespace

TEST(FreeGold, EachActionPaysSavesOpensItsPageAndThanksASecondLater) {
    for (const Action& a : kActions) {
        SCOPED_TRACE(a.name);
        FreeGoldGame game;
        MainTimeline& m = game.main();
        const int gold = m.gold;
        (m.*a.run)();
        EXPECT_EQ(m.gold, gold + a.reward);
        EXPECT_TRUE(m.*a.taken);
        // Asserted, not expected, because the following lines index the first opened page and its
        // save.
        ASSERT_EQ(game.opened, std::vector<std::string>{configured(a)});
        // `rfind` with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(game.opened[0].rfind("https://", 0), 0u);
        const platform::Value& saved = game.savedWhenOpened.at(0);
        EXPECT_EQ(saved.get("gold").toNumber(), gold + a.reward) << "saved before the page opens";
        EXPECT_TRUE(saved.get(std::string(a.name) == "facebook" ? "facebookLiked"
                              : std::string(a.name) == "instagram" ? "instagramLiked"
                                                                   : "twitterLiked")
                        .toBoolean());
        EXPECT_EQ(game.events(), std::vector<std::string>{a.start});
        EXPECT_EQ(kindOnScreen(*game.player), "");
        // 960 ms and then 60 ms bracket the one-second delay: nothing at 960, the thanks by 1020.
        game.player->advanceMs(960);
        EXPECT_EQ(kindOnScreen(*game.player), "") << "the thanks wait a second";
        game.player->advanceMs(60);
        EXPECT_EQ(game.events(), (std::vector<std::string>{a.start, a.success}));
        EXPECT_EQ(kindOnScreen(*game.player), a.popup);
        EXPECT_EQ(m.genericPopupValue, a.value);
    }
}

// All three are pressed with no frame in between; the sum is 10 + 15 + 10, so no action blocks or
// replaces another.
TEST(FreeGold, AllThreeTogetherPay35) {
    FreeGoldGame game;
    MainTimeline& m = game.main();
    const int gold = m.gold;
    for (const Action& a : kActions) (m.*a.run)();
    EXPECT_EQ(m.gold, gold + 35);
    EXPECT_EQ(game.opened.size(), 3u);
}

// The second press comes at once and the third after 500 ms, while the thanks are still waiting.
// Waiting 2000 ms more gives a repeated thanks time to appear, and one event pair must remain.
TEST(FreeGold, ASecondPressPaysNothingMore) {
    for (const Action& a : kActions) {
        SCOPED_TRACE(a.name);
        FreeGoldGame game;
        MainTimeline& m = game.main();
        const int gold = m.gold;
        (m.*a.run)();
        (m.*a.run)();
        game.player->advanceMs(500);
        (m.*a.run)();
        game.player->advanceMs(2000);
        EXPECT_EQ(m.gold, gold + a.reward);
        EXPECT_EQ(game.opened.size(), 1u);
        EXPECT_EQ(game.events(), (std::vector<std::string>{a.start, a.success}));
    }
}

TEST(FreeGold, AnAddressThatIsNotHttpsIsNotOpenedButTheGoldIsKept) {
    // Covers no address, plain http and another scheme; in each case the opener must not be called
    // at all.
    for (const std::string address : {"", "http://social.example.invalid/page", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        nlohmann::json settings;
        settings["links"]["freeGold_twitter"] = address;
        FreeGoldGame game(settings);
        MainTimeline& m = game.main();
        const int gold = m.gold;
        m.getFreeGold_twitter();
        // Long enough for the one-second thanks, which must come even though no page opened.
        game.player->advanceMs(1100);
        EXPECT_TRUE(game.opened.empty());
        EXPECT_EQ(m.gold, gold + 10);
        EXPECT_EQ(kindOnScreen(*game.player), "goldReward");
    }
}

// The gold is paid for the tap, not for the visit: a page no browser took
// keeps the gold and the thanks, and the item stays taken.
TEST(FreeGold, APageNoBrowserTookKeepsTheGoldAndTheThanks) {
    for (const Action& a : kActions) {
        SCOPED_TRACE(a.name);
        FreeGoldGame game;
        // Set after construction, which works because the opener reads it only when a page is
        // handed over.
        game.pagesOpen = false;
        MainTimeline& m = game.main();
        const int gold = m.gold;
        (m.*a.run)();
        // The opener records the address before it refuses, so the attempt still counts as one
        // opening.
        EXPECT_EQ(game.opened, std::vector<std::string>{configured(a)}) << "the page was handed to the browser";
        EXPECT_EQ(m.gold, gold + a.reward);
        EXPECT_TRUE(m.*a.taken);
        game.player->advanceMs(1100);
        EXPECT_EQ(kindOnScreen(*game.player), a.popup);
    }
}

/*
 * Tests the shop's catalogue, the value badges, the timed price campaign, the first contact with
 * the store and the rewarded videos. Scripted doubles replace the real store and video services;
 * they are installed before the game reaches the hub, since the game contacts both on the way
 * there. The catalogue built by setiAPProducts() supplies the gold amounts and iAPArray the
 * store's prices, and iap_value_extra() combines the two into a badge. Badge and campaign tests
 * write iAPArray and the server time by hand and so need no answer from the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classes/IronSourceHandler.h"
#include "core/MainTimeline.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/video/RewardedVideoDouble.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// The order is part of the expectation: the catalogue, productIDsArray and the request sent to the
// store all follow it, and the tests pair ids with rows by index.
const std::vector<std::string> kIds = {
    "com.vantrel.lgs.goldbars",     "com.vantrel.lgs.pileofbars",   "com.vantrel.lgs.caseofgold1",
    "com.vantrel.lgs.bagofgold",    "com.vantrel.lgs.trunkofgold",  "com.vantrel.lgs.vaultofgold",
    "com.vantrel.lgs.specialoffer", "com.vantrel.lgs.specialoffer2", "com.vantrel.lgs.packages1",
    "com.vantrel.lgs.packages2",    "com.vantrel.lgs.packages3",    "com.vantrel.lgs.packages4"};

// The game at its hub with the store double in place of the sandbox store.
struct StoreGame {
    GameTestPlayer player;
    std::shared_ptr<platform::StoreDouble> store = std::make_shared<platform::StoreDouble>();

    // The support flag and the backend must be in place before runToHub(), because the store is
    // set up during that run. Set later, the game would already have dealt with the default store.
    explicit StoreGame(bool supported = true) {
        store->script.supported = supported;
        player.runtime().service<platform::StoreServices>().setBackend(store);
        player.runToHub();
    }
    MainTimeline& main() { return player.main(); }
};

// A store entry as the store lists it.
Value entry(const std::string& id, double price) {
    return Value::object({{"id", id}, {"title", id}, {"price", price}, {"priceString", "$"}});
}

// Ids are copied out as strings, so a mismatch prints as readable lists.
std::vector<std::string> idsOf(const Value& array) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < array.asArray().size(); ++i) ids.push_back(array.at(i).toString());
    return ids;
}

}  // namespace

TEST(StoreProducts, CatalogueHoldsTheTwelveRecordsInTableOrder) {
    struct Row {
        const char* name;
        int amount;
        bool consumable;
        const char* cat;
        double price;
        bool campaign;
    };
    const std::vector<Row> rows = {
        {"Gold bars", 20, true, "gold", 0.99, false},
        {"Pile of bars", 100, true, "gold", 4.99, false},
        {"Case of gold", 250, true, "gold", 9.99, true},
        {"Bag of gold", 550, true, "gold", 19.99, false},
        {"Trunk of gold", 1400, true, "gold", 49.99, false},
        {"Vault of gold", 3000, true, "gold", 99.99, true},
        {"Special offer 001", 100, true, "special_offer", 3.99, false},
        {"Special offer 002", 100, true, "special_offer", 19.99, false},
        {"The power pack", 150, true, "package", 9.99, false},
        {"The badass bundle", 500, true, "package", 49.99, false},
        {"The brutal bundle", 100, true, "package", 19.99, false},
        {"Supporter Package", 0, false, "package", 19.99, false},
    };
    StoreGame game;
    MainTimeline& m = game.main();
    EXPECT_EQ(m.goldPerDollar_baseline, 20);
    // Campaign flags are read while the records are built, so they are raised before the call.
    // Only products 3 and 6 get one, which shows that each flag reaches its own record.
    m.iap3_campaign = true;
    m.iap6_campaign = true;
    m.setiAPProducts();

    ASSERT_EQ(m.iAPObjectsArray.asArray().size(), rows.size());
    EXPECT_EQ(idsOf(m.productIDsArray), kIds);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kIds[i]);
        const Value record = m.iAPObjectsArray.at(i);
        // Compares the key order too, so adding, dropping or moving a field of a record fails
        // here.
        EXPECT_EQ(record.asObject().keys(), (std::vector<std::string>{"id", "name", "amount", "consumable", "cat",
                                                                     "price_in_dollars", "campaign"}));
        EXPECT_EQ(record.get("id").toString(), kIds[i]);
        EXPECT_EQ(record.get("name").toString(), rows[i].name);
        EXPECT_EQ(record.get("amount").toNumber(), rows[i].amount);
        EXPECT_EQ(record.get("consumable").toBoolean(), rows[i].consumable);
        EXPECT_EQ(record.get("cat").toString(), rows[i].cat);
        EXPECT_DOUBLE_EQ(record.get("price_in_dollars").toNumber(), rows[i].price);
        EXPECT_EQ(record.get("campaign").toBoolean(), rows[i].campaign);
    }
    // The named fields must be the very records held in the catalogue and not equal copies, hence
    // the strict comparison below, in the same order as the ids.
    const std::vector<Value*> fields = {&m.iAPProduct1, &m.iAPProduct2, &m.iAPProduct3, &m.iAPProduct4,
                                        &m.iAPProduct5, &m.iAPProduct6, &m.iAPSpecial1, &m.iAPSpecial2,
                                        &m.iAPPackage1, &m.iAPPackage2, &m.iAPPackage3, &m.iAPPackage4};
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_TRUE(Value::strictEquals(*fields[i], m.iAPObjectsArray.at(i))) << kIds[i];
}

TEST(StoreProducts, ARebuildMakesNewRecordsAndOldOnesKeepTheirValues) {
    StoreGame game;
    MainTimeline& m = game.main();
    // These hold on to the old array and record, so the test can tell whether a rebuild replaces
    // them or edits them in place.
    const Value oldCatalogue = m.iAPObjectsArray;
    const Value oldFirst = m.iAPProduct1;
    m.iap1_campaign = true;
    EXPECT_FALSE(m.iAPProduct1.get("campaign").toBoolean()) << "a flag reaches the records only with a rebuild";

    m.setiAPProducts();
    EXPECT_FALSE(Value::strictEquals(m.iAPObjectsArray, oldCatalogue));
    EXPECT_FALSE(Value::strictEquals(m.iAPProduct1, oldFirst));
    EXPECT_FALSE(oldFirst.get("campaign").toBoolean());
    EXPECT_TRUE(m.iAPProduct1.get("campaign").toBoolean());
    // A rebuild starts from empty lists; appending to the old ones would give 24 records.
    EXPECT_EQ(m.iAPObjectsArray.asArray().size(), 12u);
    EXPECT_EQ(idsOf(m.productIDsArray), kIds);
    EXPECT_EQ(m.lastFuncTag, "setiAPProducts");
}

TEST(StoreProducts, ValueBadgesAtTheDollarPrices) {
    StoreGame game;
    MainTimeline& m = game.main();
    const std::vector<double> prices = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99};
    m.iAPArray = Value::array();
    for (std::size_t i = 0; i < prices.size(); ++i) m.iAPArray.push(entry(kIds[i], prices[i]));

    // The baseline is 20 gold / 0.99 = 20.20 gold per dollar. Product 3 gives 250 / 9.99 = 25.03,
    // which is 24% more and rounds to 25. Product 2 gives 100 / 4.99 = 20.04, slightly less than
    // the baseline, so it gets no badge, and product 1 is compared with itself.
    const std::vector<std::string> expected = {"", "", "25% FREE!", "35% FREE!", "40% FREE!", "50% FREE!"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(m.iap_value_extra(kIds[i]), expected[i]) << kIds[i];
    // Held in the listed currency, so it moves with the store's price, unlike the fixed
    // goldPerDollar_baseline of 20.
    EXPECT_NEAR(m.goldPerCurrency_baseline, 20 / 0.99, 1e-9);
}

TEST(StoreProducts, BadgesRoundToFivesAndShowAboveFive) {
    // Gold product 1 at 1.00 gives a baseline of 20 gold per unit; product 2
    // (100 gold) priced for the percentage p.
    struct Row {
        double price2;
        const char* expected;
        const char* why;
    };
    // The divisor is the gold per unit that product 2 ends up with. 21.45 / 20 is 1.0725, so p is
    // 7, and the nearest multiple of five is 5, which is not above five. 21.65 / 20 is 1.0825, so
    // p is 8 and rounds up to 10. 19.35 / 20 is 0.9675, so p is -3.
    const std::vector<Row> rows = {
        {100 / 21.45, "", "p = 7 rounds to 5: no badge"},
        {100 / 21.65, "10% FREE!", "p = 8 rounds to 10"},
        {100 / 19.35, "", "p = -3 rounds to -5"},
        {0, "", "a free product: the ratio is infinite, no badge"},
    };
    StoreGame game;
    MainTimeline& m = game.main();
    for (const Row& row : rows) {
        // Product 1 is listed anew in each row, so each lookup can work out its baseline of 20 /
        // 1.0 again.
        m.iAPArray = Value::array({entry(kIds[0], 1.0), entry(kIds[1], row.price2)});
        EXPECT_EQ(m.iap_value_extra(kIds[1]), row.expected) << row.why;
    }
    // Without gold product 1 in the store's list there is no baseline: no
    // badge, and the last baseline stays.
    m.iAPArray = Value::array({entry(kIds[1], 4.0)});
    EXPECT_EQ(m.iap_value_extra(kIds[1]), "");
    EXPECT_DOUBLE_EQ(m.goldPerCurrency_baseline, 20);
}

TEST(StoreCampaign, StartsOnlyStrictlyInsideItsWindow) {
    struct Row {
        int start, end;
        double now;
        bool active;
        int left;
    };
    // Both ends are excluded, and a start of 0 means no campaign even though 1000 lies between 0
    // and 5000. In the last row 2000 - 1500.7 = 499.3 seconds remain, stored as 499. That row has
    // to stay last, because the check after the loop needs its campaign still active.
    const std::vector<Row> rows = {
        {0, 5000, 1000, false, 0},     // no start time: never
        {1000, 2000, 1000, false, 0},  // at the start
        {1000, 2000, 2000, false, 0},  // at the end
        {1000, 2000, 999, false, 0},
        {1000, 2000, 1500.7, true, 499},
    };
    StoreGame game;
    MainTimeline& m = game.main();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + ".." + std::to_string(row.end) + " at " + std::to_string(row.now));
        // One game serves all the rows, so the outcome of the previous row is cleared first.
        m.iap_campaign_active = false;
        m.iap_campaign_currentTime = 0;
        m.iap_campaign_startTime = row.start;
        m.iap_campaign_endTime = row.end;
        m.serverTimeStamp = row.now;
        // One entry is put in so that an emptied list can be told from one that was empty before.
        m.iAPArray = Value::array({entry(kIds[0], 0.99)});
        m.iapCampaignCheck();
        EXPECT_EQ(m.iap_campaign_active, row.active);
        EXPECT_EQ(m.iap_campaign_currentTime, row.left);
        EXPECT_EQ(m.iAPArray.asArray().size(), row.active ? 0u : 1u) << "an activation empties the store's list";
    }
    // The check never ends a campaign.
    m.serverTimeStamp = 3000;
    // The time is now past the end at 2000, yet the campaign stays active and its remaining
    // seconds are not recomputed.
    m.iapCampaignCheck();
    EXPECT_TRUE(m.iap_campaign_active);
    EXPECT_EQ(m.iap_campaign_currentTime, 499);
}

TEST(StoreService, SetsTheStoreUpOnceAndAsksAgainOnACampaign) {
    StoreGame game;
    MainTimeline& m = game.main();
    const auto& calls = game.store->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "setup()"), 1);

    // Opens a window around the server time, so the check activates the campaign and asks the
    // store for its prices again.
    m.iap_campaign_startTime = 1000;
    m.iap_campaign_endTime = 2000;
    m.serverTimeStamp = 1500;
    m.iapCampaignCheck();
    std::string all;
    for (const std::string& id : kIds) all += (all.empty() ? "" : ",") + id;
    // One request carries the whole catalogue, comma-separated and in table order.
    EXPECT_EQ(game.store->calls().back(), "getProducts(" + all + ")");

    const std::size_t before = calls.size();
    // Set by hand, since the test does not wait for a product answer. With the flag up,
    // loadInAppBilling() leaves the store alone and only sets the error tag, the same one as for
    // an unsupported store.
    m.productsLoaded = true;
    m.loadInAppBilling();
    EXPECT_EQ(calls.size(), before) << "loaded products: nothing is set up again";
    EXPECT_EQ(m.errorTag, "InAppBilling not supported");
}

TEST(StoreService, WithoutAStoreNothingIsAsked) {
    // Support is off before the game starts, so the empty call list further down covers the run to
    // the hub as well as the two calls made here.
    StoreGame game(false);
    MainTimeline& m = game.main();
    m.loadInAppBilling();
    EXPECT_EQ(m.errorTag, "InAppBilling not supported");
    // Asking for a reload has to check for support too, and must not reach the store through a
    // path of its own.
    m.reloadiAPProducts();
    EXPECT_TRUE(game.store->calls().empty());
    EXPECT_TRUE(m.iAPArray.asArray().empty());
}

TEST(RewardedVideo, StartsWithThePlatformsKeyOnPhonesOnly) {
    struct Row {
        const char* platform;
        std::vector<std::string> calls;
        const char* key;
    };
    const std::vector<std::string> inits = {"init(rewardedVideo)", "init(interstitial)", "init(offerwall)",
                                            "init(banner)"};
    std::vector<std::string> android = inits;
    android.push_back("validateIntegration()");
    // Android makes one call more than iOS, the integration check at the end. The desktop makes
    // none, so its key stays empty.
    const std::vector<Row> rows = {
        {"iOS", inits, "1a2b3c4d"},
        {"Android", android, "5e6f7a8b"},
        {"Adobe Windows", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.platform);
        GameTestPlayer::Options options;
        options.platform = row.platform;
        // Both keys are supplied on each platform, so picking the wrong one shows up as a wrong
        // key and not as a missing one.
        options.settings = {{"video", {{"appKeyIos", "1a2b3c4d"}, {"appKeyAndroid", "5e6f7a8b"}}}};
        GameTestPlayer player(options);
        auto video = std::make_shared<platform::RewardedVideoDouble>();
        player.runtime().service<platform::VideoServices>().setBackend(video);
        player.runToHub();
        EXPECT_EQ(video->calls(), row.calls);
        EXPECT_EQ(video->appKey(), row.key);
        // The game's handler counts as initialised exactly when the platform made calls, so on the
        // desktop it stays uninitialised.
        EXPECT_EQ(player.main().ironSource->initialised(), !row.calls.empty());
    }
}

TEST(RewardedVideo, OnlyAWatchedVideoRewardsEveryListenerInOrder) {
    GameTestPlayer player;
    auto video = std::make_shared<platform::RewardedVideoDouble>();
    player.runtime().service<platform::VideoServices>().setBackend(video);
    player.launch();
    // A handler of the test's own, so no listeners of the game mix with the two added here.
    auto handler = std::make_shared<longshot::IronSourceHandler>();
    handler->init("1a2b3c4d");
    std::vector<int> heard;
    // Kept as a lambda because the listeners have to be added a second time further down. Each
    // listener records its own number, which makes both the order and any repeat visible.
    const auto listen = [&] {
        handler->addEventListener(longshot::IronSourceHandler::VIDEO_AD_REWARDED,
                                  platform::Listener([&](platform::Event&) { heard.push_back(1); }));
        handler->addEventListener(longshot::IronSourceHandler::VIDEO_AD_REWARDED,
                                  platform::Listener([&](platform::Event&) { heard.push_back(2); }));
    };
    listen();

    using Show = platform::RewardedVideoDouble::Show;
    // Each show takes the next outcome from the front. The first two calls use up the closed and
    // the failed one, leaving the rewarded one for the end.
    video->script.shows = {Show::ClosedWithoutReward, Show::Failed, Show::Rewarded};
    handler->showRewardedVideo();
    handler->showRewardedVideo();
    // Outcomes reach the listeners as the game advances, so at least one frame must pass before
    // looking at what was heard.
    player.advanceFrames(1);
    EXPECT_TRUE(heard.empty()) << "closed early or failed: no reward";

    video->script.available = false;
    handler->showRewardedVideo();
    player.advanceFrames(1);
    // The rewarded outcome is still in the script, so the handler asked whether a video was ready
    // and did not start a show.
    EXPECT_EQ(video->script.shows.size(), 1u) << "no video ready: nothing is shown";

    // A view without its reward dropped the listeners; the callers listen again.
    EXPECT_FALSE(handler->hasEventListener(longshot::IronSourceHandler::VIDEO_AD_REWARDED));
    listen();
    video->script.available = true;
    handler->showRewardedVideo();
    player.advanceFrames(1);
    // Each listener is heard once. Had the first pair survived alongside the second, the list
    // would read 1, 2, 1, 2.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

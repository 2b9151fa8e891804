// The special offers' landing pages and decline questions through the real
// movie, on a scripted store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/player/Runtime.h"
#include "platform/value/ValueArray.h"
#include "popups/PopupQueue.h"
#include "popups/PopupTestSupport.h"
#include "shell/hub/btn_specialOffer_128.h"
#include "store/store_offer_decline.h"
#include "store/store_offer_landing.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::store_offer_decline;
using longshot::store_offer_landing;
using popup_tests::kindOnScreen;
using testing_support::GameTestPlayer;

const std::string kOffer1 = "com.vantrel.lgs.specialoffer";
const std::string kOffer2 = "com.vantrel.lgs.specialoffer2";
// Ends in a dot so that a child's name can be appended directly; landing() and question() cut the
// dot off to reach the clip itself.
const std::string kContent = "root.genericPopup1.genericPopupContent.offer.";

// An offer popup's game on a scripted store. The order of the members matters: m is bound by an
// expression that uses store and player, so both must be declared, and thus built, before it.
struct OfferGame {
    std::shared_ptr<platform::StoreDouble> store = std::make_shared<platform::StoreDouble>();
    GameTestPlayer player;
    MainTimeline& m;

    // The store has answered nothing yet when the landing first shows.
    OfferGame() : m((install(), player.runToHub(), player.main())) {
        m.productsLoaded = false;
        m.iAPArray = platform::Value::array();
    }
    void install() {
        store->script.products = {{kOffer1, "Special offer 001", 3.99, "3,99 €"},
                                  {kOffer2, "Special offer 002", 19.99, "19,99 €"}};
        player.runtime().service<platform::StoreServices>().setBackend(store);
    }
    // The answer comes over later frames, not within the call, so the frames must pass before a
    // test looks at the products.
    void loadProducts() {
        m.loadInAppBilling();
        player.advanceFrames(3);
    }
    // The landing and the decline question sit at the same path, one in place of the other. Use
    // the accessor that fits the popup on screen.
    store_offer_landing& landing() { return player.get<store_offer_landing>(kContent.substr(0, kContent.size() - 1)); }
    store_offer_decline& question() { return player.get<store_offer_decline>(kContent.substr(0, kContent.size() - 1)); }
    // Gives the label of the current frame, or its number as text when it has none. A button in
    // its normal state thus reads "1" and a disabled one "grey".
    std::string frameOf(const std::string& child) {
        auto& clip = player.get<platform::MovieClip>(kContent + child);
        return clip.currentFrameLabel().value_or(std::to_string(clip.currentFrame()));
    }
    bool visible(const std::string& child) { return player.get<platform::DisplayObject>(kContent + child).visible(); }
    std::string text(const std::string& child) { return player.get<platform::TextField>(kContent + child).text(); }
    // Counts everything pending in the whole runtime, not just the popup's timers, so tests
    // compare it with an earlier count and never with a fixed number.
    std::size_t timers() { return platform::Runtime::current().scheduler().pendingCount(); }
    // Keeps only the calls whose text starts with makePurchase, since the double also records
    // other calls.
    std::vector<std::string> purchases() {
        std::vector<std::string> out;
        for (const std::string& c : store->calls())
            if (c.rfind("makePurchase", 0) == 0) out.push_back(c);
        return out;
    }
};

// One offer and what its landing must show. The product is held by address, pointing at the
// constants above, which live as long as the table.
struct OfferRow {
    const char* kind;
    int value;
    const char* rifle;
    const std::string* product;
    const char* price;
};
const std::vector<OfferRow> kOfferRows = {
    {"specialOffer", 86400, "The Hülk", &kOffer1, "3,99 €"},
    {"specialOffer2", 0, "The Badass", &kOffer2, "19,99 €"},
};

}  // namespace

TEST(SpecialOfferLanding, ShowsTheRifleWaitsForTheProductThenSellsIt) {
    for (const OfferRow& row : kOfferRows) {
        SCOPED_TRACE(row.kind);
        OfferGame g;
        g.m.specialOfferCurrentTime = 0;
        g.m.genericPopup(row.kind, row.value);
        g.player.advanceFrames(2);
        ASSERT_EQ(kindOnScreen(g.player), row.kind);
        EXPECT_EQ(g.frameOf("wpn_holder"), row.rifle);
        EXPECT_EQ(g.frameOf("no_btn"), "grey");
        // The store has not listed anything yet: BUY stays grey and covered.
        EXPECT_EQ(g.frameOf("buy_btn"), "grey");
        EXPECT_TRUE(g.visible("cover"));
        EXPECT_TRUE(g.visible("loading_mc"));
        // A tap on the covered button must not reach the store, as there is no product to buy yet.
        g.player.tap(kContent + "buy_btn");
        EXPECT_TRUE(g.purchases().empty());

        g.loadProducts();
        // Gives the landing's repeating check time to notice the products that have just arrived.
        g.player.advanceMs(100);
        EXPECT_EQ(g.frameOf("buy_btn"), "1");
        EXPECT_FALSE(g.visible("cover"));
        EXPECT_FALSE(g.visible("loading_mc"));
        EXPECT_EQ(g.text("price_txt"), row.price);
        EXPECT_EQ(g.text("price_txt2"), row.price);
        const std::size_t timers = g.timers();
        g.player.advanceMs(300);
        EXPECT_EQ(g.timers(), timers) << "the check stopped once the product was found";

        // An empty list of steps leaves the purchase without an answer, so the landing stays in
        // its waiting state and can be examined there.
        g.store->script.purchases.push_back({});
        g.player.tap(kContent + "buy_btn");
        EXPECT_EQ(g.purchases(), std::vector<std::string>{"makePurchase(" + *row.product + ",1)"});
        EXPECT_TRUE(g.visible("cover"));
        EXPECT_TRUE(g.visible("loading_mc"));
        EXPECT_EQ(g.frameOf("buy_btn"), "grey");
        // The purchase is still open, so neither a second buy nor a decline may get through: one
        // call stays on record and the popup does not change.
        g.player.tap(kContent + "buy_btn");
        g.player.tap(kContent + "no_btn");
        EXPECT_EQ(g.purchases().size(), 1u) << "after a buy the landing takes no tap";
        EXPECT_EQ(kindOnScreen(g.player), row.kind);
    }
}

TEST(SpecialOfferLanding, OfferOneStartsWhenItsLandingShowsAndOfferTwoNever) {
    OfferGame g;
    g.m.specialOfferCurrentTime = 0;
    g.m.specialOffer2CurrentTime = 0;
    // The gold reward takes the screen first, which makes the offer wait in the queue. Its clock
    // must start when it is shown, not when it is requested.
    g.m.genericPopup("goldReward", 5);
    g.m.genericPopup("specialOffer", 86400);
    g.player.advanceFrames(2);
    EXPECT_EQ(g.m.specialOfferCurrentTime, 0) << "a landing waiting its turn starts nothing";
    // Closing the reward lets the waiting offer through, and its value of 86400 becomes the time
    // left.
    popup_tests::pressCover(g.player);
    g.player.advanceFrames(2);
    ASSERT_EQ(kindOnScreen(g.player), "specialOffer");
    EXPECT_EQ(g.m.specialOfferCurrentTime, 86400);
    EXPECT_TRUE(g.m.specialOffer_btn->visible());

    popup_tests::pressCover(g.player);
    // The same value as for the first offer, yet the second one's clock stays at 0 and it does not
    // become active.
    g.m.genericPopup("specialOffer2", 86400);
    g.player.advanceFrames(2);
    ASSERT_EQ(kindOnScreen(g.player), "specialOffer2");
    EXPECT_EQ(g.m.specialOffer2CurrentTime, 0);
    EXPECT_FALSE(g.m.specialOffer2Active);
}

TEST(SpecialOfferDecline, CountsDownLeavesOrGoesBackWithOneIntervalAtATime) {
    OfferGame g;
    g.m.specialOfferCurrentTime = 0;
    g.m.genericPopup("specialOffer", 125);
    g.player.advanceFrames(2);
    ASSERT_EQ(g.m.specialOfferCurrentTime, 125);
    // The baseline for the loop below, taken while the landing's own check is pending.
    const std::size_t landingTimers = g.timers();

    // Each round goes to the question and back. A timer left behind by either popup would raise
    // the count with every round, so three rounds make a leak plain.
    for (int round = 0; round < 3; ++round) {
        g.player.tap(kContent + "no_btn");
        g.player.advanceFrames(2);
        ASSERT_EQ(kindOnScreen(g.player), "confirm_declineoffer");
        EXPECT_EQ(g.frameOf("yes_btn"), "1");
        EXPECT_EQ(g.frameOf("no_btn"), "grey");
        EXPECT_EQ(g.timers(), landingTimers) << "the landing's check gave way to the countdown";
        g.player.tap(kContent + "no_btn");
        g.player.advanceFrames(2);
        ASSERT_EQ(kindOnScreen(g.player), "specialOffer");
        EXPECT_EQ(g.timers(), landingTimers);
    }

    g.player.tap(kContent + "no_btn");
    g.player.advanceFrames(2);
    g.player.advanceMs(1000);
    // The expected text is built from the game's own time fields with the hub button's formatter,
    // so it does not depend on how many seconds have passed. The check after it makes sure that
    // the match is not merely a finished countdown.
    EXPECT_EQ(g.text("time_txt"), longshot::btn_specialOffer_128::countdownText(g.m.specialOffer_hoursLeft,
                                                                                g.m.specialOffer_minLeft,
                                                                                g.m.specialOffer_secondsLeft));
    EXPECT_NE(g.text("time_txt"), "0m 0s");
    // With one second left, two seconds are enough to run the offer out. The text must then rest
    // at zero and the interval's id be cleared to 0.
    g.m.specialOfferCurrentTime = 1;
    g.player.advanceMs(2000);
    EXPECT_EQ(g.text("time_txt"), "0m 0s");
    EXPECT_EQ(g.question().specialOfferTimeShower, 0u);

    g.player.tap(kContent + "yes_btn");
    g.player.advanceFrames(12);
    EXPECT_EQ(kindOnScreen(g.player), "");
}

// The popup that follows a purchase depends on the store's answer: an approval brings the
// celebration of that offer, a cancellation brings the cancelled notice instead.
TEST(SpecialOfferLanding, AGrantedOfferReplacesItsLandingWithTheCelebration) {
    struct Row {
        const char* kind;
        std::vector<platform::StoreDouble::Step> steps;
        const char* next;
    };
    const std::vector<Row> rows = {
        {"specialOffer", platform::StoreDouble::approved(), "bought_special1"},
        {"specialOffer2", platform::StoreDouble::approved(), "bought_special2"},
        {"specialOffer", platform::StoreDouble::cancelled(), "iAPCancelled"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " then " + row.next);
        OfferGame g;
        // The products are loaded before the landing opens, so its buy button can be used soon
        // after it shows.
        g.loadProducts();
        g.m.genericPopup(row.kind, 86400);
        g.player.advanceFrames(2);
        ASSERT_EQ(kindOnScreen(g.player), row.kind);
        // The answer has to be queued before the tap, because the tap is what makes the purchase.
        g.store->script.purchases.push_back(row.steps);
        g.player.tap(kContent + "buy_btn");
        g.player.advanceFrames(4);
        EXPECT_EQ(kindOnScreen(g.player), row.next);
    }
}

// The store screen through the real movie: its pages, cards and items.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/net/Browser.h"
#include "platform/player/Runtime.h"
#include "popups/PopupQueue.h"
#include "popups/genericPopupHolder_4.h"
#include "store/screen_iAP_136.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::screen_iAP_136;
using testing_support::GameTestPlayer;

// The game at its hub with the store open on one of its pages.
struct StoreScreen {
    // Shared with the store service, so a test can still change the script after the game has
    // started.
    std::shared_ptr<platform::StoreDouble> store = std::make_shared<platform::StoreDouble>();
    GameTestPlayer player;
    std::vector<std::string> opened;

    // The store lists every product but those whose id ends in one of `missing`.
    explicit StoreScreen(const std::vector<std::string>& missing = {}) {
        listProducts(missing);
        player.runtime().service<platform::StoreServices>().setBackend(store);
        player.runtime().service<platform::Browser>().setOpener(
            [this](const std::string& url) { opened.push_back(url); return true; });
        player.runToHub();
    }
    MainTimeline& main() { return player.main(); }
    // Rebuilds the list from scratch in a fixed order with goldbars first, which is the entry that
    // the unlisted package falls back to. A suffix is left out only on an exact match: leaving out
    // "specialoffer" keeps "specialoffer2".
    void listProducts(const std::vector<std::string>& missing = {}) {
        const std::vector<std::pair<const char*, double>> rows = {
            {"goldbars", 0.99},     {"pileofbars", 4.99}, {"caseofgold1", 9.99},  {"bagofgold", 19.99},
            {"trunkofgold", 49.99}, {"vaultofgold", 99.99}, {"specialoffer", 3.99}, {"specialoffer2", 19.99},
            {"packages1", 9.99},    {"packages2", 49.99},  {"packages3", 19.99},   {"packages4", 19.99}};
        store->script.products.clear();
        for (const auto& [suffix, price] : rows) {
            if (std::find(missing.begin(), missing.end(), suffix) != missing.end()) continue;
            const std::string id = std::string("com.vantrel.lgs.") + suffix;
            // std::to_string writes six decimals, so a price of 0.99 becomes the text "$0.990000".
            store->script.products.push_back({id, std::string("Title ") + suffix, price, "$" + std::to_string(price)});
        }
    }
    screen_iAP_136& screen() { return player.get<screen_iAP_136>("root.screen_iAP"); }
    // Opens the store from the player bar and, when a tab is given, taps it. With null the store
    // stays on the page it opens with, the gold page. The 600 ms give that page time to find its
    // products and build its cards.
    void openPage(const char* tab) {
        player.tap("root.player_bar.iap_btn");
        player.advanceMs(600);
        if (tab) {
            player.tap(std::string("root.screen_iAP.") + tab);
            player.advanceFrames(2);
        }
    }
    platform::MovieClip& item(const std::string& name) {
        return player.get<platform::MovieClip>("root.screen_iAP.holder_menu." + name);
    }
    // Reads the button plate inside an item: its frame label, or the frame number as text when
    // there is no label. "1" is a plate that can be pressed, "grey" one that cannot.
    std::string plateFrame(const std::string& name) {
        auto& plate = player.get<platform::MovieClip>("root.screen_iAP.holder_menu." + name + ".board.btn");
        return plate.currentFrameLabel().value_or(std::to_string(plate.currentFrame()));
    }
    bool collected(const std::string& name) {
        return player.get<platform::DisplayObject>("root.screen_iAP.holder_menu." + name + ".collected_mc").visible();
    }
};

// One free gold item: the frame of its picture, its reward, and the flag that records it as taken.
// The flag is a pointer to member, so one loop can check a different field of the main timeline
// for each row.
struct FreeGoldRow {
    const char* item;
    int picture;
    int reward;
    bool MainTimeline::*taken;
};
const std::vector<FreeGoldRow> kFreeGoldRows = {
    {"iap1_btn", 1, 10, &MainTimeline::facebookLiked},
    {"iap2_btn", 3, 15, &MainTimeline::instagramLiked},
    {"iap3_btn", 4, 10, &MainTimeline::twitterLiked},
};

}  // namespace

// The gold is paid and the page opened at the tap itself; the second of processing that follows
// only delays the item's change to its taken look. Each row gets a fresh game, so no reward
// carries over.
TEST(StoreFreeGold, EachItemPaysOnceShowsProcessingThenTaken) {
    for (const FreeGoldRow& row : kFreeGoldRows) {
        SCOPED_TRACE(row.item);
        StoreScreen s;
        s.openPage("freeGold_btn");
        ASSERT_EQ(s.screen().currentFrameLabel(), "freeGold");
        auto& item = s.item(row.item);
        EXPECT_EQ(s.player.get<platform::MovieClip>("root.screen_iAP.holder_menu." + std::string(row.item) +
                                                    ".holder_image")
                      .currentFrame(),
                  row.picture);
        EXPECT_EQ(s.player.get<platform::TextField>("root.screen_iAP.holder_menu." + std::string(row.item) +
                                                    ".holder_image.txt1")
                      .text(),
                  std::to_string(row.reward));
        EXPECT_FALSE(s.collected(row.item));
        EXPECT_EQ(s.plateFrame(row.item), "1");

        const int gold = s.main().gold;
        s.player.tap(item);
        s.player.tap(item);  // the second tap in the processing second reaches nothing
        EXPECT_EQ(s.main().gold, gold + row.reward);
        EXPECT_TRUE(s.main().*row.taken);
        EXPECT_EQ(s.opened.size(), 1u);
        s.player.advanceFrames(1);
        EXPECT_EQ(item.currentFrameLabel(), "processing");
        // The two steps bracket the processing second: the item is still busy after 900 ms and
        // back on frame 1 after 1100.
        s.player.advanceMs(900);
        EXPECT_EQ(item.currentFrameLabel(), "processing");
        s.player.advanceMs(200);
        EXPECT_EQ(item.currentFrame(), 1);
        EXPECT_EQ(s.plateFrame(row.item), "grey");
        EXPECT_TRUE(s.collected(row.item));
        // A taken item gives no gold and opens no page, even once its processing is over.
        s.player.tap(item);
        EXPECT_EQ(s.main().gold, gold + row.reward);
        EXPECT_EQ(s.opened.size(), 1u);
    }
}

// The reward was paid at the tap, so leaving the page early loses nothing. Only the pending return
// to the normal look is cancelled, as it would otherwise act on a page that is no longer shown.
TEST(StoreFreeGold, LeavingWithinTheSecondLeavesTheReturnUndone) {
    StoreScreen s;
    s.openPage("freeGold_btn");
    s.player.tap(s.item("iap2_btn"));
    s.player.advanceMs(300);
    s.player.tap("root.screen_iAP.gold_btn");
    // Runs well past the second that the timeout would have needed. The id at index 1, which
    // belongs to the second item, must be back to 0.
    s.player.advanceMs(1500);
    EXPECT_EQ(s.screen().currentFrameLabel(), "gold");
    EXPECT_TRUE(s.main().instagramLiked);
    EXPECT_EQ(s.screen().giveRewardTimeout[1], 0u);
    s.main().genericPopup1->closeThisWindowFunction();  // the reward's thanks
    s.player.advanceFrames(2);

    // Coming back shows it taken, with no tap.
    s.player.tap("root.screen_iAP.freeGold_btn");
    s.player.advanceFrames(2);
    EXPECT_TRUE(s.collected("iap2_btn"));
    EXPECT_EQ(s.plateFrame("iap2_btn"), "grey");
    // The taken item has no click listener on the rebuilt page, while an untaken one beside it
    // still has its own.
    EXPECT_FALSE(s.item("iap2_btn").hasEventListener("click"));
    EXPECT_TRUE(s.item("iap1_btn").hasEventListener("click"));
}

// Cards stand 340 px apart by their place in the row, not by their catalogue number. With the
// third and fifth products missing, iap_gold4 moves from 1020 to 680 and iap_gold6 from 1700 to
// 1020.
TEST(StoreGoldPage, CardsStandInCatalogueOrderWithMissingProductsClosedUp) {
    struct Row {
        std::vector<std::string> missing;
        std::vector<std::pair<const char*, double>> cards;
    };
    const std::vector<Row> rows = {
        {{}, {{"iap_gold1", 0}, {"iap_gold2", 340}, {"iap_gold3", 680}, {"iap_gold4", 1020},
              {"iap_gold5", 1360}, {"iap_gold6", 1700}}},
        {{"caseofgold1", "trunkofgold"}, {{"iap_gold1", 0}, {"iap_gold2", 340}, {"iap_gold4", 680},
                                          {"iap_gold6", 1020}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cards.size());
        StoreScreen s(row.missing);
        s.openPage(nullptr);
        ASSERT_EQ(s.screen().currentFrameLabel(), "gold");
        auto& menu = *s.screen().holder_menu;
        // The cards are counted first because the loop below looks only for expected names and
        // would not notice an extra card.
        std::size_t cards = 0;
        for (int i = 0; i < menu.numChildren(); ++i)
            if (menu.getChildAt(i)->name().rfind("iap_gold", 0) == 0) ++cards;
        EXPECT_EQ(cards, row.cards.size());
        for (const auto& [name, x] : row.cards) {
            auto* card = menu.getChildByName(name);
            ASSERT_NE(card, nullptr) << name;
            EXPECT_DOUBLE_EQ(card->x(), x) << name;
            EXPECT_DOUBLE_EQ(card->y(), 0) << name;
        }
    }
}

TEST(StoreGoldPage, ThePollWaitsForTheProductsAndEveryCleanUpStopsIt) {
    StoreScreen s;
    // As before the store's first answer.
    s.main().productsLoaded = false;
    s.main().iAPArray = platform::Value::array();
    s.player.tap("root.player_bar.iap_btn");
    s.player.advanceFrames(1);
    // The page asked the store itself; its products arrive frames later.
    EXPECT_NE(s.screen().checkInterval, 0u);
    EXPECT_EQ(s.screen().holder_menu->getChildByName("iap_gold1"), nullptr);
    // The poll finds the products within this time, builds the cards and clears its own id to 0.
    s.player.advanceMs(600);
    EXPECT_EQ(s.screen().checkInterval, 0u);
    EXPECT_NE(s.screen().holder_menu->getChildByName("iap_gold1"), nullptr);

    // Clean-ups may run more than once.
    s.screen().cleanUpiAP_gold();
    s.screen().cleanUpiAP_gold();
    s.screen().cleanUpiAP_packages();
    s.screen().cleanUpiAP_freegold();
    s.screen().cleanUpiAP_freegold();
    EXPECT_FALSE(s.screen().holder_menu->hasEventListener("mouseDown"));
}

TEST(StoreGoldPage, NotchedScreensMoveTheBackButtonAndTheMenuIntoTheWideRoom) {
    StoreScreen s;
    // The device name is set before the page opens, since the layout is chosen as the page is set
    // up.
    s.main().device = "iPhoneX";
    s.openPage(nullptr);
    EXPECT_DOUBLE_EQ(s.screen().exit_btn->x(), -590);
    EXPECT_DOUBLE_EQ(s.screen().menu->menuRectangle.x, -450);
    // Lets the slide-in finish, so the strip itself stands at the rest position the menu was
    // given.
    s.player.advanceMs(1500);
    EXPECT_DOUBLE_EQ(s.screen().holder_menu->x(), -450);
}

// Two packages are closed by what the player already owns and one by a missing product, which
// leaves only iap2_btn for sale. The purchased mark appears on all three closed ones, the unlisted
// package included.
TEST(StorePackages, OwnedAndUnlistedPackagesAreGreyAndTakeNoTap) {
    StoreScreen s({"packages3"});
    // Ownership must be set before the page opens, because the items take their state when the
    // page is built.
    s.main().supporter = true;
    (*s.main().wpnObjectArray)[2]->owned = true;
    s.openPage("packages_btn");
    ASSERT_EQ(s.screen().currentFrameLabel(), "packages");
    struct Row {
        const char* item;
        bool sellable;
    };
    for (const Row& row : {Row{"iap1_btn", false}, Row{"iap2_btn", true}, Row{"iap3_btn", false},
                           Row{"iap4_btn", false}}) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(s.plateFrame(row.item), row.sellable ? "1" : "grey");
        EXPECT_EQ(s.player.get<platform::DisplayObject>("root.screen_iAP.holder_menu." + std::string(row.item) +
                                                        ".purchased_mc")
                      .visible(),
                  !row.sellable);
        EXPECT_EQ(s.item(row.item).hasEventListener("click"), row.sellable);
    }
    // The unlisted package reads the store's first entry.
    EXPECT_EQ(s.player.get<platform::TextField>("root.screen_iAP.holder_menu.iap3_btn.title_txt").text(),
              "Title goldbars");
}

TEST(StoreCampaignBoard, CountsDownWhileTheCampaignRunsThenHasTheBarHideIt) {
    StoreScreen s;
    MainTimeline& m = s.main();
    m.iap_campaign_active = true;
    m.iap_campaign_currentTime = 125;
    // The board counts from its arrival on frame 2, as when the bar is built.
    auto& board = s.player.get<platform::MovieClip>("root.player_bar.board_limitedOffer");
    // Sent back to frame 1 so that the bar's update brings the board to frame 2 anew, with the
    // campaign already running.
    board.gotoAndStop(1);
    m.updatePlayerBar();
    auto text = [&] {
        return s.player.get<platform::TextField>("root.player_bar.board_limitedOffer.limitedOffer_time_txt").text();
    };
    ASSERT_EQ(board.currentFrame(), 2);
    EXPECT_TRUE(board.visible());
    // 125 seconds are two minutes and five seconds.
    EXPECT_EQ(text(), "2m 5s");
    EXPECT_EQ(s.player.get<platform::TextField>("root.player_bar.board_limitedOffer.limitedOffer_time_txt2").text(),
              "2m 5s");
    // Only a change is checked, not an exact text, so the test does not hang on where the ticks
    // fall within the two seconds.
    s.player.advanceMs(2000);
    EXPECT_NE(text(), "2m 5s");
    const std::string last = text();

    m.iap_campaign_active = false;
    // The board learns of the campaign's end at its next tick, so a second has to pass. It is then
    // hidden but stays on frame 2 with its text untouched.
    s.player.advanceMs(1000);
    EXPECT_FALSE(board.visible());
    EXPECT_EQ(board.currentFrame(), 2);
    EXPECT_EQ(text(), last) << "an ended board keeps its last text";
}

TEST(StoreCampaignBadge, ACampaignCardCountsDownThenTurnsBackIntoItsBadge) {
    StoreScreen s;
    MainTimeline& m = s.main();
    m.iap_campaign_active = true;
    m.iap_campaign_currentTime = 3725;
    // The mark goes on the first product before the page opens, because the cards read it as they
    // are built. The second card has no mark and serves as the contrast.
    m.iAPObjectsArray.at(0).set("campaign", true);
    s.openPage(nullptr);
    auto& card = s.player.get<platform::MovieClip>("root.screen_iAP.holder_menu.iap_gold1");
    auto& ribbon = s.player.get<platform::MovieClip>("root.screen_iAP.holder_menu.iap_gold1.ic_saved");
    EXPECT_EQ(ribbon.currentFrameLabel(), "campaign");
    EXPECT_TRUE(card.getChildByName("ic_limitedOffer")->visible());
    EXPECT_TRUE(card.getChildByName("anim_highlighter")->visible());
    EXPECT_FALSE(s.player.get<platform::DisplayObject>("root.screen_iAP.holder_menu.iap_gold2.ic_limitedOffer")
                     .visible())
        << "a card outside the campaign shows no mark";
    const std::string text =
        s.player.get<platform::TextField>("root.screen_iAP.holder_menu.iap_gold1.ic_saved.limitedOffer_time_txt")
            .text();
    // 3725 seconds are 1h 2m 5s. Only the hour is compared, since opening the page uses up some
    // time and the seconds may have moved on.
    EXPECT_EQ(text.substr(0, 3), "1h ");

    m.iap_campaign_active = false;
    // One tick after the campaign's end the ribbon is back on frame 1, and the card's mark and
    // highlight are hidden without the page being opened again.
    s.player.advanceMs(1000);
    EXPECT_EQ(ribbon.currentFrame(), 1);
    EXPECT_FALSE(card.getChildByName("ic_limitedOffer")->visible());
    EXPECT_FALSE(card.getChildByName("anim_highlighter")->visible());
}

TEST(StoreCelebration, WaitsForTheForegroundThenAnimatesOnceAndCleansUp) {
    StoreScreen s;
    MainTimeline& m = s.main();
    // The game counts as inactive before the celebration is requested, so the popup is built in
    // the background. Its texts are filled in at once, but its animation has to wait.
    m.appActive = false;
    m.genericPopup("bought_gold", 0, "com.vantrel.lgs.pileofbars");
    s.player.advanceFrames(2);
    const std::string base = "root.genericPopup1.genericPopupContent.celebration.";
    auto& title = s.player.get<platform::TextField>(base + "title_txt");
    EXPECT_EQ(title.text(), "Pile of bars");
    EXPECT_EQ(s.player.get<platform::TextField>(base + "txt1").text(), "100");
    s.player.advanceMs(1000);
    EXPECT_DOUBLE_EQ(title.alpha(), 0) << "nothing plays in the background";
    m.appActive = true;
    // Long enough for the waiting celebration to notice the foreground and fade its title in
    // completely.
    s.player.advanceMs(1200);
    EXPECT_DOUBLE_EQ(title.alpha(), 1);
    s.player.tap(base + "btn");
    s.player.advanceFrames(2);
    // Frame 1 is the popup holder at rest, which shows that the button closed the celebration.
    EXPECT_EQ(s.player.get<platform::MovieClip>("root.genericPopup1").currentFrame(), 1);
}

// The strip's range runs from its rest position to rest + w, where w is negative. A held drag may
// pass either end by 50 px; after the release the strip must settle exactly on that end.
TEST(StoreDragMenu, TheStripMovesWithinItsBoundsFlingsAndSpringsBack) {
    StoreScreen s;
    s.openPage(nullptr);
    auto& screen = s.screen();
    auto& menu = *screen.holder_menu;
    s.player.advanceMs(1200);  // the slide-in is over
    const double rest = screen.menu->menuRectangle.x;
    const double w = screen.menu->menuRectangle.width;
    EXPECT_DOUBLE_EQ(menu.x(), rest);
    EXPECT_LT(w, 0) << "six cards are wider than the stage";
    // The blocker spans the strip's width measured at set-up, plus 20.
    const double menuWidth = screen.menu->blocker->width() - 20;
    // The stage is 1136 wide and 50 px are kept free at the end. A strip 2000 px wide would give
    // 1136 - 2000 - 50 = -914, so it could travel 914 px to the left.
    EXPECT_DOUBLE_EQ(w, static_cast<int>(1136 - menuWidth - 50));

    // Dragged far to the left, the strip stops 50 px short of its last position.
    s.player.mouseDown(560, 330);
    // The press itself leaves the blocker hidden, so a short tap can still reach a card. It comes
    // up only when the press lasts, and goes again at the release.
    EXPECT_FALSE(screen.menu->blocker->visible());
    s.player.advanceMs(120);
    EXPECT_TRUE(screen.menu->blocker->visible()) << "the blocker comes 100 ms into a press";
    s.player.mouseMove(-3000, 330);
    s.player.advanceFrames(1);
    // The pointer has gone thousands of pixels, but the strip is held at the drag limit. With w at
    // -914 that would be rest - 964.
    EXPECT_DOUBLE_EQ(menu.x(), rest + w - 50);
    // Released while moving left: a fling by the last sample, past the end, then back to it.
    s.player.mouseUp(-3000, 330);
    EXPECT_FALSE(screen.menu->blocker->visible());
    // A set id means that the return to the end position is scheduled. The following 1500 ms cover
    // both the fling and that return.
    EXPECT_NE(screen.menu->myTimeoutEase, 0u);
    s.player.advanceMs(1500);
    EXPECT_DOUBLE_EQ(menu.x(), rest + w);

    // Dragged to the right it stops 50 px past its rest and springs back to it.
    s.player.mouseDown(560, 330);
    s.player.mouseMove(4000, 330);
    s.player.advanceFrames(1);
    EXPECT_DOUBLE_EQ(menu.x(), rest + 50);
    s.player.mouseUp(4000, 330);
    s.player.advanceMs(1500);
    EXPECT_DOUBLE_EQ(menu.x(), rest);
}

// A quick swipe inside the range flings on by its whole length again: the
// velocity is the distance since the press's sample, not the last frame's step.
TEST(StoreDragMenu, AQuickSwipeFlingsOnByItsWholeLength) {
    StoreScreen s;
    s.openPage(nullptr);
    auto& screen = s.screen();
    auto& menu = *screen.holder_menu;
    s.player.advanceMs(1200);
    const double rest = screen.menu->menuRectangle.x;
    // The swipe must end inside the range. With less than 400 px of travel the strip would run
    // past its end and spring back, and the test would measure something else.
    ASSERT_LT(screen.menu->menuRectangle.width, -400);
    // The pointer goes from 560 to 360 in two steps of 100, moving the strip by 200. The fling
    // adds the whole 200 again, which gives rest - 400; with the last step alone it would stop at
    // rest - 300.
    s.player.mouseDown(560, 330);
    s.player.mouseMove(460, 330);
    s.player.advanceFrames(1);
    s.player.mouseMove(360, 330);
    s.player.advanceFrames(1);
    s.player.mouseUp(360, 330);
    s.player.advanceMs(1500);
    EXPECT_DOUBLE_EQ(menu.x(), rest - 400);
    EXPECT_EQ(screen.menu->myTimeoutEase, 0u) << "a fling that ends inside the range needs no spring-back";
}

// Without products the strip has no measured width and so no bounds to drag within. A press must
// then start neither the sampling interval nor the per-frame movement.
TEST(StoreDragMenu, APressBeforeTheStripIsMeasuredIsIgnored) {
    StoreScreen s;
    s.main().productsLoaded = false;
    s.main().iAPArray = platform::Value::array();
    s.store->script.supported = false;  // the products never come
    s.openPage(nullptr);
    ASSERT_FALSE(s.screen().menuMeasured);
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, true);
    // Sent straight to the strip, so the test does not depend on anything lying under the pointer
    // while there are no cards.
    s.screen().holder_menu->dispatchEvent(press);
    // Longer than the 100 ms after which a press brings up the blocker, so a delayed start of the
    // drag would show up too.
    s.player.advanceMs(200);
    EXPECT_EQ(s.screen().menu->regXinterval, 0u);
    EXPECT_FALSE(s.screen().holder_menu->hasEventListener("enterFrame"));
}

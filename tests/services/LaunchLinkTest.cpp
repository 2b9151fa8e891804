#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/device/NativeApplication.h"
#include "platform/events/MouseEvent.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/player/InputRouter.h"
#include "popups/PopupQueue.h"
#include "popups/genericPopupHolder_4.h"
#include "services/LaunchLinkReader.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::LaunchLinkReader;
using testing_support::GameTestPlayer;

// Sets the label alone and leaves the other facts at their defaults. The cases built on it
// therefore start with no offer running, no page over the frame and no popup already asked.
LaunchLinkReader::Facts onHub() {
    LaunchLinkReader::Facts facts;
    facts.currentLabel = "safehouse";
    return facts;
}

}  // namespace

// Runs each link against the bare hub and compares the whole decision, so a link that asks for one
// thing must also be seen not to do another. A part that is turned down adds one refusal. An empty
// "iap=" neither opens the store nor counts as refused.
TEST(LaunchLinkReader, ActsOnlyOnTheAllowList) {
    struct Case {
        const char* link;
        const char* jump;   // "" for none
        const char* popup;  // "" for none
        bool store;
        // Number of refused parts, not a yes or no: a wrong scene with a valid frame, as in
        // "scene=Missions?frame=worldMap", still counts once because the two fields form one jump.
        size_t refusals;
    };
    const std::vector<Case> cases = {
        {"example://?scene=Game?frame=worldMap", "worldMap", "", false, 0},
        {"example://?scene=Game?frame=weapons", "weapons", "", false, 0},
        {"example://?scene=Game?frame=safehouse", "", "", false, 1},  // the hub is already shown
        {"scene=Game?frame=worldMap", "worldMap", "", false, 0},  // without the scheme
        {"example://?scene=Game?frame=loadMission", "", "", false, 1},
        {"example://?scene=Missions?frame=worldMap", "", "", false, 1},
        {"example://?scene=Game?frame=44", "", "", false, 1},
        {"example://?scene=Game", "", "", false, 1},
        {"example://?popup=rateGame", "", "rateGame", false, 0},
        {"example://?popup=settings", "", "settings", false, 0},
        {"example://?popup=rate_reward", "", "rate_reward", false, 0},
        {"example://?popup=notificationPerm", "", "notificationPerm", false, 0},
        {"example://?popup=a?popup=settings", "", "settings", false, 0},  // the last part wins
        {"example://?xpopup=rateGame", "", "", false, 1},                  // its value is "xrateGame"
        {"example://?popup=specialOffer", "", "", false, 1},               // no offer running
        {"example://?popup=specialOffer2", "", "", false, 1},
        {"example://?popup=debug", "", "", false, 1},
        {"example://?popup=goldReward", "", "", false, 1},
        {"example://?popup=bought_gold", "", "", false, 1},
        {"example://?popup=refillEnergy", "", "", false, 1},
        {"example://?popup=confirmEnergyBuy", "", "", false, 1},
        {"example://?popup=acceptTOFPP", "", "", false, 1},
        {"example://?popup=update", "", "", false, 1},
        {"example://?iap=com.vantrel.lgs.vaultofgold", "", "", true, 0},
        {"example://?iap=", "", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const auto d = LaunchLinkReader::decide(c.link, onHub());
        // True for refused links as well: actsNow says that the screen shown lets links be
        // handled, not that this link achieved anything.
        EXPECT_TRUE(d.actsNow);
        // value_or turns a missing jump into "", which is how the table writes "none".
        EXPECT_EQ(d.jumpLabel.value_or(""), c.jump);
        EXPECT_EQ(d.popup.value_or(""), c.popup);
        EXPECT_EQ(d.openStore, c.store);
        EXPECT_EQ(d.refusals.size(), c.refusals);
    }
    // The link is cut at each "?", and the scheme in front of the first one leaves an empty part.
    EXPECT_EQ(LaunchLinkReader::split("example://?xpopup=rateGame"), (std::vector<std::string>{"", "xpopup=rateGame"}));
    std::vector<std::string> parts = LaunchLinkReader::split("example://?xpopup=rateGame");
    // The field name is found inside the part and cut out, not matched at its start:
    // "xpopup=rateGame" loses "popup=" and leaves "x" + "rateGame". That value is on no list,
    // which is why the same link is refused in the table above.
    EXPECT_EQ(LaunchLinkReader::takeField(parts, "popup="), "xrateGame");
}

// The facts build up through the test: both offers are running by the time the label, the blocking
// popup and the link length are tried, so those later results do not come from a missing offer.
TEST(LaunchLinkReader, OffersOpenOnlyWhileTheyRunAndNothingActsOutsideTheShell) {
    LaunchLinkReader::Facts facts = onHub();
    facts.offer1Running = true;
    EXPECT_EQ(LaunchLinkReader::decide("example://?popup=specialOffer", facts).popup.value_or(""), "specialOffer");
    // The two offers are checked separately; the first one running does not open the second.
    EXPECT_FALSE(LaunchLinkReader::decide("example://?popup=specialOffer2", facts).popup);
    facts.offer2Running = true;
    EXPECT_EQ(LaunchLinkReader::decide("example://?popup=specialOffer2", facts).popup.value_or(""), "specialOffer2");

    // None of these labels accepts links, the empty one included. The link asks for a popup and
    // the store together to show that both are withheld, although the popup alone would be
    // accepted on the hub.
    for (const char* label : {"loadMission", "", "missionHub"}) {
        LaunchLinkReader::Facts elsewhere = facts;
        elsewhere.currentLabel = label;
        const auto d = LaunchLinkReader::decide("example://?popup=settings?iap=x", elsewhere);
        EXPECT_FALSE(d.actsNow) << label;
        EXPECT_FALSE(d.popup) << label;
        EXPECT_FALSE(d.openStore) << label;
    }
    // Starts again from the hub facts, so blockingPopup is the one difference that turns actsNow
    // off.
    LaunchLinkReader::Facts blocked = facts;
    blocked.blockingPopup = true;
    EXPECT_FALSE(LaunchLinkReader::decide("example://?popup=settings", blocked).actsNow);

    // The link is 11 + 2100 + 15 = 2126 characters long and ends in a part that is accepted in a
    // short link. Here it yields no popup and a single refusal for the link as a whole.
    const std::string longLink = "example://?" + std::string(2100, 'a') + "?popup=settings";
    const auto d = LaunchLinkReader::decide(longLink, facts);
    EXPECT_FALSE(d.popup);
    // Stops the test here on a wrong count, because the next lines index the first refusal.
    ASSERT_EQ(d.refusals.size(), 1u);
    EXPECT_NE(d.refusals[0].find(longLink.substr(0, 64)), std::string::npos);
    EXPECT_EQ(d.refusals[0].find(longLink.substr(0, 65)), std::string::npos);
}

// Covers links that ask for what is already there: the frame on screen, or a popup that is in the
// list of those asked. Such a part is dropped and counted as a refusal, while the link itself is
// still handled.
TEST(LaunchLinkReader, TheFrameShownAndAPopupAlreadyAskedAreNotAskedAgain) {
    struct Case {
        const char* shown;
        const char* link;
        // Popups asked before this link. The position does not matter: "settings" is found in
        // third place as well as in first.
        std::vector<std::string> asked;
        const char* jump;
        const char* popup;
    };
    const std::vector<Case> cases = {
        {"safehouse", "example://?scene=Game?frame=safehouse", {}, "", ""},
        {"worldMap", "example://?scene=Game?frame=worldMap", {}, "", ""},
        {"weapons", "example://?scene=Game?frame=weapons", {}, "", ""},
        {"worldMap", "example://?scene=Game?frame=safehouse", {}, "safehouse", ""},
        {"weapons", "example://?scene=Game?frame=worldMap", {}, "worldMap", ""},
        {"safehouse", "example://?popup=settings", {"settings"}, "", ""},
        {"safehouse", "example://?popup=settings", {"rateGame", "dailyBonus", "settings"}, "", ""},
        {"safehouse", "example://?popup=settings", {"rateGame"}, "", "settings"},
        // Each part is decided on its own: the jump stays when the popup is dropped, and the other way round.
        {"worldMap", "example://?scene=Game?frame=safehouse?popup=rateGame", {"rateGame"}, "safehouse", ""},
        {"safehouse", "example://?scene=Game?frame=safehouse?popup=rateGame", {}, "", "rateGame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " on " + c.shown);
        LaunchLinkReader::Facts facts;
        facts.currentLabel = c.shown;
        facts.popupsAsked = c.asked;
        const auto d = LaunchLinkReader::decide(c.link, facts);
        EXPECT_TRUE(d.actsNow);
        EXPECT_EQ(d.jumpLabel.value_or(""), c.jump);
        EXPECT_EQ(d.popup.value_or(""), c.popup);
        // The expected refusals are derived from the row: a part counts as dropped when the link
        // contains its field but the row expects no result for it. For
        // "frame=safehouse?popup=rateGame" on worldMap with rateGame already asked, the jump is
        // kept and the popup dropped, which makes 0 + 1 = 1.
        const bool dropped = std::string(c.jump).empty() && std::string(c.link).find("frame=") != std::string::npos;
        const bool popupDropped = std::string(c.popup).empty() && std::string(c.link).find("popup=") != std::string::npos;
        EXPECT_EQ(d.refusals.size(), size_t(dropped) + size_t(popupDropped));
    }
}

// A page over the hub is closed when some part of the link acts, or when the link names the hub
// beneath it. A link whose parts are all refused, or an empty link, leaves the page open.
TEST(LaunchLinkReader, APageOverTheFrameIsClosedFirstOnlyWhenTheLinkActs) {
    struct Case {
        const char* page;  // laid over the hub
        const char* link;
        const char* jump;  // "" for none
        const char* popup;
        bool store;
        // Whether the page has to go before the rest of the decision is carried out.
        bool closePage;
        size_t refusals;
    };
    // The gold page shows how the parts affect each other. On its own "iap=x" is refused there,
    // since that page is already shown; joined with a jump to the map it is accepted, because the
    // jump closes the page and the store has to be opened again.
    const std::vector<Case> cases = {
        {"gold", "example://?scene=Game?frame=worldMap", "worldMap", "", false, true, 0},
        {"freeGold", "example://?scene=Game?frame=weapons", "weapons", "", false, true, 0},
        // The hub lies under the page: the link only closes the page.
        {"packages", "example://?scene=Game?frame=safehouse", "", "", false, true, 0},
        {"profile", "example://?popup=settings", "", "settings", false, true, 0},
        {"packages", "example://?iap=x", "", "", true, true, 0},
        {"gold", "example://?iap=x", "", "", false, false, 1},  // the gold page is shown
        {"gold", "example://?scene=Game?frame=worldMap?iap=x", "worldMap", "", true, true, 0},
        {"credits", "example://?popup=debug", "", "", false, false, 1},
        {"gold", "example://?scene=Game?frame=loadMission", "", "", false, false, 1},
        {"gold", "", "", "", false, false, 0},
        {"", "example://?scene=Game?frame=worldMap", "worldMap", "", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " under " + c.page);
        LaunchLinkReader::Facts facts = onHub();
        // The label stays "safehouse" while the page is a fact of its own. That is why a link to
        // the hub is not refused here, as it is on the bare hub, but closes the page instead. With
        // an empty page there is nothing to close, even when the link acts.
        facts.pageOver = c.page;
        const auto d = LaunchLinkReader::decide(c.link, facts);
        EXPECT_TRUE(d.actsNow);
        EXPECT_EQ(d.jumpLabel.value_or(""), c.jump);
        EXPECT_EQ(d.popup.value_or(""), c.popup);
        EXPECT_EQ(d.openStore, c.store);
        EXPECT_EQ(d.closePage, c.closePage);
        EXPECT_EQ(d.refusals.size(), c.refusals);
    }
}

// Follows links in the running game to the screen already shown and between screens. After them it
// uses the screens' own buttons, since a frame can look right while its buttons no longer answer.
TEST(LaunchLinks, ALinkToTheScreenShownLeavesItAsItIs) {
    GameTestPlayer player;
    player.runToHub();
    longshot::MainTimeline& m = player.main();
    // Delivers the link as the single launch argument. The 50 frames leave room for a jump to
    // finish and would also show a playhead that had started to run on.
    auto invoke = [&](const std::string& link) {
        player.runtime().service<platform::NativeApplication>().invoke({link});
        player.advanceFrames(50);
    };
    invoke("example://?scene=Game?frame=safehouse");
    EXPECT_EQ(m.currentFrameInTimeline(), 43) << "the hub stays; it does not play on into the map";
    player.tap("root.btn_citymap");
    player.advanceFrames(2);
    // An assertion, because the map links below start from this screen.
    ASSERT_EQ(m.currentFrameLabel().value_or(""), "worldMap") << "the hub's buttons still answer";

    invoke("example://?scene=Game?frame=worldMap");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "worldMap");
    EXPECT_TRUE(m.cityMapShown);
    // Leaving the map by link has to do the same tidying as leaving it by its button: the shown
    // flag is cleared and the ticker interval goes back to 0.
    invoke("example://?scene=Game?frame=safehouse");
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
    EXPECT_FALSE(m.cityMapShown) << "the map was left as its own way back leaves it";
    EXPECT_EQ(m.map_ticker_interval, 0u);

    invoke("example://?scene=Game?frame=weapons");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "weapons");
    // The second link to the same screen must change nothing, so the way back tapped below still
    // has to be wired.
    invoke("example://?scene=Game?frame=weapons");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "weapons");
    player.tap("root.screens_weapons.backWorld_btn");
    player.advanceFrames(2);
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
}

// A hundred links, two popups: each kind is accepted once, then dropped for as long as it is shown
// or waiting.
TEST(LaunchLinks, RepeatedPopupLinksOpenThatPopupOnce) {
    GameTestPlayer player;
    player.runToHub();
    longshot::MainTimeline& m = player.main();
    auto& application = player.runtime().service<platform::NativeApplication>();
    const auto& queue = longshot::PopupQueue::current();
    // No frame passes between the links, so the repeats have to be caught while the first requests
    // are still fresh and not after a popup has been drawn.
    for (int i = 0; i < 50; ++i) {
        application.invoke({"example://?popup=settings"});
        application.invoke({"example://?popup=rateGame"});
    }
    player.advanceFrames(10);
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "settings");
    // The first kind asked is shown and the second waits behind it; 98 of the 100 links have added
    // nothing.
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting()[0].kind, "rateGame");

    // Closed, the next link for it opens it again.
    m.genericPopup1->closeThisWindowFunction();
    // Gives the closing popup time to go and the waiting one time to take its place.
    player.advanceFrames(60);
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "rateGame");
    // Settings was closed, so it no longer counts as asked and is accepted again, this time behind
    // rateGame.
    application.invoke({"example://?popup=settings"});
    player.advanceFrames(2);
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting()[0].kind, "settings");
    // Popup links leave the playhead on the hub's frame.
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
}

// The link is given before the game starts, so it has to be held until the hub is reached. It then
// opens the store's gold page, and the product id in it leads to no purchase.
TEST(LaunchLinks, AStoreLinkOpensTheGoldPageAndNeverBuys) {
    auto store = std::make_shared<platform::StoreDouble>();
    GameTestPlayer::Options options;
    options.invokeLink = "example://?iap=com.vantrel.lgs.vaultofgold";
    GameTestPlayer player(options);
    // Set before runToHub, so that the double records the calls made while the held link is
    // carried out.
    player.runtime().service<platform::StoreServices>().setBackend(store);
    player.runToHub();
    player.advanceFrames(2);
    longshot::MainTimeline& m = player.main();
    EXPECT_EQ(m.screen_iAP->currentFrameLabel().value_or(""), "gold") << "the held launch link acts at the hub";
    for (const std::string& call : store->calls()) EXPECT_EQ(call.find("makePurchase"), std::string::npos) << call;
    // The held link is cleared once it has acted; left in place, it would still be pending after
    // the store was opened.
    EXPECT_FALSE(m.heldLaunchLink);

    // A later link is not held again; an unlisted popup stays shut.
    const std::string before = m.popupContent;
    player.runtime().service<platform::NativeApplication>().invoke({"example://?popup=goldReward"});
    player.advanceFrames(1);
    EXPECT_EQ(m.popupContent, before);
}

namespace {

// The game at its hub, its store a scripted double that lists every product.
struct PageUnderLink {
    // Shared with the StoreServices backend, so a test can add scripted answers and read the
    // recorded calls while the game is using it.
    std::shared_ptr<platform::StoreDouble> store = std::make_shared<platform::StoreDouble>();
    GameTestPlayer player;

    PageUnderLink() {
        for (const char* suffix : {"goldbars", "pileofbars", "caseofgold1", "bagofgold", "trunkofgold",
                                   "vaultofgold", "specialoffer", "specialoffer2", "packages1", "packages2",
                                   "packages3", "packages4"}) {
            const std::string id = std::string("com.vantrel.lgs.") + suffix;
            // The id is used for the second field too, and all products have the same price; the
            // tests here depend on the ids alone.
            store->script.products.push_back({id, id, 0.99, "$0.99"});
        }
        // The order matters: the product list is filled first, then the backend is set, and
        // billing is loaded once the hub stands. The three frames let the store's answer arrive
        // before a page is opened.
        player.runtime().service<platform::StoreServices>().setBackend(store);
        player.runToHub();
        main().loadInAppBilling();
        player.advanceFrames(3);
    }
    longshot::MainTimeline& main() { return player.main(); }
    // Sends the link and waits 50 frames, long enough for a page to close and the target screen to
    // settle.
    void follow(const std::string& link) {
        player.runtime().service<platform::NativeApplication>().invoke({link});
        player.advanceFrames(50);
    }
    // Falls back to the frame number as text, so a failed comparison still tells where the
    // playhead stopped.
    std::string frameLabel() { return main().currentFrameLabel().value_or(std::to_string(main().currentFrame())); }
    int purchasesAsked() const {
        int n = 0;
        // rfind with position 0 matches at the start of the call alone; the comparison yields 0 or
        // 1, which is added to the count.
        for (const std::string& call : store->calls()) n += call.rfind("makePurchase", 0) == 0;
        return n;
    }
};

}  // namespace

// A link followed while a page lies over the hub: the page closes as its BACK
// closes it, then the link acts on the bare screen; the page is left idle and
// unwired, a press where the store's first gold card stood reaches the screen
// the player sees, and that screen's own way back answers.
TEST(LaunchLinks, ALinkOnAPageOverTheScreenClosesItAsItsBackDoesFirst) {
    struct Case {
        const char* how;
        std::vector<const char*> taps;  // open the page from the hub
        const char* overlay;            // the page's clip on the main timeline
        const char* back;               // its BACK button
        const char* link;
        const char* lands;              // the main timeline's frame after the link
        const char* wayBack;            // that screen's own way back to the hub ("" on the hub)
        // The default lets the rows without a popup leave this field out.
        const char* popupLeft = "";     // a popup under the page, which stays as popups do
    };
    const std::vector<Case> cases = {
        {"the gold page, a link to the map", {"root.player_bar.iap_btn"}, "screen_iAP", "exit_btn",
         "example://?scene=Game?frame=worldMap", "worldMap", "root.btn_safehouse"},
        {"the packages page, a link to the rifle shop", {"root.player_bar.iap_btn", "root.screen_iAP.packages_btn"},
         "screen_iAP", "exit_btn", "example://?scene=Game?frame=weapons", "weapons",
         "root.screens_weapons.backWorld_btn"},
        {"the free-gold page, a link to the hub under it",
         {"root.player_bar.iap_btn", "root.screen_iAP.freeGold_btn"}, "screen_iAP", "exit_btn",
         "example://?scene=Game?frame=safehouse", "safehouse", ""},
        {"the packages page, a link to the gold page", {"root.player_bar.iap_btn", "root.screen_iAP.packages_btn"},
         "screen_iAP", "exit_btn", "example://?iap=x", "safehouse", ""},
        {"the profile, a link to the map", {"root.player_bar.profile_btn"}, "screen_profile", "backWorld_btn",
         "example://?scene=Game?frame=worldMap", "worldMap", "root.btn_safehouse"},
        {"the credits over the settings, a link to the map",
         {"root.settings_btn", "root.genericPopup1.genericPopupContent.credits_btn"}, "screen_credits", "back_btn",
         "example://?scene=Game?frame=worldMap", "worldMap", "root.btn_safehouse", "settings"},
    };
    // Each case gets a new game, so no page, popup or listener is carried over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PageUnderLink game;
        longshot::MainTimeline& m = game.main();
        // The taps are spaced out because the second button sits on the page or popup that the
        // first one opens.
        for (const char* tap : c.taps) {
            game.player.tap(tap);
            game.player.advanceFrames(30);
        }
        auto& overlay = game.player.get<platform::MovieClip>(std::string("root.") + c.overlay);
        // Frame 1 is the overlay's closed state. Without this check a page that never opened would
        // pass as closed further down.
        ASSERT_GT(overlay.currentFrame(), 1) << "the page is open";
        // Taken before the link is followed and held by a shared pointer, so the button can still
        // be asked for its listeners after the page has closed and may have dropped it.
        auto back = overlay.getChildByName(c.back)->shared_from_this();
        const bool goldLink = std::string(c.link).find("iap=") != std::string::npos;
        game.follow(c.link);

        EXPECT_EQ(game.frameLabel(), c.lands);
        // A store link closes the packages page and opens the store again, so the overlay is open
        // at this point. It is closed by its own BACK, after which the checks below hold for both
        // kinds of link.
        if (goldLink) {
            EXPECT_EQ(overlay.currentFrameLabel().value_or(""), "gold") << "the store opens anew on its gold page";
            game.player.tap(std::string("root.") + c.overlay + "." + c.back);
            game.player.advanceFrames(2);
        }
        EXPECT_EQ(overlay.currentFrame(), 1) << "the page is closed";
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::EventDispatcher>(back)->hasEventListener(
            platform::MouseEvent::CLICK))
            << "its BACK is unwired";
        // The first gold card is gone from the display tree, not just out of sight.
        EXPECT_EQ(game.player.find(std::string("root.") + c.overlay + ".holder_menu.iap_gold1"), nullptr);
        // A press where the first gold card's price stands on the gold page
        // reaches the screen the player sees, never the closed store.
        for (const platform::DisplayObject* o = game.player.runtime().input().pick(168, 558); o; o = o->parent())
            EXPECT_NE(o, m.screen_iAP.get()) << "reaches " << o->name();
        EXPECT_EQ(game.purchasesAsked(), 0);

        const auto& popups = longshot::PopupQueue::current();
        // An empty queue reads as "", the same as a row without a popup. Only the credits case
        // expects one, the settings it was opened from.
        EXPECT_EQ(popups.shown() ? popups.shown()->kind : "", c.popupLeft);
        // The popup that stayed is closed first, so that the way back is tapped on a bare screen.
        if (*c.popupLeft) {
            m.genericPopup1->closeThisWindowFunction();
            game.player.advanceFrames(60);
        }
        // The screen's own way back lands on the hub, whose buttons answer.
        if (*c.wayBack) {
            game.player.tap(c.wayBack);
            game.player.advanceFrames(30);
        }
        // Every case ends on the hub, either by the way back or because the link landed there.
        ASSERT_EQ(game.frameLabel(), "safehouse");
        game.player.tap("root.btn_citymap");
        game.player.advanceFrames(30);
        EXPECT_EQ(game.frameLabel(), "worldMap");
    }
}

// A purchase asked on the gold page and answered after a link closed the
// page is granted once, with its celebration, on the screen the link showed.
TEST(LaunchLinks, APurchaseLeftWaitingByALinkIsGrantedOnce) {
    PageUnderLink game;
    longshot::MainTimeline& m = game.main();
    game.player.tap("root.player_bar.iap_btn");
    game.player.advanceFrames(30);
    // Scripts the answer to the next purchase before the card is tapped. A deferred answer settles
    // nothing, so the purchase is still in progress when the link arrives.
    game.store->script.purchases.push_back(
        {platform::StoreDouble::Step::update(platform::TransactionState::DEFERRED)});
    game.player.tap("root.screen_iAP.holder_menu.iap_gold1");
    game.player.advanceFrames(3);
    ASSERT_TRUE(m.iAPPurchaseInProgress);
    // Read after the deferred answer and before the link, so the difference at the end is the
    // grant alone.
    const int gold = m.gold;

    game.follow("example://?scene=Game?frame=worldMap");
    EXPECT_EQ(game.frameLabel(), "worldMap");
    EXPECT_EQ(m.screen_iAP->currentFrame(), 1);
    // The store's answer, then the same answer again.
    for (int i = 0; i < 2; ++i) {
        // Both rounds carry the same transaction id, "late-1". The first adds the 20 gold; the
        // second must be recognised as already granted.
        const platform::Purchase bought{"com.vantrel.lgs.goldbars", platform::TransactionState::PURCHASED, 1, "late-1"};
        game.store->emit(std::make_shared<platform::PurchaseEvent>(platform::PurchaseEvent::PURCHASES_UPDATED,
                                                                   std::vector<platform::Purchase>{bought}));
        game.player.advanceFrames(3);
    }
    // One grant: 20 more than before, not 40.
    EXPECT_EQ(m.gold, gold + 20);
    EXPECT_EQ(m.popupContent, "bought_gold");
    // The single request came from the tap; neither the link nor the repeated answer asked the
    // store again.
    EXPECT_EQ(game.purchasesAsked(), 1);
    EXPECT_EQ(game.frameLabel(), "worldMap");
}

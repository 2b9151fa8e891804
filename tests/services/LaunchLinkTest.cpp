#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/device/NativeApplication.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "popups/PopupQueue.h"
#include "popups/genericPopupHolder_4.h"
#include "services/LaunchLinkReader.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::LaunchLinkReader;
using testing_support::GameTestPlayer;

LaunchLinkReader::Facts onHub() {
    LaunchLinkReader::Facts facts;
    facts.currentLabel = "safehouse";
    return facts;
}

}  // namespace

TEST(LaunchLinkReader, ActsOnlyOnTheAllowList) {
    struct Case {
        const char* link;
        const char* jump;   // "" for none
        const char* popup;  // "" for none
        bool store;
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
        EXPECT_TRUE(d.actsNow);
        EXPECT_EQ(d.jumpLabel.value_or(""), c.jump);
        EXPECT_EQ(d.popup.value_or(""), c.popup);
        EXPECT_EQ(d.openStore, c.store);
        EXPECT_EQ(d.refusals.size(), c.refusals);
    }
    EXPECT_EQ(LaunchLinkReader::split("example://?xpopup=rateGame"), (std::vector<std::string>{"", "xpopup=rateGame"}));
    std::vector<std::string> parts = LaunchLinkReader::split("example://?xpopup=rateGame");
    EXPECT_EQ(LaunchLinkReader::takeField(parts, "popup="), "xrateGame");
}

TEST(LaunchLinkReader, OffersOpenOnlyWhileTheyRunAndNothingActsOutsideTheShell) {
    LaunchLinkReader::Facts facts = onHub();
    facts.offer1Running = true;
    EXPECT_EQ(LaunchLinkReader::decide("example://?popup=specialOffer", facts).popup.value_or(""), "specialOffer");
    EXPECT_FALSE(LaunchLinkReader::decide("example://?popup=specialOffer2", facts).popup);
    facts.offer2Running = true;
    EXPECT_EQ(LaunchLinkReader::decide("example://?popup=specialOffer2", facts).popup.value_or(""), "specialOffer2");

    for (const char* label : {"loadMission", "", "missionHub"}) {
        LaunchLinkReader::Facts elsewhere = facts;
        elsewhere.currentLabel = label;
        const auto d = LaunchLinkReader::decide("example://?popup=settings?iap=x", elsewhere);
        EXPECT_FALSE(d.actsNow) << label;
        EXPECT_FALSE(d.popup) << label;
        EXPECT_FALSE(d.openStore) << label;
    }
    LaunchLinkReader::Facts blocked = facts;
    blocked.blockingPopup = true;
    EXPECT_FALSE(LaunchLinkReader::decide("example://?popup=settings", blocked).actsNow);

    const std::string longLink = "example://?" + std::string(2100, 'a') + "?popup=settings";
    const auto d = LaunchLinkReader::decide(longLink, facts);
    EXPECT_FALSE(d.popup);
    ASSERT_EQ(d.refusals.size(), 1u);
    EXPECT_NE(d.refusals[0].find(longLink.substr(0, 64)), std::string::npos);
    EXPECT_EQ(d.refusals[0].find(longLink.substr(0, 65)), std::string::npos);
}

TEST(LaunchLinkReader, TheFrameShownAndAPopupAlreadyAskedAreNotAskedAgain) {
    struct Case {
        const char* shown;
        const char* link;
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
        const bool dropped = std::string(c.jump).empty() && std::string(c.link).find("frame=") != std::string::npos;
        const bool popupDropped = std::string(c.popup).empty() && std::string(c.link).find("popup=") != std::string::npos;
        EXPECT_EQ(d.refusals.size(), size_t(dropped) + size_t(popupDropped));
    }
}

TEST(LaunchLinks, ALinkToTheScreenShownLeavesItAsItIs) {
    GameTestPlayer player;
    player.runToHub();
    longshot::MainTimeline& m = player.main();
    auto invoke = [&](const std::string& link) {
        player.runtime().service<platform::NativeApplication>().invoke({link});
        player.advanceFrames(50);
    };
    invoke("example://?scene=Game?frame=safehouse");
    EXPECT_EQ(m.currentFrameInTimeline(), 43) << "the hub stays; it does not play on into the map";
    player.tap("root.btn_citymap");
    player.advanceFrames(2);
    ASSERT_EQ(m.currentFrameLabel().value_or(""), "worldMap") << "the hub's buttons still answer";

    invoke("example://?scene=Game?frame=worldMap");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "worldMap");
    EXPECT_TRUE(m.cityMapShown);
    invoke("example://?scene=Game?frame=safehouse");
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
    EXPECT_FALSE(m.cityMapShown) << "the map was left as its own way back leaves it";
    EXPECT_EQ(m.map_ticker_interval, 0u);

    invoke("example://?scene=Game?frame=weapons");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "weapons");
    invoke("example://?scene=Game?frame=weapons");
    EXPECT_EQ(m.currentFrameLabel().value_or(""), "weapons");
    player.tap("root.screens_weapons.backWorld_btn");
    player.advanceFrames(2);
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
}

TEST(LaunchLinks, RepeatedPopupLinksOpenThatPopupOnce) {
    GameTestPlayer player;
    player.runToHub();
    longshot::MainTimeline& m = player.main();
    auto& application = player.runtime().service<platform::NativeApplication>();
    const auto& queue = longshot::PopupQueue::current();
    for (int i = 0; i < 50; ++i) {
        application.invoke({"example://?popup=settings"});
        application.invoke({"example://?popup=rateGame"});
    }
    player.advanceFrames(10);
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "settings");
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting()[0].kind, "rateGame");

    // Closed, the next link for it opens it again.
    m.genericPopup1->closeThisWindowFunction();
    player.advanceFrames(60);
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "rateGame");
    application.invoke({"example://?popup=settings"});
    player.advanceFrames(2);
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting()[0].kind, "settings");
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
}

TEST(LaunchLinks, AStoreLinkOpensTheGoldPageAndNeverBuys) {
    auto store = std::make_shared<platform::StoreDouble>();
    GameTestPlayer::Options options;
    options.invokeLink = "example://?iap=com.vantrel.lgs.vaultofgold";
    GameTestPlayer player(options);
    player.runtime().service<platform::StoreServices>().setBackend(store);
    player.runToHub();
    player.advanceFrames(2);
    longshot::MainTimeline& m = player.main();
    EXPECT_EQ(m.screen_iAP->currentFrameLabel().value_or(""), "gold") << "the held launch link acts at the hub";
    for (const std::string& call : store->calls()) EXPECT_EQ(call.find("makePurchase"), std::string::npos) << call;
    EXPECT_FALSE(m.heldLaunchLink);

    // A later link is not held again; an unlisted popup stays shut.
    const std::string before = m.popupContent;
    player.runtime().service<platform::NativeApplication>().invoke({"example://?popup=goldReward"});
    player.advanceFrames(1);
    EXPECT_EQ(m.popupContent, before);
}

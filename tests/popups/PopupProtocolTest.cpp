/*
 * Checks the contract between the main timeline, the popup holder and its content: a request puts
 * the holder on frame 2, it stops open on frame 10, and closing returns it to frame 1. The tests
 * follow a request from genericPopup() to the content's frame label, then close it by the cover, a
 * button or the holder itself. Breadcrumbs in the trail show the order of clean-up and sound, so
 * the trail is emptied just before the action under test. The last test does the same for the
 * separate chest popup, which has its own holder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/NativeApplication.h"
#include "platform/events/MouseEvent.h"
#include "popups/PopupTestSupport.h"
#include "popups/bonusPopupHolder_414.h"

namespace {

using longshot::MainTimeline;
using platform::MouseEvent;
using popup_tests::clearTrail;
using popup_tests::contains;
using popup_tests::holderOf;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::recordPages;
using popup_tests::trail;
using testing_support::GameTestPlayer;

}  // namespace

TEST(PopupProtocol, OpensOnTheKindAndStopsOpenOnFrame10) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto& holder = holderOf(p);
    ASSERT_EQ(holder.currentFrameInTimeline(), 1);
    ASSERT_FALSE(holder.genericPopupContent) << "the content leaves the stage while closed";

    clearTrail(p);
    m.genericPopup("bought_gold", 0, "gold_pack_1");
    EXPECT_TRUE(contains(trail(p), "genericPopup_bought_gold"));
    EXPECT_EQ(m.popupContent, "bought_gold");
    EXPECT_EQ(holder.string2, "gold_pack_1");
    EXPECT_EQ(holder.currentFrameInTimeline(), 2);
    EXPECT_EQ(kindOnScreen(p), "bought_gold");
    EXPECT_TRUE(holder.popup_cover->hasEventListener(MouseEvent::MOUSE_DOWN));

    // The request already stands on frame 2, so eight more frames reach 10. Five further frames
    // would reach 15 if the holder did not stop there.
    p.advanceFrames(8);
    EXPECT_EQ(holder.currentFrameInTimeline(), 10);
    p.advanceFrames(5);
    EXPECT_EQ(holder.currentFrameInTimeline(), 10) << "open stays open";

    // Closed, the next request without text leaves string2 empty.
    holder.closeThisWindowFunction();
    m.genericPopup("settings", 0);
    EXPECT_EQ(holder.string2, "");
    EXPECT_EQ(m.popupContent, "settings");
    EXPECT_EQ(kindOnScreen(p), "settings");
}

TEST(PopupProtocol, CoverPressCleansUpOnceSoundsBackAndCloses) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto& holder = holderOf(p);
    m.genericPopup("bought_gold", 0);
    p.advanceFrames(9);
    // Shared handles keep the cover and the content alive after the close, so their listeners and
    // stage state can be checked once the holder has let go of them.
    const auto cover = holder.popup_cover.shared();
    const auto content = holder.genericPopupContent.shared();

    clearTrail(p);
    pressCover(p);
    const std::string crumbs = trail(p);
    EXPECT_EQ(holder.currentFrameInTimeline(), 1);
    EXPECT_FALSE(holder.isPlaying());
    const size_t cleanUp = crumbs.find("popup: bought_gold - cleanUpPopup");
    ASSERT_NE(cleanUp, std::string::npos) << crumbs;
    // The word cleanUpPopup starts 21 characters into the crumb found above, so a search from 30
    // characters on is past it and can only hit a second clean-up.
    EXPECT_EQ(crumbs.find("cleanUpPopup", cleanUp + 30), std::string::npos) << "the clean-up runs once: " << crumbs;
    EXPECT_NE(crumbs.find("playSound", cleanUp), std::string::npos) << "the back sound follows: " << crumbs;
    EXPECT_FALSE(cover->hasEventListener(MouseEvent::MOUSE_DOWN)) << "the cover no longer reacts";
    EXPECT_FALSE(content->onStage());
    EXPECT_EQ(m.popupContent, "bought_gold") << "closing keeps the last request";
}

// Every kind frame: the content stops on the kind's label, the OK button
// closes the popup through the kind's own clean-up.
TEST(PopupProtocol, EveryKindShowsItsFrameAndItsButtonCloses) {
    // The kinds run one after another in the same player. A kind that failed to close would keep
    // the next request waiting, and the check of the kind on screen would stop the test.
    const std::vector<std::string> kinds = {
        "specialOffer", "specialOffer2", "confirm_declineoffer", "confirm_declineoffer2",
        "rate_reward", "fb_reward", "tellAFriendReward", "goldReward", "bought_package1",
        "bought_package2", "bought_package3", "bought_package4", "bought_special1", "bought_special2",
        "bought_gold", "noEnergyMessage"};
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto& holder = holderOf(p);
    for (const std::string& kind : kinds) {
        m.genericPopup(kind, 0);
        ASSERT_EQ(kindOnScreen(p), kind);
        EXPECT_FALSE(holder.genericPopupContent->isPlaying()) << kind;
        p.advanceFrames(2);
        clearTrail(p);
        // A purchase celebration closes through its own COLLECT button, an
        // offer's question through LEAVE and an offer's landing (whose button
        // asks that question) through the cover.
        const bool celebration = kind.rfind("bought_", 0) == 0;
        const bool landing = kind.rfind("specialOffer", 0) == 0;
        const bool question = kind.rfind("confirm_declineoffer", 0) == 0;
        if (landing) pressCover(p);
        else
            p.tap(celebration ? "root.genericPopup1.genericPopupContent.celebration.btn"
                  : question  ? "root.genericPopup1.genericPopupContent.offer.yes_btn"
                              : "root.genericPopup1.genericPopupContent.confirm_btn");
        EXPECT_EQ(holder.currentFrameInTimeline(), 1) << kind;
        if (question) {
            // Compares the full name, because the prefix test above holds for both questions and
            // their crumbs differ in number and in exitOffer against exitOffer2.
            const bool first = kind == "confirm_declineoffer";
            const std::string prefix = first ? "popup: declineOffer1 - " : "popup: declineOffer2 - ";
            const std::string leave = first ? "exitOffer" : "exitOffer2";
            // The separator is part of the expected text, so the clean-up has to follow the answer
            // directly, with no crumb in between.
            EXPECT_TRUE(contains(trail(p), prefix + leave + " | " + prefix + "cleanUpPopup"))
                << kind << ": " << trail(p);
        }
        if (!celebration && !landing && !question) {
            EXPECT_TRUE(contains(trail(p), "popup: " + kind + " - close | popup: " + kind + " - cleanUpPopup"))
                << kind << ": " << trail(p);
        }
    }
}

// An unknown kind still opens the popup, but the content stays on its first frame. The cover
// closes it as usual, and errorTag then holds the text that tells no kind put its own clean-up in
// place.
TEST(PopupProtocol, KindWithoutAFrameShowsTheIdleContent) {
    GameTestPlayer p;
    p.runToHub();
    auto& holder = holderOf(p);
    p.main().genericPopup("noSuchKind", 0);
    EXPECT_EQ(holder.genericPopupContent->currentFrameInTimeline(), 1);
    pressCover(p);
    EXPECT_EQ(holder.currentFrameInTimeline(), 1);
    EXPECT_EQ(p.main().errorTag, "cleanUpFunction untouched");
}

TEST(PopupProtocol, UpdateOpensTheStorePageOfThePlatform) {
    struct Case {
        std::string platform;
        std::vector<std::string> opened;
        bool exits;
    };
    // Only the iOS row asks the game to exit after opening its page. Android opens its page and
    // keeps running, and the desktop platform does neither.
    const std::vector<Case> cases = {
        {"iOS", {"itms-apps://apps.example/app"}, true},
        {"Android", {"https://play.example/details?id=game"}, false},
        {"Adobe Windows", {}, false},
    };
    for (const Case& c : cases) {
        GameTestPlayer::Options o;
        o.platform = c.platform;
        GameTestPlayer p(o);
        p.runToHub();
        MainTimeline& m = p.main();
        // The platform is set on the timeline as well as in the player's options, so the store
        // choice does not depend on what startup made of the option.
        m.platform = c.platform;
        m.appStoreLink = "itms-apps://apps.example/app";
        m.googlePlayStoreLink = platform::Value("https://play.example/details?id=game");
        std::vector<std::string> opened;
        recordPages(p, opened);
        m.genericPopup("update", 0);
        p.tap("root.genericPopup1.genericPopupContent.btn");
        EXPECT_EQ(opened, c.opened) << c.platform;
        p.advanceFrames(1);  // the browser's answer
        // The application object is reached through a static accessor, and the rows after iOS
        // expect no exit, so a request must not carry over from one player to the next.
        EXPECT_EQ(platform::NativeApplication::nativeApplication().exitRequested(), c.exits) << c.platform;
        EXPECT_EQ(kindOnScreen(p), "update") << "the update prompt stays";
    }
}

TEST(PopupProtocol, ChestPopupOpensOnTheChestAndSkipCloses) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    // The timeline member is not typed as this holder, so the cast gives access to its fields; a
    // null result stops the test before they are used.
    auto* holder = dynamic_cast<longshot::bonusPopupHolder_414*>(m.bonusPopup_mc.get());
    ASSERT_NE(holder, nullptr);
    for (const std::string kind : {"bonus_chest_parts", "bonus_chest_fullwpn"}) {
        clearTrail(p);
        m.bonusPopup(kind);
        EXPECT_TRUE(contains(trail(p), "bonusPopup: " + kind)) << trail(p);
        EXPECT_EQ(holder->bonusContent, kind);
        // As with the other popup, the count starts on the opening frame, so nine frames are
        // enough to arrive at 10 and stop.
        p.advanceFrames(9);
        EXPECT_EQ(holder->currentFrameInTimeline(), 10);
        EXPECT_EQ(holder->bonusPopupContent->currentFrameLabel().value_or(""), kind);
        // The skip has to bring the holder back to frame 1, as the second chest kind opens in the
        // same holder on the next pass.
        p.tap("root.bonusPopup_mc.bonusPopupContent.skip_btn");
        EXPECT_EQ(holder->currentFrameInTimeline(), 1) << kind;
    }
}

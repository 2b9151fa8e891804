/*
 * Drives the hub screen, frame 43 of the main timeline, through a test player: its buttons, the
 * popups it requests on entry, its layout and the countdown buttons of the two offers. The popup
 * tests put the state to rest with quietState, set what is due, then rerun the hub's frame code
 * through visitHub, which reads the requests back from the main timeline's trail. A request is not
 * yet a display: popups wait in a queue, and some state changes only as a popup shows. The last
 * test counts endless timelines in the tween engine after many visits.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classes/Weapon.h"
#include "platform/display/TextField.h"
#include "platform/player/Runtime.h"
#include "platform/tween/greensock/SimpleTimeline.h"
#include "platform/tween/greensock/TimelineMax.h"
#include "platform/tween/greensock/TweenEngine.h"
#include "popups/PopupQueue.h"
#include "shell/hub/btn_specialOffer_128.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

GameTestPlayer::Options options(const std::string& platformName = "iOS", bool dev = false) {
    GameTestPlayer::Options o;
    o.platform = platformName;
    o.dev = dev;
    return o;
}

// The generic popups requested since the trail was cleared, in order.
std::vector<std::string> requestedPopups(const MainTimeline& main) {
    // Trail entries are parted by " | ", and a popup request is an entry made of this prefix and
    // its kind: "a | genericPopup_settings | b" gives "settings".
    const std::string prefix = "genericPopup_";
    const std::string trail = main.lastStackTrace.value_or("");
    std::vector<std::string> kinds;
    for (std::size_t at = trail.find(prefix); at != std::string::npos; at = trail.find(prefix, at + 1)) {
        const std::size_t from = at + prefix.size();
        // The last entry has no separator after it; its kind runs to the end of the trail.
        const std::size_t end = trail.find(" | ", from);
        kinds.push_back(trail.substr(from, end == std::string::npos ? std::string::npos : end - from));
    }
    return kinds;
}

// A quiet state at the hub: no popup open or waiting, nothing due, offer
// rifles not owned.
void quietState(MainTimeline& main) {
    const auto& queue = platform::Runtime::current().service<longshot::PopupQueue>();
    // Closing a popup lets the next waiting one show, so this empties the queue too; the limit of
    // 20 ends the loop if popups keep coming.
    for (int i = 0; i < 20 && queue.shown(); ++i) main.genericPopup1->closeThisWindowFunction();
    main._giveDailyBonus = false;
    main.totalProgress = 0;
    main.specialOfferCurrentTime = 0;
    main.specialOffer2Active = false;
    main.specialOffer2Ended = false;
    main.dprogressArray.set(0, platform::Value(0));
    // The first prompt is due at progress 9. ratingAskLater has to be true for a prompt to come:
    // the "rating answered" case clears it and expects none.
    main.ratingAsk1 = 9;
    main.ratingAskLater = true;
    main.ratingAsked1 = false;
    main.ratingAsked2 = false;
    (*main.wpnObjectArray)[2]->owned = false;
    (*main.wpnObjectArray)[5]->owned = false;
}

std::vector<std::string> visitHub(MainTimeline& main) {
    main.stackTraceCap = 0;
    // Emptied first, so the kinds found belong to this visit alone. Popups still queued and flags
    // set by earlier visits stay as they are, which the tests for repeated requests rely on.
    main.lastStackTrace = "";
    main.frame43();
    return requestedPopups(main);
}

TEST(HubNavigationTest, HubButtonsLeadToTheirScreens) {
    struct Case {
        std::string button;
        int frame;
    };
    const std::vector<Case> cases = {{"root.btn_citymap", 44}, {"root.btn_weapon", 45}};
    for (const Case& c : cases) {
        GameTestPlayer p(options());
        p.runToHub();
        p.tap(c.button);
        EXPECT_EQ(p.main().currentFrameInTimeline(), c.frame) << c.button;
        EXPECT_FALSE(p.main().isPlaying()) << c.button;
    }
}

TEST(HubNavigationTest, HubCaptionsAndLeavingRemovesTheHandlers) {
    GameTestPlayer p(options());
    p.runToHub();
    MainTimeline& main = p.main();
    const std::vector<std::pair<std::string, std::string>> captions = {
        {"root.btn_citymap.txt", "CITY VIEW"}, {"root.btn_weapon.txt", "RIFLE SHOP"}, {"root.btn_leaderboard.txt", "RANKINGS"}};
    for (const auto& [path, text] : captions) {
        auto* field = dynamic_cast<platform::TextField*>(p.find(path));
        ASSERT_NE(field, nullptr) << path;
        EXPECT_EQ(field->text(), text);
    }
    // Held before the clean-up so that the buttons can still be asked about their listeners
    // afterwards.
    auto citymap = main.btn_citymap.shared();
    auto settings = main.settings_btn.shared();
    main.cleanUpSafehouse();
    EXPECT_FALSE(citymap->hasEventListener("click"));
    EXPECT_FALSE(settings->hasEventListener("click"));
    EXPECT_FALSE(main.btn_leaderboard->hasEventListener("click"));
}

TEST(HubNavigationTest, SettingsAndDeveloperButtons) {
    struct Case {
        bool dev;
        std::string button;
        std::string popup;  // empty: nothing opens
    };
    const std::vector<Case> cases = {
        {false, "root.settings_btn", "settings"},
        {true, "root.debug_btn", "debug"},
        {false, "root.debug_btn", ""},
    };
    for (const Case& c : cases) {
        GameTestPlayer p(options("iOS", c.dev));
        p.runToHub();
        MainTimeline& main = p.main();
        EXPECT_EQ(main.debug_btn->visible(), c.dev);
        // Reset so that a tap which opens nothing leaves it empty; that is the third case, where
        // the debug button is hidden.
        main.popupContent = "";
        p.tap(c.button);
        EXPECT_EQ(main.popupContent, c.popup) << c.button << " dev " << c.dev;
        EXPECT_EQ(main.currentFrameInTimeline(), 43);
    }
}

TEST(HubNavigationTest, OverlaysOpenOverTheHub) {
    GameTestPlayer p(options());
    p.runToHub();
    MainTimeline& main = p.main();
    platform::Event click("click");
    // Both overlays are clips that rest closed on frame 1 and open on frame 2. The credits open
    // while the shop is still open, and each is then closed by its own button.
    main.enteriAPShop(click);
    EXPECT_EQ(main.screen_iAP->currentFrame(), 2);
    main.goCredits(click);
    p.advanceFrames(2);
    EXPECT_EQ(main.screen_credits->currentFrame(), 2);
    p.tap("root.screen_credits.back_btn");
    EXPECT_EQ(main.screen_credits->currentFrame(), 1);
    p.tap("root.screen_iAP.exit_btn");
    EXPECT_EQ(main.screen_iAP->currentFrame(), 1);
    EXPECT_EQ(main.currentFrameInTimeline(), 43);
}

// The cases fix the limits: of the values 7, 8 and 9 for totalProgress only 8 brings offer 1, and
// then only if its rifle is not owned and the offer not running; offer 2 is due at 30. Neither
// appears on a desktop platform. The rating prompt goes by dprogressArray instead.
TEST(HubPopupsTest, DuePopupsInOrder) {
    struct Case {
        std::string name;
        std::string platform;
        std::function<void(MainTimeline&)> setUp;
        std::vector<std::string> popups;
    };
    const std::vector<Case> cases = {
        {"nothing due", "iOS", [](MainTimeline&) {}, {}},
        {"bonus before rating", "iOS",
         [](MainTimeline& m) {
             m._giveDailyBonus = true;
             m.dprogressArray.set(0, platform::Value(9));
         },
         {"dailyBonus", "rateGame"}},
        {"offer 1", "iOS", [](MainTimeline& m) { m.totalProgress = 8; }, {"specialOffer"}},
        {"offer 1 running", "iOS",
         [](MainTimeline& m) {
             m.totalProgress = 8;
             m.specialOfferCurrentTime = 1;
         },
         {}},
        {"offer 1 rifle owned", "iOS",
         [](MainTimeline& m) {
             m.totalProgress = 8;
             (*m.wpnObjectArray)[2]->owned = true;
         },
         {}},
        {"offer 1 too early", "iOS", [](MainTimeline& m) { m.totalProgress = 7; }, {}},
        {"offer 1 too late", "iOS", [](MainTimeline& m) { m.totalProgress = 9; }, {}},
        {"offer 1 desktop", "Adobe Windows", [](MainTimeline& m) { m.totalProgress = 8; }, {}},
        {"offer 2", "Android", [](MainTimeline& m) { m.totalProgress = 30; }, {"specialOffer2"}},
        {"offer 2 ended", "iOS",
         [](MainTimeline& m) {
             m.totalProgress = 30;
             m.specialOffer2Ended = true;
         },
         {}},
        {"offer 2 desktop", "Adobe Windows", [](MainTimeline& m) { m.totalProgress = 31; }, {}},
        {"second rating without the first", "iOS",
         [](MainTimeline& m) { m.dprogressArray.set(0, platform::Value(30)); }, {"rateGame"}},
        {"rating answered", "iOS",
         [](MainTimeline& m) {
             m.dprogressArray.set(0, platform::Value(9));
             m.ratingAskLater = false;
         },
         {}},
    };
    GameTestPlayer p(options());
    p.runToHub();
    MainTimeline& main = p.main();
    for (const Case& c : cases) {
        // One game serves all the cases, so what the previous case set or left open must be undone
        // first. The platform is set anew for each case because quietState doesn't touch it.
        quietState(main);
        main.platform = c.platform;
        c.setUp(main);
        EXPECT_EQ(visitHub(main), c.popups) << c.name;
    }
}

TEST(HubPopupsTest, OneTimePopupsAreMarkedAndNotRepeated) {
    GameTestPlayer p(options());
    p.runToHub();
    MainTimeline& main = p.main();
    quietState(main);
    main.totalProgress = 30;
    main.dprogressArray.set(0, platform::Value(9));
    EXPECT_EQ(visitHub(main), (std::vector<std::string>{"specialOffer2", "rateGame"}));
    // The offer shows at once and starts; the rating prompt waits its turn.
    EXPECT_EQ(main.specialOffer2CurrentTime, 86400);
    EXPECT_TRUE(main.specialOffer2Active);
    // The prompt has been requested but not shown, so its flag is still false; the next visit must
    // hold back a second request all the same.
    EXPECT_FALSE(main.ratingAsked1);
    EXPECT_TRUE(main.specialOffer2_btn->visible());
    EXPECT_EQ(visitHub(main), std::vector<std::string>{}) << "nothing asked twice";
    // Closing the offer brings up the waiting prompt, and it is the showing that sets its flag.
    main.genericPopup1->closeThisWindowFunction();
    EXPECT_TRUE(main.ratingAsked1) << "marked as it shows";
    main.genericPopup1->closeThisWindowFunction();
    EXPECT_EQ(visitHub(main), std::vector<std::string>{});

    quietState(main);
    main.totalProgress = 8;
    EXPECT_EQ(visitHub(main), std::vector<std::string>{"specialOffer"});
    auto& queue = p.runtime().service<longshot::PopupQueue>();
    // The request may be on show or still waiting, so both places are searched. 86400 seconds are
    // 24 hours.
    bool offerRunTime = queue.shown() && queue.shown()->kind == "specialOffer" && queue.shown()->value == 86400;
    for (const auto& waiting : queue.waiting())
        offerRunTime = offerRunTime || (waiting.kind == "specialOffer" && waiting.value == 86400);
    EXPECT_TRUE(offerRunTime) << "the offer's run time goes with the request";
    EXPECT_EQ(main.specialOfferCurrentTime, 86400) << "the offer starts as it shows";
    EXPECT_EQ(visitHub(main), std::vector<std::string>{}) << "a running offer is not asked again";
}

TEST(HubLayoutTest, NotchedPhoneAndAndroid) {
    GameTestPlayer p(options("Android"));
    p.runToHub();
    MainTimeline& main = p.main();
    EXPECT_FALSE(main.btn_leaderboard->visible());
    // Kept to prove that the layout really moves the button: if it stood at 473 from the start,
    // the check on its place would show nothing.
    const double authoredX = main.btn_weapon->x();
    main.device = "iPhoneX";
    main.frame43();
    EXPECT_EQ(main.holder_bg_safehouse->currentFrameLabel().value_or(""), "iPhoneX");
    const std::vector<std::pair<platform::MovieClip*, double>> positions = {
        {main.settings_btn.get(), -68},  {main.settingsWheel.get(), -87}, {main.specialOffer_btn.get(), -18},
        {main.specialOffer2_btn.get(), -18}, {main.debug_btn.get(), -21}, {main.btn_citymap.get(), 50},
        {main.btn_weapon.get(), 473},    {main.btn_leaderboard.get(), 782}};
    for (const auto& [clip, x] : positions) EXPECT_EQ(clip->x(), x) << clip->name();
    EXPECT_NE(authoredX, 473);
    for (auto* bar : {main.blackSquare_left.get(), main.blackSquare_right.get(), main.blackSquare_top.get(),
                      main.blackSquare_bottom.get()})
        EXPECT_FALSE(bar->visible());
}

TEST(HubOfferButtonTest, CountdownTextAndVisibility) {
    struct Case {
        int h, m, s;
        std::string text;
    };
    // Hours are left out when zero, minutes and seconds are not, and nothing is padded to two
    // digits.
    const std::vector<Case> cases = {{23, 59, 59, "23h 59m 59s"}, {0, 5, 7, "5m 7s"}, {0, 0, 0, "0m 0s"}};
    for (const Case& c : cases) EXPECT_EQ(longshot::btn_specialOffer_128::countdownText(c.h, c.m, c.s), c.text);

    GameTestPlayer p(options());
    p.runToHub();
    MainTimeline& main = p.main();
    auto* button = dynamic_cast<longshot::btn_specialOffer_128*>(main.specialOffer_btn.get());
    auto* second = dynamic_cast<longshot::btn_specialOffer_128*>(main.specialOffer2_btn.get());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(second, nullptr);
    main.specialOfferCurrentTime = 0;
    button->refreshButton();
    EXPECT_FALSE(button->visible());
    // 3661 seconds are 1h 1m 1s, so one tick gives 1h 1m 0s. The second refresh must not add a
    // second tick, which would show 1h 0m 59s.
    main.specialOfferCurrentTime = 3661;
    button->refreshButton();
    button->refreshButton();
    EXPECT_TRUE(button->visible());
    p.advanceMs(1000);
    EXPECT_EQ(button->time_txt->text(), "1h 1m 0s") << "the clock ticked once and the button follows it";

    main.specialOffer2CurrentTime = 500;
    main.specialOffer2Active = true;
    second->refreshButton();
    EXPECT_TRUE(second->visible());
    // While offer 1 runs, the second button stands 111 units to the right of the first; once it
    // has ended, the second takes its place.
    EXPECT_EQ(second->x(), button->x() + 111);
    main.specialOfferCurrentTime = 1;
    p.advanceMs(2000);
    EXPECT_FALSE(button->visible()) << "offer 1 ended";
    EXPECT_EQ(second->x(), button->x());
}

}  // namespace

// Repeating timelines of the tween engine (the hub's floating buttons are
// the ones that never end).
size_t endlessTimelines() {
    size_t count = 0;
    // Looks only at timelines directly under the engine's root. One that repeats without end
    // reports a huge total duration, far above a million seconds.
    for (const auto& child : platform::TweenEngine::current().root(false).children())
        if (dynamic_cast<platform::TimelineMax*>(child.get()) && child->totalDuration() > 1e6) ++count;
    return count;
}

TEST(HubFloatTest, EnteringTheHubAgainLeavesOneFloatPerButton) {
    GameTestPlayer p(options());
    p.runToHub();
    quietState(p.main());
    p.advanceMs(2500);
    EXPECT_EQ(endlessTimelines(), 3u);
    // Read while the button floats, so it may be any point of the swing; the closing tolerance of
    // 3.5 allows for that.
    const double y = p.main().btn_citymap->y();
    // Each round leaves the hub and returns within about 200 ms, which can be before a float's
    // delay has run out, so floats whose button has gone would pile up if nothing ended them.
    for (int i = 0; i < 50; ++i) {
        p.tap("root.btn_citymap");
        p.advanceMs(100);
        p.tap("root.btn_safehouse");
        p.advanceMs(100);
    }
    // A float starts after a delay of up to a second; the first turn of one
    // whose button has gone ends it.
    p.advanceMs(1100);
    EXPECT_LE(endlessTimelines(), 3u);
    // The buttons float about where they stand, not drifting.
    EXPECT_NEAR(p.main().btn_citymap->y(), y, 3.5);
}

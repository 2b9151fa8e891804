// When the two special-offer buttons show, on the hub and on the city map,
// as the player comes back from the rifle shop to either screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/player/Runtime.h"
#include "popups/PopupQueue.h"
#include "shell/hub/btn_specialOffer_128.h"
#include "support/GameTestPlayer.h"

namespace offer_buttons {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

constexpr double kAuthoredX = 24;
// On the notched screen button 1 stands 42 further left than its authored place, and button 2
// follows because its x is measured from button 1.
constexpr double kNotchX = -18;

struct Case {
    const char* name;
    const char* platform;
    bool notch;        // an "iPhoneX" screen
    // The map only shows an offer that already runs. At mission 8 with no time left the hub starts
    // offer 1, while the map keeps its button hidden.
    bool map;          // the city map, else the hub
    int progress;      // totalProgress
    // Zero means not running, and then the hub decides from progress, platform and rifle whether
    // to start the offer. Above zero the button shows regardless of platform, which is why a
    // running offer appears on the desktop although none starts there.
    int offer1;        // seconds left of offer 1
    int offer2;        // seconds left of offer 2
    // An ended offer 2 does not start again: progress 30 with no time left shows the button when
    // both flags are false, and hides it when both are true.
    bool active2, ended2;
    // Owning the rifle keeps its offer from starting, even at the right mission.
    bool hulkOwned, badassOwned;  // the offers' rifles
    bool shows1, shows2;
    // 111 when both show, so button 2 stands at 24 + 111 = 135, or at -18 + 111 = 93 on the
    // notched screen. Alone, it takes button 1's place and the gap is 0.
    double gap2;  // button 2's x less button 1's, when it shows
};

// clang-format off
const std::vector<Case> kCases = {
    // name                               platform         notch  map    prog  o1     o2     act2   end2   hulk   bad    1      2      gap
    {"nothing running",                   "iOS",           false, false, 0,    0,     0,     false, false, false, false, false, false, 0},
    {"offer 1 starts at mission 8",       "iOS",           false, false, 8,    0,     0,     false, false, false, false, true,  false, 0},
    {"offer 1 not before mission 8",      "iOS",           false, false, 7,    0,     0,     false, false, false, false, false, false, 0},
    {"offer 1 not after mission 8",       "Android",       false, false, 9,    0,     0,     false, false, false, false, false, false, 0},
    {"offer 1 not on the desktop",        "Adobe Windows", false, false, 8,    0,     0,     false, false, false, false, false, false, 0},
    {"offer 1 not with its rifle owned",  "iOS",           false, false, 8,    0,     0,     false, false, true,  false, false, false, 0},
    {"offer 1 running",                   "iOS",           false, false, 12,   4000,  0,     false, false, false, false, true,  false, 0},
    {"offer 1 running on the desktop",    "Adobe Windows", false, false, 12,   4000,  0,     false, false, false, false, true,  false, 0},
    {"offer 2 starts at mission 30",      "Android",       false, false, 30,   0,     0,     false, false, false, false, false, true,  0},
    {"offer 2 starts after mission 30",   "iOS",           false, false, 44,   0,     0,     false, false, false, false, false, true,  0},
    {"offer 2 not before mission 30",     "iOS",           false, false, 29,   0,     0,     false, false, false, false, false, false, 0},
    {"offer 2 not on the desktop",        "Adobe Windows", false, false, 30,   0,     0,     false, false, false, false, false, false, 0},
    {"offer 2 not with its rifle owned",  "iOS",           false, false, 30,   0,     0,     false, false, false, true,  false, false, 0},
    {"offer 2 ended",                     "iOS",           false, false, 30,   0,     0,     true,  true,  false, false, false, false, 0},
    {"offer 2 running",                   "iOS",           false, false, 35,   0,     5000,  true,  false, false, false, false, true,  0},
    {"both running",                      "iOS",           false, false, 35,   4000,  5000,  true,  false, false, false, true,  true,  111},
    {"both running, offer 2 ended",       "iOS",           false, false, 35,   4000,  0,     true,  true,  false, false, true,  false, 0},
    {"both running on a notched phone",   "iOS",           true,  false, 35,   4000,  5000,  true,  false, false, false, true,  true,  111},
    {"map: nothing running",              "iOS",           false, true,  8,    0,     0,     false, false, false, false, false, false, 0},
    {"map: offer 1 running",              "iOS",           false, true,  12,   4000,  5000,  true,  false, false, false, true,  false, 0},
    {"map: offer 1 on a notched phone",   "Android",       true,  true,  12,   4000,  0,     false, false, false, false, true,  false, 0},
};
// clang-format on

GameTestPlayer::Options optionsFor(const Case& c) {
    GameTestPlayer::Options o;
    o.platform = c.platform;
    // This width alone makes the game report "iPhoneX", on Android as well as on iOS.
    if (c.notch) o.settings = {{"device", {{"screenResolutionX", 2436}}}};
    return o;
}

// The game state of a case, with nothing else due at the hub.
void setUp(MainTimeline& m, const Case& c) {
    m._giveDailyBonus = false;
    m.ratingAskLater = false;
    m.totalProgress = c.progress;
    m.specialOfferCurrentTime = c.offer1;
    m.specialOffer2CurrentTime = c.offer2;
    m.specialOffer2Active = c.active2;
    m.specialOffer2Ended = c.ended2;
    (*m.wpnObjectArray)[2]->owned = c.hulkOwned;
    (*m.wpnObjectArray)[5]->owned = c.badassOwned;
}

TEST(OfferButtons, ShowWhileTheirOfferRunsOnTheHubAndTheMap) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so an offer started by one row cannot run on into the next.
        GameTestPlayer p(optionsFor(c));
        p.runToHub();
        MainTimeline& m = p.main();
        ASSERT_EQ(m.device, c.notch ? "iPhoneX" : "");
        auto& queue = p.runtime().service<longshot::PopupQueue>();
        // Closing a popup can bring up a queued one, so this repeats until none is shown. The
        // limit of 20 keeps a popup that returns each time from hanging the test.
        for (int i = 0; i < 20 && queue.shown(); ++i) m.genericPopup1->closeThisWindowFunction();

        // Out through the rifle shop, where neither button stands, and back.
        p.tap("root.btn_weapon");
        ASSERT_EQ(m.currentFrameInTimeline(), 45);
        ASSERT_EQ(p.find("root.specialOffer_btn"), nullptr);
        // The state has to be set here, between leaving the hub and entering the next screen,
        // because the buttons are decided on arrival. The first visit to the hub ran with the new
        // game's own values.
        setUp(m, c);
        // The map is entered directly by its frame label, the hub through the shop's own back
        // button.
        if (c.map) m.gotoAndStop("worldMap");
        else p.tap("root.screens_weapons.backWorld_btn");
        p.advanceFrames(2);
        ASSERT_EQ(m.currentFrameInTimeline(), c.map ? 44 : 43);

        // Looked up only after the return, since the buttons do not exist in the shop and pointers
        // taken on the first visit would be stale.
        auto* first = dynamic_cast<longshot::btn_specialOffer_128*>(p.find("root.specialOffer_btn"));
        auto* second = dynamic_cast<longshot::btn_specialOffer_128*>(p.find("root.specialOffer2_btn"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->visible(), c.shows1);
        EXPECT_EQ(first->x(), c.notch ? kNotchX : kAuthoredX);
        if (c.map) {
            EXPECT_EQ(second, nullptr) << "the map has no second button";
        } else {
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->visible(), c.shows2);
            if (c.shows2) {
                EXPECT_EQ(second->x(), first->x() + c.gap2);
            }
        }

        // A shown button ticks on one interval, however often it is refreshed.
        const std::size_t timers = p.runtime().scheduler().pendingCount();
        // If a refresh added an interval without dropping the old one, three rounds would raise
        // the pending count by at least three for a running offer. The count was taken with the
        // buttons already on screen, so it includes the interval they started.
        for (int i = 0; i < 3; ++i) {
            first->refreshButton();
            if (second) second->refreshButton();
        }
        EXPECT_EQ(p.runtime().scheduler().pendingCount(), timers);
        // Refreshing must also leave the outcome alone: a hidden button stays hidden and a shown
        // one stays shown.
        EXPECT_EQ(first->visible(), c.shows1);
        if (second) {
            EXPECT_EQ(second->visible(), c.shows2);
        }
    }
}

}  // namespace offer_buttons

/*
 * Checks how popup requests are ordered when one is already on screen. genericPopup() shows a
 * request at once if the popup is closed; otherwise the request waits in PopupQueue, replaces the
 * shown kind if that kind made it, or goes ahead of ordinary ones if it is a holding kind. Closing
 * the shown popup brings the next one, along with its own value and text. The tests read the
 * waiting list from the runtime's service and the shown kind from the holder, and close popups one
 * by one to drain the queue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"
#include "popups/PopupQueue.h"
#include "popups/PopupTestSupport.h"

namespace {

using longshot::MainTimeline;
using longshot::PopupQueue;
using longshot::PopupRequest;
using popup_tests::holderOf;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using testing_support::GameTestPlayer;

// Lists the waiting requests in the order they will show, front first. The kind on screen is not
// among them.
std::vector<std::string> waitingKinds(GameTestPlayer& p) {
    std::vector<std::string> kinds;
    for (const PopupRequest& r : p.runtime().service<PopupQueue>().waiting()) kinds.push_back(r.kind);
    return kinds;
}

}  // namespace

TEST(PopupQueue, RequestsShowOneAfterAnotherWithTheirOwnValueAndText) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto& holder = holderOf(p);
    // The three requests differ in value and text, so a mix-up shows: 25 without text, 0 with
    // "gold_pack_2", then 3 without text.
    m.genericPopup("goldReward", 25);
    m.genericPopup("bought_gold", 0, "gold_pack_2");
    m.genericPopup("iAPCancelled", 3);

    EXPECT_EQ(kindOnScreen(p), "goldReward");
    EXPECT_EQ(m.popupContent, "iAPCancelled") << "the main timeline keeps the last request";
    EXPECT_EQ(m.genericPopupValue, 3);
    EXPECT_EQ(waitingKinds(p), (std::vector<std::string>{"bought_gold", "iAPCancelled"}));

    p.advanceFrames(12);
    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "bought_gold");
    EXPECT_EQ(m.popupContent, "bought_gold") << "the shown request's values are back for its frame";
    EXPECT_EQ(m.genericPopupValue, 0);
    EXPECT_EQ(holder.string2, "gold_pack_2");
    EXPECT_EQ(holder.currentFrameInTimeline(), 2) << "the next one opens from frame 2";

    // Closing by the content's own button has to advance the queue just as the cover press did.
    p.tap("root.genericPopup1.genericPopupContent.celebration.btn");
    EXPECT_EQ(kindOnScreen(p), "iAPCancelled");
    EXPECT_EQ(m.genericPopupValue, 3);
    EXPECT_EQ(holder.string2, "");

    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_EQ(holder.currentFrameInTimeline(), 1);
    EXPECT_TRUE(waitingKinds(p).empty());
}

// A request made by the shown kind itself replaces it; any other waits.
TEST(PopupQueue, FollowUpOfTheShownKindReplacesItOthersWait) {
    // Where the second request comes from: a click handler on the shown content, code running
    // after the content's clean-up, or code unrelated to the popup.
    enum class From { ClickInContent, AfterCleanUp, Outside };
    struct Case {
        const char* name;
        From from;
        std::string onScreen;
        std::vector<std::string> waiting;
    };
    // In the first row noGold takes the place of noBucks, and iAPfail then waits because one click
    // allows one replacement. In the last row noBucks stays and noGold waits behind it.
    const std::vector<Case> cases = {
        {"click inside the content", From::ClickInContent, "noGold", {"iAPfail"}},
        {"after the kind's clean-up", From::AfterCleanUp, "noGold", {}},
        {"from outside the popup", From::Outside, "noBucks", {"noGold"}},
    };
    for (const Case& c : cases) {
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        auto& holder = holderOf(p);
        m.genericPopup("noBucks", 500);
        p.advanceFrames(10);
        auto& content = *holder.genericPopupContent;
        switch (c.from) {
            case From::ClickInContent: {
                // The kind's action asks twice: the first replaces it, the second waits.
                platform::Listener action([&](platform::Event&) {
                    m.genericPopup("noGold", 0);
                    m.genericPopup("iAPfail", 0);
                });
                // Added to the content itself, so the requests are made while its click is being
                // dispatched, which is what marks them as the kind's own.
                content.addEventListener(platform::MouseEvent::CLICK, action);
                p.tap(content);
                break;
            }
            case From::AfterCleanUp:
                // The clean-up is called without closing the holder. It marks the shown kind as
                // finished, so the request that follows replaces it and nothing waits.
                content.cleanUpPopup();
                m.genericPopup("noGold", 0);
                break;
            case From::Outside:
                m.genericPopup("noGold", 0);
                break;
        }
        EXPECT_EQ(kindOnScreen(p), c.onScreen) << c.name;
        EXPECT_EQ(waitingKinds(p), c.waiting) << c.name;
        // A later click on the new kind's box is no action of the old one.
        if (c.from == From::ClickInContent) {
            // The earlier click must not leave its permission behind: this request comes from
            // outside, so it has to wait and noGold stays on screen.
            m.genericPopup("settings", 0);
            EXPECT_EQ(kindOnScreen(p), "noGold") << c.name;
        }
    }
}

TEST(PopupQueue, UpdateAndTermsGoFirstAndTheCoverCannotCloseThem) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    // Settings shows at once and iAPfail waits. The update prompt goes ahead of iAPfail, the terms
    // go behind the update prompt but still ahead of iAPfail, and the second update request is
    // dropped.
    m.genericPopup("settings", 0);
    m.genericPopup("iAPfail", 0);
    m.genericPopup("update", 0);
    m.genericPopup("acceptTOFPP", 0);
    m.genericPopup("update", 0);
    EXPECT_EQ(waitingKinds(p), (std::vector<std::string>{"update", "acceptTOFPP", "iAPfail"}))
        << "asked again, a holding kind is not asked twice";

    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "update");
    p.advanceFrames(10);
    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "update") << "the cover does not close the update prompt";
    EXPECT_TRUE(holderOf(p).popup_cover->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // Once it is gone (a new version is only a test's doing), the terms come next.
    holderOf(p).closeThisWindowFunction();
    EXPECT_EQ(kindOnScreen(p), "acceptTOFPP");
    pressCover(p);
    EXPECT_EQ(kindOnScreen(p), "acceptTOFPP") << "the cover does not close the terms";
}

// The flags that record a kind as shown change when it shows, not when it
// is asked for.
TEST(PopupQueue, ShownFlagsChangeWhenTheKindShows) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    // Puts the flags into their state before showing, so that a change can be told apart from a
    // value that was already there.
    m._giveDailyBonus = true;
    m.specialOfferCurrentTime = 0;
    m.dprogressArray.set(std::size_t{0}, platform::Value(m.ratingAsk1));
    m.ratingAsked1 = false;
    m.ratingAsked2 = false;
    m.specialOffer2Active = false;
    m.specialOffer2Ended = false;

    // Occupies the popup so that the five requests below have to wait. Both rateGame requests are
    // kept, since they carry different values and an ordinary kind is not merged.
    m.genericPopup("settings", 0);
    m.genericPopup("dailyBonus", 0);
    m.genericPopup("specialOffer", 86400);
    m.genericPopup("specialOffer2", 7200);
    m.genericPopup("rateGame", 0);
    m.genericPopup("rateGame", 2);
    EXPECT_TRUE(m._giveDailyBonus);
    EXPECT_EQ(m.specialOfferCurrentTime, 0);
    EXPECT_FALSE(m.specialOffer2Active);
    EXPECT_FALSE(m.ratingAsked1);

    // The function in shown reports whether the main timeline looks as it should once this kind is
    // on screen.
    struct Step {
        std::string kind;
        std::function<bool()> shown;
        // The landing of offer 2 marks nothing: the hub starts that offer.
        bool changesWhenShown = true;
    };
    // Read while offer 2 is still waiting, so its step can prove that showing the landing leaves
    // the time as it was. That condition already holds beforehand, which is why the step skips the
    // earlier check.
    const int offer2Time = m.specialOffer2CurrentTime;
    const std::vector<Step> steps = {
        {"dailyBonus", [&] { return !m._giveDailyBonus; }},
        {"specialOffer", [&] { return m.specialOfferCurrentTime == 86400; }},
        {"specialOffer2", [&] { return !m.specialOffer2Active && !m.specialOffer2Ended &&
                                       m.specialOffer2CurrentTime == offer2Time; },
         false},
        {"rateGame", [&] { return m.ratingAsked1 && !m.ratingAsked2; }},
        {"rateGame", [&] { return m.ratingAsked2; }},
    };
    for (const Step& step : steps) {
        if (step.changesWhenShown) {
            EXPECT_FALSE(step.shown()) << step.kind << " before it shows";
        }
        // Closes the kind of the previous step, or settings on the first pass, and so brings up
        // the kind of this step.
        pressCover(p);
        ASSERT_EQ(kindOnScreen(p), step.kind);
        EXPECT_TRUE(step.shown()) << step.kind;
    }
}

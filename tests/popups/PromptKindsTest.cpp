/*
 * Checks the prompts that ask the player for a decision: the rating question, the notification
 * permission and the rating thank-you notice. A prompt is opened by a direct request, by returning
 * to the hub or by a launch link, then answered by a button or closed by the cover. The tests
 * compare the main timeline's flags, the recorded pages, the notification double's calls and the
 * trail. Launch links, settings and doubles are in place before runToHub(), because a linked popup
 * opens without a further request from the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ext/notifications/NotificationsDouble.h"
#include "platform/ext/notifications/NotificationsService.h"
#include "popups/PopupTestSupport.h"

namespace prompt_kinds_tests {

using longshot::MainTimeline;
using popup_tests::clearTrail;
using popup_tests::contains;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::recordPages;
using popup_tests::trail;
using testing_support::GameTestPlayer;

// Prefix for the prompts' buttons; the trailing dot lets a bare name such as "yes_btn" complete
// the path.
const std::string kPrompt = "root.genericPopup1.genericPopupContent.";

// The rating prompt's two answers on each platform: both end the asking and
// close the popup; "yes" opens the platform's review page when it is https.
TEST(PromptKinds, RatingAnswersEndTheAskingAndOpenOnlyTheReviewPage) {
    struct Case {
        std::string platform;
        std::string button;
        std::vector<std::string> opened;
        std::string crumb;
    };
    // The desktop row still leaves the goRate crumb although no page opens, so the answer counts
    // even where there is no review page. The later_btn rows open nothing on either phone
    // platform.
    const std::vector<Case> cases = {
        {"iOS", "yes_btn", {"https://apps.example/review"}, "popup: rateGame - goRate"},
        {"Android", "yes_btn", {"https://play.example/review"}, "popup: rateGame - goRate"},
        {"Adobe Windows", "yes_btn", {}, "popup: rateGame - goRate"},
        {"iOS", "later_btn", {}, "popup: rateGame - noRate"},
        {"Android", "later_btn", {}, "popup: rateGame - noRate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform + " " + c.button);
        GameTestPlayer::Options options;
        options.platform = c.platform;
        // Both addresses are configured in each case, so the page that opens shows that the
        // platform made the choice and not a missing setting.
        options.settings = {{"links", {{"appStoreReview", "https://apps.example/review"},
                                       {"googlePlayReview", "https://play.example/review"}}}};
        GameTestPlayer p(options);
        p.runToHub();
        MainTimeline& m = p.main();
        m.platform = c.platform;
        std::vector<std::string> opened;
        recordPages(p, opened);
        // Value 1 asks for the first rating prompt, which is why ratingAsked1 is expected to be
        // set once it shows.
        m.genericPopup("rateGame", 1);
        p.advanceFrames(10);
        ASSERT_EQ(kindOnScreen(p), "rateGame");
        auto& content = *popup_tests::holderOf(p).genericPopupContent;
        EXPECT_EQ(content.yes_btn->currentFrameInTimeline(), 1);
        EXPECT_EQ(content.later_btn->currentFrameLabel().value_or(""), "grey");
        EXPECT_TRUE(m.ratingAsked1);
        clearTrail(p);
        p.tap(kPrompt + c.button);
        EXPECT_EQ(kindOnScreen(p), "") << "closed by the holder after the answer";
        // This flag keeps the asking alive. Both buttons clear it, so later_btn ends the asking
        // too, in spite of its name.
        EXPECT_FALSE(m.ratingAskLater);
        EXPECT_EQ(opened, c.opened);
        // The answer and its clean-up, then the holder's close (the clean-up
        // again) for the same click.
        const std::string t = trail(p);
        const auto answer = t.find(c.crumb);
        ASSERT_NE(answer, std::string::npos) << t;
        const auto first = t.find("popup: rateGame - cleanUpPopup", answer);
        ASSERT_NE(first, std::string::npos) << t;
        // Searching from one past the first match finds a second clean-up crumb. The clean-up
        // therefore has to bear being run twice for one click.
        EXPECT_NE(t.find("popup: rateGame - cleanUpPopup", first + 1), std::string::npos) << t;
    }
}

// An https-only page: a review address of another scheme is not opened.
TEST(PromptKinds, RatingRefusesAReviewPageThatIsNotHttps) {
    GameTestPlayer::Options options;
    options.platform = "iOS";
    // The update prompt does open an address of this scheme, but the review page is held to https.
    // The refusal affects the page alone: the answer still ends the asking.
    options.settings = {{"links", {{"appStoreReview", "itms-apps://apps.example/review"}}}};
    GameTestPlayer p(options);
    p.runToHub();
    p.main().platform = "iOS";
    std::vector<std::string> opened;
    recordPages(p, opened);
    p.main().genericPopup("rateGame", 1);
    p.advanceFrames(10);
    p.tap(kPrompt + "yes_btn");
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(p.main().ratingAskLater);
}

// The first prompt closed by the cover changes no flag, so the second comes;
// an answer by a button ends all asking.
TEST(PromptKinds, SecondRatingPromptOnlyAfterACoverClose) {
    struct Case {
        bool answered;
        std::string secondKind;
    };
    // After a cover close the second visit shows rateGame again; after an answer the same visit
    // shows nothing.
    for (const Case& c : std::vector<Case>{{false, "rateGame"}, {true, ""}}) {
        SCOPED_TRACE(c.answered ? "answered" : "cover");
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        // Sets the progress to the first threshold, so that the next return to the hub brings the
        // first prompt.
        m.dprogressArray.set(std::size_t{0}, platform::Value(m.ratingAsk1));
        // The rating question comes up on arriving at the hub, so the test leaves for the weapons
        // screen and comes back instead of requesting the kind.
        p.tap("root.btn_weapon");
        p.advanceFrames(2);
        p.tap("root.screens_weapons.backWorld_btn");
        p.advanceFrames(10);
        ASSERT_EQ(kindOnScreen(p), "rateGame");
        if (c.answered) p.tap(kPrompt + "later_btn");
        else pressCover(p);
        EXPECT_EQ(m.ratingAskLater, !c.answered);
        // Moves the progress on to where the second prompt is due. Whether it shows then depends
        // on ratingAskLater, which the first prompt left set or cleared.
        m.dprogressArray.set(std::size_t{0}, platform::Value(30));
        p.tap("root.btn_weapon");
        p.advanceFrames(2);
        p.tap("root.screens_weapons.backWorld_btn");
        p.advanceFrames(10);
        EXPECT_EQ(kindOnScreen(p), c.secondKind);
    }
}

// The notification question: "yes" asks the system and switches the
// reminders on whatever the system answers; "no" only closes. Neither saves
// nor records that it asked.
TEST(PromptKinds, NotificationQuestionAsksOnlyOnYes) {
    struct Case {
        std::string button;
        std::string systemAnswer;
        bool on;
        bool asked;
    };
    // The second row is the telling one: the system denies the request and notificationsOn still
    // becomes true. The last row would be authorised if asked, so a false there means that nobody
    // asked.
    const std::vector<Case> cases = {
        {"yes_btn", platform::AuthorisationStatus::AUTHORISED, true, true},
        {"yes_btn", platform::AuthorisationStatus::DENIED, true, true},
        {"no_btn", platform::AuthorisationStatus::AUTHORISED, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + " " + c.systemAnswer);
        GameTestPlayer::Options options;
        options.invokeLink = "example://?popup=notificationPerm";
        GameTestPlayer p(options);
        auto notifications = std::make_shared<platform::NotificationsDouble>();
        p.runtime().service<platform::NotificationsService>().setBackend(notifications);
        // The system has not decided yet when the game starts; statusOnRequest is what the double
        // answers once permission is requested.
        notifications->status = platform::AuthorisationStatus::NOT_DETERMINED;
        notifications->statusOnRequest = c.systemAnswer;
        p.runToHub();
        MainTimeline& m = p.main();
        p.advanceFrames(10);
        ASSERT_EQ(kindOnScreen(p), "notificationPerm");
        EXPECT_EQ(popup_tests::holderOf(p).genericPopupContent->no_btn->currentFrameLabel().value_or(""), "grey");
        // Both flags are cleared after the prompt is on screen, so the value found after the tap
        // comes from the answer and not from startup.
        m.notificationsOn = false;
        m.notificationsAuthorised = false;
        // Drops the calls recorded during startup, so a requestAuthorisation found later belongs
        // to the tapped button.
        notifications->calls.clear();
        clearTrail(p);
        p.tap(kPrompt + c.button);
        EXPECT_EQ(kindOnScreen(p), "");
        EXPECT_EQ(m.notificationsOn, c.on);
        EXPECT_FALSE(m.notificationAsked);
        const bool asked = std::count(notifications->calls.begin(), notifications->calls.end(),
                                      "requestAuthorisation") > 0;
        EXPECT_EQ(asked, c.asked);
        EXPECT_FALSE(contains(trail(p), "saveGame")) << trail(p);
        EXPECT_TRUE(contains(trail(p), "popup: notificationPerm - cleanUpPopup")) << trail(p);
    }
}

// The thank-you notice, reachable by a link only, closes by its OK button.
TEST(PromptKinds, RatingThanksOpensByLinkAndClosesByOk) {
    GameTestPlayer::Options options;
    options.invokeLink = "example://?popup=rate_reward";
    GameTestPlayer p(options);
    p.runToHub();
    p.advanceFrames(10);
    ASSERT_EQ(kindOnScreen(p), "rate_reward");
    // Emptied once the notice is open, so the clean-up crumb has to come from the OK button.
    clearTrail(p);
    p.tap(kPrompt + "confirm_btn");
    EXPECT_EQ(kindOnScreen(p), "");
    EXPECT_TRUE(contains(trail(p), "popup: rate_reward - cleanUpPopup")) << trail(p);
}

}  // namespace prompt_kinds_tests

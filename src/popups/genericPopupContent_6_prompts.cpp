// The prompt kinds: the forced update, the terms gate, the rating prompt and
// its thank-you, and the question about reminder notifications.
#include <string>

#include "core/MainTimeline.h"
#include "platform/device/NativeApplication.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/Browser.h"
#include "platform/net/URLRequest.h"
#include "platform/time/TimerFunctions.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::MouseEvent;

namespace popup_prompts {

// The progress count of the second rating prompt.
constexpr int kSecondRatingPromptProgress = 30;

// How long the terms popup waits for the browser's answer before it shows
// the page's address too: an opener that started a browser in the
// foreground may never answer while that browser runs.
constexpr double kTermsPageSlowMs = 3000;

// The terms popup's notices about a page handed to the browser.
constexpr const char* kTermsPageOpening = "Opening the page in your browser...";
constexpr const char* kTermsPageSlow = "Still opening the page. If it does not show, read it at:\n";
constexpr const char* kTermsPageFailed = "No browser could open the page. Read it at:\n";
constexpr const char* kTermsPageMissing = "This page is not available right now.";

}  // namespace popup_prompts

// ---- "update" ---------------------------------------------------------------

void genericPopupContent_6::frameUpdate() {
    btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::updateGame);
    cleanUpPopup = [] { MainTimeline::root().log("cleaUpPopup: untouched"); };
}

void genericPopupContent_6::updateGame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: updateGame");
    root.playSound("generalButtonTap");
    if (root.platform == "iOS") {
        // The game ends only once the store page was handed over.
        platform::navigateToURL(platform::URLRequest(root.appStoreLink), "", [](bool handedOver) {
            if (handedOver) platform::NativeApplication::nativeApplication().exit(0);
            else MainTimeline::root().log("update: the store page did not open; the game stays on the update prompt");
        });
    } else if (root.platform == "Android") {
        platform::navigateToURL(platform::URLRequest(root.googlePlayStoreLink.toString()));
    }
}

// ---- "acceptTOFPP" ------------------------------------------------------------

void genericPopupContent_6::frameAcceptTOFPP() {
    stop();
    confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::acceptTOFPP);
    tos_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goLink);
    pp_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goLink);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: acceptTOFPP - cleanUpPopup");
        // A browser's later answer no longer speaks to this popup.
        ++termsPageOpening;
        platform::clearTimeout(termsPageSlowTimeout);
        if (confirm_btn)
            confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::acceptTOFPP);
        if (tos_btn) tos_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goLink);
        if (pp_btn) pp_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goLink);
    };
}

void genericPopupContent_6::acceptTOFPP(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: acceptTOFPP - acceptTOFPP");
    root.playSound("generalButtonTap");
    cleanUpPopup();
    root.termsAndppAccepted = true;
    // Closed before the game moves on, so that nothing the next frames ask
    // for is taken for this popup.
    genericPopupHolder_4* h = holder();
    if (h) h->gotoAndStop(1);
    root.gotoAndPlay(2, root.currentScene().name);
}

void genericPopupContent_6::goLink(platform::Event& event) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: acceptTOFPP - goLink");
    root.playSound("generalButtonTap");
    std::string path;
    if (event.currentTarget() == tos_btn.get()) path = "/terms-of-service";
    else if (event.currentTarget() == pp_btn.get()) path = "/privacy-policy";
    else return;
    const std::string address = root.makerPageAddress(path);
    if (address.empty()) {
        showTermsNotice(popup_prompts::kTermsPageMissing);
        return;
    }
    // The game ends once the page reached a browser, where the player reads
    // it. Until the browser answers, the popup says that the page is being
    // opened, and where it is when the answer is slow; when no browser took
    // it, the game stays on the terms and says where the page is.
    const unsigned opening = ++termsPageOpening;
    showTermsNotice(popup_prompts::kTermsPageOpening);
    platform::clearTimeout(termsPageSlowTimeout);
    termsPageSlowTimeout = platform::setTimeout(this, &genericPopupContent_6::termsPageNotice,
                                                popup_prompts::kTermsPageSlowMs, opening,
                                                std::string(popup_prompts::kTermsPageSlow) + address);
    root.openSecurePage(address, [this, life = lifeToken(), opening, address](bool handedOver) {
        if (handedOver) {
            // Not once the terms were accepted meanwhile: the game has moved on.
            if (!MainTimeline::root().termsAndppAccepted) platform::NativeApplication::nativeApplication().exit(0);
            return;
        }
        if (life.expired() || opening != termsPageOpening) return;
        platform::clearTimeout(termsPageSlowTimeout);
        showTermsNotice(popup_prompts::kTermsPageFailed + address);
    });
}

void genericPopupContent_6::termsPageNotice(unsigned opening, std::string text) {
    // Only the latest page's notice counts.
    if (opening == termsPageOpening) showTermsNotice(text);
}

void genericPopupContent_6::showTermsNotice(const std::string& text) {
    if (kindShown() == "acceptTOFPP" && txt) txt->setText(text);
}

// ---- "rateGame" ---------------------------------------------------------------

void genericPopupContent_6::frameRateGame() {
    stop();
    MainTimeline& root = MainTimeline::root();
    // Value 1 or 2 names the prompt; otherwise the first dealer's count does.
    const int value = root.genericPopupValue;
    const double progress = root.dprogressArray.isArray() ? root.dprogressArray.at(0).toNumber() : -1;
    if (value == 1 || (value == 0 && progress == root.ratingAsk1)) root.ratingAsked1 = true;
    if (value == 2 || (value == 0 && progress == popup_prompts::kSecondRatingPromptProgress)) root.ratingAsked2 = true;

    root.GATracking_event("rate_app", "popup_show");
    yes_btn->gotoAndStop(1);
    later_btn->gotoAndStop("grey");
    // Each answer, then the holder's close, for the same click.
    yes_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goRate);
    yes_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    later_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::noRate);
    later_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    rateUrl.clear();
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: rateGame - cleanUpPopup");
        if (yes_btn) {
            yes_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goRate);
            yes_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
        }
        if (later_btn) {
            later_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::noRate);
            later_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
        }
    };
}

void genericPopupContent_6::goRate(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: rateGame - goRate");
    root.playSound("generalButtonTap");
    root.GATracking_event("rate_app", "popup_yes");
    cleanUpPopup();
    if (root.platform == "iOS") rateUrl = root.appStoreReviewLink.toString();
    else if (root.platform == "Android") rateUrl = root.googlePlayReviewLink.toString();
    root.ratingAskLater = false;
    // Only an https review page is opened; elsewhere there is none to open.
    if (rateUrl.empty()) root.log("rating page not opened: no review page on " + root.platform);
    else root.openSecurePage(rateUrl);
}

void genericPopupContent_6::noRate(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: rateGame - noRate");
    root.GATracking_event("rate_app", "popup_no");
    cleanUpPopup();
    root.ratingAskLater = false;
}

// ---- "notificationPerm" ---------------------------------------------------------

void genericPopupContent_6::frameNotificationPerm() {
    stop();
    no_btn->gotoAndStop("grey");
    no_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    yes_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goNotificationPopup);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: notificationPerm - cleanUpPopup");
        if (no_btn) no_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
        if (yes_btn)
            yes_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goNotificationPopup);
    };
}

void genericPopupContent_6::goNotificationPopup(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: notificationPerm - goNotificationPopup");
    root.askForNotificationPermission();
    // Saved with the next save of the game.
    root.notificationsOn = true;
    if (auto* h = holder()) h->closeThisWindowFunction();
}

}  // namespace longshot

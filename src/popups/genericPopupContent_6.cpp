#include "popups/genericPopupContent_6.h"

#include "core/MainTimeline.h"
#include "platform/device/NativeApplication.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/Browser.h"
#include "platform/net/URLRequest.h"
#include "platform/player/Runtime.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::MouseEvent;

namespace {

// The progress count of the second rating prompt.
constexpr int kSecondRatingPromptProgress = 30;

}  // namespace

genericPopupContent_6::genericPopupContent_6() {
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
    addFrameScript(0, &genericPopupContent_6::frame1);
    // Frames 3, 9, 22 and 42 to 45 carry no script.
    // The offer kinds (frames 12 to 15) are run by their page, a child of their frame.
    for (int index : {1, 4, 5, 6, 7, 9, 10, 16, 17, 18, 19, 20, 22, 26, 27, 29, 30, 31, 32, 33, 34, 35,
                      36, 37, 38, 40, 45})
        addFrameScript(index, &genericPopupContent_6::noticeFrame);
    addFrameScript(3, &genericPopupContent_6::frameUpdate, 15, &genericPopupContent_6::frameRateGame, 28,
                   &genericPopupContent_6::frameAcceptTOFPP, 39, &genericPopupContent_6::frameDailyBonus);
    addFrameScript(4, &genericPopupContent_6::frameNoGoldMessage, 5, &genericPopupContent_6::frameNoGold, 6,
                   &genericPopupContent_6::frameNoBucks);
    addFrameScript(1, &genericPopupContent_6::frameEnergyRecieved, 2, &genericPopupContent_6::frameNoEnergy, 7,
                   &genericPopupContent_6::frameIAPfail, 9, &genericPopupContent_6::frameIAPCancelled, 40,
                   &genericPopupContent_6::frameNoEnergyMessage);
    addFrameScript(20, &genericPopupContent_6::frameRefillEnergy, 22, &genericPopupContent_6::frameConfirmEnergyBuy, 26,
                   &genericPopupContent_6::frameAlreadyFullEnergy);
    for (int index : {23, 24, 25}) addFrameScript(index, &genericPopupContent_6::frameRefillPowerUp);
    addFrameScript(10, &genericPopupContent_6::frameSettings);
    addFrameScript(18, &genericPopupContent_6::frameTellAFriendReward, 19, &genericPopupContent_6::frameGoldReward, 29,
                   &genericPopupContent_6::frameLevelUp, 30, &genericPopupContent_6::frameLevelUpRewardScreen, 31,
                   &genericPopupContent_6::frameConnectionTimeout);
}

genericPopupHolder_4* genericPopupContent_6::holder() const { return dynamic_cast<genericPopupHolder_4*>(parent()); }

std::string genericPopupContent_6::kindShown() const { return currentFrameLabel().value_or(""); }

void genericPopupContent_6::frame1() {
    stop();
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
}

void genericPopupContent_6::noticeFrame() {
    stop();
    const std::string kind = kindShown();
    if (confirm_btn) confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
    cleanUpPopup = [this, kind] {
        MainTimeline::root().setCrashTags("popup: " + kind + " - cleanUpPopup");
        if (confirm_btn)
            confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
    };
}

void genericPopupContent_6::closeAction(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: " + kindShown() + " - close");
    if (auto* h = holder()) h->closeThisWindowFunction();
}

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
        // The page goes to the opener before the exit is asked for.
        platform::navigateToURL(platform::URLRequest(root.appStoreLink));
        platform::NativeApplication::nativeApplication().exit(0);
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
    // The page goes to the opener first: an exit honoured at once would lose it.
    if (root.openMakerPage(path)) platform::NativeApplication::nativeApplication().exit(0);
}

// ---- notices that mark themselves as shown -----------------------------------

void genericPopupContent_6::frameRateGame() {
    noticeFrame();
    // Value 1 or 2 names the prompt; otherwise the first dealer's count does.
    MainTimeline& root = MainTimeline::root();
    const int value = root.genericPopupValue;
    const double progress = root.dprogressArray.isArray() ? root.dprogressArray.at(0).toNumber() : -1;
    if (value == 1 || (value == 0 && progress == root.ratingAsk1)) root.ratingAsked1 = true;
    if (value == 2 || (value == 0 && progress == kSecondRatingPromptProgress)) root.ratingAsked2 = true;
}

void genericPopupContent_6::frameDailyBonus() { dailyBonus.open(); }

}  // namespace longshot

// The hub entry and the safehouse hub.
#include "core/MainTimeline.h"

#include "classes/PerformanceHub.h"
#include "classes/Weapon.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Runtime.h"
#include "popups/PopupQueue.h"
#include "shell/hub/btn_specialOffer2_129.h"

namespace longshot {

namespace {

constexpr int kOfferRunSeconds = 86400;
constexpr int kHulkIndex = 2;
constexpr int kBadassIndex = 5;
constexpr int kSecondRatingProgress = 30;

bool rifleOwned(const MainTimeline& main, std::size_t index) {
    if (!main.wpnObjectArray || index >= main.wpnObjectArray->size()) return false;
    const auto& rifle = (*main.wpnObjectArray)[index];
    return rifle && rifle->owned;
}

void refreshOfferButton(platform::MovieClip* button) {
    if (auto* offer = dynamic_cast<btn_specialOffer_128*>(button)) offer->refreshButton();
}

void setCaption(platform::MovieClip* button, const std::string& caption) {
    if (!button) return;
    if (auto* txt = dynamic_cast<platform::TextField*>(button->getChildByName("txt"))) txt->setText(caption);
}

// A request of this kind is on screen or waits for its turn.
bool popupPending(const std::string& kind) {
    const auto& queue = platform::Runtime::current().service<PopupQueue>();
    if (queue.shown() && queue.shown()->kind == kind) return true;
    for (const PopupRequest& request : queue.waiting())
        if (request.kind == kind) return true;
    return false;
}

void placeAt(platform::MovieClip* clip, double x) {
    if (clip) clip->setX(x);
}

}  // namespace

// The hub entry frame: the tutorial guides, then the cutscenes, run here
// before the playhead plays on into the hub; then the wanted mission is
// prepared, unless one is still on offer.
void MainTimeline::frame42() {
    const std::string label = currentLabel().value_or("");
    if (performanceHub) performanceHub->startLatencyCheck(label);
    if (!skipTutorialsAndCutscenes) {
        checkTutorialGuides();
        checkAndPlayCutscenes();
    }
    prepareWantedMission();
    if (performanceHub) performanceHub->finishLatencyCheck(label);
}

void MainTimeline::frame43() {
    const std::string label = currentFrameLabel().value_or("");
    if (performanceHub) performanceHub->startLatencyCheck(label);
    stop();
    missionCompletedBefore = false;
    buckContainer = FlyInIcons{};
    goldContainer = FlyInIcons{};
    playCitySounds();
    calcWeaponStatsCity();
    updateCheck();

    // The popups that are due, read as the state stands before any of them.
    if (_giveDailyBonus) genericPopup("dailyBonus", 0);
    const bool desktop = platform == "Adobe Windows";
    if (totalProgress == 8 && specialOfferCurrentTime < 1 && !desktop && !rifleOwned(*this, kHulkIndex)) {
        genericPopup("specialOffer", kOfferRunSeconds);
        refreshOfferButton(specialOffer_btn.get());
    }
    // Offer 2 starts here, whether or not its landing has to wait its turn;
    // a rating prompt counts as asked when its popup is actually shown.
    if (totalProgress >= 30 && !specialOffer2Active && !specialOffer2Ended && !desktop &&
        !rifleOwned(*this, kBadassIndex)) {
        specialOffer2CurrentTime = kOfferRunSeconds;
        genericPopup("specialOffer2", 0);
        refreshOfferButton(specialOffer2_btn.get());
        specialOffer2Active = true;
    }
    const double dealerProgress = dprogressArray.at(0).toNumber();
    if (!popupPending("rateGame")) {
        if (dealerProgress == ratingAsk1 && ratingAskLater && !ratingAsked1) genericPopup("rateGame", 1);
        if (dealerProgress == kSecondRatingProgress && ratingAskLater && !ratingAsked2) genericPopup("rateGame", 2);
    }

    using platform::MouseEvent;
    settings_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::enterSettings);
    btn_weapon->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goWeapons);
    btn_leaderboard->addEventListener(MouseEvent::CLICK, this, &MainTimeline::openLeaderBoard_topScore_mouse);
    btn_citymap->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goCity);

    setCaption(btn_citymap.get(), "CITY VIEW");
    setCaption(btn_weapon.get(), "RIFLE SHOP");
    setCaption(btn_leaderboard.get(), "RANKINGS");
    animateBtn_apartment("btn_citymap");
    animateBtn_apartment("btn_weapon");
    animateBtn_apartment("btn_leaderboard");

    if (device == "iPhoneX") {
        if (holder_bg_safehouse && holder_bg_safehouse->currentScene().hasLabel("iPhoneX"))
            holder_bg_safehouse->gotoAndStop("iPhoneX");
        placeAt(settings_btn.get(), -68);
        placeAt(settingsWheel.get(), -87);
        placeAt(specialOffer_btn.get(), -18);
        placeAt(specialOffer2_btn.get(), -18);
        // Beside offer 1's button at once, not over it until its first tick.
        if (auto* second = dynamic_cast<btn_specialOffer2_129*>(specialOffer2_btn.get())) second->followFirstButton();
        placeAt(debug_btn.get(), -21);
        placeAt(btn_citymap.get(), 50);
        placeAt(btn_weapon.get(), 473);
        placeAt(btn_leaderboard.get(), 782);
        for (auto* bar : {blackSquare_left.get(), blackSquare_right.get(), blackSquare_top.get(),
                          blackSquare_bottom.get()})
            if (bar) bar->setVisible(false);
    }
    if (platform == "Android") btn_leaderboard->setVisible(false);
    if (devMode) {
        debug_btn->setVisible(true);
        debug_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::debug_func);
    }
    applyHeldLaunchLink();
    if (performanceHub) performanceHub->finishLatencyCheck(label);
}

}  // namespace longshot

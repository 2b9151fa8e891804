// The reward notices (gold received), the two-step level-up (the title, then
// the rewards with their collect button 2500 ms later) and the connection
// time-out with its try-again and leave buttons. The notices only show what
// the action that opened them already paid.
#include <algorithm>
#include <string>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::MouseEvent;

namespace {

constexpr double kLevelUpRewardDelayMs = 2500;

void setAmountTexts(genericPopupContent_6& content, int amount) {
    for (auto* field : {content.txt1.get(), content.txt2.get()})
        if (field) field->setText(std::to_string(amount));
}

std::shared_ptr<platform::TweenMax> fadeIn(platform::DisplayObject* object) {
    if (!object) return nullptr;
    object->setAlpha(0);
    return platform::TweenMax::to(object, 0.5, platform::TweenVars().alpha(1).ease(platform::Power4::easeIn));
}

void killTween(std::shared_ptr<platform::TweenMax>& tween) {
    if (tween) tween->kill();
    tween.reset();
}

void unwireTimeoutButtons(genericPopupContent_6& c) {
    if (c.tryagain_btn) c.tryagain_btn->removeEventListener(MouseEvent::CLICK, &c, &genericPopupContent_6::tryagainFunc);
    if (c.leave_btn) c.leave_btn->removeEventListener(MouseEvent::CLICK, &c, &genericPopupContent_6::leaveMission);
}

}  // namespace

// ---- reward notices --------------------------------------------------------

void genericPopupContent_6::frameTellAFriendReward() {
    noticeFrame();
    // The reward the game pays, whatever value the popup was opened with.
    setAmountTexts(*this, MainTimeline::root().tellAFriendReward);
}

void genericPopupContent_6::frameGoldReward() {
    noticeFrame();
    setAmountTexts(*this, MainTimeline::root().genericPopupValue);
}

// ---- level-up --------------------------------------------------------------

void genericPopupContent_6::frameLevelUp() {
    stop();
    titleTween = fadeIn(levelUpTitle_txt.get());
    txtTween = fadeIn(levelUpsubtitle_txt.get());
    // At most one step runs, even when the kind is shown again.
    if (levelupInterval != 0) platform::clearInterval(levelupInterval);
    levelupInterval = platform::setInterval(this, &genericPopupContent_6::goLevelUpRewardScreen, kLevelUpRewardDelayMs);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: levelUp - cleanUpPopup");
        killTween(txtTween);
        killTween(titleTween);
        if (levelupInterval != 0) platform::clearInterval(levelupInterval);
        levelupInterval = 0;
    };
}

void genericPopupContent_6::goLevelUpRewardScreen() {
    MainTimeline::root().setCrashTags("popup: levelUp - goLevelUpRewardScreen");
    // Fires once.
    if (levelupInterval != 0) platform::clearInterval(levelupInterval);
    levelupInterval = 0;
    if (kindShown() != "levelUp") return;
    killTween(titleTween);
    gotoAndStop("levelUpRewardScreen");
}

void genericPopupContent_6::frameLevelUpRewardScreen() {
    stop();
    if (btn) btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeLevelUpRewardScreen);
    txtTween = fadeIn(btn.get());
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: levelUpRewardScreen - cleanUpPopup");
        if (btn) btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeLevelUpRewardScreen);
        killTween(txtTween);
    };
}

void genericPopupContent_6::closeLevelUpRewardScreen(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: levelUpRewardScreen - closeLevelUpRewardScreen");
    if (auto* h = holder()) h->closeThisWindowFunction();
}

// ---- connection time-out ---------------------------------------------------

void genericPopupContent_6::frameConnectionTimeout() {
    stop();
    if (tryagain_btn) tryagain_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::tryagainFunc);
    if (leave_btn) leave_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::leaveMission);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: connectionTimeout - cleanUpPopup");
        unwireTimeoutButtons(*this);
    };
}

void genericPopupContent_6::leaveMission(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: connectionTimeout - leaveMission");
    unwireTimeoutButtons(*this);
    root.playSound("generalButtonTap");
    // A mission being left gives back the energy its start took, up to the cap.
    if (root.missionLive) {
        root.cleanUpMission_total();
        root.energy = platform::Value(std::min(root.energy.toNumber() + 1, root.energyMax.toNumber()));
    }
    root.stopAllSounds();
    root.gotoAndStop(1, "Game");
    // Its buttons are unwired: the popup must not stay on screen.
    if (auto* h = holder()) h->gotoAndStop(1);
}

void genericPopupContent_6::tryagainFunc(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: connectionTimeout - tryagainFunc");
    unwireTimeoutButtons(*this);
    root.playSound("generalButtonTap");
    root.timeOutFrames = 0;
    if (auto* h = holder()) h->gotoAndStop(1);
}

}  // namespace longshot

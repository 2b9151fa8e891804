// The bonus drawn after a success (double or triple rewards, a chest offer)
// and the supporter bonus.
#include <cmath>

#include "classes/IronSourceHandler.h"
#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Math.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/BackInOut.h"
#include "platform/tween/ease/BounceOut.h"
#include "platform/tween/ease/Elastic.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

namespace {

using platform::MouseEvent;

constexpr uint32_t kBonusOrange = 0xFF9900;

void showBoosted(MainTimeline& main, int money, int xp) {
    for (auto [icon, amount] : {std::pair{main.ic_coins.get(), money}, std::pair{main.ic_xp.get(), xp}}) {
        if (!icon) continue;
        main.rewardTween = platform::TweenMax::to(icon, 0.5, platform::TweenVars().scale(1.3).ease(platform::BounceOut()));
        if (auto* txt = dynamic_cast<platform::TextField*>(icon->getChildByName("txt"))) {
            txt->setTextColor(kBonusOrange);
            txt->setText(std::to_string(amount));
        }
    }
}

}  // namespace

// Turns a roll from 0 to 99 into a bonus: 1 doubles by video, 2 triples for gold, 3 offers chest
// parts, 4 a full weapon, 0 nothing. A roll of 75 gives 1 with a video ready and 2 without; 45
// gives 2; 20 gives 3; 5 gives 4, or 3 once the tenth rifle is owned. Only a roll of 0 wins
// nothing.
int MainTimeline::bonusKindFor(int r, bool videoAvailable, bool tenthRifleOwned) {
    if (r > 60) return videoAvailable ? 1 : 2;
    if (r > 30) return 2;
    if (r >= 11) return 3;
    if (r >= 1) return tenthRifleOwned ? 3 : 4;
    return 0;
}

void MainTimeline::bonusChanceCalculation() {
    setCrashTags("bonusChanceCalculation");
    const int r = static_cast<int>(platform::Math::random() * 100);
    // The limit of 60 repeats the one in bonusKindFor, so the ad handler is asked only when its
    // answer can matter. The two limits must change together.
    const bool video = r > 60 && ironSource && ironSource->isRewardedVideoAvailable();
    // Index 9 is the tenth weapon. A short list or an empty slot counts as not owned, which keeps
    // the full weapon possible.
    const bool tenthOwned = wpnObjectArray && wpnObjectArray->size() > 9 && (*wpnObjectArray)[9] &&
                            (*wpnObjectArray)[9]->owned;
    bonusPending = bonusKindFor(r, video, tenthOwned);
    log("bonusPending: " + std::to_string(bonusPending));
}

// Acts on the kind stored by bonusChanceCalculation, which must run first. Kinds 1 and 2 reveal a
// button, 3 and 4 open a popup, and 0 shows nothing but is still reported as bonus_shown_0.
void MainTimeline::showBonusPopup() {
    setCrashTags("showBonusPopup");
    log("showBonusPopup fired");
    switch (bonusPending) {
    case 1: addDoubleRewardButton(); break;
    case 2: addTripleRewardButton(); break;
    case 3: bonusPopup("bonus_chest_parts"); break;
    case 4: bonusPopup("bonus_chest_fullwpn"); break;
    default: break;
    }
    firebase_customEvent("bonus_shown_" + std::to_string(bonusPending));
}

void MainTimeline::addDoubleRewardButton() {
    setCrashTags("addDoubleRewardButton");
    if (!doubleReward_btn) return;
    doubleReward_btn->gotoAndStop(1);
    doubleReward_btn->setVisible(true);
    doubleReward_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::doubleRewardVideoGo);
    btnTween = platform::TweenMax::to(doubleReward_btn.get(), 1, platform::TweenVars().scale(1.2).ease(platform::BackInOut()));
}

void MainTimeline::addTripleRewardButton() {
    setCrashTags("addRewardMultiplierButtons");
    if (!tripleReward_btn) return;
    // The frame is chosen before the price field is looked up, because a clip's children depend on
    // the frame it shows.
    tripleReward_btn->gotoAndStop(2);
    if (auto* price = dynamic_cast<platform::TextField*>(tripleReward_btn->getChildByName("price_txt")))
        price->setText(std::to_string(tripleReward_goldCost));
    tripleReward_btn->setVisible(true);
    tripleReward_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::tripleRewardAttempt);
    btnTween = platform::TweenMax::to(tripleReward_btn.get(), 1, platform::TweenVars().scale(1.2).ease(platform::BackInOut()));
}

// Takes away both offers whichever was shown; removing a listener that was not added has no
// effect. Hiding the triple button also matters to tripleRewardAttempt, which refuses to sell
// while it is invisible.
void MainTimeline::removeRewardMultiplierButtons() {
    setCrashTags("removeRewardMultiplierButtons");
    if (doubleReward_btn) {
        doubleReward_btn->setVisible(false);
        doubleReward_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::doubleRewardVideoGo);
    }
    if (tripleReward_btn) {
        tripleReward_btn->setVisible(false);
        tripleReward_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::tripleRewardAttempt);
    }
}

void MainTimeline::doubleRewardVideoGo(platform::Event&) {
    setCrashTags("doubleRewardVideoGo");
    // While one video is pending, another click starts nothing.
    if (!resultScreenShown || doubleRewardVideoPending) return;
    if (doubleReward_btn) doubleReward_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::doubleRewardVideoGo);
    if (!ironSource) return;
    doubleRewardVideoPending = true;
    // Listens before the video is shown, so the reward event cannot come ahead of its listener.
    ironSource->addEventListener(IronSourceHandler::VIDEO_AD_REWARDED, this,
                                 &MainTimeline::rewardedVideoFinished_doubleMissionRewards);
    ironSource->showRewardedVideo();
    stopAllSounds();
}

// Takes its listener off before any test, so an ignored reward event does not leave it attached
// for the next video.
void MainTimeline::rewardedVideoFinished_doubleMissionRewards(platform::Event&) {
    if (ironSource)
        ironSource->removeEventListener(IronSourceHandler::VIDEO_AD_REWARDED, this,
                                        &MainTimeline::rewardedVideoFinished_doubleMissionRewards);
    // Only the video this screen asked for, and only while it is shown.
    if (!resultScreenShown || !doubleRewardVideoPending) return;
    // Cleared before paying, so a repeated event finds nothing pending and cannot pay twice.
    doubleRewardVideoPending = false;
    firebase_customEvent("bonus_bought_" + std::to_string(bonusPending));
    doubleRewards();
}

// Credits the shown amounts once more, on the footing that the single amounts are already in the
// balance. With 100 shown, money grows by 100 and the text becomes 200. The credit must come
// before the doubling, or 200 would be added.
void MainTimeline::doubleRewards() {
    setCrashTags("doubleRewards");
    removeRewardMultiplierButtons();
    money += moneyToShow;
    xp += xpToShow;
    saveGame();
    moneyToShow *= 2;
    xpToShow *= 2;
    showBoosted(*this, moneyToShow, xpToShow);
    updatePlayerBar();
}

void MainTimeline::tripleRewardAttempt(platform::Event&) {
    if (!resultScreenShown || !tripleReward_btn || !tripleReward_btn->visible()) return;
    // Having exactly the price is enough.
    if (gold >= tripleReward_goldCost) {
        playSound("purchaseUpgradeSound");
        // The gold is taken before tripleRewards, whose own save then holds both the payment and
        // the reward.
        gold -= tripleReward_goldCost;
        tripleRewards();
        firebase_customEvent("bonus_bought_" + std::to_string(bonusPending));
        saveGame();
    } else {
        playSound("generalButtonTap");
        if (player_bar) player_bar->setVisible(true);
        // The offer stays visible and wired on this path, so the player can try again after
        // getting gold.
        genericPopup("noGold", 0);
    }
}

void MainTimeline::tripleRewards() {
    setCrashTags("tripleRewards");
    removeRewardMultiplierButtons();
    // Two further shares are added and three are shown: with 100 on screen, money grows by 200 and
    // the text becomes 300.
    money = static_cast<int>(money + 2.0 * moneyToShow);
    xp = static_cast<int>(xp + 2.0 * xpToShow);
    saveGame();
    moneyToShow *= 3;
    xpToShow *= 3;
    showBoosted(*this, moneyToShow, xpToShow);
    updatePlayerBar();
}

// Raises the stored rewards for supporters and plays the badge animation. Each call multiplies
// again, so it may run only once per result.
void MainTimeline::supporter_bonus() {
    setCrashTags("supporter_bonus");
    if (!supporter) return;
    // The product is cut to a whole number: 101 with a factor of 1.5 would become 151.
    coinsReward = static_cast<int>(coinsReward * supporter_bonus_money);
    XPReward = static_cast<int>(XPReward * supporter_bonus_xp);
    for (platform::MovieClip* icon : {ic_coins.get(), ic_xp.get()}) {
        if (!icon) continue;
        platform::TweenMax::to(icon, 0.5, platform::TweenVars().scale(1.3).ease(platform::BounceOut()));
        // Only the colour changes here; the raised amounts are not written into the texts.
        if (auto* txt = dynamic_cast<platform::TextField*>(icon->getChildByName("txt"))) txt->setTextColor(kBonusOrange);
    }
    if (ic_supporter) {
        // The badge starts at five times its size and springs down to normal, while the shine
        // below starts almost at nothing and grows to 0.4.
        ic_supporter->setScaleX(5);
        ic_supporter->setScaleY(5);
        ic_supporter->setVisible(true);
        platform::TweenMax::to(ic_supporter.get(), 1, platform::TweenVars().scale(1).ease(platform::Elastic::easeOut));
    }
    if (supporter_shine) {
        supporter_shine->setScaleX(0.01);
        supporter_shine->setScaleY(0.01);
        supporter_shine->setVisible(true);
        platform::TweenMax::to(supporter_shine.get(), 1, platform::TweenVars().scale(0.4).ease(platform::Power4::easeOut));
    }
    setResultTimeout(&MainTimeline::supporter_anim_explosion, 400);
}

// Second step of the supporter animation, started by the timeout in supporter_bonus; the text
// appears only now, together with the explosion.
void MainTimeline::supporter_anim_explosion() {
    setCrashTags("supporter_anim_explosion");
    if (expl) {
        expl->setVisible(true);
        expl->gotoAndPlay(2);
    }
    if (supporter_txt) supporter_txt->setVisible(true);
}

}  // namespace longshot

/*
 * Copies the money and experience figures when frame 1 runs, fills the displays and animates what
 * was gained since the last mission. frame1 or frame2 hands over to updateWholeBar, which calls
 * update for the plain values, starts the money count-up and the experience tween if there is a
 * gain, and sets a one-second timer for the energy display. addScore reschedules itself until the
 * gain is used up, then nudges the bucks icon. Timers and tweens are kept in members because their
 * callbacks use this object; removal from the stage runs cleanUpPlayerBar, which stops them.
 */
#include "shell/playerBar_117.h"

#include <cmath>

#include "core/MainTimeline.h"
#include "core/StateTable.h"
#include "platform/device/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Bounce.h"
#include "platform/tween/ease/Power2.h"

namespace longshot {

namespace {

// How far the gold and bucks icons move right before they return.
constexpr double kIconNudge = 7;

int energyUnits(const MainTimeline& main) { return wholeInt(main.energy.toNumber()); }

// Takes the pointer by reference and empties it, so a null member means that no tween is held.
void killTween(std::shared_ptr<platform::TweenMax>& tween) {
    if (tween) tween->kill();
    tween.reset();
}

// An id of 0 stands for no pending timeout.
void clearBarTimeout(unsigned& id) {
    if (id != 0) platform::clearTimeout(id);
    id = 0;
}

}  // namespace

playerBar_117::playerBar_117() { addFrameScript(0, &playerBar_117::frame1, 1, &playerBar_117::frame2); }

void playerBar_117::frame1() {
    MainTimeline& main = MainTimeline::root();
    money = main.money;
    moneyBeforeMission = main.moneyBeforeMission;
    xp = main.xp;
    xpBeforeMission = main.xpBeforeMission;
    main.playerBarOnScreen = true;
    // With 380 before the mission and 500 now, 120 is left to give and the count starts from 380.
    moneyToGive = money - moneyBeforeMission;
    moneyToShow = moneyBeforeMission;

    using platform::MouseEvent;
    // The listener's target is the root timeline, not this bar, so cleanUpPlayerBar has to name
    // the same pair to remove it.
    iap_btn->addEventListener(MouseEvent::CLICK, &main, &MainTimeline::enteriAPShop);
    profile_btn->addEventListener(MouseEvent::CLICK, this, &playerBar_117::goProfile);
    // The level number sits on the profile button and lets its presses through.
    if (level_txt) level_txt->mouseEnabled = false;
    buyEnergy_btn->addEventListener(MouseEvent::CLICK, this, &playerBar_117::goBuyEnergyPopup);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &playerBar_117::removedPlayerBar);
    stop();

    // Returns without updateWholeBar because frame2 makes that call itself; doing both would start
    // a second interval and lose the first one's id.
    if (main.device == "iPhoneX") {
        gotoAndStop("iPhoneX");
        return;
    }
    updateWholeBar();
}

void playerBar_117::frame2() {
    if (level_bar) level_bar->setX(-448);
    updateWholeBar();
}

void playerBar_117::update() {
    const MainTimeline& main = MainTimeline::root();
    money_txt->setText(std::to_string(main.money));
    if (level_txt) level_txt->setText(std::to_string(main.getLevelfromXP(platform::Value(main.xp))));
    // While an experience tween is held, it owns the bar's scale, and writing here would make the
    // bar jump.
    if (level_bar && !barTweenMax) level_bar->setScaleX(main.getXPBarValue(platform::Value(main.xp)));
    gold_txt->setText(std::to_string(main.gold));
    // Frames count from 1, so 0 units shows frame 1 and 3 units frame 4.
    energy_bar->gotoAndStop(energyUnits(main) + 1);
    if (main.supporter) {
        buyEnergy_btn->setVisible(false);
        // Must follow the jump by units, which it overrides.
        energy_bar->gotoAndStop("supporter");
    }
    if (main.iap_campaign_active) {
        utrop_mc->setVisible(true);
        board_limitedOffer->setVisible(true);
        board_limitedOffer->gotoAndStop(2);
        limitedOfferBoardTween = platform::TweenMax::to(board_limitedOffer.get(), 0.5,
                                                        platform::TweenVars().y(65).ease(platform::Power2::easeOut));
    } else {
        hideBoard();
    }
}

void playerBar_117::hideBoard() {
    utrop_mc->setVisible(false);
    board_limitedOffer->setVisible(false);
    board_limitedOffer->gotoAndStop(2);
}

void playerBar_117::updateWholeBar() {
    MainTimeline& main = MainTimeline::root();
    if (!main.getChildByName("player_bar")) return;
    // The current totals go in first; addScore and animateExperience then set the money text and
    // the bar back to where their animations begin.
    update();
    buyEnergy_btn->gotoAndStop("grey");
    // A bar that is not seen (the result frame's) leaves the count-up and the
    // experience animation to the next bar that is.
    if (moneyBeforeMission != 0 && moneyBeforeMission < money && main.playerBarOnScreen && visible()) addScore();
    if (xpBeforeMission != 0 && xpBeforeMission < xp && visible()) animateExperience();
    // The id is kept so that cleanUpPlayerBar can stop the ticks.
    playerBarUpdateInterval = platform::setInterval(this, &playerBar_117::energyUIupdater, 1000);
}

void playerBar_117::animateExperience() {
    const MainTimeline& main = MainTimeline::root();
    if (!level_bar || !level_txt) return;
    levelStart = main.getLevelfromXP(platform::Value(xpBeforeMission));
    levelEnd = main.getLevelfromXP(platform::Value(xp));
    tweenValueStart = main.getXPBarValue(platform::Value(xpBeforeMission));
    tweenValueEnd = main.getXPBarValue(platform::Value(xp));
    platform::trace("tweenValueStart: " + std::to_string(tweenValueStart));
    platform::trace("tweenValueEnd: " + std::to_string(tweenValueEnd));
    // An older tween would go on writing the scale that is set next.
    killTween(barTweenMax);
    level_bar->setScaleX(tweenValueStart);
    const auto ease = platform::TweenVars().ease(platform::Power2::easeInOut);
    // A lower end value means the bar has wrapped: from 0.8 to 0.3 it fills to 1, restarts at 0
    // and grows to 0.3.
    if (tweenValueStart > tweenValueEnd) {
        // Across a level: fill up under the old level, then grow in the new one.
        level_txt->setText(std::to_string(levelStart));
        barTweenMax = platform::TweenMax::to(level_bar.get(), 1, platform::TweenVars(ease).scaleX(1).onComplete([this] {
            platform::trace("new level tweenmax");
            // Checked again because this runs a second after the outer check.
            if (!level_bar || !level_txt) return;
            level_txt->setText(std::to_string(levelEnd));
            level_bar->setScaleX(0);
            // Storing the second tween keeps barTweenMax set between the two halves, so update
            // still leaves the scale alone.
            barTweenMax = platform::TweenMax::to(level_bar.get(), 1,
                                                 platform::TweenVars().scaleX(tweenValueEnd).ease(platform::Power2::easeInOut)
                                                     .onComplete([this] { finishBarTweenMax(); }));
        }));
        return;
    }
    MainTimeline::root().log("same level: tweenmax");
    barTweenMax = platform::TweenMax::to(level_bar.get(), 1, platform::TweenVars(ease).scaleX(tweenValueEnd).onComplete([this] {
        finishBarTweenMax();
    }));
}

// Emptying the pointer lets update set the bar's scale again.
void playerBar_117::finishBarTweenMax() { barTweenMax.reset(); }

void playerBar_117::addScore() {
    MainTimeline& main = MainTimeline::root();
    // Marks the gain as counted in the shared state, so a bar created later does not count it
    // again.
    main.moneyBeforeMission = main.money;
    if (moneyToGive <= 0) {
        addScoreTimeout = 0;
        platform::trace("FINISHED MONEY COUNTING");
        moneyAnim();
        return;
    }
    // Steps shrink towards the end: 120 is given as 100, 10, 5 and then five times 1. Since each
    // step is at most what remains, the count lands exactly on the total.
    const int step = moneyToGive > 100 ? 100 : moneyToGive > 10 ? 10 : moneyToGive > 5 ? 5 : 1;
    moneyToGive -= step;
    moneyToShow += step;
    money_txt->setText(std::to_string(moneyToShow));
    addScoreTimeout = platform::setTimeout(this, &playerBar_117::addScore, 10);
}

std::string playerBar_117::energyTimeText(int seconds) {
    // 125 seconds gives 2 and 5, shown as "2m 5s".
    const int m = seconds / 60;
    const int s = seconds - 60 * m;
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}

// Runs every second, so energy that changes between calls of update still shows. The waiting time
// appears only when no unit is left.
void playerBar_117::energyUIupdater() {
    const MainTimeline& main = MainTimeline::root();
    // Null if the child is absent or no text field; the text is then skipped.
    auto* energyText = dynamic_cast<platform::TextField*>(energy_bar->getChildByName("energy_txt"));
    const int units = energyUnits(main);
    if (units <= 0) {
        if (energyText) energyText->setText(energyTimeText(main.energyCurrentTime));
        energy_bar->gotoAndStop(units + 1);
        return;
    }
    if (energyText) energyText->setText("");
    energy_bar->gotoAndStop(units + 1);
    if (main.supporter) energy_bar->gotoAndStop("supporter");
}

void playerBar_117::goldAnim() {
    // goldBack needs this position to return to: from 100 the icon goes to 107 and back.
    goldRestX_ = ic_gold->x();
    killTween(goldTweenMax);
    goldTweenMax = platform::TweenMax::to(ic_gold.get(), 0.2,
                                          platform::TweenVars().x(goldRestX_ + kIconNudge).ease(platform::Bounce::easeOut));
    if (auto* shine = dynamic_cast<platform::MovieClip*>(ic_gold->getChildByName("shine"))) shine->gotoAndPlay(2);
    // Leaves a single return pending when the animation is started again within 500 ms.
    clearBarTimeout(goldAnimTimeout);
    goldAnimTimeout = platform::setTimeout(this, &playerBar_117::goldBack, 500);
}

void playerBar_117::goldBack() {
    goldAnimTimeout = 0;
    // The outward tween lasts 0.2 s and this runs after 0.5 s, so the old one is done when it is
    // replaced.
    goldTweenMax = platform::TweenMax::to(ic_gold.get(), 0.5,
                                          platform::TweenVars().x(goldRestX_).ease(platform::Bounce::easeOut));
}

// Works like goldAnim for the bucks icon; addScore calls it when the count ends.
void playerBar_117::moneyAnim() {
    bucksRestX_ = ic_bucks->x();
    if (auto* shine = dynamic_cast<platform::MovieClip*>(ic_bucks->getChildByName("shine"))) shine->gotoAndPlay(2);
    killTween(buckTweenMax);
    buckTweenMax = platform::TweenMax::to(ic_bucks.get(), 0.2,
                                          platform::TweenVars().x(bucksRestX_ + kIconNudge).ease(platform::Power2::easeInOut));
    clearBarTimeout(moneyAnimTimeout);
    moneyAnimTimeout = platform::setTimeout(this, &playerBar_117::moneyBack, 500);
}

void playerBar_117::moneyBack() {
    moneyAnimTimeout = 0;
    buckTweenMax = platform::TweenMax::to(ic_bucks.get(), 0.5,
                                          platform::TweenVars().x(bucksRestX_).ease(platform::Bounce::easeOut));
}

void playerBar_117::removedPlayerBar(platform::Event&) {
    MainTimeline& main = MainTimeline::root();
    main.log("REMOVED PLAYER BAR");
    // updateWholeBar reads this flag before it starts a count-up.
    main.playerBarOnScreen = false;
    cleanUpPlayerBar();
}

void playerBar_117::cleanUpPlayerBar() {
    using platform::MouseEvent;
    if (iap_btn) iap_btn->removeEventListener(MouseEvent::CLICK, &MainTimeline::root(), &MainTimeline::enteriAPShop);
    if (profile_btn) profile_btn->removeEventListener(MouseEvent::CLICK, this, &playerBar_117::goProfile);
    if (buyEnergy_btn) buyEnergy_btn->removeEventListener(MouseEvent::CLICK, this, &playerBar_117::goBuyEnergyPopup);
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &playerBar_117::removedPlayerBar);
    // Killing the tweens also keeps their completion callbacks, which capture this bar, from
    // running later.
    killTween(limitedOfferBoardTween);
    killTween(barTweenMax);
    killTween(buckTweenMax);
    killTween(goldTweenMax);
    clearBarTimeout(addScoreTimeout);
    clearBarTimeout(moneyAnimTimeout);
    clearBarTimeout(goldAnimTimeout);
    if (playerBarUpdateInterval != 0) platform::clearInterval(playerBarUpdateInterval);
    playerBarUpdateInterval = 0;
}

void playerBar_117::goProfile(platform::Event&) {
    MainTimeline& main = MainTimeline::root();
    main.playSound("generalButtonTap");
    if (auto* profile = dynamic_cast<platform::MovieClip*>(main.getChildByName("screen_profile")))
        profile->gotoAndStop("profile");
}

void playerBar_117::goBuyEnergyPopup(platform::Event&) { MainTimeline::root().genericPopup("refillEnergy", 0); }

}  // namespace longshot

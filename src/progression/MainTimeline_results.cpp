// The result screen: pays or counts down the rewards of a finished mission,
// scores it, and leads home or back into the mission.
#include "classes/IronSourceHandler.h"
#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/BounceOut.h"
#include "platform/tween/ease/Sine.h"
#include "platform/tween/greensock/TweenMax.h"
#include "progression/MissionTracking.h"
#include "progression/level_txt_anim_71.h"

namespace longshot {

namespace {

using platform::MouseEvent;

// Pays a finished mission once and plays the count of its rewards. handOverResult stores the
// outcome, raises resultDue and jumps to the scene; frame50 uses up that flag and branches into
// win, loss or no result. The balances change at once in giveWinnings, while the timed counters
// alter only the numbers on the icons, so skipping them costs the player nothing. Timers go
// through setResultTimeout and depend on resultScreenShown, which cleanUpResultScreen lowers
// before the player leaves.
void setIconText(platform::MovieClip* icon, int amount) {
    if (!icon) return;
    if (auto* txt = dynamic_cast<platform::TextField*>(icon->getChildByName("txt"))) txt->setText(std::to_string(amount));
}

// The screen's jumps that come before the payment (the reward icons, the
// banner) run the level text's first frame early, on the experience before
// the mission; once paid, the text is written again.
void showPaidLevel(const platform::MovieClip& screen) {
    auto* holder = dynamic_cast<platform::MovieClip*>(screen.getChildByName("level_txt_holder"));
    if (!holder) return;
    if (auto* anim = dynamic_cast<level_txt_anim_71*>(holder->getChildByName("level_txt_anim"))) anim->showLevel();
}

void trackMissionResult(MainTimeline& main) {
    const MissionTracking tracking = MissionTracking::ofResult(main);
    main.GATracking_event(tracking.category, tracking.action, tracking.label);
}

// Resetting the id to 0 makes a second cancel do nothing, so the skip, the home button and the
// cleanup can each call this without knowing who came first.
void cancelResultTimeout(unsigned& id) {
    if (id != 0) platform::clearTimeout(id);
    id = 0;
}

}  // namespace

// The result and the flag must be set before the jump, because frame50 reads both when the screen
// opens.
void MainTimeline::handOverResult(const std::optional<std::string>& result) {
    setCrashTags("handOverResult");
    missionResult = result;
    resultDue = true;
    gotoAndPlay(1, "Results");
}

unsigned MainTimeline::setResultTimeout(void (MainTimeline::*action)(), double delayMs) {
    return platform::setTimeout(
        [this, action] {
            // Tested when the timer fires, not when it is set, so a tick that outlives the screen
            // does nothing.
            if (resultScreenShown) (this->*action)();
        },
        delayMs);
}

void MainTimeline::frame50() {
    resultScreenShown = true;
    score_ui = 0;
    scoreUI_mc_array.clear();
    bonusPending = 0;
    if (goHome_btn) goHome_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goHome);
    if (replay_btn) replay_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::replayMission);
    if (stage()) stage()->addEventListener(MouseEvent::CLICK, this, &MainTimeline::skipCounting);
    stop();
    setUI_resultscreen();

    // One result is paid once: an entry without a result due (a second
    // entry for the same ending, a stray jump) pays and counts nothing.
    const bool due = resultDue;
    resultDue = false;
    if (!due) {
        if (missionResult_mc) missionResult_mc->gotoAndStop("none");
        addHomeButtonOnly();
    } else {
        // Set before the outcome is known; giveNoResult cancels it, as that path has no count to
        // skip.
        tapToSkipTimeout = setResultTimeout(&MainTimeline::showTapToSkip, 4000);
        if (missionResult == "success") {
            if (missionLabel == "wanted_mission") wantedSceneLoadedUp = false;
            giveWinnings();
            showPaidLevel(*this);
            playSound("missionSuccessSound");
            totalMissionsCompleted += 1;
            if (flash_fx) flash_fx->gotoAndPlay(2);
            playThemeMucisTimeout = setResultTimeout(&MainTimeline::playThemeMusic, 100);
            calcMissionScore();
            bonusChanceCalculation();
            scoreCounter_ui();
            reportNewHighScore("topscore", totalScore);
            // The save comes after the rewards, the mission count and the score, so that it holds
            // the state after payment.
            saveGame();
            trackMissionResult(*this);
            GATracking_screen("mission_success");
            firebase_customEvent("missionProgress", totalProgress);
            firebase_customEvent("missionsCompleted", totalMissionsCompleted);
            fbEvent_level_achieved();
        } else if (missionResult == "fail") {
            givePenalties();
            playSound("missionFailSound");
            if (flash_fx) flash_fx->gotoAndPlay(2);
            calcMissionScore();
            trackMissionResult(*this);
            GATracking_screen("mission_fail");
            saveGame();
        } else {
            giveNoResult();
        }
    }
    // Cleared only after the branches, since giveNoResult still needs the amount to refund it.
    // From here on the energy counts as used.
    missionEnergySpent = 0;
    if (device == "iPhoneX") {
        setCrashTags("if(device == iPhoneX");
        if (goHome_btn) goHome_btn->setX(1125);
        if (replay_btn) replay_btn->setX(1038);
        for (auto* bar : {blackSquare_left.get(), blackSquare_right.get(), blackSquare_top.get(),
                          blackSquare_bottom.get()})
            if (bar) bar->setVisible(false);
    }
    tripleReward_goldCost = 10;
}

// Hides what the later steps reveal one by one. The buttons must start hidden, because
// replayMission takes a hidden replay button as a sign that no retry is on offer.
void MainTimeline::setUI_resultscreen() {
    setCrashTags("setUI_resultscreen");
    for (platform::DisplayObject* object :
         {goHome_btn.get(), replay_btn.get(), static_cast<platform::DisplayObject*>(doubleReward_btn.get()),
          static_cast<platform::DisplayObject*>(tripleReward_btn.get()), static_cast<platform::DisplayObject*>(ic_coins.get()),
          static_cast<platform::DisplayObject*>(ic_xp.get()), static_cast<platform::DisplayObject*>(supporter_txt.get()),
          static_cast<platform::DisplayObject*>(supporter_shine.get()),
          static_cast<platform::DisplayObject*>(ic_supporter.get()),
          static_cast<platform::DisplayObject*>(anim_taptoskip.get())})
        if (object) object->setVisible(false);
    for (platform::MovieClip* icon : {ic_coins.get(), ic_xp.get()}) {
        if (!icon) continue;
        if (auto* holder = icon->getChildByName("ic_holder"); holder && holder->asMovieClip())
            holder->asMovieClip()->gotoAndStop(icon == ic_coins.get() ? 1 : 2);
    }
    if (expl) {
        expl->stop();
        expl->setVisible(false);
    }
}

void MainTimeline::giveWinnings() {
    setCrashTags("giveWinnings");
    log("GIVE WINNINGS");
    supporter_bonus();
    if (missionResult_mc) missionResult_mc->gotoAndStop("success");
    // Progress moves only when the mission is at or beyond the dealer's current one. With progress
    // 3, winning mission 3 raises it to 4, while winning mission 1 again leaves it at 3.
    if (missionID >= dprogressArray.at(dealerID).toNumber())
        dprogressArray.set(dealerID, Value(dprogressArray.at(dealerID).toNumber() + 1));
    // Both balances are noted before the rewards are added, so the amounts from before the mission
    // stay available afterwards.
    moneyBeforeMission = money;
    xpBeforeMission = xp;
    money += coinsReward;
    xp += XPReward;
    totalProgress += 1;
    // Has to follow the addition to xp, because the check compares the new total with the one it
    // saw last time. It only marks the level-up as pending; addHomeButton shows the popup once the
    // count is over.
    checkIfLevelUp();
    for (platform::MovieClip* icon : {ic_coins.get(), ic_xp.get()}) {
        if (!icon) continue;
        icon->setVisible(true);
        rewardTween = platform::TweenMax::to(icon, 0.5, platform::TweenVars().scale(1).ease(platform::BounceOut()));
    }
    uiTimeout = setResultTimeout(&MainTimeline::startWinScoreCount, 400);
}

// Leaves money and xp as they are. The countdown that follows runs over the reward the mission
// offered, not over the player's balance.
void MainTimeline::givePenalties() {
    setCrashTags("givePenalties");
    if (missionResult_mc) missionResult_mc->gotoAndStop("fail");
    xpBeforeMission = xp;
    moneyBeforeMission = money;
    for (platform::MovieClip* icon : {ic_coins.get(), ic_xp.get()}) {
        if (!icon) continue;
        icon->setVisible(true);
        rewardTween = platform::TweenMax::to(icon, 0.5, platform::TweenVars().scale(1).ease(platform::BounceOut()));
    }
    uiTimeout = setResultTimeout(&MainTimeline::startLoseScoreCount, 400);
}

// A mission that could not be played: nothing is paid or taken, the energy
// its start spent comes back, and the way home shows at once.
void MainTimeline::giveNoResult() {
    setCrashTags("giveNoResult");
    if (missionResult_mc) missionResult_mc->gotoAndStop("none");
    cancelResultTimeout(tapToSkipTimeout);
    // Refunded before the save, so the returned energy is stored with it. With nothing spent the
    // energy stays as it is.
    if (missionEnergySpent > 0) energy = Value(energy.toNumber() + missionEnergySpent);
    saveGame();
    addHomeButtonOnly();
}

// Ends the skipping phase: the prompt goes and clicks on the stage no longer reach skipCounting.
// Unlike addHomeButton, it does not bring up a waiting level-up popup.
void MainTimeline::addHomeButtonOnly() {
    removeTapToSkip();
    if (stage()) stage()->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::skipCounting);
    if (goHome_btn) goHome_btn->setVisible(true);
}

void MainTimeline::startWinScoreCount() {
    setCrashTags("startWinScoreCount");
    moneyToShow = 0;
    xpToShow = 0;
    // The counters work on copies, so coinsReward and XPReward keep their full values for
    // skipCountingSuccess.
    moneyToGive = coinsReward;
    xpToGive = XPReward;
    addMoney();
    addXP();
}

// Each tick moves one step and books the next, until nothing is left. The home button and the
// bonus popup wait for this coin count, not for the xp count running beside it.
void MainTimeline::addMoney() {
    if (moneyToGive < 1) {
        log("FINISHED MONEY COUNTING");
        addHomeButton();
        showBonusPopup();
        return;
    }
    // Steps of 5 while at least 6 remain, then single ones, so the count slows at the end and
    // lands exactly on the reward. For 12 the icon shows 5, 10, 11 and 12.
    const int step = moneyToGive >= 6 ? 5 : 1;
    moneyToGive -= step;
    moneyToShow += step;
    countTimeoutMoney = setResultTimeout(&MainTimeline::addMoney, 10);
    setIconText(ic_coins.get(), moneyToShow);
}

void MainTimeline::addXP() {
    if (xpToGive < 1) {
        log("FINISHED XP COUNTING");
        return;
    }
    const int step = xpToGive >= 6 ? 5 : 1;
    xpToGive -= step;
    xpToShow += step;
    countTimeoutXP = setResultTimeout(&MainTimeline::addXP, 10);
    setIconText(ic_xp.get(), xpToShow);
}

void MainTimeline::startLoseScoreCount() {
    setCrashTags("startLoseScoreCount");
    moneyToGive = coinsReward;
    xpToGive = XPReward;
    removeMoney();
    removeXP();
}

void MainTimeline::removeMoney() {
    // The test is for below zero, so a count that reaches exactly 0 takes one more step before it
    // ends. From 10 the remainder runs 5, 0, -5, and the buttons appear on the tick after that.
    if (moneyToGive < 0) {
        log("FINISHED MONEY COUNTING");
        moneyToGive = 0;
        setIconText(ic_coins.get(), 0);
        addRetryButton();
        addHomeButton();
        return;
    }
    moneyToGive -= 5;
    countTimeoutMoney = setResultTimeout(&MainTimeline::removeMoney, 10);
    // The remainder can drop below zero on the last step, but the icon must not show a negative
    // number.
    setIconText(ic_coins.get(), std::max(moneyToGive, 0));
}

void MainTimeline::removeXP() {
    if (xpToGive < 1) {
        log("FINISHED XP COUNTING");
        xpToGive = 0;
        setIconText(ic_xp.get(), 0);
        return;
    }
    xpToGive -= 5;
    countTimeoutXP = setResultTimeout(&MainTimeline::removeXP, 10);
    setIconText(ic_xp.get(), std::max(xpToGive, 0));
}

// The listener sits on the stage, so a click anywhere counts, including one on a button. The guard
// covers a click whose other handler has already left the screen.
void MainTimeline::skipCounting(platform::Event&) {
    setCrashTags("skipCounting");
    if (!resultScreenShown) return;
    removeTapToSkip();
    if (missionResult == "success") skipCountingSuccess();
    else if (missionResult == "fail") skipCountingFail();
}

void MainTimeline::skipCountingSuccess() {
    setCrashTags("skipCountingSuccess");
    // With nothing left to give, the next tick of a running count goes straight to its finishing
    // branch. That is where the home button and the bonus popup come from, so neither is called
    // here.
    moneyToGive = 0;
    moneyToShow = coinsReward;
    xpToGive = 0;
    xpToShow = XPReward;
    setIconText(ic_coins.get(), moneyToShow);
    setIconText(ic_xp.get(), xpToShow);
}

void MainTimeline::skipCountingFail() {
    setCrashTags("skipCountingFail");
    moneyToGive = 0;
    xpToGive = 0;
    setIconText(ic_coins.get(), 0);
    setIconText(ic_xp.get(), 0);
    // A loss shows its buttons at once instead of waiting for the counter's next tick. If that
    // tick still comes, it only makes the same buttons visible again.
    addRetryButton();
    addHomeButton();
}

void MainTimeline::showTapToSkip() {
    setCrashTags("showTapToSkip");
    if (!anim_taptoskip) return;
    anim_taptoskip->setVisible(true);
    anim_taptoskip->setAlpha(0);
    // Fades in and out without end. removeTapToSkip merely hides the clip; the tween itself is
    // stopped by killAll in cleanUpResultScreen.
    tl = platform::TweenMax::to(anim_taptoskip.get(), 1,
                                platform::TweenVars().alpha(1).ease(platform::Sine::easeInOut).repeat(-1).yoyo(true));
}

void MainTimeline::removeTapToSkip() {
    setCrashTags("removeTapToSkip");
    // A tap within the first four seconds cancels the prompt before it has ever been shown.
    cancelResultTimeout(tapToSkipTimeout);
    if (anim_taptoskip) anim_taptoskip->setVisible(false);
}

void MainTimeline::addRetryButton() {
    setCrashTags("addRetryButton");
    // The hostage mission, dealer 5, can't be retried, as its offer was cleared when it started.
    if (replay_btn && dealerID != 5) replay_btn->setVisible(true);
}

void MainTimeline::addHomeButton() {
    setCrashTags("addHomeButton");
    addHomeButtonOnly();
    // May be reached more than once for one result, but the pending flag is lowered on the first
    // call, so the popup opens a single time.
    presentLevelUpScreen();
}

void MainTimeline::replayMission(platform::Event&) {
    setCrashTags("replayMission");
    // A press after the screen was left (or a second one in the same frame) starts nothing.
    if (!resultScreenShown || !replay_btn || !replay_btn->visible()) return;
    playSound("generalButtonTap");
    if (energy.toNumber() >= missionEnergy) {
        energy = Value(energy.toNumber() - missionEnergy);
        // Noted again for the retry, because frame50 set it to zero and a replay that can't be
        // played must be refundable too.
        missionEnergySpent = missionEnergy;
        // The cleanup lowers resultScreenShown, which turns away a second press before it can
        // spend energy again. It runs only once the energy is known to suffice; otherwise the
        // screen stays usable behind the popup.
        cleanUpResultScreen();
        GATracking_event("mission", "retry", missionNumberForGA + missionLabel);
        gotoAndStop("loadMission", "Missions");
    } else {
        genericPopup("refillEnergy", 2);
        if (player_bar) player_bar->setVisible(true);
    }
}

void MainTimeline::goHome(platform::Event&) {
    setCrashTags("goHome");
    if (!resultScreenShown) return;
    playSound("generalButtonTap");
    cleanUpResultScreen();
    gotoAndPlay(1, "Game");
}

void MainTimeline::cleanUpResultScreen() {
    setCrashTags("cleanUpResultScreen");
    // Lowered first, so that a handler or timer still on its way finds the screen closed.
    resultScreenShown = false;
    if (goHome_btn) goHome_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goHome);
    if (replay_btn) replay_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::replayMission);
    if (stage()) stage()->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::skipCounting);
    for (const auto& row : scoreUI_mc_array)
        if (row && scoreTypes_holder && row->parent() == scoreTypes_holder.get()) scoreTypes_holder->removeChild(row.get());
    scoreUI_mc_array.clear();
    removeRewardMultiplierButtons();
    if (ironSource)
        ironSource->removeEventListener(IronSourceHandler::VIDEO_AD_REWARDED, this,
                                        &MainTimeline::rewardedVideoFinished_doubleMissionRewards);
    doubleRewardVideoPending = false;
    // Every timer id kept by this screen is cancelled and set to 0, so the next result starts
    // without leftovers.
    for (unsigned* id : {&countTimeoutMoney, &countTimeoutXP, &uiTimeout, &tapToSkipTimeout, &playThemeMucisTimeout})
        cancelResultTimeout(*id);
    platform::TweenMax::killAll(false);
    clearAllIntervals();
}

}  // namespace longshot

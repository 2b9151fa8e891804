// The zombie-mode result (frame 51): pays experience for the kills, scores
// them with the difficulty, turns the score into Halloween coins and shows it
// on a bar marked at every coin threshold.
#include <algorithm>
#include <string>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/BounceOut.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/ValueArray.h"
#include "rewards/RewardArt.h"

namespace longshot {

namespace {

// The bar is this long at scale 1; a score s stands at s / maxScore of it.
constexpr double kZombieBarLength = 500;
// Y of each threshold marker inside bar_score_bg; its x comes from the threshold.
constexpr double kZombieMarkerY = 25;
// Pause between the payout and UICode, which starts the XP count-up.
constexpr int kZombieUIDelayMs = 400;

}  // namespace

// The order matters here. maxScore must be set before setupRewardBar divides by it, and
// cleanUpZombieResult has to run before the listeners are added and resultScreenShown is raised,
// because it undoes both. The bar is set up on every entry, paid or not; without a payout both
// scores stay at the zero written here.
void MainTimeline::frame51() {
    stop();
    maxScore = 2500;
    zombieModeScore = 0;
    killScore = 0;
    platform::trace("zombiesKilled: " + std::to_string(zombiesKilled));
    // A second entry must not leave the first one's readout or count-up behind.
    cleanUpZombieResult();
    rewards::setVisible(goHome_btn.get(), true);
    rewards::setVisible(replay_btn.get(), true);
    rewards::setVisible(doubleReward_btn.get(), false);
    // Both icons share the same kind of holder art: frame 1 is picked for coins, frame 2 for XP.
    rewards::gotoFrame(rewards::clipIn(ic_coins.get(), "ic_holder"), 1, false);
    rewards::gotoFrame(rewards::clipIn(ic_xp.get(), "ic_holder"), 2, false);
    // Both icons start hidden; only a payout shows ic_xp again, in giveZombieModeRewards.
    rewards::setVisible(ic_coins.get(), false);
    rewards::setVisible(ic_xp.get(), false);
    if (goHome_btn) goHome_btn->addEventListener(platform::MouseEvent::CLICK, this, &MainTimeline::goHomeFromZombieResult);
    if (bar_score_bg)
        bar_score_bg->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::zombieResultLeft);
    // The count-up runs only while a result screen shows.
    resultScreenShown = true;

    // Paid once: the result is used up here, so entering again pays nothing.
    if (missionResult == "zombieFinished") {
        missionResult = std::string();
        rewards::gotoLabel(missionResult_mc.get(), "success", false);
        posArray = Value::array();
        MNR = 0;
        // The next hub entry prepares a new wanted mission for the emptied data.
        wantedSceneLoadedUp = false;
        giveZombieModeRewards();
        playSound("missionSuccessSound");
        totalMissionsCompleted += 1;
        if (flash_fx) flash_fx->gotoAndPlay(2);
        playThemeMusic();
        // Called after XP, coins and the mission count have all changed, so none of them is still
        // outstanding when the game is saved.
        saveGame();
    }
    setupRewardBar();
}

// Works out both payouts from the kill count and adds them to the totals at once; what follows on
// screen is only display. With 20 kills, 10 points per zombie and difficulty 3, killScore is 200
// and zombieModeScore 600, and the coins are paid on the 600.
void MainTimeline::giveZombieModeRewards() {
    setCrashTags("giveZombieModeRewards");
    XPReward = XPPerZombieKilled * zombieMode_difficulty * zombiesKilled;
    // Taken before the addition, so the total from before the payout is still known afterwards.
    xpBeforeMission = xp;
    xp += XPReward;
    // Has to follow the addition so that it sees the new total.
    checkIfLevelUp();
    if (ic_xp) {
        ic_xp->setVisible(true);
        rewardTween = platform::TweenMax::to(ic_xp.get(), 0.5, platform::TweenVars().scale(1).ease(platform::BounceOut()));
    }
    // The two scores are kept apart because the score panel grows the bar in two steps, first to
    // killScore and then to zombieModeScore.
    killScore = zombiesKilled * scorePerZombie;
    zombieModeScore = killScore * zombieMode_difficulty;
    // The score goes in uncapped. A score above maxScore fills the bar only to its end, yet it
    // still counts for thresholds beyond that.
    halloweenCoinsReward = getHalloweenCoinsReward(zombieModeScore);
    halloweenCoins += halloweenCoinsReward;
    platform::trace("killScore: " + std::to_string(killScore));
    platform::trace("zombieModeScore: " + std::to_string(zombieModeScore));
    // The id is kept so that cleanUpZombieResult can cancel the count-up if the screen is left
    // during the delay.
    zombieUITimeout = setResultTimeout(&MainTimeline::UICode, kZombieUIDelayMs);
}

// Runs when the delay is over. The id is cleared first since that timer has fired, then the
// counters are set to count from 0 up to XPReward before addXP uses them.
void MainTimeline::UICode() {
    zombieUITimeout = 0;
    xpToShow = 0;
    xpToGive = XPReward;
    addXP();
}

// Returns how many thresholds the score has reached, by finding the first one above it, so the
// list must be in ascending order. With thresholds 100, 300 and 600, a score of 99 gives 0, 300
// gives 2 because an equal score counts, and 600 or more gives 3. Without an array the result is
// 0.
int MainTimeline::getHalloweenCoinsReward(int score) const {
    const int count = halloweenCoinsThresholds.isArray() ? int(halloweenCoinsThresholds.asArray().size()) : 0;
    for (int i = 0; i < count; ++i)
        if (halloweenCoinsThresholds.at(i).toNumber() > score) return i;
    return count;
}

// Empties the fill and puts one marker on the bar per threshold. With maxScore 2500, a threshold
// of 750 stands at 750 / 2500 * 500 = 150.
void MainTimeline::setupRewardBar() {
    setCrashTags("setupRewardBar");
    if (score_bar) score_bar->setScaleX(0);
    if (!bar_score_bg || !halloweenCoinsThresholds.isArray()) return;
    for (int i = 0; i < int(halloweenCoinsThresholds.asArray().size()); ++i) {
        auto marker = platform::Runtime::current().createSymbol("ic_halloweenCoinThresholdMarker");
        // A symbol that can't be created costs only its own marker.
        if (!marker) continue;
        marker->setX(halloweenCoinsThresholds.at(i).toNumber() / maxScore * kZombieBarLength);
        marker->setY(kZombieMarkerY);
        bar_score_bg->addChild(marker);
    }
}

// Moves the fill and the coin together, with the same length and easing, so the coin stays at the
// fill's edge. A score of 600 out of 2500 gives f = 0.24: the fill grows to scale 0.24 and the
// coin moves to x = 120. A max of 0 gives 0 instead of a division by zero.
void MainTimeline::setScoreBar(platform::MovieClip* bar, int score, int max) {
    setCrashTags("setScoreBar");
    // The fill and the coin marker stop at the bar's end.
    const double f = max > 0 ? std::clamp(double(score) / max, 0.0, 1.0) : 0.0;
    if (bar)
        scoreBarTween =
            platform::TweenMax::to(bar, 1, platform::TweenVars().scaleX(f).ease(platform::Power1::easeInOut));
    platform::DisplayObject* coin = rewards::childIn(bar_score_bg.get(), "ic_halloweenCoin");
    if (coin)
        halloweenCoinTween = platform::TweenMax::to(
            coin, 1, platform::TweenVars().x(f * kZombieBarLength).ease(platform::Power1::easeInOut).onComplete([this] {
                // Once the coin has arrived the number no longer changes, so the per-frame readout
                // ends with this tween.
                removeHalloweenCoinsCheck();
            }));
    if (stage())
        stage()->addEventListener(platform::Event::ENTER_FRAME, this, &MainTimeline::checkCurrentHalloweenCoinReward);
}

// Reads the fill's present scale, not the final score, so the number on the coin climbs as the bar
// passes each marker. It changes only the text; the coins were already paid in
// giveZombieModeRewards.
void MainTimeline::checkCurrentHalloweenCoinReward(platform::Event&) {
    if (!score_bar || !bar_score_bg) return;
    // The extra one percent keeps a bar standing at a threshold from being truncated to just below
    // it: scale 0.2 gives 0.2 * 2500 * 1.01 = 505, which reaches a threshold of 500.
    const int n = getHalloweenCoinsReward(int(score_bar->scaleX() * maxScore * 1.01));
    platform::trace("current halloween coins: " + std::to_string(n));
    // Looked up directly because rewards::childIn would log a missing coin again on every frame.
    auto* coin = dynamic_cast<platform::DisplayObjectContainer*>(bar_score_bg->getChildByName("ic_halloweenCoin"));
    if (auto* txt = coin ? dynamic_cast<platform::TextField*>(coin->getChildByName("txt")) : nullptr)
        txt->setText(std::to_string(n));
}

void MainTimeline::removeHalloweenCoinsCheck() {
    if (stage())
        stage()->removeEventListener(platform::Event::ENTER_FRAME, this, &MainTimeline::checkCurrentHalloweenCoinReward);
}

// Cleaning up before the jump also takes off the bar's removal listener, so leaving the frame does
// not start a second clean-up.
void MainTimeline::goHomeFromZombieResult(platform::Event&) {
    setCrashTags("goHome");
    playSound("generalButtonTap");
    cleanUpZombieResult();
    gotoAndPlay(1, "Game");
}

// Catches any other way of leaving the screen. Only the removal of the bar itself counts, not an
// event aimed at something inside it.
void MainTimeline::zombieResultLeft(platform::Event& event) {
    if (event.target() != event.currentTarget()) return;
    cleanUpZombieResult();
}

// Can be called at any time and more than once: ids go back to 0, tweens are reset and null art is
// skipped. Entry, the home button and the bar's removal all rely on that.
void MainTimeline::cleanUpZombieResult() {
    removeHalloweenCoinsCheck();
    if (zombieUITimeout != 0) platform::clearTimeout(zombieUITimeout);
    zombieUITimeout = 0;
    if (countTimeoutXP != 0) platform::clearTimeout(countTimeoutXP);
    countTimeoutXP = 0;
    // Loops over the members' addresses so that reset() empties the members themselves, not copies
    // of the pointers.
    for (auto* tween : {&scoreBarTween, &halloweenCoinTween}) {
        if (*tween) (*tween)->kill();
        tween->reset();
    }
    resultScreenShown = false;
    if (goHome_btn)
        goHome_btn->removeEventListener(platform::MouseEvent::CLICK, this, &MainTimeline::goHomeFromZombieResult);
    if (bar_score_bg)
        bar_score_bg->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::zombieResultLeft);
}

}  // namespace longshot

// The daily-bonus streak, driven by the weekday of the time service, and the
// payment of the day's reward when its calendar closes.
#include <cstdint>
#include <string>

#include "core/MainTimeline.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace rewards {

// Streak raised: the bonus is paid when its calendar closes, once.
void grantDailyBonus(MainTimeline& root) {
    root.safeGuard();
    // After the fifth day the streak wraps to day 1 and only a calendar shown
    // at once pays it; a wrap off the hub gives nothing that day.
    const bool shownNow = root.currentScene().name == "Game" && root.currentFrame() >= 2;
    root._dailyBonusRewardDue = root._giveDailyBonus || shownNow;
    root.giveDailyBonusPopup();
    root.log(std::string("GIVE DAILY BONUS BRO: ") + (root._giveDailyBonus ? "true" : "false"));
}

}  // namespace rewards

void MainTimeline::checkDailyBonus(int currentDay) {
    setCrashTags("checkDailyBonus");
    log("_lastDayPlaying: " + std::to_string(_lastDayPlaying));
    log("currentDay: " + std::to_string(currentDay));
    log("_consecutiveDaysPlaying: " + std::to_string(_consecutiveDaysPlaying));
    if (currentDay == _lastDayPlaying) {
        log("Tried to timecheat with dailybonus");
    } else if (const int64_t diff = int64_t(currentDay) - _lastDayPlaying; diff == 1 || diff == -6) {
        _giveDailyBonus = true;
        _consecutiveDaysPlaying = platform::Convert::toInt32(double(_consecutiveDaysPlaying) + 1);
        rewards::grantDailyBonus(*this);
    } else {
        // A broken streak also drops a bonus not yet shown: it would pay nothing.
        _consecutiveDaysPlaying = 0;
        _giveDailyBonus = false;
        _dailyBonusRewardDue = false;
    }
    _lastDayPlaying = currentDay;
}

void MainTimeline::safeGuard() {
    setCrashTags("safeGuard");
    // Past the fifth day the streak starts over.
    if (_consecutiveDaysPlaying >= 6) {
        _consecutiveDaysPlaying = 1;
        _giveDailyBonus = false;
    }
}

void MainTimeline::giveDailyBonusPopup() {
    setCrashTags("giveDailyBonusPopup");
    // Elsewhere the hub opens it on its next visit while the bonus is due.
    if (currentScene().name == "Game" && currentFrame() >= 2) genericPopup("dailyBonus", 0, "");
}

void MainTimeline::simulateDailyBonus() {
    if (!devMode) {
        log("simulateDailyBonus: developer mode only");
        return;
    }
    _giveDailyBonus = true;
    _consecutiveDaysPlaying = platform::Convert::toInt32(double(_consecutiveDaysPlaying) + 1);
    rewards::grantDailyBonus(*this);
}

void MainTimeline::giveDailyReward() {
    setCrashTags("giveDailyReward");
    const int day = _consecutiveDaysPlaying;
    if (day >= 1 && day <= 5) {
        money = platform::Convert::toInt32(double(money) + dailyBonusMoneyRewardArray.at(day).toNumber());
        gold = platform::Convert::toInt32(double(gold) + dailyBonusGoldRewardArray.at(day).toNumber());
    }
    log("Give Daily Reward");
}

}  // namespace longshot

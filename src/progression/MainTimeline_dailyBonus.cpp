// The daily-bonus streak, driven by the weekday of the time service.
#include <cstdint>
#include <string>

#include "core/MainTimeline.h"
#include "platform/value/Convert.h"

namespace longshot {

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
        safeGuard();
        giveDailyBonusPopup();
        log(std::string("GIVE DAILY BONUS BRO: ") + (_giveDailyBonus ? "true" : "false"));
    } else {
        _consecutiveDaysPlaying = 0;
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

}  // namespace longshot

// Levels: the level of an amount of experience, the fraction of it reached,
// and the level check of a result.
#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// The last index of the run of thresholds the amount reaches from the start,
// and whether the scan ran through the whole table.
std::pair<int, bool> scanLevels(const Value& table, double amount) {
    int level = 0;
    const int length = table.isArray() ? static_cast<int>(table.asArray().size()) : 0;
    for (int i = 0; i < length; ++i) {
        if (amount >= table.at(i).toNumber()) level = i;
        else return {level, false};
    }
    return {level, true};
}

}  // namespace

int MainTimeline::getLevelfromXP(const Value& amount) const {
    return scanLevels(xpPerLevelArray, amount.toNumber()).first;
}

double MainTimeline::getXPBarValue(const Value& amount) const {
    const double value = amount.toNumber();
    const auto [level, beyond] = scanLevels(xpPerLevelArray, value);
    if (beyond) return 0;
    const double start = xpPerLevelArray.at(level).toNumber();
    const double end = xpPerLevelArray.at(level + 1).toNumber();
    return (value - start) / static_cast<int>(end - start);
}

void MainTimeline::checkIfLevelUp() {
    setCrashTags("checkIfLevelUp");
    // Against the experience of the last check, not the one before this
    // mission: a double or triple reward since then may have crossed a level.
    const int before = getLevelfromXP(Value(xpLevelChecked));
    const int now = getLevelfromXP(Value(xp));
    xpLevelChecked = xp;
    if (now > before) {
        giveLevelUpRewards();
        GATracking_event("progress", "level_up", std::to_string(now));
    }
}

void MainTimeline::giveLevelUpRewards() {
    setCrashTags("giveLevelUpRewards");
    presentLevelUpPending = true;
    gold += 2;
    energy = energyMax;
    updatePlayerBar();
}

void MainTimeline::presentLevelUpScreen() {
    setCrashTags("presentLevelUpScreen");
    if (!presentLevelUpPending) return;
    presentLevelUpPending = false;
    genericPopup("levelUp", 0);
}

}  // namespace longshot

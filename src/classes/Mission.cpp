/*
 * Fills a contract record from the constructor's arguments and writes it out again as a keyed
 * object.
 */
#include "classes/Mission.h"

#include <utility>

namespace longshot {

// The int arguments widen to double fields, which is exact for 32-bit values.
Mission::Mission(std::string title, std::string description, std::string label, int energy, int distance,
                 int wind, int xp, int coins, bool hard)
    : missionTitle(std::move(title)),
      missionDescription(std::move(description)),
      missionLabel(std::move(label)),
      missionEnergy(energy),
      missionDistance(distance),
      missionWind(wind),
      XPReward(xp),
      coinsReward(coins),
      hardMission(hard) {}

platform::Value Mission::toValue() const {
    // The keys are spelled out by hand to match the field names, so a renamed or added field needs
    // its entry here changed too.
    return platform::Value::object({
        {"missionTitle", missionTitle},
        {"missionDescription", missionDescription},
        {"missionLabel", missionLabel},
        {"missionEnergy", missionEnergy},
        {"missionDistance", missionDistance},
        {"missionWind", missionWind},
        {"XPReward", XPReward},
        {"coinsReward", coinsReward},
        {"hardMission", hardMission},
    });
}

}  // namespace longshot

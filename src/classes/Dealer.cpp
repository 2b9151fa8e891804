/*
 * Fills a dealer's mission list, scales it and exports it. Scaling works on the stored Mission
 * objects in place, so repeated calls compound.
 */
#include "classes/Dealer.h"

#include <utility>

namespace longshot {

Dealer::Dealer() : _multiplier(2) {}

void Dealer::createMission(std::string title, std::string description, std::string label, int energy,
                           int distance, int wind, int xp, int coins, bool hard) {
    missionsArray.push_back(std::make_shared<Mission>(std::move(title), std::move(description), std::move(label),
                                                      energy, distance, wind, xp, coins, hard));
}

// With the factor at 2, a distance of 10 becomes 20 after one call and 40 after two, while a 0
// stays 0. Energy is not scaled.
void Dealer::updateMissionAttributes() {
    for (const auto& mission : missionsArray) {
        mission->missionDistance = mission->missionDistance * _multiplier;
        mission->missionWind = mission->missionWind * _multiplier;
        mission->XPReward = mission->XPReward * _multiplier;
        mission->coinsReward = mission->coinsReward * _multiplier;
    }
}

platform::Value Dealer::toValue() const {
    platform::Value missions = platform::Value::array();
    for (const auto& mission : missionsArray) {
        // An empty entry is written as null, so later missions keep their index.
        missions.push(mission ? mission->toValue() : platform::Value::null());
    }
    return platform::Value::object({{"missionsArray", missions}, {"_multiplier", _multiplier}});
}

}  // namespace longshot

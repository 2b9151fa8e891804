#pragma once

#include <string>

#include "platform/value/Value.h"

namespace longshot {

// One contract of a dealer. The five numbers come in as whole numbers; the
// level doubling stores numbers back into them.
class Mission {
public:
    Mission(std::string title, std::string description, std::string label, int energy, int distance,
            int wind, int xp, int coins, bool hard);

    // The record as a plain Object, for state dumps.
    platform::Value toValue() const;

    std::string missionTitle;
    std::string missionDescription;
    std::string missionLabel;
    double missionEnergy;
    double missionDistance;
    double missionWind;
    double XPReward;
    double coinsReward;
    bool hardMission;
};

}  // namespace longshot

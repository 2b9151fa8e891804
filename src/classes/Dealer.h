#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classes/Mission.h"
#include "platform/value/Value.h"

namespace longshot {

// A mission giver: its missions in creation order and the level factor.
class Dealer {
public:
    Dealer();

    void createMission(std::string title, std::string description, std::string label, int energy,
                       int distance, int wind, int xp, int coins, bool hard);
    // One doubling step of distance, wind, experience and bucks.
    void updateMissionAttributes();

    // The dealer as a plain Object, for state dumps.
    platform::Value toValue() const;

    std::vector<std::shared_ptr<Mission>> missionsArray;
    int _multiplier;
};

}  // namespace longshot

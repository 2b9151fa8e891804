// Copying a chosen mission into the mission fields before the jump to the
// mission frame.
#include <cmath>

#include "classes/Mission.h"
#include "core/MainTimeline.h"
#include "platform/player/Math.h"
#include "platform/value/Convert.h"

namespace longshot {

// Copies the chosen mission into the fields that the board, the mission and the result screen
// share. missionObject must not be null here, which viewMission checks before the call.
void MainTimeline::setupMissionData() {
    using platform::Convert;
    const Mission& mission = *missionObject;
    missionLabel = mission.missionLabel;
    missionTitle = mission.missionTitle;
    missionDescription = mission.missionDescription;
    coinsReward = Convert::toInt32(mission.coinsReward);
    XPReward = Convert::toInt32(mission.XPReward);
    missionEnergy = Convert::toInt32(mission.missionEnergy);
    missionDistance = Convert::toInt32(mission.missionDistance);
    missionWind = Convert::toInt32(mission.missionWind);
    hardMission = mission.hardMission;
    randomNrForWindDirection = std::ceil(platform::Math::random() * 100);
    // A mission below the player's progress, or one of a dealer whose missions are all done, pays
    // a fifth: 500 coins become 100. The cut starts from the mission's own values, so viewing it
    // again does not shrink it further.
    if (viewID < selectedProgress || selectedProgress >= totalMissions) {
        coinsReward = Convert::toInt32(mission.coinsReward * 0.2);
        XPReward = Convert::toInt32(mission.XPReward * 0.2);
        missionCompletedBefore = true;
    }
    missionNumberForGA = numberXXX(viewID);
}

}  // namespace longshot

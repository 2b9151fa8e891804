#pragma once

#include <string>

namespace longshot {

class MainTimeline;

// The analytics report of a mission's result: a dealer's mission reports
// under "mission" with its number and label, a wanted mission under
// "wanted_mission" with the name of the wanted scene's map.
struct MissionTracking {
    std::string category;
    std::string action;
    std::string label;

    // For the result in `main.missionResult` ("success" or "fail").
    static MissionTracking ofResult(const MainTimeline& main);
};

}  // namespace longshot

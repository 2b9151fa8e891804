/*
 * Turns the finished mission's state in MainTimeline into the category, action and label of one
 * report. It only reads that state, so the result and label must be set before.
 */
#include "progression/MissionTracking.h"

#include <cmath>

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// The text of the current wanted scene's map_name; empty when no wanted
// scene is chosen.
std::string wantedMapName(const MainTimeline& main) {
    // MNR is a double, so NaN, negative and too large values are turned away before it is cast to
    // an index.
    const Value& layouts = main.wantedScenesArray;
    if (!layouts.isArray() || !std::isfinite(main.MNR) || main.MNR < 0 ||
        main.MNR >= double(layouts.asArray().size()))
        return "";
    return layouts.at(std::size_t(main.MNR)).get("map_name").toString();
}

}  // namespace

MissionTracking MissionTracking::ofResult(const MainTimeline& main) {
    const bool wanted = main.missionLabel == "wanted_mission";
    MissionTracking t;
    t.category = wanted ? "wanted_mission" : "mission";
    // A missing result counts as a fail. Wanted missions never report a first success.
    if (main.missionResult.value_or("") != "success") t.action = "fail";
    else if (wanted || main.missionCompletedBefore) t.action = "success";
    else t.action = "success_first_time";
    t.label = wanted ? wantedMapName(main) : main.missionNumberForGA + main.missionLabel;
    return t;
}

}  // namespace longshot

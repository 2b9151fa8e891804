// The first-time tutorial guides.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::setTutorialGuidesPlayed(bool played) {
    for (const char* guide : {"firstMission", "firstCityMapVisit", "secondMissionCompleted", "secondCityMapVisit",
                              "firstWind", "firstDistance", "powerUps"})
        tutorialGuides.set(guide, played);
}

}  // namespace longshot

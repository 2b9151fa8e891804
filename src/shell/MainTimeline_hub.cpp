// The hub entry and the safehouse hub.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::frame42() {}

void MainTimeline::frame43() {
    stop();
    calcWeaponStatsCity();
    updateCheck();
}

}  // namespace longshot

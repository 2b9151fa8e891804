/*
 * Lists five shot frames and passes no hit-attempt frame, since he fires sideways.
 */
#include "actors/target_guard_rifle_shootstand_side_503.h"

namespace longshot {

target_guard_rifle_shootstand_side_503::target_guard_rifle_shootstand_side_503() {
    shotsOn("guard_ak47_shot1", {85, 93, 102, 109, 117});
    burstRepeatsFrom(159);
}

}  // namespace longshot

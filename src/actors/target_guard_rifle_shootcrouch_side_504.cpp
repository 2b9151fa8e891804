/*
 * Lists six shot frames without a hit-attempt argument, as this guard fires sideways.
 */
#include "actors/target_guard_rifle_shootcrouch_side_504.h"

namespace longshot {

target_guard_rifle_shootcrouch_side_504::target_guard_rifle_shootcrouch_side_504() {
    shotsOn("guard_ar_shot1", {85, 93, 101, 110, 117, 125});
    burstRepeatsFrom(171);
}

}  // namespace longshot

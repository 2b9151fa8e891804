/*
 * Lists six shot frames and repeats 89, the fourth, as the hit attempt.
 */
#include "actors/target_guard_rifle_shootstand_front_505.h"

namespace longshot {

target_guard_rifle_shootstand_front_505::target_guard_rifle_shootstand_front_505() {
    shotsOn("guard_ak47_shot1", {65, 73, 81, 89, 97, 105}, 89);
    burstRepeatsFrom(160);
}

}  // namespace longshot

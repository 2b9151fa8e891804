/*
 * Stops the clip as soon as it appears, index 0 being its first frame.
 */
#include "infiltration/infil_pistol_guard_15.h"

namespace longshot {

infil_pistol_guard_15::infil_pistol_guard_15() {
    addFrameScript(0, [this] { stop(); });
}

}  // namespace longshot

/*
 * Stops the clip at two points; script indices are zero-based, so index 2 is the third frame.
 */
#include "infiltration/infil_deadbody_multiple_stage2_19.h"

namespace longshot {

infil_deadbody_multiple_stage2_19::infil_deadbody_multiple_stage2_19() {
    addFrameScript(0, [this] { stop(); }, 2, [this] { stop(); });
}

}  // namespace longshot

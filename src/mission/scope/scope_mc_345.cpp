#include "mission/scope/scope_mc_345.h"

namespace longshot {

scope_mc_345::scope_mc_345() {
    addFrameScript(0, &scope_mc_345::frame1);
}

void scope_mc_345::frame1() {
    stop();
}

}  // namespace longshot

#include "mission/fire/reticle_scopes_mc.h"

namespace longshot {

reticle_scopes_mc::reticle_scopes_mc() {
    addFrameScript(0, &reticle_scopes_mc::frame1);
}

void reticle_scopes_mc::frame1() {
    stop();
}

}  // namespace longshot

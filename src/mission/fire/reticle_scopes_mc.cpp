/*
 * Stops on frame 1, so another frame has to be chosen explicitly.
 */
#include "mission/fire/reticle_scopes_mc.h"

namespace longshot {

reticle_scopes_mc::reticle_scopes_mc() : StopOnFrames({1}) {}

}  // namespace longshot

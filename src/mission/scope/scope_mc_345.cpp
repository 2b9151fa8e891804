/*
 * Gives StopOnFrames the single stop frame 1 for the scope overlay.
 */
#include "mission/scope/scope_mc_345.h"

namespace longshot {

scope_mc_345::scope_mc_345() : StopOnFrames({1}) {}

}  // namespace longshot

/*
 * Stops on frame 1; the person's frame3() selects the variant by walkID.
 */
#include "actors/genericTarget_holder_walk_498.h"

namespace longshot {

genericTarget_holder_walk_498::genericTarget_holder_walk_498() : StopOnFrames({1}) {}

}  // namespace longshot

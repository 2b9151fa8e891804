/*
 * Plays to frame 139 and stops there through StopOnFrames.
 */
#include "shell/symbols/anim_MissionSuccess01_404.h"

namespace longshot {

anim_MissionSuccess01_404::anim_MissionSuccess01_404() : StopOnFrames({139}) {}

}  // namespace longshot

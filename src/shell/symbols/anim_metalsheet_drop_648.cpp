/*
 * Runs from the start and halts at frame 67 through StopOnFrames.
 */
#include "shell/symbols/anim_metalsheet_drop_648.h"

namespace longshot {

anim_metalsheet_drop_648::anim_metalsheet_drop_648() : StopOnFrames({67}) {}

}  // namespace longshot

/*
 * Runs from the start and halts at frame 69 through StopOnFrames.
 */
#include "shell/symbols/fx_blood_headshot01_343.h"

namespace longshot {

fx_blood_headshot01_343::fx_blood_headshot01_343() : StopOnFrames({69}) {}

}  // namespace longshot

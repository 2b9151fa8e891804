/*
 * Runs from the start and halts at frame 72 through StopOnFrames.
 */
#include "shell/symbols/fx_spark001_551.h"

namespace longshot {

fx_spark001_551::fx_spark001_551() : StopOnFrames({72}) {}

}  // namespace longshot

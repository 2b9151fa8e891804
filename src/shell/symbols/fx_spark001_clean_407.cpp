/*
 * Halts at frame 72, the same frame as fx_spark001_551.
 */
#include "shell/symbols/fx_spark001_clean_407.h"

namespace longshot {

fx_spark001_clean_407::fx_spark001_clean_407() : StopOnFrames({72}) {}

}  // namespace longshot

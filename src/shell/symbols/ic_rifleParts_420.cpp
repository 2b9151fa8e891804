/*
 * Keeps the icon from playing past frame 1, using StopOnFrames.
 */
#include "shell/symbols/ic_rifleParts_420.h"

namespace longshot {

ic_rifleParts_420::ic_rifleParts_420() : StopOnFrames({1}) {}

}  // namespace longshot

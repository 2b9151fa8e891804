/*
 * Rests on frame 1 through StopOnFrames; no picture is loaded here.
 */
#include "shell/symbols/ic_radivProfileHolder_122.h"

namespace longshot {

ic_radivProfileHolder_122::ic_radivProfileHolder_122() : StopOnFrames({1}) {}

}  // namespace longshot

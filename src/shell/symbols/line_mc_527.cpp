/*
 * Halts at 1 and 4, so the line waits until played from 2.
 */
#include "shell/symbols/line_mc_527.h"

namespace longshot {

line_mc_527::line_mc_527() : StopOnFrames({1, 4}) {}

}  // namespace longshot

/*
 * Stops on frame 1 through the StopOnFrames base class.
 */
#include "shell/symbols/LGS_title_test_1.h"

namespace longshot {

LGS_title_test_1::LGS_title_test_1() : StopOnFrames({1}) {}

}  // namespace longshot

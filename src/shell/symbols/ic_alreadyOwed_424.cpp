/*
 * Halts at 1 and 50, so the stamp waits, then plays once.
 */
#include "shell/symbols/ic_alreadyOwed_424.h"

namespace longshot {

ic_alreadyOwed_424::ic_alreadyOwed_424() : StopOnFrames({1, 50}) {}

}  // namespace longshot

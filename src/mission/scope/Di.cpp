#include "mission/scope/Di.h"

namespace longshot {

Di::Di() : StopOnFrames({1}) {}

}  // namespace longshot

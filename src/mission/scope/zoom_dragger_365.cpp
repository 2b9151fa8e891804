#include "mission/scope/zoom_dragger_365.h"

namespace longshot {

zoom_dragger_365::zoom_dragger_365() : StopOnFrames({1}) {}

}  // namespace longshot

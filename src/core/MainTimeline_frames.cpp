// The main timeline's frames after the start-up. Each screen's own set-up
// joins its frame as the screen is built; until then a frame keeps the
// playhead where the game expects it.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::frame52() {}

void MainTimeline::frame53() {}

}  // namespace longshot

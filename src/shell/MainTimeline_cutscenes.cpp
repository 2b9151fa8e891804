// The story cutscenes.
#include "core/MainTimeline.h"

namespace longshot {

void MainTimeline::frame54() { stop(); }

void MainTimeline::frame55() { stop(); }

void MainTimeline::frame56() { stop(); }

}  // namespace longshot

/*
 * Matches the nested warning triangle to the frame being shown: frame 2 sets it to 1 and frame 3
 * to 2, while frame 1 just stops.
 */
#include "shell/symbols/ic_warning_distance_180.h"

#include "platform/events/ScriptError.h"

namespace longshot {

ic_warning_distance_180::ic_warning_distance_180() {
    addFrameScript(0, &ic_warning_distance_180::frame1, 1, &ic_warning_distance_180::frame2, 2, &ic_warning_distance_180::frame3);
}

void ic_warning_distance_180::frame1() {
    stop();
}

void ic_warning_distance_180::frame2() {
    triangleTo(1);
}

void ic_warning_distance_180::frame3() {
    triangleTo(2);
}

void ic_warning_distance_180::triangleTo(int frame) {
    // Looked up at each call; the cast gives null when the child is absent or is not a MovieClip,
    // and the next line then throws.
    auto* triangle = dynamic_cast<platform::MovieClip*>(anim_triangle->getChildByName("ic_triangle"));
    if (!triangle) throw platform::ScriptError::nullReference("ic_triangle");
    triangle->gotoAndStop(frame);
}

}  // namespace longshot

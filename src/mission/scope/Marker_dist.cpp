/*
 * Frame 1 turns off the text field's pointer input and does not stop.
 */
#include "mission/scope/Marker_dist.h"

namespace longshot {

Marker_dist::Marker_dist() {
    addFrameScript(0, &Marker_dist::frame1);
}

void Marker_dist::frame1() {
    txt->mouseEnabled = false;
}

}  // namespace longshot

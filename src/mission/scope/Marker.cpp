/*
 * Frame 1 takes the text field out of pointer input; it does not stop.
 */
#include "mission/scope/Marker.h"

namespace longshot {

Marker::Marker() {
    addFrameScript(0, &Marker::frame1);
}

void Marker::frame1() {
    txt->mouseEnabled = false;
}

}  // namespace longshot

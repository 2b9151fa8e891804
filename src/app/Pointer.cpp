/*
 * Turns presses, moves and releases into the player's mouse or touch calls, with pressed_ pairing
 * each begin with one end.
 */
#include "app/Pointer.h"

#include "platform/player/Player.h"

namespace platform {

void Pointer::press(double x, double y) {
    // A press still held is ended first.
    if (pressed_) release(x, y);
    pressed_ = true;
    if (touch_) player_.touchBegin(0, x, y);
    else player_.mouseDown(x, y);
}

void Pointer::move(double x, double y) {
    if (!touch_) player_.mouseMove(x, y);
    else if (pressed_) player_.touchMove(0, x, y);
}

void Pointer::release(double x, double y) {
    if (!pressed_) return;
    pressed_ = false;
    if (touch_) player_.touchEnd(0, x, y);
    else player_.mouseUp(x, y);
}

}  // namespace platform

/*
 * Passes the touch input mode straight to the current movie's input object; nothing is kept here.
 */
#include "platform/device/Multitouch.h"

#include "platform/player/Runtime.h"

namespace platform {

std::string Multitouch::inputMode() {
    return Runtime::current().input().inputMode();
}

void Multitouch::setInputMode(const std::string& mode) {
    Runtime::current().input().setInputMode(mode);
}

}  // namespace platform

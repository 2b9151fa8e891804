/*
 * Reports the current movie's maker and screen size, taking the size from the settings first and
 * the device model second.
 */
#include "platform/device/Capabilities.h"

#include <string_view>

#include "platform/player/Runtime.h"

namespace platform {

namespace {

constexpr int kLargestScreenSide = 32768;

// With no setting, an "iPhoneX" gets the first number and any other device the second; for the
// width that is 2436 or 1136.
int resolution(std::string_view key, int iPhoneX, int other) {
    const Runtime& rt = Runtime::current();
    const int byDevice = rt.environment().device == "iPhoneX" ? iPhoneX : other;
    if (!rt.settings().has(key)) return byDevice;
    return rt.settings().getInt(key, byDevice, 1, kLargestScreenSide);
}

}  // namespace

std::string Capabilities::manufacturer() {
    return Runtime::current().environment().manufacturer;
}

int Capabilities::screenResolutionX() {
    return resolution("device.screenResolutionX", 2436, 1136);
}

int Capabilities::screenResolutionY() {
    return resolution("device.screenResolutionY", 1125, 640);
}

}  // namespace platform

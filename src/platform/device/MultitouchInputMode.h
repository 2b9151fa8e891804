/*
 * Touch input modes as plain strings, the type that Multitouch::setInputMode takes and inputMode
 * returns.
 */
#pragma once

namespace platform {

// Values of Multitouch::inputMode.
class MultitouchInputMode {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* GESTURE = "gesture";
    static constexpr const char* TOUCH_POINT = "touchPoint";
};

}  // namespace platform

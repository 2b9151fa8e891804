/*
 * Builds script errors that carry a class name and a number beside the message. The named
 * factories put the number in front of the text, while the constructor stores the message as
 * given.
 */
#include "platform/events/ScriptError.h"

namespace platform {

ScriptError::ScriptError(std::string name, int errorID, const std::string& message)
    : std::runtime_error(message), name_(std::move(name)), errorID_(errorID) {}

ScriptError ScriptError::argumentError(int errorID, const std::string& message) {
    return ScriptError("ArgumentError", errorID, "Error #" + std::to_string(errorID) + ": " + message);
}

ScriptError ScriptError::typeError(int errorID, const std::string& message) {
    // The number 1034 with the message "x" becomes "Error #1034: x".
    return ScriptError("TypeError", errorID, "Error #" + std::to_string(errorID) + ": " + message);
}

ScriptError ScriptError::rangeError(int errorID, const std::string& message) {
    return ScriptError("RangeError", errorID, "Error #" + std::to_string(errorID) + ": " + message);
}

ScriptError ScriptError::nullReference(const std::string& what) {
    // Goes through typeError, so the result is named "TypeError" and gets the same prefix.
    return typeError(1009, "Cannot access a property or method of a null object reference (" + what + ").");
}

}  // namespace platform

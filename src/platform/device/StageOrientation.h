#pragma once

#include <string>

namespace platform {

class Stage;

// Orientation names, and the entry point hosts and tests use when the device turns.
class StageOrientation {
public:
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";
    static constexpr const char* UNKNOWN = "unknown";

    // Sets the stage's orientation and deviceOrientation; when either one
    // changed, dispatches ORIENTATION_CHANGE on the stage.
    static void change(Stage& stage, const std::string& orientation, const std::string& deviceOrientation);
    // Both to the same value, on the current movie's stage.
    static void change(const std::string& orientation);
};

}  // namespace platform

#pragma once

#include <cstdlib>
#include <string>

#include "platform/player/Player.h"
#include "platform/render/Renderer.h"

namespace testing_support {

// The folder named by LONGSHOT_SCREENSHOTS, or "" when screenshots are not wanted.
inline std::string screenshotFolder() {
    const char* folder = std::getenv("LONGSHOT_SCREENSHOTS");
    return folder ? std::string(folder) : std::string();
}

// Draws the player's stage as the headless runner's `screenshot` does and
// writes it to FOLDER/name; false when it cannot be written.
inline bool writeScreenshot(platform::Player& player, const std::string& folder, const std::string& name) {
    platform::Renderer renderer;
    renderer.render(player.stage());
    return renderer.writePng(folder + "/" + name);
}

}  // namespace testing_support

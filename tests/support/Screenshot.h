#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/player/Player.h"
#include "platform/player/SourcePaths.h"
#include "platform/render/Renderer.h"

namespace testing_support {

// The folder for pictures named by the environment variable `variable`, or ""
// when it is not set. A relative folder is taken from the checkout's root,
// where the README's commands are run (ctest runs each test in build/tests),
// and is made when it is missing.
inline std::string pictureFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return "";
    std::filesystem::path folder(value);
    if (folder.is_relative()) folder = std::filesystem::path(platform::sourceAssetDir()).parent_path() / folder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder.string();
}

// The folder named by LONGSHOT_SCREENSHOTS, or "" when screenshots are not wanted.
inline std::string screenshotFolder() { return pictureFolder("LONGSHOT_SCREENSHOTS"); }

// Draws the player's stage as the headless runner's `screenshot` does and
// writes it to FOLDER/name; false when it cannot be written.
inline bool writeScreenshot(platform::Player& player, const std::string& folder, const std::string& name) {
    platform::Renderer renderer;
    renderer.render(player.stage());
    return renderer.writePng(folder + "/" + name);
}

// Every pixel of the renderer's picture, row by row (0xAARRGGBB).
inline std::vector<uint32_t> allPixels(const platform::Renderer& r) {
    std::vector<uint32_t> all;
    all.reserve(size_t(r.width()) * size_t(r.height()));
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) all.push_back(r.pixel(x, y));
    return all;
}

}  // namespace testing_support

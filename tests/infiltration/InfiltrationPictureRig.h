#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationRig.h"
#include "platform/render/Renderer.h"
#include "support/Screenshot.h"

namespace testing_support {

// The mission as the player sees it, drawn by the game's renderer. With
// LONGSHOT_INFILTRATION_PNG=<folder> each picture shot is also written there
// as a PNG.
struct InfiltrationPictureRig {
    // Made before the movie starts: text measures with the renderer's fonts.
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>();
    InfiltrationRig rig;

    void shoot(const std::string& name) {
        renderer->render(rig.game.stage());
        if (const std::string folder = pictureFolder("LONGSHOT_INFILTRATION_PNG"); !folder.empty()) {
            EXPECT_TRUE(renderer->writePng(folder + "/" + name + ".png"));
        }
    }
    // The fill of a button, between its edge and its caption.
    uint32_t fillOf(const char* button) {
        const auto b = rig.game.get(std::string("root.infiltration_holder.") + button).getBounds(nullptr);
        return renderer->pixel(int(b.x + b.width / 2), int(b.y + 6)) & 0xFFFFFF;
    }
};

}  // namespace testing_support

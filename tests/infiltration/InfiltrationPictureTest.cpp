#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationRig.h"
#include "platform/render/Renderer.h"

namespace {

using testing_support::InfiltrationRig;

// The mission as the player sees it, drawn by the game's renderer. With
// LONGSHOT_INFILTRATION_PNG=<folder> the frames are also written there as
// PNGs (docs/infiltration.png is prompt-576.png).
struct PictureRig {
    // Made before the movie starts: text measures with the renderer's fonts.
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>();
    InfiltrationRig rig;

    void shoot(const std::string& name) {
        renderer->render(rig.game.stage());
        if (const char* folder = std::getenv("LONGSHOT_INFILTRATION_PNG")) {
            EXPECT_TRUE(renderer->writePng(std::string(folder) + "/" + name + ".png"));
        }
    }
    // The fill of a button, between its edge and its caption.
    uint32_t fillOf(const char* button) {
        const auto b = rig.game.get(std::string("root.infiltration_holder.") + button).getBounds(nullptr);
        return renderer->pixel(int(b.x + b.width / 2), int(b.y + 6)) & 0xFFFFFF;
    }
};

constexpr uint32_t kAmber = 0xF2A93B;

TEST(InfiltrationPicture, PromptsQuickTimeAndFailScreenDrawTheirButtons) {
    PictureRig p;
    p.rig.enter();
    p.rig.follow({{168, {"btn1"}}, {282, {"btn1"}}});
    p.rig.playTo(576);
    p.rig.advance(24);  // the buttons' grow-in
    p.shoot("prompt-576");
    EXPECT_EQ(p.fillOf("btn1"), kAmber);
    EXPECT_EQ(p.fillOf("btn2"), kAmber);

    p.rig.follow({{576, {"btn2"}}, {1065, {"btn1"}}, {2029, {"btn2"}}, {4407, {"btn1"}}});
    p.rig.playTo(4660);
    p.rig.tapButton("btn1");
    p.shoot("quick-time-a");
    EXPECT_EQ(p.fillOf("btn2"), kAmber);
    EXPECT_FALSE(p.rig.holder().btn1->visible()) << "the tapped button is gone";

    p.rig.playTo(5894, 400);
    p.rig.game.advanceMs(200);
    p.shoot("failing");
    p.rig.game.advanceMs(400);
    ASSERT_EQ(p.rig.holder().currentLabel(), "fail_infiltration");
    p.shoot("fail-screen");
    EXPECT_EQ(p.fillOf("replay_btn"), kAmber);
}

}  // namespace

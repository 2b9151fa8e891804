// The scope's round view, its surround and the crosshair stay where they are
// on the screen while the player pans and zooms the scene under them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/render/Renderer.h"
#include "support/GameTestPlayer.h"

namespace {

using testing_support::GameTestPlayer;

struct Probe {
    int x, y;
    bool surround;  // outside the round view: the scope's black
};

// Outside the view (left, bottom) and inside it, away from the crosshair and the HUD.
const std::vector<Probe> kProbes = {
    {250, 320, true}, {568, 630, true}, {840, 620, true}, {668, 420, false}, {470, 230, false}, {640, 250, false}};

bool scopeBlack(uint32_t pixel) { return pixel == 0xFF000000u; }

void expectOverlayInPlace(const platform::Renderer& r, const char* when) {
    for (const Probe& probe : kProbes)
        EXPECT_EQ(scopeBlack(r.pixel(probe.x, probe.y)), probe.surround)
            << when << ": pixel " << probe.x << ", " << probe.y << " is " << std::hex << r.pixel(probe.x, probe.y);
}

TEST(ScopeOverlay, StaysOnTheScreenWhileTheCameraPansAndZooms) {
    GameTestPlayer p;
    p.runToHub();
    // No wind and no distance: nothing is synced to the camera.
    p.startMission({.label = "bar_mission", .title = "Bar", .distance = 0, .wind = 0});
    p.advanceFrames(2);
    ASSERT_TRUE(p.main().missionLive);
    // The title card covers the view for its first seconds.
    p.get("root.screen_preloader").setVisible(false);

    platform::Renderer renderer;
    renderer.render(p.stage());
    expectOverlayInPlace(renderer, "at the start");

    auto& vcam = p.get("root.scene_holder.vcam");
    vcam.setX(180);
    vcam.setY(90);
    vcam.setScaleX(0.4);
    vcam.setScaleY(0.4);
    p.advanceFrames(1);
    renderer.render(p.stage());
    expectOverlayInPlace(renderer, "panned and zoomed in");

    vcam.setScaleX(0.85);
    vcam.setScaleY(0.85);
    vcam.setX(-240);
    p.advanceFrames(1);
    renderer.render(p.stage());
    expectOverlayInPlace(renderer, "panned the other way and zoomed out");
}

}  // namespace

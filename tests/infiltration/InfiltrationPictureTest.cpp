#include <cstdint>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationPictureRig.h"

namespace {

using testing_support::InfiltrationPictureRig;

constexpr uint32_t kAmber = 0xF2A93B;

// The buttons as drawn on the prompts, a quick-time and the fail screen; with
// LONGSHOT_INFILTRATION_PNG set, docs/infiltration.png is prompt-576.png.
TEST(InfiltrationPicture, PromptsQuickTimeAndFailScreenDrawTheirButtons) {
    InfiltrationPictureRig p;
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

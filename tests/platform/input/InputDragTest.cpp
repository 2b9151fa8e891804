/*
 * Drags a knob inside an offset track with simulated mouse input and checks where it lands.
 * startDrag is called after the button is down, and the distance between pointer and knob at that
 * moment is kept through the moves that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// A 20 × 20 knob at (300, 100) inside a track at (100, 0).
struct Slider {
    testing_support::TestPlayer player{kMovie};
    std::shared_ptr<Sprite> track = create<Sprite>();
    std::shared_ptr<Sprite> knob = create<Sprite>();

    Slider() {
        player.start();
        track->setX(100);
        player.root().addChild(track);
        knob->graphics().beginFill(0xFFFFFF);
        knob->graphics().drawRect(0, 0, 20, 20);
        knob->setX(300);
        knob->setY(100);
        track->addChild(knob);
    }
};

TEST(InputDrag, BoundsWithANegativeWidthClampAndKeepTheGrabOffset) {
    Slider s;
    s.player.mouseDown(410, 110);  // 10, 10 into the knob
    // A negative width runs left from x, so 500 with -400 allows 100 to 500, and the height of 0
    // pins y to 100.
    s.knob->startDrag(false, Rectangle{500, 100, -400, 0});
    struct Move {
        double x, y;        // stage
        double knobX, knobY;  // in the track
    };
    const std::vector<Move> moves = {
        {510, 110, 400, 100},  // free along x
        {360, 300, 250, 100},  // y stays on the line
        {900, 110, 500, 100},  // right end
        {0, -50, 100, 100},    // left end
        {215, 110, 105, 100},
    };
    // Knob x is pointer x less 10 of grab offset and 100 of track: 510 gives 400, while 900 gives
    // 790 and is cut to 500.
    for (const Move& m : moves) {
        s.player.mouseMove(m.x, m.y);
        EXPECT_EQ(s.knob->x(), m.knobX) << "pointer at " << m.x << "," << m.y;
        EXPECT_EQ(s.knob->y(), m.knobY) << "pointer at " << m.x << "," << m.y;
    }
    s.knob->stopDrag();
    s.player.mouseMove(510, 110);
    EXPECT_EQ(s.knob->x(), 105);
    s.player.mouseUp(510, 110);
}

TEST(InputDrag, WithoutBoundsTheKnobFollowsThePointer) {
    Slider s;
    // This grabs 5, 15 into the knob, so 105 - 5 - 100 leaves x at 0.
    s.player.mouseDown(405, 115);
    s.knob->startDrag();
    s.player.mouseMove(105, 15);
    EXPECT_EQ(s.knob->x(), 0);
    EXPECT_EQ(s.knob->y(), 0);
    s.player.mouseUp(105, 15);
    EXPECT_EQ(s.knob->x(), 0) << "releasing the button does not end a drag";
    s.player.mouseMove(125, 15);
    EXPECT_EQ(s.knob->x(), 20);
    s.knob->stopDrag();
}

}  // namespace

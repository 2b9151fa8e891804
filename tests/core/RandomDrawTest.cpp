/*
 * Checks a small table of draws and frame counts against the frame each should give.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/RandomDraw.h"

TEST(RandomDraw, CoversOneToNAndTakesZeroAsOne) {
    struct Case {
        double draw;
        int frames;
        int frame;
    };
    // 0.2 * 5 lands on 1; 0.2001 * 5 passes it, so 2.
    for (const Case& c : std::vector<Case>{{0.0, 5, 1}, {0.0001, 5, 1}, {0.2, 5, 1}, {0.2001, 5, 2}, {0.9999, 5, 5},
                                           {0.5, 4, 2}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(longshot::RandomDraw::oneTo(c.draw, c.frames), c.frame);
    }
}

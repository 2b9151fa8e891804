// The mission group: every time-out and scene tween of a mission ends with
// its tear-down, whichever tween kit made it.
#include <gtest/gtest.h>

#include <memory>

#include "core/MainTimeline.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/greensock/TweenMax.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

TEST(MissionGroup, TearDownStopsTheScenesTweensOfBothKitsAndItsTimeOuts) {
    GameTestPlayer p;
    testing_support::enterMission(p);
    MainTimeline& m = p.main();
    platform::MovieClip& holder = m.requireMissionHolder();
    platform::DisplayObject* t1 = holder.getChildByName("T1");
    ASSERT_NE(t1, nullptr);
    const auto keep = holder.sharedChild(t1);  // the tear-down removes it

    // A scene's drive of the authoring kit (which TweenMax::killAll does not
    // reach) and a hover of the other kit.
    const auto drive = std::make_shared<platform::fl::Tween>(t1, "x", platform::fl::easing::Regular::easeInOut,
                                                             t1->x(), 800, 5, true);
    m.missionGroup.add(drive);
    auto hover = platform::TweenMax::to(&holder, 5, platform::TweenVars().y(40));
    m.missionGroup.add(hover);
    int fired = 0;
    m.myTimeout7 = m.setMissionTimeout([&fired] { ++fired; }, 200);
    ASSERT_TRUE(drive->isPlaying());
    p.advanceFrames(2);
    const double x = t1->x();

    m.cleanUpMission_total();
    EXPECT_TRUE(m.missionGroup.empty());
    EXPECT_FALSE(drive->isPlaying());
    EXPECT_TRUE(hover->killed());
    EXPECT_FALSE(p.runtime().scheduler().isPending(m.myTimeout7));
    p.advanceMs(400);
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(t1->x(), x) << "the drive stopped where it was";
}

}  // namespace

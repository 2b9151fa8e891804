// The result screen's level text after a paid mission: it names the level of
// the experience the player holds once the rewards are in.
#include <gtest/gtest.h>

#include <string>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

TEST(ResultLevelText, NamesTheLevelOfTheExperienceAfterThePayment) {
    struct Case {
        int xpBefore;  // the bar mission pays 80
        const char* shown;
    };
    for (const Case c : {Case{0, "Level 0"}, Case{100, "Level 1"}, Case{300, "Level 2"}}) {
        GameTestPlayer player;
        player.runToHub();
        MainTimeline& m = player.main();
        m.xp = c.xpBefore;
        m.xpLevelChecked = c.xpBefore;
        player.tap("root.btn_citymap");
        player.advanceFrames(2);
        player.tap("root.dealer1_btn");
        player.advanceFrames(30);
        player.tap("root.missionInfo.startMission_btn");
        player.advanceMs(3000);
        player.aim("T1");
        player.tap("root.fire_btn");
        for (int i = 0; i < 1500 && m.currentFrameInTimeline() != 50; ++i) player.advanceFrames(1);
        ASSERT_EQ(m.currentFrameInTimeline(), 50) << c.xpBefore;
        ASSERT_EQ(m.xp, c.xpBefore + 80);
        player.advanceFrames(25);  // the text has faded in
        EXPECT_EQ(player.get<platform::TextField>("root.level_txt_holder.level_txt_anim.lvl_txt").text(), c.shown)
            << c.xpBefore;
    }
}

}  // namespace

#pragma once

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"

namespace cutscene_tests {

// From the hub, the jump to the cutscene due at story progress `progress`
// (0 the intro, 20 the second, 30 the third), only that one unplayed, as the
// hub entry makes it; one frame played after it.
inline void playDueCutscene(testing_support::GameTestPlayer& p, int progress) {
    longshot::MainTimeline& m = p.main();
    const int due = progress == 0 ? 0 : progress / 10 - 1;
    for (int i = 0; i < 3; ++i) m.cutscenes_mainStory.at(i).set("alreadyPlayed", i != due);
    m.dprogressArray.set(0, progress);
    m.dprogressArray.set(1, 0);
    m.checkAndPlayCutscenes();
    p.advanceFrames(1);
}

}  // namespace cutscene_tests

/*
 * Stops on frame 1 and, when taken off the stage, stops the nested guide and has the main timeline
 * remove its text boxes.
 */
#include "shell/tutorials/tutorial_missionGuide_385.h"

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"

namespace longshot {

tutorial_missionGuide_385::tutorial_missionGuide_385() {
    addFrameScript(0, &tutorial_missionGuide_385::frame1);
}

void tutorial_missionGuide_385::frame1() {
    stop();
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &tutorial_missionGuide_385::tutorialRemoved);
}

void tutorial_missionGuide_385::tutorialRemoved(platform::Event&) {
    platform::trace("tutorialRemoved");
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &tutorial_missionGuide_385::tutorialRemoved);
    // Frames without a guide leave `t` empty, hence the check.
    if (t) t->stop();
    if (auto* main = dynamic_cast<MainTimeline*>(root())) main->removeAllTextBoxes();
}

}  // namespace longshot

#include "mission/hud/ui_missionObjective_370.h"

#include "core/MainTimeline.h"

namespace longshot {

ui_missionObjective_370::ui_missionObjective_370() {
    addFrameScript(0, &ui_missionObjective_370::frame1, 1, &ui_missionObjective_370::frame2);
}

void ui_missionObjective_370::frame1() { stop(); }

void ui_missionObjective_370::frame2() {
    for (i = 0; i < hat->totalFrames(); ++i) hat->setFrameScript(i, [this] { disableAllAS(); });
    for (i2 = 0; i2 < face->totalFrames(); ++i2) face->setFrameScript(i2, [this] { disableAllAS(); });
    const Value& looks = MainTimeline::root().target_looksIDObject;
    hat->gotoAndStop(looks.get("hat").toString());
    face->gotoAndStop(looks.get("face").toString());
}

void ui_missionObjective_370::disableAllAS() {}

}  // namespace longshot

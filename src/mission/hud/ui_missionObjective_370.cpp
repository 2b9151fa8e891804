#include "mission/hud/ui_missionObjective_370.h"

#include <algorithm>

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
    // How the mission is lost, where its scene says more than that the
    // person gets away: the notes' frame of the mission's label, else the
    // plain note.
    const std::string& mission = MainTimeline::root().missionLabel;
    const auto labels = notes->currentLabels();
    const bool own = std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.name == mission; });
    if (own) notes->gotoAndStop(mission);
    else notes->gotoAndStop(1);
}

void ui_missionObjective_370::disableAllAS() {}

}  // namespace longshot

#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/MainTimeline.h"
#include "platform/display/InteractiveObject.h"
#include "support/GameTestPlayer.h"

namespace testing_support {

// A new game in the mission `start`, two frames after the set-up.
inline void enterMission(GameTestPlayer& p, const GameTestPlayer::MissionStart& start) {
    p.runToHub();
    p.startMission(start);
    p.advanceFrames(2);
    ASSERT_TRUE(p.main().missionLive);
}

// A new game in the first mission (distance 100, wind 20), two frames after
// the set-up.
inline void enterMission(GameTestPlayer& p, const std::string& title = "Bar") {
    enterMission(p, {.label = "bar_mission", .title = title, .distance = 100, .wind = 20});
}

// The first mission with neither distance nor wind: no drift, drop or sway.
inline void enterStillMission(GameTestPlayer& p) { enterMission(p, GameTestPlayer::MissionStart{}); }

// Only the scope view and the zoom wheel take pointer input from here on.
inline void clearOverlays(GameTestPlayer& p) {
    for (const auto& child : p.root().children()) {
        if (child->name() == "scene_holder" || child->name() == "zoom_holder") continue;
        child->setVisible(false);
        if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(child.get()))
            interactive->mouseEnabled = false;
        if (auto* container = child->asContainer()) container->mouseChildren = false;
    }
}

}  // namespace testing_support

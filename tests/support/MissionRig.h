#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/MainTimeline.h"
#include "platform/display/InteractiveObject.h"
#include "support/GameTestPlayer.h"

namespace testing_support {

// A new game in the first mission (distance 100, wind 20), two frames after
// the set-up.
inline void enterMission(GameTestPlayer& p, const std::string& title = "Bar") {
    p.runToHub();
    p.startMission({.label = "bar_mission", .title = title, .distance = 100, .wind = 20});
    p.advanceFrames(2);
    ASSERT_TRUE(p.main().missionLive);
}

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

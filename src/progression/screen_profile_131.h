/*
 * Declares the statistics clip: the scripts of its closed and open frames, the back button's
 * handler and a percentage helper that needs no instance.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

// The player's lifetime statistics: 1 closed, 2 "profile".
class screen_profile_131 : public platform::MovieClip {
public:
    screen_profile_131();

    void frame1();
    // Connects the listener that backFromProfile takes off again.
    void frame2();
    void backFromProfile(platform::Event& event);

    // Hits over shots in whole per cent, halves up; 0 without a shot.
    static int accuracyPercent(int shotsFired, int shotsHit);

    // The strings are the names the children are looked up by, so they must match the names on the
    // clip.
    platform::NamedChild<platform::TextField> totalShotsFired_txt{this, "totalShotsFired_txt"};
    platform::NamedChild<platform::TextField> totalShotsHit_txt{this, "totalShotsHit_txt"};
    platform::NamedChild<platform::TextField> missionsCompleted_txt{this, "missionsCompleted_txt"};
    platform::NamedChild<platform::TextField> totalAccuracy_txt{this, "totalAccuracy_txt"};
    platform::NamedChild<platform::TextField> totalScore_txt{this, "totalScore_txt"};
    platform::NamedChild<platform::DisplayObject> backWorld_btn{this, "backWorld_btn"};
};

}  // namespace longshot

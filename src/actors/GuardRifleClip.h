#pragma once

#include <initializer_list>
#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// A guard's rifle body: its shots are sounds on fixed frames (the sound
// follows the clip, not the rifle shown), the clips facing the player fire
// at him on one frame of each burst, and a burst repeats from "shoot".
class GuardRifleClip : public platform::MovieClip {
protected:
    // `soundID` on each of the frames (numbered from 1); on `hitFrame`, one
    // of them, the shot also goes at the player (0: never).
    void shotsOn(const std::string& soundID, std::initializer_list<int> frames, int hitFrame = 0);
    // The burst repeats: the end frame goes back to "shoot" and plays.
    void burstRepeatsFrom(int endFrame);
};

}  // namespace longshot

/*
 * Attaches a guard's shots and burst loop to frames of its clip, turning frame numbers counted
 * from 1 into the indexes from 0 that addFrameScript takes.
 */
#include "actors/GuardRifleClip.h"

#include "core/MainTimeline.h"

namespace longshot {

void GuardRifleClip::shotsOn(const std::string& soundID, std::initializer_list<int> frames, int hitFrame) {
    for (int frame : frames) {
        const bool atPlayer = frame == hitFrame;
        // Captures copies, because the script runs long after this call has returned.
        addFrameScript(frame - 1, [soundID, atPlayer] {
            MainTimeline& main = MainTimeline::root();
            main.playSound(soundID);
            if (atPlayer) main.guardHitAttempt();
        });
    }
}

void GuardRifleClip::burstRepeatsFrom(int endFrame) {
    addFrameScript(endFrame - 1, [this] { gotoAndPlay("shoot"); });
}

}  // namespace longshot

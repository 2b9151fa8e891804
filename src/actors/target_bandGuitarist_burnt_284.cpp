/*
 * Switches the scene's fire effects on frame 1 and records the accidental death only at frame 33,
 * after the burning has played.
 */
#include "actors/target_bandGuitarist_burnt_284.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandGuitarist_burnt_284::target_bandGuitarist_burnt_284() {
    addFrameScript(0, &target_bandGuitarist_burnt_284::frame1, 32, &target_bandGuitarist_burnt_284::frame33);
}

void target_bandGuitarist_burnt_284::frame1() {
    ActorScripts::sceneChild(*this, "flames").stop();
    platform::MovieClip& pillar = ActorScripts::sceneChild(*this, "flames2");
    // The pillar is made visible before it plays from frame 2, skipping its first frame.
    pillar.setVisible(true);
    pillar.gotoAndPlay(2);
}
void target_bandGuitarist_burnt_284::frame33() {
    stop();
    ActorScripts::accidentOwnRecord(*this, Tname);
}

}  // namespace longshot

/*
 * Registers the actor on frame 1 only, while all three states pick the hat again for the `s` they
 * show.
 */
#include "actors/target_eatingcontestant_all.h"

namespace longshot {

target_eatingcontestant_all::target_eatingcontestant_all() {
    addFrameScript(0, &target_eatingcontestant_all::frame1, 1, &target_eatingcontestant_all::frame2, 2,
                   &target_eatingcontestant_all::frame3);
}

void target_eatingcontestant_all::frame1() {
    registerActor();
    syncCharacter();
}
void target_eatingcontestant_all::frame2() { syncCharacter(); }
void target_eatingcontestant_all::frame3() { syncCharacter(); }

// The instance name doubles as a frame label, so renaming an instance needs a matching label in
// the hat clip.
void target_eatingcontestant_all::syncCharacter() { s->child<platform::MovieClip>("hat").gotoAndStop(name()); }

}  // namespace longshot

/*
 * Frame 1 registers the actor together with its hat and face ids; frames 2 and 3 only call
 * adjustAppearance.
 */
#include "actors/target_instagram_all.h"

namespace longshot {

target_instagram_all::target_instagram_all() {
    addFrameScript(0, &target_instagram_all::frame1, 1, &target_instagram_all::frame2, 2, &target_instagram_all::frame3);
}

void target_instagram_all::frame1() { registerWithLooks("ponyBlonde", "thot"); }
void target_instagram_all::frame2() { adjustAppearance(); }
void target_instagram_all::frame3() { adjustAppearance(); }

}  // namespace longshot

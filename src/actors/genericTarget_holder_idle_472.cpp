/*
 * Starts the body at a random frame on four of the idle variants, so that people sharing an idle
 * don't move in step. Each call goes up to the parent person, which reaches back down through its
 * `s` to this holder's `s2`.
 */
#include "actors/genericTarget_holder_idle_472.h"

#include "actors/genericTarget.h"

namespace longshot {

genericTarget_holder_idle_472::genericTarget_holder_idle_472() {
    addFrameScript(0, &genericTarget_holder_idle_472::frame1, 3, &genericTarget_holder_idle_472::frame4, 14,
                   &genericTarget_holder_idle_472::frame15, 17, &genericTarget_holder_idle_472::frame18, 20,
                   &genericTarget_holder_idle_472::frame21);
}

void genericTarget_holder_idle_472::frame1() { stop(); }
void genericTarget_holder_idle_472::frame4() { genericTarget::of(*this).randomizeAnimBeginning(s2->totalFrames()); }
// A fixed bound of 25 keeps the start within frames 1 to 24, whatever the body's length.
void genericTarget_holder_idle_472::frame15() { genericTarget::of(*this).randomizeAnimBeginning(25); }
void genericTarget_holder_idle_472::frame18() { genericTarget::of(*this).randomizeAnimBeginning(s2->totalFrames()); }
void genericTarget_holder_idle_472::frame21() { genericTarget::of(*this).randomizeAnimBeginning(100); }

}  // namespace longshot

/*
 * Randomizes one reaction's start and lets two others replace the person's deathID.
 */
#include "actors/genericTarget_holder_react_501.h"

#include "actors/genericTarget.h"

namespace longshot {

genericTarget_holder_react_501::genericTarget_holder_react_501() {
    addFrameScript(1, &genericTarget_holder_react_501::frame2, 2, &genericTarget_holder_react_501::frame3, 4,
                   &genericTarget_holder_react_501::frame5);
}

void genericTarget_holder_react_501::frame2() { genericTarget::of(*this).randomizeAnimBeginning(25); }
// The new id stays on the person, so a later death frame takes this label instead of drawing a
// default death.
void genericTarget_holder_react_501::frame3() { genericTarget::of(*this).deathID = "guardDeathCrouching"; }
void genericTarget_holder_react_501::frame5() { genericTarget::of(*this).deathID = "guardDeathCrouchingFront"; }

}  // namespace longshot

/*
 * Starts the running body anywhere from frame 1 to its last frame but one, through the parent
 * person.
 */
#include "actors/genericTarget_holder_run_500.h"

#include "actors/genericTarget.h"

namespace longshot {

genericTarget_holder_run_500::genericTarget_holder_run_500() {
    addFrameScript(0, &genericTarget_holder_run_500::frame1);
}

void genericTarget_holder_run_500::frame1() { genericTarget::of(*this).randomizeAnimBeginning(s2->totalFrames()); }

}  // namespace longshot

/*
 * Passes its length to adjustResultsTime on frame 1, hands itself over for streamed sound on frame
 * 2 and stops at frame 423.
 */
#include "actors/target_jetpack_jetpackhit_633.h"

#include "core/MainTimeline.h"

namespace longshot {

target_jetpack_jetpackhit_633::target_jetpack_jetpackhit_633() {
    addFrameScript(0, &target_jetpack_jetpackhit_633::frame1, 1, &target_jetpack_jetpackhit_633::frame2, 422,
                   &target_jetpack_jetpackhit_633::frame423);
}

void target_jetpack_jetpackhit_633::frame1() {
    MainTimeline::root().adjustResultsTime(totalFrames());
    // Only the size is copied, and only on this frame; the position is left alone.
    h->setWidth(head->width());
    h->setHeight(head->height());
}
void target_jetpack_jetpackhit_633::frame2() { MainTimeline::root().streamingSoundSetup(*this); }
void target_jetpack_jetpackhit_633::frame423() { stop(); }

}  // namespace longshot

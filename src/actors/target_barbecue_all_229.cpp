/*
 * Holds the clip on frame 1, so another frame shows only when outside code moves the playhead.
 */
#include "actors/target_barbecue_all_229.h"

namespace longshot {

target_barbecue_all_229::target_barbecue_all_229() {
    addFrameScript(0, &target_barbecue_all_229::frame1, 2, &target_barbecue_all_229::frame3);
}

void target_barbecue_all_229::frame1() { stop(); }
void target_barbecue_all_229::frame3() {}

}  // namespace longshot

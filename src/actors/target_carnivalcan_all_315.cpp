/*
 * Registers the can on frame 1 and stops on frame 3; frame 2 has no script in this class.
 */
#include "actors/target_carnivalcan_all_315.h"

namespace longshot {

target_carnivalcan_all_315::target_carnivalcan_all_315() {
    addFrameScript(0, &target_carnivalcan_all_315::frame1, 2, &target_carnivalcan_all_315::frame3);
}

void target_carnivalcan_all_315::frame1() { registerActor(); }
void target_carnivalcan_all_315::frame3() { stop(); }

}  // namespace longshot

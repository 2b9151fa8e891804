/*
 * Halts the button on frame 1 and sets its nested face to "green".
 */
#include "shell/symbols/btn_equip_202.h"

namespace longshot {

btn_equip_202::btn_equip_202() {
    addFrameScript(0, &btn_equip_202::frame1);
}

void btn_equip_202::frame1() {
    stop();
    btn->gotoAndStop("green");
}

}  // namespace longshot

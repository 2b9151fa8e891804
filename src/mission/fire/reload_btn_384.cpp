#include "mission/fire/reload_btn_384.h"

namespace longshot {

reload_btn_384::reload_btn_384() {
    addFrameScript(0, &reload_btn_384::frame1, 1, &reload_btn_384::frame2);
}

void reload_btn_384::frame1() {
    stop();
}

void reload_btn_384::frame2() {
    stop();
}

}  // namespace longshot

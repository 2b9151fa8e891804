/*
 * Waits on its first frame until played; the script on frame 36 is empty, so it does not halt the
 * run.
 */
#include "shell/symbols/anim_spotter_calculating_390.h"

namespace longshot {

anim_spotter_calculating_390::anim_spotter_calculating_390() {
    addFrameScript(0, &anim_spotter_calculating_390::frame1, 35, &anim_spotter_calculating_390::frame36);
}

void anim_spotter_calculating_390::frame1() {
    stop();
}

void anim_spotter_calculating_390::frame36() {}

}  // namespace longshot

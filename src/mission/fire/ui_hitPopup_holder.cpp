/*
 * Gives frame 1 an empty script, so nothing here stops the playhead.
 */
#include "mission/fire/ui_hitPopup_holder.h"

namespace longshot {

ui_hitPopup_holder::ui_hitPopup_holder() {
    addFrameScript(0, &ui_hitPopup_holder::frame1);
}

void ui_hitPopup_holder::frame1() {}

}  // namespace longshot

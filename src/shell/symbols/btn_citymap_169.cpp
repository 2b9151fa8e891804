/*
 * Installs a stop on both frames, so neither state runs into the other.
 */
#include "shell/symbols/btn_citymap_169.h"

#include "platform/library/PlainClip.h"

namespace longshot {

btn_citymap_169::btn_citymap_169() {
    platform::installMoves(*this, {platform::moves::stop(1), platform::moves::stop(2)});
}

}  // namespace longshot

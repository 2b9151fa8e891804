/*
 * Installs a single move, a stop on frame 1, without a script method.
 */
#include "mission/hud/powerup_btn_367.h"

#include "platform/library/PlainClip.h"

namespace longshot {

powerup_btn_367::powerup_btn_367() {
    platform::installMoves(*this, {platform::moves::stop(1)});
}

}  // namespace longshot

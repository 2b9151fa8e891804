/*
 * Installs a stop on frame 1 as a ready-made move.
 */
#include "mission/scope/Di.h"

#include "platform/library/PlainClip.h"

namespace longshot {

Di::Di() {
    platform::installMoves(*this, {platform::moves::stop(1)});
}

}  // namespace longshot

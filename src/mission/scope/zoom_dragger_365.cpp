/*
 * Installs one timeline move on the dragger, a stop with argument 1.
 */
#include "mission/scope/zoom_dragger_365.h"

#include "platform/library/PlainClip.h"

namespace longshot {

zoom_dragger_365::zoom_dragger_365() {
    platform::installMoves(*this, {platform::moves::stop(1)});
}

}  // namespace longshot

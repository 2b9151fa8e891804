/*
 * Sets up bitmap caching with a default matrix when frame 1 runs, not at construction.
 */
#include "mission/fire/Bullet.h"

#include "platform/geom/Matrix.h"

namespace longshot {

Bullet::Bullet() {
    addFrameScript(0, &Bullet::frame1);
}

void Bullet::frame1() {
    cacheAsBitmap = true;
    cacheAsBitmapMatrix = platform::Matrix();
}

}  // namespace longshot

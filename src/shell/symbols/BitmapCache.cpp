/*
 * Turns on bitmap caching for one object and gives it a default matrix.
 */
#include "shell/symbols/BitmapCache.h"

#include "platform/geom/Matrix.h"

namespace longshot {

void BitmapCache::apply(platform::DisplayObject& object) {
    object.cacheAsBitmap = true;
    object.cacheAsBitmapMatrix = platform::Matrix();
}

}  // namespace longshot

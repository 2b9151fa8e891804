#pragma once

#include "platform/display/DisplayObject.h"

namespace longshot {

// Lets the renderer draw an object from a cached bitmap at its own scale.
class BitmapCache {
public:
    static void apply(platform::DisplayObject& object);
};

}  // namespace longshot

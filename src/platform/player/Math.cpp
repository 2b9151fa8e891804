/*
 * Draws the next number from the current runtime's own generator.
 */
#include "platform/player/Math.h"

#include "platform/player/Runtime.h"

namespace platform {

double Math::random() {
    return Runtime::current().random().next();
}

}  // namespace platform

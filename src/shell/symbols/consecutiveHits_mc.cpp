/*
 * Defaults the constructor; no frame scripts are added, so callers drive the clip.
 */
#include "shell/symbols/consecutiveHits_mc.h"

namespace longshot {

consecutiveHits_mc::consecutiveHits_mc() = default;

}  // namespace longshot

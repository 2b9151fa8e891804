/*
 * Scales a draw by n and rounds up: 0.51 with n = 6 gives ceil(3.06) = 4.
 */
#include "core/RandomDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/player/Math.h"

namespace longshot {

int RandomDraw::oneTo(int n) { return oneTo(platform::Math::random(), n); }

int RandomDraw::oneTo(double draw, int n) { return std::max(1, static_cast<int>(std::ceil(draw * n))); }

}  // namespace longshot

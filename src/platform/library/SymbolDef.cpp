/*
 * Works out a placement's transform on a frame, either holding a keyframe's values or blending
 * linearly towards the next one.
 */
#include "platform/library/SymbolDef.h"

namespace platform {

PlacementTransform ChildPlacement::transformAt(int frame) const {
    if (keyframes.empty()) return {};
    // Finds the last keyframe at or before `frame`, which relies on ascending order; a frame
    // before the first keyframe uses the first.
    size_t i = 0;
    while (i + 1 < keyframes.size() && keyframes[i + 1].frame <= frame) ++i;
    const PlacementKeyframe& k = keyframes[i];
    if (!k.tween || i + 1 >= keyframes.size() || frame <= k.frame) return k.transform;
    const PlacementKeyframe& n = keyframes[i + 1];
    // The divisor is positive, since the search stopped at a later keyframe. Keyframes at 10 and
    // 20 give 0.5 on frame 15, so x from 0 to 100 becomes 50.
    const double t = double(frame - k.frame) / double(n.frame - k.frame);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    PlacementTransform r;
    r.x = mix(k.transform.x, n.transform.x);
    r.y = mix(k.transform.y, n.transform.y);
    r.scaleX = mix(k.transform.scaleX, n.transform.scaleX);
    r.scaleY = mix(k.transform.scaleY, n.transform.scaleY);
    r.rotation = mix(k.transform.rotation, n.transform.rotation);
    r.alpha = mix(k.transform.alpha, n.transform.alpha);
    // Visibility cannot be blended, so it holds until the next keyframe.
    r.visible = k.transform.visible;
    return r;
}

}  // namespace platform

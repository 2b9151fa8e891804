/*
 * Frame 1 keeps a reference to the route clip, and the next state uses it to place its own `s`.
 * The reference is spent by that one use, so further state changes move nothing until frame 1 runs
 * again.
 */
#include "actors/target_garbageman_all_215.h"

namespace longshot {

target_garbageman_all_215::target_garbageman_all_215() {
    addFrameScript(0, &target_garbageman_all_215::frame1, 1, &target_garbageman_all_215::carryOnFromTheRoute, 2,
                   &target_garbageman_all_215::carryOnFromTheRoute, 3, &target_garbageman_all_215::carryOnFromTheRoute,
                   4, &target_garbageman_all_215::carryOnFromTheRoute);
}

void target_garbageman_all_215::frame1() {
    // The shared reference keeps the route alive after the timeline has replaced it.
    route_ = sharedChild(getChildByName("s"));
    registerActor();
}

void target_garbageman_all_215::carryOnFromTheRoute() {
    // Read once, then let the route go: a clip off the list would play on.
    const std::shared_ptr<platform::DisplayObject> route = std::move(route_);
    route_ = nullptr;
    auto* routeClip = route ? route->asMovieClip() : nullptr;
    if (routeClip) routeClip->stop();
    platform::DisplayObject* body = routeClip ? routeClip->getChildByName("body") : nullptr;
    platform::DisplayObject* state = getChildByName("s");
    // A route at x 100 with its body at 40 puts the new clip at 140.
    if (body && state && state != route.get()) state->setX(route->x() + body->x());
}

}  // namespace longshot

/*
 * Frame 1 starts the hit-zone updater and looks up the blade; each updater call then either parks
 * `h` while the blade overlaps the head or leaves the work to the base class. The blade is held
 * weakly, so once it is gone the base behaviour applies.
 */
#include "actors/target_engineerturbine_idle_606.h"

#include "platform/device/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"

namespace longshot {

namespace {

// Accepts a null parent or one that is no container, so lookups can be nested and a missing link
// simply gives null.
platform::DisplayObject* childOf(platform::DisplayObject* parent, const char* name) {
    platform::DisplayObjectContainer* container = parent ? parent->asContainer() : nullptr;
    return container ? container->getChildByName(name) : nullptr;
}

}  // namespace

target_engineerturbine_idle_606::target_engineerturbine_idle_606() {
    addFrameScript(0, &target_engineerturbine_idle_606::frame1);
}

void target_engineerturbine_idle_606::frame1() {
    startHitZoneUpdater();
    platform::DisplayObject* container = parent();
    platform::DisplayObject* holder = container ? container->parent() : nullptr;
    platform::DisplayObject* wing = childOf(childOf(holder, "turbine_holder"), "turbine_wing_h");
    wingH = wing ? wing->weak_from_this() : std::weak_ptr<platform::Object>();
}

void target_engineerturbine_idle_606::hitboxUpdater(platform::Event& event) {
    auto wing = std::dynamic_pointer_cast<platform::DisplayObject>(wingH.lock());
    platform::Stage* onStage = stage();
    // Both boxes are measured in stage coordinates, which makes them comparable although the clips
    // have different parents.
    if (wing && onStage && wing->getBounds(onStage).intersects(head->getBounds(onStage))) {
        h->setX(2000);
        h->setY(1000);
        platform::trace("PROPELLER HITS");
        // Skips the base update, so the parked position stands for this call.
        return;
    }
    HitZoneUpdater::hitboxUpdater(event);
}

}  // namespace longshot

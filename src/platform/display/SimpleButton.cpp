/*
 * Gives a button its look and its clickable area from four state objects. finishConstruction fills
 * the states the constructor left empty from the symbol's frames. Rendering then receives only the
 * object of the current state, while hit tests use the hit state whatever look is showing.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/ButtonStateSprite.h"
#include "platform/library/SymbolDef.h"

namespace platform {

namespace {

// Searches depth first, taking the point into each child's space through the inverse of its
// matrix. The iteration has no early exit, so the flag skips the remaining tests after a hit.
bool hitsTree(const DisplayObject& object, Point local) {
    if (object.hitsOwnContent(local)) return true;
    bool hit = false;
    object.forEachRenderChild([&](const DisplayObject& child) {
        if (!hit) hit = hitsTree(child, child.matrix().inverted().transformPoint(local));
    });
    return hit;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : upState(std::move(up)), overState(std::move(over)), downState(std::move(down)), hitTestState(std::move(hit)) {}

DisplayObject* SimpleButton::currentStateObject() const {
    switch (state_) {
    case State::Over: return overState ? overState.get() : upState.get();
    case State::Down: return downState ? downState.get() : upState.get();
    default: return upState.get();
    }
}

bool SimpleButton::hitsButton(Point local) const {
    const DisplayObject* hit = hitTestState ? hitTestState.get() : upState.get();
    return hit && hitsTree(*hit, hit->matrix().inverted().transformPoint(local));
}

void SimpleButton::forEachRenderChild(const std::function<void(const DisplayObject&)>& fn) const {
    if (const DisplayObject* s = currentStateObject()) fn(*s);
}

void SimpleButton::finishConstruction() {
    InteractiveObject::finishConstruction();
    const SymbolDef* def = symbol();
    if (!def) return;
    auto make = [def](int frame) {
        auto s = std::make_shared<ButtonStateSprite>(def, frame);
        s->finishConstruction();
        return s;
    };
    // Must come first, since the other states fall back to it. A two-frame symbol gets its own
    // over look but shares the up object for down and hit.
    if (!upState) upState = make(1);
    if (!overState) overState = def->totalFrames >= 2 ? make(2) : upState;
    if (!downState) downState = def->totalFrames >= 3 ? make(3) : upState;
    if (!hitTestState) hitTestState = def->totalFrames >= 4 ? make(4) : upState;
}

}  // namespace platform

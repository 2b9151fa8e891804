/*
 * Finds the object under a stage point, then sends it the events that follow from a move, press or
 * release. The mouse entry points pick a target and hand it to the pointer steps; touches keep a
 * record per id from begin to end and, for the primary one, lead to the same steps. Listeners may
 * destroy objects or call back in, so objects remembered across calls are stored as an address
 * with a life token.
 */
#include "platform/player/InputRouter.h"

#include <algorithm>
#include <vector>

#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

namespace platform {

namespace {

// A hit without a target means that something covers the point but cannot receive events itself;
// the caller then decides whether an ancestor takes it.
struct PickResult {
    bool hit = false;
    InteractiveObject* target = nullptr;
};

// Carries the point in two forms: parentPoint is converted again at each level for the object's
// own shape, while stagePoint stays unchanged for the mask and hit area tests. The root can never
// be the target itself, but its descendants can.
PickResult pickObject(const DisplayObject& object, Point parentPoint, Point stagePoint, bool isRoot) {
    if (!object.visible() || object.isMask()) return {};
    const Point local = object.matrix().inverted().transformPoint(parentPoint);
    // Local zero is the corner of the scrolled window, so the rectangle's origin is added first.
    // With x = 100 and width 50, local 20 tests as 120 and is inside, local 60 tests as 160 and is
    // outside.
    if (object.scrollRect && !object.scrollRect->contains(local.x + object.scrollRect->x, local.y + object.scrollRect->y))
        return {};
    if (object.mask() && !object.mask()->hitTestPoint(stagePoint.x, stagePoint.y, true)) return {};

    auto* interactive = dynamic_cast<const InteractiveObject*>(&object);
    const bool eligible = interactive && interactive->mouseEnabled && !isRoot;
    auto* self = const_cast<InteractiveObject*>(interactive);

    if (auto* button = dynamic_cast<const SimpleButton*>(&object)) {
        if (!button->hitsButton(local)) return {};
        return {true, eligible ? self : nullptr};
    }
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        // A hit area replaces the sprite's content: its children are not searched, and a point
        // outside the area misses even if a child lies there.
        if (auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->hitArea) {
            if (!sprite->hitArea->hitTestPoint(stagePoint.x, stagePoint.y, true)) return {};
            return {true, eligible ? self : nullptr};
        }
        InteractiveObject* found = nullptr;
        bool passUp = false;
        const auto& children = container->children();
        // Later children are drawn on top, so the search runs from the back of the list and stops
        // at the first usable target.
        for (size_t i = children.size(); i-- > 0;) {
            const PickResult r = pickObject(*children[i], local, stagePoint, false);
            if (!r.hit) continue;
            if (r.target) {
                found = r.target;
                break;
            }
            // A shape or bitmap hit belongs to this container and hides what lies below.
            if (eligible && !dynamic_cast<const InteractiveObject*>(children[i].get())) {
                found = self;
                break;
            }
            passUp = true;  // a hit that belongs to an ancestor; real hits below still win
        }
        // The container's own content is tested only when no child was hit, as children lie above
        // it.
        if (!found && !passUp && !container->hitsOwnContent(local)) return {};
        // Checked after the search because children still decide whether the point hits; with
        // mouseChildren off, the container takes the event in their place.
        if (!container->mouseChildren) return {true, eligible ? self : nullptr};
        if (found) return {true, found};
        return {true, eligible ? self : nullptr};
    }
    if (!object.hitsOwnContent(local)) return {};
    return {true, eligible ? self : nullptr};
}

// Ancestors of an object up to (not including) the stage, nearest first.
std::vector<InteractiveObject*> chain(InteractiveObject* object) {
    std::vector<InteractiveObject*> out;
    for (DisplayObject* o = object; o && !dynamic_cast<Stage*>(o); o = o->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(o)) out.push_back(io);
    return out;
}

template <class E>
void fill(E& e, InteractiveObject& target, Point stagePoint) {
    e.stageX = stagePoint.x;
    e.stageY = stagePoint.y;
    const Point local = target.globalToLocal(stagePoint);
    e.localX = local.x;
    e.localY = local.y;
}

void sendMouse(InteractiveObject* target, const char* type, Point at, bool buttonDown, bool bubbles = true,
               InteractiveObject* related = nullptr) {
    if (!target) return;
    MouseEvent e(type, bubbles);
    fill(e, *target, at);
    e.buttonDown = buttonDown;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

void sendTouch(InteractiveObject* target, const char* type, int id, bool primary, Point at) {
    if (!target) return;
    TouchEvent e(type, true, false, id, primary);
    fill(e, *target, at);
    target->dispatchEvent(e);
}

}  // namespace

// The token expires with the object, which lets get() return null instead of a stale address. A
// null object gives an empty token, which counts as expired too.
InputRouter::Tracked InputRouter::track(InteractiveObject* object) {
    return object ? Tracked{object->lifeToken(), object} : Tracked{};
}

InteractiveObject* InputRouter::pick(double x, double y) const {
    const Point p{x, y};
    const auto& children = stage_.children();
    // The stage's first child is taken as the root.
    DisplayObject* root = children.empty() ? nullptr : children.front().get();
    for (size_t i = children.size(); i-- > 0;) {
        const PickResult r = pickObject(*children[i], p, p, children[i].get() == root);
        if (r.target) return r.target;
        // A hit that nobody can receive still blocks the stage children below it, and the stage
        // becomes the target.
        if (r.hit) break;
    }
    return &stage_;
}

// The down look needs both flags: a pressed button shows Up while the pointer is away from it.
// Disabled buttons keep their current state, and other objects are ignored.
void InputRouter::setButtonLook(InteractiveObject* object, bool over, bool down) {
    if (auto* b = dynamic_cast<SimpleButton*>(object); b && b->enabled)
        b->setState(down && over ? SimpleButton::State::Down
                    : over       ? SimpleButton::State::Over
                                 : SimpleButton::State::Up);
}

// Sends the events for a change of the object under the pointer, in a fixed order: mouse out, roll
// out, roll over, mouse over. Nothing happens when the object is unchanged.
void InputRouter::updateOver(InteractiveObject* target) {
    InteractiveObject* old = over_.get();
    if (old == target) return;
    // Stored before the first event, so a listener that calls back in already sees the new object.
    over_ = track(target);
    InteractiveObject* pressed = pressed_.get();
    const Tracked newTarget = track(target);
    if (old) {
        setButtonLook(old, false, buttonDown_ && old == pressed);
        sendMouse(old, MouseEvent::MOUSE_OUT, mouse_, buttonDown_, true, newTarget.get());
    }
    // The mouse out listeners may have destroyed the new target, and chain() must not walk from a
    // dead object.
    if (!newTarget.get()) target = nullptr;
    // Handlers may destroy objects on the way; every step re-checks its object.
    std::vector<Tracked> rollOut, rollOver;
    const auto oldChain = old ? chain(old) : std::vector<InteractiveObject*>{};
    const auto newChain = target ? chain(target) : std::vector<InteractiveObject*>{};
    // Only the parts the two chains don't share get roll events. Moving from child B to child C of
    // the same parent A rolls out of B and over C, while A hears nothing.
    for (InteractiveObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end()) rollOut.push_back(track(o));
    for (InteractiveObject* o : newChain)  // child first
        if (std::find(oldChain.begin(), oldChain.end(), o) == oldChain.end()) rollOver.push_back(track(o));
    for (const Tracked& t : rollOut) sendMouse(t.get(), MouseEvent::ROLL_OUT, mouse_, buttonDown_, false, over_.get());
    for (const Tracked& t : rollOver) sendMouse(t.get(), MouseEvent::ROLL_OVER, mouse_, buttonDown_, false, nullptr);
    target = newTarget.get();
    // Skipped when a listener has meanwhile moved the pointer on to another object.
    if (target && target == over_.get()) {
        setButtonLook(target, true, buttonDown_ && target == pressed);
        sendMouse(target, MouseEvent::MOUSE_OVER, mouse_, buttonDown_, true, old);
    }
}

void InputRouter::mouseMove(double x, double y) {
    pointerMove(x, y, pick(x, y));
}

void InputRouter::mouseDown(double x, double y) {
    pointerDown(x, y, pick(x, y));
}

void InputRouter::mouseUp(double x, double y) {
    pointerUp(x, y, pick(x, y));
}

void InputRouter::pointerMove(double x, double y, InteractiveObject* target) {
    mouse_ = {x, y};
    // Mouse drags are stored under id -1; touch drags use the id of their touch.
    moveDrags(-1, mouse_);
    updateOver(target);
    sendMouse(target, MouseEvent::MOUSE_MOVE, mouse_, buttonDown_);
}

void InputRouter::pointerDown(double x, double y, InteractiveObject* target) {
    // A press at a new position first counts as a move, so roll-over and drags are up to date
    // before the button goes down.
    if (mouse_.x != x || mouse_.y != y) pointerMove(x, y, target);
    // Needed even at an unchanged position, as the object under a resting pointer may have
    // changed.
    updateOver(target);
    buttonDown_ = true;
    pressed_ = track(target);
    setButtonLook(target, true, true);
    sendMouse(target, MouseEvent::MOUSE_DOWN, mouse_, true);
}

// Ends the press and decides between a click and a release outside, based on the object that was
// under the press.
void InputRouter::pointerUp(double x, double y, InteractiveObject* target) {
    if (mouse_.x != x || mouse_.y != y) pointerMove(x, y, target);
    buttonDown_ = false;
    // Copied and cleared before any event goes out, so a listener that starts a new press does not
    // have it wiped afterwards.
    const Tracked pressedWas = pressed_;
    pressed_ = {};
    if (InteractiveObject* p = pressedWas.get()) setButtonLook(p, p == target, false);
    sendMouse(target, MouseEvent::MOUSE_UP, mouse_, false);
    // Asked again because the mouse up listeners may have destroyed the pressed object; then
    // neither event follows.
    InteractiveObject* pressed = pressedWas.get();
    if (!pressed) return;
    // A click needs the same object under press and release, still on the display list.
    if (pressed == target && pressed->onStage()) sendMouse(pressed, MouseEvent::CLICK, mouse_, false);
    else sendMouse(pressed, MouseEvent::RELEASE_OUTSIDE, mouse_, false);
}

InteractiveObject* InputRouter::stillThere(const Tracked& picked, double x, double y) const {
    InteractiveObject* object = picked.get();
    return object ? object : pick(x, y);
}

void InputRouter::touchBegin(int id, double x, double y) {
    if (touches_.count(id)) touchEnd(id, x, y);  // a point cannot begin twice
    // A touch is primary only if no other is recorded. If the first finger lifts while a second
    // stays, a third one is not primary either.
    const bool primary = touches_.empty();
    if (inputMode_ != TOUCH_POINT) {
        if (primary) {
            // Outside touch-point mode only the primary touch is recorded, so moves and ends of
            // further fingers find no entry and are ignored.
            touches_[id].primary = true;
            mouseDown(x, y);
        }
        return;
    }
    // One pick for the touch and the mouse events of the first point: what
    // the touch's listeners do (open a popup over the point, say) does not
    // send its mouse events elsewhere.
    const Tracked picked = track(pick(x, y));
    Touch& t = touches_[id];
    t.at = {x, y};
    t.pressed = picked;
    t.over = picked;
    t.primary = primary;
    sendTouch(picked.get(), TouchEvent::TOUCH_BEGIN, id, primary, {x, y});
    if (primary) pointerDown(x, y, stillThere(picked, x, y));
}

void InputRouter::touchMove(int id, double x, double y) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const bool primary = it->second.primary;
    it->second.at = {x, y};
    if (inputMode_ != TOUCH_POINT) {
        if (primary) mouseMove(x, y);
        return;
    }
    moveDrags(id, {x, y});
    const Tracked picked = track(pick(x, y));
    InteractiveObject* old = it->second.over.get();
    if (old != picked.get()) {
        sendTouch(old, TouchEvent::TOUCH_OUT, id, primary, {x, y});
        // The touch out listeners may have ended this touch, which would leave the old iterator
        // invalid.
        it = touches_.find(id);
        if (it == touches_.end()) return;
        it->second.over = picked;
        sendTouch(picked.get(), TouchEvent::TOUCH_OVER, id, primary, {x, y});
    }
    sendTouch(picked.get(), TouchEvent::TOUCH_MOVE, id, primary, {x, y});
    if (primary) pointerMove(x, y, stillThere(picked, x, y));
}

void InputRouter::touchEnd(int id, double x, double y) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Copied and erased before any event, so a listener that ends the same touch again finds
    // nothing. Its drag stops here too.
    const Touch t = it->second;
    touches_.erase(it);
    drags_.erase(id);
    if (inputMode_ != TOUCH_POINT) {
        if (t.primary) mouseUp(x, y);
        return;
    }
    const Tracked picked = track(pick(x, y));
    sendTouch(picked.get(), TouchEvent::TOUCH_END, id, t.primary, {x, y});
    InteractiveObject* pressed = t.pressed.get();
    if (pressed && pressed == picked.get() && pressed->onStage())
        sendTouch(pressed, TouchEvent::TOUCH_TAP, id, t.primary, {x, y});
    if (t.primary) pointerUp(x, y, stillThere(picked, x, y));
}

// Binds a sprite to a pointer until stopDrag() or the end of the touch. An id that is negative or
// unknown takes the mouse position as its starting point.
void InputRouter::startDrag(Sprite& sprite, int pointerId, bool lockCenter, std::optional<Rectangle> bounds) {
    Drag d;
    d.life = sprite.lifeToken();
    d.sprite = &sprite;
    d.lockCenter = lockCenter;
    // std::clamp in moveDrags() needs its lower limit not to exceed the upper one, hence the
    // normalized copy.
    d.bounds = bounds ? std::optional<Rectangle>(bounds->normalized()) : std::nullopt;
    auto touch = touches_.find(pointerId);
    const Point pointer = pointerId < 0 || touch == touches_.end() ? mouse_ : touch->second.at;
    const Point inParent = sprite.parent() ? sprite.parent()->globalToLocal(pointer) : pointer;
    // Keeps the grip: grabbed at 120 with the sprite at 100, the offset is 20, and a pointer at
    // 150 puts the sprite at 130.
    d.offset = {inParent.x - sprite.x(), inParent.y - sprite.y()};
    // All negative ids stand for the mouse, which drags one sprite at a time.
    if (pointerId < 0)
        std::erase_if(drags_, [](const auto& entry) { return entry.first < 0; });
    drags_[pointerId] = d;
    // A centred drag jumps to the pointer at once instead of waiting for the next move.
    if (lockCenter) moveDrags(pointerId, pointer);
}

void InputRouter::stopDrag(Sprite& sprite, int pointerId) {
    auto it = drags_.find(pointerId);
    // The sprite must match, or stopping one sprite would end a drag that another has since taken
    // over under the same id.
    if (it != drags_.end() && it->second.sprite == &sprite) drags_.erase(it);
}

void InputRouter::moveDrags(int pointerId, Point stagePoint) {
    auto it = drags_.find(pointerId);
    if (it == drags_.end()) return;
    Drag& d = it->second;
    // Must come before the sprite is dereferenced: a drag does not keep its sprite alive.
    if (d.life.expired()) {
        drags_.erase(it);
        return;
    }
    Sprite& s = *d.sprite;
    const Point inParent = s.parent() ? s.parent()->globalToLocal(stagePoint) : stagePoint;
    double nx = d.lockCenter ? inParent.x : inParent.x - d.offset.x;
    double ny = d.lockCenter ? inParent.y : inParent.y - d.offset.y;
    if (d.bounds) {
        // The limits apply to the sprite's position in its parent, not to its edges: with a right
        // limit of 100, a wanted 130 becomes 100.
        nx = std::clamp(nx, d.bounds->left(), d.bounds->right());
        ny = std::clamp(ny, d.bounds->top(), d.bounds->bottom());
    }
    s.setX(nx);
    s.setY(ny);
}

}  // namespace platform

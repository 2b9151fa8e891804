/*
 * Keeps the ordered child list of a display node and changes it for both scripts and the symbol's
 * timeline. The list owns its children through shared pointers, and each child points back with a
 * raw parent_. A non-null placement_ marks a child the timeline still controls; script calls that
 * move or remove it clear that and remember the placement in takenByScript_, so the timeline does
 * not build it again at once. Events are sent in the middle of these changes, so parent_ and list
 * positions are checked again after handlers have run.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/library/SymbolDef.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

// Pre-order walk that tolerates handlers changing the tree.
void dispatchToSubtree(DisplayObject& object, const char* type) {
    Event e(type);
    object.dispatchEvent(e);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // The copy holds shared pointers, so a child removed by a handler stays alive and still
        // receives the event. It is taken after the object's own dispatch, so children added by
        // that handler are included.
        const auto snapshot = c->children();
        for (const auto& child : snapshot) dispatchToSubtree(*child, type);
    }
}

ScriptError notAChild() {
    return ScriptError::argumentError(2025, "The supplied DisplayObject must be a child of the caller.");
}

ScriptError indexOutOfRange() {
    return ScriptError::rangeError(2006, "The supplied index is out of bounds.");
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through other shared pointers, and must not keep a
    // pointer to it.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::sharedChild(const DisplayObject* child) const {
    for (const auto& c : children_)
        if (c.get() == child) return c;
    return nullptr;
}

void DisplayObjectContainer::insertAt(const std::shared_ptr<DisplayObject>& child, size_t index) {
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), child);
    child->parent_ = this;
}

void DisplayObjectContainer::dispatchAdded(DisplayObject& child) {
    Event added(Event::ADDED, true);
    child.dispatchEvent(added);
    // A handler for the first event may already have moved the child elsewhere, in which case the
    // stage event is not sent from here.
    if (child.parent_ == this && onStage()) dispatchToSubtree(child, Event::ADDED_TO_STAGE);
}

DisplayObject* DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    // Moving an existing child does not grow the list. With three children, a new one goes to
    // index 3, but one already present goes to index 2. A null child is rejected in addChildAt.
    return addChildAt(child, child && child->parent_ == this ? numChildren() - 1 : numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child) throw ScriptError::typeError(2007, "Parameter child must be non-null.");
    if (child.get() == this) throw ScriptError::argumentError(2024, "An object cannot be added as a child of itself.");
    // Without this check the parent chain would become a loop, and every upward walk would run
    // forever.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this))
        throw ScriptError::argumentError(2150, "An object cannot be added as a child to one of its children.");
    // A child already here is only reordered: no events are sent, and the index must name an
    // existing position.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) throw indexOutOfRange();
    if (child->parent_) child->parent_->removeChild(child.get());
    // Handlers run during the removal may have shrunk this list, so the index is limited again.
    if (index > numChildren()) index = numChildren();
    // The new child gets a depth above all current ones, for instance 5 when the others have 1 and
    // 4. Timeline placements built later use these depths to find their position.
    int depth = 0;
    for (const auto& c : children_) depth = std::max(depth, c->depth_ + 1);
    child->depth_ = depth;
    child->placement_ = nullptr;
    insertAt(child, size_t(index));
    dispatchAdded(*child);
    return child.get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return detach(i, true);
    throw notAChild();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw indexOutOfRange();
    return detach(size_t(index), true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(size_t index, bool byScript) {
    // This reference keeps the child alive through the handlers and the erase. The events go out
    // while it is still listed, so they can bubble through its ancestors and stage() still works.
    std::shared_ptr<DisplayObject> child = children_[index];
    if (byScript) releaseFromTimeline(*child);
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent_ == this && onStage()) dispatchToSubtree(*child, Event::REMOVED_FROM_STAGE);
    // Handlers may have moved things around; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a handler has already taken the child out, there is nothing left to erase and parent_ may
    // belong to a new container, so neither is touched.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        if (Runtime* rt = Runtime::currentOrNull()) rt->addOrphan(child);
    }
    return child;
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw indexOutOfRange();
    return children_[size_t(index)].get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    throw notAChild();
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    // Throws for an object that is not a child, before anything has changed.
    const int from = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw indexOutOfRange();
    releaseFromTimeline(*child);
    // The erase could otherwise drop the last reference. The index counts in the finished list:
    // moving A to 2 in A, B, C gives B, C, A.
    std::shared_ptr<DisplayObject> keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    // Both lookups come before the releases, so a failed call takes neither child from the
    // timeline.
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    releaseFromTimeline(*a);
    releaseFromTimeline(*b);
    std::swap(children_[size_t(ia)], children_[size_t(ib)]);
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::forEachRenderChild(const std::function<void(const DisplayObject&)>& fn) const {
    for (const auto& c : children_) fn(*c);
}

// Records the placement so that collectMissingPlacements passes over it. Children without a
// placement are already outside the timeline's control.
void DisplayObjectContainer::releaseFromTimeline(DisplayObject& child) {
    if (!child.placement_) return;
    takenByScript_.push_back(child.placement_);
    child.placement_ = nullptr;
}

void DisplayObjectContainer::setSlot(const std::string& name, const std::shared_ptr<DisplayObject>& child) {
    for (NamedChildSlot* s : slots_)
        if (s->slotName() == name) s->assign(child);
}

void DisplayObjectContainer::clearSlot(const std::string& name, const DisplayObject* child) {
    // The slot is emptied only if it still holds this child, since another object may have been
    // assigned to it meanwhile.
    for (NamedChildSlot* s : slots_)
        if (s->slotName() == name && s->current() == child) s->assign(nullptr);
}

void DisplayObjectContainer::removeTimelineChildrenAbsentAt(int frame, bool rewind) {
    // Script-taken placements come back only when the timeline places them anew.
    std::erase_if(takenByScript_, [&](const ChildPlacement* p) { return rewind || frame < p->from || frame > p->to; });
    // Topmost first, like the runtime the game was made for.
    for (size_t i = children_.size(); i-- > 0;) {
        // Handlers called by detach can remove several children, leaving this index past the end.
        if (i >= children_.size()) continue;
        DisplayObject& c = *children_[i];
        const ChildPlacement* p = c.placement_;
        // Children without a placement belong to scripts and stay, whatever the frame.
        if (!p || (frame >= p->from && frame <= p->to)) continue;
        // Copied first because a handler may rename the child during detach, while the slot is
        // looked up by the old name.
        const std::string name = c.name_;
        std::shared_ptr<DisplayObject> removed = detach(i, false);
        // Cleared without an entry in takenByScript_, so the timeline can build this placement
        // again later.
        removed->placement_ = nullptr;
        clearSlot(name, removed.get());
    }
}

// Placements are matched by address, not by name or depth, so the symbol's list must stay where it
// is while children or takenByScript_ point into it. Results keep the symbol's order.
void DisplayObjectContainer::collectMissingPlacements(int frame, std::vector<const ChildPlacement*>& out) const {
    const SymbolDef* def = symbol();
    if (!def) return;
    for (const ChildPlacement& p : def->children) {
        if (frame < p.from || frame > p.to) continue;
        if (std::find(takenByScript_.begin(), takenByScript_.end(), &p) != takenByScript_.end()) continue;
        bool present = false;
        for (const auto& c : children_)
            if (c->placement_ == &p) { present = true; break; }
        if (!present) out.push_back(&p);
    }
}

void DisplayObjectContainer::constructPlacement(const ChildPlacement& p, int frame) {
    std::shared_ptr<DisplayObject> child = constructInPlace(p.symbol, p.name, &p, frame);
    // The slot is filled after the child's events, so its own ADDED handlers run before the slot
    // holds it. A child that a handler moved away is not assigned.
    if (!p.name.empty() && child->parent_ == this) setSlot(p.name, child);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::constructChild(std::string_view symbol, const std::string& name) {
    return constructInPlace(symbol, name, nullptr, 1);
}

// The order matters: placement, depth and transform are set before the child is listed, and it is
// listed before finishConstruction, so handlers triggered by its own children find it in its final
// place.
std::shared_ptr<DisplayObject> DisplayObjectContainer::constructInPlace(std::string_view symbol, const std::string& name,
                                                                        const ChildPlacement* placement, int frame) {
    std::shared_ptr<DisplayObject> child = Runtime::current().instantiateSymbol(symbol, name, this);
    size_t index = children_.size();
    if (placement) {
        child->placement_ = placement;
        child->depth_ = placement->depth;
        const PlacementTransform t = placement->transformAt(frame);
        child->applyPlacementTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation, t.alpha, t.visible);
        // Inserts before the first child with a greater depth. With depths 1, 3 and 5, a placement
        // at depth 3 gets index 2, after its equal.
        for (size_t i = 0; i < children_.size(); ++i)
            if (children_[i]->depth_ > placement->depth) { index = i; break; }
    } else {
        for (const auto& c : children_) child->depth_ = std::max(child->depth_, c->depth_ + 1);
    }
    insertAt(child, index);
    // Its frame-1 children are built now, each reaching the stage as it is
    // built; the new child's own events follow.
    child->finishConstruction();
    // Building the inner children can run handlers that move this child away, and then its own
    // events are not sent here.
    if (child->parent_ != this) return child;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (child->parent_ == this && onStage()) {
        Event addedToStage(Event::ADDED_TO_STAGE);
        child->dispatchEvent(addedToStage);
    }
    return child;
}

void DisplayObjectContainer::applyPlacementTransforms(int frame) {
    for (const auto& c : children_) {
        const ChildPlacement* p = c->placement_;
        // A single keyframe was already applied when the child was built. Once a script has set
        // the transform, the timeline leaves it alone.
        if (!p || c->transformScripted_ || p->keyframes.size() < 2) continue;
        const PlacementTransform t = p->transformAt(frame);
        c->applyPlacementTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation, t.alpha, t.visible);
    }
}

}  // namespace platform

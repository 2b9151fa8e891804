#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/NamedChildSlot.h"
#include "platform/events/ScriptError.h"

namespace platform {

struct ChildPlacement;

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    int numChildren() const { return int(children_.size()); }
    // Puts the child on top (after taking it from its old parent).
    DisplayObject* addChild(const std::shared_ptr<DisplayObject>& child);
    DisplayObject* addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    DisplayObject* getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    // First child in index order with exactly this name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    // True for this object and anything below it.
    bool contains(const DisplayObject* object) const;
    bool mouseChildren = true;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::shared_ptr<DisplayObject> sharedChild(const DisplayObject* child) const;

    // Builds a library symbol as the topmost child, the way timelines build
    // their children: in place before its own frame-1 children are built (so
    // their ADDED bubbles on through this container), then ADDED and, on
    // the stage, ADDED_TO_STAGE for the new child itself.
    std::shared_ptr<DisplayObject> constructChild(std::string_view symbol, const std::string& name);

    // Child by name that must exist and be a T; raises a ScriptError otherwise.
    template <class T = DisplayObject>
    T& child(std::string_view name) const {
        DisplayObject* c = getChildByName(name);
        if (!c) throw ScriptError::nullReference("no child named \"" + std::string(name) + "\" in " + className());
        T* typed = dynamic_cast<T*>(c);
        if (!typed)
            throw ScriptError::typeError(1034, "child \"" + std::string(name) + "\" of " + className() +
                                                   " is a " + c->className());
        return *typed;
    }

    // Child by name when there is one and it is a T; null otherwise.
    template <class T = DisplayObject>
    T* childOrNull(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    void registerNamedSlot(NamedChildSlot* slot) { slots_.push_back(slot); }
    const std::vector<NamedChildSlot*>& namedSlots() const { return slots_; }

    void forEachRenderChild(const std::function<void(const DisplayObject&)>& fn) const override;
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

protected:
    std::string runtimeClassName() const override { return "DisplayObjectContainer"; }

    // Timeline children: make the children placed by the symbol's timeline
    // match `frame`. A child survives when its placement spans the frame.
    void removeTimelineChildrenAbsentAt(int frame, bool rewind);
    void collectMissingPlacements(int frame, std::vector<const ChildPlacement*>& out) const;
    void constructPlacement(const ChildPlacement& placement, int frame);
    void applyPlacementTransforms(int frame);

    // A script took over one of the timeline's children (removed, moved or re-parented it).
    void releaseFromTimeline(DisplayObject& child);

private:
    void insertAt(const std::shared_ptr<DisplayObject>& child, size_t index);
    void dispatchAdded(DisplayObject& child);
    std::shared_ptr<DisplayObject> constructInPlace(std::string_view symbol, const std::string& name,
                                                    const ChildPlacement* placement, int frame);
    std::shared_ptr<DisplayObject> detach(size_t index, bool byScript);
    void setSlot(const std::string& name, const std::shared_ptr<DisplayObject>& child);
    void clearSlot(const std::string& name, const DisplayObject* child);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<NamedChildSlot*> slots_;
    std::vector<const ChildPlacement*> takenByScript_;
};

}  // namespace platform

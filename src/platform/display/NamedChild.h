#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/NamedChildSlot.h"
#include "platform/events/ScriptError.h"

namespace platform {

// A named child as a field of its symbol class:
//     NamedChild<MovieClip> genericPopupContent{this, "genericPopupContent"};
// or, with the frame the class reads it on, for the check at library load,
//     NamedChild<TextField> price_txt{this, "price_txt", 2};
// The timeline sets it when the child is placed and clears it when the
// timeline removes the child. Reaching through it while empty raises the
// null-reference ScriptError.
template <class T>
class NamedChild : public NamedChildSlot {
public:
    NamedChild(DisplayObjectContainer* owner, std::string name, int frame = 0)
        : NamedChildSlot(std::move(name), frame) {
        owner->registerNamedSlot(this);
    }

    T* get() const { return child_.get(); }
    const std::shared_ptr<T>& shared() const { return child_; }
    explicit operator bool() const { return bool(child_); }
    T* operator->() const {
        if (!child_) throw ScriptError::nullReference(slotName());
        return child_.get();
    }
    T& operator*() const { return *operator->(); }

    NamedChild& operator=(std::shared_ptr<T> child) {
        child_ = std::move(child);
        return *this;
    }

    void assign(const std::shared_ptr<DisplayObject>& child) override {
        if (!child) {
            child_.reset();
            return;
        }
        auto typed = std::dynamic_pointer_cast<T>(child);
        if (!typed)
            throw ScriptError::typeError(1034, "instance \"" + slotName() + "\" is a " + child->className() +
                                                   ", not the class its field expects");
        child_ = std::move(typed);
    }
    DisplayObject* current() const override { return child_.get(); }

private:
    std::shared_ptr<T> child_;
};

}  // namespace platform

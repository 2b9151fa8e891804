#pragma once

#include <memory>
#include <string>

namespace platform {

class DisplayObject;

// A field of a symbol class that its timeline fills with the child of the same
// instance name, and empties when the timeline removes that child. `frame`,
// when given, is the frame the class reads the child on: the check at library
// load then holds the timeline to place it there. Without one (0) the
// timeline must place it on some frame.
class NamedChildSlot {
public:
    explicit NamedChildSlot(std::string name, int frame = 0) : name_(std::move(name)), frame_(frame) {}
    virtual ~NamedChildSlot() = default;
    NamedChildSlot(const NamedChildSlot&) = delete;
    NamedChildSlot& operator=(const NamedChildSlot&) = delete;

    const std::string& slotName() const { return name_; }
    int slotFrame() const { return frame_; }
    virtual void assign(const std::shared_ptr<DisplayObject>& child) = 0;
    virtual DisplayObject* current() const = 0;

private:
    std::string name_;
    int frame_;
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>

namespace platform {

class DisplayObject;

// A field of a symbol class that its timeline fills with the child of the same
// instance name, and empties when the timeline removes that child.
class NamedChildSlot {
public:
    explicit NamedChildSlot(std::string name) : name_(std::move(name)) {}
    virtual ~NamedChildSlot() = default;
    NamedChildSlot(const NamedChildSlot&) = delete;
    NamedChildSlot& operator=(const NamedChildSlot&) = delete;

    const std::string& slotName() const { return name_; }
    virtual void assign(const std::shared_ptr<DisplayObject>& child) = 0;
    virtual DisplayObject* current() const = 0;

private:
    std::string name_;
};

}  // namespace platform

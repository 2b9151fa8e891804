#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// Drawn content only; a hit on a shape counts for its nearest interactive ancestor.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const override {
        DisplayObject::forEachOwnShape(fn);
        for (const ArtShape& s : graphics_.shapes()) fn(s);
    }

protected:
    std::string runtimeClassName() const override { return "Shape"; }

private:
    Graphics graphics_;
};

}  // namespace platform

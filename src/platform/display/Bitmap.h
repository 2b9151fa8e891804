/*
 * A display object that presents a BitmapData as a single bitmap shape.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, std::string pixelSnapping = "auto",
                    bool smoothing = false);

    // May be null, and then there is no shape to draw. Ownership is shared, so Bitmaps holding the
    // same data see each other's pixel changes.
    std::shared_ptr<BitmapData> bitmapData;
    std::string pixelSnapping;
    bool smoothing;

    void forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const override;

protected:
    std::string runtimeClassName() const override { return "Bitmap"; }
};

}  // namespace platform

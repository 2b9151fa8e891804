#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics();
    bool buttonMode = false;
    bool useHandCursor = true;
    Sprite* hitArea = nullptr;

    // The sprite follows the pointer (keeping the grab offset unless
    // lockCenter), clamped to bounds; negative extents are allowed.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();
    void startTouchDrag(int touchPointID, bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopTouchDrag(int touchPointID);

    void forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const override;
    void finishConstruction() override;

protected:
    std::string runtimeClassName() const override { return "Sprite"; }

private:
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace platform

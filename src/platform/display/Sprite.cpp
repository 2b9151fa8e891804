/*
 * Adds drawing, dragging and timeline children to a container. Drags are forwarded to the Runtime
 * with a pointer id: -1 for the plain calls, the touch's own id for the others, so a stop passes
 * the same id as its start.
 */
#include "platform/display/Sprite.h"

#include "platform/player/Runtime.h"

namespace platform {

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

Graphics& Sprite::graphics() {
    // Created on first use, so a sprite that is never drawn on carries no Graphics.
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return *graphics_;
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    Runtime::current().startDrag(*this, -1, lockCenter, bounds);
}

void Sprite::stopDrag() {
    Runtime::current().stopDrag(*this, -1);
}

void Sprite::startTouchDrag(int touchPointID, bool lockCenter, std::optional<Rectangle> bounds) {
    Runtime::current().startDrag(*this, touchPointID, lockCenter, bounds);
}

void Sprite::stopTouchDrag(int touchPointID) {
    Runtime::current().stopDrag(*this, touchPointID);
}

void Sprite::forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const {
    DisplayObject::forEachOwnShape(fn);
    if (graphics_)
        for (const ArtShape& s : graphics_->shapes()) fn(s);
}

void Sprite::finishConstruction() {
    DisplayObjectContainer::finishConstruction();
    if (!symbol()) return;
    // This is a virtual call: a MovieClip answers with its playhead, so the children built are
    // those of the frame it is on.
    const int frame = artFrame();
    std::vector<const ChildPlacement*> missing;
    collectMissingPlacements(frame, missing);
    for (const ChildPlacement* p : missing) constructPlacement(*p, frame);
}

}  // namespace platform

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObject;
class InteractiveObject;
class Sprite;
class Stage;

// Turns pointer input at stage coordinates into mouse and touch events:
// target picking (topmost visible hit), press/release/click rules, roll-over,
// button looks and dragging. In touch-point mode the first touch point also
// produces the mouse events; in other modes touches are mouse input.
class InputRouter {
public:
    static constexpr const char* TOUCH_POINT = "touchPoint";

    explicit InputRouter(Stage& stage) : stage_(stage) {}

    const std::string& inputMode() const { return inputMode_; }
    void setInputMode(std::string mode) { inputMode_ = std::move(mode); }

    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void touchBegin(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchEnd(int id, double x, double y);

    // The object that would receive a press at the stage point (the stage when nothing).
    InteractiveObject* pick(double x, double y) const;
    Point mousePosition() const { return mouse_; }

    void startDrag(Sprite& sprite, int pointerId, bool lockCenter, std::optional<Rectangle> bounds);
    void stopDrag(Sprite& sprite, int pointerId);

private:
    struct Tracked {
        std::weak_ptr<const void> life;
        InteractiveObject* object = nullptr;
        InteractiveObject* get() const { return life.expired() ? nullptr : object; }
    };
    struct Touch {
        Tracked pressed;
        Tracked over;
        Point at;
        bool primary = false;
    };
    struct Drag {
        std::weak_ptr<const void> life;
        Sprite* sprite = nullptr;
        Point offset;
        bool lockCenter = false;
        std::optional<Rectangle> bounds;
    };

    static Tracked track(InteractiveObject* object);
    // The mouse events, at an object already picked.
    void pointerMove(double x, double y, InteractiveObject* target);
    void pointerDown(double x, double y, InteractiveObject* target);
    void pointerUp(double x, double y, InteractiveObject* target);
    // The picked object while it lives, else what is now at the point.
    InteractiveObject* stillThere(const Tracked& picked, double x, double y) const;
    void moveDrags(int pointerId, Point stagePoint);
    void updateOver(InteractiveObject* target);
    void setButtonLook(InteractiveObject* object, bool over, bool down);

    Stage& stage_;
    std::string inputMode_ = "none";
    Point mouse_;
    bool buttonDown_ = false;
    Tracked pressed_;
    Tracked over_;
    std::map<int, Touch> touches_;
    std::map<int, Drag> drags_;
};

}  // namespace platform

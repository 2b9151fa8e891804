#pragma once

namespace platform {

class Player;

// The one pointer of a host (mouse or script). On a touch platform it is
// touch point 0 and only acts while pressed; on the desktop it is the mouse.
class Pointer {
public:
    Pointer(Player& player, bool touch) : player_(player), touch_(touch) {}

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    bool pressed() const { return pressed_; }

private:
    Player& player_;
    bool touch_;
    bool pressed_ = false;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"

typedef struct _cairo cairo_t;

namespace platform {

class Player;

// The panels the window host draws over the stage for the desktop stand-ins
// of device services: the store's purchase confirmation and the rewarded
// video. While a panel is up it takes every press.
class HostOverlay {
public:
    struct Button {
        std::string label;
        Rectangle bounds;  // stage coordinates
    };

    explicit HostOverlay(Player& player) : player_(player) {}

    // Looks at the services again; true while a panel is up.
    bool update();
    bool active() const { return !message_.empty(); }
    const std::string& message() const { return message_; }
    const std::vector<Button>& buttons() const { return buttons_; }

    // Draws the panel (if any) over the frame on the stage-sized context.
    void draw(cairo_t* cr) const;
    // A press at stage coordinates: a button acts. False when no panel is up.
    bool press(double x, double y);

private:
    enum class Kind { None, Purchase, Video };

    Player& player_;
    Kind kind_ = Kind::None;
    std::string message_;
    std::vector<Button> buttons_;
};

}  // namespace platform

#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Event.h"

namespace longshot {

// The store overlay: idle and hidden on frame 1, the gold page on frame 2, the
// packages page on frame 3 ("packages"); its close
// button returns it to frame 1.
class screen_iAP_136 : public platform::MovieClip {
public:
    screen_iAP_136();

    void frame1();
    void frame2();
    void close(platform::Event& event);

    platform::NamedChild<platform::SimpleButton> btn_close{this, "btn_close"};
};

}  // namespace longshot

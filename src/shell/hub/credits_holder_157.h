#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Event.h"

namespace longshot {

// The credits overlay: idle on frame 1, open on frame 2; its close button
// returns it to frame 1.
class credits_holder_157 : public platform::MovieClip {
public:
    credits_holder_157();

    void frame1();
    void frame2();
    void close(platform::Event& event);

    platform::NamedChild<platform::SimpleButton> btn_close{this, "btn_close"};
};

}  // namespace longshot

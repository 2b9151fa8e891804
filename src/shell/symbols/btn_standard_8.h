#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

// A standard button whose face dips on press and springs back on release.
class btn_standard_8 : public platform::MovieClip {
public:
    btn_standard_8();

    void frame1();
    void frame2();
    void frame3();
    void btnPressed(platform::MouseEvent& event);
    void btnUp(platform::MouseEvent& event);

    platform::NamedChild<platform::MovieClip> in_btn{this, "in_btn"};
};

}  // namespace longshot

#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The reload button.
class reload_btn_384 : public platform::MovieClip {
public:
    reload_btn_384();

    void frame1();
    void frame2();
};

}  // namespace longshot

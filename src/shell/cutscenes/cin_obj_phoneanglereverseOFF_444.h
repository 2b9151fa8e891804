#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The phone with its screen off; holds still.
class cin_obj_phoneanglereverseOFF_444 : public platform::MovieClip {
public:
    cin_obj_phoneanglereverseOFF_444();

    void frame1();
};

}  // namespace longshot

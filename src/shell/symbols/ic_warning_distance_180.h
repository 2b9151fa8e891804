#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The distance warning of the mission board: labels "easy", "medium", "hard".
class ic_warning_distance_180 : public platform::MovieClip {
public:
    ic_warning_distance_180();

    void frame1();
    void frame2();
    void frame3();

    platform::NamedChild<platform::MovieClip> anim_triangle{this, "anim_triangle"};
    platform::NamedChild<platform::MovieClip> ikNode_1{this, "ikNode_1"};

private:
    void triangleTo(int frame);
};

}  // namespace longshot

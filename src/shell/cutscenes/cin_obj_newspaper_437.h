#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A newspaper on the table; holds still.
class cin_obj_newspaper_437 : public platform::MovieClip {
public:
    cin_obj_newspaper_437();

    void frame1();
};

}  // namespace longshot

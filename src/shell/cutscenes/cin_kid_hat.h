#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A child's hat in the second cutscene: one look per frame, shown still.
class cin_kid_hat : public platform::MovieClip {
public:
    cin_kid_hat();

    void frame1();
};

}  // namespace longshot

#pragma once

#include "mission/scope/VirtualCamera.h"

namespace longshot {

// The infiltration holder's camera: hides itself and frames the holder.
class Vcam_infiltration_397 : public VirtualCamera {
public:
    Vcam_infiltration_397();

    void frame1();
};

}  // namespace longshot

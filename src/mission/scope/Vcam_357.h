#pragma once

#include "mission/scope/VirtualCamera.h"

namespace longshot {

// The scope's virtual camera; it stays visible, since the pan listeners are on it.
class Vcam_357 : public VirtualCamera {
public:
    Vcam_357();

    void frame1();
};

}  // namespace longshot

#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"

namespace longshot {

// The virtual camera: every frame its parent gets the inverse of the
// camera's transform, so the area under the camera fills the screen with the
// camera's registration point at the screen centre.
class Vcam_357 : public platform::MovieClip {
public:
    Vcam_357();

    void frame1();
    // Also the stage's enter-frame listener.
    void updateStage();
    // Gives the parent back the identity transform.
    void resetStage(platform::Event& event);
};

}  // namespace longshot

#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"

namespace longshot {

// A virtual camera: while it is on the stage, every frame its parent gets the
// inverse of the camera's matrix moved by half the stage, and the camera's
// colour transform, so the area under the camera fills the screen with the
// camera's registration point at the screen centre. A camera scaled to zero
// takes the translation-only inverse. Filters are not copied (the runtime
// has none). Taking it off the stage gives the parent back the identity.
class VirtualCamera : public platform::MovieClip {
public:
    // Also the stage's enter-frame listener.
    void updateStage();
    void resetStage(platform::Event& event);

protected:
    // Listens for the stage's frames and the camera's removal, and updates
    // once. A hidden camera stays hidden and lets taps through, though its
    // timeline placement shows it again on every keyframe.
    void startCamera(bool hidden = false);

private:
    bool hidden_ = false;
};

}  // namespace longshot

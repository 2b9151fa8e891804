#include "mission/scope/Vcam_357.h"

namespace longshot {

Vcam_357::Vcam_357() {
    addFrameScript(0, &Vcam_357::frame1);
}

void Vcam_357::frame1() {
    stop();
    // Visible: the pan listeners are on the camera.
    setVisible(true);
    startCamera();
}

}  // namespace longshot

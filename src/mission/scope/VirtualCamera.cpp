/*
 * Makes a clip act as a camera by moving its parent the opposite way on each frame. startCamera()
 * hooks up the updates, and leaving the stage undoes them and resets the parent.
 */
#include "mission/scope/VirtualCamera.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace longshot {

using platform::Event;

void VirtualCamera::startCamera(bool hidden) {
    hidden_ = hidden;
    if (hidden_) {
        setVisible(false);
        mouseEnabled = false;
        mouseChildren = false;
    }
    // Needs the camera to be on the stage already; otherwise no per-frame update is registered.
    if (platform::Stage* s = stage())
        s->addEventListener(Event::ENTER_FRAME, this, &VirtualCamera::updateStage, false, 0, true);
    // Applies the view at once instead of waiting for the next frame.
    updateStage();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &VirtualCamera::resetStage, false, 0, true);
}

void VirtualCamera::updateStage() {
    platform::DisplayObjectContainer* scene = parent();
    platform::Stage* s = stage();
    if (hidden_) setVisible(false);
    if (!scene || !s) return;
    scene->setColorTransform(colorTransform());
    // The inverse brings the camera's point to the origin and the shift then centres it: with the
    // camera at x 300 on a stage 800 wide, scene x 300 goes to 0, then 400. A camera scaled to 0.5
    // shows the scene at double size.
    platform::Matrix m = matrix().inverted();
    m.translate(s->stageWidth() * 0.5, s->stageHeight() * 0.5);
    scene->setMatrix(m);
}

void VirtualCamera::resetStage(Event&) {
    if (platform::Stage* s = stage()) s->removeEventListener(Event::ENTER_FRAME, this, &VirtualCamera::updateStage);
    if (platform::DisplayObjectContainer* scene = parent()) {
        scene->setMatrix(platform::Matrix::identity());
        scene->setColorTransform(platform::ColorTransform());
    }
}

}  // namespace longshot

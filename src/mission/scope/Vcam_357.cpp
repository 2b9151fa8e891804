#include "mission/scope/Vcam_357.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace longshot {

using platform::Event;

Vcam_357::Vcam_357() {
    addFrameScript(0, &Vcam_357::frame1);
}

void Vcam_357::frame1() {
    stop();
    // Visible: the pan listeners are on the camera.
    setVisible(true);
    if (platform::Stage* s = stage())
        s->addEventListener(Event::ENTER_FRAME, this, &Vcam_357::updateStage, false, 0, true);
    updateStage();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Vcam_357::resetStage, false, 0, true);
}

void Vcam_357::updateStage() {
    platform::DisplayObjectContainer* scene = parent();
    platform::Stage* s = stage();
    if (!scene || !s) return;
    scene->setColorTransform(colorTransform());
    platform::Matrix m = matrix().inverted();
    m.translate(s->stageWidth() * 0.5, s->stageHeight() * 0.5);
    scene->setMatrix(m);
}

void Vcam_357::resetStage(Event&) {
    if (platform::Stage* s = stage()) s->removeEventListener(Event::ENTER_FRAME, this, &Vcam_357::updateStage);
    if (platform::DisplayObjectContainer* scene = parent()) {
        scene->setMatrix(platform::Matrix::identity());
        scene->setColorTransform(platform::ColorTransform());
    }
}

}  // namespace longshot

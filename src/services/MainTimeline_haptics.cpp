// Haptic feedback of the mission controls: an impact on shots and hits, a
// selection tick from the zoom wheel.
#include "core/MainTimeline.h"
#include "platform/ext/haptics/FeedbackGenerator.h"
#include "platform/ext/haptics/Vibration.h"

namespace longshot {

void MainTimeline::prepareImpactFeedback() {
    if (!vibrationOff && platform::Vibration::isSupported() && vib_generator_impact) vib_generator_impact->prepare();
}

void MainTimeline::performImpactFeedback() {
    if (!vibrationOff && platform::Vibration::isSupported() && vib_generator_impact)
        vib_generator_impact->performFeedback();
}

void MainTimeline::prepareVibGenerator() {
    if (!vibrationOff && platform::Vibration::isSupported() && vib_generator) vib_generator->prepare();
}

void MainTimeline::performVibFeedback() {
    if (!vibrationOff && platform::Vibration::isSupported() && vib_generator) vib_generator->performFeedback();
}

// One tick per notch crossed: the scope clears `clicked` off the notches.
void MainTimeline::zoomClick() {
    if (clicked || !platform::Vibration::isSupported()) return;
    performVibFeedback();
    clicked = true;
    prepareVibGenerator();
}

}  // namespace longshot

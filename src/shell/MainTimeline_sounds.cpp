// The sound registry and its players.
#include "core/MainTimeline.h"

#include "platform/sound/SoundMixer.h"
#include "platform/value/ValueArray.h"

namespace longshot {

void MainTimeline::stopAllSounds() { platform::SoundMixer::stopAll(); }

void MainTimeline::setupSounds() {
    maleDeathSoundsArray = Value::array({"voiceGrunt1", "voiceGrunt2", "voiceGrunt3", "voiceGrunt4"});
}

}  // namespace longshot

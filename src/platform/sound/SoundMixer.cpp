/*
 * Forwards the script's global sound calls to the current runtime's sound system, which holds the
 * master transform and the channels, so nothing is stored here.
 */
#include "platform/sound/SoundMixer.h"

#include "platform/player/Runtime.h"
#include "platform/sound/SoundSystem.h"

namespace platform {

void SoundMixer::stopAll() {
    Runtime::current().service<SoundSystem>().stopAll();
}

SoundTransform SoundMixer::soundTransform() {
    return Runtime::current().service<SoundSystem>().masterTransform();
}

void SoundMixer::setSoundTransform(const SoundTransform& transform) {
    Runtime::current().service<SoundSystem>().setMasterTransform(transform);
}

}  // namespace platform

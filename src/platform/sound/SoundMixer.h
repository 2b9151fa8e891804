#pragma once

#include "platform/sound/SoundTransform.h"

namespace platform {

// Global sound control of the running movie.
class SoundMixer {
public:
    SoundMixer() = delete;

    // Stops every channel, timeline sounds included; no SOUND_COMPLETE follows.
    static void stopAll();
    // The master transform: its volume and pan apply on top of every channel's.
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& transform);
};

}  // namespace platform

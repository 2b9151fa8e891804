#pragma once

#include <memory>
#include <string>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"

namespace longshot {

// What the sound players of the main timeline keep between calls: the
// channel each of them started last, the master transform, and the start-up
// sound whose stopped channels are the first values of the three channels.
// A channel is null only while the platform has refused every play.
class SoundPlayers {
public:
    std::shared_ptr<platform::SoundChannel> soundChannel;
    std::shared_ptr<platform::SoundChannel> soundTargetChannel;
    std::shared_ptr<platform::SoundChannel> musicChannel;
    platform::SoundTransform allSoundChannel;
    std::shared_ptr<platform::Sound> startSound;
    std::string startReq;
};

}  // namespace longshot

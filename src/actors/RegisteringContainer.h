#pragma once

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"

namespace longshot {

// An actor container without looks: frame 1 stops and registers the actor.
// `Tag` only makes each symbol's class its own.
template <class Tag>
class RegisteringContainer : public platform::MovieClip {
public:
    RegisteringContainer() { addFrameScript(0, &RegisteringContainer::frame1); }

    void frame1() {
        stop();
        MainTimeline::root().pushToTargetArray(name());
    }
};

}  // namespace longshot

#pragma once

#include <string>

#include "actors/ActorRecords.h"
#include "platform/display/MovieClip.h"
#include "platform/events/ScriptError.h"

namespace longshot {

// An escape clip: on its last frame the actor has got away. It stops there
// and marks its container's record escaped. `Tag` only makes each symbol's
// class its own.
template <class Tag>
class EscapeAtEnd : public platform::MovieClip {
public:
    EscapeAtEnd() { addFrameScript(totalFrames() - 1, &EscapeAtEnd::lastFrame); }

    void lastFrame() {
        stop();
        if (!parent()) throw platform::ScriptError::nullReference("parent");
        Tname = parent()->name();
        ActorRecords::markEscaped(Tname);
    }

    std::string Tname;
};

}  // namespace longshot

#pragma once

#include <initializer_list>

#include "platform/display/MovieClip.h"

namespace longshot {

// A clip whose only scripts hold the playhead: each of the given frames
// (numbered from 1) stops the timeline when it is entered.
class StopOnFrames : public platform::MovieClip {
protected:
    explicit StopOnFrames(std::initializer_list<int> stopFrames);
};

}  // namespace longshot

#pragma once


#include "core/NaN.h"
#include "platform/display/MovieClip.h"

namespace longshot {

// An antenna light; each pass of the timeline starts at a random frame.
class citymap_antennablink_162 : public platform::MovieClip {
public:
    citymap_antennablink_162();

    void frame1();

    double randomNumber = NaN;
};

}  // namespace longshot

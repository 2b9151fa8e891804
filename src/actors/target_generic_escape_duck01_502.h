#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// Duck and flee: the reaction body of the generic person's react holder.
// Its last frame marks the person (the holder's parent) escaped.
class target_generic_escape_duck01_502 : public platform::MovieClip {
public:
    target_generic_escape_duck01_502();

    void frame58();

    std::string Tname;
};

}  // namespace longshot

#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The car the target drives; holds still.
class cin_character_tylercar_460 : public platform::MovieClip {
public:
    cin_character_tylercar_460();

    void frame1();
};

}  // namespace longshot

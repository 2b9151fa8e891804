#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The pyro jet beside the guitarist fires: the stage fire stops and the
// flame pillar goes up; at 33 he is dead by accident.
class target_bandGuitarist_burnt_284 : public platform::MovieClip {
public:
    target_bandGuitarist_burnt_284();

    void frame1();
    void frame33();

    std::string Tname;
};

}  // namespace longshot

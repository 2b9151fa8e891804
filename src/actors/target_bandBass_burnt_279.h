#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The bass player caught by the flame pillar: dead by accident at once.
class target_bandBass_burnt_279 : public platform::MovieClip {
public:
    target_bandBass_burnt_279();

    void frame1();

    std::string Tname;
};

}  // namespace longshot

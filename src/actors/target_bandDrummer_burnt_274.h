#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The drummer caught by the flame pillar: dead by accident at once.
class target_bandDrummer_burnt_274 : public platform::MovieClip {
public:
    target_bandDrummer_burnt_274();

    void frame1();

    std::string Tname;
};

}  // namespace longshot

#pragma once

#include <string>

#include "core/NaN.h"
#include "platform/display/MovieClip.h"

namespace longshot {

// A contestant gives up and leaves the table; he starts at a random frame
// below 5; frame 49 marks his container escaped.
class target_eatingcontestant_alert_603 : public platform::MovieClip {
public:
    target_eatingcontestant_alert_603();

    void frame1();
    void frame49();

    double randomNumber = NaN;
    std::string Tname;
};

}  // namespace longshot

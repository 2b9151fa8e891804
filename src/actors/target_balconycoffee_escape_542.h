#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace longshot {

// The balcony drinker goes inside; frame 74 marks his container escaped.
class target_balconycoffee_escape_542 : public platform::MovieClip {
public:
    target_balconycoffee_escape_542();

    void frame74();

    std::string Tname;
};

}  // namespace longshot

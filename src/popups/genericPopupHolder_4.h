#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "popups/genericPopupContent_6.h"

namespace longshot {

// The generic popup holder: frame 1 closed, frame 2 sends the content to the
// frame of the requested kind, frame 10 open.
class genericPopupHolder_4 : public platform::MovieClip {
public:
    genericPopupHolder_4();

    void frame1();
    void frame2();
    void frame10();

    platform::NamedChild<genericPopupContent_6> genericPopupContent{this, "genericPopupContent"};
    std::string string2;
};

}  // namespace longshot

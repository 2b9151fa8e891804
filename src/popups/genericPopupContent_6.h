#pragma once

#include <functional>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

// The generic popup's content: one frame per kind, labelled with the kind.
// Each kind frame wires its buttons and stores its clean-up in cleanUpPopup.
class genericPopupContent_6 : public platform::MovieClip {
public:
    genericPopupContent_6();

    void frame1();
    // "acceptTOFPP": the terms gate of the start-up.
    void frameAcceptTOFPP();
    void acceptTOFPP(platform::MouseEvent& event);

    std::function<void()> cleanUpPopup;

    platform::NamedChild<platform::MovieClip> confirm_btn{this, "confirm_btn"};
};

}  // namespace longshot

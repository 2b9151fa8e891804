#pragma once

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Event.h"
#include "ui/DragScrollMenu.h"

namespace longshot {

// The credits overlay: idle on frame 1; open on frame 2, where the credits
// strip is dragged up and down and the back button and the two side buttons
// close it.
class credits_holder_157 : public platform::MovieClip {
public:
    credits_holder_157();

    void frame1();
    void frame2();
    void closeCredits(platform::Event& event);
    // Removes the screen's listeners and stops the strip's motion.
    void cleanUpCredits();

    // The vertical scroll of credits_mc.
    std::shared_ptr<DragScrollMenu> menu;

    platform::NamedChild<platform::SimpleButton> back_btn{this, "back_btn", 2};
    platform::NamedChild<platform::MovieClip> side_btn{this, "side_btn", 2};
    platform::NamedChild<platform::MovieClip> side_btn1{this, "side_btn1", 2};
    platform::NamedChild<platform::MovieClip> credits_mc{this, "credits_mc", 2};

private:
    void removedFromStage(platform::Event& event);
};

}  // namespace longshot

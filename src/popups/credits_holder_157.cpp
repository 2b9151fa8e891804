/*
 * Runs an overlay that wires three close buttons on frame 2 and hands presses on the credits strip
 * to one drag menu, built in the constructor. A click on a close button plays the sound, unhooks
 * the buttons, stops the menu and returns to frame 1. Leaving the stage by another route stops the
 * menu through the removal listener.
 */
#include "popups/credits_holder_157.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

using platform::MouseEvent;

credits_holder_157::credits_holder_157() {
    // Up and down, without blocker or breadcrumbs.
    DragScrollMenu::Options options;
    options.axis = DragScrollMenu::Axis::Vertical;
    options.blocker = false;
    options.breadcrumbs = false;
    menu = std::make_shared<DragScrollMenu>(options);
    addFrameScript(0, &credits_holder_157::frame1, 1, &credits_holder_157::frame2);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &credits_holder_157::removedFromStage);
}

void credits_holder_157::frame1() { stop(); }

void credits_holder_157::frame2() {
    stop();
    // The same menu object serves each opening, so its timing and positions are set back here
    // before the new strip is measured.
    menu->time = 1;
    menu->endPos = 0;
    menu->startPos = 0;
    back_btn->addEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    side_btn1->addEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    side_btn->addEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    credits_mc->addEventListener(MouseEvent::MOUSE_DOWN, menu.get(), &DragScrollMenu::drag);
    MainTimeline::root().GATracking_screen("credits");
    menu->CalcForDragMenu(credits_mc.shared());
}

void credits_holder_157::closeCredits(platform::Event&) {
    MainTimeline::root().playSound("generalBackButton");
    // Clean-up comes before the jump, while the buttons of frame 2 can still be reached.
    cleanUpCredits();
    gotoAndStop(1);
}

void credits_holder_157::cleanUpCredits() {
    // Each button is tested because clean-up may run when it does not exist.
    if (back_btn) back_btn->removeEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    if (side_btn1) side_btn1->removeEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    if (side_btn) side_btn->removeEventListener(MouseEvent::CLICK, this, &credits_holder_157::closeCredits);
    // The strip's press, the stage's release, the per-frame tracking, both
    // tweens, the spring-back and the sampling interval.
    menu->cleanUp();
}

// Leaving the stage with the main timeline stops whatever the strip started.
void credits_holder_157::removedFromStage(platform::Event& event) {
    // Only the removal of this clip itself counts; an event with another target is ignored.
    if (event.target() != this) return;
    menu->cleanUp();
}

}  // namespace longshot

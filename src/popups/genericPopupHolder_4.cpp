/*
 * Carries a popup through its closed, opening and open frames and keeps the popup queue informed.
 * Opening lands on frame 2, which sends the content to the frame labelled with the requested kind.
 * Closing cleans up the content first and then returns to frame 1, whose script reports to the
 * queue, so a direct jump to frame 1 is reported too. Clicks are caught on the way down and again
 * on the way up, which brackets the content's own handlers between actionStarted and actionEnded.
 */
#include "popups/genericPopupHolder_4.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "popups/PopupQueue.h"

namespace longshot {

namespace {

// Walks up from the clicked object, counting the ancestor itself as inside. A null target or one
// that is not a display object gives false.
bool isInside(const platform::EventDispatcher* target, const platform::DisplayObject* ancestor) {
    for (auto* object = dynamic_cast<const platform::DisplayObject*>(target); object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

}  // namespace

genericPopupHolder_4::genericPopupHolder_4() {
    // Frame scripts are numbered from zero: 0, 1 and 9 are frames 1, 2 and 10.
    addFrameScript(0, &genericPopupHolder_4::frame1, 1, &genericPopupHolder_4::frame2, 9,
                   &genericPopupHolder_4::frame10);
    // A click inside the content is an action of the shown kind: a popup it
    // asks for replaces the kind instead of waiting behind it.
    addEventListener(platform::MouseEvent::CLICK, this, &genericPopupHolder_4::contentClickStarts, true);
    addEventListener(platform::MouseEvent::CLICK, this, &genericPopupHolder_4::contentClickEnds);
}

void genericPopupHolder_4::frame1() {
    stop();
    PopupQueue::current().holderClosed(*this);
}

void genericPopupHolder_4::frame2() {
    const std::string& kind = MainTimeline::root().popupContent;
    genericPopupContent_6& content = *genericPopupContent;
    if (content.currentScene().hasLabel(kind)) {
        // Entering the frame again runs the kind's frame script again.
        if (content.currentFrameLabel() == kind) content.gotoAndStop(1);
        content.gotoAndStop(kind);
    } else {
        MainTimeline::root().log("popup: no frame for " + kind);
        content.gotoAndStop(1);
    }
    popup_cover->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &genericPopupHolder_4::closeThisWindow);
}

void genericPopupHolder_4::frame10() { stop(); }

void genericPopupHolder_4::open() {
    // Jumping to the frame it already stands on is no new entry, so frame 2's work is called
    // directly.
    if (currentFrameInTimeline() == 2 && genericPopupContent) {
        frame2();
        play();
    } else {
        gotoAndPlay(2);
    }
}

void genericPopupHolder_4::closeThisWindow(platform::Event& event) {
    // Only a press on the cover is held back; another sender passes even for a blocking kind.
    const auto& shown = PopupQueue::current().shown();
    if (popup_cover && event.currentTarget() == popup_cover.get() && shown && PopupQueue::isBlocking(shown->kind))
        return;
    closeThisWindowFunction();
}

void genericPopupHolder_4::closeThisWindowFunction() {
    // Clean-up comes before the frame change, while the kind's buttons still exist to be unwired.
    if (genericPopupContent) genericPopupContent->cleanUpPopup();
    MainTimeline::root().playSound("generalBackButton");
    if (popup_cover)
        popup_cover->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                         &genericPopupHolder_4::closeThisWindow);
    gotoAndStop(1);
}

void genericPopupHolder_4::contentClickStarts(platform::Event& event) {
    if (genericPopupContent && isInside(event.target(), genericPopupContent.get()))
        PopupQueue::current().actionStarted();
}

void genericPopupHolder_4::contentClickEnds(platform::Event&) { PopupQueue::current().actionEnded(); }

}  // namespace longshot

/*
 * Moves a strip of display objects along one axis by press, drag and release. CalcForDragMenu has
 * to run first, because it stores the strip and works out the two ranges that the later steps
 * read. A press enters drag, which samples the position at intervals and follows it frame by frame
 * until drop hands over to easeOut. That turns the distance since the last sample into a coast
 * and, past either end, a delayed spring back. The strip is held weakly and looked up again when a
 * step needs it, since a timer may fire after it has gone.
 */
#include "ui/DragScrollMenu.h"

#include "core/MainTimeline.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Create.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/easing/Strong.h"
#include "platform/value/Convert.h"

namespace longshot {

using platform::MouseEvent;

namespace drag_menu {

// Also the margin a drag may pull the strip past either end: the literal 100 in CalcForDragMenu is
// twice this value and has to change with it.
constexpr double kSlideInDistance = 50;
constexpr double kSlideInSeconds = 1;
// The interval of regX, so a release measures at most about one second of travel.
constexpr double kSampleMs = 1000;
// The blocker stays this long after a release.
constexpr double kBlockerHideMs = 150;
constexpr double kSpringBackDelayFactorMs = 50;

}  // namespace drag_menu


DragScrollMenu::DragScrollMenu(Options options) : options_(options) {}

const char* DragScrollMenu::property() const { return options_.axis == Axis::Horizontal ? "x" : "y"; }

void DragScrollMenu::crumb(const std::string& tag) const {
    if (options_.breadcrumbs) MainTimeline::root().setCrashTags(tag);
}

// The raw pointer keeps nothing alive, so callers use it within the same call and don't store it.
platform::MovieClip* DragScrollMenu::liveStrip() const {
    auto strip = strip_.lock();
    if (!strip || !strip->onStage()) return nullptr;
    return strip.get();
}

double DragScrollMenu::position() const {
    auto strip = strip_.lock();
    if (!strip) return 0;
    return options_.axis == Axis::Horizontal ? strip->x() : strip->y();
}

void DragScrollMenu::setPosition(platform::MovieClip& strip, double value) const {
    if (options_.axis == Axis::Horizontal) strip.setX(value);
    else strip.setY(value);
}

std::shared_ptr<platform::fl::Tween> DragScrollMenu::slide(platform::MovieClip& strip, double from, double to,
                                                           double seconds) const {
    return std::make_shared<platform::fl::Tween>(&strip, property(), platform::fl::easing::Strong::easeOut, from, to,
                                                 seconds, true);
}

void DragScrollMenu::stopTween(std::shared_ptr<platform::fl::Tween>& tween) {
    if (!tween) return;
    tween->stop();
    tween.reset();
}

void DragScrollMenu::CalcForDragMenu(const std::shared_ptr<platform::MovieClip>& strip) {
    if (!options_.setUpCrumb.empty()) MainTimeline::root().setCrashTags(options_.setUpCrumb);
    else crumb("CalcForDragMenu");
    strip_ = strip;
    const bool across = options_.axis == Axis::Horizontal;
    // The strip's extent in its parent's space, children added by code included.
    const platform::Rectangle bounds = strip->parent() ? strip->getBounds(strip->parent()) : strip->getBounds(strip.get());
    const double length = across ? bounds.width : bounds.height;
    const platform::Stage* stage = strip->stage();
    const double stageLength = stage ? (across ? stage->stageWidth() : stage->stageHeight())
                                     : (across ? kStageWidth : kStageHeight);
    // How far the strip may travel, as a negative number: a 1500 px strip on an 1136 px stage
    // gives 1136 - 1500 - 50 = -414, which leaves a 50 px gap after its last item. A strip that
    // already fits would give a positive number and gets 0, so both ends of its range coincide.
    int width = platform::Convert::toInt32(stageLength - length - drag_menu::kSlideInDistance);
    if (width >= 1) width = 0;
    menuRectangleMoveMentWidth = width;
    const double restX = strip->x();
    const double restY = strip->y();
    if (across) {
        menuRectangle = platform::Rectangle{restX, restY, double(width), 0};
        // The range allowed while the finger is down, 50 px wider at each end than the resting
        // one. With a rest of 0 and a width of -414 it runs from 50 to 50 - 514 = -464, while the
        // strip settles between 0 and -414.
        menuRectangleSmaller = platform::Rectangle{restX + drag_menu::kSlideInDistance, restY, double(width) - 100, 0};
        currentXPos = prevXPos = restX;
    } else {
        menuRectangle = platform::Rectangle{restX, restY, 0, double(width)};
        menuRectangleSmaller = platform::Rectangle{restX, restY + drag_menu::kSlideInDistance, 0, double(width) - 100};
        currentXPos = prevXPos = restY;
    }
    velocity = 0;
    const double rest = across ? menuRectangle.x : menuRectangle.y;
    myMenuTween = slide(*strip, rest - drag_menu::kSlideInDistance, rest, drag_menu::kSlideInSeconds);
    if (!options_.blocker) return;
    blocker = platform::create<platform::MovieClip>();
    platform::Graphics& g = blocker->graphics();
    // A fill with alpha 0 is invisible but still takes the mouse. The clip is added after the
    // strip was measured, so its extra 20 px don't lengthen the range, and it lands above the
    // children already there.
    g.beginFill(0xFF0000, 0);
    g.drawRect(0, 0, bounds.width + 20, bounds.height + 20);
    g.endFill();
    blocker->setX(options_.blockerOffset.x);
    blocker->setY(options_.blockerOffset.y);
    strip->addChild(blocker);
    hideBlocker();
}

void DragScrollMenu::drag(platform::Event&) {
    crumb("drag");
    platform::MovieClip* strip = liveStrip();
    if (!strip) return;
    // Ends a sampling interval left from an earlier press, as its id is about to be overwritten.
    // The direct regX call then sets the starting sample, because the interval first fires a full
    // second later.
    platform::clearTimeout(regXinterval);
    regXinterval = platform::setInterval(this, &DragScrollMenu::regX, drag_menu::kSampleMs);
    regX();
    stage_ = strip->stage();
    if (options_.axis == Axis::Horizontal) {
        strip->addEventListener(platform::Event::ENTER_FRAME, this, &DragScrollMenu::trackX);
        stage_->addEventListener(MouseEvent::MOUSE_UP, this, &DragScrollMenu::drop);
    } else {
        stage_->addEventListener(MouseEvent::MOUSE_UP, this, &DragScrollMenu::drop);
        strip->addEventListener(platform::Event::ENTER_FRAME, this, &DragScrollMenu::trackX);
    }
    strip->startDrag(false, menuRectangleSmaller);
    // The slide-in, coast or spring back would otherwise keep moving the strip against the finger.
    if (myMenuTween) myMenuTween->stop();
    if (options_.blocker) mytimeOutBlocker = platform::setTimeout(this, &DragScrollMenu::showBlocker, options_.blockerDelayMs);
}

void DragScrollMenu::trackX(platform::Event&) {
    crumb("trackX");
    currentXPos = position();
}

void DragScrollMenu::regX() {
    crumb("regX");
    // The interval ends itself here when the strip leaves the stage in the middle of a drag.
    if (!liveStrip()) {
        platform::clearTimeout(regXinterval);
        return;
    }
    prevXPos = position();
}

void DragScrollMenu::drop(platform::Event&) {
    crumb("drop");
    auto strip = strip_.lock();
    if (strip) strip->stopDrag();
    if (blocker) blocker->setVisible(false);
    platform::clearTimeout(regXinterval);
    regXinterval = 0;
    currentXPos = position();
    // Uses the stage remembered by drag, since a strip that has left the display list can no
    // longer supply it.
    if (stage_) stage_->removeEventListener(MouseEvent::MOUSE_UP, this, &DragScrollMenu::drop);
    if (strip) strip->removeEventListener(platform::Event::ENTER_FRAME, this, &DragScrollMenu::trackX);
    if (!strip || !strip->onStage()) return;
    easeOut();
    // The blocker is already hidden above; this second hide covers a showBlocker timer still
    // running from a short press. With the default delay, a press released after 100 ms shows the
    // blocker at 150 ms and hides it again at 250 ms.
    if (options_.blocker) mytimeOutBlocker = platform::setTimeout(this, &DragScrollMenu::hideBlocker, drag_menu::kBlockerHideMs);
}

void DragScrollMenu::easeOut() {
    crumb("easeOut");
    platform::MovieClip* strip = liveStrip();
    if (!strip) return;
    // The strip coasts as far again as it moved since the last sample. With a range of 0 to -414,
    // a sample at -150 and a release at -300 give a velocity of -150 and an end of -450, which
    // lies past the far end and so also starts the spring back.
    velocity = currentXPos - prevXPos;
    startPos = currentXPos;
    endPos = currentXPos + velocity;
    myMenuTween = slide(*strip, startPos, endPos, time);
    const bool across = options_.axis == Axis::Horizontal;
    const double rest = across ? menuRectangle.x : menuRectangle.y;
    const double farEnd = rest + (across ? menuRectangle.width : menuRectangle.height);
    // The timer fires 50 ms into the one-second coast at the default time, so the spring back cuts
    // the coast short and starts from wherever the strip is by then.
    if (endPos > rest)
        myTimeoutEase = platform::setTimeout(this, &DragScrollMenu::easeToStartPoint, time * drag_menu::kSpringBackDelayFactorMs);
    if (endPos < farEnd)
        myTimeoutEase =
            platform::setTimeout(this, &DragScrollMenu::easeToStartPointRight, time * drag_menu::kSpringBackDelayFactorMs);
}

void DragScrollMenu::easeToStartPoint() {
    crumb("easeToStartPoint");
    platform::MovieClip* strip = liveStrip();
    if (!strip) return;
    if (myMenuTween) myMenuTween->stop();
    const double rest = options_.axis == Axis::Horizontal ? menuRectangle.x : menuRectangle.y;
    myMenuTween = slide(*strip, position(), rest, time);
}

void DragScrollMenu::easeToStartPointRight() {
    crumb("easeToStartPointRight");
    platform::MovieClip* strip = liveStrip();
    if (!strip) return;
    if (myMenuTween) myMenuTween->stop();
    const bool across = options_.axis == Axis::Horizontal;
    const double farEnd = across ? menuRectangle.x + menuRectangle.width : menuRectangle.y + menuRectangle.height;
    myMenuTween = slide(*strip, position() + 0, farEnd, time);
}

void DragScrollMenu::showBlocker() {
    crumb("showBlocker");
    if (!liveStrip() || !blocker) return;
    blocker->setVisible(true);
}

void DragScrollMenu::hideBlocker() {
    crumb("hideBlocker");
    if (!blocker) return;
    blocker->setVisible(false);
}

// Takes the strip even when it is off the stage, because its listeners stay attached there. The
// MOUSE_DOWN listener removed here is one this class never adds itself.
void DragScrollMenu::cleanUp() {
    auto strip = strip_.lock();
    if (strip) {
        strip->removeEventListener(MouseEvent::MOUSE_DOWN, this, &DragScrollMenu::drag);
        strip->removeEventListener(platform::Event::ENTER_FRAME, this, &DragScrollMenu::trackX);
        strip->stopDrag();
    }
    if (stage_) stage_->removeEventListener(MouseEvent::MOUSE_UP, this, &DragScrollMenu::drop);
    stopTween(myMenuTween);
    stopTween(myMenuTween2);
    platform::clearTimeout(myTimeoutEase);
    platform::clearTimeout(mytimeOutBlocker);
    platform::clearTimeout(regXinterval);
    regXinterval = 0;
}

}  // namespace longshot

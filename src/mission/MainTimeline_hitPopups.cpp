// The score popups over the mission ("WITNESS KILLED", running and moving kills).
#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "mission/fire/ui_hitPopup_holder.h"
#include "platform/player/Create.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/fl/easing/Elastic.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/ValueArray.h"

namespace longshot {

// The queue is created on first use, since removehitpopups leaves it null. Its length supplies
// both the popup's number and its height on the screen.
void MainTimeline::hitPopup(const std::string& title, int value) {
    setCrashTags("hitPopup");
    if (!hitpopupQueue.isArray()) hitpopupQueue = Value::array();
    auto popup = platform::create<ui_hitPopup_holder>();
    addChild(popup);
    // The queue holds the popups' names; the popups themselves are kept alongside.
    popup->setName("hitPopup" + std::to_string(hitpopupQueue.asArray().size() + 1));
    hitpopupQueue.push(Value(popup->name()));
    hitPopupsShown.push_back(popup);
    popup->setX(600);
    popup->title_txt->setText(title);
    popup->score_txt->setText("+" + std::to_string(value));
    // Read after the push, so the first popup starts at 130 + 50 = 180 and slides to 130, while
    // the second starts at 230 and slides to 180.
    popup->setY(130 + 50 * double(hitpopupQueue.asArray().size()));
    hitpopupTween = platform::TweenMax::to(popup.get(), 1,
                                           platform::TweenVars()
                                               .y(popup->y() - 50)
                                               .ease(platform::Ease(&platform::fl::easing::Elastic::easeOut)));
    // The callback shares ownership, so the popup is still there when the fade starts. That is 200
    // ms before the slide ends, but the two tweens drive different properties.
    hitpopupTimeout = setMissionTimeout([this, popup] { hitPopupAnim2(popup.get()); }, 800);
}

void MainTimeline::hitPopupAnim2(platform::MovieClip* popup) {
    setCrashTags("hitPopupAnim2");
    if (!popup) return;
    hitpopupTween = platform::TweenMax::to(popup, 1, platform::TweenVars().alpha(0).ease(platform::Power4::easeIn));
}

// Fading only makes a popup transparent; this is where it leaves the display list. The parent
// check skips any popup that has already been taken off, and the null queue makes numbering and
// stacking start over.
void MainTimeline::removehitpopups() {
    setCrashTags("removehitpopups");
    for (const auto& popup : hitPopupsShown)
        if (popup && popup->parent() == this) removeChild(popup.get());
    hitPopupsShown.clear();
    hitpopupQueue = Value::null();
}

}  // namespace longshot

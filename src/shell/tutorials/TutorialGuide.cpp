#include "shell/tutorials/TutorialGuide.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/player/Runtime.h"

namespace longshot {

TutorialGuide::TutorialGuide() {
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &TutorialGuide::leaveStage);
}

void TutorialGuide::addWatch(platform::EventDispatcher& target, const std::string& type,
                             const platform::ListenerKey& handler, platform::Listener listener) {
    for (const Watch& w : watches_)
        if (w.target == &target && w.type == type && w.handler == handler && !w.targetLife.expired()) return;
    target.addEventListener(type, listener);
    watches_.push_back({&target, target.lifeToken(), type, handler, std::move(listener)});
}

void TutorialGuide::removeWatch(platform::EventDispatcher& target, const std::string& type,
                                const platform::ListenerKey& handler) {
    auto it = std::find_if(watches_.begin(), watches_.end(), [&](const Watch& w) {
        return w.target == &target && w.type == type && w.handler == handler && !w.targetLife.expired();
    });
    if (it == watches_.end()) return;
    target.removeEventListener(type, it->listener);
    watches_.erase(it);
}

void TutorialGuide::leaveStage(platform::Event& event) {
    if (event.target() != this) return;
    left_ = true;
    std::vector<Watch> watches;
    watches.swap(watches_);
    for (const Watch& w : watches)
        if (!w.targetLife.expired()) w.target->removeEventListener(w.type, w.listener);
    if (auto* main = dynamic_cast<MainTimeline*>(root())) main->removeTextBoxesOf(this);
}

void TutorialGuide::say(const std::string& text) { MainTimeline::root().tutorialTextBox(text, 100, 10, this); }

void TutorialGuide::dropBubbles() { MainTimeline::root().removeTextBoxes(); }

platform::DisplayObject* TutorialGuide::targetIndicator() {
    platform::MovieClip* mission = MainTimeline::root().missionHolder();
    return mission ? mission->getChildByName("anim_targetIndicator1") : nullptr;
}

}  // namespace longshot

/*
 * Keeps a tutorial clip in step with the player's place on the main timeline and cleans up when it
 * goes. Once following is switched on, each exit-frame event reaches follow, which by default
 * finds the step under the playhead, compares its places with playerPlace, and then stays, jumps
 * or hides. Listeners on outside controls are recorded in watches_, so leaving the stage can take
 * them off again. Leaving also makes active() false, which turns later frame events into no-ops.
 */
#include "shell/tutorials/TutorialGuide.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace longshot {

TutorialGuide::TutorialGuide() {
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &TutorialGuide::leaveStage);
}

// Registers once per live target, type and handler, so a frame script that runs again does not
// stack listeners. The key is stored beside the listener because the listener itself is a wrapping
// lambda, while lookups go by member function.
void TutorialGuide::addWatch(platform::EventDispatcher& target, const std::string& type,
                             const platform::ListenerKey& handler, platform::Listener listener) {
    // An expired life token means the address may now belong to a new object, so such an entry is
    // no match.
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
    // Removing something never registered, or already removed, does nothing.
    if (it == watches_.end()) return;
    // The listener lives in the entry, so it must be used before the erase.
    target.removeEventListener(type, it->listener);
    watches_.erase(it);
}

void TutorialGuide::stopWaiting() {
    std::vector<Watch> watches;
    // The list is emptied before any listener is removed, so code reached from a removal sees no
    // watches. Targets that have died are skipped because their pointers dangle.
    watches.swap(watches_);
    for (const Watch& w : watches)
        if (!w.targetLife.expired()) w.target->removeEventListener(w.type, w.listener);
}

void TutorialGuide::leaveStage(platform::Event& event) {
    // Only the guide's own removal counts, not an event whose target is another object.
    if (event.target() != this) return;
    // Set before the cleanup, so a call arriving in the middle of it already finds the guide
    // inactive.
    left_ = true;
    if (followsEveryFrame_) removeEventListener(platform::Event::EXIT_FRAME, this, &TutorialGuide::frameDone);
    stopWaiting();
    if (auto* main = dynamic_cast<MainTimeline*>(root())) main->removeTextBoxesOf(this);
}

void TutorialGuide::markDone(const char* flag) {
    Value& flags = MainTimeline::root().tutorialGuides;
    if (!flags.isObject()) {
        platform::Log::warning(std::string("tutorial guide: no tutorial flags to record ") + flag + " in");
        return;
    }
    flags.set(flag, true);
}

void TutorialGuide::say(const std::string& text) { MainTimeline::root().tutorialTextBox(text, 100, 10, this); }

void TutorialGuide::dropBubbles() { MainTimeline::root().removeTextBoxes(); }

platform::DisplayObject* TutorialGuide::targetIndicator() {
    platform::MovieClip* mission = MainTimeline::root().missionHolder();
    return mission ? mission->getChildByName("anim_targetIndicator1") : nullptr;
}

// ---- following the player ---------------------------------------------------

TutorialGuide::Place TutorialGuide::playerPlace() {
    // Elsewhere is 0, so it matches no step's place bits: there a guide hides or ends.
    const MainTimeline& main = MainTimeline::root();
    const std::optional<std::string> label = main.currentFrameLabel();
    // The hub's entry frame is the first of the scene "Game"; it plays on
    // into the safehouse.
    if (label == "safehouse" || (main.currentScene().name == "Game" && main.currentFrame() == 1)) return Hub;
    if (label == "worldMap") {
        // A board that has slid in (even part of the way) covers the map.
        const platform::Stage* stage = main.stage();
        const platform::MovieClip* board = main.missionInfo.get();
        // The board counts as out once its left edge is inside the stage: on a stage 1000 wide, x
        // 999 gives Board and x 1000 gives CityMap.
        if (stage && board && board->visible() && board->getBounds(stage).x < stage->stageWidth()) return Board;
        return CityMap;
    }
    if (label == "weapons") {
        const platform::MovieClip* shop = main.screens_weapons.get();
        // A missing shop clip or an unlabelled page falls through to the desk.
        const std::string page = shop ? shop->currentFrameLabel().value_or("") : "";
        if (page == "upgrades") return ShopUpgrades;
        if (page == "arsenal") return ShopArsenal;
        return ShopDesk;
    }
    return Elsewhere;
}

void TutorialGuide::followEveryFrame() {
    if (followsEveryFrame_) return;
    followsEveryFrame_ = true;
    addEventListener(platform::Event::EXIT_FRAME, this, &TutorialGuide::frameDone);
}

void TutorialGuide::followThePlayer(std::vector<Step> steps, std::optional<platform::FrameRef> end) {
    // Steps must be in timeline order, since followSteps takes a higher index to mean a later
    // step.
    steps_ = std::move(steps);
    end_ = std::move(end);
    followEveryFrame();
}

void TutorialGuide::frameDone(platform::Event&) {
    // A goto the guide makes while following runs a frame of its own, whose
    // end is not followed again.
    if (!active() || following_) return;
    // The destructor clears the flag even if follow throws; otherwise the guide would ignore every
    // later frame.
    struct Following {
        bool& flag;
        explicit Following(bool& f) : flag(f) { flag = true; }
        ~Following() { flag = false; }
    } following(following_);
    follow();
}

void TutorialGuide::follow() { followSteps(); }

// Both ends of a range are included and the first match wins. A frame in no step gives -1, and
// followSteps then leaves the guide alone.
int TutorialGuide::stepIndexAt(int frame) const {
    for (size_t i = 0; i < steps_.size(); ++i)
        if (frame >= steps_[i].from && frame <= steps_[i].to) return int(i);
    return -1;
}

const TutorialGuide::Step* TutorialGuide::currentStep() const {
    const int index = stepIndexAt(currentFrameInTimeline());
    // Points into steps_, so it is valid only until followThePlayer replaces the list.
    return index < 0 ? nullptr : &steps_[size_t(index)];
}

bool TutorialGuide::onStepPlace() const {
    const Step* step = currentStep();
    return step && (step->places & playerPlace()) != 0;
}

void TutorialGuide::playStep(const platform::FrameRef& start) {
    if (resolve(start) == currentFrameInTimeline()) return;
    gotoAndPlay(start);
}

void TutorialGuide::enterStep(const Step& step) {
    // An earlier pass may have hidden the guide, so it is shown before the early returns.
    setVisible(true);
    if (!step.entry) return;
    if (resolve(*step.entry) == currentFrameInTimeline()) {
        if (step.again) step.again();
        return;
    }
    gotoAndPlay(*step.entry);
}

void TutorialGuide::followSteps() {
    const int index = stepIndexAt(currentFrameInTimeline());
    if (index < 0) return;
    const Place here = playerPlace();
    // lastPlace_ starts empty, so the first pass counts as a move.
    const bool moved = lastPlace_ != here;
    lastPlace_ = here;
    const Step& step = steps_[size_t(index)];
    if (step.places & here) {
        setVisible(true);
        // Back where the step is shown: its controls are new ones, so a step
        // that may have waited on the old ones starts again.
        if (moved && step.entry && currentFrameInTimeline() >= resolve(*step.entry)) enterStep(step);
        return;
    }
    // The player is ahead of the guide: the step of this place starts now.
    for (size_t i = size_t(index) + 1; i < steps_.size(); ++i) {
        // Steps without an entry are passed over. In the city-map guide, a player who opens the
        // map at frame 200 of the intro skips the hub's button step and starts the first dealer.
        if (steps_[i].entry && (steps_[i].places & here)) {
            enterStep(steps_[i]);
            return;
        }
    }
    if (step.leave == Leave::Back) {
        // Searches from the nearest earlier step downwards. In the same guide, going back to the
        // hub at frame 430 restarts the button step at 405.
        for (int i = index - 1; i >= 0; --i) {
            if (steps_[size_t(i)].entry && (steps_[size_t(i)].places & here)) {
                enterStep(steps_[size_t(i)]);
                return;
            }
        }
    }
    if (step.leave == Leave::End && end_) {
        gotoAndPlay(*end_);
        return;
    }
    // Only visibility changes here; the playhead is left alone, and a later pass can show the
    // guide again.
    setVisible(false);
}

}  // namespace longshot

// The story cutscenes: choosing the due one, the cutscene frames, skip and end.
#include "core/MainTimeline.h"

#include "platform/events/MouseEvent.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// `record.alreadyPlayed == false`
bool notPlayed(const Value& record) {
    // A record without the flag is not due: only a present value that converts to 0, such as
    // false, counts as unplayed.
    const Value played = record.get("alreadyPlayed");
    return !played.isNullish() && played.toNumber() == 0;
}

// The iPhoneX screen has no border bars; the skip button moves into its corner.
void fitSkipToIPhoneX(MainTimeline& root) {
    if (root.device != "iPhoneX") return;
    root.blackSquare_left->setVisible(false);
    root.blackSquare_right->setVisible(false);
    root.blackSquare_top->setVisible(false);
    root.blackSquare_bottom->setVisible(false);
    root.btn_skip->setX(1180);
}

}  // namespace

void MainTimeline::frame54() {
    initiateCutscene();
    fitSkipToIPhoneX(*this);
}

void MainTimeline::frame55() {
    initiateCutscene();
    fitSkipToIPhoneX(*this);
}

void MainTimeline::frame56() { initiateCutscene(); }

// Progress is the sum of the first two dprogressArray entries, and a record is due once that sum
// reaches its triggerNr. With entries 5 and 3 the sum is 8, so a trigger of 8 is due and one of 9
// is not.
void MainTimeline::checkAndPlayCutscenes() {
    setCrashTags("checkAndPlayCutscenes");
    const int progress =
        platform::Convert::toInt32(dprogressArray.at(0).toNumber() + dprogressArray.at(1).toNumber());
    const std::size_t count = cutscenes_mainStory.asArray().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Value record = cutscenes_mainStory.at(i);
        if (progress >= record.get("triggerNr").toNumber() && notPlayed(record)) {
            // The mark is set when the cutscene is chosen, not when it ends, so a skipped one also
            // counts as played and the next hub entry does not pick it again.
            record.set("alreadyPlayed", true);
            gotoAndStop(record.get("CutsceneID"), std::string("Cutscenes"));
        }
    }
}

// Arms both ways out of a cutscene: the skip button leads to skipCutscene, the clip's last frame
// to the action from onCutsceneFinish.
void MainTimeline::initiateCutscene() {
    setCrashTags("initiateCutscene");
    stopAllSounds();
    btn_skip->addEventListener(platform::MouseEvent::CLICK, this, &MainTimeline::skipCutscene, false, 0, true);
    // Frame scripts count from 0, so a clip of 120 frames gets its end action at index 119.
    cutscene->addFrameScript(cutscene->totalFrames() - 1, onCutsceneFinish(cutscene.shared()));
    GATracking_event("cinematic", "start", currentFrameLabel().value_or(""));
    GATracking_screen("cinematic");
}

void MainTimeline::skipCutscene(platform::Event& /*event*/) {
    setCrashTags("skipCutscene");
    GATracking_event("cinematic", "skip", currentFrameLabel().value_or(""));
    btn_skip->removeEventListener(platform::MouseEvent::CLICK, this, &MainTimeline::skipCutscene);
    // Parks the clip on its first frame, away from the end action on its last one, which would
    // otherwise send the timeline to "Game" a second time.
    cutscene->gotoAndStop(1);
    gotoAndStop(1);
    gotoAndPlay(1, std::string("Game"));
}

std::function<void()> MainTimeline::onCutsceneFinish(const std::shared_ptr<platform::MovieClip>& clip) {
    // Weak: the clip holds its end action, which must not keep the clip alive.
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    // The action holds a plain `this`, so the timeline must outlive any clip that can still run
    // it.
    return [this, weakClip] {
        setCrashTags("onCutsceneFinish");
        if (auto finished = weakClip.lock()) finished->stop();
        cleanUpCutscenes();
        gotoAndPlay(1, std::string("Game"));
    };
}

void MainTimeline::cleanUpCutscenes() {
    setCrashTags("cleanUpCutscenes");
    btn_skip->removeEventListener(platform::MouseEvent::CLICK, this, &MainTimeline::skipCutscene);
}

// Passing true rules out every story cutscene in checkAndPlayCutscenes; passing false makes each
// one due again as soon as progress covers its trigger.
void MainTimeline::setCutscenePlayed(bool played) {
    setCrashTags("disableCutscenes");
    const std::size_t count = cutscenes_mainStory.asArray().size();
    for (std::size_t i = 0; i < count; ++i) cutscenes_mainStory.at(i).set("alreadyPlayed", played);
}

}  // namespace longshot

/*
 * Runs the mission by keeping two timelines in step: the holder's own, which carries the frame
 * scripts, and a loaded movie shown inside anim_holder. The constructor attaches the scripts,
 * frame1 resets the tallies and loads or reuses the movie, and from then on playback itself
 * triggers sounds, prompts, timed taps and jumps. Choices feed temporary tallies that checkpoints
 * copy, retry restores and endFrame adds to the root's totals. The movie is kept on the root
 * between visits, so removal has to detach it and undo listeners and timers.
 */
#include "infiltration/holder_spec_mission_infiltration_395.h"

#include "core/MainTimeline.h"
#include "infiltration/InfiltrationScript.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/Listener.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/player/Log.h"
#include "platform/timeline/Scene.h"
#include "platform/time/TimerFunctions.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;
using platform::MovieClip;
using platform::TouchEvent;
using Holder = holder_spec_mission_infiltration_395;

namespace {

// Compared with the root's platform string to pick mouse or touch events for the timed taps; a
// different string means touch.
constexpr const char* kDesktopPlatform = "Adobe Windows";

// Why a loaded movie cannot drive the mission, or "" when it can.
std::string whyNotTheMission(const std::shared_ptr<MovieClip>& loaded,
                             const std::vector<platform::FrameLabel>& labels, int frames) {
    // A null pointer here means the loaded content was absent or failed the cast to MovieClip.
    if (!loaded) return "the root is not a movie clip";
    const auto theirs = loaded->currentLabels();
    // Names, frames and order must all match, because jumps send both timelines to the same label.
    // A label at frame 100 in one and 101 in the other would leave them a frame apart after the
    // jump.
    bool same = labels.size() == theirs.size() && loaded->totalFrames() == frames;
    for (size_t i = 0; same && i < labels.size(); ++i)
        same = labels[i].name == theirs[i].name && labels[i].frame == theirs[i].frame;
    return same ? "" : "its labels or frames differ from the mission's";
}

// Gives null both for a missing button and for a button without a button_symbol clip;
// presentButton tells the two apart in its message.
MovieClip* iconOf(MovieClip* button) {
    return button ? dynamic_cast<MovieClip*>(button->getChildByName("button_symbol")) : nullptr;
}

}  // namespace

Holder::holder_spec_mission_infiltration_395() {
    registerScript();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Holder::onRemoved);
}

// Frame numbers are written one-based and addFrameScript takes a zero-based index, hence the "- 1"
// throughout.
void Holder::registerScript() {
    addFrameScript(0, &Holder::frame1);
    for (const ScriptSection* section : infiltrationScript()) {
        // The ids are copied into the lambda, and only the second may be null.
        for (const SoundCue& cue : section->cues)
            addFrameScript(cue.frame - 1, [this, ids = cue.ids] {
                playSound(ids[0]);
                if (ids[1]) playSound(ids[1]);
            });
        // The prompt is captured by reference, which works because the sections are static objects
        // that outlive this holder.
        for (const Prompt& prompt : section->prompts)
            addFrameScript(prompt.frame - 1, [this, &prompt] { promptFrame(prompt); });
        for (const Jump& jump : section->jumps)
            addFrameScript(jump.frame - 1, [this, label = jump.label] { jumpBoth(label); });
    }
    // Stops the holder alone. On the frames after a failure, failMission has already stopped the
    // movie.
    auto stopHere = [this] { stop(); };
    // The paired stops cover the 500 ms before the fail screen appears: after failing at 5734 the
    // holder plays on for at most 32 frames and halts at 5766 instead of entering the next branch.
    addFrameScript(4408 - 1, &Holder::updateCheckpoint, 5895 - 1, &Holder::updateCheckpoint,
                   4638 - 1, &Holder::quickTimeA, 4750 - 1, &Holder::deadlineA,
                   6297 - 1, &Holder::quickTimeB, 6356 - 1, &Holder::deadlineB,
                   6465 - 1, &Holder::quickTimeC, 6563 - 1, &Holder::deadlineC,
                   // Failures that play on to the stop-only frame after them.
                   5734 - 1, &Holder::failMission, 7409 - 1, &Holder::failMission, 8906 - 1, &Holder::failMission,
                   5766 - 1, stopHere, 7438 - 1, stopHere, 8936 - 1, stopHere, 9740 - 1, stopHere,
                   5894 - 1, [this] { stop(); failMission(); },
                   7250 - 1, [this] { failMission(); stop(); },
                   9594 - 1, [this] { failMission(); stop(); },
                   9714 - 1, &Holder::missionSucceeded, 9741 - 1, &Holder::failScreenFrame,
                   9742 - 1, &Holder::endFrame);
}

// ---- start and the movie ----

void Holder::readMovieAhead() {
    // With a movie already kept on the root there is nothing to read ahead.
    if (MainTimeline::root().infiltration_mission_loaded) return;
    platform::Loader::prefetch(platform::URLRequest(kMoviePath));
}

void Holder::frame1() {
    MainTimeline& root = MainTimeline::root();
    tempTargetsKilled = 0;
    tempWitnessesKilled = 0;
    tempShotsHit = 0;
    tempShotsFired = 0;
    _urlRequest = std::make_unique<platform::URLRequest>(kMoviePath);
    _loader = std::make_shared<platform::Loader>();
    _lc = platform::Loader::Context{};
    // Null until some visit has loaded the movie; onComplete then fills both this field and the
    // root's.
    movie = root.infiltration_movie;
    // Both listeners are attached before the load starts, so neither outcome can be missed.
    _loader->contentLoaderInfo().addEventListener(Event::COMPLETE, this, &Holder::onComplete);
    _loader->contentLoaderInfo().addEventListener(platform::IOErrorEvent::IO_ERROR, this, &Holder::onLoadError);
    loadInfiltrationSwf();
    // A missing anim_holder makes the call above leave the mission; once onRemoved has set left_,
    // the music must not start.
    if (left_) return;
    // Until a prompt or timed tap assigns its own action, a button simply resumes the holder.
    go1 = [this] { play(); };
    go2 = [this] { play(); };
    createSoundObject("InfiltrationMusic.mp3", "InfiltrationMusic");
    // The effect name gains a "Sound" suffix as its id, so "FSVent2" is what the cue id
    // "FSVent2Sound" refers to.
    for (const std::string& name : infiltrationEffectNames()) createSoundObject(name + ".mp3", name + "Sound");
    playMusic("InfiltrationMusic", 5);
}

void Holder::loadInfiltrationSwf() {
    // On a first visit the movie is attached later by onComplete, while the holder goes on
    // playing. On later visits the kept clip is attached at once and rewound, since it stands
    // wherever the last visit left it.
    if (!MainTimeline::root().infiltration_mission_loaded) {
        loadPending_ = true;
        _loader->load(*_urlRequest, _lc);
        return;
    }
    if (!anim_holder) return leaveMission("infiltration frame 1: instance anim_holder is missing");
    withMovie([this](MovieClip& m) {
        anim_holder->addChild(movie);
        m.gotoAndPlay(1);
    });
}

void Holder::onComplete(Event&) {
    MainTimeline& root = MainTimeline::root();
    // Cleared before any exit from this method, so that a removal it causes does not treat the
    // load as still running.
    loadPending_ = false;
    auto loaded = std::dynamic_pointer_cast<MovieClip>(_loader->content());
    const std::string path = _urlRequest ? _urlRequest->url : kMoviePath;
    const std::string why = whyNotTheMission(loaded, currentLabels(), totalFrames());
    if (!why.empty()) return leaveMission("infiltration movie " + path + ": " + why);
    movie = loaded;
    // Stored before the stage check, so a movie that arrives too late for this holder still serves
    // the next visit.
    root.infiltration_movie = movie;
    root.infiltration_mission_loaded = true;
    if (left_ || !stage()) return;
    if (!anim_holder) return leaveMission("infiltration: instance anim_holder is missing");
    anim_holder->addChild(movie);
    // A load that completes after frame 1 joins the holder where it is.
    if (currentFrameInTimeline() > 1) {
        // A holder waiting at prompt 168 gets the movie stopped on 168; one playing through 120
        // gets it playing from 120.
        if (isPlaying())
            movie->gotoAndPlay(currentFrameInTimeline());
        else
            movie->gotoAndStop(currentFrameInTimeline());
    }
}

void Holder::onLoadError(Event& event) {
    loadPending_ = false;
    // The listener receives a plain Event, so the text is used only if the cast succeeds;
    // otherwise the path is reported.
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    leaveMission("infiltration movie failed to load: " + (error ? error->text : std::string(kMoviePath)));
}

void Holder::stopMovie() {
    withMovie([](MovieClip& m) { m.stop(); });
}

void Holder::playMovie() {
    withMovie([](MovieClip& m) { m.play(); });
}

void Holder::createSoundObject(const std::string& fileName, const std::string& soundID, const std::string& dir) {
    MainTimeline::root().createSoundObject(fileName, soundID, dir);
}

void Holder::playSound(const std::string& soundID) { MainTimeline::root().playSound(soundID); }

void Holder::playMusic(const std::string& soundID, int loops) { MainTimeline::root().playMusic(soundID, loops); }

void Holder::jumpBoth(const std::string& label) {
    gotoAndPlay(label);
    withMovie([&label](MovieClip& m) { m.gotoAndPlay(label); });
}

// ---- prompts and quick-time taps ----

void Holder::go1_click(Event&) {
    playSound("generalButtonTap");
    // The action is copied before the call because it may reach a frame that assigns go1 again,
    // which would destroy the function while it runs.
    if (auto action = go1) action();
}

void Holder::go2_click(Event&) {
    playSound("generalButtonTap");
    if (auto action = go2) action();
}

void Holder::go1_touch(Event& event) { go1_click(event); }

void Holder::go2_touch(Event& event) { go2_click(event); }

// On failure this has already begun leaving the mission, so callers must return at once on false.
// For a button without its symbol at 4638 the message names "btn1.button_symbol"; for a null
// button it names just "btn1".
bool Holder::presentButton(MovieClip* button, const char* name, const char* icon, int frame) {
    MovieClip* symbol = iconOf(button);
    if (!symbol) {
        leaveMission("infiltration frame " + std::to_string(frame) + ": instance " + name +
                     (button ? ".button_symbol" : "") + " is missing");
        return false;
    }
    button->setVisible(true);
    symbol->gotoAndStop(icon);
    return true;
}

void Holder::promptFrame(const Prompt& prompt) {
    stop();
    stopMovie();
    // Saved before the buttons are live, so the checkpoint holds the tallies from before this
    // prompt's choice.
    if (prompt.checkpoint) updateCheckpoint();
    if (!presentButton(btn1.get(), "btn1", prompt.button1.icon, prompt.frame)) return;
    btn1->addEventListener(MouseEvent::CLICK, this, &Holder::go1_click);
    if (prompt.button2) {
        if (!presentButton(btn2.get(), "btn2", prompt.button2->icon, prompt.frame)) return;
        btn2->addEventListener(MouseEvent::CLICK, this, &Holder::go2_click);
    }
    go1 = [this, &prompt] { choose(prompt, prompt.button1, btn1.get()); };
    if (prompt.button2) go2 = [this, &prompt] { choose(prompt, *prompt.button2, btn2.get()); };
}

void Holder::removeClicks() {
    if (btn1) btn1->removeEventListener(MouseEvent::CLICK, this, &Holder::go1_click);
    if (btn2) btn2->removeEventListener(MouseEvent::CLICK, this, &Holder::go2_click);
}

void Holder::choose(const Prompt& prompt, const Choice& choice, MovieClip* button) {
    // Either choice settles the prompt, so both buttons lose their click; a second tap would
    // otherwise count and jump again.
    removeClicks();
    (void)prompt;
    if (choice.hidesButton && button) button->setVisible(false);
    // No label means the scene simply continues from the prompt frame, and both timelines were
    // stopped there, so both need restarting.
    if (!choice.label) {
        play();
        playMovie();
    } else {
        jumpBoth(choice.label);
    }
    if (choice.targets) addTargetKilled(choice.targets);
    if (choice.witnesses) addWitnessesKilled(choice.witnesses);
    if (choice.shotsFired) addShotsFired(choice.shotsFired);
    if (choice.shotsHit) addShotsHit(choice.shotsHit);
}

// Reacts to the press itself, whereas a click also waits for the release, which would cost time
// inside a timed window.
void Holder::addPress(MovieClip* button, int which) {
    const bool desktop = MainTimeline::root().platform == kDesktopPlatform;
    if (desktop)
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, which == 1 ? &Holder::go1_click : &Holder::go2_click);
    else
        button->addEventListener(TouchEvent::TOUCH_BEGIN, this, which == 1 ? &Holder::go1_touch : &Holder::go2_touch);
}

void Holder::removePress(MovieClip* button, int which) {
    if (!button) return;
    // Must select the same event type and handler as addPress, or the listener stays attached.
    const bool desktop = MainTimeline::root().platform == kDesktopPlatform;
    if (desktop)
        button->removeEventListener(MouseEvent::MOUSE_DOWN, this, which == 1 ? &Holder::go1_click : &Holder::go2_click);
    else
        button->removeEventListener(TouchEvent::TOUCH_BEGIN, this,
                                    which == 1 ? &Holder::go1_touch : &Holder::go2_touch);
}

bool Holder::wireQuickTime(int frame) {
    // Both buttons are checked before either gets a listener, so a failure leaves no press handler
    // behind.
    if (!presentButton(btn1.get(), "btn1", "icon_shoot", frame)) return false;
    if (!presentButton(btn2.get(), "btn2", "icon_shoot", frame)) return false;
    addPress(btn1.get(), 1);
    addPress(btn2.get(), 2);
    return true;
}

// Playback continues during this window, from 4638 to 4750, which is 112 frames. Visibility
// doubles as the record of hits: wireQuickTime shows both buttons, each tap hides its own, and
// whichever tap comes second finds both hidden and jumps.
void Holder::quickTimeA() {
    if (!wireQuickTime(4638)) return;
    go1 = [this] {
        removeListener1_4638();
        if (btn1) btn1->setVisible(false);
        if (btn1 && btn2 && !btn1->visible() && !btn2->visible()) jumpBoth("shoot_guard");
    };
    go2 = [this] {
        removeListener2_4638();
        if (btn2) btn2->setVisible(false);
        if (btn1 && btn2 && !btn1->visible() && !btn2->visible()) jumpBoth("shoot_guard");
    };
}

// No flag is tested here: reaching this frame fails the window even after one of the two taps, so
// success depends on having jumped away.
void Holder::deadlineA() {
    removeListener1_4638();
    removeListener2_4638();
    jumpBoth("radiv_shot");
}

void Holder::quickTimeB() {
    // True means the shot is still missing; the single click clears it, and deadlineB reads it 59
    // frames later.
    shoot_radiv_elevator = true;
    if (!presentButton(btn1.get(), "btn1", "icon_shoot", 6297)) return;
    btn1->addEventListener(MouseEvent::CLICK, this, &Holder::go1_click);
    go1 = [this] {
        if (btn1) {
            btn1->removeEventListener(MouseEvent::CLICK, this, &Holder::go1_click);
            btn1->setVisible(false);
        }
        shoot_radiv_elevator = false;
    };
}

void Holder::deadlineB() {
    if (btn1) btn1->removeEventListener(MouseEvent::CLICK, this, &Holder::go1_click);
    if (shoot_radiv_elevator) jumpBoth("radiv_shot_elevator");
}

void Holder::quickTimeC() {
    // Cleared only when both buttons are hidden. Unlike quickTimeA, success does not jump;
    // playback runs on to deadlineC, so one tap out of two still fails there.
    shoot_radiv = true;
    if (!wireQuickTime(6465)) return;
    go1 = [this] {
        removeListener1_6465();
        if (btn1) btn1->setVisible(false);
        if (btn1 && btn2 && !btn1->visible() && !btn2->visible()) shoot_radiv = false;
    };
    go2 = [this] {
        removeListener2_6465();
        if (btn2) btn2->setVisible(false);
        if (btn1 && btn2 && !btn1->visible() && !btn2->visible()) shoot_radiv = false;
    };
}

void Holder::deadlineC() {
    removeListener1_6465();
    removeListener2_6465();
    if (shoot_radiv) jumpBoth("radiv_shot_topFloor");
    // Plays on both outcomes, after the failure jump if there is one.
    playSound("SloStep2Sound");
}

// ---- checkpoints, failure, retry and result ----

void Holder::updateCheckpoint() {
    // Stores the label rather than the frame, so a retry restarts at the label's own frame, which
    // can lie before the frame that saved it.
    infiltration_checkpoint = currentLabel();
    checkpointTargetsKilled = tempTargetsKilled;
    checkpointWitnessesKilled = tempWitnessesKilled;
    checkpointShotsFired = tempShotsFired;
    checkpointShotsHit = tempShotsHit;
    MainTimeline::root().log("infiltration checkpoint: " + infiltration_checkpoint.value_or("(none)"));
}

void Holder::startCleanUpTimeout(void (Holder::*then)()) {
    // Drops an earlier timer so that only one screen change is pending; the new id is kept for
    // onRemoved to cancel.
    platform::clearTimeout(specMissionCleanUp);
    specMissionCleanUp = platform::setTimeout(this, then, 500);
}

void Holder::failMission() {
    // Only the movie stops here. The holder may play on until a stop frame, and a missing fade
    // clip does not prevent the fail screen.
    stopMovie();
    if (fadeout_mc)
        fadeout_mc->play();
    else
        platform::Log::warning("infiltration frame " + std::to_string(currentFrameInTimeline()) +
                               ": instance fadeout_mc is missing; failing without the fade");
    startCleanUpTimeout(&Holder::gotoFailScreen);
}

void Holder::missionSucceeded() {
    if (fadeout_mc)
        fadeout_mc->play();
    else
        platform::Log::warning("infiltration frame 9714: instance fadeout_mc is missing; ending without the fade");
    startCleanUpTimeout(&Holder::gotoSuccessScreen);
}

void Holder::gotoFailScreen() {
    // The timer may fire when the holder is no longer on the stage, and then the playhead must
    // stay put.
    if (left_ || !stage()) return;
    gotoAndStop("fail_infiltration");
}

void Holder::gotoSuccessScreen() {
    if (left_ || !stage()) return;
    gotoAndPlay("success_infiltration");
}

void Holder::failScreenFrame() {
    stop();
    // Both buttons are checked before either is wired, so the screen never offers just one working
    // exit.
    if (!replay_btn) return leaveMission("infiltration frame 9741: instance replay_btn is missing");
    if (!goHome_btn) return leaveMission("infiltration frame 9741: instance goHome_btn is missing");
    replay_btn->addEventListener(MouseEvent::CLICK, this, &Holder::retry);
    goHome_btn->addEventListener(MouseEvent::CLICK, this, &Holder::goHome_from_specMission);
}

void Holder::cleanUpSpecMissionFailScreen() {
    if (replay_btn) replay_btn->removeEventListener(MouseEvent::CLICK, this, &Holder::retry);
    if (goHome_btn) goHome_btn->removeEventListener(MouseEvent::CLICK, this, &Holder::goHome_from_specMission);
}

void Holder::retry(Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("retry_infiltration");
    playSound("generalButtonTap");
    // Checked before the energy test, so a retry with nowhere to go costs nothing.
    if (!infiltration_checkpoint) {
        platform::Log::warning("infiltration retry refused: no checkpoint stored");
        return;
    }
    if (root.energy.toNumber() >= 1) {
        root.energy = platform::Value(root.energy.toNumber() - 1);
        cleanUpSpecMissionFailScreen();
        // Discards what was counted since the checkpoint: with two witnesses saved and four at the
        // failure, the retry starts from two.
        tempTargetsKilled = checkpointTargetsKilled;
        tempWitnessesKilled = checkpointWitnessesKilled;
        tempShotsFired = checkpointShotsFired;
        tempShotsHit = checkpointShotsHit;
        // A local copy stays valid if the landing frame stores a new checkpoint while the jump is
        // under way.
        const std::string label = *infiltration_checkpoint;
        withMovie([&label](MovieClip& m) { m.gotoAndPlay(label); });
        gotoAndPlay(label);
    } else {
        root.genericPopup("noEnergyMessage", 0);
    }
}

void Holder::goHome_from_specMission(Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goHome_from_specMission");
    playSound("generalButtonTap");
    // Energy is not given back on this route, unlike in leaveMission.
    cleanUpSpecMissionFailScreen();
    root.stopAllSounds();
    root.gotoAndPlay(1, "Game");
}

void Holder::stats_calc_infiltration() {
    MainTimeline& root = MainTimeline::root();
    // Adds to the running totals, so it must run once per completed mission; failed runs never
    // reach it.
    root.targetsKilled += tempTargetsKilled;
    root.shotsFired += tempShotsFired;
    root.shotsHit += tempShotsHit;
    root.witnessesKilled += tempWitnessesKilled;
}

void Holder::endFrame() {
    MainTimeline& root = MainTimeline::root();
    stop();
    // Done before the result is handed over, so the root's totals already include this mission by
    // then.
    stats_calc_infiltration();
    root.stopAllSounds();
    root.handOverResult(std::string("success"));
}

void Holder::leaveMission(const std::string& why) {
    MainTimeline& root = MainTimeline::root();
    // The game's own log keeps the line only in developer mode; a mission
    // that cannot go on is worth a line in every build.
    platform::Log::warning(why);
    root.log(why);
    // After removal, or off the stage, the reason is logged but the player is not moved and no
    // energy is refunded.
    if (left_ || !stage()) return;
    root.stopAllSounds();
    // Several failures can end up here, and the flag limits the refund to one per holder.
    if (!energyReturned_) {
        energyReturned_ = true;
        root.energy = platform::Value(root.energy.toNumber() + root.missionEnergy);
        root.saveGame();
    }
    root.gotoAndPlay(1, "Game");
}

void Holder::onRemoved(Event& event) {
    // An event aimed at another object must not tear the mission down.
    if (event.target() != this) return;
    left_ = true;
    platform::clearTimeout(specMissionCleanUp);
    removeClicks();
    removePress(btn1.get(), 1);
    removePress(btn2.get(), 2);
    cleanUpSpecMissionFailScreen();
    keepPendingLoad();
    stopMovie();
    // The root still owns this clip for the next visit, so it must not stay attached to a holder
    // that has gone.
    if (movie && movie->parent()) movie->parent()->removeChild(movie.get());
}

void Holder::keepPendingLoad() {
    if (!_loader) return;
    platform::EventDispatcher& info = _loader->contentLoaderInfo();
    // These two listeners point at this holder, which may be destroyed before the load ends.
    info.removeEventListener(Event::COMPLETE, this, &Holder::onComplete);
    info.removeEventListener(platform::IOErrorEvent::IO_ERROR, this, &Holder::onLoadError);
    if (!loadPending_) return;
    loadPending_ = false;
    // The movie is still worth keeping for the next entry; nothing is shown.
    std::weak_ptr<platform::Loader> weak = _loader;
    // Captures copies and a weak pointer instead of this. A strong pointer held by the loader's
    // own listener would form a cycle and keep the loader alive for good.
    info.addEventListener(Event::COMPLETE, platform::Listener([weak, labels = currentLabels(), frames = totalFrames(),
                                                               path = std::string(kMoviePath)](Event&) {
        auto loader = weak.lock();
        if (!loader) return;
        auto loaded = std::dynamic_pointer_cast<MovieClip>(loader->content());
        const std::string why = whyNotTheMission(loaded, labels, frames);
        if (!why.empty()) return platform::Log::warning("infiltration movie " + path + ": " + why);
        MainTimeline& root = MainTimeline::root();
        root.infiltration_movie = loaded;
        root.infiltration_mission_loaded = true;
    }));
    // Keeps the loader alive once the holder's own reference is gone; without it, the weak pointer
    // could expire before completion.
    MainTimeline::root().infiltration_pendingLoad = _loader;
}

}  // namespace longshot

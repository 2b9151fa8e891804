#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"
#include "platform/net/Loader.h"
#include "platform/net/URLRequest.h"

namespace longshot {

struct Choice;
struct Prompt;

// The infiltration special mission: a 9,742-frame cinematic on main frame 49
// that drives the separately loaded animation movie in lock-step (same labels
// at the same frames), stops at choice prompts, runs three quick-time taps,
// keeps checkpoints, fails into a fail screen with a retry, and on success
// hands its counters to the game and moves to "Results".
//
// Every movie operation goes through one guard and does nothing while no
// movie is present. A failed load or a missing button leaves the mission for
// the hub with the entry energy given back.
class holder_spec_mission_infiltration_395 : public platform::MovieClip {
public:
    // Where the movie is read from (inside the game's asset folder).
    static constexpr const char* kMoviePath = "assets/LG4_Infiltration_mission_onlyAnim.json";

    holder_spec_mission_infiltration_395();

    platform::NamedChild<platform::MovieClip> anim_holder{this, "anim_holder"};
    platform::NamedChild<platform::MovieClip> btn1{this, "btn1"};
    platform::NamedChild<platform::MovieClip> btn2{this, "btn2"};
    platform::NamedChild<platform::MovieClip> fadeout_mc{this, "fadeout_mc"};
    platform::NamedChild<platform::DisplayObject> goHome_btn{this, "goHome_btn"};
    platform::NamedChild<platform::DisplayObject> replay_btn{this, "replay_btn"};
    platform::NamedChild<platform::MovieClip> vcam_infiltration{this, "vcam_infiltration"};

    unsigned specMissionCleanUp = 0;
    std::optional<std::string> infiltration_checkpoint;
    int tempTargetsKilled = 0;
    int tempWitnessesKilled = 0;
    int tempShotsFired = 0;
    int tempShotsHit = 0;
    // The counters as they were at the last checkpoint; a retry restores them.
    int checkpointTargetsKilled = 0;
    int checkpointWitnessesKilled = 0;
    int checkpointShotsFired = 0;
    int checkpointShotsHit = 0;
    std::unique_ptr<platform::URLRequest> _urlRequest;
    std::shared_ptr<platform::Loader> _loader;
    platform::Loader::Context _lc;
    std::shared_ptr<platform::MovieClip> movie;
    std::function<void()> go1;
    std::function<void()> go2;
    bool shoot_radiv_elevator = false;
    bool shoot_radiv = false;

    // Start and the movie.
    // Reads the movie on a worker thread behind the loading screen (main
    // frame 48), so frame 1's load finds it read; nothing when the game
    // holds it already.
    static void readMovieAhead();
    void frame1();
    void loadInfiltrationSwf();
    void onComplete(platform::Event& event);
    void onLoadError(platform::Event& event);
    void stopMovie();
    void playMovie();
    void createSoundObject(const std::string& fileName, const std::string& soundID,
                           const std::string& dir = "specMission_inf");
    void playSound(const std::string& soundID);
    void playMusic(const std::string& soundID, int loops);

    // Prompts and quick-time taps.
    void go1_click(platform::Event& event);
    void go2_click(platform::Event& event);
    void go1_touch(platform::Event& event);
    void go2_touch(platform::Event& event);
    void addTargetKilled(int n = 1) { tempTargetsKilled += n; }
    void addWitnessesKilled(int n = 1) { tempWitnessesKilled += n; }
    void addShotsFired(int n = 1) { tempShotsFired += n; }
    void addShotsHit(int n = 1) { tempShotsHit += n; }
    void removeListener1_4638() { removePress(btn1.get(), 1); }
    void removeListener2_4638() { removePress(btn2.get(), 2); }
    void removeListener1_6465() { removePress(btn1.get(), 1); }
    void removeListener2_6465() { removePress(btn2.get(), 2); }
    void quickTimeA();
    void deadlineA();
    void quickTimeB();
    void deadlineB();
    void quickTimeC();
    void deadlineC();

    // Checkpoints, failure, retry and result.
    void updateCheckpoint();
    void failMission();
    void missionSucceeded();
    void gotoFailScreen();
    void gotoSuccessScreen();
    void failScreenFrame();
    void endFrame();
    void retry(platform::Event& event);
    void goHome_from_specMission(platform::Event& event);
    void cleanUpSpecMissionFailScreen();
    void stats_calc_infiltration();

    // The way out when the mission cannot go on (failed load, missing
    // instance): logs `why`, gives the entry energy back once, goes home.
    void leaveMission(const std::string& why);

private:
    void registerScript();
    void promptFrame(const Prompt& prompt);
    void choose(const Prompt& prompt, const Choice& choice, platform::MovieClip* button);
    // Both timelines to a label and play: the holder first, then the movie.
    void jumpBoth(const std::string& label);
    // Wires a two-button quick-time's press listeners and icons.
    bool wireQuickTime(int frame);
    // Shows a button and sets its icon; false (after leaving) when missing.
    bool presentButton(platform::MovieClip* button, const char* name, const char* icon, int frame);
    void addPress(platform::MovieClip* button, int which);
    void removePress(platform::MovieClip* button, int which);
    void removeClicks();
    void startCleanUpTimeout(void (holder_spec_mission_infiltration_395::*then)());
    void onRemoved(platform::Event& event);
    // The guard of every movie operation.
    template <class F>
    void withMovie(F&& operation) {
        if (movie) operation(*movie);
    }
    // Hands a load still running to the game state when the holder leaves.
    void keepPendingLoad();
    bool left_ = false;
    bool energyReturned_ = false;
    bool loadPending_ = false;
};

}  // namespace longshot

#pragma once

#include <stdexcept>
#include <string>

#include "core/MainTimeline.h"
#include "infiltration/holder_spec_mission_infiltration_395.h"
#include "platform/net/Loader.h"
#include "support/GameTestPlayer.h"

namespace testing_support {

// The infiltration mission in the headless player: the hub, the special
// mission's entry, and helpers that play the holder to a frame and tap.
struct InfiltrationRig {
    using Holder = longshot::holder_spec_mission_infiltration_395;

    GameTestPlayer game;

    explicit InfiltrationRig(GameTestPlayer::Options options = {}) : game(std::move(options)) { game.runToHub(); }

    longshot::MainTimeline& main() { return game.main(); }
    Holder* holderOrNull() { return dynamic_cast<Holder*>(game.find("root.infiltration_holder")); }
    Holder& holder() {
        Holder* h = holderOrNull();
        if (!h) throw std::runtime_error("no infiltration holder on the stage");
        return *h;
    }
    platform::MovieClip* movie() { return holderOrNull() ? holder().movie.get() : nullptr; }

    // From the hub through the title card to main frame 49 and the holder's frame 1.
    void enter() {
        game.startSpecialMission();
        game.advanceMs(1000);
        for (int i = 0; i < 5 && !holderOrNull(); ++i) game.advanceFrames(1);
        if (!holderOrNull()) throw std::runtime_error("the mission did not start");
    }

    // Plays until the holder shows `frame` (at most `limit` frames).
    void playTo(int frame, int limit = 12000) {
        for (int i = 0; i < limit; ++i) {
            if (holder().currentFrameInTimeline() == frame) return;
            game.advanceFrames(1);
        }
        throw std::runtime_error("the holder never reached frame " + std::to_string(frame));
    }

    void tapButton(const char* name) { game.tap(std::string("root.infiltration_holder.") + name); }

    // At a prompt frame: plays to it and taps the button.
    void choose(int promptFrame, const char* button) {
        playTo(promptFrame);
        tapButton(button);
    }

    int counters(int which) {
        switch (which) {
        case 0: return holder().tempTargetsKilled;
        case 1: return holder().tempWitnessesKilled;
        case 2: return holder().tempShotsFired;
        default: return holder().tempShotsHit;
        }
    }
};

}  // namespace testing_support

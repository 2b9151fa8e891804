#pragma once

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"

namespace cutscene_tests {

// One story film: its frame label and the story progress at which it is due.
struct FilmCase {
    const char* label;
    int progress;
};

inline void PrintTo(const FilmCase& c, std::ostream* os) { *os << c.label; }

inline const std::vector<FilmCase>& storyFilms() {
    static const std::vector<FilmCase> films = {{"cutscene_intro", 0}, {"cutscene_2", 20}, {"cutscene_3", 30}};
    return films;
}

// A parameterised test's name for a film: "intro", "2", "3".
inline std::string filmTestName(const FilmCase& film) { return std::string(film.label).substr(9); }

// From the hub, the jump to the cutscene due at story progress `progress`
// (0 the intro, 20 the second, 30 the third), only that one unplayed, as the
// hub entry makes it; one frame played after it.
inline void playDueCutscene(testing_support::GameTestPlayer& p, int progress) {
    longshot::MainTimeline& m = p.main();
    const int due = progress == 0 ? 0 : progress / 10 - 1;
    for (int i = 0; i < 3; ++i) m.cutscenes_mainStory.at(i).set("alreadyPlayed", i != due);
    m.dprogressArray.set(0, progress);
    m.dprogressArray.set(1, 0);
    m.checkAndPlayCutscenes();
    p.advanceFrames(1);
}

// A game on the hub that has just jumped to the film due at `progress`.
inline std::unique_ptr<testing_support::GameTestPlayer> gameOnFilm(int progress) {
    auto p = std::make_unique<testing_support::GameTestPlayer>();
    p->runToHub();
    playDueCutscene(*p, progress);
    return p;
}

// The frames of the film due at `progress` worth looking at: the first and
// the last of each stretch over which the film keeps the same children of
// its own (a cut, a fade, a prop coming or going ends a stretch), and every
// `every`-th, up to the frame before the last (whose end action leaves the film).
inline std::set<int> filmFramesToLook(int progress, int every) {
    const auto childrenOf = [](const platform::MovieClip& film) {
        std::vector<const platform::DisplayObject*> out;
        for (int i = 0; i < film.numChildren(); ++i) out.push_back(film.getChildAt(i));
        return out;
    };
    auto p = gameOnFilm(progress);
    platform::MovieClip& film = *p->main().cutscene;
    const int last = film.totalFrames() - 1;
    std::set<int> frames{film.currentFrame()};
    std::vector<const platform::DisplayObject*> before = childrenOf(film);
    while (film.currentFrame() < last) {
        p->advanceFrames(1);
        const int frame = film.currentFrame();
        std::vector<const platform::DisplayObject*> now = childrenOf(film);
        if (now != before) {
            frames.insert(frame - 1);
            frames.insert(frame);
        }
        if (frame % every == 0) frames.insert(frame);
        before = std::move(now);
    }
    frames.insert(last);
    return frames;
}

}  // namespace cutscene_tests

// Every story film is drawn to the edges of the stage: at the first and the
// last frame of every stretch between two changes of the film's own children
// (a cut, a fade, a prop coming or going) and every tenth of its frames, the
// film drawn over a backdrop of the test's own, in two colours in turn, shows
// no pixel that changes with the backdrop: no band of empty stage at an edge
// where a camera looks past its set, no hole between the pieces of a set.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "shell/CutsceneSupport.h"
#include "support/EmptyStageProbe.h"
#include "support/GameTestPlayer.h"
#include "support/Screenshot.h"

namespace cutscene_tests {
namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

// A quarter of the stage: a gap of a few pixels still shows.
constexpr double kScale = 0.25;
constexpr int kWidth = int(platform::Stage::kWidth * kScale);
constexpr int kHeight = int(platform::Stage::kHeight * kScale);
// Every this many frames a picture is taken besides those at the changes.
constexpr int kEvery = 10;
// The share of a picture allowed to show the empty stage: anti-aliased edges.
constexpr double kShare = 0.002;

struct FilmCase {
    const char* label;
    int progress;  // the story progress at which the film is due
};

void PrintTo(const FilmCase& c, std::ostream* os) { *os << c.label; }

// A game on the hub that has just jumped to the film due at `progress`.
std::unique_ptr<GameTestPlayer> gameOnFilm(int progress) {
    auto p = std::make_unique<GameTestPlayer>();
    p->runToHub();
    playDueCutscene(*p, progress);
    return p;
}

// The film clip's own children, in drawing order.
std::vector<const platform::DisplayObject*> childrenOf(const platform::MovieClip& film) {
    std::vector<const platform::DisplayObject*> out;
    for (int i = 0; i < film.numChildren(); ++i) out.push_back(film.getChildAt(i));
    return out;
}

// The frames to look at: the first and the last of each stretch over which
// the film keeps the same children, and every kEvery-th, up to the frame
// before the last (whose end action leaves the film).
std::set<int> framesToLook(int progress) {
    auto p = gameOnFilm(progress);
    platform::MovieClip& film = *p->main().cutscene;
    const int last = film.totalFrames() - 1;
    std::set<int> frames;
    std::vector<const platform::DisplayObject*> before = childrenOf(film);
    frames.insert(film.currentFrame());
    while (film.currentFrame() < last) {
        p->advanceFrames(1);
        const int frame = film.currentFrame();
        std::vector<const platform::DisplayObject*> now = childrenOf(film);
        if (now != before) {
            frames.insert(frame - 1);
            frames.insert(frame);
        }
        if (frame % kEvery == 0) frames.insert(frame);
        before = std::move(now);
    }
    frames.insert(last);
    return frames;
}

class CutsceneCoverage : public testing::TestWithParam<FilmCase> {};

TEST_P(CutsceneCoverage, EveryLookedAtFrameIsDrawnToTheEdges) {
    const std::set<int> frames = framesToLook(GetParam().progress);
    auto p = gameOnFilm(GetParam().progress);
    MainTimeline& main = p->main();
    ASSERT_EQ(main.currentFrameLabel().value_or(""), GetParam().label);
    platform::MovieClip& film = *main.cutscene;
    for (const auto& child : main.children())
        if (child->name() != "cutscene") child->setVisible(false);
    testing_support::EmptyStageProbe probe(p->stage(), main, kWidth, kHeight);
    main.setScaleX(kScale);
    main.setScaleY(kScale);
    const std::string folder = testing_support::screenshotFolder();

    std::ostringstream gaps;
    int failing = 0;
    for (const int frame : frames) {
        while (film.currentFrame() < frame) p->advanceFrames(1);
        ASSERT_EQ(film.currentFrame(), frame);
        const double share = testing_support::emptyShare(probe.emptyPixels(), kWidth, kHeight);
        if (share <= kShare) continue;
        if (++failing <= 12) gaps << "\n  frame " << frame << ": " << share * 100 << " % of the picture";
        if (!folder.empty()) {
            probe.paint(testing_support::EmptyStageProbe::kEmptyA);
            probe.renderer().writePng(folder + "/" + GetParam().label + "-gap-" + std::to_string(frame) + ".png");
        }
    }
    EXPECT_EQ(failing, 0) << failing << " of " << frames.size()
                          << " frames looked at show the empty stage:" << gaps.str();
}

INSTANTIATE_TEST_SUITE_P(StoryFilms, CutsceneCoverage,
                         testing::Values(FilmCase{"cutscene_intro", 0}, FilmCase{"cutscene_2", 20},
                                         FilmCase{"cutscene_3", 30}),
                         [](const testing::TestParamInfo<FilmCase>& film) {
                             return std::string(film.param.label).substr(9);
                         });

}  // namespace
}  // namespace cutscene_tests

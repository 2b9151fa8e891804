// Every story film is drawn to the edges of the stage: at the first and the
// last frame of every stretch between two changes of the film's own children
// (a cut, a fade, a prop coming or going) and every tenth of its frames, the
// film drawn over a backdrop of the test's own, in two colours in turn, shows
// no pixel that changes with the backdrop: no band of empty stage at an edge
// where a camera looks past its set, no hole between the pieces of a set.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "shell/CutsceneSupport.h"
#include "support/EmptyStageProbe.h"
#include "support/Screenshot.h"

namespace cutscene_tests {
namespace {

using longshot::MainTimeline;
// A quarter of the stage: a gap of a few pixels still shows.
constexpr double kScale = 0.25;
constexpr int kWidth = int(platform::Stage::kWidth * kScale);
constexpr int kHeight = int(platform::Stage::kHeight * kScale);
// Every this many frames a picture is taken besides those at the changes.
constexpr int kEvery = 10;
// The share of a picture allowed to show the empty stage: anti-aliased edges.
constexpr double kShare = 0.002;

class CutsceneCoverage : public testing::TestWithParam<FilmCase> {};

TEST_P(CutsceneCoverage, EveryLookedAtFrameIsDrawnToTheEdges) {
    const std::set<int> frames = filmFramesToLook(GetParam().progress, kEvery);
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

INSTANTIATE_TEST_SUITE_P(StoryFilms, CutsceneCoverage, testing::ValuesIn(storyFilms()),
                         [](const testing::TestParamInfo<FilmCase>& film) { return filmTestName(film.param); });

}  // namespace
}  // namespace cutscene_tests

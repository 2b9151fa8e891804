#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "shell/CutsceneSupport.h"
#include "support/Screenshot.h"

namespace longshot {
namespace {

// The story films as the player sees them, drawn by the game's renderer.
// With LONGSHOT_CUTSCENE_PNG=<folder> the pictures that did not move are
// written there.
constexpr int kStep = 5;         // frames between two pictures (a tenth of a second)
constexpr int kFirstFrame = 50;  // the film's first second may open from black
constexpr int kGrid = 2;          // every second pixel of every second row is compared
constexpr int kMovedPixels = 40;  // of those

// The stage as drawn now, sampled on a grid.
std::vector<uint32_t> picture(platform::Renderer& renderer, platform::Stage& stage) {
    renderer.render(stage);
    std::vector<uint32_t> pixels;
    pixels.reserve(std::size_t(1136 / kGrid) * (640 / kGrid));
    for (int y = 0; y < 640; y += kGrid)
        for (int x = 0; x < 1136; x += kGrid) pixels.push_back(renderer.pixel(x, y));
    return pixels;
}

// Pixels whose colour changed by more than a trace.
int moved(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF);
            if (d > 3 || d < -3) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// Text drawn anywhere in the film but in its subtitle holder: a caption
// that tells where we are has no place in a film that shows it.
void collectCaptions(const platform::DisplayObject& object, std::vector<std::string>& out) {
    if (object.name() == "subtitle_holder") return;
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        if (!field->text().empty()) out.push_back(object.name() + ": \"" + field->text() + "\"");
    }
    object.forEachOwnShape([&](const platform::ArtShape& s) {
        if (s.kind == platform::ArtShape::Kind::Text) out.push_back(object.name() + ": \"" + s.text + "\"");
    });
    if (const auto* container = object.asContainer())
        for (int i = 0; i < container->numChildren(); ++i) collectCaptions(*container->getChildAt(i), out);
}

class CutsceneMotion : public testing::TestWithParam<cutscene_tests::FilmCase> {};

TEST_P(CutsceneMotion, TheFilmMovesFromItsFirstSecondsToItsEndWithoutCaptions) {
    // Made before the movie starts: text measures with the renderer's fonts.
    platform::Renderer renderer;
    auto p = cutscene_tests::gameOnFilm(GetParam().progress);
    ASSERT_EQ(p->main().currentFrameLabel().value_or(""), GetParam().label);
    platform::MovieClip& film = *p->main().cutscene;
    const int last = film.totalFrames() - 1;  // the end action leaves on the last frame
    while (film.currentFrame() < kFirstFrame) p->advanceFrames(1);

    std::vector<uint32_t> before = picture(renderer, p->stage());
    std::vector<int> still;
    std::vector<std::string> captions;
    int steps = 0;
    const std::string folder = testing_support::pictureFolder("LONGSHOT_CUTSCENE_PNG");
    while (film.currentFrame() + kStep <= last) {
        p->advanceFrames(kStep);
        std::vector<uint32_t> now = picture(renderer, p->stage());
        ++steps;
        if (moved(before, now) < kMovedPixels) {
            still.push_back(film.currentFrame());
            if (!folder.empty())
                renderer.writePng(folder + "/" + GetParam().label + "-still-" +
                                  std::to_string(film.currentFrame()) + ".png");
        }
        collectCaptions(film, captions);
        before = std::move(now);
    }
    EXPECT_GT(steps, (last - kFirstFrame) / kStep - 2);
    std::string frames;
    for (int f : still) frames += " " + std::to_string(f);
    // Nearly every tenth of a second shows a change: at most one in fifty holds still.
    EXPECT_LE(int(still.size()), steps / 50) << "still at frames" << frames;
    EXPECT_TRUE(captions.empty()) << captions.front();
}

INSTANTIATE_TEST_SUITE_P(StoryFilms, CutsceneMotion, testing::ValuesIn(cutscene_tests::storyFilms()),
                         [](const testing::TestParamInfo<cutscene_tests::FilmCase>& film) {
                             return cutscene_tests::filmTestName(film.param);
                         });

}  // namespace
}  // namespace longshot

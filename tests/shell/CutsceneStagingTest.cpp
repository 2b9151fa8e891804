// Where the story films put their things: a car stands on its two wheels
// wherever a film shows it, and the boy on the pier sits on its edge.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/library/SymbolDef.h"
#include "shell/CutsceneSupport.h"

namespace cutscene_tests {
namespace {

using platform::DisplayObject;
using platform::Point;

// Every drawn object under `root` (itself included) whose symbol `wanted` accepts.
std::vector<const DisplayObject*> drawnOf(const DisplayObject& root,
                                          const std::function<bool(const std::string&)>& wanted) {
    std::vector<const DisplayObject*> out;
    const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
        if (!object.visible()) return;
        if (object.symbol() && wanted(object.symbol()->name)) out.push_back(&object);
        if (const auto* container = object.asContainer())
            for (int i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i));
    };
    walk(root);
    return out;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class CutsceneStaging : public testing::TestWithParam<FilmCase> {};

// A car's body (its origin between the wheel centres, 70 units either
// side) has a wheel at each of them, in every frame that shows it.
TEST_P(CutsceneStaging, EveryCarStandsOnItsTwoWheels) {
    constexpr double kWheelBase = 70, kClose = 1.5;
    const std::set<int> frames = filmFramesToLook(GetParam().progress, 10);
    auto p = gameOnFilm(GetParam().progress);
    platform::MovieClip& film = *p->main().cutscene;
    std::ostringstream faults;
    int seen = 0, faulty = 0;
    for (const int frame : frames) {
        while (film.currentFrame() < frame) p->advanceFrames(1);
        const auto bodies =
            drawnOf(film, [](const std::string& s) { return s == "cin_car_tyler" || s == "cin_car_radiv"; });
        const auto wheels = drawnOf(film, [](const std::string& s) { return s == "cin_wheel"; });
        for (const DisplayObject* body : bodies) {
            ++seen;
            for (const double side : {-kWheelBase, kWheelBase}) {
                const Point hub = body->localToGlobal({side, 0});
                bool found = false;
                for (const DisplayObject* wheel : wheels)
                    found = found || distance(wheel->localToGlobal({0, 0}), hub) <= kClose;
                if (!found && ++faulty <= 10)
                    faults << "\n  frame " << frame << ": " << body->symbol()->name << " has no wheel at " << hub.x
                           << ", " << hub.y;
            }
        }
    }
    if (GetParam().progress == 20) {
        EXPECT_GT(seen, 0) << "the second film shows its cars";
    }
    EXPECT_EQ(faulty, 0) << faulty << " wheels missing:" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(StoryFilms, CutsceneStaging, testing::ValuesIn(storyFilms()),
                         [](const testing::TestParamInfo<FilmCase>& film) { return filmTestName(film.param); });

// The third film's boy sits on the edge of the pier, his legs hanging over
// it: while he sits, his hips lie on the near edge of the pier's planks,
// which run from the line people walk on (y 470 of the pier's set) down to
// y 488, where the beam under them begins.
TEST(CutsceneStagingThirdFilm, TheBoySitsOnThePiersEdge) {
    constexpr double kPlanksEdge = 488, kClose = 1.5;
    constexpr int kSatDown = 330, kStandsUp = 1050;
    auto p = gameOnFilm(30);
    platform::MovieClip& film = *p->main().cutscene;
    int looked = 0, off = 0;
    std::ostringstream faults;
    while (film.currentFrame() < kStandsUp) {
        p->advanceFrames(10);
        if (film.currentFrame() < kSatDown) continue;
        const auto hips = drawnOf(film, [](const std::string& s) { return s == "cin_kid2_thigh_n"; });
        const auto pier = drawnOf(film, [](const std::string& s) { return s.rfind("cin_pier_pier", 0) == 0; });
        ASSERT_EQ(hips.size(), 1u) << "frame " << film.currentFrame() << ": the boy";
        ASSERT_FALSE(pier.empty()) << "frame " << film.currentFrame() << ": the pier";
        // The hip joint is the thigh's own origin; its place in the pier's set.
        const Point onPier = pier.front()->globalToLocal(hips.front()->localToGlobal({0, 0}));
        ++looked;
        if (std::fabs(onPier.y - kPlanksEdge) > kClose && ++off <= 5)
            faults << "\n  frame " << film.currentFrame() << ": his hips at y " << onPier.y;
    }
    EXPECT_GT(looked, 60);
    EXPECT_EQ(off, 0) << off << " of " << looked << " frames show him sitting off the pier's edge:" << faults.str();
}

}  // namespace
}  // namespace cutscene_tests

// Every mission scene is drawn wherever the scope can look: staged, the
// camera panned to the centre and its eight limits at the widest and the
// narrowest zoom, the scope's round view shows the scene's art, not the empty
// stage behind it; every actor the scene registers stands in front of drawn
// art; and where the player aims at an actor's head, he sees that actor. The
// empty stage is a backdrop of the test's own under the scope view, drawn in
// two colours in turn: a pixel that changes with it shows what lies behind
// the scene. The scope's black, which no scene art uses, counts as empty
// too: a black square over the edge of a scene hides nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "mission/scope/VirtualCamera.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/display/Stage.h"
#include "platform/geom/ColorTransform.h"
#include "platform/value/ValueArray.h"
#include "scenes/MissionScenes.h"
#include "support/EmptyStageProbe.h"
#include "support/GameTestPlayer.h"
#include "support/Screenshot.h"

namespace scene_coverage_tests {

using longshot::MainTimeline;
using platform::DisplayObject;
using platform::MissionShortcuts;
using testing_support::GameTestPlayer;

// The pictures are drawn at a quarter of the stage: enough to see a gap a
// few scene pixels wide at the narrowest zoom, cheap enough for every scene.
constexpr double kScale = 0.25;
constexpr int kWidth = int(platform::Stage::kWidth * kScale);
constexpr int kHeight = int(platform::Stage::kHeight * kScale);
// The scope's round view: its centre on the stage and its radius.
constexpr double kViewX = 568, kViewY = 320, kViewRadius = 280;
// The zoom wheel's dragger at the top (widest view) and the bottom of its track.
constexpr double kWheelTop = -312, kWheelBottom = -152;
// The share of the round view (or of an actor's box) allowed to show the
// empty stage: anti-aliased edges, nothing more.
constexpr double kViewShare = 0.002, kActorShare = 0.02;

// One staging: a scene's label and, for the wanted scene, its layout.
struct Staging {
    std::string label;
    int layout = -1;
};

void PrintTo(const Staging& staging, std::ostream* out) {
    *out << staging.label;
    if (staging.layout >= 0) *out << " (layout " << staging.layout << ")";
}

std::vector<Staging> stagings() {
    std::vector<Staging> out;
    for (const auto& scene : longshot::missionScenes()) {
        if (scene.label == "wanted_mission")
            for (int layout = 0; layout < 3; ++layout) out.push_back({scene.label, layout});
        else
            out.push_back({scene.label});
    }
    return out;
}

// The staging's name in test and file names: the label in letters and digits.
std::string stagingName(const Staging& staging) {
    std::string name;
    for (char c : staging.label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (staging.layout >= 0) name += "_layout" + std::to_string(staging.layout);
    return name;
}

// Stages a scene with neither distance nor wind (no sway) and leaves only the
// scope view on the stage, over a backdrop of the test's own.
class SceneView {
public:
    explicit SceneView(const Staging& staging) {
        player_.runToHub();
        MainTimeline& main = player_.main();
        if (staging.layout >= 0) MissionShortcuts::prepareWantedFixture(main, staging.layout);
        MissionShortcuts::Start start = MissionShortcuts::catalogueStart(main, staging.label);
        start.distance = 0;
        start.wind = 0;
        MissionShortcuts::startMission(main, start);
        player_.advanceFrames(2);
        for (const auto& child : main.children())
            if (child->name() != "scene_holder") child->setVisible(false);
        probe_ = std::make_unique<testing_support::EmptyStageProbe>(player_.stage(), main, kWidth, kHeight);
        main.setScaleX(kScale);
        main.setScaleY(kScale);
    }

    GameTestPlayer& player() { return player_; }
    MainTimeline& main() { return player_.main(); }
    platform::MovieClip& holder() { return *main().missionHolder(); }
    longshot::VirtualCamera& camera() {
        return dynamic_cast<longshot::VirtualCamera&>(*longshot::scene_holder_208::of(main().scene_holder.get()).vcam);
    }
    testing_support::EmptyStageProbe& probe() { return *probe_; }

    // The zoom wheel's dragger at `wheelY`, as a drag leaves it.
    void zoom(double wheelY) {
        main().zoom_holder->getChildByName("zoomDrag_btn")->setY(wheelY);
        main().zoomBGExecutor();
    }

    void look(double x, double y) {
        camera().setX(x);
        camera().setY(y);
        camera().updateStage();
    }

    // True at each pixel where the empty stage (or the scope's black) shows through.
    std::vector<bool> emptyPixels() { return probe_->emptyPixels(true); }

    // Writes the current view, whole, when screenshots are wanted.
    void keep(const std::string& name) {
        const std::string folder = testing_support::screenshotFolder();
        if (folder.empty()) return;
        probe_->paint(testing_support::EmptyStageProbe::kEmptyA);
        main().setScaleX(1);
        main().setScaleY(1);
        testing_support::writeScreenshot(player_, folder, name);
        main().setScaleX(kScale);
        main().setScaleY(kScale);
    }

private:
    GameTestPlayer player_;
    std::unique_ptr<testing_support::EmptyStageProbe> probe_;
};

// The share of the pixels in the round view that show the empty stage.
double emptyShareOfView(const std::vector<bool>& empty) {
    return testing_support::emptyShare(empty, kWidth, kHeight, kViewX * kScale, kViewY * kScale, kViewRadius * kScale);
}

class SceneCoverage : public testing::TestWithParam<Staging> {};

TEST_P(SceneCoverage, TheRoundViewShowsArtAtEveryLimitOfThePanAndTheZoom) {
    SceneView view(GetParam());
    const auto& bounds = longshot::scene_holder_208::of(view.main().scene_holder.get()).missionRectangle;
    for (const double wheel : {kWheelTop, kWheelBottom}) {
        view.zoom(wheel);
        for (const double fy : {0.0, 0.5, 1.0})
            for (const double fx : {0.0, 0.5, 1.0}) {
                const double x = bounds.x + bounds.width * fx, y = bounds.y + bounds.height * fy;
                view.look(x, y);
                std::ostringstream where;
                where << (wheel == kWheelTop ? "widest" : "narrowest") << " zoom, camera at " << x << ", " << y;
                const double share = emptyShareOfView(view.emptyPixels());
                EXPECT_LE(share, kViewShare) << where.str() << ": " << share * 100
                                             << " % of the round view shows the empty stage";
                view.keep(stagingName(GetParam()) + "-" + (wheel == kWheelTop ? "wide" : "near") + "-" +
                          std::to_string(int(fx * 2)) + std::to_string(int(fy * 2)) + ".png");
            }
    }
}

TEST_P(SceneCoverage, EveryActorStandsBeforeDrawnArt) {
    SceneView view(GetParam());
    MainTimeline& main = view.main();
    std::vector<DisplayObject*> actors;
    if (main.targetArray.isArray())
        for (const platform::Value& name : main.targetArray.asArray())
            if (DisplayObject* actor = view.holder().getChildByName(name.toString())) actors.push_back(actor);
    ASSERT_FALSE(actors.empty()) << "the scene registers no actor";
    for (DisplayObject* actor : actors) {
        // The camera over the actor, close enough that its box is a good part of the view.
        const platform::Rectangle box = actor->getBounds(&view.holder());
        view.look(box.x + box.width / 2, box.y + box.height / 2);
        const double fit = std::max(box.width / (kWidth * 0.5 / kScale), box.height / (kHeight * 0.5 / kScale));
        view.camera().setScaleX(std::max(fit, 0.05));
        view.camera().setScaleY(std::max(fit, 0.05));
        view.camera().updateStage();
        // Its box in the picture's pixels, then the picture without any actor.
        const platform::Rectangle onStage = actor->getBounds(&view.player().stage());
        const int left = std::max(0, int(std::floor(onStage.x))), top = std::max(0, int(std::floor(onStage.y)));
        const int right = std::min(kWidth, int(std::ceil(onStage.x + onStage.width)));
        const int bottom = std::min(kHeight, int(std::ceil(onStage.y + onStage.height)));
        for (DisplayObject* other : actors) other->setVisible(false);
        const std::vector<bool> empty = view.emptyPixels();
        for (DisplayObject* other : actors) other->setVisible(true);
        int inside = 0, shown = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                ++inside;
                if (empty[std::size_t(y) * kWidth + x]) ++shown;
            }
        ASSERT_GT(inside, 0) << actor->name() << " is not in view";
        EXPECT_LE(double(shown) / inside, kActorShare)
            << actor->name() << " (box " << box.x << ", " << box.y << ", " << box.width << " x " << box.height
            << "): " << 100.0 * shown / inside << " % of its box shows the empty stage behind it";
    }
}

// The people a scene hides by its own rule at its start, where the player
// cannot see them yet (`layout`: the wanted scene's layout, else -1).
struct HiddenAtStart {
    const char* label;
    int layout;
    const char* actor;
    const char* reason;
};
const std::vector<HiddenAtStart>& hiddenAtStart() {
    static const std::vector<HiddenAtStart> table = {
        {"spydrone2_mission", -1, "T1", "the drone takes off from behind the promenade wall and rises into view"},
        // The wanted layouts' entry places, whose rows send their people
        // into the square after a random delay.
        {"wanted_mission", 0, "T6", "waits beyond the picture's right edge until he walks in"},
        {"wanted_mission", 0, "T7", "waits beyond the picture's right edge until he walks in"},
        {"wanted_mission", 0, "T9", "waits beyond the picture's left edge until he walks in"},
        {"wanted_mission", 0, "T10", "waits beyond the picture's left edge until he walks in"},
        {"wanted_mission", 0, "T11", "waits beyond the picture's left edge until he walks in"},
        {"wanted_mission", 2, "T2", "waits beyond the picture's right edge until he walks in"},
        {"wanted_mission", 2, "T7", "waits beyond the picture's right edge until he walks in"},
    };
    return table;
}

const HiddenAtStart* hiddenAtStartRow(const Staging& staging, const std::string& actor) {
    for (const HiddenAtStart& row : hiddenAtStart())
        if (staging.label == row.label && staging.layout == row.layout && actor == row.actor) return &row;
    return nullptr;
}

// The zone a player aims at: the head zone of a person (a drawn head's own
// zone, also where the kill zone is the whole body), else the kill zone.
DisplayObject* headZone(platform::MovieClip& actor) {
    if (auto* state = actor.childOrNull<platform::MovieClip>("s"))
        if (auto* head = state->childOrNull<platform::MovieClip>("head"))
            if (DisplayObject* zone = head->getChildByName("h")) return zone;
    return MissionShortcuts::zoneOf(actor, "head");
}

// Where the player aims at a person he sees that person: at the scene's
// start and at the deepest zoom, the camera on each actor's head zone (an
// actor without one: its kill zone), the pixel under the zone's centre is the
// actor's own drawing. The actor is drawn in one flat colour and then in
// another: the pixel moves with it unless a booth, a wall or another person
// lies over it.
TEST_P(SceneCoverage, EveryActorsHeadZoneLiesOnItsOwnDrawing) {
    // The pixel must move by this much of 255 in the channel that changes
    // most: 30 % of the actor shows (through glass, say), nothing less.
    constexpr int kSeen = 77;
    SceneView view(GetParam());
    MainTimeline& main = view.main();
    view.zoom(kWheelBottom);
    ASSERT_TRUE(main.targetArray.isArray());
    std::vector<std::string> names;
    for (const platform::Value& name : main.targetArray.asArray()) names.push_back(name.toString());
    ASSERT_FALSE(names.empty()) << "the scene registers no actor";
    for (const HiddenAtStart& row : hiddenAtStart()) {
        if (GetParam().label != row.label || GetParam().layout != row.layout) continue;
        EXPECT_NE(std::find(names.begin(), names.end(), row.actor), names.end())
            << row.actor << " of the table of people hidden at the start is not in the scene";
    }
    auto& probe = view.probe();
    for (const std::string& name : names) {
        auto* actor = dynamic_cast<platform::MovieClip*>(view.holder().getChildByName(name));
        ASSERT_NE(actor, nullptr) << name << " is registered but not in the scene";
        DisplayObject* zone = headZone(*actor);
        ASSERT_NE(zone, nullptr) << name << " has neither a head nor a kill zone";
        const platform::Rectangle r = zone->getBounds(&view.holder());
        view.look(r.x + r.width / 2, r.y + r.height / 2);
        const platform::Rectangle onStage = zone->getBounds(&view.player().stage());
        const int x = int(onStage.x + onStage.width / 2), y = int(onStage.y + onStage.height / 2);
        const platform::ColorTransform own = actor->colorTransform();
        const auto pixelWithActorIn = [&](uint32_t rgb) {
            platform::ColorTransform flat = own;
            flat.setColor(rgb);
            actor->setColorTransform(flat);
            probe.paint(testing_support::EmptyStageProbe::kEmptyA);
            return probe.renderer().pixel(x, y);
        };
        const uint32_t first = pixelWithActorIn(testing_support::EmptyStageProbe::kEmptyA);
        const uint32_t second = pixelWithActorIn(testing_support::EmptyStageProbe::kEmptyB);
        actor->setColorTransform(own);
        const bool seen = testing_support::channelDifference(first, second) >= kSeen;
        if (const HiddenAtStart* row = hiddenAtStartRow(GetParam(), name)) {
            // A row of the table must still be true.
            EXPECT_FALSE(seen) << name << " is seen at the start, though the table says it " << row->reason;
        } else {
            EXPECT_TRUE(seen) << name << ": something else is drawn over the centre of its head zone ("
                              << r.x + r.width / 2 << ", " << r.y + r.height / 2 << ")";
        }
        view.keep(stagingName(GetParam()) + "-head-" + name + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneCoverage, testing::ValuesIn(stagings()),
                         [](const testing::TestParamInfo<Staging>& param) { return stagingName(param.param); });

}  // namespace scene_coverage_tests

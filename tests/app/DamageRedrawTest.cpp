#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/MissionShortcuts.h"
#include "app/Pointer.h"
#include "platform/display/Stage.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "SampleRoot.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// The game's own movie with two renderers side by side: one redraws the whole
// stage each frame, the other only what changed. After every frame their
// pictures must be the same (within a colour level where a gradient is cut).
class DamageRedrawRig {
public:
    DamageRedrawRig() {
        const CommandLine commandLine = app_test::commandLine({"--data-dir", folder_.str(), "--dev"});
        player_ = GameFactory().makePlayer(commandLine, 5);
        player_->runtime().service<SoundSystem>().useBackend(std::make_unique<SilentAudioBackend>());
        pointer_ = std::make_unique<Pointer>(*player_, true);
        GameFactory::launch(*player_, commandLine);
    }

    Player& player() { return *player_; }
    Pointer& pointer() { return *pointer_; }

    // Plays `frames` frames, comparing the pictures after each.
    void play(int frames, const std::string& what) {
        for (int i = 0; i < frames; ++i) {
            player_->advanceFrames(1);
            compare(what + ", frame " + std::to_string(i + 1));
        }
    }

    // Presses at 1, moves a step a frame, releases at 2, comparing each frame.
    void drag(double x1, double y1, double x2, double y2, int frames, const std::string& what) {
        pointer_->press(x1, y1);
        for (int i = 1; i <= frames; ++i) {
            pointer_->move(x1 + (x2 - x1) * i / frames, y1 + (y2 - y1) * i / frames);
            player_->advanceFrames(1);
            compare(what + ", step " + std::to_string(i));
        }
        pointer_->release(x2, y2);
        play(1, what + ", released");
    }

    void compare(const std::string& where) {
        ++frames_;
        whole_.render(player_->stage());
        const auto& areas = changed_.renderChanges(player_->stage());
        if (areas.empty()) ++unchanged_;
        else if (!(areas.size() == 1 && areas[0].area() == static_cast<long long>(whole_.width()) * whole_.height()))
            ++partial_;
        cairo_surface_flush(whole_.surface());
        cairo_surface_flush(changed_.surface());
        const unsigned char* a = cairo_image_surface_get_data(whole_.surface());
        const unsigned char* b = cairo_image_surface_get_data(changed_.surface());
        const int stride = cairo_image_surface_get_stride(whole_.surface());
        const size_t bytes = size_t(stride) * size_t(whole_.height());
        if (std::memcmp(a, b, bytes) == 0) return;
        // Cairo works a gradient's colours out from the middle of what it
        // draws, so a gradient cut by a redrawn area may round a colour level
        // apart; nothing may differ by more.
        int worst = 0, worstX = -1, worstY = -1;
        size_t apart = 0;
        for (size_t i = 0; i < bytes; ++i) {
            const int d = std::abs(int(a[i]) - int(b[i]));
            apart += d ? 1 : 0;
            if (d <= worst) continue;
            worst = d;
            worstY = int(i / size_t(stride));
            worstX = int(i % size_t(stride)) / 4;
        }
        if (worst <= 1) {
            mostApart_ = std::max(mostApart_, apart);
            return;
        }
        ADD_FAILURE() << where << ": a colour differs by " << worst << " at (" << worstX << ", " << worstY << ")";
        // Start the next frame from the same picture, so one fault is reported once.
        changed_.render(player_->stage());
    }

    int frames() const { return frames_; }
    int partial() const { return partial_; }
    int unchanged() const { return unchanged_; }
    // The most colour channels a level apart in one frame.
    size_t mostApart() const { return mostApart_; }

private:
    testing_support::TempDir folder_;
    Renderer whole_;    // made before the movie starts: text measures with its fonts
    Renderer changed_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<Pointer> pointer_;
    int frames_ = 0, partial_ = 0, unchanged_ = 0;
    size_t mostApart_ = 0;
};

TEST(DamageRedraw, ChangedAreasAloneGiveTheWholeRedrawsPicture) {
    DamageRedrawRig rig;
    ASSERT_TRUE(MissionShortcuts::playToHub(rig.player()));
    // The hub: its floating buttons bob; a popup opens and closes.
    rig.play(150, "hub");
    const int hubFrames = rig.frames(), hubPartial = rig.partial() + rig.unchanged();
    rig.player().tap("root.settings_btn");
    rig.play(50, "settings popup opening");
    rig.pointer().press(20, 20);
    rig.pointer().release(20, 20);
    rig.play(50, "settings popup closing");

    // The first mission: the screen changes, the title card, the scope.
    MissionShortcuts::enterMission(rig.player(), "bar_mission");
    rig.play(200, "into the scope view");
    rig.drag(568, 320, 362, 388, 50, "pan");
    rig.play(20, "after the pan");
    rig.drag(1085, 256, 1085, 330, 15, "zoom");
    rig.play(10, "after the zoom");
    rig.player().tap("root.fire_btn");
    rig.play(150, "the shot");

    EXPECT_GT(hubPartial, hubFrames * 8 / 10) << "the hub redraws only parts of its frames";
    EXPECT_GT(rig.partial(), rig.frames() / 3) << "most of the run redraws only parts";
    EXPECT_LT(rig.mostApart(), size_t(Stage::kWidth * Stage::kHeight / 1000)) << "a few gradient pixels at most";
}

}  // namespace

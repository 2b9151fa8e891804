#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationPictureRig.h"
#include "infiltration/InfiltrationRig.h"
#include "infiltration/InfiltrationScript.h"
#include "infiltration/Vcam_infiltration_397.h"
#include "platform/render/Renderer.h"
#include "support/Screenshot.h"

namespace {

using testing_support::InfiltrationRig;

// The stretches of the cinematic, each one shot of the film.
struct Stretch {
    int from, to;
};
const Stretch kStretches[] = {
    {1, 168},     {169, 282},   {283, 576},   {577, 1065},  {1066, 1299}, {1300, 1502}, {1503, 1735}, {1736, 2029},
    {2030, 2399}, {2400, 2759}, {2760, 3088}, {3089, 3436}, {3437, 4407}, {4408, 4750}, {4751, 4830}, {4831, 5499},
    {5500, 5766}, {5767, 5894}, {5895, 6800}, {6801, 7017}, {7018, 7250}, {7251, 7438}, {7439, 7869}, {7870, 8080},
    {8081, 8675}, {8676, 8936}, {8937, 9189}, {9190, 9594}, {9595, 9740},
};

// The film alone, frame by frame: the holder held on an unscripted frame
// with its camera put at rest, the movie sent to each frame and drawn. With
// LONGSHOT_INFILTRATION_FILM=<folder> every picture drawn is also written
// there (film-<frame>.png).
struct FilmRig {
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>();
    InfiltrationRig rig;

    FilmRig() {
        rig.enter();
        rig.watchLockStep = false;
        auto& holder = rig.holder();
        holder.gotoAndStop(2);
        auto* camera = dynamic_cast<longshot::Vcam_infiltration_397*>(holder.vcam_infiltration.get());
        camera->setMatrix({1, 0, 0, 1, 568, 320});
        camera->updateStage();
    }
    // A fingerprint of the picture of movie frame `f`.
    size_t picture(int f) {
        rig.movie()->gotoAndStop(f);
        renderer->render(rig.game.stage());
        if (const std::string folder = testing_support::pictureFolder("LONGSHOT_INFILTRATION_FILM"); !folder.empty())
            renderer->writePng(folder + "/film-" + std::to_string(f) + ".png");
        // Every other pixel of every other row: enough for a spark or a blink.
        std::string pixels;
        pixels.reserve(size_t(renderer->width() / 2) * size_t(renderer->height() / 2) * 4);
        for (int y = 0; y < renderer->height(); y += 2)
            for (int x = 0; x < renderer->width(); x += 2) {
                const uint32_t p = renderer->pixel(x, y);
                pixels.append(reinterpret_cast<const char*>(&p), sizeof p);
            }
        return std::hash<std::string>{}(pixels);
    }
};

bool startsWith(const char* id, std::string_view prefix) { return id && std::string_view(id).rfind(prefix, 0) == 0; }

// Sounds of something the picture must show on their frame: a shot or a
// hit, a body falling, a door or an elevator moving.
bool isEvent(const char* id) {
    for (std::string_view p : {"SPistol", "GRifleBurst", "Headshot", "BFall", "BossFall", "DoorKick", "DoorStealth",
                               "LabDoorOpen", "LabDoorMid", "LabDoorEnd", "LabDoorFast", "ElevatorOpen",
                               "ElevatorSlide", "ElevatorShut", "GlassBreak", "GasTubeHit", "BossLock"})
        if (startsWith(id, p)) return true;
    return false;
}

TEST(InfiltrationFilm, EveryShotMovesFromTenFramesToTheNext) {
    FilmRig film;
    ASSERT_NE(film.rig.movie(), nullptr);
    for (const Stretch& s : kStretches) {
        size_t before = film.picture(s.from);
        for (int f = s.from + 10; f <= s.to; f += 10) {
            const size_t now = film.picture(f);
            EXPECT_NE(now, before) << "frames " << f - 10 << " and " << f << " look the same";
            before = now;
        }
    }
}

TEST(InfiltrationFilm, ShotsFallsAndDoorsShowOnTheirSoundsFrames) {
    FilmRig film;
    ASSERT_NE(film.rig.movie(), nullptr);
    int events = 0;
    for (const longshot::ScriptSection* section : longshot::infiltrationScript()) {
        for (const longshot::SoundCue& cue : section->cues) {
            if (!isEvent(cue.ids[0]) && !isEvent(cue.ids[1])) continue;
            bool opensStretch = false;
            for (const Stretch& s : kStretches) opensStretch = opensStretch || s.from == cue.frame;
            if (opensStretch) continue;  // the frame before is another shot
            ++events;
            const size_t before = film.picture(cue.frame - 1);
            EXPECT_NE(film.picture(cue.frame), before)
                << cue.ids[0] << " on frame " << cue.frame << ": nothing changes on its frame";
        }
    }
    EXPECT_GT(events, 100);
}

// The README's picture series, written with LONGSHOT_INFILTRATION_PNG=<folder>
// (docs/infiltration-*.png): each picture as the player sees it, prompts and
// quick-time buttons included.
TEST(InfiltrationFilm, PictureSeries) {
    testing_support::InfiltrationPictureRig pictures;
    InfiltrationRig& rig = pictures.rig;
    rig.enter();
    rig.playTo(168);
    rig.tapButton("btn1");
    rig.playTo(205);
    pictures.shoot("infiltration-zipline");
    rig.follow({{282, {"btn1"}}});
    rig.playTo(576);
    rig.advance(24);
    pictures.shoot("infiltration-first-guard");
    rig.follow({{576, {"btn2"}}, {1065, {"btn1"}}, {2029, {"btn1"}}, {2399, {"btn2"}}});
    rig.playTo(2884);
    pictures.shoot("infiltration-lab-fight");
    rig.follow({{3088, {"btn1"}}});
    rig.playTo(4660);
    pictures.shoot("infiltration-quick-time");
    rig.tapButton("btn1");
    rig.tapButton("btn2");
    rig.follow({{4830, {"btn2"}}});
    rig.playTo(6300);
    rig.tapButton("btn1");
    rig.playTo(6470);
    rig.tapButton("btn1");
    rig.tapButton("btn2");
    rig.follow({{6800, {"btn1"}}, {7869, {"btn2"}}, {8080, {"btn1"}}});
    rig.playTo(8560);
    pictures.shoot("infiltration-vault");
    rig.follow({{8675, {"btn2"}}});
    rig.playTo(9660);
    pictures.shoot("infiltration-parachute");
    EXPECT_EQ(rig.lockStepFault, "");
}

}  // namespace

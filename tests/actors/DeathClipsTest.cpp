// Every death clip shows the figure falling over several frames and, from
// its lying frame to the last one, a body lying on the ground where it fell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/ActorRig.h"

namespace {

using actor_tests::ActorRig;

struct DeathClip {
    std::string name;
    double shotAt = 0;  // the body's turn when shot: a person bent over his work falls from there
};

// Entries with just a name keep shotAt at 0. The test allows one degree either way on frame 1, so
// a shotAt of 3 passes from 2 to 4 degrees.
const std::vector<DeathClip> kDeathClips = {
    {"target_generic_death_stand001_329"},     {"target_generic_death_stand002_513"},
    {"target_generic_death_stand003_324"},     {"target_generic_death_run001_524"},
    {"target_generic_sittingside_death_521"},  {"target_generic_death_taichi_518"},
    {"target_generic_death_DJ_519"},           {"target_generic_death_golfer_520"},
    {"target_generic_death_juggler_514"},      {"target_generic_death_basketballer_522"},
    {"target_guard_rifle_deathstand"},         {"target_guard_rifle_deathcrouch_516"},
    {"target_guard_rifle_deathcrouch_front_517"}, {"target_generic_death_hotdogstand_342"},
    {"target_instagram_death_627"},            {"target_drinkingbeer_death_591"},
    {"target_captor_death", 3},                {"target_hostage_death"},
    {"target_hostageStand_executed_623"},      {"target_engineerturbine_death_608", 5},
    {"target_lawnmower_death_645", 10},        {"target_junkmechanic_death_641", 34},
    {"target_photographer_death_669", 12},     {"target_metalsheetguy_death"},
    {"target_balloonclown_death_263"}};

TEST(DeathClips, TheFigureFallsOverSeveralFramesAndLiesThereToTheEnd) {
    ActorRig rig;
    for (const auto& [name, shotAt] : kDeathClips) {
        SCOPED_TRACE(name);
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(name));
        ASSERT_TRUE(clip);
        rig.scene->addChild(clip);
        // Each call leaves the clip on the frame asked for, and later reads of the body see that
        // frame. The absolute value lets a fall to either side count: -90 and 90 both read as
        // lying.
        auto angleAt = [&](int frame) {
            clip->gotoAndStop(frame);
            return std::abs(clip->child("body").rotation());
        };
        EXPECT_NEAR(angleAt(1), shotAt, 1) << "upright (or bent as he stood) when shot";
        int falling = 0;
        int lyingFrom = 0;
        // Ends at the first frame turned past 89 degrees, so `falling` counts just the frames
        // before that; lyingFrom stays 0 if no frame gets there. Angles from 80 to 89 count as
        // neither: 20, 45, 70, 85, 90 gives three falling frames.
        for (int frame = 2; frame <= clip->totalFrames() && !lyingFrom; ++frame) {
            const double angle = angleAt(frame);
            if (angle > 10 && angle < 80) ++falling;
            if (angle > 89) lyingFrom = frame;
        }
        EXPECT_GE(falling, 3) << "falls through the frames, no jump from standing to lying";
        ASSERT_GT(lyingFrom, 0) << "ends lying";
        EXPECT_LT(lyingFrom + 10, clip->totalFrames()) << "lies there well before the last frame";
        EXPECT_NEAR(angleAt(clip->totalFrames()), 90, 1) << "the last frame is a body lying";
        // The angleAt call just above left the clip on its last frame, so this is the final
        // height. y grows downward, and a positive value would put the body below the ground line
        // at 0.
        EXPECT_LE(clip->child("body").y(), 0) << "on the ground, not under it";
        rig.scene->removeChild(clip.get());
    }
}

}  // namespace

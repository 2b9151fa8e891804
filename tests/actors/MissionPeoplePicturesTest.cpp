// With LONGSHOT_SCREENSHOTS set: the state clips of the mission people drawn
// large, frame by frame, one sheet per clip, to look at how they move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "support/Screenshot.h"

namespace {

struct Sheet {
    const char* clip;
    const char* backdrop;  // drawn behind, at the sheet's scale
    std::vector<int> frames;
    const char* object = nullptr;  // the frame the generic person's prop clip shows, if any
};

std::shared_ptr<platform::MovieClip> make(const std::string& symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(symbol));
}

}  // namespace

TEST(MissionPeople, Pictures) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    // The frames of a generic idle (100 frames) and of a fall (lying from 24).
    const std::vector<int> kIdle = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const std::vector<int> kFall = {1, 3, 6, 9, 12, 15, 18, 21, 24, 60};
    const std::vector<Sheet> sheets = {
        {"target_drinkingbeer_idle", "bar_mission_backdrop", {1, 15, 30, 40, 50, 60, 75, 90, 105, 120}},
        {"target_drinkingbeer_alert_590", "bar_mission_backdrop", {1, 3, 8, 20, 40, 60, 80, 110, 130, 163}},
        {"target_drinkingbeer_death_591", "bar_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 20, 22, 60}},
        {"target_generic_idle_pose_idle1", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_idle2", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_idle3", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_talking", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_leanwall", "office2_mission_backdrop", kIdle},
        {"target_generic_idle_pose_onphone", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_smartphone", "helipad_mission_backdrop", kIdle},
        {"target_generic_idle_pose_smoking", "helipad_mission_backdrop", kIdle},
        {"target_generic_idle_pose_waiting", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_standingnewspaper", "trainstation_mission_backdrop", kIdle},
        {"target_generic_idle_pose_spraying", "graffiti_mission_backdrop", kIdle},
        {"target_generic_idle_pose_taichi", "morningGlory_mission_backdrop", kIdle},
        {"target_generic_idle_pose_djidle", "dj_mission_backdrop", kIdle},
        {"target_generic_idle_pose_golfidle", "golfCourse_mission_backdrop", kIdle, "golfclub"},
        {"target_generic_idle_pose_juggling", "juggler_mission_backdrop", kIdle},
        {"target_generic_idle_stand", "tightrope_mission_backdrop", kIdle},
        {"target_generic_idle_pose_dance1", "partyBoat_mission_backdrop", kIdle},
        {"target_generic_idle_pose_dance2", "partyBoat_mission_backdrop", kIdle},
        {"target_generic_idle_sitting", "restaurant_mission_backdrop", kIdle},
        {"target_generic_idle_talkingcoffee_485", "motorGarage_mission_backdrop",
         {1, 60, 75, 90, 140, 150, 165, 180, 300, 482}, "cup"},
        {"target_generic_walk", "golfCourse_mission_backdrop", {1, 4, 8, 12, 16, 20, 24, 28, 32, 36}, "golfclub"},
        {"target_generic_run", "cafe_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"target_generic_escape_duck01_502", "office2_mission_backdrop", {1, 2, 4, 6, 8, 10, 20, 30, 40, 57}},
        {"target_generic_death_stand001_329", "cafe_mission_backdrop", kFall},
        {"target_generic_death_stand002_513", "cafe_mission_backdrop", kFall},
        {"target_generic_death_stand003_324", "cafe_mission_backdrop", kFall},
        {"target_generic_death_basketballer_522", "cafe_mission_backdrop", kFall},
        {"target_generic_death_run001_524", "cafe_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 18, 40}},
        {"target_generic_sittingside_death_521", "restaurant_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 40}},
        {"target_generic_death_taichi_518", "morningGlory_mission_backdrop", kFall},
        {"target_generic_death_DJ_519", "dj_mission_backdrop", kFall},
        {"target_generic_death_golfer_520", "golfCourse_mission_backdrop", kFall, "golfclub"},
        {"target_generic_death_juggler_514", "juggler_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 24, 36, 60}},
    };
    // Five figures a row, two rows, each at 2.2 times the house size.
    const double scale = 2.2;
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.clip);
        actor_tests::ActorRig rig;
        auto backdrop = make(sheet.backdrop);
        ASSERT_TRUE(backdrop);
        backdrop->setScaleX(scale);
        backdrop->setScaleY(scale);
        rig.scene->addChild(backdrop);
        for (size_t i = 0; i < sheet.frames.size(); ++i) {
            auto person = make(sheet.clip);
            ASSERT_TRUE(person);
            rig.scene->addChild(person);
            person->setX(80 + 227.0 * double(i % 5));
            person->setY(300 + 320.0 * double(i / 5));
            person->setScaleX(scale);
            person->setScaleY(scale);
            person->gotoAndStop(sheet.frames[i]);
            if (sheet.object) person->child<platform::MovieClip>("object").gotoAndStop(sheet.object);
        }
        EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, std::string(sheet.clip) + ".png"));
    }
}

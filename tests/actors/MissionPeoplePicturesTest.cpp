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
    double size = 1;  // the clip's own scale in its container (a clip drawn small)
    double shift = 0;  // moves the figures right (people lying to the left of their feet)
    const char* object = nullptr;  // the frame the generic person's prop clip shows, if any
};

std::shared_ptr<platform::MovieClip> make(const std::string& symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(symbol));
}

bool hasLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels())
        if (l.name == label) return true;
    return false;
}

}  // namespace

TEST(MissionPeople, Pictures) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    const char* const kAirfield = "airfield_mission_backdrop";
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
        {.clip = "target_generic_idle_pose_golfidle", .backdrop = "golfCourse_mission_backdrop", .frames = kIdle, .object = "golfclub"},
        {"target_generic_idle_pose_juggling", "juggler_mission_backdrop", kIdle},
        {"target_generic_idle_stand", "tightrope_mission_backdrop", kIdle},
        {"target_generic_idle_pose_dance1", "partyBoat_mission_backdrop", kIdle},
        {"target_generic_idle_pose_dance2", "partyBoat_mission_backdrop", kIdle},
        {"target_generic_idle_sitting", "restaurant_mission_backdrop", kIdle},
        {.clip = "target_generic_idle_talkingcoffee_485", .backdrop = "motorGarage_mission_backdrop", .frames = {1, 60, 75, 90, 140, 150, 165, 180, 300, 482}, .object = "cup"},
        {.clip = "target_generic_walk", .backdrop = "golfCourse_mission_backdrop", .frames = {1, 4, 8, 12, 16, 20, 24, 28, 32, 36}, .object = "golfclub"},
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
        {.clip = "target_generic_death_golfer_520", .backdrop = "golfCourse_mission_backdrop", .frames = kFall, .object = "golfclub"},
        {"target_generic_death_juggler_514", "juggler_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 24, 36, 60}},
        {"target_guard_rifle_idle_479", kAirfield, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"target_guard_rifle_walk", kAirfield, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37}},
        {"target_guard_rifle_shootstand_side_503", kAirfield, {1, 6, 12, 18, 24, 80, 85, 86, 88, 102}},
        {"target_guard_rifle_shootcrouch_side_504", kAirfield, {1, 4, 8, 12, 20, 30, 85, 86, 88, 110}},
        {"target_guard_rifle_shootstand_front_505", kAirfield, {1, 6, 12, 18, 24, 60, 65, 66, 68, 89}},
        {"target_guard_rifle_shootcrouch_front_511", kAirfield, {1, 4, 8, 12, 20, 30, 85, 86, 88, 109}},
        {"target_guard_rifle_deathstand", kAirfield, {1, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"genericTarget_death_weaponlayer", kAirfield, {1, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"target_guard_rifle_deathcrouch_516", kAirfield, {1, 2, 5, 8, 11, 14, 17, 20, 29, 73}},
        {"target_guard_rifle_deathcrouch_front_517", kAirfield, {1, 3, 6, 9, 12, 15, 18, 21, 47, 100}},
        {"target_hotdog_idle", "hotdog_mission_backdrop", {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"target_generic_react_hotdogstand_341", "hotdog_mission_backdrop", {1, 4, 8, 20, 40, 60, 90, 96, 102, 110}},
        {"target_generic_death_hotdogstand_342", "hotdog_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"target_instagram_idle_625", "thot_mission_backdrop", {1, 15, 30, 36, 44, 60, 80, 96, 102, 115}},
        {"target_instagram_escape_626", "thot_mission_backdrop", {1, 3, 8, 16, 24, 38, 45, 52, 53, 56}},
        {"target_instagram_escape_figure", "thot_mission_backdrop", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"target_instagram_death_627", "thot_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"target_captor_idle", "hostage_mission1_backdrop", {1, 10, 20, 30, 40, 50, 60, 70, 75, 80}},
        {"target_captor_execute_579", "hostage_mission1_backdrop", {1, 8, 16, 29, 30, 31, 34, 40, 52, 92}},
        {"target_captor_death", "hostage_mission1_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 100}},
        {"target_hostage_idle", "hostage_mission1_backdrop", {1, 8, 16, 24, 30, 34, 38, 42, 50, 60}},
        {"target_hostage_crouch_622", "hostage_mission1_backdrop", {1, 2, 4, 6, 8, 12, 20, 40, 63, 64}},
        {"target_hostageStand_executed_623", "hostage_mission1_backdrop", {1, 20, 29, 31, 34, 40, 46, 52, 56, 115}},
        {"target_hostage_death", "hostage_mission1_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 100}},
        {"target_engineerturbine_idle_606", "windTurbine_mission_backdrop",
          {1, 10, 20, 40, 58, 66, 72, 80, 92, 100}, 10},
        {"target_engineerturbine_escape_607", "windTurbine_mission_backdrop", {1, 4, 10, 20, 30, 45, 54, 62, 75, 93}},
        {"target_engineerturbine_death_608", "windTurbine_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 106}},
        {"target_sunbather_idle_675", "spydrone1_mission_backdrop", {1, 10, 16, 20, 30, 34, 40, 56, 66, 80}, 0.7, 140},
        {"target_sunbather_react", "spydrone1_mission_backdrop", {1}, 0.7, 140},
        {"target_sunbather_death_676", "spydrone1_mission_backdrop", {1, 2, 4, 6, 9, 12, 14, 20, 40, 73}, 0.7, 140},
        {"target_lawnmower_walk_643", "lawnmowing_mission_backdrop", {1, 4, 8, 12, 16, 20, 24, 28, 32, 36}, 0.8},
        {"target_lawnmower_react", "lawnmowing_mission_backdrop", {1}, 0.8},
        {"target_lawnmower_death_645", "lawnmowing_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 24, 61, 63}, 0.8},
        {"target_junkmechanic_idle_638", "junkyard_mission_backdrop", {1, 9, 18, 27, 45, 52, 62, 68, 76, 84}},
        {"target_junkmechanic_escape_640", "junkyard_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 27}},
        {"target_junkmechanic_death_641", "junkyard_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 111}},
        {"target_tightrope_idle_678", "tightrope_mission_backdrop", {1, 12, 25, 37, 50, 62, 75, 87, 94, 100}},
        {"target_tightrope_escape_679", "tightrope_mission_backdrop", {1, 4, 8, 12, 16, 20, 24, 28, 32, 36}},
        {"target_tightrope_death_680", "tightrope_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"target_photographer_idle_666", "model_mission_backdrop", {1, 8, 14, 20, 24, 30, 34, 40, 46, 60}},
        {"target_photographer_escape_668", "model_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"target_photographer_death_669", "model_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 97}},
        {"target_metalsheetguy_idle_647", "model_mission_backdrop", {1, 8, 16, 24, 30, 36, 44, 50, 54, 60}},
        {"target_metalsheetguy_run", "model_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"target_metalsheetguy_death", "model_mission_backdrop", {1, 6, 12, 16, 20, 22, 24, 26, 28, 100}},
        {"target_model_idle_650", "model_mission_backdrop", {1, 15, 30, 34, 38, 42, 50, 64, 72, 80}},
        {"target_model_escape_651", "model_mission_backdrop", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
        {"target_model_death_652", "model_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 83}},
        {"target_balloonclown_idle_257", "lawnmowing_mission_backdrop",
          {1, 21, 41, 61, 81, 101, 121, 134, 300, 1531}, 0.6},
        {"target_balloonclown_alert_262", "lawnmowing_mission_backdrop", {1, 3, 5, 7, 9, 11, 14, 20, 30, 42}, 0.6},
        {"target_balloonclown_laststraw_261", "lawnmowing_mission_backdrop",
          {1, 40, 43, 110, 200, 300, 320, 340, 370, 782}, 0.6},
        {"target_balloonclown_success_260", "lawnmowing_mission_backdrop", {1, 8, 14, 20, 35, 50, 58, 64, 68, 72}, 0.6},
        {"target_balloonclown_death_263", "lawnmowing_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 101}, 0.6},
        {"target_extrakid01_watchclown_251", "lawnmowing_mission_backdrop", {1, 10, 20, 30, 40, 50, 60, 70, 80, 900}},
        {"target_extrakid01_alert_252", "lawnmowing_mission_backdrop", {1, 3, 6, 8, 10, 12, 14, 16, 30, 208}},
        {"target_extrakid04_startled", "lawnmowing_mission_backdrop", {1}},
        {"target_propellerkid_throwpopsicle_265", "lawnmowing_mission_backdrop",
          {1, 100, 106, 112, 116, 120, 124, 130, 140, 335}},
        {"target_propellerkid_alert_268", "lawnmowing_mission_backdrop", {1, 4, 8, 10, 14, 18, 20, 30, 60, 150}},
        {"target_propellerkid_laststraw_267", "lawnmowing_mission_backdrop", {1, 5, 9, 13, 40, 60, 200, 300, 400, 900}},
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
            person->setX(80 + sheet.shift + 227.0 * double(i % 5));
            person->setY(300 + 320.0 * double(i / 5));
            person->setScaleX(scale * sheet.size);
            person->setScaleY(scale * sheet.size);
            person->gotoAndStop(sheet.frames[i]);
            // A guard's rifle shows as the game dresses him.
            if (auto* rifle = person->childOrNull<platform::MovieClip>("weapon_holder"); rifle && hasLabel(*rifle, "ak47"))
                rifle->gotoAndStop("ak47");
            if (sheet.object) person->child<platform::MovieClip>("object").gotoAndStop(sheet.object);
        }
        EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, std::string(sheet.clip) + ".png"));
    }
}

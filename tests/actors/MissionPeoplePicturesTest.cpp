// With LONGSHOT_SCREENSHOTS set: the state clips of the mission people drawn
// large, frame by frame, one sheet per clip, to look at how they move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActorRig.h"
#include "support/Screenshot.h"

namespace {

// One picture to be made. Most rows fill this by position, so the order of the fields matters: a
// new field belongs at the end with a default, or the rows below would put their numbers in the
// wrong place.
struct Sheet {
    // It also names the picture's file, so two rows with the same clip would write to the same
    // file and leave one picture.
    const char* clip;
    // Each row has to name one: the name is made into a `std::string`, which cannot be built from
    // a null pointer.
    const char* backdrop;  // drawn behind, at the sheet's scale
    // Counted from 1, one figure for each entry, in this order from left to right. The layout is
    // meant for ten; an eleventh would start a third row at y 940. For an escape choose frames
    // before its last, which writes the target's record, and no record is made here: the turbine
    // engineer's row ends at 93 of 94.
    std::vector<int> frames;
    // Multiplied with the sheet's scale for the figures alone. At 0.5 a figure is drawn at 1.1,
    // and at 10, as for the engineer idling on his turbine, at 22.
    double size = 1;  // the clip's own scale in its container (a clip drawn small)
    // In the scene's units and not scaled: the sunbather's 140 puts her first figure at x 220
    // instead of 80, and moves the other nine by the same amount.
    double shift = 0;  // moves the figures right (people lying to the left of their feet)
    // A label of the clip named "object" inside the person. Set it only for a person that has such
    // a child on every listed frame; where it is null, that child is neither looked up nor
    // changed.
    const char* object = nullptr;  // the frame the generic person's prop clip shows, if any
};

// Gives null when the symbol does not turn out to be a movie clip, so each caller has to test the
// result before using it. The clip is not yet in any scene.
std::shared_ptr<platform::MovieClip> make(const std::string& symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(symbol));
}

// Compares the whole label, upper and lower case included, and is false for a clip without labels.
// The test asks this before it sends a weapon to "ak47", as a clip named "weapon_holder" may hold
// something other than a rifle.
bool hasLabel(const platform::MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels())
        if (l.name == label) return true;
    return false;
}

}  // namespace

// This makes pictures for a person to look at and does not judge the movement. It fails only when
// a symbol cannot be made as a movie clip, a child asked for is missing or a picture cannot be
// written; a part that leaps or a hand off its prop has to be seen by eye or caught by the other
// tests.
TEST(MissionPeople, Pictures) {
    const std::string folder = testing_support::screenshotFolder();
    // The skip leaves the test at once, before any clip is made, so an ordinary run spends no time
    // on drawing and reports the test as skipped, not as passed.
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    // The backdrop of all the guard rows, and of the death clip with a weapon layer that stands
    // among them.
    const char* const kAirfield = "airfield_mission_backdrop";
    // The frames of a generic idle (100 frames) and of a fall (lying from 24).
    const std::vector<int> kIdle = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    // After the first frame the steps are three frames long up to 24, then comes one picture much
    // later. The last two figures should therefore look alike; a difference between them means the
    // body still moves after it has come to lie.
    const std::vector<int> kFall = {1, 3, 6, 9, 12, 15, 18, 21, 24, 60};
    // A row is the clip, its backdrop and its frames, then size and shift where they differ from 1
    // and 0. Rows that set `object` name their fields instead, which lets them leave out the two
    // before it; the names must still come in the order of the struct. The frames lie close
    // together where the movement is quick and far apart where little happens: the captor's shot
    // has 29, 30, 31 and 34, then goes on to 52 and 92.
    const std::vector<Sheet> sheets = {
        {"target_drinkingbeer_idle", "bar_mission_backdrop", {1, 15, 30, 40, 50, 60, 75, 90, 105, 120}},
        {"target_drinkingbeer_alert_590", "bar_mission_backdrop", {1, 3, 8, 20, 40, 60, 80, 110, 130, 163}},
        {"target_drinkingbeer_death_591", "bar_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 20, 22, 60}},
        {"target_artist_idle", "artstudio_mission_backdrop", {1, 14, 24, 34, 44, 64, 84, 98, 108, 120}},
        {"target_artist_alert_535", "artstudio_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 90, 127}},
        {"target_artist_death_536", "artstudio_mission_backdrop", kFall},
        {"target_buildersaw_idle_571", "circularSaw_mission_backdrop", {1, 20, 40, 56, 75, 100, 150, 200, 260, 334}},
        {"target_buildersaw_escape_572", "circularSaw_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 80, 94}},
        {"target_buildersaw_death_573", "circularSaw_mission_backdrop", kFall},
        {"target_balconycoffee_idle_540", "balcony_mission_backdrop", {1, 30, 42, 54, 64, 80, 100, 112, 124, 150}, 0.5},
        {"target_balconycoffee_escape_542", "balcony_mission_backdrop", {1, 3, 6, 12, 20, 30, 40, 46, 50, 73}, 0.5},
        {"target_balconycoffee_death_543", "balcony_mission_backdrop", kFall, 0.5},
        {"target_gamer_idle_610", "gamerStreaming_mission_backdrop", {1, 15, 30, 45, 60, 78, 100, 115, 128, 150}},
        {"target_gamer_escape_611", "gamerStreaming_mission_backdrop", {1, 3, 6, 8, 12, 16, 24, 36, 50, 72}},
        {"target_gamer_death_612", "gamerStreaming_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 20, 24, 60}},
        {"target_officeworker_idle", "office_mission_backdrop", {1, 10, 20, 30, 45, 55, 65, 80, 100, 120}},
        {"target_officeworker_alert_656", "office_mission_backdrop", {1, 3, 8, 20, 40, 60, 80, 110, 130, 156}},
        {"target_officeworker_death_657", "office_mission_backdrop", kFall},
        {"target_jetpack_idle_629", "jetpack_mission_backdrop", {1, 12, 24, 36, 48, 60, 72, 84, 96, 120}},
        {"target_jetpack_alert_632", "jetpack_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 21, 24, 27}},
        {"target_jetpack_death_635", "jetpack_mission_backdrop", {1, 3, 6, 10, 16, 24, 32, 38, 42, 50}},
        {"target_jetpack_jetpackhit_633", "jetpack_mission_backdrop", {1, 20, 60, 100, 140, 190, 260, 330, 360, 380}, 0.5},
        {"target_baseballguy_idle_545", "battingCage_mission_backdrop", {1, 15, 25, 40, 50, 75, 100, 112, 125, 150}},
        {"target_baseballguy_escape_548", "battingCage_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 80, 87}},
        {"target_baseballguy_death_549", "battingCage_mission_backdrop", kFall},
        {"target_baseballguy_environmentkill_550", "battingCage_mission_backdrop",
         {90, 92, 97, 111, 150, 262, 270, 278, 285, 300}},
        {"target_bbqchef_idle_553", "bbq_mission_backdrop", {1, 10, 20, 26, 32, 44, 70, 110, 130, 150}},
        {"target_bbqchef_alert_556", "bbq_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 55, 70, 81}},
        {"target_bbqchef_death_557", "bbq_mission_backdrop", kFall},
        {"target_bbqfriend_idle_561", "bbq_mission_backdrop", {1, 14, 26, 40, 54, 62, 70, 76, 104, 150}},
        {"target_bbqfriend_alert_563", "bbq_mission_backdrop", {1, 6, 12, 16, 22, 30, 40, 60, 90, 139}},
        {"target_bbqfriend_death_564", "bbq_mission_backdrop", kFall},
        {"target_bbqfriend_explode_565", "bbq_mission_backdrop", {2, 3, 6, 9, 12, 15, 18, 22, 24, 60}},
        {"target_boomguy_idle", "movieset_mission_backdrop", {1, 15, 30, 45, 55, 70, 80, 90, 100, 120}, 0.5},
        {"target_boomguy_escape_568", "movieset_mission_backdrop", {1, 3, 6, 10, 16, 24, 34, 46, 60, 79}, 0.5},
        {"target_boomguy_death_569", "movieset_mission_backdrop", kFall, 0.5},
        {"target_cowboy_idle_581", "movieset_mission_backdrop", {1, 26, 29, 31, 33, 35, 45, 55, 62, 100}},
        {"target_cowboy_escape_584", "movieset_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 90, 119}},
        {"target_cowboy_death_585", "movieset_mission_backdrop", {2, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"target_eatingcontestant_idle_600", "eatingContest_mission_backdrop",
         {2, 223, 230, 235, 240, 246, 252, 258, 263, 268}},
        {"target_eatingcontestant_alert_603", "eatingContest_mission_backdrop", {2, 3, 5, 8, 12, 18, 24, 32, 40, 48}},
        {"target_eatingcontestant_death_604", "eatingContest_mission_backdrop", {2, 3, 6, 9, 12, 15, 18, 21, 24, 60}},
        {"target_host_idle_614", "eatingContest_mission_backdrop", {1, 30, 60, 90, 120, 150, 213, 250, 300, 400}},
        {"target_host_alert_617", "eatingContest_mission_backdrop", {1, 3, 6, 10, 15, 20, 25, 30, 38, 45}},
        {"target_host_death_618", "eatingContest_mission_backdrop", kFall},
        {"target_surveyor_idle", "wreckingBall_mission_backdrop", {1, 30, 50, 62, 70, 82, 96, 110, 130, 160}, 0.5},
        {"target_surveyor_alert_293", "wreckingBall_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 80, 109}, 0.5},
        {"target_surveyor_death_294", "wreckingBall_mission_backdrop", kFall, 0.5},
        {"target_surveyor_environmentkill_295", "wreckingBall_mission_backdrop", {20, 26, 28, 30, 33, 36, 44, 54, 58, 120}, 0.364},
        {"target_swimdiver_idle_308", "swimjump_mission_backdrop", {1, 10, 22, 30, 38, 48, 58, 78, 94, 120}},
        {"target_swimdiver_escape_309", "swimjump_mission_backdrop", {1, 4, 8, 16, 30, 50, 70, 80, 100, 112}, 0.455},
        {"target_swimdiver_death_310", "swimjump_mission_backdrop", {1, 4, 8, 12, 16, 20, 26, 34, 44, 60}, 0.227},
        {"target_divingjudge_idle", "swimjump_mission_backdrop", {1, 40, 50, 70, 90, 100, 150, 160, 190, 220}},
        {"target_divingjudge_escape_313", "swimjump_mission_backdrop", {1, 3, 6, 12, 20, 25, 30, 35, 40, 45}},
        {"target_divingjudge_death_314", "swimjump_mission_backdrop", kFall},
        {"target_bandGuitarist_idle", "metalConcert_mission_backdrop", {1, 7, 13, 19, 25, 31, 37, 43, 49, 96}},
        {"target_bandBass_idle", "metalConcert_mission_backdrop", {1, 7, 13, 19, 25, 31, 37, 43, 49, 96}},
        {"target_bandDrummer_idle", "metalConcert_mission_backdrop", {1, 4, 7, 10, 13, 16, 19, 22, 25, 96}},
        {"target_bandGuitarist_escape_282", "metalConcert_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 80, 105}},
        {"target_bandDrummer_escape_272", "metalConcert_mission_backdrop", {1, 3, 6, 10, 16, 24, 40, 60, 80, 120}},
        {"target_bandBass_death_278", "metalConcert_mission_backdrop", kFall},
        {"story_burning_bass", "metalConcert_mission_backdrop", {1, 4, 8, 12, 16, 20, 24, 28, 40, 200}},
        {"story_burning_drummer", "metalConcert_mission_backdrop", {1, 4, 8, 12, 16, 20, 24, 28, 40, 200}},
        {"target_carnivalgirl_idle_326", "tivoli_mission_backdrop", {2, 40, 70, 74, 78, 82, 100, 130, 190, 259}},
        {"target_carnivalgirl_escape_327", "tivoli_mission_backdrop", {1, 2, 4, 8, 14, 20, 30, 45, 60, 92}},
        {"target_carnivalgirl_cheer_328", "tivoli_mission_backdrop", {1, 4, 7, 10, 13, 16, 22, 36, 50, 70}},
        {"target_carnivalshooter_idle_319", "tivoli_mission_backdrop", {2, 30, 60, 90, 120, 150, 180, 200, 220, 232}},
        {"target_carnivalshooter_escape_321", "tivoli_mission_backdrop", {1, 2, 4, 8, 14, 20, 30, 45, 60, 98}},
        {"target_carnivalshooter_shoot_323", "tivoli_mission_backdrop", {1, 2, 3, 4, 6, 8, 10, 14, 20, 26}},
        {"target_garbageman_idle_216", "garbageTruck_mission_backdrop", {2, 70, 100, 158, 186, 202, 230, 442, 870, 886}, 0.455},
        {"target_garbageman_alert_219", "garbageTruck_mission_backdrop", {1, 3, 6, 10, 16, 24, 32, 40, 50, 63}, 0.455},
        {"target_garbageman_deathontruck_220", "garbageTruck_mission_backdrop", kFall},
        {"target_garbageman_environmentkill_222", "garbageTruck_mission_backdrop",
         {2, 6, 10, 20, 30, 40, 50, 60, 70, 77}},
        {"target_garbageman_death_221", "garbageTruck_mission_backdrop", kFall},
        {"target_passedout1_idle", "partyBoat_mission_backdrop", {1, 10, 20, 30, 40, 60, 80, 98, 120, 160}},
        {"target_passedout2_react", "partyBoat_mission_backdrop", {1, 4, 7, 10, 13, 16, 19, 22, 26, 30}},
        {"target_generic_death_passedout03_664", "partyBoat_mission_backdrop", {1, 2, 3, 4, 5, 6, 8, 10, 20, 87}},
        {"target_generic_idle_thugspraypaint_301", "billboard_mission_backdrop",
         {2, 11, 21, 31, 41, 165, 175, 185, 200, 489}},
        {"target_generic_escape_thugspraypaint_304", "billboard_mission_backdrop",
         {1, 3, 6, 10, 16, 24, 40, 60, 80, 110}},
        {"target_generic_death_thugspraypaint_305", "billboard_mission_backdrop", kFall},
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
    // Each pass stands alone and writes one picture. The order of the rows decides only the order
    // in which the files appear.
    for (const Sheet& sheet : sheets) {
        // The checks below are the same for every row, so this is what tells in a failure message
        // which clip it was.
        SCOPED_TRACE(sheet.clip);
        // Built anew for each sheet, and gone at the end of the pass, so no backdrop or figure of
        // the sheet before is left in the scene.
        actor_tests::ActorRig rig;
        auto backdrop = make(sheet.backdrop);
        // A failed assertion leaves the whole test, not just this pass: one wrong name in the
        // table means that the sheets after it are not drawn either.
        ASSERT_TRUE(backdrop);
        // The row's own size is left out here on purpose of proportion: it stands for the scale
        // the clip has in its container, which the backdrop does not share. With 0.5 the person is
        // drawn at 1.1 before a backdrop at 2.2, the same relation as 0.5 to 1.
        backdrop->setScaleX(scale);
        backdrop->setScaleY(scale);
        // Added before the figures, since children are drawn in the order they were added; added
        // after them it would cover them.
        rig.scene->addChild(backdrop);
        for (size_t i = 0; i < sheet.frames.size(); ++i) {
            // A new clip for each frame, because a clip shows one frame at a time and all the
            // figures of a sheet have to be seen together.
            auto person = make(sheet.clip);
            ASSERT_TRUE(person);
            // In the scene before it is sent to its frame. Where two figures overlap, the later
            // one lies on top.
            rig.scene->addChild(person);
            // The column is the remainder by five, so the places run from 80 to 988 and then begin
            // again: the eighth figure has i = 7, column 2 and x 534, before any shift.
            person->setX(80 + sheet.shift + 227.0 * double(i % 5));
            // The division has to be done in whole numbers, before the change to double: i = 4
            // gives row 0 and y 300, i = 5 gives row 1 and y 620. Divided as doubles, i = 3 would
            // give 0.6 and the figures would go down like stairs.
            person->setY(300 + 320.0 * double(i / 5));
            // Both axes take the same product, or the figure would be stretched. The 0.455 of some
            // rows nearly cancels the 2.2 and gives 1.001, so those clips are drawn at about their
            // own size.
            person->setScaleX(scale * sheet.size);
            person->setScaleY(scale * sheet.size);
            // Stopped, so that the figure stays on the frame the row asks for. It has to come
            // before the props are set below, because the frame decides which children the person
            // has.
            person->gotoAndStop(sheet.frames[i]);
            // A guard's rifle shows as the game dresses him.
            if (auto* rifle = person->childOrNull<platform::MovieClip>("weapon_holder"); rifle && hasLabel(*rifle, "ak47"))
                rifle->gotoAndStop("ak47");
            // Done for each figure, as each is a clip of its own with its own prop. The golfer's
            // rows show "golfclub" and the coffee drinker's "cup"; without this the prop clip
            // would stay on whatever frame it came with.
            if (sheet.object) person->child<platform::MovieClip>("object").gotoAndStop(sheet.object);
        }
        // Written once, when all the figures stand in the scene. A failure here is only noted and
        // the next sheet is still drawn, unlike a missing symbol above. The clip's name is made a
        // `std::string` first because two plain character pointers cannot be joined with a plus.
        EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, std::string(sheet.clip) + ".png"));
    }
}

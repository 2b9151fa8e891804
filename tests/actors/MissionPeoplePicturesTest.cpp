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
};

std::shared_ptr<platform::MovieClip> make(const std::string& symbol) {
    return std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(symbol));
}

}  // namespace

TEST(MissionPeople, Pictures) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS not set";
    const char* const kAirfield = "airfield_mission_backdrop";
    const std::vector<Sheet> sheets = {
        {"target_drinkingbeer_idle", "bar_mission_backdrop", {1, 15, 30, 40, 50, 60, 75, 90, 105, 120}},
        {"target_drinkingbeer_alert_590", "bar_mission_backdrop", {1, 3, 8, 20, 40, 60, 80, 110, 130, 163}},
        {"target_drinkingbeer_death_591", "bar_mission_backdrop", {1, 3, 6, 9, 12, 15, 18, 20, 22, 60}},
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
            // A guard's rifle shows as the game dresses him.
            if (auto* rifle = person->childOrNull<platform::MovieClip>("weapon_holder")) rifle->gotoAndStop("ak47");
        }
        EXPECT_TRUE(testing_support::writeScreenshot(rig.p, folder, std::string(sheet.clip) + ".png"));
    }
}

#include "weapons/anim_tutorialGuide2_105.h"

#include "core/MainTimeline.h"
#include "platform/player/Create.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

using platform::MouseEvent;

namespace weapons_guide {

// The hand's x on the tall iPhone screens in steps 2 and 4; the art of
// those two hands is drawn so that it lands on UPGRADES and on BUY there.
constexpr double kHandXUpgradesIPhoneX = 388;
constexpr double kHandXPurchaseIPhoneX = 860;

const char* const kPartButtons[] = {"stock_btn", "frame_btn", "scope_btn", "mag_btn"};

bool tallIPhone() { return MainTimeline::root().device == "iPhoneX"; }

}  // namespace weapons_guide

anim_tutorialGuide2_105::anim_tutorialGuide2_105() {
    // Every tap reaches the control under the guide: it takes no presses,
    // and its empty hit area keeps the overlay it sits in from taking them.
    mouseEnabled = false;
    mouseChildren = false;
    noHits_ = platform::create<platform::Sprite>();
    hitArea = noHits_.get();
    addFrameScript(257, &anim_tutorialGuide2_105::frame258, 272, &anim_tutorialGuide2_105::frame273, 287,
                   &anim_tutorialGuide2_105::frame288, 288, &anim_tutorialGuide2_105::frame289, 289,
                   &anim_tutorialGuide2_105::frame290, 290, &anim_tutorialGuide2_105::frame291, 291,
                   &anim_tutorialGuide2_105::frame292);
    // The rifle-shop button belongs to the hub, the upgrades button to the
    // shop's desk, the part and the purchase to its upgrades page. Leaving
    // the upgrades page ends the guide, as its back button does.
    followThePlayer(
        {
            {.name = "intro", .from = 1, .to = 257, .places = Hub},
            {.name = "rifle-shop button", .from = 258, .to = 288, .places = Hub, .entry = 258,
             .again = [this] { frame258(); }},
            {.name = "upgrades button", .from = 289, .to = 289, .places = ShopDesk, .entry = "part2",
             .again = [this] { frame289(); }, .leave = Leave::Back},
            {.name = "rifle part", .from = 290, .to = 290, .places = ShopUpgrades, .entry = "part3",
             .again = [this] { frame290(); }, .leave = Leave::End},
            {.name = "purchase", .from = 291, .to = 291, .places = ShopUpgrades, .leave = Leave::End},
        },
        "part5");
}

void anim_tutorialGuide2_105::frame258() {
    MainTimeline& root = MainTimeline::root();
    if (onStepPlace() && root.btn_weapon) listen(*root.btn_weapon, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut);
    if (anim_holder) anim_holder->gotoAndPlay("2 cunts");
    if (weapons_guide::tallIPhone()) gotoAndPlay("iPhoneXCircle");
}

void anim_tutorialGuide2_105::frame273() { stop(); }

void anim_tutorialGuide2_105::frame288() { stop(); }

void anim_tutorialGuide2_105::frame289() {
    stop();
    screen_weapons_193* shop = MainTimeline::root().weaponsScreen();
    if (onStepPlace() && shop && shop->upgrades_btn)
        listen(*shop->upgrades_btn, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut2);
    if (weapons_guide::tallIPhone() && hand_mc) hand_mc->setX(weapons_guide::kHandXUpgradesIPhoneX);
}

void anim_tutorialGuide2_105::frame290() {
    stop();
    if (anim_holder) anim_holder->gotoAndPlay("3 cunts");
    screen_weapons_193* shop = MainTimeline::root().weaponsScreen();
    if (!onStepPlace() || !shop) return;
    if (shop->back_btn) listen(*shop->back_btn, MouseEvent::CLICK, &anim_tutorialGuide2_105::abortTut);
    if (!shop->holder_menu) return;
    for (const char* name : weapons_guide::kPartButtons)
        if (auto* part = shop->holder_menu->getChildByName(name))
            listen(*part, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut3);
}

void anim_tutorialGuide2_105::frame291() {
    stop();
    screen_weapons_193* shop = MainTimeline::root().weaponsScreen();
    if (onStepPlace() && shop && shop->purchase_btn)
        listen(*shop->purchase_btn, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut4);
    if (weapons_guide::tallIPhone() && hand_mc) hand_mc->setX(weapons_guide::kHandXPurchaseIPhoneX);
}

// The guide has been followed to its end (a purchase, or the back button on
// the upgrades page): only now does it count as seen.
void anim_tutorialGuide2_105::frame292() {
    stop();
    markDone("secondCityMapVisit");
    if (auto* overlay = dynamic_cast<platform::MovieClip*>(parent())) overlay->gotoAndStop(1);
}

void anim_tutorialGuide2_105::nextTut(platform::MouseEvent&) { playStep("part2"); }

void anim_tutorialGuide2_105::nextTut2(platform::MouseEvent&) { playStep("part3"); }

void anim_tutorialGuide2_105::nextTut3(platform::MouseEvent&) {
    screen_weapons_193* shop = MainTimeline::root().weaponsScreen();
    if (shop && shop->holder_menu)
        for (const char* name : weapons_guide::kPartButtons)
            if (auto* part = shop->holder_menu->getChildByName(name))
                unlisten(*part, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut3);
    playStep("part4");
}

void anim_tutorialGuide2_105::nextTut4(platform::MouseEvent&) {
    screen_weapons_193* shop = MainTimeline::root().weaponsScreen();
    if (shop && shop->purchase_btn) unlisten(*shop->purchase_btn, MouseEvent::CLICK, &anim_tutorialGuide2_105::nextTut4);
    playStep("part5");
}

void anim_tutorialGuide2_105::abortTut(platform::MouseEvent&) { playStep("part5"); }

}  // namespace longshot

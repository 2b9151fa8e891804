/*
 * Leads the player from the hub's city-map button to the first dealer. Frame scripts register a
 * press listener on a control of the main timeline, and the press handler removes it, then plays
 * the next section. The step table lets the base class move the guide when the player changes
 * screens some other way. Both routes can reach the same step for one press, so the handlers move
 * on through playStep instead of a plain goto.
 */
#include "shell/tutorials/anim_tutorialGuide1_98.h"

#include "core/MainTimeline.h"
#include "platform/player/Log.h"

namespace longshot {

anim_tutorialGuide1_98::anim_tutorialGuide1_98() {
    // Otherwise the guide's art could take the press meant for the button it points at.
    mouseEnabled = false;
    mouseChildren = false;
    // Frame scripts are indexed from zero: 14 is frame 15.
    addFrameScript(14, &anim_tutorialGuide1_98::frame15, 29, &anim_tutorialGuide1_98::frame30, 397,
                   &anim_tutorialGuide1_98::frame398, 404, &anim_tutorialGuide1_98::frame405, 415,
                   &anim_tutorialGuide1_98::frame416, 425, &anim_tutorialGuide1_98::frame426, 426,
                   &anim_tutorialGuide1_98::frame427, 439, &anim_tutorialGuide1_98::frame440, 473,
                   &anim_tutorialGuide1_98::frame474, 484, &anim_tutorialGuide1_98::frame485);
    // The intro and the city-map button belong to the hub, the first dealer
    // to the map with no board out; the close plays over the map and the
    // board his press opened.
    followThePlayer({
        {.name = "intro", .from = 1, .to = 404, .places = Hub},
        {.name = "city-map button", .from = 405, .to = 426, .places = Hub, .entry = 405,
         .again = [this] { frame405(); }},
        {.name = "first dealer", .from = 427, .to = 440, .places = CityMap, .entry = "city",
         .again = [this] { frame427(); }, .leave = Leave::Back},
        {.name = "close", .from = 441, .to = 485, .places = CityMap | Board},
    });
}

template <class E>
void anim_tutorialGuide1_98::listenOnControl(const char* name, void (anim_tutorialGuide1_98::*handler)(E&)) {
    // Away from the step's screen nothing is waited for: coming back
    // starts the step again on that screen's own controls.
    if (!onStepPlace()) return;
    // Looked up by name on each call, because a screen that is shown again has new controls.
    platform::DisplayObject* control = MainTimeline::root().getChildByName(name);
    if (!control) {
        platform::Log::warning(std::string("city-map guide: no ") + name + " to wait for");
        return;
    }
    listen(*control, platform::MouseEvent::MOUSE_DOWN, handler);
}

void anim_tutorialGuide1_98::frame15() {
    if (anim_holder) anim_holder->play();
}

void anim_tutorialGuide1_98::frame30() {
    if (anim_holder) anim_holder->gotoAndPlay(2);
}

void anim_tutorialGuide1_98::frame398() {}

// Also run as the button step's `again`. Other devices play on from here to the stop at 416.
void anim_tutorialGuide1_98::frame405() {
    if (MainTimeline::root().device == "iPhoneX") gotoAndPlay("iPhoneXCity");
}

void anim_tutorialGuide1_98::frame416() { waitForCityMapButton(); }

// Waits for the same button as frame 416; addWatch keeps one listener if both run on the same
// control.
void anim_tutorialGuide1_98::frame426() { waitForCityMapButton(); }

// Does not stop the clip: it plays on to 440, and a press on the way already counts.
void anim_tutorialGuide1_98::frame427() { listenOnControl("dealer1_btn", &anim_tutorialGuide1_98::nextTut); }

void anim_tutorialGuide1_98::frame440() { stop(); }

void anim_tutorialGuide1_98::frame474() {
    if (MainTimeline::root().device == "iPhoneX" && tut_fade) tut_fade->gotoAndPlay("iPhoneX");
}

void anim_tutorialGuide1_98::frame485() {
    stop();
    // nextTut records the same flag on the press; setting it twice does no harm.
    markDone("firstCityMapVisit");
}

void anim_tutorialGuide1_98::waitForCityMapButton() {
    // Stops first, so the clip is held even when no listener can be registered.
    stop();
    listenOnControl("btn_citymap", &anim_tutorialGuide1_98::cityTutStart);
}

void anim_tutorialGuide1_98::cityTutStart(platform::MouseEvent&) {
    if (!active()) return;
    // Done before the main timeline leaves the hub, while the button can still be found by name.
    if (auto* control = MainTimeline::root().getChildByName("btn_citymap"))
        unlisten(*control, platform::MouseEvent::MOUSE_DOWN, &anim_tutorialGuide1_98::cityTutStart);
    MainTimeline::root().gotoAndStop("worldMap");
    playStep("city");
}

void anim_tutorialGuide1_98::nextTut(platform::MouseEvent&) {
    if (!active()) return;
    if (auto* control = MainTimeline::root().getChildByName("dealer1_btn"))
        unlisten(*control, platform::MouseEvent::MOUSE_DOWN, &anim_tutorialGuide1_98::nextTut);
    // Recorded at the press, so the visit counts even if the guide is removed before its close has
    // played.
    markDone("firstCityMapVisit");
    playStep("part2");
}

}  // namespace longshot

// The hub's ways out: city map, weapons, settings, developer panel, store,
// credits, rankings and the contact page.
#include "core/MainTimeline.h"

#include "platform/events/MouseEvent.h"
#include "platform/net/Browser.h"
#include "platform/net/URLRequest.h"
#include "platform/player/Runtime.h"
#include "shell/playerBar_117.h"

namespace longshot {

void MainTimeline::goCity(platform::Event&) {
    setCrashTags("goCity");
    // The hub listeners come off before the jump, while this frame's buttons are still the current
    // ones; goWeapons keeps the same order.
    cleanUpSafehouse();
    playSound("generalButtonTap");
    gotoAndStop("worldMap");
}

void MainTimeline::goWeapons(platform::Event&) {
    setCrashTags("goWeapons");
    cleanUpSafehouse();
    playSound("generalButtonTap");
    gotoAndStop("weapons");
}

// The playhead stays on the hub frame here, so the hub listeners are left in place, unlike in
// goCity and goWeapons.
void MainTimeline::enterSettings(platform::Event&) {
    setCrashTags("enterSettings");
    playSound("generalButtonTap");
    genericPopup("settings", 0);
}

void MainTimeline::debug_func(platform::Event&) {
    setCrashTags("debug_func");
    // genericPopup drops this request unless devMode is set.
    genericPopup("debug", 0);
}

void MainTimeline::enteriAPShop(platform::Event&) {
    setCrashTags("enteriAPShop");
    enteriAPShopFunc();
}

// Kept apart from the click handler so that the store can be opened without an event to pass.
void MainTimeline::enteriAPShopFunc() {
    setCrashTags("enteriAPShopFunc");
    playSound("generalButtonTap");
    screen_iAP->gotoAndStop(2);
}

void MainTimeline::goCredits(platform::Event&) {
    setCrashTags("goCredits");
    playSound("generalButtonTap");
    screen_credits->gotoAndPlay(2);
}

void MainTimeline::feedbackFunc(platform::Event&) {
    setCrashTags("feedbackFunc");
    playSound("generalButtonTap");
    // With no contact page in the settings the default is empty, and the tap then only plays its
    // sound.
    const std::string page = platform::Runtime::current().settings().getString("links.contactPage", "");
    if (!page.empty()) platform::navigateToURL(platform::URLRequest(page));
}

// Takes off the four navigation listeners that frame43 adds. Each removal must name the same
// handler as its addition, so a handler changed there has to change here too. A null button is
// passed over.
void MainTimeline::cleanUpSafehouse() {
    setCrashTags("cleanUpSafehouse");
    using platform::MouseEvent;
    if (settings_btn) settings_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::enterSettings);
    if (btn_weapon) btn_weapon->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goWeapons);
    if (btn_leaderboard)
        btn_leaderboard->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::openLeaderBoard_topScore_mouse);
    if (btn_citymap) btn_citymap->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goCity);
}

// Shows the board of top scores where the device has a leaderboard service.
void MainTimeline::openLeaderBoard_topScore_mouse(platform::Event&) {
    setCrashTags("openLeaderBoard_topScore_mouse");
    playSound("generalButtonTap");
    openLeaderBoard("topscore");
}

void MainTimeline::updatePlayerBar_goldAnim() {
    // The flag alone is not enough: a child named "player_bar" must also be on this timeline
    // before the member is used.
    if (!playerBarOnScreen || !getChildByName("player_bar")) return;
    auto* bar = dynamic_cast<playerBar_117*>(player_bar.get());
    if (!bar) return;
    // The amounts are refreshed first, so the gold animation starts on a bar that is already up to
    // date.
    bar->update();
    bar->goldAnim();
}

}  // namespace longshot

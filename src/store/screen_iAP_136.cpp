/*
 * Runs the store as a four-frame clip: frame 1 rests, and the gold, packages and free-gold pages
 * follow. A page's frame method wires its tabs, exit and strip through wirePage, and the strip is
 * both filled and measured for the shared drag menu; leaving runs that page's clean-up first and
 * then leaveTo. Gold cards are created from the product list, waiting for it if needed, while
 * package and free-gold items are looked up by name in the strip. Purchases and rewards are handed
 * to MainTimeline; the screen handles the look and the taps.
 */
#include "store/screen_iAP_136.h"

#include <algorithm>
#include <array>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "store/iAP_btn.h"
#include "store/iAP_btn_Packages_148.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;

namespace {

// Distance between the x positions of neighbouring gold cards: 0, 340, 680 and so on.
constexpr double kGoldCardSpacing = 340;
constexpr double kWideScreenMenuX = -450;
// The store's strip: its blocker comes 100 ms into a press and sits where the
// pages' artwork has the strip's origin; one breadcrumb at set-up.
constexpr double kStoreBlockerDelayMs = 100;
constexpr platform::Point kStoreBlockerOffset{-160, -240};

// The packages page's slots: the package record, its picture and what makes it owned.
struct StorePackageSlot {
    Value MainTimeline::*record;
    int rifle;  // owned when this rifle is; -1: owned with the supporter flag
};
const std::array<StorePackageSlot, 4> kStorePackageSlots{{
    {&MainTimeline::iAPPackage1, 2},
    {&MainTimeline::iAPPackage2, 5},
    {&MainTimeline::iAPPackage3, 4},
    {&MainTimeline::iAPPackage4, -1},
}};

bool storeRifleOwned(const MainTimeline& root, int index) {
    if (index < 0) return root.supporter;
    // A negative index has returned above, so the cast to an unsigned size cannot wrap here; a
    // missing array or an index past its end counts as not owned.
    if (!root.wpnObjectArray || static_cast<std::size_t>(index) >= root.wpnObjectArray->size()) return false;
    const auto& rifle = (*root.wpnObjectArray)[static_cast<std::size_t>(index)];
    return rifle && rifle->owned;
}

void setStoreText(platform::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

screen_iAP_136::screen_iAP_136() {
    DragScrollMenu::Options options;
    options.breadcrumbs = false;
    options.setUpCrumb = "CalcForDragMenu: screen_iAP";
    options.blockerDelayMs = kStoreBlockerDelayMs;
    options.blockerOffset = kStoreBlockerOffset;
    // The one DragScrollMenu serves all three pages; wirePage and unwirePage mark where one page's
    // use of it begins and ends.
    menu = std::make_shared<DragScrollMenu>(options);
    addFrameScript(0, &screen_iAP_136::frame1, 1, &screen_iAP_136::frame2, 2, &screen_iAP_136::frame3, 3,
                   &screen_iAP_136::frame4);
}

screen_iAP_136::~screen_iAP_136() {
    // The interval and time-outs call methods on this object, so none may outlive it.
    platform::clearInterval(checkInterval);
    for (unsigned timeout : giveRewardTimeout) platform::clearTimeout(timeout);
}

void screen_iAP_136::frame1() {
    stop();
    menu->time = 1;
    menu->startPos = 0;
    menu->endPos = 0;
}

// ---- shared page parts --------------------------------------------------------

void screen_iAP_136::setTabs(int gold, int packages, int freeGold) {
    // Frame 2 is the look of the open page's tab and frame 1 that of the others: the gold page
    // calls setTabs(2, 1, 1).
    if (gold_btn) gold_btn->gotoAndStop(gold);
    if (packages_btn) packages_btn->gotoAndStop(packages);
    if (freeGold_btn) freeGold_btn->gotoAndStop(freeGold);
}

// toA and toB are the handlers for the two tabs other than the page's own. unwirePage must be
// given the same handlers and tabs, because a listener is removed by the pair it was added with.
void screen_iAP_136::wirePage(void (screen_iAP_136::*toA)(Event&), platform::MovieClip* tabA,
                              void (screen_iAP_136::*toB)(Event&), platform::MovieClip* tabB,
                              void (screen_iAP_136::*exit)(Event&)) {
    // The new page's strip counts as unmeasured until CalcForDragMenu runs, so drag ignores
    // presses until then.
    menuMeasured = false;
    if (holder_menu) holder_menu->addEventListener(MouseEvent::MOUSE_DOWN, this, &screen_iAP_136::drag);
    if (exit_btn) exit_btn->addEventListener(MouseEvent::CLICK, this, exit);
    if (tabA) tabA->addEventListener(MouseEvent::CLICK, this, toA);
    if (tabB) tabB->addEventListener(MouseEvent::CLICK, this, toB);
}

void screen_iAP_136::unwirePage(void (screen_iAP_136::*toA)(Event&), platform::MovieClip* tabA,
                                void (screen_iAP_136::*toB)(Event&), platform::MovieClip* tabB,
                                void (screen_iAP_136::*exit)(Event&)) {
    if (holder_menu) holder_menu->removeEventListener(MouseEvent::MOUSE_DOWN, this, &screen_iAP_136::drag);
    if (exit_btn) exit_btn->removeEventListener(MouseEvent::CLICK, this, exit);
    if (tabA) tabA->removeEventListener(MouseEvent::CLICK, this, toA);
    if (tabB) tabB->removeEventListener(MouseEvent::CLICK, this, toB);
    // The stage's release, the tracking, the tweens and the pending time-outs.
    menu->cleanUp();
}

// Shifts the exit button and strip for one device value and leaves the layout alone for others; a
// null tag skips the crash tag but not the shift.
void screen_iAP_136::moveForWideScreen(const char* tag) {
    MainTimeline& root = MainTimeline::root();
    if (root.device != "iPhoneX") return;
    if (tag) root.setCrashTags(tag);
    if (exit_btn) exit_btn->setX(root.iPhoneX_backBtn_x);
    if (holder_menu) holder_menu->setX(kWideScreenMenuX);
}

void screen_iAP_136::leaveTo(const char* tag, const char* sound, const std::string& target) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag);
    root.playSound(sound);
    // An empty target has no label to go to and means frame 1; otherwise the target is a frame
    // label such as packages.
    if (target.empty()) gotoAndStop(1);
    else gotoAndStop(target);
}

// ---- gold page ----------------------------------------------------------------

void screen_iAP_136::frame2() {
    stop();
    MainTimeline& root = MainTimeline::root();
    // Frame 2 runs again on a later visit, so the lists and the running x start over. Without
    // this, six cards from before would leave xCoordinatesPlacement at 6 * 340 = 2040 and the new
    // row would start there.
    goldiAPs.clear();
    goldCards_.clear();
    buttonStartPos = 0;
    buttonSpacing = kGoldCardSpacing;
    xCoordinatesPlacement = 0;
    wirePage(&screen_iAP_136::goPackages, packages_btn.get(), &screen_iAP_136::goFreeGold, freeGold_btn.get(),
             &screen_iAP_136::exit_iAP);
    root.GATracking_screen("iAP_gold");
    root.firebase_customEvent("iap_shop_viewed");
    moveForWideScreen("if(device == iPhoneX");
    setTabs(2, 1, 1);
    for (int i = 0; i < 6 && root.iAPObjectsArray.isArray(); ++i)
        goldiAPs.push_back(root.iAPObjectsArray.at(static_cast<std::size_t>(i)).get("id").toString());
    if (!root.productsLoaded) root.loadInAppBilling();
    // Cards need the product list itself. While it is empty, checkForProducts looks every 500 ms;
    // an interval from before is cleared first so that two never run together.
    if (!root.iAPArray.isArray() || root.iAPArray.asArray().size() == 0) {
        platform::clearInterval(checkInterval);
        checkInterval = platform::setInterval(this, &screen_iAP_136::checkForProducts, 500);
    } else {
        viewiAPProducts_distriqt();
        // Measuring follows the building, since the strip's extent comes from its cards.
        CalcForDragMenu();
    }
}

void screen_iAP_136::checkForProducts() {
    MainTimeline& root = MainTimeline::root();
    if (root.devMode) root.log("check for products loaded..");
    // The poll goes on until productsLoaded is set, then ends itself before building, so the cards
    // are not added twice.
    if (!root.productsLoaded) return;
    platform::clearInterval(checkInterval);
    checkInterval = 0;
    viewiAPProducts_distriqt();
    CalcForDragMenu();
}

void screen_iAP_136::viewiAPProducts_distriqt() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("viewiAPProducts_distriqt");
    if (!holder_menu) return;
    for (const std::string& id : goldiAPs) {
        const int at = root.findObjectIndex(root.iAPArray, id);
        // An id the store does not list gets no card and, since the x moves on further down, no
        // gap: if the second of three is missing, the cards stand at 0 and 340.
        if (at < 0) continue;
        const Value entry = root.iAPArray.at(static_cast<std::size_t>(at));
        // This is the position in the game's own records, not in the store's list, so the card's
        // name follows the record: position 0 gives iap_gold1.
        const int k = root.findObjectIndexInArray(root.iAPObjectsArray, id);
        const Value record = root.iAPObjectsArray.at(static_cast<std::size_t>(std::max(k, 0)));
        auto card = std::dynamic_pointer_cast<iAP_btn>(platform::Runtime::current().createSymbol(
            "iAP_btn", "iap_gold" + std::to_string(std::max(k, 0) + 1)));
        if (!card) continue;
        holder_menu->addChild(card);
        card->gotoAndStop(1);
        card->setX(buttonStartPos + xCoordinatesPlacement);
        card->setY(0);
        xCoordinatesPlacement += buttonSpacing;
        setStoreText(card->title_txt.get(), entry.get("title").toString());
        setStoreText(card->amount_txt.get(), record.get("amount").toString());
        setStoreText(card->price_txt.get(), entry.get("priceString").toString());
        if (card->holder_image) card->holder_image->gotoAndStop(id);
        if (auto* banner = card->ic_saved.get()) {
            const std::string badge = root.iap_value_extra(id);
            if (auto* t = dynamic_cast<platform::TextField*>(banner->getChildByName("txt1"))) t->setText(badge);
            if (auto* t = dynamic_cast<platform::TextField*>(banner->getChildByName("txt2"))) t->setText(badge);
            if (badge.empty()) banner->setVisible(false);
        }
        // The offer marks need both the record's own flag and a running campaign; a flagged record
        // outside a campaign shows none of them.
        const bool campaign = record.get("campaign").toBoolean() && root.iap_campaign_active;
        if (campaign && card->ic_saved) card->ic_saved->gotoAndStop("campaign");
        if (card->ic_limitedOffer) card->ic_limitedOffer->setVisible(campaign);
        if (card->anim_highlighter) card->anim_highlighter->setVisible(campaign);
        card->addEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buyGoldCard);
        card->addEventListener(Event::REMOVED_FROM_STAGE, this, &screen_iAP_136::cleanUpiAPBtn);
        root.GAcommerceImpression(id);
        // cleanUpiAPBtn covers a card that is removed while the page is up; this list lets
        // cleanUpiAP_gold release the cards when the page is left.
        goldCards_.push_back(card);
    }
}

void screen_iAP_136::buyGoldCard(Event& event) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("buy_iAP");
    auto* card = dynamic_cast<iAP_btn*>(event.currentTarget());
    if (!card) return;
    if (card->holder_image) {
        // The label was set from the product id in viewiAPProducts_distriqt, so the picture
        // doubles as the card's id. Without a label the tap buys nothing.
        const std::string id = card->holder_image->currentFrameLabel().value_or("");
        if (id.empty()) return;
        // The card shows processing before the purchase starts; StoreCard's poll then brings it
        // back.
        card->gotoAndStop("processing");
        root.buy_iAP(id);
    }
}

// Works on currentTarget, the card the listener was added to, and drops both listeners, its own
// included.
void screen_iAP_136::cleanUpiAPBtn(Event& event) {
    auto* card = event.currentTarget();
    if (!card) return;
    card->removeEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buyGoldCard);
    card->removeEventListener(Event::REMOVED_FROM_STAGE, this, &screen_iAP_136::cleanUpiAPBtn);
}

void screen_iAP_136::cleanUpiAP_gold() {
    unwirePage(&screen_iAP_136::goPackages, packages_btn.get(), &screen_iAP_136::goFreeGold, freeGold_btn.get(),
               &screen_iAP_136::exit_iAP);
    // Leaving before the products arrive must end the poll, or checkForProducts would later build
    // gold cards into another page's strip.
    platform::clearInterval(checkInterval);
    checkInterval = 0;
    for (const auto& card : goldCards_) {
        card->removeEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buyGoldCard);
        card->removeEventListener(Event::REMOVED_FROM_STAGE, this, &screen_iAP_136::cleanUpiAPBtn);
    }
    goldCards_.clear();
}

void screen_iAP_136::goPackages(Event&) {
    // Clean-up comes before the jump, while the members still refer to this page's tabs and strip.
    // The other tab and exit handlers keep the same order.
    cleanUpiAP_gold();
    leaveTo("goPackages", "generalButtonTap", "packages");
}

void screen_iAP_136::goFreeGold(Event&) {
    cleanUpiAP_gold();
    leaveTo("goFreeGold", "generalButtonTap", "freeGold");
}

void screen_iAP_136::exit_iAP(Event&) {
    cleanUpiAP_gold();
    leaveTo("exit_iAP", "generalBackButton", "");
}

// ---- packages page ------------------------------------------------------------

void screen_iAP_136::frame3() {
    stop();
    MainTimeline& root = MainTimeline::root();
    wirePage(&screen_iAP_136::goGold_packages, gold_btn.get(), &screen_iAP_136::goFreeGold_packages,
             freeGold_btn.get(), &screen_iAP_136::exit_iAP_packages);
    root.GATracking_screen("iAP_packages");
    root.firebase_customEvent("iap_shop_viewed_packages");
    moveForWideScreen("if(device == iPhoneX: packages");
    setTabs(1, 2, 1);
    // The slots are already in the strip and are looked up by name, so it can be measured before
    // the products arrive, unlike the gold page's.
    CalcForDragMenu();
    if (!root.productsLoaded) root.loadInAppBilling();
    if (root.iAPArray.isArray() && root.iAPArray.asArray().size() > 0) viewiAPPackages();
}

void screen_iAP_136::viewiAPPackages() {
    MainTimeline& root = MainTimeline::root();
    // Nothing happens when another page is showing, so a call that comes after the player has
    // switched tabs does not touch that page's strip.
    if (currentFrameLabel().value_or("") != "packages" || !holder_menu) return;
    root.setCrashTags("viewiAPPackages");
    for (std::size_t slot = 0; slot < kStorePackageSlots.size(); ++slot) {
        auto* item = dynamic_cast<iAP_btn_Packages_148*>(
            holder_menu->getChildByName("iap" + std::to_string(slot + 1) + "_btn"));
        if (!item) continue;
        const Value& package = root.*kStorePackageSlots[slot].record;
        if (auto* picture = item->holder_image.get()) {
            // Slots count from 0 and frames from 1, so slot 2 shows picture frame 3.
            picture->gotoAndStop(static_cast<int>(slot) + 1);
            // The supporter's picture carries no amount.
            if (kStorePackageSlots[slot].rifle >= 0) {
                const std::string amount = package.get("amount").toString();
                setStoreText(dynamic_cast<platform::TextField*>(picture->getChildByName("txt1")), amount);
                setStoreText(dynamic_cast<platform::TextField*>(picture->getChildByName("txt2")), amount);
            }
        }
        const std::string packageId = package.get("id").toString();
        // A package missing from the list gives a negative index and so falls back to entry 0. The
        // title and price then come from that entry, but its id differs from packageId, which
        // makes the slot unsellable below.
        const int k = std::max(root.findObjectIndex(root.iAPArray, packageId), 0);
        const Value entry = root.iAPArray.at(static_cast<std::size_t>(k));
        setStoreText(item->title_txt.get(), entry.get("title").toString());
        setStoreText(item->price_txt.get(), entry.get("priceString").toString());
        item->productID = entry.get("id").toString();
        const bool sellable = !storeRifleOwned(root, kStorePackageSlots[slot].rifle) && item->productID == packageId;
        if (item->purchased_mc) item->purchased_mc->setVisible(!sellable);
        if (auto* plate = item->board ? dynamic_cast<platform::MovieClip*>(item->board->getChildByName("btn")) : nullptr)
            plate->gotoAndStop(sellable ? 1 : 2);
        // Filling the page again takes the tap away from a slot that has become owned since; the
        // else branch matters for that second run.
        if (sellable) item->addEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buy_iAPPackage);
        else item->removeEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buy_iAPPackage);
    }
    checkiAPPackagesAvailable();
}

void screen_iAP_136::checkiAPPackagesAvailable() {
    // Folded into viewiAPPackages: a slot whose package the store does not
    // list shows its mark, greys its plate and takes no tap.
    MainTimeline::root().setCrashTags("checkiAPPackagesAvailable");
}

void screen_iAP_136::buy_iAPPackage(Event& event) {
    MainTimeline& root = MainTimeline::root();
    auto* item = dynamic_cast<iAP_btn_Packages_148*>(event.currentTarget());
    if (!item || item->productID.empty()) return;
    // The fourth character of the slot's name is its number: iap3_btn gives buy_iAPPackage3.
    root.setCrashTags("buy_iAPPackage" + item->name().substr(3, 1));
    item->gotoAndStop("processing");
    root.buy_iAP(item->productID);
}

void screen_iAP_136::cleanUpiAP_packages() {
    unwirePage(&screen_iAP_136::goGold_packages, gold_btn.get(), &screen_iAP_136::goFreeGold_packages,
               freeGold_btn.get(), &screen_iAP_136::exit_iAP_packages);
    // The shared parts are unwired before this check, so a missing strip still releases the tabs
    // and exit.
    if (!holder_menu) return;
    for (int slot = 1; slot <= 4; ++slot)
        if (auto* item = holder_menu->getChildByName("iap" + std::to_string(slot) + "_btn"))
            item->removeEventListener(MouseEvent::CLICK, this, &screen_iAP_136::buy_iAPPackage);
}

void screen_iAP_136::goGold_packages(Event&) {
    cleanUpiAP_packages();
    leaveTo("goGold_packages", "generalButtonTap", "gold");
}

void screen_iAP_136::goFreeGold_packages(Event&) {
    cleanUpiAP_packages();
    leaveTo("goFreeGold_packages", "generalButtonTap", "freeGold");
}

void screen_iAP_136::exit_iAP_packages(Event&) {
    cleanUpiAP_packages();
    leaveTo("exit_iAP_packages", "generalBackButton", "");
}

// ---- free-gold page -------------------------------------------------------------

void screen_iAP_136::frame4() {
    stop();
    MainTimeline& root = MainTimeline::root();
    wirePage(&screen_iAP_136::goGold_freeGold, gold_btn.get(), &screen_iAP_136::goPackages_freeGold,
             packages_btn.get(), &screen_iAP_136::exit_iAP_freeGold);
    root.GATracking_screen("iAP_freeGold");
    root.GATracking_event("free_gold", "view");
    root.firebase_customEvent("iap_shop_viewed_freeGold");
    moveForWideScreen(nullptr);
    setTabs(1, 1, 2);
    // This page needs no product list: its items are in the strip and its rewards come from
    // MainTimeline, so it is measured and filled at once.
    CalcForDragMenu();
    viewFreeGoldPacks();
}

namespace {

// The free-gold page's items: picture, title, the flag that marks the reward
// taken, the reward, the tap, the return from "processing" and the action.
struct StoreFreeGoldItem {
    const char* name;
    int picture;
    const char* title;
    // Pointers to members, so the table holds no values: the flag and the reward are read from
    // MainTimeline when an item is shown.
    bool MainTimeline::*taken;
    int MainTimeline::*reward;
    void (screen_iAP_136::*tap)(Event&);
    // Takes no argument because setTimeout calls it; the row's own method supplies the index to
    // showFreeGoldTaken.
    void (screen_iAP_136::*back)();
    void (MainTimeline::*action)();
};
// The row number is also the index into giveRewardTimeout and the argument of takeFreeGold and
// showFreeGoldTaken, so the order must match the methods below. The picture frame is given
// separately because it does not follow the row: rows 0, 1 and 2 use frames 1, 3 and 4.
const std::array<StoreFreeGoldItem, 3> kStoreFreeGoldItems{{
    {"iap1_btn", 1, "LIKE US ON FACEBOOK!", &MainTimeline::facebookLiked, &MainTimeline::faceBookLikeReward,
     &screen_iAP_136::getFreeGold_facebook, &screen_iAP_136::fb_popup_reward_iap, &MainTimeline::getFreeGold_facebook},
    {"iap2_btn", 3, "LIKE US ON INSTAGRAM BRO!", &MainTimeline::instagramLiked, &MainTimeline::instagramLikeReward,
     &screen_iAP_136::getFreeGold_instagram_iap, &screen_iAP_136::backFromLike_insta,
     &MainTimeline::getFreeGold_instagram},
    {"iap3_btn", 4, "FOLLOW US ON TWITTER!", &MainTimeline::twitterLiked, &MainTimeline::twitterLikeReward,
     &screen_iAP_136::getFreeGold_twitter_iap, &screen_iAP_136::backFromLike_twitter,
     &MainTimeline::getFreeGold_twitter},
}};
constexpr double kFreeGoldProcessingMs = 1000;

// Used both when the page is filled and when an item returns from processing. A missing mark or
// plate is passed over, and the other is still set.
void showFreeGoldItemTaken(platform::MovieClip& item, bool taken) {
    if (auto* mark = item.getChildByName("collected_mc")) mark->setVisible(taken);
    auto* board = dynamic_cast<platform::MovieClip*>(item.getChildByName("board"));
    if (auto* plate = board ? dynamic_cast<platform::MovieClip*>(board->getChildByName("btn")) : nullptr)
        taken ? plate->gotoAndStop("grey") : plate->gotoAndStop(1);
}

}  // namespace

void screen_iAP_136::viewFreeGoldPacks() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("viewFreeGoldPacks");
    if (!holder_menu) return;
    for (const StoreFreeGoldItem& it : kStoreFreeGoldItems) {
        auto* item = dynamic_cast<platform::MovieClip*>(holder_menu->getChildByName(it.name));
        if (!item) continue;
        if (auto* picture = dynamic_cast<platform::MovieClip*>(item->getChildByName("holder_image"))) {
            picture->gotoAndStop(it.picture);
            for (const char* field : {"txt1", "txt2"})
                setStoreText(dynamic_cast<platform::TextField*>(picture->getChildByName(field)),
                             std::to_string(root.*it.reward));
        }
        setStoreText(dynamic_cast<platform::TextField*>(item->getChildByName("title_txt")), it.title);
        // An item already taken gets no tap handler, so a tap on it starts nothing.
        const bool taken = root.*it.taken;
        showFreeGoldItemTaken(*item, taken);
        if (!taken) item->addEventListener(MouseEvent::CLICK, this, it.tap);
    }
}

// A tap takes its handler away first, so a second tap in the processing
// second reaches nothing; the action pays.
void screen_iAP_136::takeFreeGold(std::size_t index) {
    // index is a row of the table, 0 to 2, as the three tap handlers pass it.
    const StoreFreeGoldItem& it = kStoreFreeGoldItems[index];
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(index == 0 ? "getFreeGold_facebook" : index == 1 ? "getFreeGold_instagram_iap"
                                                                       : "getFreeGold_twitter_iap");
    auto* item = holder_menu ? dynamic_cast<platform::MovieClip*>(holder_menu->getChildByName(it.name)) : nullptr;
    if (!item) return;
    item->removeEventListener(MouseEvent::CLICK, this, it.tap);
    (root.*it.action)();
    item->gotoAndStop("processing");
    platform::clearTimeout(giveRewardTimeout[index]);
    // The action has already run by now, so when cleanUpiAP_freegold cancels this time-out only
    // the change of look is lost.
    giveRewardTimeout[index] = platform::setTimeout(this, it.back, kFreeGoldProcessingMs);
}

// The return from "processing": only the look; nothing once the page was left.
void screen_iAP_136::showFreeGoldTaken(std::size_t index) {
    // The time-out has fired, so its id is forgotten and a later clean-up does not clear a stale
    // one.
    giveRewardTimeout[index] = 0;
    if (currentFrameLabel().value_or("") != "freeGold" || !holder_menu) return;
    auto* item = dynamic_cast<platform::MovieClip*>(holder_menu->getChildByName(kStoreFreeGoldItems[index].name));
    if (!item) return;
    item->gotoAndStop(1);
    showFreeGoldItemTaken(*item, true);
}

void screen_iAP_136::getFreeGold_facebook(Event&) {
    takeFreeGold(0);
}

void screen_iAP_136::getFreeGold_instagram_iap(Event&) {
    takeFreeGold(1);
}

void screen_iAP_136::getFreeGold_twitter_iap(Event&) {
    takeFreeGold(2);
}

void screen_iAP_136::fb_popup_reward_iap() {
    MainTimeline::root().setCrashTags("fb_popup_reward_iap");
    showFreeGoldTaken(0);
}

void screen_iAP_136::backFromLike_insta() {
    MainTimeline::root().setCrashTags("backFromLike_insta");
    showFreeGoldTaken(1);
}

void screen_iAP_136::backFromLike_twitter() {
    MainTimeline::root().setCrashTags("backFromLike_twitter");
    showFreeGoldTaken(2);
}

void screen_iAP_136::cleanUpiAP_freegold() {
    unwirePage(&screen_iAP_136::goGold_freeGold, gold_btn.get(), &screen_iAP_136::goPackages_freeGold,
               packages_btn.get(), &screen_iAP_136::exit_iAP_freeGold);
    // Time-outs are cancelled before the strip is checked, so none stays pending even if the strip
    // is gone. The reference in the loop lets the stored id be zeroed.
    for (unsigned& timeout : giveRewardTimeout) {
        platform::clearTimeout(timeout);
        timeout = 0;
    }
    if (!holder_menu) return;
    for (const StoreFreeGoldItem& it : kStoreFreeGoldItems)
        if (auto* item = holder_menu->getChildByName(it.name))
            item->removeEventListener(MouseEvent::CLICK, this, it.tap);
}

void screen_iAP_136::goGold_freeGold(Event&) {
    cleanUpiAP_freegold();
    leaveTo("goGold_freeGold", "generalButtonTap", "gold");
}

void screen_iAP_136::goPackages_freeGold(Event&) {
    cleanUpiAP_freegold();
    leaveTo("goPackages_freeGold", "generalButtonTap", "packages");
}

void screen_iAP_136::exit_iAP_freeGold(Event&) {
    cleanUpiAP_freegold();
    leaveTo("exit_iAP_freeGold", "generalBackButton", "");
}

// ---- the drag menu -------------------------------------------------------------

void screen_iAP_136::CalcForDragMenu() {
    if (!holder_menu) return;
    menu->CalcForDragMenu(holder_menu.shared());
    menuMeasured = true;
}

// Before the gold page's products arrive its strip is not measured yet and
// has no bounds of its own: a press then does nothing.
void screen_iAP_136::drag(Event& event) {
    if (menuMeasured) menu->drag(event);
}

}  // namespace longshot

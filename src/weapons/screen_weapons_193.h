#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NaN.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/geom/ColorTransform.h"
#include "platform/tween/fl/Tween.h"
#include "ui/DragScrollMenu.h"
#include "weapons/PendingPurchase.h"
#include "weapons/popup_confirmation_196.h"

namespace longshot {

class Weapon;
class btn_arsenalWpn;

// The rifle shop: the desk (frame 1) with the equipped rifle and its stats,
// the part upgrades of the equipped rifle ("upgrades") and the arsenal of all
// rifles ("arsenal"). Every purchase goes through the confirmation box
// `popup_confirm`. The desk is in screen_weapons_193.cpp, the stat panel and
// rifle picture in _stats, the arsenal in _arsenal, the upgrades in _upgrades.
class screen_weapons_193 : public platform::MovieClip {
public:
    screen_weapons_193();

    // ---- desk ------------------------------------------------------------
    void frame1();
    void goBackFromWpnDesk(platform::Event& event);
    void goUpgrades(platform::Event& event);
    void goArsenal(platform::Event& event);
    void goPackages(platform::Event& event);
    void cleanUpWpnDesk_landing();

    // ---- stat panel and rifle picture --------------------------------------
    void calcWeaponStats();
    void ui_bar_calculation();
    void updateUIwithStats();
    void simulateUIwithStats();
    void previewWeapon();
    void upgradeAnimation();
    void upgradeAnimationComplete();

    // ---- arsenal ---------------------------------------------------------
    void frame3();
    void goMyBtn(platform::Event& event);
    void adjustEquipPurchaseBtns();
    void purchaseItem(platform::Event& event);
    void equipItem(platform::Event& event);
    void equipItemExecute();
    void cleanUpWpnBtn(platform::Event& event);
    void goMainWpnsDesk(platform::Event& event);
    void cleanUpWpnsDesk_arsenal();
    // The rifle's success step: the bought rifle owned and equipped.
    void completeRiflePurchase(const PendingPurchase& purchase, bool paidInBucks, int price);

    // ---- upgrades --------------------------------------------------------
    void frame2();
    void stockUpgradeSelect(platform::Event& event);
    void frameUpgradeSelect(platform::Event& event);
    void scopeUpgradeSelect(platform::Event& event);
    void magUpgradeSelect(platform::Event& event);
    void stockSelect();
    void frameSelect();
    void scopeSelect();
    void magSelect();
    void simplifyVarNames();
    void purchase_btn_adjustments_maxedOut();
    void resetValSimToEquipped();
    void resetPurchaseEventListener();
    void purchaseStock(platform::Event& event);
    void purchaseFrame(platform::Event& event);
    void purchaseScope(platform::Event& event);
    void purchaseMag(platform::Event& event);
    void goBackFromUpgrades(platform::Event& event);
    void cleanUpWpns_Upgrades();
    // A part's success step: the part raised to the bought level.
    void completePartPurchase(const PendingPurchase& purchase, bool paidInBucks, int price);

    // The purchase the shop's fields describe now, for the box to keep.
    PendingPurchase pendingPurchase(const std::string& kind) const;
    // Where the rifle picture rests (taken at the first desk layout).
    double wpnHolderRestX() const { return wpnHolderRestX_.value_or(0); }

    // Script fields.
    platform::ColorTransform myDefaultColorTransform;
    platform::ColorTransform myDefaultWpnColorTransform;
    platform::ColorTransform myUpgradeColorTransform;
    unsigned myUpgradeTimeout = 0;
    int itemPrice = 0;
    int wpnPrice = 0;
    std::optional<std::string> infoText;
    std::shared_ptr<platform::MovieClip> activeBtn;
    std::optional<std::string> currencyUsed;
    int ui_bar_maxCapIndex = 0;
    double barAnimationTime = NaN;
    double power_barCurrentPercentage = NaN;
    double stability_barCurrentPercentage = NaN;
    double maxZoom_barCurrentPercentage = NaN;
    double firerate_barCurrentPercentage = NaN;
    double recoil_barCurrentPercentage = NaN;
    // The drag-scroll strip of the upgrades and the arsenal pages.
    std::shared_ptr<DragScrollMenu> menu;
    int wpnEqId = 0;
    int stock_lvl = 0;
    int frame_lvl = 0;
    int scope_lvl = 0;
    int mag_lvl = 0;
    int leveltobebought = 0;
    int maxLevelofArray = 0;
    int upgradePrice = 0;
    int upgradeGoldPrice = 0;
    int max_partLvl_toBeBought = 0;
    int max_partLvl_preview = 0;
    std::optional<std::string> wpnID;
    int numberOfWpns = 0;
    int buttonStartPos = 0;
    int buttonSpacing = 0;
    int xCoordinatesPlacement = 0;
    int i = 0;
    std::shared_ptr<btn_arsenalWpn> wpnBtn;

    platform::NamedChild<platform::MovieClip> arsenal_btn{this, "arsenal_btn", 1};
    platform::NamedChild<platform::MovieClip> upgrades_btn{this, "upgrades_btn", 1};
    platform::NamedChild<platform::MovieClip> packages_btn{this, "packages_btn", 1};
    platform::NamedChild<platform::TextField> packages_txt{this, "packages_txt", 1};
    platform::NamedChild<platform::SimpleButton> backWorld_btn{this, "backWorld_btn", 1};
    platform::NamedChild<platform::SimpleButton> back_btn{this, "back_btn", 2};
    platform::NamedChild<platform::MovieClip> holder_menu{this, "holder_menu", 2};
    platform::NamedChild<platform::MovieClip> purchase_btn{this, "purchase_btn", 2};
    platform::NamedChild<platform::MovieClip> purchaseWgold_btn{this, "purchaseWgold_btn", 2};
    platform::NamedChild<platform::MovieClip> btn_equip{this, "btn_equip", 3};
    platform::NamedChild<platform::MovieClip> btn_locked{this, "btn_locked", 3};
    platform::NamedChild<platform::MovieClip> wpn_holder{this, "wpn_holder"};
    platform::NamedChild<platform::MovieClip> stats_mc{this, "stats_mc"};
    platform::NamedChild<platform::MovieClip> spinShine{this, "spinShine"};
    platform::NamedChild<popup_confirmation_196> popup_confirm{this, "popup_confirm"};

private:
    // The rifle at `index` (a range or null-reference error when there is none).
    static Weapon& weaponAt(int index);
    static Weapon& equipped();
    platform::TextField& statText(const std::string& name) const;
    platform::MovieClip& statClip(const std::string& name) const;
    static void setPrices(platform::MovieClip& button, const std::string& text);
    // The picture to its rest x (taken at the first call).
    void restWpnHolder();
    // The rifle picture shows `weapon` with its part levels.
    void showWeapon(const Weapon& weapon);
    void selectPart(void (screen_weapons_193::*pricing)(), void (screen_weapons_193::*buy)(platform::Event&),
                    const char* clip);
    void buyPart(platform::Event& event, int level, const char* words, const char* label);
    void removedFromStage(platform::Event& event);
    // Starts a bar tween of the preview and keeps it, so that showing the
    // equipped stats can stop it.
    void tweenBar(platform::MovieClip& bar, double from, double to);

    std::optional<double> wpnHolderRestX_;
    // The preview's bar tweens, stopped when the equipped stats are shown.
    std::vector<std::unique_ptr<platform::fl::Tween>> barTweens_;
};

}  // namespace longshot

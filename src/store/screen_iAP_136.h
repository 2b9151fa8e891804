#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/events/Event.h"
#include "ui/DragScrollMenu.h"

namespace longshot {

class iAP_btn;

// The store: idle on frame 1; the gold page ("gold"), the packages page
// ("packages") and the free-gold page ("freeGold"). Each page's items stand
// on a strip the player drags sideways.
class screen_iAP_136 : public platform::MovieClip {
public:
    screen_iAP_136();
    ~screen_iAP_136() override;

    void frame1();
    void frame2();
    void frame3();
    void frame4();

    // gold page
    void checkForProducts();
    void viewiAPProducts_distriqt();
    void buyGoldCard(platform::Event& event);
    void cleanUpiAPBtn(platform::Event& event);
    void goPackages(platform::Event& event);
    void goFreeGold(platform::Event& event);
    void exit_iAP(platform::Event& event);
    void cleanUpiAP_gold();
    // packages page
    void viewiAPPackages();
    void checkiAPPackagesAvailable();
    void buy_iAPPackage(platform::Event& event);
    void goGold_packages(platform::Event& event);
    void goFreeGold_packages(platform::Event& event);
    void exit_iAP_packages(platform::Event& event);
    void cleanUpiAP_packages();
    // free-gold page
    void viewFreeGoldPacks();
    void getFreeGold_facebook(platform::Event& event);
    void getFreeGold_instagram_iap(platform::Event& event);
    void getFreeGold_twitter_iap(platform::Event& event);
    void fb_popup_reward_iap();
    void backFromLike_insta();
    void backFromLike_twitter();
    void goGold_freeGold(platform::Event& event);
    void goPackages_freeGold(platform::Event& event);
    void exit_iAP_freeGold(platform::Event& event);
    void cleanUpiAP_freegold();

    // the drag menu: measures the page's strip once its items are in place
    void CalcForDragMenu();
    // The strip's press; ignored until the page's strip is measured.
    void drag(platform::Event& event);

    platform::NamedChild<platform::SimpleButton> exit_btn{this, "exit_btn"};
    platform::NamedChild<platform::MovieClip> gold_btn{this, "gold_btn"};
    platform::NamedChild<platform::MovieClip> packages_btn{this, "packages_btn"};
    platform::NamedChild<platform::MovieClip> freeGold_btn{this, "freeGold_btn"};
    platform::NamedChild<platform::MovieClip> holder_menu{this, "holder_menu"};

    // The ids of the gold page's cards, in catalogue order.
    std::vector<std::string> goldiAPs;
    double buttonStartPos = 0;
    double buttonSpacing = 340;
    double xCoordinatesPlacement = 0;
    unsigned checkInterval = 0;
    // The free-gold items' return from "processing", one per item.
    std::array<unsigned, 3> giveRewardTimeout{};
    // The drag-scroll strip of every page.
    std::shared_ptr<DragScrollMenu> menu;
    bool menuMeasured = false;

private:
    void setTabs(int gold, int packages, int freeGold);
    void wirePage(void (screen_iAP_136::*toA)(platform::Event&), platform::MovieClip* tabA,
                  void (screen_iAP_136::*toB)(platform::Event&), platform::MovieClip* tabB,
                  void (screen_iAP_136::*exit)(platform::Event&));
    void unwirePage(void (screen_iAP_136::*toA)(platform::Event&), platform::MovieClip* tabA,
                    void (screen_iAP_136::*toB)(platform::Event&), platform::MovieClip* tabB,
                    void (screen_iAP_136::*exit)(platform::Event&));
    void moveForWideScreen(const char* tag);
    void leaveTo(const char* tag, const char* sound, const std::string& target);
    void takeFreeGold(std::size_t index);
    void showFreeGoldTaken(std::size_t index);
    std::vector<std::shared_ptr<iAP_btn>> goldCards_;
};

}  // namespace longshot

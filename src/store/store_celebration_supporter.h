/*
 * Declares the page of stars and banner; startAnim() begins the growth, and the other public
 * methods are the completion callbacks that end it.
 */
#pragma once

#include <memory>

#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "store/StoreCelebration.h"

namespace longshot {

// The celebration of the Supporter Package ("bought_package4"): three stars
// and the banner.
class store_celebration_supporter : public StoreCelebration {
public:
    // Called by the poll, and returns without effect until the app is active.
    void startAnim();
    // The stars have a callback each because they finish growing at different moments and the main
    // one settles at 1, the side ones at 0.75.
    void star_animation_begin();
    void star_animation_begin_left();
    void star_animation_begin_right();
    void animation_begin_banner();

    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::TextField> subtitle_txt{this, "subtitle_txt"};
    platform::NamedChild<platform::DisplayObject> star_main{this, "star_main"};
    platform::NamedChild<platform::DisplayObject> star_left{this, "star_left"};
    platform::NamedChild<platform::DisplayObject> star_right{this, "star_right"};
    platform::NamedChild<platform::DisplayObject> ic_banner{this, "ic_banner"};
    platform::NamedChild<platform::MovieClip> spinShine_mc{this, "spinShine_mc"};
    platform::NamedChild<platform::SimpleButton> btn{this, "btn"};

    std::shared_ptr<platform::TweenMax> titleTxtTween, wpn_holderTween, spinShineTween;

protected:
    // The content is not read, as nothing shown here depends on the kind.
    void start(genericPopupContent_6& content) override;
    void cleanIt() override;
};

}  // namespace longshot

/*
 * Declares the gold celebration's page: start() and cleanIt() override the base class's hooks, and
 * the public methods are its poll and tween callbacks.
 */
#pragma once

#include <memory>

#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "store/StoreCelebration.h"

namespace longshot {

// The celebration of a bought gold pack ("bought_gold"): the pack's name,
// picture and amount, with the shine behind it.
class store_celebration_gold : public StoreCelebration {
public:
    void goldTweenSequence();
    // Runs when the picture has finished growing and starts the shrink to its final size.
    void goldIAPImageTweenComplete();

    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::MovieClip> image_holder{this, "image_holder"};
    platform::NamedChild<platform::DisplayObject> ic_gold{this, "ic_gold"};
    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};
    platform::NamedChild<platform::MovieClip> spinShine_mc{this, "spinShine_mc"};
    platform::NamedChild<platform::SimpleButton> btn{this, "btn"};

    // goldTween holds the picture's growth first and its settling after that, so cleanIt() has one
    // handle for both phases.
    std::shared_ptr<platform::TweenMax> titleTxtTween, ic_goldTween, amountTxtTween, spinShineTween, goldTween;

protected:
    void start(genericPopupContent_6& content) override;
    void cleanIt() override;
};

}  // namespace longshot

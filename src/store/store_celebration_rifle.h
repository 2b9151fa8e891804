/*
 * Declares the page shared by the rifle purchases; which rifle and amount it shows is decided in
 * start() from the popup's kind.
 */
#pragma once

#include <memory>

#include "platform/display/NamedChild.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "store/StoreCelebration.h"

namespace longshot {

// The celebration of a bought offer or package with a rifle
// ("bought_package1" to "bought_package3", "bought_special1" and "2").
class store_celebration_rifle : public StoreCelebration {
public:
    // Called by the poll; while the app is inactive it sets the crash tag and returns, so the poll
    // tries again.
    void tweenSequence();
    void wpnTweenComplete();
    void goldTweenComplete();

    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::TextField> subtitle_txt{this, "subtitle_txt"};
    platform::NamedChild<platform::MovieClip> wpn_holder{this, "wpn_holder"};
    platform::NamedChild<platform::DisplayObject> ic_goldBars{this, "ic_goldBars"};
    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};
    platform::NamedChild<platform::MovieClip> spinShine_mc{this, "spinShine_mc"};
    platform::NamedChild<platform::SimpleButton> btn{this, "btn"};

    // wpn_holderTween and goldTween are each reused by their completion callback, so the handle
    // follows the phase that is running.
    std::shared_ptr<platform::TweenMax> titleTxtTween, wpn_holderTween, spinShineTween, goldTween;

protected:
    // Takes the kind from kind(), so the content argument is not read.
    void start(genericPopupContent_6& content) override;
    void cleanIt() override;
};

}  // namespace longshot

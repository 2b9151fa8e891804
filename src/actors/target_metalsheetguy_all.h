#pragma once

#include <memory>

#include "actors/ActorWithLooks.h"

namespace platform {
class TweenMax;
}  // namespace platform

namespace longshot {

// The man carrying a metal sheet at the photo shoot. Frames: 1 "idle"
// registers and dresses him ("spikedBlack", "default"); 2 "react" sends his
// state clip running 4 s off to the left, after which he has escaped; 3
// "death" shows his looks.
class target_metalsheetguy_all : public ActorWithLooks {
public:
    target_metalsheetguy_all();

    void frame1();
    void frame2();
    void frame3();
    void endOfEscape();

    std::shared_ptr<platform::TweenMax> targetTween;
};

}  // namespace longshot

#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// A three-state actor container with looks: 1 "idle" registers the actor
// and dresses it in its preset looks, 2 "react" and 3 "death" show the looks
// again on their state clip. `Looks` names the preset: Looks::hat, Looks::face.
template <class Looks>
class LooksContainer : public ActorWithLooks {
public:
    LooksContainer() {
        addFrameScript(0, &LooksContainer::frame1, 1, &LooksContainer::frame2, 2, &LooksContainer::frame3);
    }

    void frame1() { registerWithLooks(Looks::hat, Looks::face); }
    void frame2() { showState(); }
    void frame3() { showState(); }

private:
    // A preset with `holdsState` also stops on its state frames.
    void showState() {
        if constexpr (requires { Looks::holdsState; }) stop();
        adjustAppearance();
    }
};

}  // namespace longshot

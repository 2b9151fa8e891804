// What a person of the later scenes holds is in the hand that holds it: on
// every frame of the clip, the point of the prop that a hand grips lies on
// that hand (a spanner, a pistol, a camera, a balance pole held in both
// hands, a mower's handle, a sheet of metal, a bunch of balloons).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/ActorRig.h"

namespace {

using platform::DisplayObject;
using platform::MovieClip;
using platform::Point;

// The hand's centre on the forearm part, the elbow at 0, 0.
constexpr Point kHand{0, 18};

struct Grip {
    const char* clip;
    const char* prop;  // the held child
    Point at;          // the point of the prop the hand grips
    char side;         // the near ('n') or far ('f') hand
    int lastFrame;     // the frames looked at: 1 to this (an escape's last frame writes its record)
};

const std::vector<Grip>& grips() {
    static const std::vector<Grip> table = {
        {"target_captor_idle", "weapon_holder", {0, 0}, 'n', 80},
        {"target_captor_execute_579", "weapon_holder", {0, 0}, 'n', 92},
        {"target_engineerturbine_idle_606", "wrench", {0, 0}, 'n', 100},
        {"target_engineerturbine_escape_607", "wrench", {0, 0}, 'n', 93},
        {"target_junkmechanic_idle_638", "wrench", {0, 0}, 'n', 90},
        {"target_junkmechanic_escape_640", "wrench", {0, 0}, 'n', 118},
        {"target_tightrope_idle_678", "pole", {0, 0}, 'n', 100},
        {"target_tightrope_idle_678", "pole", {-16, 0}, 'f', 100},
        {"target_tightrope_escape_679", "pole", {0, 0}, 'n', 170},
        {"target_tightrope_escape_679", "pole", {-16, 0}, 'f', 170},
        {"target_lawnmower_walk_643", "mower", {12, -58}, 'n', 40},
        {"target_lawnmower_walk_643", "mower", {10.5, -59.5}, 'f', 40},
        {"target_photographer_idle_666", "camera", {-4, 5}, 'n', 60},
        {"target_photographer_idle_666", "camera", {10, 6}, 'f', 60},
        {"target_metalsheetguy_idle_647", "sheet", {2, -72}, 'n', 60},
        {"target_metalsheetguy_idle_647", "sheet", {1, -56}, 'f', 60},
        {"target_metalsheetguy_run", "sheet", {2, -38}, 'n', 20},
        {"target_metalsheetguy_run", "sheet", {3, -80}, 'f', 20},
        {"target_balloonclown_idle_257", "balloons", {0, 0}, 'n', 1531},
        // Up to his first throw.
        {"target_propellerkid_throwpopsicle_265", "popsicle", {0, 0}, 'n', 119},
    };
    return table;
}

// The forearm of that side: the look's part symbol `..._farm_n` or `_f`.
DisplayObject* forearm(MovieClip& clip, char side) {
    const std::string ending = std::string("_farm_") + side;
    for (int i = 0; i < clip.numChildren(); ++i) {
        DisplayObject* c = clip.getChildAt(i);
        const std::string name = c->className();
        if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            return c;
    }
    return nullptr;
}

TEST(HeldProps, EveryGripLiesOnTheHandThatHoldsIt) {
    actor_tests::ActorRig rig;
    for (const Grip& g : grips()) {
        SCOPED_TRACE(std::string(g.clip) + " " + g.prop + " " + g.side);
        auto clip = std::dynamic_pointer_cast<MovieClip>(platform::Runtime::current().createSymbol(g.clip));
        ASSERT_TRUE(clip);
        rig.scene->addChild(clip);
        // The person's own unit: its drawing may be scaled inside the clip.
        const double unit = std::fabs(clip->child("body").scaleX());
        int worst = 0;
        double furthest = 0;
        for (int frame = 1; frame <= g.lastFrame; ++frame) {
            clip->gotoAndStop(frame);
            DisplayObject* arm = forearm(*clip, g.side);
            DisplayObject* prop = clip->getChildByName(g.prop);
            ASSERT_NE(arm, nullptr) << "no forearm on frame " << frame;
            ASSERT_NE(prop, nullptr) << "nothing held on frame " << frame;
            const Point hand = clip->globalToLocal(arm->localToGlobal(kHand));
            const Point held = clip->globalToLocal(prop->localToGlobal(g.at));
            const double off = std::hypot(hand.x - held.x, hand.y - held.y) / unit;
            if (off > furthest) furthest = off, worst = frame;
        }
        EXPECT_LT(furthest, 1.5) << "the grip is " << furthest << " units off the hand on frame " << worst;
        rig.scene->removeChild(clip.get());
    }
}

}  // namespace

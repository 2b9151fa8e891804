// The idles of the mission people drawn as persons move without a jump: played
// as the game plays them (their scripts' loops included), no part moves or
// turns further from one frame to the next than a quick movement does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "actors/ActorRig.h"

namespace {

// A part's place on one frame: its symbol and how many parts of that symbol
// came before it (the parts of a clip are told apart by these), then x, y
// and turn.
struct PartPlace {
    double x, y, rotation;
};
using Parts = std::map<std::pair<std::string, int>, PartPlace>;

Parts partsOf(const platform::MovieClip& clip) {
    Parts out;
    std::map<std::string, int> seen;
    for (int i = 0; i < clip.numChildren(); ++i) {
        const platform::DisplayObject* part = clip.getChildAt(i);
        const std::string name = part->name();
        if (name == "h" || name == "h2") continue;  // the zones: invisible, and the game moves `h`
        const std::string symbol = part->className();
        out[{symbol, seen[symbol]++}] = {part->x(), part->y(), part->rotation()};
    }
    return out;
}

double turnBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

}  // namespace

TEST(MissionPeople, IdlesMoveWithoutAJump) {
    // How far a part may go in one frame: a quick draw's or a drumstick's
    // swing, not a part that leaps to another place.
    constexpr double kMostMove = 20, kMostTurn = 40;
    const std::vector<std::string> idles = {
        "target_drinkingbeer_idle",        "target_artist_idle",
        "target_buildersaw_idle_571",      "target_balconycoffee_idle_540",
        "target_gamer_idle_610",           "target_officeworker_idle",
        "target_jetpack_idle_629",         "target_baseballguy_idle_545",
        "target_bbqchef_idle_553",         "target_bbqfriend_idle_561",
        "target_boomguy_idle",             "target_cowboy_idle_581",
        "target_eatingcontestant_idle_600", "target_host_idle_614",
        "target_surveyor_idle",            "target_swimdiver_idle_308",
        "target_divingjudge_idle",         "target_bandGuitarist_idle",
        "target_bandBass_idle",            "target_bandDrummer_idle",
        "target_carnivalgirl_idle_326",    "target_carnivalshooter_idle_319",
        "target_passedout1_idle",          "target_passedout2_idle",
        "target_generic_idle_thugspraypaint_301"};
    for (const std::string& name : idles) {
        SCOPED_TRACE(name);
        actor_tests::ActorRig rig;
        auto idle = std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(name));
        ASSERT_TRUE(idle);
        rig.scene->addChild(idle);
        rig.p.advanceFrames(1);
        Parts before = partsOf(*idle);
        int frameBefore = idle->currentFrame();
        // Once round the clip and past the script's loop back.
        for (int i = 0; i < idle->totalFrames() + 20; ++i) {
            rig.p.advanceFrames(1);
            const Parts now = partsOf(*idle);
            for (const auto& [key, place] : now) {
                auto was = before.find(key);
                if (was == before.end()) continue;  // a part that comes in (a prop, a mist)
                const double move = std::hypot(place.x - was->second.x, place.y - was->second.y);
                const double turn = turnBetween(place.rotation, was->second.rotation);
                std::ostringstream where;
                where << key.first << " #" << key.second << " from frame " << frameBefore << " to "
                      << idle->currentFrame();
                EXPECT_LE(move, kMostMove) << where.str();
                EXPECT_LE(turn, kMostTurn) << where.str();
            }
            before = now;
            frameBefore = idle->currentFrame();
        }
    }
}

// The hit test of an arrived bullet, the reactions to a shot and the hit popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "mission/fire/Bullet.h"
#include "mission/fire/ui_hitPopup_holder.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/player/Create.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::DisplayObject;
using platform::MovieClip;
using platform::Value;
using testing_support::GameTestPlayer;

// Works on the bar mission, whose drinker "T1" has his body zone "h" directly in his state clip
// "s". Tests place finished bullets on a zone and call hitTestBullet themselves, so no flight or
// aiming is involved. Generic people are added beside him when a test needs a head zone or a run.
class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // make_unique builds the new player before the assignment would destroy the old one, so
        // without the reset two would exist for a moment when a test calls SetUp again.
        player.reset();  // one movie at a time
        player = std::make_unique<GameTestPlayer>();
        player->runToHub();
        player->startMission();  // the bar: the drinker "T1"
        player->advanceFrames(2);
        main().missionLive = true;
        // At 50 frames a second one frame lasts 20 ms, which is the factor in the poll time
        // checked below.
        main().frameRateValue = 50;
    }

    MainTimeline& main() { return player->main(); }
    MovieClip& holder() { return main().requireMissionHolder(); }
    MovieClip& actor(const std::string& name) { return holder().child<MovieClip>(name); }
    MovieClip& state(const std::string& name) { return actor(name).child<MovieClip>("s"); }
    // Tests read a target's record through this Value and also change it, for example to give T1
    // another role.
    Value record(const std::string& name) { return main().ObjectTargets.get(name); }

    // An arrived bullet centred on `zone` (or far off the scene when null).
    MovieClip* bulletOn(const DisplayObject* zone) {
        auto shot = platform::create<longshot::Bullet>();
        // The counter gives every bullet its own name within a test, since earlier ones stay in
        // the holder. SetUp does not restart it.
        shot->setName("testBullet" + std::to_string(++bullets));
        holder().addChild(shot);
        // A tenth of full size, the scale a fired bullet has on arrival, so the overlap area
        // matches a real hit.
        shot->setScaleX(0.1);
        shot->setScaleY(0.1);
        platform::Point at{-100000, -100000};
        if (zone) {
            const platform::Rectangle box = zone->getBounds(nullptr);
            // The zone may sit several clips deep with its own scaling, so its centre is taken in
            // global coordinates and converted to the holder's, where the bullet's x and y apply.
            at = holder().globalToLocal({box.x + box.width / 2, box.y + box.height / 2});
        }
        shot->setX(at.x);
        shot->setY(at.y);
        // The holder keeps the bullet alive after the local pointer goes, so the raw pointer is
        // good while the bullet stays on the scene.
        return shot.get();
    }

    // A generic person named `name` standing on the scene, with its target record.
    longshot::genericTarget& addPerson(const std::string& name, double x, const std::string& runDirection,
                                       const std::string& reactID = "reactDefault") {
        auto shared = std::dynamic_pointer_cast<longshot::genericTarget>(
            player->runtime().createSymbol("genericTarget", name));
        EXPECT_NE(shared, nullptr);
        shared->setName(name);
        holder().addChild(shared);
        shared->setX(x);
        shared->setY(60);
        shared->reactID = reactID;
        shared->deathID = "default";
        // The name ties three things together: the clip in the holder, the entry in targetArray
        // and the record in ObjectTargets. All three must use the same one for the person to be
        // hit or to react.
        main().targetArray.push(name);
        main().ObjectTargets.set(name, Value::object({{"name", name},
                                                      {"isReacting", false},
                                                      {"isDead", false},
                                                      {"isDead2", false},
                                                      {"isEscaped", false},
                                                      {"isGeneric", true},
                                                      {"runDirection", runDirection},
                                                      {"targetType", "witness"}}));
        player->advanceFrames(2);  // on to the idle frame
        return *shared;
    }

    DisplayObject& headZone(const std::string& name) {
        // A generic person's head zone lies deeper than a body zone: state "s", then "s2", then
        // "head", then "h".
        return state(name).child<MovieClip>("s2").child<MovieClip>("head").child("h");
    }

    std::vector<longshot::ui_hitPopup_holder*> popups() {
        std::vector<longshot::ui_hitPopup_holder*> out;
        // Popups are direct children of the main timeline and are listed from bottom to top, so
        // back() is the uppermost and therefore the newest.
        for (const auto& child : main().children())
            if (auto* popup = dynamic_cast<longshot::ui_hitPopup_holder*>(child.get())) out.push_back(popup);
        return out;
    }

    std::unique_ptr<GameTestPlayer> player;
    int bullets = 0;
};

TEST_F(HitTestTest, BodyZoneKillsAndCountsAndOnlyAWitnessGetsAPopup) {
    struct Case {
        std::string role;
        size_t popups;
    };
    for (const Case& c : {Case{"witness", 1}, Case{"target", 0}, Case{"innocent", 0}}) {
        SCOPED_TRACE(c.role);
        // Each role needs a living T1 and a zero hit count, so the game is rebuilt. References to
        // the old timeline are dead after this, which is why m is fetched afterwards.
        SetUp();
        MainTimeline& m = main();
        record("T1").set("targetType", c.role);
        const int lifetime = m.totalShotsHit;
        const size_t before = popups().size();

        m.hitTestBullet(bulletOn(&state("T1").child("h")));
        EXPECT_TRUE(record("T1").get("isDead").toBoolean());
        EXPECT_FALSE(record("T1").get("isDead2").toBoolean());
        EXPECT_EQ(actor("T1").currentLabel(), m.deathLabel);
        EXPECT_EQ(m.shotsHit, 1);
        EXPECT_EQ(m.totalShotsHit, lifetime + 1);
        // A death clip of 60 frames, for example, gives (60 + 100) * 20 = 3200 ms.
        EXPECT_EQ(m.checkResultsTime, (state("T1").totalFrames() + 100) * 20)
            << "the poll waits the death animation plus 100 frames";
        EXPECT_NE(m.checkResultsInterval, 0u) << "the result poll runs";
        ASSERT_EQ(popups().size() - before, c.popups);
        if (c.popups) {
            EXPECT_EQ(popups().back()->title_txt->text(), "WITNESS KILLED");
            EXPECT_EQ(popups().back()->score_txt->text(), "+500");
        }

        // A dead actor is not tested again.
        m.hitTestBullet(bulletOn(&state("T1")));
        // The second bullet covers the dead man's whole state clip, so only his isDead flag keeps
        // the count at 1.
        EXPECT_EQ(m.shotsHit, 1);
    }
}

TEST_F(HitTestTest, MissRestartsThePollAndMakesEveryoneReactOnce) {
    MainTimeline& m = main();
    // Cleared so that a non-zero id afterwards can only come from this miss.
    m.checkResultsInterval = 0;
    m.hitTestBullet(bulletOn(nullptr));
    EXPECT_NE(m.checkResultsInterval, 0u) << "a miss still starts the poll";
    EXPECT_EQ(m.shotsHit, 0);
    EXPECT_FALSE(record("T1").get("isDead").toBoolean());

    m.reactionsOnShot();
    EXPECT_EQ(actor("T1").currentLabel(), m.reactLabel);
    EXPECT_TRUE(record("T1").get("isReacting").toBoolean());

    // His isReacting flag stays set when the label goes back, and that flag is what makes the
    // second call pass him over.
    actor("T1").gotoAndStop("idle");  // his alert returns him to idle
    m.reactionsOnShot();
    EXPECT_EQ(actor("T1").currentLabel(), "idle") << "an actor reacts once";
}

TEST_F(HitTestTest, HeadZoneKillsAGenericPerson) {
    MainTimeline& m = main();
    addPerson("T2", 200, "left");
    const int lifetime = m.totalShotsHit;
    m.hitTestBullet(bulletOn(&headZone("T2")));
    EXPECT_TRUE(record("T2").get("isDead").toBoolean());
    EXPECT_EQ(actor("T2").currentLabel(), "idledeath");
    EXPECT_EQ(m.shotsHit, 1);
    EXPECT_EQ(m.totalShotsHit, lifetime + 1);
    ASSERT_FALSE(popups().empty());
    EXPECT_EQ(popups().back()->title_txt->text(), "WITNESS KILLED");
    EXPECT_FALSE(record("T1").get("isDead").toBoolean()) << "the drinker far away is untouched";
}

TEST_F(HitTestTest, BodyAndHeadOfOneBulletCountTwiceButKillOnce) {
    MainTimeline& m = main();
    addPerson("T2", 200, "left");
    // A body zone over the head: one bullet overlaps both.
    auto body = platform::create<longshot::Bullet>();
    // The name is what makes this clip a body zone: it sits in "s" as "h", just as the drinker's
    // does. A Bullet is used merely as a ready-made shape, enlarged to cover the head.
    body->setName("h");
    body->setScaleX(20);
    body->setScaleY(20);
    MovieClip& s = state("T2");
    s.addChild(body);
    // Measured in the state clip's own coordinates, because the new zone becomes its child and is
    // positioned there.
    const platform::Rectangle head = headZone("T2").getBounds(&s);
    body->setX(head.x + head.width / 2);
    body->setY(head.y + head.height / 2);
    // A body hit leaves the actor on deathLabel, so it is set to a label that a generic person
    // has.
    m.deathLabel = "idledeath";

    m.hitTestBullet(bulletOn(&headZone("T2")));
    EXPECT_TRUE(record("T2").get("isDead").toBoolean());
    EXPECT_EQ(actor("T2").currentLabel(), "idledeath") << "no second death from the head zone";
    // Each zone that the bullet overlaps adds to shotsHit, so one bullet counts 2 here although
    // the person dies only once.
    EXPECT_EQ(m.shotsHit, 2);
}

TEST_F(HitTestTest, GenericPeopleRunToTheirSideOrAStandInAfterAShot) {
    struct Case {
        std::string name, runDirection, reactID;
        double x;
        // With a run direction there is one possible end. With none, as for T4, either side is
        // accepted, so both ends are listed.
        std::vector<double> endXs;  // where the run may end
    };
    const std::vector<Case> cases = {
        {"T2", "left", "reactDefault", 100, {-800}},
        {"T3", "right", "reactDefault", 100, {800}},
        {"T4", "", "reactDefault", 100, {-800, 800}},
    };
    MainTimeline& m = main();
    m.runSpeed = 400;
    for (const Case& c : cases) addPerson(c.name, c.x, c.runDirection, c.reactID);
    // Has no run direction either, but reactDuck1 as its reaction, so it plays "react" in place
    // and is kept out of the list of runners.
    auto& ducker = addPerson("T5", 300, "", "reactDuck1");

    m.reactionsOnShot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(record(c.name).get("isReacting").toBoolean());
        EXPECT_EQ(actor(c.name).currentLabel(), "run");
    }
    EXPECT_EQ(ducker.currentLabel(), "react");
    EXPECT_TRUE(record("T5").get("isReacting").toBoolean());

    player->advanceMs(20000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double x = actor(c.name).x();
        // Compared exactly, without a tolerance, so the run has to finish on the end value itself
        // and not merely close to it.
        EXPECT_TRUE(std::find(c.endXs.begin(), c.endXs.end(), x) != c.endXs.end()) << "ended at " << x;
        EXPECT_DOUBLE_EQ(actor(c.name).y(), 60) << "at its own height";
    }
    EXPECT_DOUBLE_EQ(ducker.x(), 300) << "a ducking person stays where it stands";
}

TEST_F(HitTestTest, PopupsStackDownTheScreenAndGoAtTheCleanUp) {
    MainTimeline& m = main();
    // The clean-up leaves the queue null, so the test gives it an empty array before the first
    // popup.
    m.hitpopupQueue = Value::array();
    m.hitPopup("WITNESS KILLED", 500);
    m.hitPopup("RUNNING KILL", 1000);
    m.hitPopup("MOVING KILL", 500);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->score_txt->text(), "+500");
    EXPECT_EQ(m.getChildIndex(shown[2]), m.numChildren() - 1) << "above the whole mission";
    // Each new popup starts 50 below the one before: 180, 230, 280.
    const double starts[] = {180, 230, 280};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(shown[i]->x(), 600);
        EXPECT_DOUBLE_EQ(shown[i]->y(), starts[i]) << "popup " << i;
    }

    player->advanceMs(1100);
    // Every popup has moved up by 50 from its own start, to 130, 180 and 230, so the spacing
    // between them is kept while they rise.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shown[i]->y(), starts[i] - 50, 1e-6) << "popup " << i;
    player->advanceMs(1000);
    // Fading does not take a popup off the timeline; it remains a child until removehitpopups is
    // called.
    for (auto* popup : shown) EXPECT_NEAR(popup->alpha(), 0, 1e-9) << "faded out and still shown";

    // The pointers in shown are not used after this call, since removal may free the popups.
    m.removehitpopups();
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(m.hitpopupQueue.isNull());
}

}  // namespace

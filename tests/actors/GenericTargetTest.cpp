/*
 * Puts genericTarget people into a test scene, moves them between state labels such as "idle",
 * "walk", "react" and "idledeath", and reads back which frame or label their nested clips show.
 * The ids set on a person select the variant of its holder `s`; the body `s2` inside that holder
 * carries the hat and face and, on some variants, a prop or weapon. A change of state can replace
 * the holder and its body, so the tests fetch the body after the change they want to look at.
 * Frame counts matter throughout: a body entered by a state change starts on frame 1 unless its
 * variant starts at random.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "actors/genericTarget_holder_idledeaths_512.h"
#include "actors/ActorRig.h"

namespace {

using actor_tests::ActorRig;
using actor_tests::clip;
using longshot::genericTarget;
using platform::MovieClip;

// Ids for an ordinary person; a test overrides just the fields it is about. The death, react and
// walk defaults are real ids, unlike the empty strings a newly created person has.
struct Ids {
    std::string idle = "idle1", hat = "none", face = "default", death = "default", react = "reactDefault",
                walk = "walkDefault", object = "none", wpn = "none";
};

// A person placed as the scene's placer does it: added, named, its idle
// holder sent to the idle id, then the ids.
std::shared_ptr<genericTarget> place(ActorRig& rig, const std::string& name, const Ids& ids) {
    auto person = std::dynamic_pointer_cast<genericTarget>(platform::Runtime::current().createSymbol("genericTarget"));
    rig.scene->addChild(person);
    person->setName(name);
    // The idle holder exists before any frame has run, so its variant can be chosen here. The
    // person must still be in its first frames, since entering another state would replace this
    // holder.
    person->s->gotoAndStop(ids.idle);
    person->faceID = ids.face;
    person->hatID = ids.hat;
    person->deathID = ids.death;
    person->reactID = ids.react;
    person->walkID = ids.walk;
    person->objectID = ids.object;
    person->wpnID = ids.wpn;
    // Set for everyone placed here. The duck-and-flee test is the one that looks at isEscaped
    // afterwards.
    person->escapeOnReactComplete = true;
    rig.main().pushToTargetArray(name);
    return person;
}

// Looks up the body in the holder the person has at this moment. A reference kept across a change
// of state may belong to the old holder, so call this again after gotoAndStop on the person.
MovieClip& body(genericTarget& person) { return clip(*person.s, "s2"); }
// A frame without a label reads as an empty string, so a comparison with an expected label fails
// with a readable message instead of throwing.
std::string labelOf(const MovieClip& c) { return c.currentFrameLabel().value_or(""); }

}  // namespace

TEST(ActorsGenericTarget, NewPersonKeepsItsDefaultsUntilPlacedAndItsIdleHolderIntoFrame2) {
    ActorRig rig;
    // Created but not added to the scene or given ids, so the values below are the ones a person
    // starts with.
    auto blank = std::dynamic_pointer_cast<genericTarget>(platform::Runtime::current().createSymbol("genericTarget"));
    EXPECT_EQ(blank->hatID, "none");
    EXPECT_EQ(blank->faceID, "default");
    EXPECT_EQ(blank->objectID, "none");
    EXPECT_EQ(blank->wpnID, "none");
    EXPECT_EQ(blank->deathID, "");
    EXPECT_EQ(blank->reactID, "");
    EXPECT_EQ(blank->walkID, "");
    EXPECT_EQ(blank->reactX, 0);
    EXPECT_EQ(blank->reactY, 0);

    Ids ids;
    ids.idle = "sitting";
    ids.hat = "tophat";
    ids.face = "bigStash";
    auto person = place(rig, "T1", ids);
    // Kept to compare identity: the same address after playing means the holder was not rebuilt.
    // Once the state changes it is compared but no longer dereferenced.
    MovieClip* holder = person->s.get();
    // Three frames are more than the step from frame 1 to frame 2 needs, so finding the person on
    // frame 2 also shows that it stopped there.
    rig.p.advanceFrames(3);
    EXPECT_EQ(person->currentFrame(), 2) << "plays into \"idle\" and stops there";
    EXPECT_EQ(person->currentFrameLabel(), "idle");
    EXPECT_EQ(person->s.get(), holder) << "frames 1 and 2 share the idle holder, so the placer's variant stays";
    EXPECT_EQ(labelOf(*person->s), "sitting");
    EXPECT_EQ(person->hatID, "tophat") << "frame 1 does not overwrite the placer's ids";
    EXPECT_EQ(labelOf(clip(body(*person), "hat")), "tophat");
    EXPECT_EQ(labelOf(clip(body(*person), "face")), "bigStash");
    EXPECT_EQ(rig.main().targetArray.toString(), "T1");

    // A new state brings a fresh holder and body; the looks follow.
    person->gotoAndStop("walk");
    EXPECT_NE(person->s.get(), holder);
    EXPECT_EQ(labelOf(*person->s), "walkDefault");
    EXPECT_EQ(labelOf(clip(body(*person), "hat")), "tophat");
    EXPECT_EQ(labelOf(clip(body(*person), "face")), "bigStash");
}

// Every id the scenes pass is a label (or, for random looks, a frame) of the
// clip that shows it.
TEST(ActorsGenericTarget, EveryIdOfTheVocabulariesIsAFrameOfItsClip) {
    ActorRig rig;
    enum Kind { Idle, Walk, React, Death, Hat, Face, Weapon, Prop };
    struct Case {
        Kind kind;
        std::vector<std::string> ids;
    };
    // Random looks are passed as frame numbers written as text: "2" to "46" for hats and "2" to
    // "37" for faces.
    std::vector<std::string> hatNumbers, faceNumbers;
    for (int n = 2; n <= 46; ++n) hatNumbers.push_back(std::to_string(n));
    for (int n = 2; n <= 37; ++n) faceNumbers.push_back(std::to_string(n));
    const std::vector<Case> cases = {
        {Idle, {"guardIdle", "idle1", "idle2", "idle3", "talking", "coffeetalking", "leanWall", "onPhone",
                "smartphone", "smoking", "waiting", "standingnewspaper", "sitting", "supporter", "taichi",
                "juggling", "spraying", "djIdle", "dance1", "dance2", "golfIdle"}},
        {Walk, {"walkDefault", "guardWalk"}},
        {React, {"reactDuck1", "reactShootAtPlayer", "reactShootCrouchAtPlayer", "reactShootCrouchSide",
                 "reactShootSideways"}},
        {Death, {"guardDeathStanding", "guardDeathCrouching", "guardDeathCrouchingFront", "sittingDeath",
                 "taichiDeath", "djDeath", "golfDeath", "jugglingDeath", "fallForwardDeath", "fallKneesDeath",
                 "slipDeath"}},
        {Hat, {"none", "tophat", "raggar", "salesman", "spikey", "dreads", "dreadsShort", "blueCapBack",
               "blondebackcap", "blondeWavy", "shortBrown", "ponyBrown", "redhair", "pedoHair", "bikerBrown",
               "topbush", "messy", "beatles", "sonic", "spikedBlack", "blackSplit", "slickGrey", "mohawkRed",
               "basker", "hardHat", "headphones", "partyhat", "ninjaTrucker", "agentBlack", "hotdog", "capTrucker",
               "ponyBlonde", "earmuffs", "windsweptBlonde", "gamer", "T1", "T2", "T3"}},
        {Hat, hatNumbers},
        {Face, {"default", "concerned", "stern", "stubble", "scruffy", "bigStash", "smilingStash", "redStash",
                "whiteBeard", "beardOrange", "blondeGoatee", "bushyBrow", "girlBasic", "salesman", "pedoGlasses",
                "glassesDJ", "drunk1", "drunk3", "gangsta", "evil", "hans", "convict", "oneEye", "dustMask",
                "faceclothRed", "faceclothBlue", "agentGlasses", "thot", "model1", "gamer"}},
        {Face, faceNumbers},
        {Weapon, {"none", "ak47", "ar15"}},
        {Prop, {"none", "golfclub", "cup"}},
    };
    Ids guard;
    guard.idle = "guardIdle";
    // One person serves all the cases that need one, so each case has to bring it into a known
    // state itself and cannot rely on where the previous id left it.
    auto person = place(rig, "T1", guard);
    rig.p.advanceFrames(1);
    for (const Case& c : cases) {
        for (const std::string& id : c.ids) {
            SCOPED_TRACE(id);
            // An id made up of digits alone is checked against the frame number, any other against
            // the label: "37" must land on frame 37, while "T1" contains a letter and must be a
            // label.
            const bool number = id.find_first_not_of("0123456789") == std::string::npos;
            MovieClip* shown = nullptr;
            switch (c.kind) {
                case Idle:
                    person->gotoAndStop("idle");
                    // The idle variant is chosen by moving the holder itself, as place() does.
                    // Walk, react and death variants are chosen by an id on the person instead.
                    person->s->gotoAndStop(id);
                    shown = person->s.get();
                    break;
                case Walk:
                    person->walkID = id;
                    // The previous id may have left the person in "walk" already. Going through
                    // "idle" makes the next line a fresh entry into the state, with the id just
                    // set; react and death take the same detour.
                    person->gotoAndStop("idle");
                    person->gotoAndStop("walk");
                    shown = person->s.get();
                    break;
                case React:
                    person->reactID = id;
                    person->gotoAndStop("idle");
                    person->gotoAndStop("react");
                    shown = person->s.get();
                    break;
                case Death:
                    person->deathID = id;
                    person->gotoAndStop("idle");
                    person->gotoAndStop("idledeath");
                    shown = person->s.get();
                    break;
                case Hat:
                case Face: {
                    (c.kind == Hat ? person->hatID : person->faceID) = id;
                    // Looks are checked on a body entered after the id was set, so the person
                    // leaves "idle" and comes back before the hat or face is read.
                    person->gotoAndStop("walk");
                    person->gotoAndStop("idle");
                    shown = &clip(body(*person), c.kind == Hat ? "hat" : "face");
                    break;
                }
                case Weapon:
                case Prop: {
                    // Weapons and props are tested on a holder clip of their own, because not
                    // every body carries one. The `continue` goes on to the next id and skips the
                    // checks after the switch, for which `shown` would still be null.
                    auto holder = std::dynamic_pointer_cast<MovieClip>(platform::Runtime::current().createSymbol(
                        c.kind == Weapon ? "target_wpn_holder_474" : "target_prop_holder_454"));
                    holder->gotoAndStop(id);
                    EXPECT_EQ(labelOf(*holder), id);
                    continue;
                }
            }
            ASSERT_TRUE(shown);
            if (number) EXPECT_EQ(shown->currentFrame(), std::stoi(id));
            else EXPECT_EQ(labelOf(*shown), id);
            // Idle, walk, react and death show a holder, which must contain a body. For hats and
            // faces `shown` is already a part of the body, so they are exempt.
            EXPECT_TRUE(shown->getChildByName("s2") || c.kind == Hat || c.kind == Face) << "every variant has a body";
        }
    }
}

TEST(ActorsGenericTarget, WeaponAndPropShowOnlyWhereTheBodyCarriesThem) {
    ActorRig rig;
    Ids guard;
    guard.idle = "guardIdle";
    guard.wpn = "ar15";
    guard.object = "";  // guards are placed with an empty prop id
    auto g = place(rig, "T1", guard);
    // The walker keeps the default "idle1", whose body has a place for a prop but none for a
    // weapon. Its "ak47" therefore shows nowhere, the reverse of the guard, who has a weapon and
    // no prop.
    Ids walker;
    walker.object = "cup";
    walker.wpn = "ak47";
    auto w = place(rig, "T2", walker);
    rig.p.advanceFrames(1);

    ASSERT_TRUE(g->movieClipChecker("weapon_holder"));
    EXPECT_FALSE(g->movieClipChecker("object"));
    MovieClip& rifleHolder = clip(body(*g), "weapon_holder");
    EXPECT_EQ(labelOf(rifleHolder), "ar15");
    EXPECT_TRUE(clip(rifleHolder, "rifle").cacheAsBitmap);
    EXPECT_FALSE(w->movieClipChecker("weapon_holder"));
    EXPECT_EQ(labelOf(clip(body(*w), "object")), "cup");
}

TEST(ActorsGenericTarget, DeathsFollowTheDeathIdAndTheCrouchingReactions) {
    ActorRig rig;
    // "default": one of the three standing deaths, drawn anew each time.
    std::set<int> seen;
    // If the three deaths are equally likely, thirty draws miss one of them with a chance of about
    // 3 * (2/3)^30, roughly 1 in 64,000. The people stay in the scene, so each gets its own name,
    // P0 to P29.
    for (int i = 0; i < 30; ++i) {
        auto person = place(rig, std::string("P").append(std::to_string(i)), Ids{});
        rig.p.advanceFrames(1);
        person->gotoAndStop("idledeath");
        EXPECT_EQ(person->idleDeaths, 3);
        EXPECT_EQ(person->s->currentFrame(), int(person->randomNumber));
        seen.insert(person->s->currentFrame());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    struct Case {
        const char* react;
        const char* deathLabel;
        const char* shown;
    };
    // Each guard below has the death id "guardDeathStanding". The two crouching reactions override
    // it with a crouching death, the two standing ones leave it as it is.
    const std::vector<Case> cases = {
        {"reactShootCrouchAtPlayer", "reactdeath", "guardDeathCrouchingFront"},
        {"reactShootCrouchSide", "reactdeath", "guardDeathCrouching"},
        {"reactShootAtPlayer", "reactdeath", "guardDeathStanding"},
        {"reactShootSideways", "reactdeath", "guardDeathStanding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.react);
        Ids guard;
        guard.idle = "guardIdle";
        guard.death = "guardDeathStanding";
        guard.react = c.react;
        guard.wpn = "ak47";
        auto g = place(rig, "G", guard);
        rig.p.advanceFrames(1);
        g->gotoAndStop("react");
        EXPECT_EQ(labelOf(*g->s), c.react);
        // Lets the guard shoot for a while, so that death interrupts a reaction already under way.
        rig.p.advanceFrames(10);
        g->gotoAndStop(c.deathLabel);
        EXPECT_EQ(labelOf(*g->s), c.shown);
        // The rifle goes with the guard into his death.
        auto* holder = dynamic_cast<longshot::genericTarget_holder_idledeaths_512*>(g->s.get());
        // The rifle has two possible places in a death: on a separate child `w` of the holder, or
        // on the body itself. wpnExist has to agree with whether `w` is there.
        ASSERT_TRUE(holder);
        MovieClip& rifle = holder->w ? clip(*holder->w, "weapon_holder") : clip(body(*g), "weapon_holder");
        EXPECT_EQ(labelOf(rifle), "ak47");
        EXPECT_EQ(holder->wpnExist, bool(holder->w));
        // The next case places another guard under the same name "G", so this one has to leave the
        // scene first.
        rig.scene->removeChild(g.get());
    }
}

TEST(ActorsGenericTarget, RandomStartsStayBelowTheirBound) {
    ActorRig rig;
    struct Case {
        const char* idle;
        int bound;  // 0: the body's own length; -1: no random start
    };
    const std::vector<Case> cases = {{"talking", 0}, {"juggling", 25}, {"dance1", 0}, {"guardIdle", 100},
                                     {"idle1", -1}, {"sitting", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        for (int i = 0; i < 20; ++i) {
            Ids ids;
            ids.idle = c.idle;
            auto person = place(rig, "R", ids);
            // No frame is advanced between placing and reading, so this is the start frame itself,
            // before playing has moved it on.
            MovieClip& b = body(*person);
            if (c.bound < 0) {
                EXPECT_EQ(b.currentFrame(), 1);
            } else {
                // The bound is exclusive: with 25 the start may be any frame from 1 to 24. A table
                // value of 0 takes the clip's own length, so the start is then never the last
                // frame.
                const int bound = c.bound ? c.bound : b.totalFrames();
                EXPECT_GE(b.currentFrame(), 1);
                EXPECT_LT(b.currentFrame(), bound);
                EXPECT_TRUE(b.isPlaying());
            }
            rig.scene->removeChild(person.get());
        }
    }
}

TEST(ActorsGenericTarget, DuckAndFleeMarksThePersonEscapedAtItsLastFrameUnlessKilledFirst) {
    ActorRig rig;
    Ids ducker;
    ducker.react = "reactDuck1";
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed at frame 30" : "left alone");
        // Done in each round before placing, under the name that flag() reads later.
        rig.record("T3");
        auto person = place(rig, "T3", ducker);
        rig.p.advanceFrames(1);
        person->gotoAndStop("react");
        MovieClip& duck = body(*person);
        ASSERT_EQ(duck.totalFrames(), 58);
        // The duck clip starts on frame 1, so 29 frames bring it to 30, the next 27 to 57 and one
        // more to 58. The flag is read on both sides of that last step to pin the escape to frame
        // 58.
        rig.p.advanceFrames(29);
        if (killed) person->gotoAndStop("reactdeath");
        rig.p.advanceFrames(27);
        EXPECT_FALSE(rig.flag("T3", "isEscaped")) << "not before frame 58";
        rig.p.advanceFrames(1);
        // A person killed at frame 30 has left the react state, so the duck clip's last frame must
        // not mark him escaped. `duck` is read again just for the survivor, whose body is still
        // the same one.
        EXPECT_EQ(rig.flag("T3", "isEscaped"), !killed);
        if (!killed) {
            EXPECT_EQ(duck.currentFrame(), 58);
            rig.p.advanceFrames(5);
            EXPECT_EQ(duck.currentFrame(), 58) << "the escape stays on its last frame";
        }
        rig.scene->removeChild(person.get());
    }
}

TEST(ActorsGenericTarget, DyingBodiesStopOnTheirLastFrameWithTheLooks) {
    ActorRig rig;
    struct Case {
        const char* deathID;
        const char* label;
        int last;
    };
    // `last` is the length of the death that the id and the label select together. "sittingDeath"
    // appears twice to show this: 70 frames at "idledeath", but 72 at "rundeath", where the id
    // makes no difference.
    const std::vector<Case> cases = {
        {"sittingDeath", "idledeath", 70}, {"guardDeathStanding", "walkdeath", 110},
        {"fallForwardDeath", "reactdeath", 140}, {"jugglingDeath", "idledeath", 193},
        {"taichiDeath", "idledeath", 169}, {"slipDeath", "idledeath", 137},
        {"sittingDeath", "rundeath", 72},  // the running death has one variant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deathID) + " at " + c.label);
        Ids ids;
        ids.death = c.deathID;
        ids.hat = "hardHat";
        auto person = place(rig, "D", ids);
        rig.p.advanceFrames(1);
        person->gotoAndStop(c.label);
        MovieClip& dying = body(*person);
        // Checked before any frame is advanced: the new body must wear the hat from its first
        // frame.
        EXPECT_EQ(labelOf(clip(dying, "hat")), "hardHat");
        // Runs past the end to tell stopping from looping. With a last frame of 70 the clip
        // arrives after 69 of the 90 frames, and the other 21 must leave it there.
        rig.p.advanceFrames(c.last + 20);
        EXPECT_EQ(dying.currentFrame(), c.last);
        EXPECT_FALSE(dying.isPlaying());
        rig.scene->removeChild(person.get());
    }
}

/*
 * Dispatches events through bare dispatchers and a small display tree, and compares the order in
 * which listeners ran with an expected log. Listeners append a tag to a shared Log, so one vector
 * comparison checks who was called, how often and in what order. The tests go from ordering and
 * identity of registrations to changes made during a dispatch, the three phases and ways of
 * stopping them, then to throwing listeners, destroyed owners and the enterFrame broadcast. Logs
 * and captured objects are held by reference, so they have to outlive the dispatches that use
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ScriptError.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// Builds a new Listener on each call, so two calls with the same tag give two identities. A test
// that wants to remove or re-register a listener has to keep the returned object. The tag is
// copied into the callback, but the log is only referenced.
Listener note(Log& log, std::string tag) {
    return Listener([&log, tag](Event&) { log.push_back(tag); });
}

// Listens through member functions: the same (object, member) is one listener.
class Recorder : public EventDispatcher {
public:
    explicit Recorder(Log& log) : log_(log) {}
    void first(Event&) { log_.push_back("first"); }
    void second(Event&) { log_.push_back("second"); }
    // Takes no Event: addEventListener and removeEventListener accept both member signatures, and
    // this one covers the form without a parameter.
    void bare() { log_.push_back("bare"); }

private:
    Log& log_;
};

// stage > root > outer > inner, with a label for each node.
struct Tree {
    testing_support::TestPlayer player{kMovie};
    std::shared_ptr<Sprite> outer, inner;
    std::vector<std::pair<std::string, EventDispatcher*>> nodes;

    // The player has to be started before its root is used. The nodes are listed from the stage
    // down, as raw pointers; outer and inner are kept alive by the members above.
    Tree() {
        player.start();
        outer = create<Sprite>();
        inner = create<Sprite>();
        player.root().addChild(outer);
        outer->addChild(inner);
        nodes = {{"stage", &player.stage()}, {"root", &player.root()}, {"outer", outer.get()}, {"inner", inner.get()}};
    }
};

// Turns the phase into the word used in the expected logs. A phase outside the three of a running
// dispatch gives "none", which no expected log contains, so it would show up as a mismatch.
const char* phaseName(EventPhase phase) {
    switch (phase) {
    case EventPhase::Capturing: return "capture";
    case EventPhase::AtTarget: return "target";
    case EventPhase::Bubbling: return "bubble";
    default: return "none";
    }
}

TEST(EventsOrder, HigherPriorityFirstThenRegistrationOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> adds;
        Log expected;
    };
    // In the second case b and d share priority 5 and keep their mutual order, then come a with 0
    // and c with -1. Negative priorities are valid and sort after the default of 0.
    const std::vector<Case> cases = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{{"a", 0}, {"b", 5}, {"c", -1}, {"d", 5}}, {"b", "d", "a", "c"}},
        {{{"a", -3}, {"b", -3}, {"c", 2}, {"d", -3}}, {"c", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        Log log;
        auto target = std::make_shared<EventDispatcher>();
        for (const auto& [tag, priority] : c.adds) target->addEventListener("x", note(log, tag), false, priority);
        Event e("x");
        target->dispatchEvent(e);
        EXPECT_EQ(log, c.expected) << "first registration: " << c.adds.front().first;
    }
}

TEST(EventsOrder, RegisteringAgainKeepsTheFirstRegistration) {
    Log log;
    auto target = std::make_shared<EventDispatcher>();
    auto rec = std::make_shared<Recorder>(log);
    const Listener kept = note(log, "kept");

    target->addEventListener("x", rec.get(), &Recorder::first);
    target->addEventListener("x", kept);
    // Priority 5 puts this ahead of the two listeners registered before it, and bare follows with
    // 1. The expected order is therefore second (5), bare (1), then first and kept (both 0) as
    // registered.
    target->addEventListener("x", rec.get(), &Recorder::second, false, 5);
    target->addEventListener("x", rec.get(), &Recorder::bare, false, 1);
    // Same (object, member) or the same Listener: no effect, not even on the priority.
    target->addEventListener("x", rec.get(), &Recorder::first, false, 10);
    // Had either repeated call with priority 10 taken effect, first or kept would move to the
    // front of the log.
    target->addEventListener("x", kept, false, 10);
    target->addEventListener("x", rec.get(), &Recorder::bare, false, 1);
    // Two Listener objects from the same code are two listeners.
    target->addEventListener("x", note(log, "twin"));
    target->addEventListener("x", note(log, "twin"));

    Event e("x");
    target->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"second", "bare", "first", "kept", "twin", "twin"}));

    // Removing what is not registered does nothing; the rest comes off by identity.
    log.clear();
    // These five removals each miss in one respect: a new Listener with the same tag, another
    // event type, the capture flag for both kinds of listener, and another Recorder. The second
    // dispatch must therefore log exactly what the first did.
    target->removeEventListener("x", note(log, "kept"));
    target->removeEventListener("y", kept);
    target->removeEventListener("x", kept, true);
    target->removeEventListener("x", rec.get(), &Recorder::first, true);
    auto other = std::make_shared<Recorder>(log);
    target->removeEventListener("x", other.get(), &Recorder::first);
    Event again("x");
    target->dispatchEvent(again);
    EXPECT_EQ(log, (Log{"second", "bare", "first", "kept", "twin", "twin"}));

    log.clear();
    // Now type, identity and capture flag all match, so the three come off. The twins stay, since
    // nobody kept their Listener objects.
    target->removeEventListener("x", kept);
    target->removeEventListener("x", rec.get(), &Recorder::first);
    target->removeEventListener("x", rec.get(), &Recorder::bare);
    Event last("x");
    target->dispatchEvent(last);
    EXPECT_EQ(log, (Log{"second", "twin", "twin"}));
}

TEST(EventsOrder, CaptureAndBubbleRegistrationsAreSeparate) {
    Tree t;
    Log log;
    // One Listener is registered twice on the same node and logs the phase it is called in, which
    // shows that the capture flag is part of a registration's identity.
    const Listener l([&](Event& e) { log.push_back(phaseName(e.eventPhase())); });
    t.outer->addEventListener("x", l, true);
    t.outer->addEventListener("x", l, false);

    Event both("x", true);
    t.inner->dispatchEvent(both);
    EXPECT_EQ(log, (Log{"capture", "bubble"}));

    log.clear();
    // Takes off only the capture registration; the bubble one of the same Listener has to survive.
    t.outer->removeEventListener("x", l, true);
    Event bubbleOnly("x", true);
    t.inner->dispatchEvent(bubbleOnly);
    EXPECT_EQ(log, (Log{"bubble"}));
}

TEST(EventsSnapshot, ChangesDuringDispatchApplyFromTheNextNodeOrEvent) {
    Tree t;
    Log log;
    const Listener removed = note(log, "removed");
    const Listener added = note(log, "added");
    const Listener late = note(log, "outer-late");
    // The list of a node is fixed when the event arrives there. So removed still runs for the
    // first event and added waits for the second, while late, put on a node the event has yet to
    // reach, is heard at once.
    t.inner->addEventListener("x", Listener([&](Event&) {
        log.push_back("first");
        t.inner->removeEventListener("x", removed);
        t.inner->addEventListener("x", added);
        t.outer->addEventListener("x", late);  // not reached yet: heard by this event
    }));
    t.inner->addEventListener("x", removed);

    Event one("x", true);
    t.inner->dispatchEvent(one);
    EXPECT_EQ(log, (Log{"first", "removed", "outer-late"}));

    log.clear();
    // The first callback runs its three changes again here, but they have no effect by now:
    // removed is already off, and the other two are duplicates.
    Event two("x", true);
    t.inner->dispatchEvent(two);
    EXPECT_EQ(log, (Log{"first", "added", "outer-late"}));
}

TEST(EventsPhases, CaptureTargetThenBubble) {
    struct Case {
        bool bubbles;
        Log expected;
    };
    // Both registrations exist on inner, yet it appears once: a capture listener is not called at
    // the target. An event that does not bubble still passes down through the capture phase and
    // ends at the target.
    const std::vector<Case> cases = {
        {true, {"stage:capture", "root:capture", "outer:capture", "inner:target", "outer:bubble", "root:bubble",
                "stage:bubble"}},
        {false, {"stage:capture", "root:capture", "outer:capture", "inner:target"}},
    };
    for (const Case& c : cases) {
        Tree t;
        Log log;
        // The callback copies label and node through init captures because structured bindings
        // cannot be captured directly before C++20. It may hold t and log by reference, since both
        // live until the end of the iteration.
        for (const auto& [label, node] : t.nodes)
            for (bool useCapture : {true, false})
                node->addEventListener("x", Listener([&log, label = label, node = node, &t](Event& e) {
                    EXPECT_EQ(e.currentTarget(), node);
                    EXPECT_EQ(e.target(), t.inner.get());
                    log.push_back(label + ":" + phaseName(e.eventPhase()));
                }), useCapture);
        Event e("x", c.bubbles);
        t.inner->dispatchEvent(e);
        EXPECT_EQ(log, c.expected) << "bubbles=" << c.bubbles;
    }

    // A dispatcher outside the display list has the target phase only.
    Log log;
    // With no parent there is no path to capture along, so the capture listener stays silent even
    // though the event bubbles.
    auto lone = std::make_shared<EventDispatcher>();
    lone->addEventListener("x", note(log, "capture"), true);
    lone->addEventListener("x", note(log, "target"));
    Event e("x", true);
    lone->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"target"}));
}

TEST(EventsPhases, StoppingPropagation) {
    // Every node has two capture and two non-capture listeners; the whole run:
    const Log all = {"stage:c1", "stage:c2", "root:c1",  "root:c2",  "outer:c1", "outer:c2", "inner:b1",
                     "inner:b2", "outer:b1", "outer:b2", "root:b1", "root:b2", "stage:b1", "stage:b2"};
    struct Case {
        std::string stopAt;
        bool immediately;
        std::string lastCalled;
    };
    // stopPropagation lets the current node finish, stopImmediatePropagation ends at once. Stopped
    // at root:c1, the plain form still runs root:c2, four calls in total, while the immediate form
    // ends after three. At outer:c2 the listener is the last of its node and phase, so the plain
    // form adds nothing.
    const std::vector<Case> cases = {
        {"root:c1", false, "root:c2"},   {"root:c1", true, "root:c1"},   {"outer:c2", false, "outer:c2"},
        {"inner:b1", false, "inner:b2"}, {"inner:b1", true, "inner:b1"}, {"outer:b1", false, "outer:b2"},
        {"outer:b1", true, "outer:b1"},  {"stage:b1", false, "stage:b2"},
    };
    for (const Case& c : cases) {
        Tree t;
        Log log;
        for (const auto& [label, node] : t.nodes)
            for (const char* slot : {"c1", "c2", "b1", "b2"}) {
                // The slot's first letter also picks the phase: c1 and c2 are registered for
                // capture, b1 and b2 are not. On inner only the b slots run, as it is the target.
                const std::string tag = label + ":" + slot;
                node->addEventListener("x", Listener([&log, &c, tag](Event& e) {
                    log.push_back(tag);
                    if (tag != c.stopAt) return;
                    if (c.immediately) e.stopImmediatePropagation();
                    else e.stopPropagation();
                }), slot[0] == 'c');
            }
        Event e("x", true);
        t.inner->dispatchEvent(e);
        // The expected log is the beginning of the full run up to and including lastCalled. The
        // assertion catches a tag missing from that run, for which end + 1 would step past the end
        // of the vector.
        const auto end = std::find(all.begin(), all.end(), c.lastCalled);
        ASSERT_NE(end, all.end());
        EXPECT_EQ(log, Log(all.begin(), end + 1)) << "stop at " << c.stopAt << (c.immediately ? " (immediate)" : "");
    }
}

TEST(EventsPhases, PreventDefaultOnlyCountsWhenCancelable) {
    struct Case {
        bool cancelable, prevent, expectedResult;
    };
    // dispatchEvent returns false only when the default was prevented. In the second case
    // preventDefault is called on an event that is not cancelable, so it has no effect and the
    // result stays true.
    const std::vector<Case> cases = {{true, true, false}, {false, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        Tree t;
        t.outer->addEventListener("x", Listener([&c](Event& e) {
            if (c.prevent) e.preventDefault();
        }));
        Event e("x", true, c.cancelable);
        EXPECT_EQ(t.inner->dispatchEvent(e), c.expectedResult) << "cancelable=" << c.cancelable << " prevent=" << c.prevent;
        EXPECT_EQ(e.isDefaultPrevented(), !c.expectedResult);
    }
}

TEST(EventsErrors, AThrowingListenerIsReportedAndTheOthersStillRun) {
    Tree t;
    t.player.expectUncaughtErrors();
    Runtime& rt = t.player.runtime();
    std::vector<std::pair<std::string, int>> reported;
    rt.loaderInfo().uncaughtErrorEvents().addEventListener(
        UncaughtErrorEvent::UNCAUGHT_ERROR, Listener([&](Event& e) {
            // A cast to a reference throws std::bad_cast if the event is of another class, so a
            // wrong event type cannot pass unnoticed.
            auto& u = dynamic_cast<UncaughtErrorEvent&>(e);
            reported.emplace_back(u.errorName, u.errorID);
        }));
    Log log;
    t.inner->addEventListener("x", Listener([&](Event&) {
        log.push_back("throws a RangeError");
        throw ScriptError::rangeError(2006, "The supplied index is out of bounds.");
    }));
    t.inner->addEventListener("x", Listener([&](Event&) {
        log.push_back("throws a plain error");
        throw std::runtime_error("plain");
    }));
    t.inner->addEventListener("x", note(log, "inner"));
    t.outer->addEventListener("x", note(log, "outer"));

    Event e("x", true);
    t.inner->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"throws a RangeError", "throws a plain error", "inner", "outer"}));
    // A ScriptError is reported with its own name and number. The std::runtime_error carries
    // neither and arrives as "Error" with 0; its text is looked for in the runtime's list below.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"RangeError", 2006}, {"Error", 0}}));
    ASSERT_EQ(rt.uncaughtErrors().size(), 2u);
    EXPECT_NE(rt.uncaughtErrors()[0].find("RangeError"), std::string::npos);
    EXPECT_NE(rt.uncaughtErrors()[1].find("plain"), std::string::npos);
}

// Takes itself off the stage (dropping the last reference) from its own handler.
class SelfRemover : public Sprite {
public:
    // Removing itself from the parent can release the last shared_ptr while this method is still
    // running. The dispatch has to hold the object until the handler returns, or setName would
    // write to freed memory.
    void onPing(Event&) {
        ++calls;
        if (parent()) parent()->removeChild(this);
        setName("gone");  // still alive while the handler runs
    }
    int calls = 0;
};

TEST(EventsLifetime, ListenersOfDestroyedObjectsDoNothing) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    Log log;
    auto target = std::make_shared<EventDispatcher>();
    auto rec = std::make_shared<Recorder>(log);
    target->addEventListener("x", rec.get(), &Recorder::first);
    target->addEventListener("x", rec.get(), &Recorder::bare);
    target->addEventListener("x", note(log, "other"));
    // Destroys the Recorder while two of its registrations are still on the target. The dispatch
    // has to skip them instead of calling through a dangling pointer.
    rec.reset();
    Event e("x");
    target->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"other"}));

    // A new object in the storage of a dead one is a new listener, not a duplicate.
    log.clear();
    // An optional keeps its value inside itself, so the second emplace builds a Recorder at the
    // address of the first. Comparing raw addresses alone would take it for the old listener and
    // drop the registration.
    std::optional<Recorder> slot;
    slot.emplace(log);
    target->addEventListener("x", &*slot, &Recorder::second);
    slot.reset();
    slot.emplace(log);
    target->addEventListener("x", &*slot, &Recorder::second);
    Event reused("x");
    target->dispatchEvent(reused);
    // "second" appears once: the registration of the dead Recorder is silent and the new one is
    // called.
    EXPECT_EQ(log, (Log{"other", "second"}));
    target->removeEventListener("x", &*slot, &Recorder::second);
    Event removed("x");
    target->dispatchEvent(removed);
    // The log was not cleared, so the first two entries belong to the previous event and only the
    // last "other" is new.
    EXPECT_EQ(log, (Log{"other", "second", "other"}));

    std::weak_ptr<SelfRemover> watch;
    {
        // When this block ends, the stage's child list holds the only reference, so the
        // removeChild in onPing drops the last one. The weak_ptr observes that without keeping the
        // object alive.
        auto remover = create<SelfRemover>();
        watch = remover;
        p.stage().addChild(remover);
        p.stage().addEventListener("ping", remover.get(), &SelfRemover::onPing);
    }
    Event ping("ping");
    p.stage().dispatchEvent(ping);
    EXPECT_TRUE(watch.expired());
    Event again("ping");
    p.stage().dispatchEvent(again);  // the registration outlives its owner harmlessly
}

TEST(EventsBroadcast, EnterFrameReachesEveryListenerInFirstRegistrationOrder) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    Log log;
    auto onStage = create<Sprite>();
    p.root().addChild(onStage);
    // These three sprites are never added to the display list, yet they hear enterFrame: the
    // broadcast goes to registered listeners, not along the tree.
    auto offA = create<Sprite>();
    auto offB = create<Sprite>();
    auto latecomer = create<Sprite>();
    const Listener onStageListener = note(log, "onStage");
    const Listener latecomerListener = note(log, "latecomer");

    offA->addEventListener(Event::ENTER_FRAME, note(log, "offA"));
    onStage->addEventListener(Event::ENTER_FRAME, onStageListener);
    // The event's target is the listening sprite itself. From the second frame on, adding
    // latecomerListener again is a duplicate and changes nothing.
    offB->addEventListener(Event::ENTER_FRAME, Listener([&](Event& e) {
        log.push_back("offB");
        EXPECT_EQ(e.target(), offB.get());
        latecomer->addEventListener(Event::ENTER_FRAME, latecomerListener);
    }));
    // Leaving and coming back keeps the first place.
    onStage->removeEventListener(Event::ENTER_FRAME, onStageListener);
    // If coming back gave a new place, the log would read offA, offB, onStage.
    onStage->addEventListener(Event::ENTER_FRAME, onStageListener);

    p.advanceFrames(1);
    EXPECT_EQ(log, (Log{"offA", "onStage", "offB"})) << "the latecomer registered during the broadcast";
    log.clear();
    p.advanceFrames(1);
    EXPECT_EQ(log, (Log{"offA", "onStage", "offB", "latecomer"}));
}

}  // namespace

/*
 * Gives tests a small movie whose behaviour can be checked from outside, with helpers that build
 * its factory and its options. sampleFactory() empties the journal and registers SampleRoot;
 * constructing the movie hooks it to application and display events, and the handlers then record
 * what happened in the journal, the counters and the label. The journal is one static list for the
 * whole process, so a test must read its entries before the next sampleFactory() call wipes them.
 */
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "platform/device/InvokeEvent.h"
#include "platform/device/NativeApplication.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/ScriptError.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/value/ValueArray.h"
#include "support/TestPaths.h"

namespace app_test {

// The document class of tests/data/app/library: counts taps on btn_fire,
// throws on btn_boom, asks to exit with code 7 on btn_exit, and notes the
// application's events in `journal()` (which outlives the movie).
class SampleRoot : public platform::MovieClip {
public:
    platform::NamedChild<platform::TextField> label{this, "label"};

    // The list is a local static of an inline member function, so all test files that include this
    // header share one vector. It is returned by reference: listeners append to it and
    // sampleFactory() clears it.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> lines;
        return lines;
    }

    SampleRoot() {
        using platform::Event;
        using platform::Listener;
        platform::NativeApplication& app = platform::NativeApplication::nativeApplication();
        // The application listeners capture nothing and write only to the static journal, so they
        // need no live SampleRoot when they run.
        app.addEventListener(Event::ACTIVATE, Listener([](Event&) { journal().push_back("activate"); }));
        app.addEventListener(Event::DEACTIVATE, Listener([](Event&) { journal().push_back("deactivate"); }));
        app.addEventListener(platform::InvokeEvent::INVOKE, Listener([](Event& e) {
            std::string line = "invoke:";
            // The arguments are joined without a separator: "a" and "b" give "invoke:ab", and no
            // arguments give "invoke:". The cast is to a reference, so an event of another type
            // throws std::bad_cast.
            for (const std::string& a : dynamic_cast<platform::InvokeEvent&>(e).arguments) line += a;
            journal().push_back(line);
        }));
        addEventListener(platform::MouseEvent::CLICK, this, &SampleRoot::clicked);
        addEventListener(Event::ENTER_FRAME, this, &SampleRoot::entered);
    }

    platform::Value stateSnapshot() const override {
        using platform::Value;
        const double inf = std::numeric_limits<double>::infinity();
        // Two live counters stand beside fixed values that are awkward to write out: NaN and both
        // infinities, for which JSON has no number, null next to an unset value, a negative zero,
        // and a list of mixed types.
        return Value::object({
            {"taps", taps_},
            {"frames", frames_},
            {"half", 0.5},
            {"notANumber", std::nan("")},
            {"up", inf},
            {"down", -inf},
            {"nothing", nullptr},
            {"unset", Value()},
            {"negativeZero", -0.0},
            {"list", Value::array({1, Value(), nullptr, "x", true})},
        });
    }

private:
    void clicked(platform::Event& e) {
        // The listener sits on the root, so the button is told apart by the event's target. A null
        // target gives an empty name, which is journalled as "click:" and matches no button.
        auto* target = e.targetAs<platform::DisplayObject>();
        const std::string name = target ? target->name() : "";
        // This comes before the button actions, so a tap on btn_boom is in the journal even though
        // its handler throws.
        journal().push_back("click:" + name);
        // The counter is raised before it is printed, so the first tap shows "fired 1".
        if (name == "btn_fire") label->setText("fired " + std::to_string(++taps_));
        if (name == "btn_boom") throw platform::ScriptError("Error", 1, "boom");
        if (name == "btn_exit") platform::NativeApplication::nativeApplication().exit(7);
    }
    void entered(platform::Event&) { ++frames_; }

    int taps_ = 0;
    int frames_ = 0;
};

inline std::string dataDir() {
    return testing_support::testDataDir() + "/app";
}

// The sample movie with SampleRoot as its document class and its own settings.
inline platform::GameFactory sampleFactory() {
    platform::GameFactory factory;
    factory.libraryDir = dataDir() + "/library";
    factory.registerClasses = [](platform::SymbolRegistry& r) { r.add<SampleRoot>("MainTimeline"); };
    factory.configCandidates = {dataDir() + "/settings.json"};
    // The journal is cleared when the factory is made, not when a movie is, so two movies from one
    // factory add to the same list.
    SampleRoot::journal().clear();
    return factory;
}

// Parsed options; bad ones fail the test.
inline platform::CommandLine commandLine(const std::vector<std::string>& args) {
    std::string error;
    std::optional<platform::CommandLine> parsed = platform::CommandLine::parse(args, error);
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller carries on with
    // default options.
    if (!parsed) ADD_FAILURE() << testing::PrintToString(args) << ": " << error;
    return parsed.value_or(platform::CommandLine());
}

}  // namespace app_test

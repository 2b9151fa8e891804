/*
 * Writes small movie files into a temporary asset folder, loads them through `Loader` in a running
 * test game, and checks the events, content, counters and log that result. Tests go through the
 * fixture's `load()`, which attaches listeners, starts the load, plays one frame and returns the
 * tally so far. Prefetching, holding and forced failure are static settings on `Loader`, so they
 * are set before the load they should affect. A load reports nothing until frames advance, so each
 * check on a result comes after a frame step.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/Listener.h"
#include "platform/net/Loader.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::Event;
using platform::IOErrorEvent;
using platform::Loader;
using testing_support::GameTestPlayer;
using testing_support::LogCapture;
using testing_support::TempDir;

// The root symbol has the file's stem as its name, which is what lets Clip.json load. Its child
// starts at frame 2, so frame 1 does not show it, and the one label sits on frame 3.
constexpr const char* kGoodMovie = R"({"symbols": {
  "Clip": {"frames": 5, "labels": {"3": "middle"},
           "children": [{"depth": 1, "symbol": "Clip_part", "name": "part", "from": 2}]},
  "Clip_part": {"art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10}]}]}}})";

struct LoadOutcome {
    int completes = 0;
    int errors = 0;
    std::string errorText;
};

class MovieLoaderTest : public ::testing::Test {
protected:
    // The asset root is the inner "assets" folder itself, yet the URLs still begin with "assets/".
    // A file written as Clip.json is therefore loaded as assets/Clip.json.
    void SetUp() override {
        game.launch();
        std::filesystem::create_directories(assets.path() / "assets");
        Loader::setAssetRoot((assets.path() / "assets").string());
        write("Clip.json", kGoodMovie);
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a load reads it.
        std::ofstream(assets.path() / "assets" / name) << text;
    }
    LoadOutcome load(Loader& loader, const std::string& url) {
        // The tally is shared with the listeners because they stay with the loader and may fire
        // after this function has returned, as with a held load. The caller gets a copy, which
        // later events do not change.
        auto outcome = std::make_shared<LoadOutcome>();
        loader.contentLoaderInfo().addEventListener(Event::COMPLETE,
                                                    platform::Listener([outcome](Event&) { ++outcome->completes; }));
        loader.contentLoaderInfo().addEventListener(IOErrorEvent::IO_ERROR, platform::Listener([outcome](Event& e) {
            ++outcome->errors;
            outcome->errorText = static_cast<IOErrorEvent&>(e).text;
        }));
        loader.load(platform::URLRequest(url));
        EXPECT_EQ(outcome->completes + outcome->errors, 0) << "nothing fires inside load()";
        game.advanceFrames(1);
        return *outcome;
    }
    GameTestPlayer game;
    TempDir assets;
};

TEST_F(MovieLoaderTest, BuildsTheRootNamedAfterTheFileWithItsLabelsAndChildren) {
    Loader loader;
    const LoadOutcome outcome = load(loader, "assets/Clip.json");
    ASSERT_EQ(outcome.completes, 1);
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(loader.content());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 5);
    ASSERT_EQ(clip->currentLabels().size(), 1u);
    EXPECT_EQ(clip->currentLabels()[0].name, "middle");
    EXPECT_EQ(clip->currentLabels()[0].frame, 3);
    // The child exists from frame 2 on, so the playhead has to move there before the lookup.
    clip->gotoAndStop(2);
    EXPECT_NE(clip->getChildByName("part"), nullptr);
}

TEST_F(MovieLoaderTest, RefusesWhatIsNotAValidMovieInsideTheAssetFolder) {
    // Each file breaks one rule: cut-off JSON, the unknown key "frame" for "frames", a child whose
    // symbol is not defined, a symbol name the game already has, and no symbol named after the
    // file.
    write("broken.json", "{\"symbols\": {\"broken\": ");
    write("typo.json", R"({"symbols": {"typo": {"frame": 3}}})");
    write("orphan.json", R"({"symbols": {"orphan": {"children": [{"depth": 1, "symbol": "nowhere"}]}}})");
    write("clash.json", R"({"symbols": {"clash": {}, "MainTimeline": {}}})");
    write("rootless.json", R"({"symbols": {"other": {}}})");
    write("notes.txt", "plain text");
    struct Case {
        const char* url;
        const char* reason;
    };
    // The first six are refused for the form of the path alone, even where Clip.json exists in the
    // folder. The rest have an acceptable path and fail on file type, presence or content.
    const Case cases[] = {
        {"/etc/passwd", "not a relative path inside the asset folder"},
        {"assets/../Clip.json", "not a relative path inside the asset folder"},
        {"../assets/Clip.json", "not a relative path inside the asset folder"},
        {"assets\\Clip.json", "not a relative path inside the asset folder"},
        {"file:///assets/Clip.json", "not a relative path inside the asset folder"},
        {"Clip.json", "not a relative path inside the asset folder"},
        {"assets/notes.txt", "not a movie library file"},
        {"assets/missing.json", "file not found"},
        {"assets/broken.json", "not valid movie data"},
        {"assets/typo.json", "not valid movie data"},
        {"assets/orphan.json", "not valid movie data"},
        {"assets/clash.json", "already in the game's library"},
        {"assets/rootless.json", "no movie clip root 'rootless'"},
    };
    // The same whether the load reads the file or finds it read ahead.
    for (const bool ahead : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.url) + (ahead ? ", read ahead" : ""));
            // A fresh capture for each case means the reason must be logged by this case and not
            // by an earlier one.
            LogCapture log;
            // Reading ahead a bad path reports nothing to the caller here; the load that follows
            // must still give the one error.
            if (ahead) Loader::prefetch(platform::URLRequest(c.url));
            Loader loader;
            const LoadOutcome outcome = load(loader, c.url);
            EXPECT_EQ(outcome.completes, 0);
            EXPECT_EQ(outcome.errors, 1);
            EXPECT_NE(outcome.errorText.find(c.reason), std::string::npos) << outcome.errorText;
            EXPECT_NE(outcome.errorText.find(c.url), std::string::npos) << "the error names the path";
            EXPECT_TRUE(log.mentions(c.reason));
            EXPECT_EQ(loader.content(), nullptr);
        }
    }
}

// The counters are static and compared with absolute numbers, so this test relies on them standing
// at 0 when it begins.
TEST_F(MovieLoaderTest, AFileReadAheadIsBuiltByTheNextLoadOnly) {
    Loader::prefetch(platform::URLRequest("assets/Clip.json"));
    Loader::prefetch(platform::URLRequest("assets/Clip.json"));
    EXPECT_EQ(Loader::filesRead(), 1) << "read once however often asked";
    EXPECT_EQ(Loader::loadsStarted(), 0) << "reading ahead starts no load";
    Loader first;
    const LoadOutcome outcome = load(first, "assets/Clip.json");
    ASSERT_EQ(outcome.completes, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(first.content())->totalFrames(), 5);
    EXPECT_EQ(Loader::filesRead(), 1) << "the load took what was read ahead";
    // What was read ahead serves one load: a later one reads the file again
    // (and finds its symbols taken by the first).
    Loader second;
    EXPECT_EQ(load(second, "assets/Clip.json").errors, 1);
    // The second load fails only after reading the file, so the count still rises to 2.
    EXPECT_EQ(Loader::filesRead(), 2);
}

// An ordinary load finishes on the first frame, so a hold of 3 moves that to the fourth: `load()`
// plays one, two more leave the content null, and the next delivers it.
TEST_F(MovieLoaderTest, AHeldLoadCompletesThatManyFramesLaterAndAClosedOneNever) {
    Loader::holdLoads(3);
    Loader held;
    // This copy is taken after one frame and stays at zero, so the later checks look at
    // `content()` instead.
    LoadOutcome outcome = load(held, "assets/Clip.json");
    EXPECT_EQ(outcome.completes, 0);
    EXPECT_EQ(held.content(), nullptr);
    game.advanceFrames(2);
    EXPECT_EQ(held.content(), nullptr);
    game.advanceFrames(1);
    EXPECT_NE(held.content(), nullptr);

    Loader closed;
    closed.load(platform::URLRequest("assets/Clip.json"));
    closed.close();
    // Five frames are more than the four the held load needed, so a load that was still pending
    // would have ended by now.
    game.advanceFrames(5);
    EXPECT_EQ(closed.content(), nullptr);
}

TEST_F(MovieLoaderTest, AForcedFailureFailsEveryLoad) {
    // The file is valid and would load otherwise, so the error can come only from the forced
    // failure.
    Loader::failLoads("disk on fire");
    Loader loader;
    const LoadOutcome outcome = load(loader, "assets/Clip.json");
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_NE(outcome.errorText.find("disk on fire"), std::string::npos);
}

}  // namespace

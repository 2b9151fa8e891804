/*
 * Checks when sounds placed on a clip's frames start, how long they last and what cuts them short.
 * The movie puts a Jukebox inside a Holder, so a test can take away the clip itself or its parent.
 * A frame lasts 20 ms here, which gives the start times in the expected strings. Code that must
 * run inside frame 2 goes through a static hook, set before the clip gets there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/TimelineSounds.h"
#include "SoundRig.h"

using namespace platform;
using sound_test::SoundRig;

namespace {

// "Jukebox": 4 frames, a 200 ms sound on frame 2 and a 100 ms one played twice on frame 3.
class Jukebox : public MovieClip {
public:
    // Shared by all Jukebox clips and kept from test to test, so each test sets or clears it
    // first.
    static inline std::function<void(Jukebox&)> frame2Script;
    // Script frames count from zero: index 1 is frame 2.
    Jukebox() { addFrameScript(1, &Jukebox::frame2); }

private:
    void frame2() {
        if (frame2Script) frame2Script(*this);
    }
};

constexpr const char* kLibrary = R"({
  "symbols": {
    "MainTimeline": {"frames": 1, "children": [
      {"depth": 1, "symbol": "Holder", "name": "holder", "from": 1, "to": 1}]},
    "Holder": {"frames": 1, "children": [
      {"depth": 1, "symbol": "Jukebox", "name": "box", "from": 1, "to": 1}]},
    "Jukebox": {"frames": 4, "sounds": [
      {"frame": 2, "file": "beep.wav"},
      {"frame": 3, "file": "fx/twice.wav", "loops": 2}]}
  }
})";

struct TimelineRig : SoundRig {
    // registry() is static because it is called here before the base, and so this object, is
    // built.
    explicit TimelineRig(const char* library = kLibrary)
        : SoundRig(32, library, registry(), {{"beep.wav", 200}, {"fx/twice.wav", 100}}) {}

    static std::shared_ptr<SymbolRegistry> registry() {
        auto r = std::make_shared<SymbolRegistry>();
        // Ties the library's symbol name to this class, so the clip that the movie places as "box"
        // is a Jukebox with its frame script.
        r->add<Jukebox>("Jukebox");
        return r;
    }

    // Looked up by its path on each call, so this and channels() work only while the clip is in
    // its original place.
    Jukebox& box() { return player.get<Jukebox>("root.holder.box"); }
    std::shared_ptr<DisplayObject> kept;  // an object taken off the stage but still alive
    std::vector<std::shared_ptr<SoundChannel>> channels() { return sounds().timeline().channelsOf(box()); }
    // "<started at ms>+<ms of every play>×<plays>" of each voice.
    std::vector<std::string> voices() {
        std::vector<std::string> out;
        // Times are cut to whole milliseconds. A 100 ms clip started at 40 ms and played twice
        // reads "40+100x2" and is over at 240 ms.
        for (const auto& v : silent->voices())
            out.push_back(std::to_string(int(v.startedAtMs)) + "+" + std::to_string(int(v.durationMs)) + "x" +
                          std::to_string(v.plays));
        return out;
    }
};

using Voices = std::vector<std::string>;

TEST(SoundTimeline, StartsTheFrameSoundEachTimeTheFrameIsEntered) {
    Jukebox::frame2Script = nullptr;
    TimelineRig rig;
    EXPECT_EQ(rig.voices(), Voices{});
    rig.player.advanceFrames(1);  // frame 2 at 20 ms
    EXPECT_EQ(rig.voices(), Voices{"20+200x1"});
    ASSERT_EQ(rig.channels().size(), 1u);
    rig.player.advanceFrames(1);  // frame 3 at 40 ms
    EXPECT_EQ(rig.voices(), (Voices{"20+200x1", "40+100x2"}));
    rig.player.advanceFrames(3);  // frames 4, 1, 2: the beep again at 100 ms
    // Both beeps sound at once: the first runs from 20 to 220 ms, and entering the frame again
    // adds a voice instead of restarting it.
    EXPECT_EQ(rig.voices(), (Voices{"20+200x1", "40+100x2", "100+200x1"}));
    rig.player.advanceFrames(6);  // 220 ms: the first beep is over
    EXPECT_EQ(rig.voices(), (Voices{"40+100x2", "100+200x1", "120+100x2", "180+200x1", "200+100x2"}));
    // Four of the five voices would last beyond 240 ms, so finding only the new beep there shows
    // that the jump cut them. The beep starts with the next frame, not inside the call.
    rig.box().gotoAndStop(2);  // stops the clip's sounds, then enters the frame
    rig.player.advanceFrames(1);
    EXPECT_EQ(rig.voices(), Voices{"240+200x1"});
}

TEST(SoundTimeline, StopLeavingTheStageAndStopAllEndTheClipsSounds) {
    struct Case {
        const char* name;
        std::function<void(Jukebox&)> frame2Script;
        std::function<void(TimelineRig&)> afterFrame2;
        bool playing;  // one frame after `afterFrame2`, and later completes
    };
    // stop() ends a sound that began on an earlier frame, but not the sound of the very frame
    // whose script calls it. The removal cases differ in who holds the clip: `kept` keeps it
    // alive, while a dropped result lets it be destroyed.
    const std::vector<Case> cases = {
        {"nothing", nullptr, nullptr, true},
        {"stop() a frame later", nullptr, [](TimelineRig& r) { r.box().stop(); }, false},
        {"gotoAndStop(4)", nullptr, [](TimelineRig& r) { r.box().gotoAndStop(4); }, false},
        {"stop() in the script of the sound's frame", [](Jukebox& box) { box.stop(); }, nullptr, true},
        {"removed from the stage",
         nullptr, [](TimelineRig& r) { r.kept = r.player.get<MovieClip>("root.holder").removeChild(&r.box()); },
         false},
        {"its parent removed",
         nullptr, [](TimelineRig& r) { r.kept = r.player.root().removeChild(r.player.find("root.holder")); }, false},
        {"removed and destroyed",
         nullptr, [](TimelineRig& r) { r.player.get<MovieClip>("root.holder").removeChild(&r.box()); }, false},
        {"moved to another parent on the stage",
         nullptr,
         [](TimelineRig& r) {
             auto& holder = r.player.get<MovieClip>("root.holder");
             r.player.root().addChild(holder.removeChild(&r.box()));
         },
         true},
        {"SoundMixer::stopAll()", nullptr, [](TimelineRig&) { SoundMixer::stopAll(); }, false},
    };
    for (const Case& c : cases) {
        Jukebox::frame2Script = c.frame2Script;
        TimelineRig rig;
        rig.player.advanceFrames(1);
        // Fetched before the change, since box() may no longer find the clip afterwards. The held
        // channels can still be asked.
        auto channels = rig.sounds().timeline().channelsOf(rig.box());
        ASSERT_EQ(channels.size(), 1u) << c.name;
        std::vector<std::string> completes;
        rig.watch(channels[0], completes);
        if (c.afterFrame2) c.afterFrame2(rig);
        rig.player.advanceFrames(1);
        // This is 40 ms, long before the beep's own end at 220 ms, so a silent channel here was
        // cut off.
        EXPECT_EQ(channels[0]->isPlaying(), c.playing) << c.name;
        // Runs past the beep's end: a sound left alone reports completion once, a cut one never
        // does.
        rig.player.advanceMs(300);
        EXPECT_EQ(completes.size(), c.playing ? 1u : 0u) << c.name;
    }
    Jukebox::frame2Script = nullptr;
}

TEST(SoundTimeline, AMissingSoundFileIsLoggedAndPlaysNothing) {
    // Made before the rig, so it also catches warnings raised while the movie starts.
    sound_test::WarningCapture warnings;
    Jukebox::frame2Script = nullptr;
    // Built on the plain rig because TimelineRig would write both files, and here fx/twice.wav has
    // to be absent.
    SoundRig rig(32, kLibrary, TimelineRig::registry(), {{"beep.wav", 200}});
    // Reaches 60 ms: frame 3 has asked for the absent file at 40 ms and the beep is still
    // sounding.
    rig.player.advanceFrames(3);
    EXPECT_EQ(rig.silent->voices().size(), 1u) << "the beep plays, the missing one does not";
    EXPECT_EQ(warnings.lines, std::vector<std::string>{
                            "timeline sound fx/twice.wav: Error #2032: Stream Error. URL: assets/sound/fx/twice.wav"});
}

}  // namespace

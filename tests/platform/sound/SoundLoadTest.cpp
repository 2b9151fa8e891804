/*
 * Checks how a Sound gets from a path to a loaded length or an error, and how the two steps
 * beneath it work: resolving the path inside the asset folder and measuring the file's duration
 * from its bytes. Loading is never finished inside load(): the tests call it, see that nothing has
 * been dispatched, advance the player by a frame and then look for the event. The probe tests need
 * no player; small helpers build WAV, MP3 and Ogg bytes by hand, with just enough structure to be
 * measured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ScriptError.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/sound/SoundFileProbe.h"
#include "platform/events/IOErrorEvent.h"
#include "SoundRig.h"

using namespace platform;
using sound_test::SoundRig;

namespace {

// Two Sounds load the same file under two spellings. Each gets its own event, in the order of the
// load() calls, and url() keeps the spelling it was given, double slash included.
TEST(SoundLoad, CompleteArrivesInALaterIdleStep) {
    SoundRig rig;
    const std::string path = rig.addWav("ding.wav", 100);
    auto first = std::make_shared<Sound>();
    auto second = std::make_shared<Sound>();
    std::vector<std::string> log;
    // The listener captures a plain pointer; a shared_ptr held by the Sound's own listener would
    // keep the Sound alive for good.
    for (auto* s : {first.get(), second.get()})
        s->addEventListener(Event::COMPLETE, Listener([&log, s](Event& e) {
            EXPECT_EQ(e.target(), s);
            log.push_back(s->url() + " " + std::to_string(s->length()));
        }));
    first->load(path);
    second->load("assets/sound//ding.wav");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first->isLoaded());
    // The length stays 0 until the data has arrived, so it cannot be used right after load().
    EXPECT_EQ(first->length(), 0);
    rig.player.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{path + " 100.000000", "assets/sound//ding.wav 100.000000"}));
    // Further frames must not dispatch COMPLETE again.
    rig.player.advanceFrames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(first->isLoaded());

    EXPECT_THROW(first->load(path), ScriptError) << "a Sound loads once";
}

TEST(SoundLoad, UnreadableFilesDispatchIoErrorToItsListener) {
    struct Case {
        std::string path;
        std::string file;      // written relative to the temp folder, if set
        std::string content;
        bool outside;  // refused with a warning, whatever is there
    };
    // The two outside.wav cases write a valid sound next to the asset root, so they fail because
    // of where the path leads and not because the file is absent or unreadable. Refused paths also
    // log one warning; a file that is absent or unreadable inside the root logs none here, as its
    // listener hears the error.
    const std::vector<Case> cases = {
        {"assets/sound/missing.wav", "", "", false},
        {"assets/sound/garbage.mp3", "root/sound/garbage.mp3", "this is not a sound file at all\n", false},
        {"assets/sound/empty.wav", "root/sound/empty.wav", "", false},
        {"assets/../outside.wav", "outside.wav", sound_test::wavBytes(100), true},
        {"assets/sound/../../outside.wav", "outside.wav", sound_test::wavBytes(100), true},
        {"/tmp/outside.wav", "", "", true},
        {"http://example.com/x.wav", "", "", true},
    };
    sound_test::WarningCapture warnings;
    for (const Case& c : cases) {
        warnings.lines.clear();
        SoundRig rig;
        rig.sounds().setAssetRoot((rig.assets.path() / "root").string());
        if (!c.file.empty()) sound_test::writeFile(rig.assets.path() / c.file, c.content);
        auto sound = std::make_shared<Sound>();
        std::vector<std::string> texts;
        sound->addEventListener(IOErrorEvent::IO_ERROR, Listener([&texts](Event& e) {
            auto* error = dynamic_cast<IOErrorEvent*>(&e);
            // An ASSERT inside a lambda leaves only the lambda, so the test goes on and the
            // comparison of texts below fails as well.
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(e.className(), "IOErrorEvent");
            texts.push_back(error->text);
        }));
        sound->load(c.path);
        // Played before the outcome is known, so a channel is handed out. Once the load has failed
        // that channel is stopped, and a new play() returns null.
        auto early = sound->play();
        EXPECT_TRUE(texts.empty()) << c.path;
        rig.player.advanceFrames(1);
        EXPECT_EQ(texts, std::vector<std::string>{"Error #2032: Stream Error. URL: " + c.path});
        EXPECT_FALSE(sound->play()) << c.path;
        ASSERT_TRUE(early) << c.path;
        EXPECT_FALSE(early->isPlaying()) << c.path;
        EXPECT_TRUE(rig.silent->voices().empty());
        EXPECT_TRUE(rig.player.runtime().uncaughtErrors().empty());
        EXPECT_EQ(warnings.lines.size(), c.outside ? 1u : 0u) << c.path;
    }
}

// With no listener on the Sound, the error 2032 is wrapped as error 2044 and reaches the handler
// on the loader info. A channel that was already waiting ends without a complete event.
TEST(SoundLoad, UnheardIoErrorGoesToTheUncaughtErrorHandler) {
    SoundRig rig;
    rig.player.expectUncaughtErrors();
    std::vector<std::string> seen;
    rig.player.runtime().loaderInfo().uncaughtErrorEvents().addEventListener(
        UncaughtErrorEvent::UNCAUGHT_ERROR, Listener([&seen](Event& e) {
            auto& u = dynamic_cast<UncaughtErrorEvent&>(e);
            seen.push_back(u.errorName + " " + std::to_string(u.errorID) + " " + u.message);
        }));
    auto sound = std::make_shared<Sound>();
    sound->load("assets/sound/nothing.mp3");
    std::vector<std::string> completes;
    auto channel = sound->play();
    rig.watch(channel, completes);
    rig.player.advanceFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{
                        "IOErrorEvent 2044 Error #2044: Unhandled IOErrorEvent:. text=Error #2032: Stream Error."});
    ASSERT_EQ(rig.player.runtime().uncaughtErrors().size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message is free to vary.
    EXPECT_EQ(rig.player.runtime().uncaughtErrors()[0].rfind("IOErrorEvent: Error #2044", 0), 0u);
    rig.player.advanceMs(200);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(rig.silent->voices().empty());
}

TEST(SoundPath, ResolvesInsideTheAssetFolderOnly) {
    SoundRig rig;
    rig.sounds().setAssetRoot("/game/assets/");
    // One leading "assets/" is dropped and the rest is taken below the root, which is why
    // assets/assets/x.mp3 keeps its second one. A ".." may go up as long as the path stays inside:
    // assets/sound/../sound is fine, but assets/../x.mp3 is already outside. A path that names no
    // file gives nothing.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"assets/sound//x.mp3", "/game/assets/sound/x.mp3"},
        {"assets/sound/music/x.mp3", "/game/assets/sound/music/x.mp3"},
        {"sound/x.mp3", "/game/assets/sound/x.mp3"},
        {"./assets/sound/./x.mp3", "/game/assets/sound/x.mp3"},
        {"assets\\sound\\x.mp3", "/game/assets/sound/x.mp3"},
        {"assets/sound/../sound/x.mp3", "/game/assets/sound/x.mp3"},
        {"assets/assets/x.mp3", "/game/assets/assets/x.mp3"},
        {"assets/../x.mp3", std::nullopt},
        {"../x.mp3", std::nullopt},
        {"assets/sound/../../../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:/x.mp3", std::nullopt},
        {"http://example.com/x.mp3", std::nullopt},
        {"assets/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(rig.sounds().resolve(path), expected) << path;
}

// Writes the lowest byte first, so le(44100, 4) gives 44 AC 00 00 in hex. At most 8 bytes, since a
// shift by 64 or more is undefined.
std::string le(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
    return out;
}

// Here length is the whole frame with its 4 header bytes and must agree with the header, or the
// next frame is not where a reader looks for it: 144 * 128000 / 44100 gives 417, and 72 * 64000 /
// 22050 gives 208.
std::string mp3Frames(int count, unsigned char b1, unsigned char b2, size_t length, bool id3) {
    std::string out;
    // The explicit length of 10 keeps the zero bytes of the tag header; its last byte, 5, is the
    // size of "pad!!".
    if (id3) out = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "pad!!";
    for (int i = 0; i < count; ++i) {
        std::string frame(length, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(b1);
        frame[2] = char(b2);
        frame[3] = char(0x44);
        out += frame;
    }
    return out;
}

// One page holding one packet. The size is a single segment byte, so a packet must stay below 255
// bytes. The checksum is left at zero, and the probe accepts that.
std::string oggPage(uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + le(granule, 8) + le(1, 4) + le(0, 4) + le(0, 4) +
           std::string(1, '\x01') + std::string(1, char(packet.size())) + packet;
}

TEST(SoundFileProbe, MeasuresWavMp3AndOggWithoutDecoding) {
    const std::string vorbisId = std::string("\x01vorbis", 7) + le(0, 4) + "\x02" + le(44100, 4) + std::string(16, '\0');
    const std::string opusId = "OpusHead\x01\x02" + le(312, 2) + le(48000, 4) + std::string(3, '\0');
    std::string wavWithList = sound_test::wavBytes(100);
    // Inserted between the format and the data chunk. Appending the literal stops at its zero, so
    // the added string supplies the byte that pads the odd size 3 to an even one.
    wavWithList.insert(36, "LIST" + le(3, 4) + "abc\0" + std::string(1, '\0'));
    // Keeps the 44 header bytes and 800 of the 1600 data bytes. At 8000 samples of 2 bytes a
    // second that is 50 ms, so the bytes present count, not the size in the header.
    const std::string truncatedWav = sound_test::wavBytes(100).substr(0, 44 + 800);

    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> ms;
    };
    // Ogg lengths come from the last page's position: 88200 / 44100 is 2 s. Opus first takes off
    // the 312 samples named in its header, so 48312 leaves 48000, or 1 s. The lone sync has a
    // valid frame header but no second frame to confirm it.
    const std::vector<Case> cases = {
        {"wav mono 8 kHz", sound_test::wavBytes(250), 250},
        {"wav stereo 44.1 kHz", sound_test::wavBytes(1000, 44100, 2), 1000},
        {"wav with a list chunk", wavWithList, 100},
        {"wav cut short", truncatedWav, 50},
        {"mp3 MPEG-1 layer III", mp3Frames(10, 0xFB, 0x90, 417, true), 10 * 1152 * 1000.0 / 44100},
        {"mp3 MPEG-2 layer III", mp3Frames(12, 0xF3, 0x80, 208, false), 12 * 576 * 1000.0 / 22050},
        {"mp3 with a trailing tag", mp3Frames(10, 0xFB, 0x90, 417, false) + "TAG" + std::string(125, ' '),
         10 * 1152 * 1000.0 / 44100},
        {"ogg vorbis", oggPage(0, vorbisId) + oggPage(44100, "x") + oggPage(88200, "y"), 2000},
        {"ogg opus", oggPage(0, opusId) + oggPage(48312, "z"), 1000},
        {"text", "this is not a sound file at all\n", std::nullopt},
        {"wav without data", sound_test::wavBytes(100).substr(0, 36), std::nullopt},
        {"ogg of another codec", oggPage(0, "\x80theora" + std::string(20, '\0')), std::nullopt},
        {"a lone mpeg sync", std::string("\xFF\xFB\x90\x44", 4) + std::string(100, 'x'), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = SoundFileProbe::probe(c.bytes, c.bytes, c.bytes.size());
        if (c.ms) {
            EXPECT_TRUE(r.ok()) << c.name << ": " << r.error;
            EXPECT_NEAR(r.durationMs, *c.ms, 1e-6) << c.name;
        } else {
            EXPECT_FALSE(r.ok()) << c.name;
        }
    }
}

}  // namespace

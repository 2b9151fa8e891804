/*
 * Checks how sound records are registered under ids and how the players turn an id into a playing
 * channel, without audible output. A test builds a SoundGame, writes short WAV files into its temp
 * folder where it needs them, registers records on the main timeline and starts them by id. A play
 * call sets its channel field at once, but the data arrives on a later frame, so tests advance the
 * game before they read the voices. Files that sound together have different lengths, and the
 * length tells which voice is which.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/player/Create.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundSystem.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "shell/SoundPlayers.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace {

using longshot::MainTimeline;
using platform::SoundChannel;
using platform::Value;

using testing_support::wavBytes;

// The game at its hub, on a silent backend whose asset folder is a temp
// folder: the sound files a test writes are the only ones there are. The
// player is strict, so any unhandled load error fails the test.
struct SoundGame {
    // Declared before the player so that it is destroyed after it: the folder still exists while
    // the game shuts down.
    testing_support::TempDir assets;
    testing_support::GameTestPlayer player;
    // Not owned. The sound system holds the backend, so this pointer is good only while that
    // backend stays installed.
    platform::SilentAudioBackend* silent = nullptr;

    // The argument is the number of voices the backend offers. Tests pass 1 or 0 to make play
    // calls come back without a channel.
    explicit SoundGame(int voices = 32) {
        auto backend = std::make_unique<platform::SilentAudioBackend>(voices);
        // The pointer has to be taken before the move, which leaves the local unique_ptr empty.
        silent = backend.get();
        // Backend and asset folder are set before the game runs, so whatever starts on the way to
        // the hub already uses them.
        sounds().useBackend(std::move(backend));
        sounds().setAssetRoot(assets.str());
        player.runToHub();
        // Ends what the startup began, and the extra frame lets that settle, so a test starts with
        // no voices of its own making.
        main().stopAllSounds();
        player.advanceFrames(1);
    }

    platform::SoundSystem& sounds() { return player.runtime().service<platform::SoundSystem>(); }
    MainTimeline& main() { return player.main(); }
    longshot::SoundPlayers& players() { return *main().soundPlayers; }

    // Writes assets/sound/<relative> as a WAV of `ms` milliseconds.
    void addFile(const std::string& relative, double ms) {
        const std::filesystem::path file = assets.path() / "sound" / relative;
        // A relative name may contain a folder, as in "set/a.mp3", and the stream would not open
        // if that folder did not exist. Existing folders are no error here.
        std::filesystem::create_directories(file.parent_path());
        // The content is WAV whatever the extension says, because the records name .mp3 files. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // game can load it.
        std::ofstream(file, std::ios::binary) << wavBytes(ms);
    }

    // Durations of the voices sounding now, in start order.
    std::vector<double> voices() const {
        std::vector<double> out;
        for (const auto& v : silent->voices()) out.push_back(v.durationMs);
        return out;
    }
    // Finds a voice by the exact length given to addFile. The result is -1 when no such voice is
    // sounding, which keeps a missing voice apart from a muted one, whose gain is 0.
    double volumeOf(double durationMs) const {
        for (const auto& v : silent->voices())
            if (v.durationMs == durationMs) return v.gains.left;
        return -1;
    }
};

TEST(SoundRegistry, StartupBlockBuildsTheRegistryAndStoppedChannels) {
    SoundGame game;
    MainTimeline& m = game.main();
    const platform::ValueArray& records = m.soundArray.asArray();
    // Must stop the test on a mismatch, since the rows below index up to 61.
    ASSERT_EQ(records.size(), 62u);

    struct Row {
        std::size_t index;
        std::string fileName, soundID;
    };
    const std::vector<Row> rows = {
        {0, "Cool_App_Button2.mp3", "generalButtonTap"},
        {10, "timbre_remix.mp3", "darkLoop"},
        {14, "Lee_Enfield.mp3", "rifleShotSound0"},
        {23, "TheLongOne.mp3", "rifleShotSound9"},
        {49, "Guard_AK47_shot1.mp3", "guard_ak47_shot1"},
        {50, "Guard_AK47_shot1.mp3", "guard_ar_shot1"},
        {61, "item_slam.mp3", "item_slam"},
    };
    for (const Row& r : rows) {
        const Value record = records[r.index];
        EXPECT_EQ(record.get("fileName").toString(), r.fileName) << r.index;
        EXPECT_EQ(record.get("soundID").toString(), r.soundID) << r.index;
    }
    // Sets drop duplicates, so their sizes count distinct values. Ids are unique across the 62
    // records, while records 49 and 50 share one file, which leaves 61 file names.
    std::set<std::string> files, ids;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const platform::ValueObject& record = records[i].asObject();
        EXPECT_EQ(record.keys(), (std::vector<std::string>{"fileName", "soundID", "dir"}));
        EXPECT_EQ(records[i].get("dir").toString(), "");
        files.insert(records[i].get("fileName").toString());
        ids.insert(records[i].get("soundID").toString());
    }
    EXPECT_EQ(files.size(), 61u);
    EXPECT_EQ(ids.size(), 62u);

    EXPECT_EQ(m.maleDeathSoundsArray.toString(), "voiceGrunt1,voiceGrunt2,voiceGrunt3,voiceGrunt4");
    longshot::SoundPlayers& p = game.players();
    EXPECT_EQ(p.startReq, "assets/sound/timbre_remix.mp3");
    EXPECT_EQ(p.startSound->url(), p.startReq);
    EXPECT_EQ(p.allSoundChannel.volume, 1);
    EXPECT_EQ(p.allSoundChannel.pan, 0);
    // The three fields hold real but stopped channels at full volume from the start, so later
    // tests can compare them with what a play call puts there.
    for (const auto& channel : {p.musicChannel, p.soundChannel, p.soundTargetChannel}) {
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_EQ(channel->soundTransform().volume, 1);
    }
    EXPECT_NE(p.musicChannel, p.soundChannel);
    EXPECT_NE(p.soundChannel, p.soundTargetChannel);
}

TEST(SoundRegistry, RegisteringTheSameRecordAgainAddsNothing) {
    SoundGame game;
    MainTimeline& m = game.main();
    game.addFile("a.mp3", 100);
    game.addFile("b.mp3", 200);
    game.addFile("set/a.mp3", 300);
    const std::size_t before = m.soundArray.asArray().size();
    // The same file name, id and folder twice (as when a mission registers
    // its set each time it starts), then records that differ in one field.
    m.createSoundObject("a.mp3", "test_a", "");
    m.createSoundObject("a.mp3", "test_a", "");
    m.createSoundObject("a.mp3", "test_a", "set");
    m.createSoundObject("a.mp3", "test_a", "set");
    m.createSoundObject("a.mp3", "test_other");
    m.createSoundObject("b.mp3", "test_a");
    m.createSoundObject("Cool_App_Button2.mp3", "generalButtonTap", "");
    // Seven calls add four records: a.mp3 at the top, a.mp3 in "set", a.mp3 under a second id, and
    // b.mp3. The other three repeat a record in all its fields, the last one repeating a record
    // from startup.
    EXPECT_EQ(m.soundArray.asArray().size(), before + 4);

    m.playSound("test_a");
    game.player.advanceFrames(1);
    // Every distinct record with the id plays once, in registration order.
    EXPECT_EQ(game.voices(), (std::vector<double>{100, 300, 200}));
    // This is long enough for the 100 ms voice to end. A field still holding the first record's
    // channel would therefore read as stopped.
    game.player.advanceMs(150);
    EXPECT_TRUE(game.players().soundChannel->isPlaying()) << "the channel is the last record's (200 ms)";
}

TEST(SoundRegistry, EachPlayerLooksForItsFileWhereItShould) {
    struct Case {
        const char* name;
        std::string dir;
        std::string writtenAt;  // under assets/sound/
        enum { Effect, Target, Music } player;
        bool plays;
    };
    // Effects and music look in the record's folder and do not fall back to the top one. Actor
    // sounds do the opposite: they ignore the folder and look directly under assets/sound/.
    const std::vector<Case> cases = {
        {"effect, no folder", "", "e.mp3", Case::Effect, true},
        {"effect, in its folder", "specMission_inf", "specMission_inf/e.mp3", Case::Effect, true},
        {"effect ignores the top file", "specMission_inf", "e.mp3", Case::Effect, false},
        {"music, in its folder", "specMission_inf", "specMission_inf/e.mp3", Case::Music, true},
        {"music ignores the top file", "specMission_inf", "e.mp3", Case::Music, false},
        {"actor sound, top file", "specMission_inf", "e.mp3", Case::Target, true},
        {"actor sound ignores the folder", "specMission_inf", "specMission_inf/e.mp3", Case::Target, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundGame game;
        MainTimeline& m = game.main();
        game.addFile(c.writtenAt, 500);
        m.createSoundObject("e.mp3", "test_e", c.dir);
        longshot::SoundPlayers& p = game.players();
        // Points at the field rather than copying the channel, because the play call below
        // replaces what the field holds.
        std::shared_ptr<SoundChannel>* field = &p.soundChannel;
        if (c.player == Case::Effect) {
            m.playSound("test_e");
        } else if (c.player == Case::Target) {
            m.playTargetSound("test_e");
            field = &p.soundTargetChannel;
        } else {
            m.playMusic("test_e", 1);
            field = &p.musicChannel;
        }
        ASSERT_TRUE(*field);
        EXPECT_TRUE((*field)->isPlaying()) << "waits for its data";
        // The load finishes within this frame. A channel whose file was not found goes from
        // playing to stopped here and leaves no voice.
        game.player.advanceFrames(1);
        EXPECT_EQ((*field)->isPlaying(), c.plays);
        EXPECT_EQ(game.voices(), c.plays ? std::vector<double>{500} : std::vector<double>{});
    }
}

// The strict player fails the test on an unhandled load error, so passing also means that the
// players deal with missing files themselves.
TEST(SoundRegistry, MissingFilesAndUnknownIdsStaySilent) {
    SoundGame game;
    MainTimeline& m = game.main();
    longshot::SoundPlayers& p = game.players();
    // None of the registry's files is in the temp asset folder.
    m.playSound("generalButtonTap");
    m.playTargetSound("BarGuy_Death");
    m.playMusic("darkLoop", 10);
    game.player.advanceFrames(2);
    for (const auto& channel : {p.soundChannel, p.soundTargetChannel, p.musicChannel}) {
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->isPlaying());
    }
    EXPECT_EQ(game.sounds().activeChannels(), 0);

    // The copies keep the old channels alive, so the comparisons below test identity: an unknown
    // id must not put a new channel in a field, not even a stopped one.
    const auto effect = p.soundChannel, target = p.soundTargetChannel, music = p.musicChannel;
    m.playSound("noSuchSound");
    m.playTargetSound("noSuchSound");
    m.playMusic("noSuchSound", 1);
    m.playSound("undefined");
    EXPECT_EQ(p.soundChannel, effect);
    EXPECT_EQ(p.soundTargetChannel, target);
    EXPECT_EQ(p.musicChannel, music);
    // Gives a load started by mistake the time to fail, which the strict player would report.
    game.player.advanceFrames(1);
}

TEST(SoundPlayers, SwitchesDecideWhatStarts) {
    struct Case {
        bool soundOn, musicOn;
        bool effect, target, music;  // what starts
    };
    const std::vector<Case> cases = {
        {true, true, true, true, true},
        {false, true, false, false, true},
        {true, false, true, true, false},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("soundOn ") + (c.soundOn ? "1" : "0") + " musicOn " + (c.musicOn ? "1" : "0"));
        SoundGame game;
        MainTimeline& m = game.main();
        game.addFile("fx.mp3", 100);
        game.addFile("actor.mp3", 200);
        game.addFile("song.mp3", 300);
        m.createSoundObject("fx.mp3", "test_fx");
        m.createSoundObject("actor.mp3", "test_actor");
        m.createSoundObject("song.mp3", "test_song");
        m.soundOnFunc(c.soundOn);
        m.musicOnFunc(c.musicOn);
        longshot::SoundPlayers& p = game.players();
        // Taken after the switches are set and before anything plays, so a changed pointer means
        // that the play call started a new channel.
        const auto effect = p.soundChannel, target = p.soundTargetChannel, music = p.musicChannel;
        m.playSound("test_fx");
        m.playTargetSound("test_actor");
        m.playMusic("test_song", 1);
        game.player.advanceFrames(1);
        // Built in the order of the three play calls, which is the start order that voices()
        // reports. Sound on with music off gives 100 and 200.
        std::vector<double> expected;
        if (c.effect) expected.push_back(100);
        if (c.target) expected.push_back(200);
        if (c.music) expected.push_back(300);
        EXPECT_EQ(game.voices(), expected);
        EXPECT_EQ(p.soundChannel != effect, c.effect);
        EXPECT_EQ(p.soundTargetChannel != target, c.target);
        EXPECT_EQ(p.musicChannel != music, c.music);

        m.stopAllSounds();
        EXPECT_TRUE(game.voices().empty());

        // stopTargetSound acts only while sound is on.
        m.soundOnFunc(true);
        m.playTargetSound("test_actor");
        game.player.advanceFrames(1);
        m.soundOnFunc(c.soundOn);
        m.stopTargetSound();
        EXPECT_EQ(game.voices(), c.soundOn ? std::vector<double>{} : std::vector<double>{200});
    }
}

TEST(SoundPlayers, SwitchesSetTheVolumeOfTheLastChannels) {
    SoundGame game;
    MainTimeline& m = game.main();
    game.addFile("old.mp3", 1000);
    game.addFile("fx.mp3", 1100);
    game.addFile("actor.mp3", 1200);
    game.addFile("song.mp3", 1300);
    m.createSoundObject("old.mp3", "test_old");
    m.createSoundObject("fx.mp3", "test_fx");
    m.createSoundObject("actor.mp3", "test_actor");
    m.createSoundObject("song.mp3", "test_song");
    m.playSound("test_old");
    // Replaces test_old in the effect field. The switch reaches only the channel held there, so
    // the older voice plays on at volume 1.
    m.playSound("test_fx");
    m.playTargetSound("test_actor");
    m.playMusic("test_song", 1);
    // The voices exist only after this frame; before it volumeOf would return -1 for all four.
    game.player.advanceFrames(1);

    m.soundOnFunc(false);
    EXPECT_FALSE(m.soundOn);
    EXPECT_EQ(game.volumeOf(1000), 1) << "an older effect keeps its volume";
    EXPECT_EQ(game.volumeOf(1100), 0);
    EXPECT_EQ(game.volumeOf(1200), 0);
    EXPECT_EQ(game.volumeOf(1300), 1);

    m.musicOnFunc(false);
    EXPECT_FALSE(m.musicOn);
    EXPECT_EQ(game.volumeOf(1300), 0);
    // Far shorter than the shortest file, so no voice ends by itself while the volumes are
    // compared.
    game.player.advanceMs(200);
    const double at = game.players().musicChannel->position();
    EXPECT_GT(at, 0) << "muted music keeps running";
    m.musicOnFunc(true);
    m.soundOnFunc(true);
    EXPECT_EQ(game.volumeOf(1300), 1);
    EXPECT_EQ(game.volumeOf(1100), 1);
    EXPECT_EQ(game.volumeOf(1200), 1);
    // Turning music back on restores the volume of the same channel. A restart would put the
    // position back to the beginning.
    EXPECT_GE(game.players().musicChannel->position(), at);

    // Muting everything goes through the mixer-wide transform, and the music voice falls to 0 with
    // it. Undoing it brings the voice back to 1 without touching the two switches.
    m.muteAllSound();
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 0);
    EXPECT_EQ(game.volumeOf(1300), 0);
    m.unMuteAllSound();
    EXPECT_EQ(platform::SoundMixer::soundTransform().volume, 1);
    EXPECT_EQ(game.volumeOf(1300), 1);
}

TEST(SoundPlayers, HubAmbienceAndThemeStartOnceUntilEverythingStops) {
    SoundGame game;
    MainTimeline& m = game.main();
    game.addFile("Amb_CityMenu.mp3", 100);
    game.addFile("timbre_remix.mp3", 200);
    m.playCitySounds();
    // The second call finds both playing flags set and starts nothing, so just one ambience voice
    // and one theme voice appear below.
    m.playCitySounds();
    m.playThemeMusic();
    game.player.advanceFrames(1);
    EXPECT_EQ(game.voices(), (std::vector<double>{100, 200}));
    // Voices are in start order, ambience first, so the last one is the theme.
    EXPECT_EQ(game.silent->voices().back().plays, 10) << "the theme repeats ten times";
    EXPECT_TRUE(m.cityMapAmbiencePlaying);
    EXPECT_TRUE(m.cityMusicLoopPlaying);

    // Also clears both flags. Without that the next entry to the hub would stay silent.
    m.stopAllSounds();
    EXPECT_FALSE(m.cityMapAmbiencePlaying);
    EXPECT_FALSE(m.cityMusicLoopPlaying);
    EXPECT_TRUE(game.voices().empty());

    // Music off on entry: the theme counts as started and stays silent after
    // music is turned back on, until the next stop and entry.
    m.musicOnFunc(false);
    m.playCitySounds();
    EXPECT_TRUE(m.cityMusicLoopPlaying);
    m.musicOnFunc(true);
    // The flag set during the silent entry holds the theme back here, and the ambience is already
    // running, which leaves the 100 ms voice alone.
    m.playCitySounds();
    game.player.advanceFrames(1);
    EXPECT_EQ(game.voices(), (std::vector<double>{100}));
    m.stopAllSounds();
    m.playCitySounds();
    game.player.advanceFrames(1);
    EXPECT_EQ(game.voices(), (std::vector<double>{100, 200}));
}

TEST(SoundPlayers, TargetSoundStopsOnlyTheLastActorSound) {
    SoundGame game;
    MainTimeline& m = game.main();
    game.addFile("actor.mp3", 1000);
    game.addFile("fx.mp3", 1100);
    m.createSoundObject("actor.mp3", "test_actor");
    m.createSoundObject("fx.mp3", "test_fx");
    m.playTargetSound("test_actor");
    m.playSound("test_fx");
    game.player.advanceFrames(1);
    // Stops the channel in the target field, so the effect that was started after it keeps
    // sounding.
    m.stopTargetSound();
    EXPECT_EQ(game.voices(), (std::vector<double>{1100}));
}

TEST(SoundPlayers, RefusedChannelsLeaveTheFieldsAsTheyWere) {
    // One voice: the first play takes it and every later one is refused.
    SoundGame game(1);
    MainTimeline& m = game.main();
    longshot::SoundPlayers& p = game.players();
    game.addFile("long.mp3", 5000);
    game.addFile("fx.mp3", 100);
    m.createSoundObject("long.mp3", "test_long");
    m.createSoundObject("fx.mp3", "test_fx");
    // Takes the only voice at the call itself, before the file is loaded, so the plays that follow
    // are refused at once.
    m.playMusic("test_long", 1);
    // Saved after the music started, so the music entry is the long channel, and the refused music
    // call must not replace it.
    const auto effect = p.soundChannel, target = p.soundTargetChannel, music = p.musicChannel;
    m.playSound("test_fx");
    m.playTargetSound("test_fx");
    m.playMusic("test_fx", 1);
    EXPECT_EQ(p.soundChannel, effect);
    EXPECT_EQ(p.soundTargetChannel, target);
    EXPECT_EQ(p.musicChannel, music);
    game.player.advanceFrames(1);
    EXPECT_EQ(game.voices(), (std::vector<double>{5000}));

    // No channel at all: nothing calls into the empty fields.
    p.soundChannel.reset();
    p.soundTargetChannel.reset();
    p.musicChannel.reset();
    m.soundOnFunc(false);
    m.soundOnFunc(true);
    m.musicOnFunc(false);
    m.musicOnFunc(true);
    m.stopTargetSound();
    m.stopAllSounds();
    // The single voice is free again by now, so this play gets a channel and fills the field that
    // was emptied above.
    m.playSound("test_fx");
    EXPECT_TRUE(p.soundChannel);
}

// With no voices to give, startup itself gets no channels. The switches, the stops and the hub
// entry must all cope with empty fields and leave them empty.
TEST(SoundPlayers, NoVoiceAtStartLeavesTheChannelsEmpty) {
    SoundGame game(0);
    MainTimeline& m = game.main();
    longshot::SoundPlayers& p = game.players();
    EXPECT_FALSE(p.soundChannel);
    EXPECT_FALSE(p.soundTargetChannel);
    EXPECT_FALSE(p.musicChannel);
    m.soundOnFunc(false);
    m.musicOnFunc(false);
    m.soundOnFunc(true);
    m.musicOnFunc(true);
    m.stopTargetSound();
    m.playCitySounds();
    m.stopAllSounds();
    EXPECT_FALSE(p.soundChannel);
    EXPECT_FALSE(p.musicChannel);
}

TEST(SoundPlayers, MaleDeathGruntPlaysOneOfTheFourTenMsLater) {
    SoundGame game;
    MainTimeline& m = game.main();
    const std::vector<std::string> grunts = {"Reaction_grunt_groan.mp3", "Male_Grunt_03.mp3", "Male_Grunt_08.mp3",
                                             "Male_Grunts_01.mp3"};
    // Gives the four grunts lengths of 1000, 1100, 1200 and 1300 ms, so the length heard names the
    // file.
    for (std::size_t i = 0; i < grunts.size(); ++i) game.addFile(grunts[i], 1000 + 100 * double(i));
    std::set<double> heard;
    // The pick is random, so the test repeats it. If the four are equally likely, forty rounds
    // miss one of them about four times in 100,000 runs.
    for (int round = 0; round < 40; ++round) {
        m.playMaleDeathSound();
        EXPECT_TRUE(game.voices().empty());
        // Covers the 10 ms delay and the load. Right after the call nothing may sound yet.
        game.player.advanceFrames(3);
        const auto playing = game.voices();
        ASSERT_EQ(playing.size(), 1u);
        heard.insert(playing[0]);
        // The grunts last a second or more, so one left running would break the empty check of the
        // next round.
        m.stopAllSounds();
    }
    EXPECT_EQ(heard, (std::set<double>{1000, 1100, 1200, 1300}));
}

TEST(SoundPlayers, ClipsWithTimelineSoundsAreGuarded) {
    SoundGame game;
    MainTimeline& m = game.main();
    game.addFile("song.mp3", 5000);
    m.createSoundObject("song.mp3", "test_song");
    m.playMusic("test_song", 1);
    game.player.advanceFrames(1);

    auto clip = platform::create<platform::MovieClip>();
    // The clip must be on the stage for its later removal to raise the event that the setup
    // listens for.
    m.addChild(clip);
    clip->play();
    m.streamingSoundSetup(*clip);
    EXPECT_EQ(game.voices(), (std::vector<double>{5000})) << "sound on: nothing stops";
    EXPECT_TRUE(clip->hasEventListener(platform::Event::REMOVED_FROM_STAGE));

    // The switch by itself only mutes effects and actor sounds, and music is still on. It is the
    // setup call made while sound is off that ends the music voice.
    m.soundOnFunc(false);
    auto second = platform::create<platform::MovieClip>();
    m.addChild(second);
    m.streamingSoundSetup(*second);
    EXPECT_TRUE(game.voices().empty()) << "sound off: everything stops, the music too";

    // Leaving the stage stops the clip and takes the listener off again. The local pointer keeps
    // the clip alive so that both can be checked afterwards.
    m.removeChild(clip.get());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->hasEventListener(platform::Event::REMOVED_FROM_STAGE));
    m.removeChild(second.get());
    EXPECT_FALSE(second->hasEventListener(platform::Event::REMOVED_FROM_STAGE));
}

}  // namespace

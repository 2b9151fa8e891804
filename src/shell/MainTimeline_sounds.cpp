// The sound registry and its players.
#include <cmath>
#include <string>

#include "core/MainTimeline.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/Listener.h"
#include "platform/player/Math.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundTransform.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "shell/SoundPlayers.h"

namespace longshot {

namespace {

// Ends in a slash because playMatching appends the directory or the file name directly to it.
const char* const kSoundFolder = "assets/sound/";

// The start-up set: file name, id.
struct StartupSound {
    const char* fileName;
    const char* soundID;
};

// setupSounds registers the rows in order. Ids are what callers pass to the players, and one file
// may serve several: Guard_AK47_shot1.mp3 is listed for both guard_ak47_shot1 and guard_ar_shot1.
// Two rows sharing an id would both sound on one call, since playMatching doesn't stop at the
// first match.
const StartupSound kStartupSounds[] = {
    {"Cool_App_Button2.mp3", "generalButtonTap"},
    {"Cool_App_Tab_Button.mp3", "generalBackButton"},
    {"Amb_CityMenu.mp3", "cityAmbienceSound"},
    {"Amb_MainStreets.mp3", "Ambience_MainStreetsSound"},
    {"Amb_WaterFront.mp3", "Amb_WaterFront"},
    {"Amb_Construction.mp3", "Amb_Construction"},
    {"Amb_Birds.mp3", "Amb_Birds"},
    {"Amb_SideStreets.mp3", "Amb_SideStreets"},
    {"Amb_Alleyway.mp3", "Amb_Alleyway"},
    {"Amb_Factory.mp3", "Amb_Factory"},
    {"timbre_remix.mp3", "darkLoop"},
    {"UI_WeaponSlide2.mp3", "selectWeaponSound"},
    {"UI_WeaponSlide.mp3", "selectUpgradeSound"},
    {"purchaseWeaponPart.mp3", "purchaseUpgradeSound"},
    {"Lee_Enfield.mp3", "rifleShotSound0"},
    {"Lee_Enfield_bolt_action.mp3", "rifleShotSound1"},
    {"RIFLE_SHOT_CRACKDP_louder.mp3", "rifleShotSound2"},
    {"Dragunov_SVD.mp3", "rifleShotSound3"},
    {"KAR98.mp3", "rifleShotSound4"},
    {"EFX_EXT_223_Remington_Shots_03_B.mp3", "rifleShotSound5"},
    {"EFX_EXT_50_Cal_Pistol_Shots_01_A.mp3", "rifleShotSound6"},
    {"Heckler_and_Koch_g36_5_56_caliber.mp3", "rifleShotSound7"},
    {"TheOlympic.mp3", "rifleShotSound8"},
    {"TheLongOne.mp3", "rifleShotSound9"},
    {"PunchHit_Body3.mp3", "impactSound"},
    {"Drop_Drinks_Can_HardSurface_Medium_02.mp3", "impactSoundCan"},
    {"Reloading_unload_shellEject.mp3", "inMission_reloadSound"},
    {"Reaction_grunt_groan.mp3", "voiceGrunt1"},
    {"Male_Grunt_03.mp3", "voiceGrunt2"},
    {"Male_Grunt_08.mp3", "voiceGrunt3"},
    {"Male_Grunts_01.mp3", "voiceGrunt4"},
    {"BarGuy_Death.mp3", "BarGuy_Death"},
    {"JetPack_Idle.mp3", "JetPack_Idle"},
    {"JetPack_Death.mp3", "JetPack_Death"},
    {"Office_Death.mp3", "Office_Death"},
    {"Baseball_Idle.mp3", "Baseball_Idle"},
    {"Baseball_Humiliation.mp3", "Baseball_Humiliation"},
    {"EatingContest_Death.mp3", "EatingContest_Death"},
    {"BBQ_IdleGriller.mp3", "BBQ_IdleGriller"},
    {"BBQ_IdleDunkard.mp3", "BBQ_IdleDunkard"},
    {"BBQ_Death.mp3", "BBQ_Death"},
    {"Cowboy_Idle.mp3", "Cowboy_Idle"},
    {"Cowboy_Death.mp3", "Cowboy_Death"},
    {"WreckingBall_Death.mp3", "WreckingBall_Death"},
    {"Builder_Idle.mp3", "Builder_Idle"},
    {"Builder_Death.mp3", "Builder_Death"},
    {"Player_ScopeCracked.mp3", "playerShot"},
    {"Guard_CrouchingAlert.mp3", "guard_crouching_alert"},
    {"Guard_StandingAlert.mp3", "guard_standing_alert"},
    {"Guard_AK47_shot1.mp3", "guard_ak47_shot1"},
    {"Guard_AK47_shot1.mp3", "guard_ar_shot1"},
    {"LGSMissionSuccess_mixdown.mp3", "missionSuccessSound"},
    {"ReverseStingerShorter.mp3", "missionFailSound"},
    {"Bullet_Ricochet.mp3", "Bullet_Ricochet"},
    {"Positive_Reward.mp3", "Positive_Reward"},
    {"Unlock_Level.mp3", "Unlock_Level"},
    {"Deep_Store_Item_Unlock_Open_1.mp3", "Deep_Store_Item_Unlock_Open_1"},
    {"slap_cloth_short.mp3", "slap_cloth_short"},
    {"PistolShotDistance.mp3", "PistolShotDistance"},
    {"police_sirens.mp3", "police_sirens"},
    {"Chest_Legendary_Open_lighterItems.mp3", "Chest_Legendary_Open_lighterItems"},
    {"item_slam.mp3", "item_slam"},
};

// Loads `path` into a new Sound and plays it at once. The Sound is not
// kept: a missing file then ends the channel quietly instead of raising an
// unhandled load error. Null when the platform refuses a channel.
std::shared_ptr<platform::SoundChannel> startFile(const std::string& path, int loops) {
    // The registry holds only names, so the file is loaded anew for each play. Position 0 starts
    // it from the beginning.
    auto sound = std::make_shared<platform::Sound>();
    sound->load(path);
    return sound->play(0, loops);
}

// Plays every record with `soundID`; `channel` keeps the last channel given.
void playMatching(const Value& records, const std::string& soundID, bool withDir, int loops,
                  std::shared_ptr<platform::SoundChannel>& channel) {
    // Until the registry has been created there is nothing to search, and the call plays nothing.
    // An id without a record is passed over just as quietly.
    if (!records.isArray()) return;
    const platform::ValueArray& list = records.asArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value record = list[i];
        if (record.get("soundID").toString() != soundID) continue;
        std::string path = kSoundFolder;
        if (withDir) path += record.get("dir").toString() + "/";
        path += record.get("fileName").toString();
        // A refused play leaves the previous channel in place, so the caller's field doesn't fall
        // back to null. A successful one replaces it: the earlier sound plays on, but can no
        // longer be stopped or turned down through that field.
        if (auto started = startFile(path, loops)) channel = std::move(started);
    }
}

// The second argument is the pan, with 0 as the centre. A null channel is skipped, so callers
// needn't check for one.
void setVolume(const std::shared_ptr<platform::SoundChannel>& channel, double volume) {
    if (channel) channel->setSoundTransform(platform::SoundTransform(volume, 0));
}

}  // namespace

// Must run before the players can sound, as they return early while soundPlayers is null. The
// registry is emptied before the start-up rows are added, so records registered earlier are
// dropped.
void MainTimeline::setupSounds() {
    soundPlayers = std::make_shared<SoundPlayers>();
    SoundPlayers& players = *soundPlayers;
    players.allSoundChannel = platform::SoundTransform(1, 0);
    soundArray = Value::array();
    soundOn = true;
    musicOn = true;
    cityMusicLoopPlaying = false;
    cityMapAmbiencePlaying = false;

    players.startSound = std::make_shared<platform::Sound>();
    players.startReq = std::string(kSoundFolder) + "timbre_remix.mp3";
    // Held for good: without a listener a missing file would surface as an
    // unhandled error at every start.
    players.startSound->addEventListener(platform::IOErrorEvent::IO_ERROR, platform::Listener([](platform::Event&) {
        MainTimeline::root().log("start-up sound not found");
    }));
    // Loading begins only after the error listener is attached, so a failure can't arrive unheard.
    players.startSound->load(players.startReq);

    for (const StartupSound& s : kStartupSounds) createSoundObject(s.fileName, s.soundID, "");

    // Each channel is started and stopped at once, which gives the three fields a real, silent
    // channel before any player has run. A refused play leaves the field null, hence the second
    // check.
    for (auto* channel : {&players.musicChannel, &players.soundChannel, &players.soundTargetChannel}) {
        if (auto started = players.startSound->play()) *channel = std::move(started);
        if (*channel) (*channel)->stop();
    }
    for (auto* channel : {&players.musicChannel, &players.soundChannel, &players.soundTargetChannel})
        setVolume(*channel, 1);

    // These are sound ids, not file names; timeoutMaleDeathSound picks one by index and hands it
    // to playSound.
    maleDeathSoundsArray = Value::array({"voiceGrunt1", "voiceGrunt2", "voiceGrunt3", "voiceGrunt4"});
}

// A record counts as a duplicate only when file name, id and directory all match. The same id with
// another file is added as a further record, and playMatching then plays both.
void MainTimeline::createSoundObject(const std::string& fileName, const std::string& soundID, const std::string& dir) {
    setCrashTags("createSoundObject");
    // Lets a set be registered before setupSounds has made the array.
    if (!soundArray.isArray()) soundArray = Value::array();
    // A set registered again adds nothing, so no sound of it plays twice.
    const platform::ValueArray& list = soundArray.asArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value record = list[i];
        if (record.get("fileName").toString() == fileName && record.get("soundID").toString() == soundID &&
            record.get("dir").toString() == dir)
            return;
    }
    soundArray.push(Value::object({{"fileName", fileName}, {"soundID", soundID}, {"dir", dir}}));
}

// Checks the switch for effects before searching, so with sound off no file is loaded. The path
// includes the record's directory.
void MainTimeline::playSound(const std::string& soundID) {
    setCrashTags("playSound");
    if (!soundOn || !soundPlayers) return;
    playMatching(soundArray, soundID, true, 0, soundPlayers->soundChannel);
}

// Uses a channel of its own, so stopTargetSound can cut this sound without touching those from
// playSound. The record's directory is left out of the path here.
void MainTimeline::playTargetSound(const std::string& soundID) {
    setCrashTags("playTargetSound");
    if (!soundOn || !soundPlayers) return;
    playMatching(soundArray, soundID, false, 0, soundPlayers->soundTargetChannel);
}

// Follows musicOn rather than soundOn, so music and effects can be switched separately. The loop
// count goes through to the platform's play call.
void MainTimeline::playMusic(const std::string& soundID, int loops) {
    setCrashTags("playMusic");
    if (!musicOn || !soundPlayers) return;
    playMatching(soundArray, soundID, true, loops, soundPlayers->musicChannel);
}

// Stops everything in the mixer, music included. The two city flags must be cleared with it, or
// playCitySounds would believe its loops were still running and stay silent.
void MainTimeline::stopAllSounds() {
    setCrashTags("stopAllSounds");
    platform::SoundMixer::stopAll();
    cityMusicLoopPlaying = false;
    cityMapAmbiencePlaying = false;
    stopTargetSound();
}

// The channel stays in its field after the stop, so soundOnFunc can still set its volume.
void MainTimeline::stopTargetSound() {
    setCrashTags("stopTargetSound");
    if (soundOn && soundPlayers && soundPlayers->soundTargetChannel) soundPlayers->soundTargetChannel->stop();
}

// Changes the volume of the two latest effect channels without stopping them, so a sound still
// running becomes audible again when switched back on. New sounds are held back by the soundOn
// checks in the players.
void MainTimeline::soundOnFunc(bool on) {
    setCrashTags("soundOnFunc");
    soundOn = on;
    if (!soundPlayers) return;
    setVolume(soundPlayers->soundChannel, on ? 1 : 0);
    setVolume(soundPlayers->soundTargetChannel, on ? 1 : 0);
}

// Turning music off silences the current track while it runs on; turning it on restores the volume
// but starts nothing.
void MainTimeline::musicOnFunc(bool on) {
    setCrashTags("musicOnFunc");
    musicOn = on;
    if (soundPlayers) setVolume(soundPlayers->musicChannel, on ? 1 : 0);
}

// Works on the mixer's master transform, apart from soundOn, musicOn and the channel volumes.
// Those keep their values, so unMuteAllSound brings back the same balance.
void MainTimeline::muteAllSound() {
    setCrashTags("muteAllSound");
    if (!soundPlayers) return;
    soundPlayers->allSoundChannel.volume = 0;
    platform::SoundMixer::setSoundTransform(soundPlayers->allSoundChannel);
}

void MainTimeline::unMuteAllSound() {
    setCrashTags("unMuteAllSound");
    if (!soundPlayers) return;
    soundPlayers->allSoundChannel.volume = 1;
    platform::SoundMixer::setSoundTransform(soundPlayers->allSoundChannel);
}

// The flag keeps repeated calls from layering a second copy of the loop over the first;
// stopAllSounds clears it.
void MainTimeline::playThemeMusic() {
    setCrashTags("playThemeMusic");
    if (cityMusicLoopPlaying) return;
    playMusic("darkLoop", 10);
    cityMusicLoopPlaying = true;
}

// Ambience and theme have separate flags, so a call starts only the one not yet marked as playing.
void MainTimeline::playCitySounds() {
    setCrashTags("playCitySounds");
    if (!cityMapAmbiencePlaying) {
        playSound("cityAmbienceSound");
        cityMapAmbiencePlaying = true;
    }
    playThemeMusic();
}

// The grunt is chosen and played 10 ms later, when the timer fires, so soundOn is read at that
// moment.
void MainTimeline::playMaleDeathSound() {
    setCrashTags("playMaleDeathSound");
    platform::setTimeout(this, &MainTimeline::timeoutMaleDeathSound, 10);
}

void MainTimeline::timeoutMaleDeathSound() {
    setCrashTags("timeoutMaleDeathSound");
    const double count = maleDeathSoundsArray.isArray() ? double(maleDeathSoundsArray.asArray().size()) : 0;
    // With four entries, a draw of 0.6 gives ceil(1.4) = 2, which is voiceGrunt3, and each index
    // covers a quarter of the range. An empty list gives ceil(-1) = -1, so nothing is read from
    // it.
    const double index = std::ceil(platform::Math::random() * count - 1);
    // Index -1 (a draw of exactly 0) reads undefined, which no record has.
    const Value entry = index >= 0 ? maleDeathSoundsArray.at(std::size_t(index)) : Value();
    playSound(entry.toString());
}

// Ties the clip's playback to its time on the stage: removedFunc stops it when it leaves.
void MainTimeline::streamingSoundSetup(platform::MovieClip& clip) {
    setCrashTags("streamingSoundSetup");
    clip.addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::removedFunc);
    // With effects off this silences the whole mixer, music too, and resets the city flags.
    if (!soundOn) stopAllSounds();
}

void MainTimeline::removedFunc(platform::Event& event) {
    setCrashTags("removedFunc");
    auto* clip = event.currentTargetAs<platform::MovieClip>();
    if (!clip) return;
    clip->stop();
    // The listener serves one removal only; a clip put back on the stage needs streamingSoundSetup
    // again.
    clip->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::removedFunc);
}

}  // namespace longshot

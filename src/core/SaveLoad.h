#pragma once

#include <string>

namespace platform {
class MovieClip;
}

namespace longshot {

// The saved game: the local saved object NAME holds the player's progress.
// Every operation takes a clip of the game and works on its root, the main
// timeline, whose fields are the game state.
class SaveLoad {
public:
    static inline const std::string NAME = "LGS_1";

    SaveLoad() = default;

    // Writes the saved fields and `saved` = true, then stores the object.
    // False when the record could not be written (it stays in memory). The
    // file reaches the disk in the background: see waitUntilStored.
    static bool save(platform::MovieClip& clip);
    // Blocks until the last save is on the disk; false when it failed there.
    static bool waitUntilStored();
    // Reads the saved fields back into the game state; always true.
    static bool load(platform::MovieClip& clip);
    // Whether a save has ever been written.
    static bool getSaveStatus(platform::MovieClip& clip);
    // savedTimeStamp, _lastDayPlaying and downloadGameValuesTime as last saved.
    static void getSavedTime(platform::MovieClip& clip);
    // The store campaign window and the six campaign flags as last saved.
    static void loadCampaignData(platform::MovieClip& clip);
    // Copies the four crash breadcrumbs into the record; stored by the next save.
    static void saveCrashTags(platform::MovieClip& clip);
    // Reads the four crash breadcrumbs back.
    static void loadCrashTags(platform::MovieClip& clip);

    // A load found `what` wrong in the saved game and repaired it: logged, and
    // the stored file is copied aside once before the next save writes over it.
    static void repaired(const std::string& what);
    // Why the latest save did not reach the disk; empty while none is known
    // to have failed.
    static std::string lastFailure();
};

}  // namespace longshot

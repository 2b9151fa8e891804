#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace longshot {

// The infiltration cinematic's script as data. Frame numbers count the
// holder's timeline from 1; the movie carries the same labels at the same
// frames, so a label means the same moment on both.

// A frame that only plays one or two sounds, in order (second may be null).
struct SoundCue {
    int frame;
    std::array<const char*, 2> ids;
};

// What one button of a prompt does.
struct Choice {
    const char* icon;   // frame label of the icon clip
    const char* label;  // both timelines go there and play; null: both play on
    int targets = 0, witnesses = 0, shotsFired = 0, shotsHit = 0;
    bool hidesButton = false;  // the chosen button hides itself
};

// Both timelines stop and wait for one of one or two buttons.
struct Prompt {
    int frame;
    Choice button1;
    std::optional<Choice> button2;
    bool checkpoint = false;  // stores the checkpoint after stopping
};

// Both timelines go to a label and play.
struct Jump {
    int frame;
    const char* label;
};

struct ScriptSection {
    const char* name;
    int first, last;
    std::vector<SoundCue> cues;
    std::vector<Prompt> prompts;
    std::vector<Jump> jumps;
};

// The six sections, in frame order.
const ScriptSection& infiltrationZipline();
const ScriptSection& infiltrationShootingPath();
const ScriptSection& infiltrationLabFight();
const ScriptSection& infiltrationLabSecurity();
const ScriptSection& infiltrationTopFloor();
const ScriptSection& infiltrationFinalBoss();
const std::vector<const ScriptSection*>& infiltrationScript();

// The 113 effect names registered after the music, in registration order
// (file "<Name>.mp3", id "<Name>Sound").
const std::vector<std::string>& infiltrationEffectNames();

}  // namespace longshot

/*
 * Supplies the table for one stretch of the mission timeline: sounds to start on given frames, one
 * prompt and one jump. The holder's registerScript walks the table and turns each entry into a
 * frame script, so nothing is played or moved from here. The prompt halts both the holder and the
 * loaded movie until its button is tapped, and the jump on the last frame sends both to
 * lab_security_one.
 */
#include "infiltration/InfiltrationScript.h"

namespace longshot {

// Frames 2760 to 3436: lab fight and door.
const ScriptSection& infiltrationLabFight() {
    // Frames are one-based here and registerScript subtracts one, so the cue for 2772 is attached
    // at index 2771. A null second id means that only the first sound plays. Prompt 3088 has
    // std::nullopt for button 2, so promptFrame leaves btn2 untouched there.
    static const ScriptSection section{
        "labFight", 2760, 3436,
        // Sound cues.
        {
            {2772, {"FSVent2Sound", nullptr}},
            {2785, {"FSVent1Sound", nullptr}},
            {2826, {"FSLand2Sound", nullptr}},
            {2838, {"GPistolDrawnSound", nullptr}},
            {2842, {"FSWalk2Sound", nullptr}},
            {2848, {"SwishKickSound", nullptr}},
            {2853, {"GPistolDropSound", nullptr}},
            {2854, {"MeleeHit3Sound", nullptr}},
            {2869, {"FSWalk1Sound", nullptr}},
            {2871, {"FSWalk1Sound", nullptr}},
            {2876, {"SwishPunchSound", nullptr}},
            {2878, {"FSWalk2Sound", nullptr}},
            {2880, {"MeleeBlockedSound", nullptr}},
            {2884, {"SwishPunchSound", nullptr}},
            {2887, {"MeleeBlockedSound", nullptr}},
            {2898, {"FSWalk4Sound", nullptr}},
            {2899, {"SwishPunchSound", nullptr}},
            {2903, {"MeleeHit2Sound", nullptr}},
            {2905, {"FSWalk1Sound", nullptr}},
            {2915, {"FSWalk2Sound", nullptr}},
            {2920, {"FSWalk3Sound", nullptr}},
            {2933, {"FSWalk4Sound", nullptr}},
            {2938, {"FSRun2Sound", nullptr}},
            {2970, {"SwishPunchSound", nullptr}},
            {2975, {"SwishKickSound", nullptr}},
            {2982, {"MeleeHit3Sound", nullptr}},
            {2984, {"MeleeHit2Sound", nullptr}},
            {2997, {"FSRun1Sound", nullptr}},
            {3007, {"FSWalk3Sound", nullptr}},
            {3008, {"BFall1Sound", nullptr}},
            {3027, {"BFall2Sound", nullptr}},
            {3038, {"FSWalk4Sound", nullptr}},
            {3059, {"FSWalk2Sound", nullptr}},
            {3083, {"FSWalk1Sound", nullptr}},
            {3170, {"DoorButtonSound", nullptr}},
            {3175, {"LabDoorGreenSound", nullptr}},
            {3183, {"LabDoorMidSound", nullptr}},
            {3186, {"LabDoorOpenSound", nullptr}},
            {3239, {"LabDoorMidSound", nullptr}},
            {3240, {"LabDoorEndSound", nullptr}},
            {3250, {"FSSneak1Sound", nullptr}},
            {3273, {"FSWalk2Sound", nullptr}},
            {3295, {"FSWalk3Sound", nullptr}},
            {3324, {"FSWalk4Sound", nullptr}},
            {3350, {"FSWalk2Sound", nullptr}},
            {3352, {"LabDoorMidSound", nullptr}},
            {3354, {"LabDoorOpenSound", nullptr}},
            {3395, {"LabDoorEndSound", nullptr}},
            {3399, {"LabDoorRedSound", nullptr}},
        },
        // Prompts: button 1, button 2 (icon, label or null to play on, targets, witnesses, shots fired, shots hit, hides itself).
        {
            {3088, {"icon_up", "open_door", 0, 0, 0, 0, false}, std::nullopt, false},
        },
        // Jumps.
        {
            {3436, "lab_security_one"},
        },
    };
    // Hands out a reference to the one static object; the prompt lambdas made in registerScript
    // keep references into it.
    return section;
}

}  // namespace longshot

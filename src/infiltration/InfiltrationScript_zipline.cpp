/*
 * Gives the mission's opening stretch its sounds, four prompts and exit jump. Play starts on frame
 * 1, where the holder's own frame1 script clears the tallies, obtains the movie and starts the
 * music, so no entry here uses that frame. The first two prompts pause and then play on, the third
 * is a fork between two labels, and the fourth offers a single jump. Frame 1299 sends holder and
 * movie to lab_entry.
 */
#include "infiltration/InfiltrationScript.h"

namespace longshot {

// Frames 1 to 1299: zipline and first guard.
const ScriptSection& infiltrationZipline() {
    // A null label makes choose call play on both timelines rather than jump, so 168 continues
    // with 169. Counts apply even then: 282 adds one witness. At 576 button 1 adds one witness,
    // two shots fired and two hits, and button 2 adds one witness and no shots. From a fresh start
    // that gives two witnesses after the fork either way, with shots at 2 of 2 or 0 of 0.
    static const ScriptSection section{
        "zipline", 1, 1299,
        // Sound cues.
        {
            {172, {"Zipline2Sound", nullptr}},
            {190, {"ZiplineLandSound", nullptr}},
            {216, {"Zipline4Sound", nullptr}},
            {218, {"ZiplineLeapSound", nullptr}},
            {223, {"Zipline1Sound", nullptr}},
            {236, {"ZiplineLandSound", nullptr}},
            {316, {"Zipline3Sound", "ZiplineTuckSound"}},
            {326, {"ZiplineLeapSound", nullptr}},
            {331, {"ZiplineLongLeapSound", nullptr}},
            {348, {"Zipline4Sound", nullptr}},
            {352, {"ZiplineSwoopSound", nullptr}},
            {360, {"GlassBreakSound", nullptr}},
            {369, {"ZiplineLandSound", nullptr}},
            {370, {"GrabBodySound", nullptr}},
            {406, {"VoxSuprised1Sound", nullptr}},
            {415, {"SwishSharpSound", nullptr}},
            {420, {"ComputerBreakSound", "VoxCompSmashSound"}},
            {434, {"BodySlideSound", nullptr}},
            {436, {"ComputerSpark3Sound", nullptr}},
            {447, {"BFall1Sound", nullptr}},
            {453, {"ComputerSpark2Sound", nullptr}},
            {461, {"ComputerSpark1Sound", nullptr}},
            {471, {"ComputerSpark3Sound", nullptr}},
            {483, {"FSWalk2Sound", nullptr}},
            {485, {"ComputerSpark2Sound", nullptr}},
            {497, {"FSWalk4Sound", nullptr}},
            {498, {"ComputerSpark1Sound", nullptr}},
            {513, {"ComputerSpark1Sound", nullptr}},
            {516, {"FSSneak3Sound", nullptr}},
            {534, {"FSSneak2Sound", nullptr}},
            {547, {"FSSneak1Sound", nullptr}},
            {579, {"DoorStealthStartSound", nullptr}},
            {603, {"DoorStealthSound", nullptr}},
            {642, {"FSSneak1Sound", nullptr}},
            {649, {"DoorStealthEndSound", nullptr}},
            {659, {"FSSneak2Sound", nullptr}},
            {679, {"FSSneak1Sound", nullptr}},
            {702, {"FSSneak4Sound", nullptr}},
            {730, {"FSSneak2Sound", nullptr}},
            {750, {"FSSneak3Sound", nullptr}},
            {760, {"SwishSharpSound", nullptr}},
            {771, {"FSLand1Sound", nullptr}},
            {774, {"VoxChokeStartSound", nullptr}},
            {788, {"GrabBodySound", nullptr}},
            {790, {"ChokeOutSound", nullptr}},
            {808, {"VoxChoke1Sound", nullptr}},
            {843, {"VoxChoke2Sound", nullptr}},
            {877, {"VoxChoke3Sound", nullptr}},
            {893, {"BoneSnapSound", nullptr}},
            {912, {"VoxChokeEndSound", nullptr}},
            {921, {"BodySlideSound", nullptr}},
            {981, {"BFall1Sound", nullptr}},
            {999, {"BFall2Sound", nullptr}},
            {1085, {"SwishPunchSound", nullptr}},
            {1101, {"TableFSLandSound", nullptr}},
            {1124, {"FSRun1Sound", nullptr}},
            {1139, {"VentGrabSound", nullptr}},
            {1184, {"FSVent2Sound", nullptr}},
            {1207, {"FSVent1Sound", nullptr}},
            {1236, {"FSVent2Sound", nullptr}},
            {1249, {"FSVent1Sound", nullptr}},
            {1264, {"FSVent2Sound", nullptr}},
            {1276, {"FSVent1Sound", nullptr}},
        },
        // Prompts: button 1, button 2 (icon, label or null to play on, targets, witnesses, shots fired, shots hit, hides itself).
        {
            {168, {"icon_down", nullptr, 0, 0, 0, 0, false}, std::nullopt, false},
            {282, {"icon_right", nullptr, 0, 1, 0, 0, false}, std::nullopt, false},
            {576, {"icon_shoot", "shoot_1", 0, 1, 2, 2, false}, Choice{"icon_use", "strangle_1", 0, 1, 0, 0, false}, false},
            {1065, {"icon_up", "climb_vent_strangle", 0, 0, 0, 0, false}, std::nullopt, false},
        },
        // Jumps.
        {
            {1299, "lab_entry"},
        },
    };
    // registerScript stores references to the prompts inside this object, so it must not become a
    // local or be returned by value; being static, it outlives the holder.
    return section;
}

}  // namespace longshot

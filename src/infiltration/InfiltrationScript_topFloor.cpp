/*
 * Holds the sounds, the single prompt and the closing jump for a stretch whose branching is mostly
 * wired elsewhere. The holder's registerScript adds failure, checkpoint and quick-time scripts for
 * the same range by frame number, among them 5734, 5766, 5894, 5895, 6297 and 6465. The entries
 * here and those numbers have to move together if the timeline is re-cut. No entry shares a frame
 * with them, and a new one should keep it so.
 */
#include "infiltration/InfiltrationScript.h"

namespace longshot {

// Frames 5500 to 7017: the top floor.
const ScriptSection& infiltrationTopFloor() {
    // Frames 5766 and 5894 stop the holder, so the cues from 5767 and from 5948 sound only when a
    // jump has landed past those stops. The quick-time windows do not stop playback: 6512 falls
    // inside the one from 6465 to 6563, so its sound starts while taps are still being taken. The
    // prompt at 6800 credits two witnesses, two shots fired and two hits, whatever was tapped in
    // the windows before it.
    static const ScriptSection section{
        "topFloor", 5500, 7017,
        // Sound cues.
        {
            {5537, {"FSWalk3Sound", nullptr}},
            {5545, {"SPistolTwirl1Sound", nullptr}},
            {5565, {"FSWalk2Sound", nullptr}},
            {5568, {"VoxScared2Sound", nullptr}},
            {5582, {"SPistolTwirl1Sound", nullptr}},
            {5592, {"FSWalk4Sound", nullptr}},
            {5597, {"VoxScared1Sound", nullptr}},
            {5613, {"SPistolTwirl2Sound", nullptr}},
            {5617, {"AlarmSound", nullptr}},
            {5620, {"FSWalk1Sound", nullptr}},
            {5640, {"SPistolTwirl1Sound", nullptr}},
            {5649, {"FSWalk2Sound", nullptr}},
            {5677, {"FSWalk4Sound", nullptr}},
            {5687, {"SPistolTwirl1Sound", nullptr}},
            {5705, {"FSWalk3Sound", nullptr}},
            {5724, {"SPistolTwirl1Sound", nullptr}},
            {5733, {"FSWalk1Sound", nullptr}},
            {5762, {"FSWalk2Sound", nullptr}},
            {5767, {"GRifleBurstStartSound", nullptr}},
            {5770, {"Headshot1Sound", nullptr}},
            {5772, {"GRifleBurstSound", nullptr}},
            {5773, {"Headshot1Sound", nullptr}},
            {5775, {"Headshot2Sound", nullptr}},
            {5778, {"Headshot2Sound", nullptr}},
            {5782, {"GRifleBurstEndSound", nullptr}},
            {5796, {"BodySlideSound", nullptr}},
            {5802, {"BFall3Sound", nullptr}},
            {5806, {"GPistolDropSound", nullptr}},
            {5840, {"BodySlideSound", nullptr}},
            {5844, {"BFall1Sound", nullptr}},
            {5948, {"ElevatorLightSound", nullptr}},
            {5974, {"ElevatorLightSound", nullptr}},
            {6000, {"ElevatorLightSound", nullptr}},
            {6006, {"GRifleFoley1Sound", nullptr}},
            {6028, {"ElevatorLightSound", nullptr}},
            {6031, {"GRifleFoley2Sound", nullptr}},
            {6054, {"ElevatorLightSound", nullptr}},
            {6080, {"ElevatorLightSound", nullptr}},
            {6092, {"GRifleFoley3Sound", nullptr}},
            {6106, {"ElevatorLightSound", "LabDoorGreenSound"}},
            {6176, {"ElevatorOpenSound", nullptr}},
            {6180, {"ElevatorSlideSound", nullptr}},
            {6220, {"GRifleFoley3Sound", nullptr}},
            {6228, {"FSWalk3Sound", nullptr}},
            {6242, {"GRifleFoley2Sound", nullptr}},
            {6247, {"FSWalk1Sound", nullptr}},
            {6268, {"GRifleFoley1Sound", nullptr}},
            {6382, {"RedGlowSound", nullptr}},
            {6439, {"WhipStingSound", nullptr}},
            {6457, {"SloMoStingSound", nullptr}},
            {6512, {"SloStep1Sound", nullptr}},
            {6568, {"SPistolSlomoSound", nullptr}},
            {6651, {"FSRun3Sound", nullptr}},
            {6658, {"GPistolDropSound", nullptr}},
            {6663, {"BFall2Sound", nullptr}},
            {6667, {"BFall3Sound", nullptr}},
            {6670, {"BFall2Sound", nullptr}},
            {6691, {"BFall1Sound", nullptr}},
            {6727, {"ElevatorSlideSound", nullptr}},
            {6780, {"ElevatorShutSound", nullptr}},
            {6836, {"FSSneak3Sound", nullptr}},
            {6871, {"FSRun3Sound", nullptr}},
            {6891, {"FSRun1Sound", nullptr}},
            {6910, {"FSRun4Sound", nullptr}},
            {6928, {"FSRun2Sound", nullptr}},
            {6946, {"FSRun3Sound", nullptr}},
            {6977, {"FSWalk3Sound", nullptr}},
            {7006, {"FSWalk1Sound", nullptr}},
        },
        // Prompts: button 1, button 2 (icon, label or null to play on, targets, witnesses, shots fired, shots hit, hides itself).
        {
            {6800, {"icon_left", "cont_to_boss", 0, 2, 2, 2, false}, std::nullopt, false},
        },
        // Jumps.
        {
            {7017, "final_boss"},
        },
    };
    // Later calls return the same object without rebuilding it, so the address of a prompt stays
    // valid for as long as a holder's scripts use it.
    return section;
}

}  // namespace longshot

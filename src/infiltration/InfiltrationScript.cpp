/*
 * Gathers the cinematic's data for the code that plays it: the script sections joined into one
 * list, and the names of its sound effects. Both lists are built on the first call and kept for
 * the rest of the program, so callers share one read-only copy and may hold on to the reference.
 */
#include "infiltration/InfiltrationScript.h"

namespace longshot {

const std::vector<const ScriptSection*>& infiltrationScript() {
    // Holds the addresses of what the section functions return, not copies, so those functions
    // must return objects that outlive this list, never temporaries. A new section goes in at its
    // place in frame order.
    static const std::vector<const ScriptSection*> sections{
        &infiltrationZipline(),     &infiltrationShootingPath(), &infiltrationLabFight(),
        &infiltrationLabSecurity(), &infiltrationTopFloor(),     &infiltrationFinalBoss(),
    };
    return sections;
}

const std::vector<std::string>& infiltrationEffectNames() {
    // The spelling here decides both the file and the id: "GlassBreak" stands for "GlassBreak.mp3"
    // and "GlassBreakSound". The order is that of registration, not of the name, which is why
    // "VoxChoke4" stands well after "VoxChoke3".
    static const std::vector<std::string> names{
        "Zipline1", "Zipline2", "Zipline3", "Zipline4", "ZiplineLand", "ZiplineLeap", "ZiplineSwoop",
        "ZiplineTuck", "ZiplineLongLeap", "GlassBreak", "ComputerBreak", "SwishSharp", "ComputerSpark1",
        "ComputerSpark2", "ComputerSpark3", "FSLand1", "FSLand2", "FSRun1", "FSRun2", "FSRun3", "FSRun4",
        "FSSneak1", "FSSneak2", "FSSneak3", "FSSneak4", "FSWalk1", "FSWalk2", "FSWalk3", "FSWalk4", "DoorKick",
        "DoorStealth", "DoorStealthEnd", "DoorStealthStart", "GrabBody", "ChokeOut", "VoxChokeStart",
        "VoxChoke1", "VoxChoke2", "VoxChoke3", "VoxChokeEnd", "BodySlide", "BFall1", "BFall2", "BFall3",
        "TableFSLand", "VentGrab", "FSVent1", "FSVent2", "SPistol", "SPistolS1", "SPistolS2", "Headshot1",
        "Headshot2", "GPistolDrawn", "GPistolDrop", "MeleeHit1", "MeleeHit2", "MeleeHit3", "MeleeBlocked",
        "SwishKick", "SwishPunch", "LabDoorOpen", "LabDoorMid", "LabDoorEnd", "LabDoorGreen", "LabDoorRed",
        "DoorButton", "BoneSnap", "VoxSuprised1", "VoxCompSmash", "VoxShot1", "LabDoorFast", "GasTubeHit",
        "VoxChoke4", "GasTubeSpray", "GasTubeSpurt", "SloMoSting", "GRifleDrawn", "SPistolTwirl1",
        "SPistolTwirl2", "SPistolHolster", "BodyScuffle", "ElevatorShut", "ElevatorSlide", "ElevatorOpen",
        "VoxShot2", "VoxScared1", "VoxScared2", "Alarm", "GRifleBurstStart", "GRifleBurst", "GRifleBurstEnd",
        "ElevatorLight", "GRifleFoley1", "GRifleFoley2", "GRifleFoley3", "SPistolSlomo", "SloStep1", "SloStep2",
        "WhipSting", "RedGlow", "LightsOn", "BossFoley1", "BossFoley2", "BossFoley3", "BossRipTie",
        "BossCatchTie", "BossLock1", "BossLock2", "BossFall", "FacePalm", "Parachute", "GlassFall",
    };
    return names;
}

}  // namespace longshot

/*
 * Describes, as data, a stretch of timeline with three decision points and a closing jump. When
 * the holder reaches a prompt frame, promptFrame stops it together with the movie; the tapped
 * button then goes through choose, which jumps to that button's label and adds its counts. No
 * label here is null, so each choice leaves its prompt by a jump. A playhead that reaches the last
 * frame is sent to lab_crawl_entry instead of running into the frames that follow.
 */
#include "infiltration/InfiltrationScript.h"

namespace longshot {

// Frames 1300 to 2759: shooting path and lab vents.
const ScriptSection& infiltrationShootingPath() {
    // The four numbers after a label are added to the run's tallies. Button 2 at frame 2029
    // carries 0, 1, 0, 0, so choose adds one witness and leaves targets and shots alone, while
    // button 1 there adds nothing. The closing false of each prompt is its checkpoint flag:
    // pausing here does not move the place a retry returns to. Frame 1387 fills both sound slots,
    // so its two sounds start on the same frame.
    static const ScriptSection section{
        "shootingPath", 1300, 2759,
        // Sound cues.
        {
            {1331, {"ZiplineLeapSound", nullptr}},
            {1367, {"DoorKickSound", nullptr}},
            {1381, {"SPistolS2Sound", nullptr}},
            {1386, {"FSRun3Sound", nullptr}},
            {1387, {"Headshot1Sound", "VoxShot1Sound"}},
            {1395, {"FSRun4Sound", nullptr}},
            {1396, {"SPistolSound", nullptr}},
            {1398, {"Headshot2Sound", nullptr}},
            {1402, {"BodySlideSound", nullptr}},
            {1408, {"BFall3Sound", nullptr}},
            {1411, {"FSRun2Sound", nullptr}},
            {1413, {"TableFSLandSound", nullptr}},
            {1438, {"FSWalk2Sound", nullptr}},
            {1460, {"FSWalk3Sound", nullptr}},
            {1478, {"FSWalk4Sound", nullptr}},
            {1498, {"FSWalk2Sound", nullptr}},
            {1522, {"SwishPunchSound", nullptr}},
            {1538, {"TableFSLandSound", nullptr}},
            {1561, {"FSRun1Sound", nullptr}},
            {1576, {"VentGrabSound", nullptr}},
            {1624, {"FSVent2Sound", nullptr}},
            {1644, {"FSVent1Sound", nullptr}},
            {1673, {"FSVent2Sound", nullptr}},
            {1686, {"FSVent1Sound", nullptr}},
            {1701, {"FSVent2Sound", nullptr}},
            {1713, {"FSVent1Sound", nullptr}},
            {1935, {"FSVent1Sound", nullptr}},
            {1961, {"FSVent2Sound", nullptr}},
            {1974, {"FSVent1Sound", nullptr}},
            {2008, {"FSVent2Sound", nullptr}},
            {2019, {"FSVent1Sound", nullptr}},
            {2062, {"FSVent1Sound", nullptr}},
            {2081, {"FSVent2Sound", nullptr}},
            {2103, {"FSVent1Sound", nullptr}},
            {2131, {"FSVent2Sound", nullptr}},
            {2151, {"FSVent1Sound", nullptr}},
            {2181, {"FSVent2Sound", nullptr}},
            {2201, {"FSVent1Sound", nullptr}},
            {2229, {"FSVent2Sound", nullptr}},
            {2245, {"FSVent1Sound", nullptr}},
            {2276, {"FSVent2Sound", nullptr}},
            {2294, {"FSVent1Sound", nullptr}},
            {2322, {"FSVent2Sound", nullptr}},
            {2344, {"FSVent1Sound", nullptr}},
            {2377, {"FSVent2Sound", nullptr}},
            {2402, {"FSVent1Sound", nullptr}},
            {2421, {"FSVent2Sound", nullptr}},
            {2428, {"FSVent2Sound", nullptr}},
            {2436, {"FSVent1Sound", nullptr}},
            {2468, {"FSVent2Sound", nullptr}},
            {2488, {"FSVent1Sound", nullptr}},
            {2515, {"FSVent2Sound", nullptr}},
            {2534, {"FSVent1Sound", nullptr}},
            {2562, {"FSVent2Sound", nullptr}},
            {2583, {"FSVent1Sound", nullptr}},
            {2611, {"FSVent2Sound", nullptr}},
            {2629, {"FSVent1Sound", nullptr}},
            {2659, {"FSVent2Sound", nullptr}},
            {2679, {"FSVent1Sound", nullptr}},
            {2707, {"FSVent2Sound", nullptr}},
            {2725, {"FSVent1Sound", nullptr}},
            {2752, {"FSVent2Sound", nullptr}},
        },
        // Prompts: button 1, button 2 (icon, label or null to play on, targets, witnesses, shots fired, shots hit, hides itself).
        {
            {1502, {"icon_up", "climb_vent_shoot", 0, 0, 0, 0, false}, std::nullopt, false},
            {2029, {"icon_right", "lab_vent_right", 0, 0, 0, 0, false}, Choice{"icon_gas", "jump_down_gas", 0, 1, 0, 0, false}, false},
            {2399, {"icon_left", "vent_go_left", 0, 0, 0, 0, false}, Choice{"icon_fist", "lab_vent_fist", 0, 1, 0, 0, false}, false},
        },
        // Jumps.
        {
            {2759, "lab_crawl_entry"},
        },
    };
    // The table is built on the first call and lives until the program ends, because the holder's
    // frame scripts refer to its prompts long after registration.
    return section;
}

}  // namespace longshot

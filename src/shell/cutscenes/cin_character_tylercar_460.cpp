/*
 * Stops on its first frame, so the clip stays still unless told to move.
 */
#include "shell/cutscenes/cin_character_tylercar_460.h"

namespace longshot {

cin_character_tylercar_460::cin_character_tylercar_460() { addFrameScript(0, &cin_character_tylercar_460::frame1); }

void cin_character_tylercar_460::frame1() { stop(); }

}  // namespace longshot

/*
 * Fills the caller's symbol registry so that a symbol name leads to the C++ class that implements
 * it. Symbols with behaviour of their own get a class each, while a clip that needs no more than a
 * stop is described as data.
 */
#include "infiltration/InfiltrationClasses.h"

#include <vector>

#include "infiltration/Button_infiltration_398.h"
#include "infiltration/Vcam_infiltration_397.h"
#include "infiltration/holder_spec_mission_infiltration_395.h"
#include "infiltration/infil_deadbody_multiple_stage2_19.h"
#include "infiltration/infil_pistol_guard_15.h"
#include "platform/library/PlainClip.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

// Each string is the key its class is registered under, so renaming a class must leave the string
// equal to the symbol's name.
void registerInfiltration(platform::SymbolRegistry& registry) {
    registry.add<holder_spec_mission_infiltration_395>("holder_spec_mission_infiltration_395");
    registry.add<Button_infiltration_398>("Button_infiltration_398");
    registry.add<Vcam_infiltration_397>("Vcam_infiltration_397");
    registry.add<infil_deadbody_multiple_stage2_19>("infil_deadbody_multiple_stage2_19");
    registry.add<infil_pistol_guard_15>("infil_pistol_guard_15");
    // The icon clip only holds its playhead.
    using namespace platform::moves;
    // A PlainClip entry pairs a symbol name with its list of moves, which spares a class for a
    // single stop.
    registry.add(std::vector<platform::PlainClip>{{"Button_symbol_holder_399", {stop(1)}}});
}

}  // namespace longshot

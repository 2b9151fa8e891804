#include "actors/ActorSymbols.h"
#include "actors/target_artist_alert_535.h"
#include "actors/target_artist_all.h"
#include "actors/target_artist_death_536.h"
#include "actors/target_balconycofee_all.h"
#include "actors/target_balconycoffee_escape_542.h"
#include "actors/target_balconycoffee_idle_540.h"
#include "actors/target_buildersaw_death_573.h"
#include "actors/target_buildersaw_escape_572.h"
#include "actors/target_buildersaw_idle_571.h"
#include "actors/target_circularsaw_all.h"
#include "actors/target_gamer_all.h"
#include "actors/target_gamer_escape_611.h"
#include "actors/target_gamer_idle_610.h"
#include "actors/target_generic_escape_thugspraypaint_304.h"
#include "actors/target_generic_idle_thugspraypaint_301.h"
#include "actors/target_guard_rifle_deathcrouch_516.h"
#include "actors/target_guard_rifle_deathcrouch_front_517.h"
#include "actors/target_guard_rifle_shootcrouch_front_511.h"
#include "actors/target_guard_rifle_shootcrouch_side_504.h"
#include "actors/target_guard_rifle_shootstand_front_505.h"
#include "actors/target_guard_rifle_shootstand_side_503.h"
#include "actors/target_passedout1_all.h"
#include "actors/target_passedout2_all.h"
#include "actors/target_thugspraypaint_all_300.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

namespace {

// Story-scene clips whose scripts only hold or move the playhead, one row
// each: the symbol, then its scripted frames (numbered from 1).
std::vector<platform::PlainClip> storyCastClips() {
    using namespace platform::moves;
    return {
        {"target_balconycoffee_death_543", {stop(111)}},
        {"target_gamer_death_612", {stop(71)}},
        {"target_generic_death_passedout01_661", {stop(53)}},
        {"target_generic_death_passedout03_664", {stop(87)}},
        {"target_generic_death_thugspraypaint_305", {stop(137)}},
        {"target_generic_idle_talkingcoffee_485", {gotoAndPlay(482, "loop")}},
    };
}

}  // namespace

void registerStoryCasts(platform::SymbolRegistry& registry) {
    registry.add<target_artist_alert_535>("target_artist_alert_535");
    registry.add<target_artist_all>("target_artist_all");
    registry.add<target_artist_death_536>("target_artist_death_536");
    registry.add<target_balconycofee_all>("target_balconycofee_all");
    registry.add<target_balconycoffee_escape_542>("target_balconycoffee_escape_542");
    registry.add<target_balconycoffee_idle_540>("target_balconycoffee_idle_540");
    registry.add<target_buildersaw_death_573>("target_buildersaw_death_573");
    registry.add<target_buildersaw_escape_572>("target_buildersaw_escape_572");
    registry.add<target_buildersaw_idle_571>("target_buildersaw_idle_571");
    registry.add<target_circularsaw_all>("target_circularsaw_all");
    registry.add<target_gamer_all>("target_gamer_all");
    registry.add<target_gamer_escape_611>("target_gamer_escape_611");
    registry.add<target_gamer_idle_610>("target_gamer_idle_610");
    registry.add<target_generic_escape_thugspraypaint_304>("target_generic_escape_thugspraypaint_304");
    registry.add<target_generic_idle_thugspraypaint_301>("target_generic_idle_thugspraypaint_301");
    registry.add<target_guard_rifle_deathcrouch_516>("target_guard_rifle_deathcrouch_516");
    registry.add<target_guard_rifle_deathcrouch_front_517>("target_guard_rifle_deathcrouch_front_517");
    registry.add<target_guard_rifle_shootcrouch_front_511>("target_guard_rifle_shootcrouch_front_511");
    registry.add<target_guard_rifle_shootcrouch_side_504>("target_guard_rifle_shootcrouch_side_504");
    registry.add<target_guard_rifle_shootstand_front_505>("target_guard_rifle_shootstand_front_505");
    registry.add<target_guard_rifle_shootstand_side_503>("target_guard_rifle_shootstand_side_503");
    registry.add<target_passedout1_all>("target_passedout1_all");
    registry.add<target_passedout2_all>("target_passedout2_all");
    registry.add<target_thugspraypaint_all_300>("target_thugspraypaint_all_300");
    registry.add(storyCastClips());
}

}  // namespace longshot

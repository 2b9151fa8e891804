/*
 * Registers the casts of the story scenes, and is called by registerActors as its last step.
 * Symbols with behaviour of their own are added one by one, each from a class with its own header;
 * those whose scripts only stop or jump come from a table built by storyCastClips() and are added
 * together at the end. No symbol appears in both halves, so to find an actor's clip look among the
 * classes first and then in the table. A new class needs its include, its type and its string; a
 * new table row needs only the name and its moves.
 */
#include "actors/ActorSymbols.h"
#include "actors/target_artist_alert_535.h"
#include "actors/target_artist_all.h"
#include "actors/target_artist_death_536.h"
#include "actors/target_balconycofee_all.h"
#include "actors/target_balconycoffee_escape_542.h"
#include "actors/target_balconycoffee_idle_540.h"
#include "actors/target_bandBass_all_275.h"
#include "actors/target_bandBass_burnt_279.h"
#include "actors/target_bandBass_escape_277.h"
#include "actors/target_bandDrummer_all_270.h"
#include "actors/target_bandDrummer_burnt_274.h"
#include "actors/target_bandDrummer_escape_272.h"
#include "actors/target_bandGuitarist_all_280.h"
#include "actors/target_bandGuitarist_burnt_284.h"
#include "actors/target_bandGuitarist_escape_282.h"
#include "actors/target_barbecue_all_229.h"
#include "actors/target_barbecue_explosion_233.h"
#include "actors/target_baseballguy_all.h"
#include "actors/target_baseballguy_environmentkill_550.h"
#include "actors/target_baseballguy_escape_548.h"
#include "actors/target_baseballguy_idle_545.h"
#include "actors/target_bbqchef_alert_556.h"
#include "actors/target_bbqchef_all.h"
#include "actors/target_bbqchef_explode_559.h"
#include "actors/target_bbqchef_idle_553.h"
#include "actors/target_bbqfriend_alert_563.h"
#include "actors/target_bbqfriend_all.h"
#include "actors/target_bbqfriend_death_564.h"
#include "actors/target_bbqfriend_explode_565.h"
#include "actors/target_boomguy_all.h"
#include "actors/target_boomguy_escape_568.h"
#include "actors/target_buildersaw_death_573.h"
#include "actors/target_buildersaw_escape_572.h"
#include "actors/target_buildersaw_idle_571.h"
#include "actors/target_carnivalcan_all_315.h"
#include "actors/target_carnivalcan_death_317.h"
#include "actors/target_carnivalgirl_ALL_325.h"
#include "actors/target_carnivalgirl_cheer_328.h"
#include "actors/target_carnivalgirl_escape_327.h"
#include "actors/target_carnivalgirl_idle_326.h"
#include "actors/target_carnivalshooter_ALL_318.h"
#include "actors/target_carnivalshooter_escape_321.h"
#include "actors/target_carnivalshooter_idle_319.h"
#include "actors/target_carnivalshooter_shoot_323.h"
#include "actors/target_circularsaw_all.h"
#include "actors/target_cowboy_all.h"
#include "actors/target_cowboy_death_585.h"
#include "actors/target_cowboy_escape_584.h"
#include "actors/target_cowboy_idle_581.h"
#include "actors/target_divingjudge_all_311.h"
#include "actors/target_eatingcontestant_alert_603.h"
#include "actors/target_eatingcontestant_all.h"
#include "actors/target_eatingcontestant_death_604.h"
#include "actors/target_eatingcontestant_idle_600.h"
#include "actors/target_flamepillar_explode_285.h"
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
#include "actors/target_host_all.h"
#include "actors/target_jetpack_alert_632.h"
#include "actors/target_jetpack_all.h"
#include "actors/target_jetpack_death_635.h"
#include "actors/target_jetpack_idle_629.h"
#include "actors/target_jetpack_jetpackhit_633.h"
#include "actors/target_officeworker_alert_656.h"
#include "actors/target_officeworker_all.h"
#include "actors/target_officeworker_death_657.h"
#include "actors/target_passedout1_all.h"
#include "actors/target_passedout2_all.h"
#include "actors/target_surveyor_alert_293.h"
#include "actors/target_surveyor_all_287.h"
#include "actors/target_surveyor_environmentkill_295.h"
#include "actors/target_swimdiver_escape_309.h"
#include "actors/target_swimdiver_idle_308.h"
#include "actors/target_swindiver_all_307.h"
#include "actors/target_thugspraypaint_all_300.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

namespace {

// Story-scene clips whose scripts only hold or move the playhead, one row
// each: the symbol, then its scripted frames (numbered from 1).
std::vector<platform::PlainClip> storyCastClips() {
    using namespace platform::moves;
    // Three kinds of row occur. A single stop plays the clip to that frame and holds it. Two
    // stops, as in target_baseball_ballshooter, hold it at 1 until something plays it on, and then
    // again at 24. A jump makes a loop, with or without a lead-in: target_divingjudge_escape_313
    // plays frames 1 to 24 once and then keeps returning from 55 to 25, and target_host_idle_614
    // plays 1 to 212 once before it repeats from 213. target_generic_idle_talkingcoffee_485
    // returns to a label, so its loop start can move in the clip without a change here.
    return {
        {"target_balconycoffee_death_543", {stop(111)}},
        {"target_bandBass_death_278", {stop(130)}},
        {"target_bandDrummer_death_273", {stop(89)}},
        {"target_bandGuitarist_death_283", {stop(106)}},
        {"target_baseball_ballshooter", {stop(1), stop(24)}},
        {"target_baseballguy_death_549", {stop(72)}},
        {"target_bbqchef_death_557", {stop(114)}},
        {"target_boomguy_death_569", {stop(122)}},
        {"target_divingjudge_death_314", {stop(136)}},
        {"target_divingjudge_escape_313", {gotoAndPlay(55, 25)}},
        {"target_gamer_death_612", {stop(71)}},
        {"target_generic_death_passedout01_661", {stop(53)}},
        {"target_generic_death_passedout03_664", {stop(87)}},
        {"target_generic_death_thugspraypaint_305", {stop(137)}},
        {"target_generic_idle_talkingcoffee_485", {gotoAndPlay(482, "loop")}},
        {"target_host_alert_617", {stop(46)}},
        {"target_host_death_618", {stop(101)}},
        {"target_host_idle_614", {gotoAndPlay(495, 213)}},
        {"target_surveyor_death_294", {stop(114)}},
        {"target_swimdiver_death_310", {stop(203)}},
    };
}

}  // namespace

// The string is the symbol's name and the template argument is the class behind it. They are
// spelled alike on every line, capitals included, but only the class is checked when building.
void registerStoryCasts(platform::SymbolRegistry& registry) {
    registry.add<target_artist_alert_535>("target_artist_alert_535");
    registry.add<target_artist_all>("target_artist_all");
    registry.add<target_artist_death_536>("target_artist_death_536");
    // The container is spelled balconycofee, with one f, while its escape and idle clips have two.
    // The death clip is a table row.
    registry.add<target_balconycofee_all>("target_balconycofee_all");
    registry.add<target_balconycoffee_escape_542>("target_balconycoffee_escape_542");
    registry.add<target_balconycoffee_idle_540>("target_balconycoffee_idle_540");
    // The three band members follow one pattern: a container, a burnt clip and an escape clip with
    // classes, and a death clip that only stops and so is a table row.
    registry.add<target_bandBass_all_275>("target_bandBass_all_275");
    registry.add<target_bandBass_burnt_279>("target_bandBass_burnt_279");
    registry.add<target_bandBass_escape_277>("target_bandBass_escape_277");
    registry.add<target_bandDrummer_all_270>("target_bandDrummer_all_270");
    registry.add<target_bandDrummer_burnt_274>("target_bandDrummer_burnt_274");
    registry.add<target_bandDrummer_escape_272>("target_bandDrummer_escape_272");
    registry.add<target_bandGuitarist_all_280>("target_bandGuitarist_all_280");
    registry.add<target_bandGuitarist_burnt_284>("target_bandGuitarist_burnt_284");
    registry.add<target_bandGuitarist_escape_282>("target_bandGuitarist_escape_282");
    // The barbecue itself has a container and an explosion clip; the chef and the friend have
    // explode clips of their own further down.
    registry.add<target_barbecue_all_229>("target_barbecue_all_229");
    registry.add<target_barbecue_explosion_233>("target_barbecue_explosion_233");
    registry.add<target_baseballguy_all>("target_baseballguy_all");
    // A separate clip from target_baseballguy_death_549, which is a plain row stopping on frame
    // 72.
    registry.add<target_baseballguy_environmentkill_550>("target_baseballguy_environmentkill_550");
    registry.add<target_baseballguy_escape_548>("target_baseballguy_escape_548");
    registry.add<target_baseballguy_idle_545>("target_baseballguy_idle_545");
    registry.add<target_bbqchef_alert_556>("target_bbqchef_alert_556");
    registry.add<target_bbqchef_all>("target_bbqchef_all");
    // The chef has two ways to die: this clip with a class, and target_bbqchef_death_557, which is
    // a table row.
    registry.add<target_bbqchef_explode_559>("target_bbqchef_explode_559");
    registry.add<target_bbqchef_idle_553>("target_bbqchef_idle_553");
    registry.add<target_bbqfriend_alert_563>("target_bbqfriend_alert_563");
    registry.add<target_bbqfriend_all>("target_bbqfriend_all");
    // Unlike the chef's, the friend's ordinary death has a class too, so none of his clips is in
    // the table.
    registry.add<target_bbqfriend_death_564>("target_bbqfriend_death_564");
    registry.add<target_bbqfriend_explode_565>("target_bbqfriend_explode_565");
    registry.add<target_boomguy_all>("target_boomguy_all");
    // The escape has a class, while the death that goes with it just stops on frame 122 in the
    // table.
    registry.add<target_boomguy_escape_568>("target_boomguy_escape_568");
    registry.add<target_buildersaw_death_573>("target_buildersaw_death_573");
    registry.add<target_buildersaw_escape_572>("target_buildersaw_escape_572");
    registry.add<target_buildersaw_idle_571>("target_buildersaw_idle_571");
    registry.add<target_carnivalcan_all_315>("target_carnivalcan_all_315");
    registry.add<target_carnivalcan_death_317>("target_carnivalcan_death_317");
    // The carnival girl and the carnival shooter write ALL in capitals, where the other containers
    // here use small letters.
    registry.add<target_carnivalgirl_ALL_325>("target_carnivalgirl_ALL_325");
    registry.add<target_carnivalgirl_cheer_328>("target_carnivalgirl_cheer_328");
    registry.add<target_carnivalgirl_escape_327>("target_carnivalgirl_escape_327");
    registry.add<target_carnivalgirl_idle_326>("target_carnivalgirl_idle_326");
    registry.add<target_carnivalshooter_ALL_318>("target_carnivalshooter_ALL_318");
    registry.add<target_carnivalshooter_escape_321>("target_carnivalshooter_escape_321");
    registry.add<target_carnivalshooter_idle_319>("target_carnivalshooter_idle_319");
    registry.add<target_carnivalshooter_shoot_323>("target_carnivalshooter_shoot_323");
    registry.add<target_circularsaw_all>("target_circularsaw_all");
    registry.add<target_cowboy_all>("target_cowboy_all");
    // The cowboy's death has a class, as have his escape and idle, so a change to any of them is
    // made in its header and not in the table.
    registry.add<target_cowboy_death_585>("target_cowboy_death_585");
    registry.add<target_cowboy_escape_584>("target_cowboy_escape_584");
    registry.add<target_cowboy_idle_581>("target_cowboy_idle_581");
    // Only the judge's container has a class; his death and his looping escape are table rows.
    registry.add<target_divingjudge_all_311>("target_divingjudge_all_311");
    registry.add<target_eatingcontestant_alert_603>("target_eatingcontestant_alert_603");
    registry.add<target_eatingcontestant_all>("target_eatingcontestant_all");
    // The eating contestant is registered entirely through classes, his death included.
    registry.add<target_eatingcontestant_death_604>("target_eatingcontestant_death_604");
    registry.add<target_eatingcontestant_idle_600>("target_eatingcontestant_idle_600");
    registry.add<target_flamepillar_explode_285>("target_flamepillar_explode_285");
    // Container, escape and idle have classes; the gamer's death is a row that stops on frame 71.
    registry.add<target_gamer_all>("target_gamer_all");
    registry.add<target_gamer_escape_611>("target_gamer_escape_611");
    registry.add<target_gamer_idle_610>("target_gamer_idle_610");
    // The spray-painting thug's clips carry the target_generic prefix, but his container is
    // target_thugspraypaint_all_300, added last of the classes. His death is a table row.
    registry.add<target_generic_escape_thugspraypaint_304>("target_generic_escape_thugspraypaint_304");
    registry.add<target_generic_idle_thugspraypaint_301>("target_generic_idle_thugspraypaint_301");
    // The crouching guard's deaths have classes, but the standing one,
    // target_guard_rifle_deathstand, is a plain row in actorClips().
    registry.add<target_guard_rifle_deathcrouch_516>("target_guard_rifle_deathcrouch_516");
    registry.add<target_guard_rifle_deathcrouch_front_517>("target_guard_rifle_deathcrouch_front_517");
    // Four shooting bodies, one for each mix of crouching or standing with front or side view.
    registry.add<target_guard_rifle_shootcrouch_front_511>("target_guard_rifle_shootcrouch_front_511");
    registry.add<target_guard_rifle_shootcrouch_side_504>("target_guard_rifle_shootcrouch_side_504");
    registry.add<target_guard_rifle_shootstand_front_505>("target_guard_rifle_shootstand_front_505");
    registry.add<target_guard_rifle_shootstand_side_503>("target_guard_rifle_shootstand_side_503");
    // The host has a class for his container alone; his alert, idle and death are table rows.
    registry.add<target_host_all>("target_host_all");
    registry.add<target_jetpack_alert_632>("target_jetpack_alert_632");
    registry.add<target_jetpack_all>("target_jetpack_all");
    registry.add<target_jetpack_death_635>("target_jetpack_death_635");
    registry.add<target_jetpack_idle_629>("target_jetpack_idle_629");
    // A clip apart from target_jetpack_death_635; both have classes.
    registry.add<target_jetpack_jetpackhit_633>("target_jetpack_jetpackhit_633");
    registry.add<target_officeworker_alert_656>("target_officeworker_alert_656");
    registry.add<target_officeworker_all>("target_officeworker_all");
    registry.add<target_officeworker_death_657>("target_officeworker_death_657");
    // The containers are numbered 1 and 2, but the passed-out death rows 01 and 03, so do not pair
    // them by number.
    registry.add<target_passedout1_all>("target_passedout1_all");
    registry.add<target_passedout2_all>("target_passedout2_all");
    registry.add<target_surveyor_alert_293>("target_surveyor_alert_293");
    registry.add<target_surveyor_all_287>("target_surveyor_all_287");
    // As with the baseball player, this kill has a class while the ordinary death is a table row.
    registry.add<target_surveyor_environmentkill_295>("target_surveyor_environmentkill_295");
    registry.add<target_swimdiver_escape_309>("target_swimdiver_escape_309");
    registry.add<target_swimdiver_idle_308>("target_swimdiver_idle_308");
    // The container is spelled swindiver and its clips swimdiver, the death row included; keep
    // each as it stands.
    registry.add<target_swindiver_all_307>("target_swindiver_all_307");
    registry.add<target_thugspraypaint_all_300>("target_thugspraypaint_all_300");
    // Adds the whole table in one call. Its names are all different from those above, so no row
    // repeats a symbol that already has a class.
    registry.add(storyCastClips());
}

}  // namespace longshot

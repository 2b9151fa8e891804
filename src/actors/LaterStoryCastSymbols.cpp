/*
 * Registers the casts of the later story scenes in two steps: classes one by one, then a table of
 * clips that only stop or jump. Six of the classes have headers of their own; the rest are aliases
 * from SpecialCasts.h, made from a few shared templates. An actor's clips are therefore often
 * split between the two steps, with its container and livelier clips above and its death in the
 * table.
 */
#include "actors/ActorSymbols.h"
#include "actors/SpecialCasts.h"
#include "actors/target_captor_all.h"
#include "actors/target_captor_execute_579.h"
#include "actors/target_engineerturbine_idle_606.h"
#include "actors/target_hostageStand_executed_623.h"
#include "actors/target_hostage_all.h"
#include "actors/target_metalsheetguy_all.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

void registerLaterStoryCasts(platform::SymbolRegistry& registry) {
    // The hostage scenes.
    registry.add<target_captor_all>("target_captor_all");
    // The captor and hostage classes each come from their own header, while
    // target_hostage_crouch_622 needs only a stop and is a table row.
    registry.add<target_captor_execute_579>("target_captor_execute_579");
    registry.add<target_hostage_all>("target_hostage_all");
    registry.add<target_hostageStand_executed_623>("target_hostageStand_executed_623");
    // The wind turbine.
    registry.add<target_engineerturbine_all>("target_engineerturbine_all");
    // This idle clip has its own class; the container beside it and the escape below are template
    // aliases.
    registry.add<target_engineerturbine_idle_606>("target_engineerturbine_idle_606");
    registry.add<target_engineerturbine_escape_607>("target_engineerturbine_escape_607");
    // The spy kite and drone over the beach.
    registry.add<target_spykite_all>("target_spykite_all");
    // Kite and drone use the same two templates with different tags, which makes their classes
    // separate types although they behave alike.
    registry.add<target_spykite_escape_672>("target_spykite_escape_672");
    registry.add<target_drone_all>("target_drone_all");
    registry.add<target_drone_escape_597>("target_drone_escape_597");
    registry.add<target_sunbather_all>("target_sunbather_all");
    // The sunbather's idle is made from ZoneFollowingIdle, her container from LooksContainer with
    // her own preset.
    registry.add<target_sunbather_idle_675>("target_sunbather_idle_675");
    // The lawnmower.
    registry.add<target_lawnmover_all>("target_lawnmover_all");
    // The container is spelled lawnmover and this clip lawnmower; each string matches its class
    // name, so keep both spellings.
    registry.add<target_lawnmower_walk_643>("target_lawnmower_walk_643");
    // The junkyard and the tightrope.
    registry.add<target_junkmechanic_all>("target_junkmechanic_all");
    // Mechanic and tightrope walker are built alike: a looks container, a zone-following idle and
    // an escape that marks the record on its last frame.
    registry.add<target_junkmechanic_idle_638>("target_junkmechanic_idle_638");
    registry.add<target_junkmechanic_escape_640>("target_junkmechanic_escape_640");
    registry.add<target_tightrope_all>("target_tightrope_all");
    registry.add<target_tightrope_idle_678>("target_tightrope_idle_678");
    registry.add<target_tightrope_escape_679>("target_tightrope_escape_679");
    // The photo shoot.
    registry.add<target_photographer_all>("target_photographer_all");
    registry.add<target_photographer_idle_666>("target_photographer_idle_666");
    registry.add<target_photographer_escape_668>("target_photographer_escape_668");
    // Unlike the photographer and the model, this container is not a LooksContainer alias but a
    // class with its own header.
    registry.add<target_metalsheetguy_all>("target_metalsheetguy_all");
    registry.add<target_metalsheetguy_idle_647>("target_metalsheetguy_idle_647");
    registry.add<target_model_all>("target_model_all");
    registry.add<target_model_idle_650>("target_model_idle_650");
    registry.add<target_model_escape_651>("target_model_escape_651");
    // The balloon clown and his audience.
    registry.add<target_balloonclown_all_256>("target_balloonclown_all_256");
    // The children differ only in their tag: each container stops on frame 1 and registers its own
    // name.
    registry.add<target_extrakid01_all_249>("target_extrakid01_all_249");
    registry.add<target_extrakid02_all_241>("target_extrakid02_all_241");
    registry.add<target_extrakid03_all_245>("target_extrakid03_all_245");
    registry.add<target_extrakid04_all_253>("target_extrakid04_all_253");
    registry.add<target_extrakid05_all_236>("target_extrakid05_all_236");
    registry.add<target_propellerkid_all_264>("target_propellerkid_all_264");

    using namespace platform::moves;
    // Most rows stop on one late frame and hold that pose. A jump instead keeps the clip moving:
    // target_lawnmower_death_645 goes back to its "loop" label on reaching frame 101, and
    // target_balloonclown_idle_257 goes from 1531 to frame 1.
    registry.add(std::vector<platform::PlainClip>{
        {"target_hostage_crouch_622", {stop(64)}},
        {"target_engineerturbine_death_608", {stop(106)}},
        {"target_spykite_death_673", {stop(93)}},
        {"target_drone_death_598", {stop(147)}},
        {"target_sunbather_death_676", {stop(73)}},
        {"target_lawnmower_death_645", {gotoAndPlay(101, "loop")}},
        {"target_junkmechanic_death_641", {stop(111)}},
        {"target_tightrope_death_680", {stop(175)}},
        {"target_photographer_death_669", {stop(97)}},
        {"target_model_death_652", {stop(83)}},
        // The balloon clown: a long idle loop; alert, accident, success and
        // death hold their last frame.
        {"target_balloonclown_idle_257", {gotoAndPlay(1531, 1)}},
        {"target_balloonclown_alert_262", {stop(42)}},
        {"target_balloonclown_laststraw_261", {stop(782)}},
        {"target_balloonclown_success_260", {stop(72)}},
        {"target_balloonclown_death_263", {stop(101)}},
        // The children watch the show and, startled, hold their alert pose.
        {"target_extrakid01_watchclown_251", {stop(900)}},
        {"target_extrakid02_watchclown_243", {stop(900)}},
        {"target_extrakid03_watchclown_247", {stop(900)}},
        {"target_extrakid04_watchclown_255", {stop(900)}},
        {"target_extrakid05_watchclown_239", {stop(900)}},
        {"target_extrakid01_alert_252", {stop(208)}},
        {"target_extrakid02_alert_244", {stop(132)}},
        {"target_extrakid03_alert_248", {stop(179)}},
        {"target_extrakid05_alert_240", {stop(147)}},
        // The propeller kid throws ice lollies: the first 335 frames loop;
        // entered further on, the clip runs to 1066 and loops from there.
        {"target_propellerkid_throwpopsicle_265", {gotoAndPlay(335, 1), gotoAndPlay(1066, 1)}},
        {"target_propellerkid_alert_268", {stop(150)}},
        {"target_propellerkid_laststraw_267", {stop(900)}},
    });
}

}  // namespace longshot

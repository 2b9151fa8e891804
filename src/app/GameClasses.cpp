#include "app/GameClasses.h"

#include "core/MainTimeline.h"
#include "platform/library/SymbolRegistry.h"
// popups:
#include "popups/bonusPopupContent_415.h"
#include "popups/bonusPopupHolder_414.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"
// end popups
// plain symbols
#include "shell/symbols/anim_btnshine_9.h"
#include "shell/symbols/anim_carnivalRifleDrop_322.h"
#include "shell/symbols/anim_dealer1_99.h"
#include "shell/symbols/anim_dealer2_106.h"
#include "shell/symbols/anim_dealer2Presentation_110.h"
#include "shell/symbols/anim_dealer3_111.h"
#include "shell/symbols/anim_flash_360.h"
#include "shell/symbols/anim_flashfx_409.h"
#include "shell/symbols/anim_golfball_334.h"
#include "shell/symbols/anim_metalsheet_drop_648.h"
#include "shell/symbols/anim_MissionFail01_406.h"
#include "shell/symbols/anim_MissionSuccess01_404.h"
#include "shell/symbols/anim_playerHit_374.h"
#include "shell/symbols/anim_policeLights_344.h"
#include "shell/symbols/anim_shine_14.h"
#include "shell/symbols/anim_spotter_calculating_390.h"
#include "shell/symbols/anim_SuccessTextfx_405.h"
#include "shell/symbols/anim_targetIndicator_107.h"
#include "shell/symbols/anim_wpnholder_drop_515.h"
#include "shell/symbols/bar_energy_120.h"
#include "shell/symbols/bar_health_373.h"
#include "shell/symbols/bar_preloader_3.h"
#include "shell/symbols/blackSquare_mc_96.h"
#include "shell/symbols/bock_anim_181.h"
#include "shell/symbols/btn_category_wpnsdesk_140.h"
#include "shell/symbols/btn_citymap_169.h"
#include "shell/symbols/btn_doubleReward_412.h"
#include "shell/symbols/btn_equip_202.h"
#include "shell/symbols/btn_goHome.h"
#include "shell/symbols/btn_opportunityMission_178.h"
#include "shell/symbols/btn_pressAnim_11.h"
#include "shell/symbols/btn_purchase_89.h"
#include "shell/symbols/btn_standard_8.h"
#include "shell/symbols/btn_toggle_18.h"
#include "shell/symbols/citymap_antennablink_162.h"
#include "shell/symbols/citymap_stadiumflashes_166.h"
#include "shell/symbols/consecutiveHits_mc.h"
#include "shell/symbols/fadeoutBlack_394.h"
#include "shell/symbols/FG_line_212.h"
#include "shell/symbols/fx_blood_headshot01_343.h"
#include "shell/symbols/fx_impact_metal01_72.h"
#include "shell/symbols/fx_lasersight_front_507.h"
#include "shell/symbols/fx_playerHit_375.h"
#include "shell/symbols/fx_spark001_551.h"
#include "shell/symbols/fx_spark001_clean_407.h"
#include "shell/symbols/hardMission_mc_182.h"
#include "shell/symbols/hats_all_601.h"
#include "shell/symbols/head_shot002_537.h"
#include "shell/symbols/holder_anim_noInternet_94.h"
#include "shell/symbols/holder_bg_citymap_161.h"
#include "shell/symbols/holder_bg_safehouse_112.h"
#include "shell/symbols/ic_alreadyOwed_424.h"
#include "shell/symbols/ic_chestBucks_421.h"
#include "shell/symbols/ic_chestPowerups_422.h"
#include "shell/symbols/ic_coins_67.h"
#include "shell/symbols/ic_dealer_level_177.h"
#include "shell/symbols/ic_energy_12.h"
#include "shell/symbols/ic_hand_pointing_103.h"
#include "shell/symbols/ic_noInternet_73.h"
#include "shell/symbols/ic_purchaseBlock_151.h"
#include "shell/symbols/ic_radivProfileHolder_122.h"
#include "shell/symbols/ic_rifleParts_420.h"
#include "shell/symbols/ic_warning_distance_180.h"
#include "shell/symbols/ic_warningTriangle_87.h"
#include "shell/symbols/LGS_title_test_1.h"
#include "shell/symbols/line_mc_527.h"
#include "shell/symbols/loading_anim_62.h"
#include "shell/symbols/preloader_bg_holder_392.h"
#include "shell/symbols/screen_blackFadeOut_160.h"
#include "shell/symbols/utropstecken_mc_115.h"
// end plain symbols
// fly-ins and utilities:
#include "shell/ic_currencies.h"
// cutscenes:
#include "shell/cutscenes/cutscene_1_intro_mc_430.h"
#include "shell/cutscenes/cutscene_2_stalking_mc_448.h"
#include "shell/cutscenes/cutscene3_boatExplosion_461.h"
#include "shell/cutscenes/subtitle_holder_434.h"
#include "shell/cutscenes/cin_char_head_433.h"
#include "shell/cutscenes/cin_character_tylercar_460.h"
#include "shell/cutscenes/cin_obj_newspaper_437.h"
#include "shell/cutscenes/cin_obj_phoneanglereverseOFF_444.h"
#include "shell/cutscenes/cin_obj_phoneanglereverseTurnOff_445.h"
#include "shell/cutscenes/cin_obj_phoneanglereverse_441.h"
#include "shell/cutscenes/cin_kid_hat.h"
// hub
#include "shell/hub/btn_specialOffer2_129.h"
#include "shell/hub/btn_specialOffer_128.h"
#include "shell/hub/credits_holder_157.h"
#include "shell/hub/newspaper_popup_425.h"
#include "shell/hub/screen_iAP_136.h"
#include "shell/playerBar_117.h"
// tutorials:
#include "shell/tutorials/TextBox_Holder.h"
#include "shell/tutorials/anim_tutorialGuide_distance1_388.h"
#include "shell/tutorials/anim_tutorialGuide_mission1_386.h"
#include "shell/tutorials/anim_tutorialGuide_powerups_389.h"
#include "shell/tutorials/anim_tutorialGuide_wind1_387.h"
#include "shell/tutorials/screen_tutorial_97.h"
#include "shell/tutorials/tutorial_fade_holder_104.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"
// scope (aiming, sway, zoom, camera, markers):
#include "mission/scope/Di.h"
#include "mission/scope/Marker.h"
#include "mission/scope/Marker_dist.h"
#include "mission/scope/ScopeLine.h"
#include "mission/scope/Vcam_357.h"
#include "mission/scope/indicator_bullseye_356.h"
#include "mission/scope/scene_holder_208.h"
#include "mission/scope/scope_mc_345.h"
#include "mission/scope/zoom_dragger_365.h"
#include "mission/scope/zoom_gui_364.h"
// end scope
// mission run and holder:
#include "scenes/fadeout_mission_mc.h"
#include "scenes/mission_holder_209.h"
// firing and reload:
#include "mission/fire/Bullet.h"
#include "mission/fire/bullets_381.h"
#include "mission/fire/bullets_animated_380.h"
#include "mission/fire/bullets_animations_holder_379.h"
#include "mission/fire/reload_btn_384.h"
#include "mission/fire/reticle_flash_fx_mc.h"
#include "mission/fire/reticle_holder_359.h"
#include "mission/fire/reticle_scopes_mc.h"
#include "mission/fire/shoot_btn_376.h"
#include "mission/fire/shoot_btn_graphics_377.h"
#include "mission/fire/ui_hitPopup_holder.h"
// end firing and reload
// target moves, HUD, power-ups and guards:
#include "mission/hud/anim_spotter_calc_mc.h"
#include "mission/hud/healthbar_mission_mc.h"
#include "mission/hud/holder_preloaderScreen_391.h"
#include "mission/hud/playerHit_anim_mc.h"
#include "mission/hud/powerup_btn_367.h"
#include "mission/hud/powerup_btn_active_369.h"
#include "mission/hud/ui_missionObjective_370.h"
// end target moves, HUD, power-ups and guards
// actors:
#include "actors/genericTarget.h"
#include "actors/genericTarget_holder_idle_472.h"
#include "actors/genericTarget_holder_walk_498.h"
#include "actors/genericTarget_holder_run_500.h"
#include "actors/genericTarget_holder_react_501.h"
#include "actors/genericTarget_holder_idledeaths_512.h"
#include "actors/target_face.h"
#include "actors/target_hats.h"
#include "actors/target_wpn_holder_474.h"
#include "actors/target_wpn_holder_front_506.h"
#include "actors/target_prop_holder_454.h"
#include "actors/target_bullethole_306.h"
#include "actors/obj_wreckingball_292.h"
#include "actors/target_generic_escape_duck01_502.h"
#include "actors/target_drinkingbeer_all.h"
#include "actors/target_drinkingbeer_alert_590.h"
#include "actors/target_drinkingbeer_death_591.h"
#include "actors/target_hotdog_all_338.h"
#include "actors/target_generic_react_hotdogstand_341.h"
#include "actors/target_generic_death_hotdogstand_342.h"
#include "actors/target_instagram_all.h"
#include "actors/target_instagram_idle_625.h"
#include "actors/target_instagram_escape_626.h"
#include "actors/target_instagram_death_627.h"
#include "actors/target_generic_death_stand001_329.h"
#include "actors/target_generic_death_stand002_513.h"
#include "actors/target_generic_death_stand003_324.h"
#include "actors/target_generic_death_run001_524.h"
#include "actors/target_generic_sittingside_death_521.h"
#include "actors/target_generic_death_taichi_518.h"
#include "actors/target_generic_death_DJ_519.h"
#include "actors/target_generic_death_golfer_520.h"
#include "actors/target_generic_death_juggler_514.h"
#include "actors/target_generic_death_basketballer_522.h"
#include "actors/target_guard_rifle_deathstand.h"
// end actors

namespace platform {

void registerGameClasses(SymbolRegistry& registry) {
    registry.add<longshot::MainTimeline>("MainTimeline");
    // popups:
    registry.add<longshot::genericPopupHolder_4>("genericPopupHolder_4");
    registry.add<longshot::genericPopupContent_6>("genericPopupContent_6");
    registry.add<longshot::bonusPopupHolder_414>("bonusPopupHolder_414");
    registry.add<longshot::bonusPopupContent_415>("bonusPopupContent_415");
    // end popups
    // plain symbols
    registry.add<longshot::anim_btnshine_9>("anim_btnshine_9");
    registry.add<longshot::anim_carnivalRifleDrop_322>("anim_carnivalRifleDrop_322");
    registry.add<longshot::anim_dealer1_99>("anim_dealer1_99");
    registry.add<longshot::anim_dealer2_106>("anim_dealer2_106");
    registry.add<longshot::anim_dealer2Presentation_110>("anim_dealer2Presentation_110");
    registry.add<longshot::anim_dealer3_111>("anim_dealer3_111");
    registry.add<longshot::anim_flash_360>("anim_flash_360");
    registry.add<longshot::anim_flashfx_409>("anim_flashfx_409");
    registry.add<longshot::anim_golfball_334>("anim_golfball_334");
    registry.add<longshot::anim_metalsheet_drop_648>("anim_metalsheet_drop_648");
    registry.add<longshot::anim_MissionFail01_406>("anim_MissionFail01_406");
    registry.add<longshot::anim_MissionSuccess01_404>("anim_MissionSuccess01_404");
    registry.add<longshot::anim_playerHit_374>("anim_playerHit_374");
    registry.add<longshot::anim_policeLights_344>("anim_policeLights_344");
    registry.add<longshot::anim_shine_14>("anim_shine_14");
    registry.add<longshot::anim_spotter_calculating_390>("anim_spotter_calculating_390");
    registry.add<longshot::anim_SuccessTextfx_405>("anim_SuccessTextfx_405");
    registry.add<longshot::anim_targetIndicator_107>("anim_targetIndicator_107");
    registry.add<longshot::anim_wpnholder_drop_515>("anim_wpnholder_drop_515");
    registry.add<longshot::bar_energy_120>("bar_energy_120");
    registry.add<longshot::bar_health_373>("bar_health_373");
    registry.add<longshot::bar_preloader_3>("bar_preloader_3");
    registry.add<longshot::blackSquare_mc_96>("blackSquare_mc_96");
    registry.add<longshot::bock_anim_181>("bock_anim_181");
    registry.add<longshot::btn_category_wpnsdesk_140>("btn_category_wpnsdesk_140");
    registry.add<longshot::btn_citymap_169>("btn_citymap_169");
    registry.add<longshot::btn_doubleReward_412>("btn_doubleReward_412");
    registry.add<longshot::btn_equip_202>("btn_equip_202");
    registry.add<longshot::btn_goHome>("btn_goHome");
    registry.add<longshot::btn_opportunityMission_178>("btn_opportunityMission_178");
    registry.add<longshot::btn_pressAnim_11>("btn_pressAnim_11");
    registry.add<longshot::btn_purchase_89>("btn_purchase_89");
    registry.add<longshot::btn_standard_8>("btn_standard_8");
    registry.add<longshot::btn_toggle_18>("btn_toggle_18");
    registry.add<longshot::citymap_antennablink_162>("citymap_antennablink_162");
    registry.add<longshot::citymap_stadiumflashes_166>("citymap_stadiumflashes_166");
    registry.add<longshot::consecutiveHits_mc>("consecutiveHits_mc");
    registry.add<longshot::fadeoutBlack_394>("fadeoutBlack_394");
    registry.add<longshot::FG_line_212>("FG_line_212");
    registry.add<longshot::fx_blood_headshot01_343>("fx_blood_headshot01_343");
    registry.add<longshot::fx_impact_metal01_72>("fx_impact_metal01_72");
    registry.add<longshot::fx_lasersight_front_507>("fx_lasersight_front_507");
    registry.add<longshot::fx_playerHit_375>("fx_playerHit_375");
    registry.add<longshot::fx_spark001_551>("fx_spark001_551");
    registry.add<longshot::fx_spark001_clean_407>("fx_spark001_clean_407");
    registry.add<longshot::hardMission_mc_182>("hardMission_mc_182");
    registry.add<longshot::hats_all_601>("hats_all_601");
    registry.add<longshot::head_shot002_537>("head_shot002_537");
    registry.add<longshot::holder_anim_noInternet_94>("holder_anim_noInternet_94");
    registry.add<longshot::holder_bg_citymap_161>("holder_bg_citymap_161");
    registry.add<longshot::holder_bg_safehouse_112>("holder_bg_safehouse_112");
    registry.add<longshot::ic_alreadyOwed_424>("ic_alreadyOwed_424");
    registry.add<longshot::ic_chestBucks_421>("ic_chestBucks_421");
    registry.add<longshot::ic_chestPowerups_422>("ic_chestPowerups_422");
    registry.add<longshot::ic_coins_67>("ic_coins_67");
    registry.add<longshot::ic_dealer_level_177>("ic_dealer_level_177");
    registry.add<longshot::ic_energy_12>("ic_energy_12");
    registry.add<longshot::ic_hand_pointing_103>("ic_hand_pointing_103");
    registry.add<longshot::ic_noInternet_73>("ic_noInternet_73");
    registry.add<longshot::ic_purchaseBlock_151>("ic_purchaseBlock_151");
    registry.add<longshot::ic_radivProfileHolder_122>("ic_radivProfileHolder_122");
    registry.add<longshot::ic_rifleParts_420>("ic_rifleParts_420");
    registry.add<longshot::ic_warning_distance_180>("ic_warning_distance_180");
    registry.add<longshot::ic_warningTriangle_87>("ic_warningTriangle_87");
    registry.add<longshot::LGS_title_test_1>("LGS_title_test_1");
    registry.add<longshot::line_mc_527>("line_mc_527");
    registry.add<longshot::loading_anim_62>("loading_anim_62");
    registry.add<longshot::preloader_bg_holder_392>("preloader_bg_holder_392");
    registry.add<longshot::screen_blackFadeOut_160>("screen_blackFadeOut_160");
    registry.add<longshot::utropstecken_mc_115>("utropstecken_mc_115");
    // end plain symbols
    // fly-ins and utilities:
    registry.add<longshot::ic_currencies>("ic_currencies");
    // cutscenes:
    registry.add<longshot::cutscene_1_intro_mc_430>("cutscene_1_intro_mc_430");
    registry.add<longshot::cutscene_2_stalking_mc_448>("cutscene_2_stalking_mc_448");
    registry.add<longshot::cutscene3_boatExplosion_461>("cutscene3_boatExplosion_461");
    registry.add<longshot::subtitle_holder_434>("subtitle_holder_434");
    registry.add<longshot::cin_char_head_433>("cin_char_head_433");
    registry.add<longshot::cin_character_tylercar_460>("cin_character_tylercar_460");
    registry.add<longshot::cin_obj_newspaper_437>("cin_obj_newspaper_437");
    registry.add<longshot::cin_obj_phoneanglereverseOFF_444>("cin_obj_phoneanglereverseOFF_444");
    registry.add<longshot::cin_obj_phoneanglereverseTurnOff_445>("cin_obj_phoneanglereverseTurnOff_445");
    registry.add<longshot::cin_obj_phoneanglereverse_441>("cin_obj_phoneanglereverse_441");
    registry.add<longshot::cin_kid_hat>("cin_kid_hat");
    // hub
    registry.add<longshot::playerBar_117>("playerBar_117");
    registry.add<longshot::btn_specialOffer_128>("btn_specialOffer_128");
    registry.add<longshot::btn_specialOffer2_129>("btn_specialOffer2_129");
    registry.add<longshot::screen_iAP_136>("screen_iAP_136");
    registry.add<longshot::credits_holder_157>("credits_holder_157");
    registry.add<longshot::newspaper_popup_425>("newspaper_popup_425");
    // tutorials:
    registry.add<longshot::screen_tutorial_97>("screen_tutorial_97");
    registry.add<longshot::tutorial_missionGuide_385>("tutorial_missionGuide_385");
    registry.add<longshot::tutorial_fade_holder_104>("tutorial_fade_holder_104");
    registry.add<longshot::TextBox_Holder>("TextBox_Holder");
    // scope (aiming, sway, zoom, camera, markers):
    registry.add<longshot::scene_holder_208>("scene_holder_208");
    registry.add<longshot::Vcam_357>("Vcam_357");
    registry.add<longshot::zoom_gui_364>("zoom_gui_364");
    registry.add<longshot::zoom_dragger_365>("zoom_dragger_365");
    registry.add<longshot::scope_mc_345>("scope_mc_345");
    registry.add<longshot::indicator_bullseye_356>("indicator_bullseye_356");
    registry.add<longshot::Marker>("Marker");
    registry.add<longshot::Marker_dist>("Marker_dist");
    registry.add<longshot::Di>("Di");
    registry.add<longshot::ScopeLine>("ScopeLine");
    // end scope
    // mission run and holder:
    registry.add<longshot::mission_holder_209>("mission_holder_209");
    registry.add<longshot::fadeout_mission_mc>("fadeout_mission_mc");
    registry.add<longshot::anim_tutorialGuide_mission1_386>("anim_tutorialGuide_mission1_386");
    registry.add<longshot::anim_tutorialGuide_distance1_388>("anim_tutorialGuide_distance1_388");
    registry.add<longshot::anim_tutorialGuide_wind1_387>("anim_tutorialGuide_wind1_387");
    registry.add<longshot::anim_tutorialGuide_powerups_389>("anim_tutorialGuide_powerups_389");
    // firing and reload:
    registry.add<longshot::Bullet>("Bullet");
    registry.add<longshot::bullets_381>("bullets_381");
    registry.add<longshot::bullets_animated_380>("bullets_animated_380");
    registry.add<longshot::bullets_animations_holder_379>("bullets_animations_holder_379");
    registry.add<longshot::reload_btn_384>("reload_btn_384");
    registry.add<longshot::reticle_flash_fx_mc>("reticle_flash_fx_mc");
    registry.add<longshot::reticle_holder_359>("reticle_holder_359");
    registry.add<longshot::reticle_scopes_mc>("reticle_scopes_mc");
    registry.add<longshot::shoot_btn_376>("shoot_btn_376");
    registry.add<longshot::shoot_btn_graphics_377>("shoot_btn_graphics_377");
    registry.add<longshot::ui_hitPopup_holder>("ui_hitPopup_holder");
    // end firing and reload
    // target moves, HUD, power-ups and guards:
    registry.add<longshot::anim_spotter_calc_mc>("anim_spotter_calc_mc");
    registry.add<longshot::healthbar_mission_mc>("healthbar_mission_mc");
    registry.add<longshot::holder_preloaderScreen_391>("holder_preloaderScreen_391");
    registry.add<longshot::playerHit_anim_mc>("playerHit_anim_mc");
    registry.add<longshot::powerup_btn_367>("powerup_btn_367");
    registry.add<longshot::powerup_btn_active_369>("powerup_btn_active_369");
    registry.add<longshot::ui_missionObjective_370>("ui_missionObjective_370");
    // end target moves, HUD, power-ups and guards
    // actors:
    registry.add<longshot::genericTarget>("genericTarget");
    registry.add<longshot::genericTarget_holder_idle_472>("genericTarget_holder_idle_472");
    registry.add<longshot::genericTarget_holder_walk_498>("genericTarget_holder_walk_498");
    registry.add<longshot::genericTarget_holder_run_500>("genericTarget_holder_run_500");
    registry.add<longshot::genericTarget_holder_react_501>("genericTarget_holder_react_501");
    registry.add<longshot::genericTarget_holder_idledeaths_512>("genericTarget_holder_idledeaths_512");
    registry.add<longshot::target_face>("target_face");
    registry.add<longshot::target_hats>("target_hats");
    registry.add<longshot::target_wpn_holder_474>("target_wpn_holder_474");
    registry.add<longshot::target_wpn_holder_front_506>("target_wpn_holder_front_506");
    registry.add<longshot::target_prop_holder_454>("target_prop_holder_454");
    registry.add<longshot::target_bullethole_306>("target_bullethole_306");
    registry.add<longshot::obj_wreckingball_292>("obj_wreckingball_292");
    registry.add<longshot::target_generic_escape_duck01_502>("target_generic_escape_duck01_502");
    registry.add<longshot::target_drinkingbeer_all>("target_drinkingbeer_all");
    registry.add<longshot::target_drinkingbeer_alert_590>("target_drinkingbeer_alert_590");
    registry.add<longshot::target_drinkingbeer_death_591>("target_drinkingbeer_death_591");
    registry.add<longshot::target_hotdog_all_338>("target_hotdog_all_338");
    registry.add<longshot::target_generic_react_hotdogstand_341>("target_generic_react_hotdogstand_341");
    registry.add<longshot::target_generic_death_hotdogstand_342>("target_generic_death_hotdogstand_342");
    registry.add<longshot::target_instagram_all>("target_instagram_all");
    registry.add<longshot::target_instagram_idle_625>("target_instagram_idle_625");
    registry.add<longshot::target_instagram_escape_626>("target_instagram_escape_626");
    registry.add<longshot::target_instagram_death_627>("target_instagram_death_627");
    registry.add<longshot::target_generic_death_stand001_329>("target_generic_death_stand001_329");
    registry.add<longshot::target_generic_death_stand002_513>("target_generic_death_stand002_513");
    registry.add<longshot::target_generic_death_stand003_324>("target_generic_death_stand003_324");
    registry.add<longshot::target_generic_death_run001_524>("target_generic_death_run001_524");
    registry.add<longshot::target_generic_sittingside_death_521>("target_generic_sittingside_death_521");
    registry.add<longshot::target_generic_death_taichi_518>("target_generic_death_taichi_518");
    registry.add<longshot::target_generic_death_DJ_519>("target_generic_death_DJ_519");
    registry.add<longshot::target_generic_death_golfer_520>("target_generic_death_golfer_520");
    registry.add<longshot::target_generic_death_juggler_514>("target_generic_death_juggler_514");
    registry.add<longshot::target_generic_death_basketballer_522>("target_generic_death_basketballer_522");
    registry.add<longshot::target_guard_rifle_deathstand>("target_guard_rifle_deathstand");
    // end actors
}

}  // namespace platform

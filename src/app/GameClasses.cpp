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
#include "shell/tutorials/screen_tutorial_97.h"
#include "shell/tutorials/tutorial_fade_holder_104.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"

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
}

}  // namespace platform

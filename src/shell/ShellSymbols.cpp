/*
 * Fills the symbol registry with the shell's display classes, so that they can be found by name at
 * run time. Each class is paired with a string spelled like its type, and the plain clips, which
 * have no class of their own, are added afterwards as one list from shellClips. The registry is
 * passed in by the caller and nothing is kept here, so the function's whole effect is on that
 * object.
 */
#include "shell/ShellSymbols.h"

#include "shell/cutscenes/cutscene3_boatExplosion_461.h"
#include "shell/cutscenes/cutscene_1_intro_mc_430.h"
#include "shell/cutscenes/cutscene_2_stalking_mc_448.h"
#include "shell/cutscenes/subtitle_holder_434.h"
#include "shell/hub/btn_specialOffer2_129.h"
#include "shell/hub/btn_specialOffer_128.h"
#include "shell/ic_currencies.h"
#include "shell/playerBar_117.h"
#include "shell/symbols/FG_line_212.h"
#include "shell/symbols/anim_btnshine_9.h"
#include "shell/symbols/anim_flash_360.h"
#include "shell/symbols/anim_playerHit_374.h"
#include "shell/symbols/anim_policeLights_344.h"
#include "shell/symbols/blackSquare_mc_96.h"
#include "shell/symbols/btn_citymap_169.h"
#include "shell/symbols/btn_equip_202.h"
#include "shell/symbols/btn_purchase_89.h"
#include "shell/symbols/btn_standard_8.h"
#include "shell/symbols/citymap_antennablink_162.h"
#include "shell/symbols/fx_playerHit_375.h"
#include "shell/symbols/head_shot002_537.h"
#include "shell/symbols/ic_hand_pointing_103.h"
#include "shell/symbols/ic_warning_distance_180.h"
#include "shell/symbols/loading_anim_62.h"
#include "shell/tutorials/TextBox_Holder.h"
#include "shell/tutorials/anim_tutorialGuide_distance1_388.h"
#include "shell/tutorials/anim_tutorialGuide_mission1_386.h"
#include "shell/tutorials/anim_tutorialGuide_powerups_389.h"
#include "shell/tutorials/anim_tutorialGuide_wind1_387.h"
#include "shell/tutorials/screen_tutorial_97.h"
#include "shell/tutorials/tutorial_fade_holder_104.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

// The type and its string are written separately and the compiler doesn't compare them, so a slip
// would register a class under another's name. A new symbol class needs both its header above and
// a line here, and a renamed class needs its string changed as well.
void registerShell(platform::SymbolRegistry& registry) {
    registry.add<anim_btnshine_9>("anim_btnshine_9");
    registry.add<anim_flash_360>("anim_flash_360");
    registry.add<anim_playerHit_374>("anim_playerHit_374");
    registry.add<anim_policeLights_344>("anim_policeLights_344");
    registry.add<blackSquare_mc_96>("blackSquare_mc_96");
    registry.add<btn_citymap_169>("btn_citymap_169");
    registry.add<btn_equip_202>("btn_equip_202");
    registry.add<btn_purchase_89>("btn_purchase_89");
    registry.add<btn_standard_8>("btn_standard_8");
    registry.add<citymap_antennablink_162>("citymap_antennablink_162");
    registry.add<FG_line_212>("FG_line_212");
    registry.add<fx_playerHit_375>("fx_playerHit_375");
    registry.add<head_shot002_537>("head_shot002_537");
    registry.add<ic_hand_pointing_103>("ic_hand_pointing_103");
    registry.add<ic_warning_distance_180>("ic_warning_distance_180");
    registry.add<loading_anim_62>("loading_anim_62");
    // Neither this name nor TextBox_Holder ends in a number, unlike the other names in the list;
    // the strings follow the class names exactly, including case.
    registry.add<ic_currencies>("ic_currencies");
    registry.add<cutscene_1_intro_mc_430>("cutscene_1_intro_mc_430");
    registry.add<cutscene_2_stalking_mc_448>("cutscene_2_stalking_mc_448");
    registry.add<cutscene3_boatExplosion_461>("cutscene3_boatExplosion_461");
    registry.add<subtitle_holder_434>("subtitle_holder_434");
    registry.add<playerBar_117>("playerBar_117");
    registry.add<btn_specialOffer_128>("btn_specialOffer_128");
    registry.add<btn_specialOffer2_129>("btn_specialOffer2_129");
    registry.add<screen_tutorial_97>("screen_tutorial_97");
    registry.add<tutorial_missionGuide_385>("tutorial_missionGuide_385");
    registry.add<tutorial_fade_holder_104>("tutorial_fade_holder_104");
    registry.add<TextBox_Holder>("TextBox_Holder");
    registry.add<anim_tutorialGuide_mission1_386>("anim_tutorialGuide_mission1_386");
    registry.add<anim_tutorialGuide_distance1_388>("anim_tutorialGuide_distance1_388");
    registry.add<anim_tutorialGuide_wind1_387>("anim_tutorialGuide_wind1_387");
    registry.add<anim_tutorialGuide_powerups_389>("anim_tutorialGuide_powerups_389");
    // This overload takes the clip rows as data instead of a type argument, so a clip without
    // behaviour needs a row in that list and no class or line here.
    registry.add(shellClips());
}

}  // namespace longshot

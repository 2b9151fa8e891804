#include "weapons/WeaponSymbols.h"

namespace longshot {

// Symbols whose scripts only hold the playhead, one row each: the symbol,
// then its scripted frames (numbered from 1) and what each does.
std::vector<platform::PlainClip> weaponClips() {
    using namespace platform::moves;
    std::vector<platform::PlainClip> rows = {
        {"wpn_holder_21", {stop(1)}},
        {"wpn_picture_holder", {stop(1)}},
        {"btn_wpnPurchase", {stop(1)}},
        {"btn_wpnEquip", {stop(1)}},
        {"ic_wpnOwned", {stop(1)}},
        {"ic_currencyBox", {stop(1)}},
        {"btn_confirmExit", {stop(1)}},
    };
    // The weapons-screen guide's pulsing frames, one per control it points at.
    for (const char* ring : {"tutorial_guideRing", "tutorial_guideRing_upgrades", "tutorial_guideRing_part",
                             "tutorial_guideRing_purchase"})
        rows.push_back({ring, {stop(1), gotoAndPlay(41, "2 cunts"), gotoAndPlay(101, "3 cunts")}});
    // The ten rifles' part clips: four levels each, resting on level 1.
    for (const char* part :
         {"wpn_frameHolder_22",    "wpn_stockHolder_24",    "wpn_scopeHolder_25",    "wpn_magazinHolder_23",
          "wpn2_frameHolder_26",   "wpn2_stockHolder_28",   "wpn2_scopeHolder_29",   "wpn2_magazinHolder_27",
          "wpn3_frameholder_33",   "wpn3_stockHolder_30",   "wpn3_scopeHolder_32",   "wpn3_magazinHolder_31",
          "wpn4_frameholder_37",   "wpn4_stockHolder_34",   "wpn4_scopeHolder_36",   "wpn4_magazinHolder_35",
          "wpn5_frameholder_39",   "wpn5_stockHolder_40",   "wpn5_scopeHolder_41",   "wpn5_magazinHolder_38",
          "wpn6_frameholder_43",   "wpn6_stockHolder_45",   "wpn6_scopeHolder_44",   "wpn6_magazinHolder_42",
          "wpn7_frameholder_48",   "wpn7_stockHolder_46",   "wpn7_scopeHolder_49",   "wpn7_magazinHolder_47",
          "wpn8_frameholder_53",   "wpn8_stockHolder_50",   "wpn8_scopeHolder_51",   "wpn8_magazinHolder_52",
          "wpn9_frameholder_60",   "wpn9_stockHolder_58",   "wpn9_scopeHolder_59",   "wpn9_magazinHolder_61",
          "wpn10_frameholder_57",  "wpn10_stockHolder_54",  "wpn10_scopeHolder_55",  "wpn10_magazinHolder_56"})
        rows.push_back({part, {stop(1)}});
    return rows;
}

}  // namespace longshot

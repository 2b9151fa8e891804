/*
 * Holds the preset hat and face of each actor as compile-time constants. LooksContainer takes one
 * of these structs as its template argument and passes the strings to registerWithLooks, which
 * ends in gotoAndStop, so they have to be frame labels of the hat and face clips.
 */
#pragma once

namespace longshot {

// The preset looks of the special actors with looks, by container.
struct EngineerTurbineLooks {
    static constexpr const char* hat = "hardHat";
    static constexpr const char* face = "stubble";
};
struct SunbatherLooks {
    static constexpr const char* hat = "ponyBrown";
    static constexpr const char* face = "girlBasic";
};
struct LawnmowerLooks {
    static constexpr const char* hat = "earmuffs";
    static constexpr const char* face = "pedoGlasses";
    // LooksContainer tests whether this member exists, not its value: false would stop the state
    // frames just the same. To let them run on, remove the member.
    static constexpr bool holdsState = true;
};
struct JunkMechanicLooks {
    static constexpr const char* hat = "capTrucker";
    static constexpr const char* face = "stubble";
};
struct TightropeLooks {
    static constexpr const char* hat = "none";
    static constexpr const char* face = "salesman";
};
struct PhotographerLooks {
    static constexpr const char* hat = "dreadsShort";
    static constexpr const char* face = "concerned";
};
struct MetalSheetGuyLooks {
    static constexpr const char* hat = "spikedBlack";
    static constexpr const char* face = "default";
};
struct ModelLooks {
    static constexpr const char* hat = "windsweptBlonde";
    static constexpr const char* face = "model1";
};

}  // namespace longshot

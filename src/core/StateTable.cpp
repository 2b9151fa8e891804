// The table of the main timeline's fields: the saved entries in the order the
// save writes them, then the rest of the game state. One row per field; the
// declaration and the frame-31 default stay in MainTimeline.h and setup.
#include "core/StateTable.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/MainTimeline.h"
#include "core/NaN.h"
#include "core/SaveLoad.h"
#include "platform/player/Log.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

using platform::Convert;
using Load = StateField::Load;

// Builds the row of a field that the save writes. T is deduced from the member pointer, so the row
// keeps the field's exact type, and StateField::get and load pick their branch by it. `load`
// matters only for a Value field, and for a bool with OppositeBoolean; the other types have a
// branch of their own and ignore it. `saveAs`, when given, supplies the stored value in place of
// the field itself.
template <class T>
StateField saved(const char* name, T MainTimeline::*member, Load load = Load::AsKind,
                 Value (*saveAs)(const MainTimeline&) = nullptr) {
    // The order is name, field, whether the save writes it, coercion, saveAs, constant. The
    // constant stays an empty Value, because get reads the field for a row that has one.
    return StateField{name, member, true, load, saveAs, Value()};
}

// Builds the row of a field outside the normal save. SaveLoad::save passes over it, but stateField
// still finds it: the four crash tags, lastScene to lastStackTrace, are such rows, and SaveLoad
// writes and reads them by name.
template <class T>
StateField state(const char* name, T MainTimeline::*member) {
    return StateField{name, member, false, Load::AsKind, nullptr, Value()};
}

// An entry the save writes that is no field of the game (never read back).
StateField written(const char* name, Value constant) {
    // monostate stands where the member pointer would be: get then answers with the constant, and
    // load does nothing. The third value is true, so each save sets the entry again. The row named
    // "saved" holds true in this way, and SaveLoad::getSaveStatus reads that entry to tell whether
    // a save was written.
    return StateField{name, std::monostate{}, true, Load::AsKind, nullptr, std::move(constant)};
}

// The saved game keeps whether vibration is on; the game keeps whether it is off.
Value vibrationOnOf(const MainTimeline& root) { return Value(!root.vibrationOff); }

// Until this run has a time, the loaded save time stands.
Value savedTime(const MainTimeline& root) {
    // serverTimeStamp counts only once serverTimeObtained is set. A save made before that writes
    // savedTimeStamp back as it was, so the last known save time is not replaced by a time this
    // run has not obtained yet.
    return root.serverTimeObtained ? root.serverTimeStamp : root.savedTimeStamp;
}

// A stored value of the wrong kind: the default stays (a missing one is an
// older save, which the migration brings up to date; anything else was repaired).
void warnKept(const StateField& field, const Value& stored, const char* wanted) {
    // Both ways out leave the field untouched; they differ in what happens to the stored file. A
    // missing entry only gets a log line, while a present one of the wrong kind goes through
    // SaveLoad::repaired, which also has the stored file copied aside before the next save writes
    // over it.
    if (stored.isUndefined()) {
        platform::Log::warning("saved game: " + std::string(field.name) + " is missing; keeping the default");
        return;
    }
    // repaired puts "saved game: " in front by itself, so this text starts with the field's name,
    // while the warning above has to spell the prefix out.
    SaveLoad::repaired(std::string(field.name) + " holds " + Value::kindName(stored.kind()) + ", not " + wanted +
                       "; keeping the default");
}

// The default's entry at `index` as the fallback of a damaged entry of an int list.
int defaultEntry(const Value& defaults, std::size_t index) {
    // A default that is no array has no entries to offer; the empty Value then falls through to 0
    // below.
    const Value entry = defaults.isArray() ? defaults.at(index) : Value();
    // The default is cut to a whole number by the same function as a stored entry, so 2.9 gives 2.
    // An entry that is no number, or is NaN or infinite, gives 0. The caller gets an int in each
    // case and needs no check of its own.
    return entry.isNumber() && std::isfinite(entry.asNumber()) ? wholeInt(entry.asNumber()) : 0;
}

// Loads a field of type Value; StateField::load comes here for those fields only. `target` arrives
// holding the field's current value, which is the default on a first load, and serves as the
// fallback: a case that rejects `stored` leaves it alone.
void loadValue(const StateField& field, Value& target, const Value& stored) {
    switch (field.coercion) {
    // No check at all: whatever is stored replaces the field, and a missing entry makes it
    // undefined instead of keeping the default. A field that must stay an array, an object or a
    // number needs one of the other cases.
    case Load::AsKind: target = stored; return;
    case Load::Array:
        // Only the outer kind is tested. The entries are taken as they are, unlike those of an
        // IntArray.
        if (stored.isArray()) target = stored; else warnKept(field, stored, "an Array");
        return;
    case Load::IntArray:
        // This test has to come before asArray and at are used on the value. It leaves with the
        // default list still in place.
        if (!stored.isArray()) {
            warnKept(field, stored, "an Array");
            return;
        }
        // Each entry becomes a whole number within the int range, in place,
        // so that the next save writes what was loaded.
        for (std::size_t i = 0; i < stored.asArray().size(); ++i) {
            const Value entry = stored.at(i);
            // The name given for the log carries the index, as in dealer_levels[2]. One damaged
            // entry costs only itself: it takes the default list's entry at the same index, or 0,
            // while the others keep what was stored. A number beyond the int range does not take
            // the default but is pulled to the nearest limit.
            const int whole = savedInt(entry, std::string(field.name) + "[" + std::to_string(i) + "]",
                                       defaultEntry(target, i));
            // Writes back only where the entry is not already that whole number. 5 stays as it is;
            // 2.7 differs from 2 and is overwritten with 2; the text "3" is replaced by the number
            // 3, because it is not of the number kind. A damaged entry gets its fallback here in
            // the same way, and so does NaN, which compares unequal to any int.
            if (!entry.isNumber() || entry.toNumber() != whole) stored.set(i, Value(whole));
        }
        // Assigned after the loop, because defaultEntry reads the defaults out of `target` while
        // the loop runs. If this came first, the damaged list would serve as its own fallback.
        target = stored;
        return;
    case Load::Object:
        if (stored.isObject()) target = stored; else warnKept(field, stored, "an Object");
        return;
    case Load::Number:
        // A missing number keeps the default here, unlike a field of type double, which becomes
        // NaN. The missing case is split off first because savedNumber counts undefined as damage
        // and would report a repair. Text with digits is accepted: "12.5" loads as 12.5, and the
        // field then holds a number and not the text.
        if (stored.isUndefined()) warnKept(field, stored, "a Number");
        else if (const std::optional<double> number = savedNumber(stored, field.name, target)) target = *number;
        return;
    // The turning round is done for bool fields, in the bool branch of StateField::load. A Value
    // field with this coercion takes the stored value unchanged.
    case Load::OppositeBoolean: target = stored; return;
    }
}

// A number field's load: 0 (NaN for a Number) when the save lacks it, else
// savedNumber of what is stored, the field's value kept in place of one that
// holds no number.
template <class T>
std::optional<double> storedNumber(const StateField& field, const Value& stored, T current) {
    // Returns before savedNumber is asked, so a missing entry is not reported as a repair. The NaN
    // goes out as a present value and not as nullopt, so the caller does store it. A uint32_t
    // field gets 0, since it has no way to hold NaN.
    if (stored.isUndefined()) return std::is_same_v<T, double> ? NaN : 0.0;
    // An empty result means that savedNumber has already reported the damage. `current` goes along
    // only for the text of that report; the field keeps its value because the caller then assigns
    // nothing.
    return savedNumber(stored, field.name, Value(current));
}

}  // namespace

// Cuts a double down to an int without casting a value that does not fit, which C++ leaves
// undefined. Fractions are dropped toward zero and the ends are clamped: 2.9 gives 2, -2.9 gives
// -2, 3e9 gives 2147483647, and an infinity gives the limit on its side.
int wholeInt(double number) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const double whole = std::trunc(number);
    // NaN has to be caught by name: it compares false with both limits below and would go on to
    // the cast.
    if (std::isnan(whole)) return 0;
    // A 32-bit limit is exact as a double, so these comparisons lose nothing. Past both of them,
    // the number lies strictly between the limits and the cast is defined.
    if (whole >= kMax) return kMax;
    if (whole <= kMin) return kMin;
    return static_cast<int>(whole);
}

// Turns a stored entry into a finite number, or reports it and returns nothing. Only numbers and
// texts with a digit are considered, so a stored true does not become 1 and null does not become
// 0. Undefined counts as damage as well, which is why callers that accept a missing entry test for
// it first. `kept` is not returned; it only appears in the report, so it must be the value the
// caller really falls back to.
std::optional<double> savedNumber(const Value& stored, std::string_view what, const Value& kept) {
    // Starting from NaN makes a kind that matches neither test below fail the finite test, with no
    // branch of its own.
    double number = NaN;
    if (stored.isNumber()) number = stored.asNumber();
    // A blank text would read as 0: only a text with a digit counts.
    else if (stored.isString() && stored.asString().find_first_of("0123456789") != std::string::npos)
        number = Convert::stringToNumber(stored.asString());
    // Turns away NaN and both infinities in one test, whether they were stored as numbers or came
    // out of the text conversion.
    if (std::isfinite(number)) return number;
    // A stored number is shown by its value, since its kind alone would not tell what is wrong
    // with a NaN. For the rest the kind is logged, so the content of a damaged text does not
    // appear in the message.
    const std::string held = stored.isNumber() ? Convert::numberToString(number) : Value::kindName(stored.kind());
    SaveLoad::repaired(std::string(what) + " holds " + held + ", not a finite number; keeping " +
                       Convert::numberToString(kept.toNumber()));
    // The fallback is left to the caller: savedInt returns the one it was given, while the
    // uint32_t and double branches of StateField::load leave the field as it is.
    return std::nullopt;
}

// Chains savedNumber and wholeInt so that an int comes out in each case. A number that fits loads
// with its fraction dropped and nothing reported. An entry without a number gives `fallback`,
// already reported by savedNumber. A number outside the int range is clamped, and that is reported
// below.
int savedInt(const Value& stored, std::string_view what, int fallback) {
    const std::optional<double> number = savedNumber(stored, what, Value(fallback));
    if (!number) return fallback;
    const int whole = wholeInt(*number);
    // The fraction is cut off before comparing, so 7.9 loaded as 7 is no repair. Only clamping
    // makes the two sides differ: 3e9 was pulled to 2147483647, so the game goes on with another
    // value than the file holds, and the file is worth a copy.
    if (std::trunc(*number) != whole)
        SaveLoad::repaired(std::string(what) + " holds " + Convert::numberToString(*number) +
                           ", beyond the int range; loaded as " + std::to_string(whole));
    return whole;
}

// Reads the field out of `root` as a Value. visit calls the lambda with the member pointer the row
// holds, and the branches are chosen by its type at compile time, so a new row of a known type
// needs no code here. The row keeps where the field lies and not what it holds, so one table
// serves whichever MainTimeline is passed in.
Value StateField::get(const MainTimeline& root) const {
    return std::visit(
        [&](auto member) -> Value {
            using M = decltype(member);
            // This case has to be kept apart from the others: a monostate points to no field and
            // cannot be applied to `root`.
            if constexpr (std::is_same_v<M, std::monostate>) {
                return constant;
            } else if constexpr (std::is_same_v<M, std::optional<std::string> MainTimeline::*>) {
                const auto& text = root.*member;
                // An unset text goes out as an explicit null, which stays distinct from an empty
                // text. A plain std::string field has no such state and takes the last branch.
                return text ? Value(*text) : Value::null();
            } else {
                // A field of another type has to convert to Value; one that does not is refused by
                // the compiler here.
                return Value(root.*member);
            }
        },
        member);
}

// Gives the value meant for the record, while get shows the field as it is. The two differ for the
// row vibrationOn: with vibrationOff true, get gives true and toSave gives false. They can also
// differ for savedTimeStamp, once the server time is there. A row without saveAs gives the same in
// both, the constant of a written row included.
Value StateField::toSave(const MainTimeline& root) const { return saveAs ? saveAs(root) : get(root); }

// Puts one stored value into its field. The number types tell a missing entry from a damaged one:
// when it is missing, an int or uint32_t becomes 0 and a double becomes NaN; when what is stored
// holds no number, all three keep their current value. A default set before the load thus survives
// damage in these types, but not absence.
void StateField::load(MainTimeline& root, const Value& stored) const {
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::monostate>) {
                // Written for older versions of the game; nothing reads it.
            } else if constexpr (std::is_same_v<M, int MainTimeline::*>) {
                // Undefined is tested first, so that a save without the entry gives 0 and no
                // repair is reported. A new saved int that must not start at 0 for existing
                // players therefore needs a step after the load, like the one SaveLoad::load has
                // for a missing xpLevelChecked.
                root.*member = stored.isUndefined() ? 0 : savedInt(stored, name, root.*member);
            } else if constexpr (std::is_same_v<M, uint32_t MainTimeline::*>) {
                // The test asks whether there is a result, not whether it is nonzero. A missing
                // entry does give a result, 0, and overwrites the field; only a damaged one gives
                // none and leaves the field alone.
                if (const auto number = storedNumber(*this, stored, root.*member))
                    root.*member = Convert::toUint32(*number);
            } else if constexpr (std::is_same_v<M, double MainTimeline::*>) {
                // The number is stored without a further check, so NaN does reach the field when
                // the entry is missing. Code that reads such a field has to reckon with it.
                if (const auto number = storedNumber(*this, stored, root.*member)) root.*member = *number;
            } else if constexpr (std::is_same_v<M, bool MainTimeline::*>) {
                // For OppositeBoolean the record holds the opposite of the field. Stored false
                // sets vibrationOff to true, and stored true sets it to false. Whatever is no
                // bool, a missing entry included, gives false, so vibration stays on. Without the
                // isBool test the result for a missing entry would hang on how undefined converts.
                if (coercion == Load::OppositeBoolean) root.*member = stored.isBool() && !stored.toBoolean();
                else root.*member = Convert::coerceToBoolean(stored);
            } else if constexpr (std::is_same_v<M, std::string MainTimeline::*>) {
                // A plain std::string cannot be absent, so a value that yields no text becomes an
                // empty one and the previous text is lost. The optional field below keeps the
                // difference and is left unset.
                root.*member = Convert::coerceToString(stored).value_or(std::string());
            } else if constexpr (std::is_same_v<M, std::optional<std::string> MainTimeline::*>) {
                root.*member = Convert::coerceToString(stored);
            } else {
                // Fields of type Value end up here, where the row's coercion picks the check.
                // loadValue takes a Value&, so a field of a new type does not compile until it
                // gets a branch of its own above.
                loadValue(*this, root.*member, stored);
            }
        },
        member);
}

// The table is built on the first call and shared by later ones; C++ runs that build once even
// when several threads arrive together. A row's name is both the key in the saved record and the
// word stateField looks for, so renaming a saved row makes the entry in existing saves count as
// missing. The position of a row sets only the order of writing and loading, not how it is found.
const std::vector<StateField>& stateTable() {
    // Names have to be unique, since stateField returns the first match, but one field may stand
    // in two rows: vibrationOff is saved turned round under vibrationOn and listed again under its
    // own name. Array and Object rows hold on to their default when the stored kind is wrong;
    // IntArray rows also check each entry. The crash tags sit among the unsaved rows, so a normal
    // save does not overwrite what saveCrashTags put in the record with the values of the current
    // moment.
    static const std::vector<StateField> table = {
        // The saved game, in the order the save writes it.
        saved("minimumVersionNumber", &MainTimeline::minimumVersionNumber),
        saved("UUID", &MainTimeline::UUID),
        saved("_lastDayPlaying", &MainTimeline::_lastDayPlaying),
        saved("_consecutiveDaysPlaying", &MainTimeline::_consecutiveDaysPlaying),
        saved("_giveDailyBonus", &MainTimeline::_giveDailyBonus),
        saved("_dailyBonusRewardDue", &MainTimeline::_dailyBonusRewardDue),
        saved("supporter", &MainTimeline::supporter),
        saved("grantedTransactionIDs", &MainTimeline::grantedTransactionIDs, Load::Array),
        written("ownSafehouse", true),
        written("missionData", Value()),
        written("weaponData", Value()),
        written("gameData", Value()),
        saved("downloadGameValuesTime", &MainTimeline::downloadGameValuesTime),
        saved("gamevaluesTimeToload", &MainTimeline::gamevaluesTimeToload),
        saved("iap_campaign_startTime", &MainTimeline::iap_campaign_startTime),
        saved("iap_campaign_endTime", &MainTimeline::iap_campaign_endTime),
        saved("iap_campaign_active", &MainTimeline::iap_campaign_active),
        saved("savedTimeStamp", &MainTimeline::savedTimeStamp, Load::AsKind, &savedTime),
        saved("energyCurrentTime", &MainTimeline::energyCurrentTime),
        saved("specialOfferCurrentTime", &MainTimeline::specialOfferCurrentTime),
        saved("specialOffer2CurrentTime", &MainTimeline::specialOffer2CurrentTime),
        saved("hostageCurrentTime", &MainTimeline::hostageCurrentTime),
        saved("specialOffer2Active", &MainTimeline::specialOffer2Active),
        saved("specialOffer2Ended", &MainTimeline::specialOffer2Ended),
        saved("hostageMissionActive", &MainTimeline::hostageMissionActive),
        saved("hostageMissionID", &MainTimeline::hostageMissionID),
        saved("wpnInArrayEquippedID", &MainTimeline::wpnInArrayEquippedID),
        saved("wpnSavesArray", &MainTimeline::wpnSavesArray, Load::Array),
        saved("scopeID", &MainTimeline::scopeID),
        saved("money", &MainTimeline::money),
        saved("gold", &MainTimeline::gold),
        saved("xp", &MainTimeline::xp),
        saved("energy", &MainTimeline::energy, Load::Number),
        saved("spotter_ammo", &MainTimeline::spotter_ammo),
        saved("breath_ammo", &MainTimeline::breath_ammo),
        saved("power_ammo", &MainTimeline::power_ammo),
        saved("termsAndppAccepted", &MainTimeline::termsAndppAccepted),
        saved("ratingAsked1", &MainTimeline::ratingAsked1),
        saved("ratingAsked2", &MainTimeline::ratingAsked2),
        saved("ratingAskLater", &MainTimeline::ratingAskLater),
        saved("facebookLiked", &MainTimeline::facebookLiked),
        saved("instagramLiked", &MainTimeline::instagramLiked),
        saved("twitterLiked", &MainTimeline::twitterLiked),
        saved("notificationAsked", &MainTimeline::notificationAsked),
        saved("friendsTold", &MainTimeline::friendsTold),
        saved("moneyBeforeMission", &MainTimeline::moneyBeforeMission),
        saved("currentWantedEarnings_bucks", &MainTimeline::currentWantedEarnings_bucks),
        saved("currentWantedEarnings_xp", &MainTimeline::currentWantedEarnings_xp),
        saved("currentWantedDistance", &MainTimeline::currentWantedDistance),
        saved("currentWantedWind", &MainTimeline::currentWantedWind),
        saved("dprogressArray", &MainTimeline::dprogressArray, Load::IntArray),
        saved("dealer_levels", &MainTimeline::dealer_levels, Load::IntArray),
        saved("totalProgress", &MainTimeline::totalProgress),
        saved("cutscenes_mainStory", &MainTimeline::cutscenes_mainStory, Load::Array),
        saved("tutorialGuides", &MainTimeline::tutorialGuides, Load::Object),
        saved("dealer2presentation", &MainTimeline::dealer2presentation),
        saved("dealer3presentation", &MainTimeline::dealer3presentation),
        saved("wantedPresentation", &MainTimeline::wantedPresentation),
        saved("dealer4presentation", &MainTimeline::dealer4presentation),
        saved("presentLevelUpPending", &MainTimeline::presentLevelUpPending),
        saved("musicOn", &MainTimeline::musicOn),
        saved("soundOn", &MainTimeline::soundOn),
        saved("notificationsOn", &MainTimeline::notificationsOn),
        saved("vibrationOn", &MainTimeline::vibrationOff, Load::OppositeBoolean, &vibrationOnOf),
        saved("totalShotsFired", &MainTimeline::totalShotsFired),
        saved("totalShotsHit", &MainTimeline::totalShotsHit),
        saved("totalMissionsCompleted", &MainTimeline::totalMissionsCompleted),
        saved("totalScore", &MainTimeline::totalScore),
        saved("missionsScoreArray", &MainTimeline::missionsScoreArray, Load::Array),
        saved("xpLevelChecked", &MainTimeline::xpLevelChecked),
        saved("var_consecutiveHits", &MainTimeline::var_consecutiveHits),
        saved("iap1_campaign", &MainTimeline::iap1_campaign),
        saved("iap2_campaign", &MainTimeline::iap2_campaign),
        saved("iap3_campaign", &MainTimeline::iap3_campaign),
        saved("iap4_campaign", &MainTimeline::iap4_campaign),
        saved("iap5_campaign", &MainTimeline::iap5_campaign),
        saved("iap6_campaign", &MainTimeline::iap6_campaign),
        written("saved", true),

        // The rest of the game state.
        state("thisVersionNumber", &MainTimeline::thisVersionNumber),
        state("devMode", &MainTimeline::devMode),
        state("skipTutorialsAndCutscenes", &MainTimeline::skipTutorialsAndCutscenes),
        state("platform", &MainTimeline::platform),
        state("gameSaved", &MainTimeline::gameSaved),
        state("appActive", &MainTimeline::appActive),
        state("localLoadComplete", &MainTimeline::localLoadComplete),
        state("frameRateValue", &MainTimeline::frameRateValue),
        state("errorTag", &MainTimeline::errorTag),
        state("energyMax", &MainTimeline::energyMax),
        state("bucksPerGoldRate", &MainTimeline::bucksPerGoldRate),
        state("secondsWorthInGold", &MainTimeline::secondsWorthInGold),
        state("energyRefillPrice", &MainTimeline::energyRefillPrice),
        state("xpBeforeMission", &MainTimeline::xpBeforeMission),
        state("xpPerLevelArray", &MainTimeline::xpPerLevelArray),
        state("dprogressArrayLength", &MainTimeline::dprogressArrayLength),
        state("dealer_levelsLength", &MainTimeline::dealer_levelsLength),
        state("dealer_levels_cap", &MainTimeline::dealer_levels_cap),
        state("cutsceneObject1", &MainTimeline::cutsceneObject1),
        state("cutsceneObject2", &MainTimeline::cutsceneObject2),
        state("cutsceneObject3", &MainTimeline::cutsceneObject3),
        state("iAP_goldArray", &MainTimeline::iAP_goldArray),
        state("iAPProduct1", &MainTimeline::iAPProduct1),
        state("iAPProduct2", &MainTimeline::iAPProduct2),
        state("iAPProduct3", &MainTimeline::iAPProduct3),
        state("iAPProduct4", &MainTimeline::iAPProduct4),
        state("iAPProduct5", &MainTimeline::iAPProduct5),
        state("iAPProduct6", &MainTimeline::iAPProduct6),
        state("iAPSpecial1", &MainTimeline::iAPSpecial1),
        state("iAPSpecial2", &MainTimeline::iAPSpecial2),
        state("iAPPackage1", &MainTimeline::iAPPackage1),
        state("iAPPackage2", &MainTimeline::iAPPackage2),
        state("iAPPackage3", &MainTimeline::iAPPackage3),
        state("iAPPackage4", &MainTimeline::iAPPackage4),
        state("goldPerDollar_baseline", &MainTimeline::goldPerDollar_baseline),
        state("goldPerCurrency_baseline", &MainTimeline::goldPerCurrency_baseline),
        state("iAPon", &MainTimeline::iAPon),
        state("iAPArray", &MainTimeline::iAPArray),
        state("iAPObjectsArray", &MainTimeline::iAPObjectsArray),
        state("productIDsArray", &MainTimeline::productIDsArray),
        state("productsLoaded", &MainTimeline::productsLoaded),
        state("iAPPurchaseInProgress", &MainTimeline::iAPPurchaseInProgress),
        state("iap_campaign_currentTime", &MainTimeline::iap_campaign_currentTime),
        state("supporter_bonus_xp", &MainTimeline::supporter_bonus_xp),
        state("supporter_bonus_money", &MainTimeline::supporter_bonus_money),
        state("secondsPerEnergyBarToRefill", &MainTimeline::secondsPerEnergyBarToRefill),
        state("runOutOfEnergy", &MainTimeline::runOutOfEnergy),
        state("specialOffer_hoursLeft", &MainTimeline::specialOffer_hoursLeft),
        state("specialOffer_minLeft", &MainTimeline::specialOffer_minLeft),
        state("specialOffer_secondsLeft", &MainTimeline::specialOffer_secondsLeft),
        state("specialOffer2_hoursLeft", &MainTimeline::specialOffer2_hoursLeft),
        state("specialOffer2_minLeft", &MainTimeline::specialOffer2_minLeft),
        state("specialOffer2_secondsLeft", &MainTimeline::specialOffer2_secondsLeft),
        state("timeAway", &MainTimeline::timeAway),
        state("serverTimeStamp", &MainTimeline::serverTimeStamp),
        state("downloadGameValuesInterval", &MainTimeline::downloadGameValuesInterval),
        state("clockSuspended", &MainTimeline::clockSuspended),
        state("hostageTimeInterval", &MainTimeline::hostageTimeInterval),
        state("hostageSpawnChance", &MainTimeline::hostageSpawnChance),
        state("dailyBonusMoneyRewardArray", &MainTimeline::dailyBonusMoneyRewardArray),
        state("dailyBonusGoldRewardArray", &MainTimeline::dailyBonusGoldRewardArray),
        state("chestPartsPrice", &MainTimeline::chestPartsPrice),
        state("chestFullWeaponPrice", &MainTimeline::chestFullWeaponPrice),
        state("faceBookLikeReward", &MainTimeline::faceBookLikeReward),
        state("instagramLikeReward", &MainTimeline::instagramLikeReward),
        state("twitterLikeReward", &MainTimeline::twitterLikeReward),
        state("tellAFriendReward", &MainTimeline::tellAFriendReward),
        state("friendsToldMax", &MainTimeline::friendsToldMax),
        state("ratingAsk1", &MainTimeline::ratingAsk1),
        state("notificationsAuthorised", &MainTimeline::notificationsAuthorised),
        state("vibrationOff", &MainTimeline::vibrationOff),
        state("popupContent", &MainTimeline::popupContent),
        state("genericPopupValue", &MainTimeline::genericPopupValue),
        state("playerBarOnScreen", &MainTimeline::playerBarOnScreen),
        state("cityMusicLoopPlaying", &MainTimeline::cityMusicLoopPlaying),
        state("cityMapAmbiencePlaying", &MainTimeline::cityMapAmbiencePlaying),
        state("targetArray", &MainTimeline::targetArray),
        state("randomPercentageCut", &MainTimeline::randomPercentageCut),
        state("randomNrForWindDirection", &MainTimeline::randomNrForWindDirection),
        state("MNR", &MainTimeline::MNR),
        state("wantedSceneLoadedUp", &MainTimeline::wantedSceneLoadedUp),
        state("wantedDescription", &MainTimeline::wantedDescription),
        state("posArray", &MainTimeline::posArray),
        state("allObjectsSceneArray", &MainTimeline::allObjectsSceneArray),
        state("wantedDescrArray_lastSeenAt", &MainTimeline::wantedDescrArray_lastSeenAt),
        state("wantedDescrArray_crimes", &MainTimeline::wantedDescrArray_crimes),
        state("crime1", &MainTimeline::crime1),
        state("crime2", &MainTimeline::crime2),
        state("coins_cap_min", &MainTimeline::coins_cap_min),
        state("coins_cap_max", &MainTimeline::coins_cap_max),
        state("XP_cap_min", &MainTimeline::XP_cap_min),
        state("XP_cap_max", &MainTimeline::XP_cap_max),
        state("randomizerForRewardsCoins", &MainTimeline::randomizerForRewardsCoins),
        state("randomizerForRewardsXP", &MainTimeline::randomizerForRewardsXP),
        state("targetsKilled", &MainTimeline::targetsKilled),
        state("witnessesKilled", &MainTimeline::witnessesKilled),
        state("accidentsCaused", &MainTimeline::accidentsCaused),
        state("shotsFired", &MainTimeline::shotsFired),
        state("shotsHit", &MainTimeline::shotsHit),
        state("accuracy", &MainTimeline::accuracy),
        state("runningKillBonus", &MainTimeline::runningKillBonus),
        state("movingKillBonus", &MainTimeline::movingKillBonus),
        state("hardMissionBonus", &MainTimeline::hardMissionBonus),
        state("targetsKilled_multiplier", &MainTimeline::targetsKilled_multiplier),
        state("witnessesKilled_multiplier", &MainTimeline::witnessesKilled_multiplier),
        state("accidentsCaused_multiplier", &MainTimeline::accidentsCaused_multiplier),
        state("accuracy_multiplier", &MainTimeline::accuracy_multiplier),
        state("runningKillBonus_multiplier", &MainTimeline::runningKillBonus_multiplier),
        state("movingKillBonus_multiplier", &MainTimeline::movingKillBonus_multiplier),
        state("hardMissionBonus_multiplier", &MainTimeline::hardMissionBonus_multiplier),
        state("healthLeftBonus_multiplier", &MainTimeline::healthLeftBonus_multiplier),
        state("targetsKilled_score", &MainTimeline::targetsKilled_score),
        state("witnessesKilled_score", &MainTimeline::witnessesKilled_score),
        state("accidentsCaused_score", &MainTimeline::accidentsCaused_score),
        state("accuracy_score", &MainTimeline::accuracy_score),
        state("runningKillBonus_score", &MainTimeline::runningKillBonus_score),
        state("movingKillBonus_score", &MainTimeline::movingKillBonus_score),
        state("hardMissionBonus_score", &MainTimeline::hardMissionBonus_score),
        state("healthLeftBonus_score", &MainTimeline::healthLeftBonus_score),
        state("missionScore", &MainTimeline::missionScore),
        state("heliActive", &MainTimeline::heliActive),
        state("stadiumFlashesActive", &MainTimeline::stadiumFlashesActive),
        state("infiltration_mission_loaded", &MainTimeline::infiltration_mission_loaded),
        state("spotter_ammo_max", &MainTimeline::spotter_ammo_max),
        state("breath_ammo_max", &MainTimeline::breath_ammo_max),
        state("power_ammo_max", &MainTimeline::power_ammo_max),
        state("breath_powerup_active", &MainTimeline::breath_powerup_active),
        state("power_powerup_active", &MainTimeline::power_powerup_active),
        state("powerup_spotter_price", &MainTimeline::powerup_spotter_price),
        state("powerup_breath_price", &MainTimeline::powerup_breath_price),
        state("powerup_power_price", &MainTimeline::powerup_power_price),
        state("powerUpsON", &MainTimeline::powerUpsON),
        state("totalAccuracy", &MainTimeline::totalAccuracy),
        state("wpn_power", &MainTimeline::wpn_power),
        state("wpn_stability", &MainTimeline::wpn_stability),
        state("wpn_minZoom", &MainTimeline::wpn_minZoom),
        state("wpn_maxZoom", &MainTimeline::wpn_maxZoom),
        state("wpn_recoil", &MainTimeline::wpn_recoil),
        state("wpn_firerate", &MainTimeline::wpn_firerate),
        state("wpn_magSize", &MainTimeline::wpn_magSize),
        state("wpn_firerateMax", &MainTimeline::wpn_firerateMax),
        state("aimIndicators", &MainTimeline::aimIndicators),
        state("aimBullseyeAssist", &MainTimeline::aimBullseyeAssist),
        state("silencerEquipped", &MainTimeline::silencerEquipped),
        state("zombiesKilled", &MainTimeline::zombiesKilled),
        state("zombieMode_difficulty", &MainTimeline::zombieMode_difficulty),
        state("scorePerZombie", &MainTimeline::scorePerZombie),
        state("XPPerZombieKilled", &MainTimeline::XPPerZombieKilled),
        state("killScore", &MainTimeline::killScore),
        state("zombieModeScore", &MainTimeline::zombieModeScore),
        state("maxScore", &MainTimeline::maxScore),
        state("halloweenCoins", &MainTimeline::halloweenCoins),
        state("halloweenCoinsReward", &MainTimeline::halloweenCoinsReward),
        state("halloweenCoinsThresholds", &MainTimeline::halloweenCoinsThresholds),
        state("wantedScene2", &MainTimeline::wantedScene2),
        state("wantedScene3", &MainTimeline::wantedScene3),
        state("wantedScene5", &MainTimeline::wantedScene5),
        state("wantedScenesArray", &MainTimeline::wantedScenesArray),
        state("faceArrayExc", &MainTimeline::faceArrayExc),
        state("hatArrayExc", &MainTimeline::hatArrayExc),
        state("looksArrayExc", &MainTimeline::looksArrayExc),
        state("femaleAttributesArray", &MainTimeline::femaleAttributesArray),
        state("device", &MainTimeline::device),
        state("iPhoneX_backBtn_x", &MainTimeline::iPhoneX_backBtn_x),
        state("stageOrientation", &MainTimeline::stageOrientation),
        state("clicked", &MainTimeline::clicked),
        state("manualLoggingAndroid", &MainTimeline::manualLoggingAndroid),
        state("deepLinkArray", &MainTimeline::deepLinkArray),
        state("GameServicesAvailable", &MainTimeline::GameServicesAvailable),
        state("leaderBoardsIDObjectArray", &MainTimeline::leaderBoardsIDObjectArray),
        state("maleDeathSoundsArray", &MainTimeline::maleDeathSoundsArray),
        state("serverDirectoryUrl", &MainTimeline::serverDirectoryUrl),
        state("gameDataUrl", &MainTimeline::gameDataUrl),
        state("serverTimeUrl", &MainTimeline::serverTimeUrl),
        state("serverWeekDayURL", &MainTimeline::serverWeekDayURL),
        state("appStoreLink", &MainTimeline::appStoreLink),
        state("googlePlayStoreLink", &MainTimeline::googlePlayStoreLink),
        state("googlePlayReviewLink", &MainTimeline::googlePlayReviewLink),
        state("appStoreReviewLink", &MainTimeline::appStoreReviewLink),
        state("serverTimeObtained", &MainTimeline::serverTimeObtained),
        state("lastScene", &MainTimeline::lastScene),
        state("lastFrame", &MainTimeline::lastFrame),
        state("lastFuncTag", &MainTimeline::lastFuncTag),
        state("lastStackTrace", &MainTimeline::lastStackTrace),
        state("stackTraceCap", &MainTimeline::stackTraceCap),
        state("unsentCrash", &MainTimeline::unsentCrash),
        state("crashedScene", &MainTimeline::crashedScene),
        state("crashedFrame", &MainTimeline::crashedFrame),
        state("crashedFuncTag", &MainTimeline::crashedFuncTag),
        state("crashedStackTrace", &MainTimeline::crashedStackTrace),
        state("missionCompletedBefore", &MainTimeline::missionCompletedBefore),
        state("dealerID", &MainTimeline::dealerID),
        state("viewID", &MainTimeline::viewID),
        state("selectedProgress", &MainTimeline::selectedProgress),
        state("totalMissions", &MainTimeline::totalMissions),
        state("missionID", &MainTimeline::missionID),
        state("missionDistance", &MainTimeline::missionDistance),
        state("missionWind", &MainTimeline::missionWind),
        state("soundArray", &MainTimeline::soundArray),
        state("missionLabel", &MainTimeline::missionLabel),
        state("missionTitle", &MainTimeline::missionTitle),
        state("missionDescription", &MainTimeline::missionDescription),
        state("missionNumberForGA", &MainTimeline::missionNumberForGA),
        state("hardMission", &MainTimeline::hardMission),
        state("coinsReward", &MainTimeline::coinsReward),
        state("XPReward", &MainTimeline::XPReward),
        state("missionEnergy", &MainTimeline::missionEnergy),
        state("missionResult", &MainTimeline::missionResult),
        state("missionLive", &MainTimeline::missionLive),
        state("missionObjectiveInfoID", &MainTimeline::missionObjectiveInfoID),
        state("target_looksIDObject", &MainTimeline::target_looksIDObject),
        state("walkSpeed", &MainTimeline::walkSpeed),
        state("runSpeed", &MainTimeline::runSpeed),
        state("ObjectTargets", &MainTimeline::ObjectTargets),
        state("deathLabel", &MainTimeline::deathLabel),
        state("reactLabel", &MainTimeline::reactLabel),
        state("checkResultsTime", &MainTimeline::checkResultsTime),
        state("windValue", &MainTimeline::windValue),
        state("distance", &MainTimeline::distance),
        state("negativeWind", &MainTimeline::negativeWind),
        state("windMarkersOn", &MainTimeline::windMarkersOn),
        state("distanceMarkersOn", &MainTimeline::distanceMarkersOn),
        state("targetID", &MainTimeline::targetID),
        state("health", &MainTimeline::health),
        state("guardAccuracy", &MainTimeline::guardAccuracy),
        state("container1WindPlacementXArray", &MainTimeline::container1WindPlacementXArray),
        state("container2WindPlacementXArray", &MainTimeline::container2WindPlacementXArray),
        state("container3WindPlacementXArray", &MainTimeline::container3WindPlacementXArray),
        state("container1DistPlacementXArray", &MainTimeline::container1DistPlacementXArray),
        state("container2DistPlacementXArray", &MainTimeline::container2DistPlacementXArray),
        state("container3DistPlacementXArray", &MainTimeline::container3DistPlacementXArray),
        state("container1Array", &MainTimeline::container1Array),
        state("container2Array", &MainTimeline::container2Array),
        state("container3Array", &MainTimeline::container3Array),
        state("hitpopupQueue", &MainTimeline::hitpopupQueue),
        state("maxWindMech", &MainTimeline::maxWindMech),
        state("maxDistanceMech", &MainTimeline::maxDistanceMech),
        state("minZoomIn", &MainTimeline::minZoomIn),
        state("minZoomMech", &MainTimeline::minZoomMech),
        state("maxZoomMech", &MainTimeline::maxZoomMech),
        state("recoilMechanicsMin", &MainTimeline::recoilMechanicsMin),
        state("recoilMechanicsMax", &MainTimeline::recoilMechanicsMax),
        state("recoilYPushMin", &MainTimeline::recoilYPushMin),
        state("recoilYPushMax", &MainTimeline::recoilYPushMax),
        state("fireRateMechanismMin", &MainTimeline::fireRateMechanismMin),
        state("fireRateMechanismMax", &MainTimeline::fireRateMechanismMax),
        state("bulletTravelTimeRangeValue", &MainTimeline::bulletTravelTimeRangeValue),
        state("bulletTravelTimeMin", &MainTimeline::bulletTravelTimeMin),
        state("bulletTravelTimeMax", &MainTimeline::bulletTravelTimeMax),
        state("stabilitySwayTime", &MainTimeline::stabilitySwayTime),
        state("stabilityMechMin", &MainTimeline::stabilityMechMin),
        state("stabilityMechMax", &MainTimeline::stabilityMechMax),
        state("windScopeNumber", &MainTimeline::windScopeNumber),
        state("windCompXValue", &MainTimeline::windCompXValue),
        state("distanceCompYValue", &MainTimeline::distanceCompYValue),
        state("distanceNumberForScope", &MainTimeline::distanceNumberForScope),
        state("calcStartZoom", &MainTimeline::calcStartZoom),
        state("calcwpn_maxZoom", &MainTimeline::calcwpn_maxZoom),
        state("zoomValueRange", &MainTimeline::zoomValueRange),
        state("recoilStrengthValue", &MainTimeline::recoilStrengthValue),
        state("recoilYPush", &MainTimeline::recoilYPush),
        state("fireRateValue", &MainTimeline::fireRateValue),
        state("bulletTravelTime", &MainTimeline::bulletTravelTime),
        state("swayValue", &MainTimeline::swayValue),
        state("swayActive", &MainTimeline::swayActive),
        state("swayUsingMissionsHolder", &MainTimeline::swayUsingMissionsHolder),
        state("scaleValue", &MainTimeline::scaleValue),
        state("vcamPos", &MainTimeline::vcamPos),
        state("containerNumber", &MainTimeline::containerNumber),
        state("containerTweenTime", &MainTimeline::containerTweenTime),
        state("isFiring", &MainTimeline::isFiring),
        state("isReloading", &MainTimeline::isReloading),
        state("hitShakeActive", &MainTimeline::hitShakeActive),
        state("currentAmmo", &MainTimeline::currentAmmo),
        state("bID", &MainTimeline::bID),
    };
    // The vector is const and is not resized after it is built, so a reference to one of its rows,
    // such as the one stateField returns, stays valid while the program runs.
    return table;
}

// Finds a row by name with a scan from the top that compares text row by row. That suits the short
// lists of names in SaveLoad; code that needs all the fields walks stateTable directly, as save
// and load do.
const StateField& stateField(std::string_view name) {
    for (const StateField& field : stateTable())
        if (field.name == name) return field;
    // A misspelled name compiles and shows up only here, at the first lookup. SaveLoad does not
    // catch this exception: its one catch is for a ScriptError from flush. The names in its lists
    // must therefore be rows of the table, and a row that is renamed or removed has to be changed
    // there as well.
    throw std::out_of_range("no state field " + std::string(name));
}

}  // namespace longshot

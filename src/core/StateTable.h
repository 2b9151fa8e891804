#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/value/Value.h"

namespace longshot {

class MainTimeline;
using platform::Value;

// One field of the main timeline's state: its name, the member that holds it
// (whose type is its kind), whether the saved game holds it and how a stored
// value is taken back. The rows of `stateTable()` drive the state snapshot,
// the save and the load; a field is added to all three by adding its row.
struct StateField {
    // The kinds of field: int, uint, Number, Boolean, String, nullable
    // String (empty: null) and untyped Value. A save entry that is no field
    // of the game holds std::monostate and writes `constant`.
    using Member = std::variant<std::monostate, int MainTimeline::*, uint32_t MainTimeline::*,
                                double MainTimeline::*, bool MainTimeline::*, std::string MainTimeline::*,
                                std::optional<std::string> MainTimeline::*, Value MainTimeline::*>;

    // How a stored value becomes the field's value on load. A number field
    // (int, uint, Number) takes savedNumber of it (savedInt for an int): a
    // stored value that holds no finite number leaves the field as it is,
    // its default, as a repair; one not stored at all gives 0 (NaN for a
    // Number), as an older save that lacks the field.
    enum class Load {
        // The conversion of the field's kind: the number rule above, Boolean(),
        // String() (null stays null); a Value field takes what is stored.
        AsKind,
        // A Value field the game cannot do without: a stored value of another
        // kind (or none) leaves the field as it is, with a warning.
        Array,
        // An Array of ints (counts or levels per dealer): as Array, and each
        // entry becomes savedInt of itself, in place; an entry that holds no
        // finite number takes the default's entry at its index (else 0).
        IntArray,
        Object,
        // A Value field holding a Number: savedNumber of what is stored.
        Number,
        // A Boolean field saved as its opposite: true only when the stored
        // value is the Boolean false (anything else, or nothing, gives false).
        OppositeBoolean,
    };

    const char* name;
    Member member;
    bool saved = false;
    Load coercion = Load::AsKind;
    // What the save writes in place of the field (null: the field itself).
    Value (*saveAs)(const MainTimeline&) = nullptr;
    // What the save writes for an entry without a member.
    Value constant;

    // The field's value as a record entry (a null String as null).
    Value get(const MainTimeline& root) const;
    // The entry the save writes.
    Value toSave(const MainTimeline& root) const;
    // Sets the field from a stored value (`stored` undefined: not stored).
    void load(MainTimeline& root, const Value& stored) const;
    // Whether the load reads this entry back into a field.
    bool loaded() const { return saved && !std::holds_alternative<std::monostate>(member); }
};

// Every field of the game state: first the saved entries in the order the
// save writes them, then the rest of the state.
const std::vector<StateField>& stateTable();

// The row of `name` (throws std::out_of_range for a name without a row).
const StateField& stateField(std::string_view name);

// The one checked way a number becomes an int: its whole part, kept within
// the int range (beyond it, the nearest end); not a number gives 0.
int wholeInt(double number);

// A number read from the saved game: a finite Number, or a text that reads as
// one (older saves hold "gold": "35"). Anything else (a text that does not
// read as a number or is blank, null, undefined, a Boolean, an Array, an
// Object, NaN, +-Infinity) gives nothing and is a repair of the save
// (SaveLoad::repaired), reported with `what` and the value `kept` in its place.
// Every number the game reads from a save goes through here.
std::optional<double> savedNumber(const Value& stored, std::string_view what, const Value& kept);
// wholeInt of savedNumber; `fallback` when there is none. A number beyond the
// int range is a repair too.
int savedInt(const Value& stored, std::string_view what, int fallback);

}  // namespace longshot

// The whole game state as one record, field by field, for the headless
// runner's state dump: every row of the state table, then the objects of the
// game's own classes as plain records.
#include "core/MainTimeline.h"

#include "classes/DealerHandler.h"
#include "classes/PerformanceHub.h"
#include "classes/Weapon.h"
#include "core/StateTable.h"
#include "platform/time/Timer.h"
#include "platform/value/ValueObject.h"

namespace longshot {

Value MainTimeline::stateSnapshot() const {
    Value state = Value::object();
    for (const StateField& field : stateTable())
        if (!std::holds_alternative<std::monostate>(field.member)) state.set(field.name, field.get(*this));

    // Objects of the game's own classes, as plain records.
    state.set("dealersObject", dealersObject ? dealersObject->toValue() : Value::null());
    Value weapons = Value::null();
    if (wpnObjectArray) {
        weapons = Value::array();
        for (const auto& weapon : *wpnObjectArray) weapons.push(weapon ? weapon->toValue() : Value::null());
    }
    state.set("wpnObjectArray", weapons);
    state.set("myTimer", myTimer ? Value::object({{"delay", myTimer->delay()}, {"running", myTimer->running()},
                                                  {"currentCount", myTimer->currentCount()}})
                                 : Value::null());
    state.set("currentFrame", currentFrameInTimeline());
    state.set("currentScene", currentScene().name);
    return state;
}

}  // namespace longshot

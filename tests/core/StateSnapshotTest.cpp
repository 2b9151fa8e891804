/*
 * Runs a new game to the hub under a fixed clock, takes the state dump and compares chosen fields
 * by name. Single values are checked through a table of rows; larger tables are checked by their
 * length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Date.h"
#include "platform/device/DeviceClock.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"

namespace {

using platform::Value;

// The state dump names every field of the game state, with its value.
TEST(StateSnapshot, WritesTheGameStateByName) {
    testing_support::GameTestPlayer player;
    // A Monday noon: with no time host the start-up records the device's weekday.
    player.runtime().service<platform::DeviceClock>().setFixedTime(platform::Date::UTC(2023, 10, 13, 12));
    // Has to follow the clock setting, because start-up stores the weekday that the
    // _lastDayPlaying row expects as 1. Months count from 0 in Date::UTC, so 10 means November,
    // and 13 November 2023 is a Monday.
    player.runToHub();
    const Value state = player.main().stateSnapshot();
    ASSERT_TRUE(state.isObject());

    struct Row {
        const char* field;
        Value value;
    };
    const std::vector<Row> rows = {
        {"money", 1200},
        {"gold", 10},
        {"energy", 10},
        {"minimumVersionNumber", "1.2.8"},
        {"_lastDayPlaying", 1},
        {"scopeID", "The Huntsman"},
        {"secondsWorthInGold", 0.02},
        {"termsAndppAccepted", true},
        {"popupContent", "acceptTOFPP"},
        {"lastScene", "Game"},
        {"GameServicesAvailable", "GameCenter"},
        {"wpn_power", 5},
        {"currentFrame", 43},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_TRUE(Value::looseEquals(state.get(row.field), row.value)) << state.get(row.field).toString();
    }
    // Tables and catalogues come whole.
    EXPECT_EQ(state.get("xpPerLevelArray").asArray().size(), 102u);
    EXPECT_EQ(state.get("wpnObjectArray").asArray().size(), 10u);
    EXPECT_EQ(state.get("dealersObject").get("dealersArray").asArray().size(), 5u);
    EXPECT_EQ(state.get("wantedScenesArray").asArray().size(), 3u);
    EXPECT_TRUE(state.get("UUID").isString());
    // A lower bound, not an exact count, so new state fields can be added without touching this
    // test.
    EXPECT_GT(state.asObject().size(), 240u);
}

}  // namespace

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/StateTable.h"

namespace longshot {
namespace {

// A name given to two rows would write one saved entry twice (the second at
// the first one's place) and hide a field from the state dump.
TEST(StateTable, EveryNameHasOneRow) {
    std::set<std::string> names;
    for (const StateField& field : stateTable()) EXPECT_TRUE(names.insert(field.name).second) << field.name;
    EXPECT_EQ(&stateField("money"), &stateField("money"));
    EXPECT_THROW(stateField("noSuchField"), std::out_of_range);
}

}  // namespace
}  // namespace longshot

// The target list and the target records built from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Shape.h"
#include "platform/player/Create.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// Registering a name twice keeps both entries in the list but yields one record: T1, T2, T1 gives
// three entries and the keys T1 and T2. Loading again replaces a changed record with a fresh one.
TEST(TargetRecords, OneFreshRecordPerNameDuplicatesStayListed) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    struct Case {
        std::vector<const char*> registered;
        std::vector<std::string> keys;
    };
    for (const Case& c : std::vector<Case>{{{}, {}}, {{"T1", "T2", "T1"}, {"T1", "T2"}}}) {
        // Both containers are emptied because the cases share one timeline.
        m.targetArray = Value::array();
        m.ObjectTargets = Value::object();
        for (const char* name : c.registered) m.pushToTargetArray(name);
        m.loadTargets();
        EXPECT_EQ(m.targetArray.asArray().size(), c.registered.size());
        EXPECT_EQ(m.ObjectTargets.asObject().keys(), c.keys);
    }
    // Uses the records left by the last case; the reload has to turn this flag back to false.
    m.ObjectTargets.get("T1").set("isDead", true);
    m.loadTargets();
    const Value t1 = m.ObjectTargets.get("T1");
    EXPECT_EQ(t1.get("name").toString(), "T1");
    EXPECT_EQ(t1.get("targetType").toString(), "witness");
    EXPECT_EQ(t1.get("runDirection").toString(), "");
    // The strict comparison demands a real false, so a missing flag that merely converts to false
    // would fail.
    for (const char* flag : {"isReacting", "isDead", "isDead2", "isEscaped", "isGeneric"})
        EXPECT_TRUE(Value::strictEquals(t1.get(flag), Value(false))) << flag;
}

// A null list is the state outside a mission: the name must not create a list, and it has to
// appear in the log.
TEST(TargetRecords, RegistrationOutsideAMissionIsIgnored) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    m.targetArray = Value::null();
    testing_support::LogCapture log;
    m.pushToTargetArray("T1");
    EXPECT_TRUE(m.targetArray.isNull());
    EXPECT_TRUE(log.mentions("T1"));
}

TEST(TargetRecords, StateClipTests) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    auto clip = [](const char* name) {
        auto c = platform::create<platform::MovieClip>();
        c->setName(name);
        return c;
    };
    // A generic person: container, state clip `s`, body `s2`.
    auto person = clip("T1");
    auto s = clip("s");
    s->addChild(clip("s2"));
    person->addChild(s);
    // A special actor: `s` without `s2`.
    auto special = clip("T2");
    special->addChild(clip("s"));
    // `s` that is not a clip.
    auto shapeOnly = clip("T3");
    // The child has the right name but the wrong type, so a lookup by name alone would wrongly
    // accept it.
    auto shape = platform::create<platform::Shape>();
    shape->setName("s");
    shapeOnly->addChild(shape);
    auto bare = clip("T4");

    struct Case {
        const char* what;
        platform::MovieClip* actor;
        bool hasS, hasS2;
    };
    // The cases hold raw pointers; the shared pointers above keep the clips alive through the
    // loop.
    for (const Case& c : std::vector<Case>{{"generic person", person.get(), true, true},
                                           {"special actor", special.get(), true, false},
                                           {"no state clip", bare.get(), false, false},
                                           {"state is no clip", shapeOnly.get(), false, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m.targetSCheckExist(c.actor), c.hasS);
        // Has to answer false, without failing, when there is no `s` to look into.
        EXPECT_EQ(m.targetS2CheckExist(c.actor), c.hasS2);
    }
}

}  // namespace

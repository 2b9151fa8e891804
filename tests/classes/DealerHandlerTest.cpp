/*
 * Checks the mission catalogue that a default-built DealerHandler holds, the lookup of missions by
 * dealer id and index, the in-place scaling of mission attributes, and the dump to a Value.
 * Expected numbers and texts are spelled out as literal rows, so a change to the catalogue data
 * must be repeated here. Each test builds its own handler or dealer, so scaling in one test cannot
 * leak into another. Dealers sit in a five-slot array whose slot 3 is null, which is why loops
 * over dealers name the ids 0, 1, 2 and 4 instead of counting up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "classes/Dealer.h"
#include "classes/DealerHandler.h"
#include "classes/Mission.h"
#include "platform/events/ScriptError.h"
#include "platform/value/Value.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace longshot {
namespace {

using platform::Value;

// The ids of the dealers that exist, in dealersArray order.
const std::vector<int> kDealerIds = {0, 1, 2, 4};

// The id arrives as a Value and is converted before the lookup: 2.9 is cut to 2 and finds dealer 2
// with 5 missions, and the string "1" finds dealer 1 with 18. The four distinct counts add up to
// 47, the total that CatalogueWideProperties expects.
TEST(DealerHandler, MissionCountsByDealerId) {
    struct Case {
        Value id;
        int count;
    };
    const std::vector<Case> cases = {
        {Value(0), 23}, {Value(1), 18}, {Value(2), 5}, {Value(4), 1},
        // Ids are taken as int(id).
        {Value(2.9), 5}, {Value("1"), 18}, {Value(4.0), 1},
    };
    const DealerHandler handler;
    for (const Case& c : cases) EXPECT_EQ(handler.getTotalMissions(c.id), c.count) << c.id.toString();

    // The size check must stop the test on failure, because the next line reads slot 3 and would
    // run past the end of a shorter array.
    ASSERT_EQ(handler.dealersArray.size(), 5u);
    EXPECT_EQ(handler.dealersArray[3], nullptr);
}

// Covers both ways an id can miss: 3 lies inside the array but its slot is null, while 5, 6, 100
// and -1 lie outside it. Callers get the same script error for either kind, never a zero count or
// a null mission.
TEST(DealerHandler, IdsWithoutDealerRaiseNullReference) {
    DealerHandler handler;
    for (int id : {3, 5, 6, -1, 100}) {
        SCOPED_TRACE(id);
        // The parameter is auto because each lambda passed in has its own type. An exception other
        // than ScriptError is not caught here and fails the whole test.
        const auto expectNullReference = [](auto call) {
            try {
                call();
                ADD_FAILURE() << "no error";
            } catch (const platform::ScriptError& e) {
                EXPECT_EQ(e.name(), "TypeError");
                EXPECT_EQ(e.errorID(), 1009);
            }
        };
        expectNullReference([&] { handler.getTotalMissions(Value(id)); });
        expectNullReference([&] { handler.getMission(Value(id), Value(0)); });
        // This call takes a plain int, unlike the two lookups above, so no conversion from Value
        // is involved.
        expectNullReference([&] { handler.updateMissionAttributes(id); });
    }
}

// A bad index is milder than a bad id: for an existing dealer it gives a null mission instead of
// an error, so callers have to test the result.
TEST(DealerHandler, GetMissionByDealerAndIndex) {
    struct Case {
        Value id;
        Value index;
        const char* label;  // nullptr: no mission
    };
    // The rows probe both sides of each upper bound. Dealer 0 has 23 missions, so index 22 is the
    // last one and 23 gives null. The final row converts both arguments: "2" becomes dealer 2 and
    // 1.5 is cut to index 1.
    const std::vector<Case> cases = {
        {Value(0), Value(0), "bar_mission"},
        {Value(0), Value(22), "graffiti_mission"},
        {Value(0), Value(23), nullptr},
        {Value(0), Value(-1), nullptr},
        {Value(1), Value(0), "taichi_mission"},
        {Value(1), Value(17), "thot_mission"},
        {Value(1), Value(18), nullptr},
        {Value(2), Value(4), "shipyard_mission"},
        {Value(2), Value(5), nullptr},
        {Value(4), Value(0), "infiltration_mission"},
        {Value(4), Value(1), nullptr},
        {Value("2"), Value(1.5), "guardHeli_mission"},
    };
    const DealerHandler handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toString() + "/" + c.index.toString());
        const std::shared_ptr<Mission> mission = handler.getMission(c.id, c.index);
        if (c.label == nullptr) {
            EXPECT_EQ(mission, nullptr);
        } else {
            // Stops before the label is read through a null pointer.
            ASSERT_NE(mission, nullptr);
            EXPECT_EQ(mission->missionLabel, c.label);
        }
    }
}

TEST(DealerHandler, RecordsCarryTheTableTexts) {
    struct Case {
        int dealer, index;
        std::string title, description, label;
        double energy, distance, wind, xp, coins;
        bool hard;
    };
    // Accented letters are written as UTF-8 bytes, so the comparison does not depend on the
    // encoding of the source. A hex escape takes in every hex digit that follows it, so a text
    // with a letter from a to f right after such a byte would need its literal split there.
    const std::vector<Case> cases = {
        {0, 0, "OLD SWINDLER",
         "This guy's been stealing money from old people. Well he came to the wrong granny this time. \n\nShoot him "
         "dear.",
         "bar_mission", 1, 0, 0, 80, 150, false},
        {0, 13, "OLD BUT GOLD",
         "We need your help, there's a crazy old man in our caf\xC3\xA9 just REFUSING to leave. He is ruining our "
         "business!",
         "caf\xC3\xA9_mission", 1, 30, 2, 150, 2200, true},
        {0, 14, "BON APP\xC3\x89TIT",
         "My wife will be having dinner at Le Sliding Cube later. I want you to shoot whoever she is having dinner "
         "with. \nReward is good.",
         "restaurant_mission", 1, 25, 2, 150, 2500, false},
        {0, 15, "BILL AND HIS BOARD",
         "This is the 14th time this year! Some brat is ruining my billboard by spraying all kinds of nonsense on "
         "it! \nThis will be his last time...right?\n /Bill",
         "billboard_mission", 1, 30, 5, 150, 2100, false},
        {1, 16, "MODEL PHOTOSHOT",
         "We need  you to take out a photomodel named Isabell Donna, she's bad for business.", "model_mission", 1,
         450, 15, 165, 4500, false},
        {2, 1, "BLOOD AND OIL",
         "Hey listen, we've run into some problems at the oil rig. It's been taken over by pirates.\n\nGet rid of "
         "all of them!",
         "guardHeli_mission", 2, 25, 3, 300, 5000, false},
        {4, 0, "INFILTRATION",
         "We need you to break into Sisu Tower, retrieve a suitcase from the vault and assassinate the CEO. Are you "
         "the man for the job?",
         "infiltration_mission", 2, 0, 0, 165, 1800, false},
    };
    const DealerHandler handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto m = handler.getMission(Value(c.dealer), Value(c.index));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->missionTitle, c.title);
        EXPECT_EQ(m->missionDescription, c.description);
        EXPECT_EQ(m->missionLabel, c.label);
        EXPECT_EQ(m->missionEnergy, c.energy);
        EXPECT_EQ(m->missionDistance, c.distance);
        EXPECT_EQ(m->missionWind, c.wind);
        EXPECT_EQ(m->XPReward, c.xp);
        EXPECT_EQ(m->coinsReward, c.coins);
        EXPECT_EQ(m->hardMission, c.hard);
    }
}

TEST(DealerHandler, CatalogueWideProperties) {
    struct Case {
        int dealer;
        double energy;
        // The full set of hard missions is compared, so a missing flag and an extra one both fail.
        std::set<int> hardIndexes;
    };
    const std::vector<Case> cases = {
        {0, 1, {13, 18}}, {1, 1, {0, 5, 10, 15}}, {2, 2, {}}, {4, 2, {}},
    };
    const DealerHandler handler;
    std::set<std::string> labels;
    int total = 0;
    for (const Case& c : cases) {
        // The slot is dereferenced unchecked, so the cases must not include id 3.
        const Dealer& dealer = *handler.dealersArray[c.dealer];
        std::set<int> hard;
        for (std::size_t i = 0; i < dealer.missionsArray.size(); ++i) {
            const Mission& m = *dealer.missionsArray[i];
            EXPECT_EQ(m.missionEnergy, c.energy) << m.missionTitle;
            EXPECT_FALSE(m.missionTitle.empty());
            EXPECT_NE(m.missionLabel.find("_mission"), std::string::npos) << m.missionLabel;
            if (m.hardMission) hard.insert(static_cast<int>(i));
            labels.insert(m.missionLabel);
            ++total;
        }
        EXPECT_EQ(hard, c.hardIndexes) << "dealer " << c.dealer;
    }
    EXPECT_EQ(total, 47);
    // A set drops duplicates, so 47 labels from 47 missions means that no two missions share one.
    EXPECT_EQ(labels.size(), 47u) << "scene labels are unique";
}

// The calls for dealers 0 and 2 are interleaved to show that steps build up per dealer: two steps
// give 2 * 2 = 4, one gives 2, and untouched dealers stay at factor 1.
TEST(DealerHandler, DoublingStepsAccumulatePerDealer) {
    // An untouched second handler serves as the baseline. It would move along with the first if
    // handlers shared their mission records, and the factors would no longer match.
    const DealerHandler table;
    DealerHandler handler;
    // Dealer 0 two steps, dealer 2 one step; the others stay as built.
    handler.updateMissionAttributes(0);
    handler.updateMissionAttributes(2);
    handler.updateMissionAttributes(0);
    const std::vector<std::pair<int, double>> factors = {{0, 4}, {1, 1}, {2, 2}, {4, 1}};
    for (const auto& [id, factor] : factors) {
        const auto& before = table.dealersArray[id]->missionsArray;
        const auto& after = handler.dealersArray[id]->missionsArray;
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(before[i]->missionTitle);
            // Exact comparison of doubles works because multiplying by 1, 2 or 4 does not round
            // these values.
            EXPECT_EQ(after[i]->missionDistance, before[i]->missionDistance * factor);
            EXPECT_EQ(after[i]->missionWind, before[i]->missionWind * factor);
            EXPECT_EQ(after[i]->XPReward, before[i]->XPReward * factor);
            EXPECT_EQ(after[i]->coinsReward, before[i]->coinsReward * factor);
            EXPECT_EQ(after[i]->missionEnergy, before[i]->missionEnergy);
            EXPECT_EQ(after[i]->missionTitle, before[i]->missionTitle);
            EXPECT_EQ(after[i]->hardMission, before[i]->hardMission);
        }
    }
    // A mission without distance and wind keeps 0 at every level.
    const auto first = handler.getMission(Value(0), Value(0));
    EXPECT_EQ(first->missionDistance, 0);
    EXPECT_EQ(first->missionWind, 0);
    // The table gives this mission 80 experience and 150 coins, and both are multiplied by 4.
    EXPECT_EQ(first->XPReward, 320);
    EXPECT_EQ(first->coinsReward, 600);
}

TEST(Dealer, CreatesMissionsInOrderAndDoublesByItsMultiplier) {
    Dealer dealer;
    EXPECT_TRUE(dealer.missionsArray.empty());
    EXPECT_EQ(dealer._multiplier, 2);
    dealer.createMission("A", "a", "a_mission", 3, 7, 1, 10, 100, true);
    dealer.createMission("B", "b", "b_mission", 1, 0, 0, 5, 50, false);
    // Changing the multiplier after the missions exist shows that it is read when the update runs,
    // not when a mission is created. Distance 7 becomes 21 and coins 100 become 300, while energy
    // stays at 3 instead of becoming 9.
    dealer._multiplier = 3;
    dealer.updateMissionAttributes();
    ASSERT_EQ(dealer.missionsArray.size(), 2u);
    const Mission& a = *dealer.missionsArray[0];
    EXPECT_EQ(a.missionTitle, "A");
    EXPECT_EQ(a.missionEnergy, 3);
    EXPECT_EQ(a.missionDistance, 21);
    EXPECT_EQ(a.missionWind, 3);
    EXPECT_EQ(a.XPReward, 30);
    EXPECT_EQ(a.coinsReward, 300);
    EXPECT_TRUE(a.hardMission);
    EXPECT_EQ(dealer.missionsArray[1]->missionTitle, "B");
    EXPECT_EQ(dealer.missionsArray[1]->coinsReward, 150);
}

TEST(DealerHandler, ToValueDumpsPlainRecords) {
    DealerHandler handler;
    // Doubling dealer 4 before the dump shows that the dump carries current values, not table
    // values: 165 experience becomes 330 and 1800 coins become 3600.
    handler.updateMissionAttributes(4);
    const Value dump = handler.toValue();
    ASSERT_TRUE(dump.isObject());
    EXPECT_EQ(dump.asObject().keys(), std::vector<std::string>{"dealersArray"});
    const Value dealers = dump.get("dealersArray");
    ASSERT_TRUE(dealers.isArray());
    ASSERT_EQ(dealers.asArray().size(), 5u);
    // The slot without a dealer is dumped as the number 0, although the live array holds a null
    // pointer there.
    EXPECT_TRUE(Value::strictEquals(dealers.at(3), Value(0)));

    for (std::size_t slot : {0u, 1u, 2u, 4u}) {
        const Value dealer = dealers.at(slot);
        EXPECT_EQ(dealer.asObject().keys(), (std::vector<std::string>{"missionsArray", "_multiplier"}));
        // This holds for dealer 4 as well: a doubling step changes the missions and leaves the
        // multiplier at 2.
        EXPECT_EQ(dealer.get("_multiplier").asNumber(), 2);
        EXPECT_EQ(dealer.get("missionsArray").asArray().size(),
                  static_cast<std::size_t>(handler.getTotalMissions(Value(static_cast<int>(slot)))));
    }

    const Value mission = dealers.at(4).get("missionsArray").at(0);
    // Comparing vectors also fixes the order of the keys, so reordering the dumped fields fails
    // here.
    EXPECT_EQ(mission.asObject().keys(),
              (std::vector<std::string>{"missionTitle", "missionDescription", "missionLabel", "missionEnergy",
                                        "missionDistance", "missionWind", "XPReward", "coinsReward",
                                        "hardMission"}));
    EXPECT_EQ(mission.get("missionTitle").asString(), "INFILTRATION");
    EXPECT_EQ(mission.get("missionEnergy").asNumber(), 2);
    EXPECT_EQ(mission.get("XPReward").asNumber(), 330);
    EXPECT_EQ(mission.get("coinsReward").asNumber(), 3600);
    EXPECT_FALSE(mission.get("hardMission").asBool());
}

}  // namespace
}  // namespace longshot

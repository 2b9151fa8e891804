/*
 * Checks how a face and a hat number become a look. looksFor keeps the face, raises the hat until
 * the pair is not in looksArrayExc, and settles the gender; getRandomLooks must keep to the same
 * exclusions while drawing.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"

using testing_support::GameTestPlayer;

TEST(RandomLooks, StepsOverExcludedPairsAndDecidesTheGender) {
    struct Case {
        int face, hat;
        int wantHat;
        const char* gender;
    };
    const Case cases[] = {
        {3, 5, 6, "male"},      // raised at the very first pair, before any female test
        {5, 5, 9, "female"},    // climbs past 5–8; hat 5 was tested female at earlier pairs
        {15, 2, 2, "female"},   // a female face
        {2, 2, 2, "male"},
        {37, 2, 2, "male"},
        {18, 39, 46, "female"}, // climbs 39–45; 39 is a female hat
        {16, 3, 3, "male"},
    };
    GameTestPlayer player;
    player.runToHub();
    const auto& main = player.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.face) + "/" + std::to_string(c.hat));
        const platform::Value look = main.looksFor(c.face, c.hat);
        EXPECT_EQ(look.get("face").toInt(), c.face);
        EXPECT_EQ(look.get("hat").toInt(), c.wantHat);
        EXPECT_EQ(look.get("gender").toString(), c.gender);
    }
}

TEST(RandomLooks, DrawsNoExcludedPairAndStaysInRange) {
    GameTestPlayer player;
    player.runToHub();
    auto& main = player.main();
    std::set<std::pair<int, int>> excluded;
    for (std::size_t i = 0; i < main.looksArrayExc.asArray().size(); ++i) {
        const platform::Value pair = main.looksArrayExc.at(i);
        excluded.insert({pair.get("face").toInt(), pair.get("hat").toInt()});
    }
    // The set drops repeated pairs, so this counts different ones. It also stops the test here if
    // the list is empty, since the exclusion check below would then pass whatever was drawn.
    ASSERT_EQ(excluded.size(), 296u);
    // Faces 2 to 37 and hats 2 to 46 make 36 * 45 = 1620 pairs, so 2000 draws are a broad sample,
    // not a proof over every pair.
    for (int i = 0; i < 2000; ++i) {
        const platform::Value look = main.getRandomLooks();
        const int face = look.get("face").toInt();
        const int hat = look.get("hat").toInt();
        ASSERT_GE(face, 2);
        ASSERT_LE(face, 37);
        ASSERT_GE(hat, 2);
        ASSERT_LE(hat, 46);
        ASSERT_EQ(excluded.count({face, hat}), 0u) << face << "/" << hat;
    }
}

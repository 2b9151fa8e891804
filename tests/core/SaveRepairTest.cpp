// Saved games that needed repair at load, and saves that cannot be written:
// levels and numbers kept in range, the original of a repaired save kept
// aside once, and the player told once when progress cannot be saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <signal.h>
#include <sys/resource.h>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "core/SaveFileSupport.h"
#include "core/SaveLoad.h"
#include "core/StateTable.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"
#include "popups/PopupTestSupport.h"
#include "popups/genericPopupContent_6.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace save_repair {

using longshot::MainTimeline;
using longshot::StateField;
using platform::Value;
using popup_tests::kindOnScreen;
using save_files::keptAside;
using save_files::saveFile;
using save_files::storedSave;
using save_files::writeSave;
using testing_support::GameTestPlayer;
using testing_support::LogCapture;
using testing_support::TempDir;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

std::unique_ptr<GameTestPlayer> gameAtHub(const TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    auto game = std::make_unique<GameTestPlayer>(options);
    game->runToHub();
    return game;
}

// A saved game on the hub without the daily bonus in the way (whatever the day).
const std::string kAtHub = R"("saved":true,"termsAndppAccepted":true,"_lastDayPlaying":100,)";

std::string levels(const longshot::Weapon& w) {
    return std::to_string(w.stock_lvl) + "," + std::to_string(w.frame_lvl) + "," + std::to_string(w.scope_lvl) + "," +
           std::to_string(w.mag_lvl);
}


// Part levels outside 1 to 4 take the nearest level, each with a log line,
// and the rifle shop shows the rifles (a level past the part's last frame
// used to stop it with an uncaught error).
TEST(SaveRepair, RiflePartLevelsOutsideOneToFourAreClampedAndTheShopOpens) {
    TempDir dir;
    writeSave(dir, "{" + kAtHub + R"("wpnInArrayEquippedID":0,"scopeID":"Rookie",)"
                   R"("wpnSavesArray":[[true,true,99,-1,1000,2],[true,false,0,4,1,3],[false,false,1e300,-1e300,"2",null]]})");
    LogCapture log;
    auto game = gameAtHub(dir);
    MainTimeline& m = game->main();
    EXPECT_EQ(levels(*(*m.wpnObjectArray)[0]), "4,1,4,2");
    EXPECT_EQ(levels(*(*m.wpnObjectArray)[1]), "1,4,1,3");
    EXPECT_EQ(levels(*(*m.wpnObjectArray)[2]), "4,1,2,1");
    for (const char* part : {"wpnSavesArray[0].stock_lvl", "wpnSavesArray[0].frame_lvl", "wpnSavesArray[0].scope_lvl",
                             "wpnSavesArray[1].stock_lvl", "wpnSavesArray[2].frame_lvl"})
        EXPECT_TRUE(log.mentions(part)) << part << "\n" << log.text();
    EXPECT_FALSE(log.mentions("wpnSavesArray[0].mag_lvl")) << "a level in range is not touched";

    game->tap("root.btn_weapon");
    game->advanceFrames(30);
    ASSERT_NE(m.weaponsScreen(), nullptr) << "the rifle shop is open";
    EXPECT_TRUE(game->runtime().uncaughtErrors().empty());
}

// Numbers of the saved lists beyond the int range are taken into the range
// at load (a level of 1e300 used to reach an undefined conversion when the
// dealer's board was drawn), entries that are no finite number take the
// default's entry, and dealer levels come into 1 to 3, each logged; the city
// map and the boards then show them.
TEST(SaveRepair, SavedListsHoldOnlyWholeNumbersWithinTheIntRange) {
    TempDir dir;
    writeSave(dir, "{" + kAtHub +
                   R"("dealer_levels":[1e300,-1e300,"abc",{"$number":"NaN"},2],)"
                   R"("dprogressArray":[1e300,{"$number":"-Infinity"},2.5,"7",-1e300,0]})");
    LogCapture log;
    auto game = gameAtHub(dir);
    MainTimeline& m = game->main();
    const std::vector<double> levels = {3, 1, 1, 1, 2};
    const std::vector<double> progress = {double(kMax), 0, 2, 7, double(kMin), 0};
    ASSERT_TRUE(m.dealer_levels.isArray());
    ASSERT_TRUE(m.dprogressArray.isArray());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_TRUE(m.dealer_levels.at(i).isNumber()) << "dealer_levels[" << i << "]";
        EXPECT_EQ(m.dealer_levels.at(i).toNumber(), levels[i]) << "dealer_levels[" << i << "]";
    }
    for (std::size_t i = 0; i < progress.size(); ++i) {
        ASSERT_TRUE(m.dprogressArray.at(i).isNumber()) << "dprogressArray[" << i << "]";
        EXPECT_EQ(m.dprogressArray.at(i).toNumber(), progress[i]) << "dprogressArray[" << i << "]";
    }
    for (const char* entry : {"dealer_levels[0]", "dealer_levels[1]", "dealer_levels[2]", "dealer_levels[3]",
                              "dprogressArray[0]", "dprogressArray[1]", "dprogressArray[4]"})
        EXPECT_TRUE(log.mentions(entry)) << entry << "\n" << log.text();

    // The first two dealers' boards with their level badges, on the city map.
    game->tap("root.btn_citymap");
    game->advanceFrames(30);
    ASSERT_EQ(m.currentFrameLabel().value_or(""), "worldMap");
    m.goDealer_func(0, kMax);
    game->advanceFrames(30);
    m.goDealer_func(1, kMin);
    game->advanceFrames(30);
    EXPECT_TRUE(game->runtime().uncaughtErrors().empty());
}

// The stored forms of a number that hold no finite number.
const std::vector<std::string> kNoNumbers = {
    R"("abc")",  R"("NaN")",       "[1, 2]", "null",          R"("")",
    R"("1200abc")", R"({"v": 1200})", "true", R"("Infinity")", R"({"$number":"NaN"})",
    R"({"$number":"Infinity"})", R"({"$number":"-Infinity"})"};

Value json(const std::string& text) {
    platform::ValueJson::ParseResult parsed = platform::ValueJson::parse(text);
    EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
    return parsed.value;
}

std::string text(const Value& value) { return platform::ValueJson::stringify(value); }

// A field of the saved game that holds a number: an int, uint or Number
// field, or an untyped one loaded as a Number.
bool holdsANumber(const StateField& field) {
    return std::holds_alternative<int MainTimeline::*>(field.member) ||
           std::holds_alternative<uint32_t MainTimeline::*>(field.member) ||
           std::holds_alternative<double MainTimeline::*>(field.member) ||
           field.coercion == StateField::Load::Number;
}

// Every number the load reads that is no finite number (a text that does not
// read as one, null, a Boolean, a list, a record, NaN, +-Infinity) is a
// repair: logged, and the field keeps its default (here 37, loaded first); a
// text that reads as a number, as older saves hold, loads as that number.
TEST(SaveRepair, ASavedNumberThatIsNoFiniteNumberKeepsTheFieldsDefault) {
    GameTestPlayer game;
    game.runToHub();
    MainTimeline& m = game.main();
    const Value data = platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->data();
    // Loads a record whose only entry is `name`.
    auto loadOnly = [&](const std::string& name, const Value& stored) {
        data.asObject().clear();
        data.set(name, stored);
        longshot::SaveLoad::load(m);
    };

    // Each stored form: what the field holds after the load, and whether it was a repair.
    struct Form {
        std::string stored;
        const char* loaded;
        bool repaired;
    };
    std::vector<Form> forms;
    for (const std::string& stored : kNoNumbers) forms.push_back({stored, "37", true});
    for (const char* stored : {R"("35")", R"(" 35 ")", R"("3.5e1")", "35"}) forms.push_back({stored, "35", false});

    std::vector<std::string> numberFields;
    for (const StateField& field : longshot::stateTable()) {
        if (!field.loaded() || !holdsANumber(field)) continue;
        numberFields.push_back(field.name);
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(field.name) + " stored as " + form.stored);
            field.load(m, Value(37));
            LogCapture log;
            loadOnly(field.name, json(form.stored));
            EXPECT_EQ(text(field.get(m)), form.loaded);
            EXPECT_EQ(log.mentions("saved game: " + std::string(field.name) + " holds"), form.repaired) << log.text();
        }
    }
    for (const char* name : {"money", "gold", "xp", "energy", "savedTimeStamp", "_lastDayPlaying", "totalScore"})
        EXPECT_NE(std::find(numberFields.begin(), numberFields.end(), name), numberFields.end()) << name;

    // The entries of the int lists take the default's entry at their place.
    for (const char* list : {"dprogressArray", "dealer_levels"}) {
        const StateField& field = longshot::stateField(list);
        for (const std::string& stored : kNoNumbers) {
            SCOPED_TRACE(std::string(list) + "[1] stored as " + stored);
            field.load(m, json("[5, 6, 7]"));
            LogCapture log;
            loadOnly(list, json("[2, " + stored + ", \"3\"]"));
            EXPECT_EQ(text(field.get(m)), "[2,6,3]");
            EXPECT_TRUE(log.mentions("saved game: " + std::string(list) + "[1] holds")) << log.text();
            EXPECT_FALSE(log.mentions(std::string(list) + "[2]")) << log.text();
        }
    }

    // A rifle's part level keeps the rifle's level.
    longshot::Weapon& rifle = *(*m.wpnObjectArray)[0];
    for (const std::string& stored : kNoNumbers) {
        SCOPED_TRACE("a part level stored as " + stored);
        rifle.frame_lvl = 3;
        m.wpnSavesArray = json("[[true, true, 2, " + stored + ", 4, 1]]");
        LogCapture log;
        m.loadWeapons();
        EXPECT_EQ(levels(rifle), "2,3,4,1");
        EXPECT_TRUE(log.mentions("saved game: wpnSavesArray[0].frame_lvl holds")) << log.text();
    }
}

// A damaged save's numbers through a whole run: the game starts on the
// defaults, logs each, keeps the file as it was once, and the save of
// leaving writes the defaults; the next start finds nothing to repair.
TEST(SaveRepair, NumbersThatAreNoNumbersAreLoggedKeptAsideOnceAndSavedAsTheirDefaults) {
    TempDir dir;
    const std::string save = "{" + kAtHub +
                             R"("money":"abc","gold":[1, 2],"xp":{"v": 1200},"totalShotsFired":"1200abc",)"
                             R"("energy":"NaN","dprogressArray":[4,null,"",2,0,0]})";
    writeSave(dir, save);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        {
            LogCapture log;
            auto game = gameAtHub(dir);
            MainTimeline& m = game->main();
            EXPECT_EQ(m.money, 1200) << "a new game's bucks";
            EXPECT_EQ(m.gold, 10);
            EXPECT_EQ(m.xp, 0);
            EXPECT_EQ(m.totalShotsFired, 0);
            EXPECT_EQ(text(m.energy), "10");
            EXPECT_EQ(text(m.dprogressArray), "[4,0,0,2,0,0]");
            for (const char* name :
                 {"money", "gold", "xp", "totalShotsFired", "energy", "dprogressArray[1]", "dprogressArray[2]"})
                EXPECT_EQ(log.mentions("saved game: " + std::string(name) + " holds"), start == 1)
                    << name << "\n" << log.text();
            game->deactivate();
        }
        const Value stored = storedSave(dir);
        EXPECT_EQ(stored.get("money").toNumber(), 1200);
        EXPECT_EQ(stored.get("gold").toNumber(), 10);
        EXPECT_EQ(stored.get("xp").toNumber(), 0);
        EXPECT_EQ(text(stored.get("dprogressArray")), "[4,0,0,2,0,0]");
        const auto aside = keptAside(dir);
        ASSERT_EQ(aside.size(), 1u) << "one copy of the damaged file";
        EXPECT_NE(aside[0].filename().string().find("LGS_1.repaired-"), std::string::npos) << aside[0];
        EXPECT_EQ(testing_support::readFile(aside[0]), save) << "kept as it was";
    }
}

// What the load repairs in the rifles is what the next save writes, also the
// save of leaving the game right after its start (which packs no rifles): a
// damaged save is repaired and copied aside once, not at every start.
TEST(SaveRepair, RepairedRiflesAreWhatTheSaveAfterTheStartWritesAndOneCopyIsKept) {
    TempDir dir;
    const std::string save = "{" + kAtHub + R"("wpnInArrayEquippedID":0,"scopeID":"Rookie",)"
                                            R"("wpnSavesArray":[[true,true,99,-1,1000,7],[true,false,2],"junk"]})";
    writeSave(dir, save);
    std::string catalogued;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        {
            auto game = gameAtHub(dir);
            MainTimeline& m = game->main();
            EXPECT_EQ(levels(*(*m.wpnObjectArray)[0]), "4,1,4,4");
            const longshot::Weapon& third = *(*m.wpnObjectArray)[2];
            catalogued = text(Value::array({third.owned, third.equipped, third.stock_lvl, third.frame_lvl,
                                            third.scope_lvl, third.mag_lvl}));
            game->deactivate();  // the game is closed
        }
        const Value rifles = storedSave(dir).get("wpnSavesArray");
        EXPECT_EQ(text(rifles.at(0)), "[true,true,4,1,4,4]");
        EXPECT_EQ(text(rifles.at(1)), "[true,false,2,1,1,1]") << "the missing levels: the catalogue's";
        EXPECT_EQ(text(rifles.at(2)), catalogued) << "the rifle's catalogue state in place of the junk";
        const auto aside = keptAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing_support::readFile(aside[0]), save);
    }
}

// A saved game whose fields had to be repaired is kept as it was, once,
// before the first save writes the repaired game over it. A save that loads
// without repairs (an older one without some fields included) keeps nothing.
TEST(SaveRepair, TheOriginalOfARepairedSaveIsKeptAsideOnceBeforeTheFirstSave) {
    struct Case {
        const char* what;
        std::string save;
        bool repaired;
    };
    const std::vector<Case> cases = {
        {"lists and records of the wrong kind",
         R"({"saved":true,"termsAndppAccepted":true,"money":4321,"tutorialGuides":5,"dprogressArray":"lots"})", true},
        {"an amount beyond the int range", R"({"saved":true,"termsAndppAccepted":true,"money":1e300})", true},
        {"a rifle level out of range",
         R"({"saved":true,"termsAndppAccepted":true,"money":4321,"wpnSavesArray":[[true,true,9,1,1,1]]})", true},
        {"an older save that lacks fields", R"({"saved":true,"termsAndppAccepted":true,"money":4321})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeSave(dir, c.save);
        {
            auto game = gameAtHub(dir);
            EXPECT_TRUE(keptAside(dir).empty()) << "nothing happens before the first save";
            game->main().saveGame();
            const auto aside = keptAside(dir);
            ASSERT_EQ(aside.size(), c.repaired ? 1u : 0u);
            if (c.repaired) {
                EXPECT_NE(aside[0].filename().string().find("repaired"), std::string::npos) << aside[0];
                EXPECT_EQ(testing_support::readFile(aside[0]), c.save) << "kept as it was";
                EXPECT_NE(testing_support::readFile(saveFile(dir)), c.save) << "the repaired game saved";
            }
            game->main().saveGame();
            game->deactivate();
            EXPECT_EQ(keptAside(dir).size(), c.repaired ? 1u : 0u) << "kept once";
        }
        // The repaired save loads clean: nothing more is kept.
        auto again = gameAtHub(dir);
        again->main().saveGame();
        EXPECT_EQ(keptAside(dir).size(), c.repaired ? 1u : 0u);
    }
}


// Files written from here on may not grow beyond `bytes` (the save is far
// larger): writing it fails as on a full disk. Undone when destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t previousHandler_;
};

std::string noticeOf(GameTestPlayer& game) {
    auto* content = popup_tests::holderOf(game).genericPopupContent.get();
    return content && content->txt ? content->txt->text() : "";
}


// A save that cannot be written tells the player once, with the reason, in
// the "saveFailed" message; later saves try again without telling again; a
// save that works ends the failure, and a new one is told again.
TEST(SaveRepair, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    TempDir dir;
    auto game = gameAtHub(dir);
    game->expectUncaughtErrors();
    MainTimeline& m = game->main();
    m.saveGame();
    ASSERT_EQ(kindOnScreen(*game), "");
    const int savedMoney = m.money;
    {
        FileSizeLimit full(64);
        m.money = savedMoney + 1;
        m.saveGame();
        game->advanceFrames(12);
        ASSERT_EQ(kindOnScreen(*game), "saveFailed");
        EXPECT_NE(noticeOf(*game).find("File too large"), std::string::npos) << noticeOf(*game);
        game->tap("root.genericPopup1.genericPopupContent.confirm_btn");
        game->advanceFrames(12);
        EXPECT_EQ(kindOnScreen(*game), "");

        m.money = savedMoney + 2;
        m.saveGame();
        game->deactivate();
        game->activate();
        game->advanceFrames(12);
        EXPECT_EQ(kindOnScreen(*game), "") << "told once";
        EXPECT_EQ(storedSave(dir).get("money").toNumber(), savedMoney) << "the last good save is kept";
    }
    m.money = savedMoney + 3;
    m.saveGame();
    game->advanceFrames(12);
    EXPECT_EQ(kindOnScreen(*game), "");
    EXPECT_EQ(storedSave(dir).get("money").toNumber(), savedMoney + 3) << "tried again and stored";
    {
        FileSizeLimit full(64);
        m.saveGame();
        game->advanceFrames(12);
        EXPECT_EQ(kindOnScreen(*game), "saveFailed") << "a new failure is told again";
    }
}

}  // namespace save_repair

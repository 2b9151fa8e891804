/*
 * Pins down how script text turns into commands and how bad scripts are refused, without playing
 * any of them. Good text goes through ScriptRunner::parse and is compared field by field with a
 * table. Bad text and unreadable paths must end in a HostError with the usage exit code and an
 * exact message, so rewording a message means changing the tables here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostError.h"
#include "app/ScriptRunner.h"
#include "support/TempDir.h"

using namespace platform;
using Op = ScriptRunner::Command::Op;

namespace {

TEST(ScriptParse, ReadsEveryCommand) {
    // Besides the commands, the text holds a blank line, comments with and without indentation,
    // spaces around a command, a carriage return before one newline and a last line with no
    // newline at all.
    const std::string text =
        "# a comment\n"
        "\n"
        "wait 120\n"
        "  tap root.genericPopup1.popup_cover  \r\n"
        "touch 10 -20.5\n"
        "drag 1 2 3 4 60\n"
        "\t# indented comment\n"
        "deactivate\n"
        "activate\n"
        "invoke longshot://open?x=1#frag\n"
        "invoke\n"
        "screenshot out/frame one.png\n"
        "tree tree.json\n"
        "state state.json\n"
        "mission bbq_mission\n"
        "mission bbq_mission 150 3\n"
        "show\n"
        "quit";
    // The second argument is just the name that error messages put before the line number; no such
    // file is opened.
    const std::vector<ScriptRunner::Command> commands = ScriptRunner::parse(text, "s.txt");
    struct Expected {
        Op op;
        int line;
        std::string text;
        std::vector<double> numbers;
    };
    // A '#' starts a comment only at the beginning of a line, so the invoke address keeps its
    // "#frag", and a screenshot name keeps its inner space. Optional parts left out give an empty
    // text or an empty list: mission fills `numbers` with two values or none.
    const std::vector<Expected> expected = {
        {Op::Wait, 3, "", {120}},
        {Op::Tap, 4, "root.genericPopup1.popup_cover", {}},
        {Op::Touch, 5, "", {10, -20.5}},
        {Op::Drag, 6, "", {1, 2, 3, 4, 60}},
        {Op::Deactivate, 8, "", {}},
        {Op::Activate, 9, "", {}},
        {Op::Invoke, 10, "longshot://open?x=1#frag", {}},
        {Op::Invoke, 11, "", {}},
        {Op::Screenshot, 12, "out/frame one.png", {}},
        {Op::Tree, 13, "tree.json", {}},
        {Op::State, 14, "state.json", {}},
        {Op::Mission, 15, "bbq_mission", {}},
        {Op::Mission, 16, "bbq_mission", {150, 3}},
        {Op::Show, 17, "", {}},
        {Op::Quit, 18, "", {}},
    };
    // Has to stop the test on a mismatch, because the loop indexes `commands` up to the expected
    // size.
    ASSERT_EQ(commands.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(commands[i].op, expected[i].op) << i;
        EXPECT_EQ(commands[i].line, expected[i].line) << i;
        EXPECT_EQ(commands[i].text, expected[i].text) << i;
        // Exact comparison of doubles works here because the values, such as -20.5, have an exact
        // binary form.
        EXPECT_EQ(commands[i].numbers, expected[i].numbers) << i;
    }
}

TEST(ScriptParse, BadLinesNameTheirLineNumber) {
    struct Case {
        std::string text;
        // Holds script name, line and the expected form of the command, so each case also checks
        // which line is blamed: "jump" on the second line gives "s.txt:2".
        std::string message;  // the whole message
    };
    // The cases show which complaint wins. A wrong number of words gives only the expected form,
    // which is why "wait 20 # trailing" fails that way. Next comes whether a word is a number:
    // "soon", "inf" and "nan" are not. Only then comes the range: 1e300 is a number but too large,
    // and 86400001 is one past the last allowed value, 24 * 60 * 60 * 1000. Command names are
    // case-sensitive, so "WAIT" is unknown.
    const std::vector<Case> cases = {
        {"wait 20\njump root.x", "s.txt:2: unknown command 'jump'"},
        {"# c\n\nWAIT 20", "s.txt:3: unknown command 'WAIT'"},
        {"wait", "s.txt:1: expected 'wait MS'"},
        {"wait 1 2", "s.txt:1: expected 'wait MS'"},
        {"wait soon", "s.txt:1: 'soon' is not a number; expected 'wait MS'"},
        {"wait -20", "s.txt:1: '-20' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'wait MS'"},
        // Only what a run can play: whole milliseconds up to a day.
        {"wait 1e300", "s.txt:1: '1e300' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'wait MS'"},
        {"wait 12.5", "s.txt:1: '12.5' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'wait MS'"},
        {"wait 86400001", "s.txt:1: '86400001' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'wait MS'"},
        {"wait inf", "s.txt:1: 'inf' is not a number; expected 'wait MS'"},
        {"wait nan", "s.txt:1: 'nan' is not a number; expected 'wait MS'"},
        {"tap", "s.txt:1: expected 'tap PATH (e.g. tap root.btn_play)'"},
        {"tap root.a root.b", "s.txt:1: expected 'tap PATH (e.g. tap root.btn_play)'"},
        {"touch 10", "s.txt:1: expected 'touch X Y'"},
        {"touch 10 y", "s.txt:1: 'y' is not a number; expected 'touch X Y'"},
        {"drag 1 2 3 4", "s.txt:1: expected 'drag X1 Y1 X2 Y2 MS'"},
        {"drag 1 2 3 4 -1", "s.txt:1: '-1' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'drag X1 Y1 X2 Y2 MS'"},
        {"drag 1 2 3 4 1e300", "s.txt:1: '1e300' is not a whole number of milliseconds from 0 to 86400000 (one day); expected 'drag X1 Y1 X2 Y2 MS'"},
        {"quit now", "s.txt:1: quit takes nothing after it; expected 'quit'"},
        {"activate\ndeactivate 5", "s.txt:2: deactivate takes nothing after it; expected 'deactivate'"},
        {"screenshot", "s.txt:1: expected 'screenshot FILE'"},
        {"tree   ", "s.txt:1: expected 'tree FILE'"},
        {"state", "s.txt:1: expected 'state FILE'"},
        {"wait 20 # trailing", "s.txt:1: expected 'wait MS'"},
        // Distance and wind come together, as whole numbers.
        {"mission", "s.txt:1: expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission 150", "s.txt:1: expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission 150 2 7", "s.txt:1: expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission far 2",
         "s.txt:1: 'far' is not a whole number from 0 to 10000; expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission 150 -2",
         "s.txt:1: '-2' is not a whole number from 0 to 10000; expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission 150.5 2",
         "s.txt:1: '150.5' is not a whole number from 0 to 10000; expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
        {"mission bar_mission 1e9 2",
         "s.txt:1: '1e9' is not a whole number from 0 to 10000; expected 'mission LABEL [DISTANCE WIND] (with --dev)'"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped because parse must throw here; reaching the next line means
            // the bad text was accepted. An exception of another type is not caught and ends the
            // test with the remaining cases unchecked.
            ScriptRunner::parse(c.text, "s.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const HostError& e) {
            EXPECT_EQ(e.exitCode(), HostError::kUsage) << c.text;
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

// Covers failures of load itself, before any line is parsed, so the messages name the path and
// carry no line number.
TEST(ScriptParse, UnreadableScriptIsAUsageError) {
    // Must outlive the loop, since the second case needs a folder that really exists.
    testing_support::TempDir dir;
    struct Case {
        std::string file, message;
    };
    const std::vector<Case> cases = {
        {"/nonexistent/longshot/script.txt", "longshot: cannot read the script /nonexistent/longshot/script.txt"},
        // A folder opens as a stream that reads nothing: it is no empty script.
        {dir.str(), "longshot: the script " + dir.str() + " is a folder; name a script file"},
    };
    for (const Case& c : cases) {
        try {
            ScriptRunner::load(c.file);
            ADD_FAILURE() << "loaded " << c.file;
        } catch (const HostError& e) {
            // Both failures share the usage exit code, so only the message tells a missing file
            // from a folder.
            EXPECT_EQ(e.exitCode(), HostError::kUsage);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace

/*
 * Turns an automation script into commands and plays them against a player on its virtual clock.
 * parse() checks the whole text against a syntax table and returns commands only if every line is
 * good, so execute() can index a command's numbers without testing how many there are. Waits,
 * timed drags and aiming step through frame(), which plays one frame, raises a recorded
 * strict-mode error and tells whether the movie asked to exit. run() sets where_ before each
 * command, so that an error raised from any depth names the right script line.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/HostError.h"
#include "app/MissionShortcuts.h"
#include "app/StateWriter.h"
#include "platform/device/NativeApplication.h"
#include "platform/display/MovieClip.h"
#include "platform/net/HttpClient.h"
#include "platform/player/Player.h"
#include "platform/player/Runtime.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// Beyond curl's own time-out, before the runner stops waiting on a transfer.
constexpr int kTransferMarginMs = 1000;

// Sets how many steps a drag is cut into; play() goes by the player's own clock instead.
constexpr double kFrameMs = 20;

using Op = ScriptRunner::Command::Op;

// What may follow one command name. args picks the branch parse() takes, and count matters only to
// the two kinds that read numbers.
struct Syntax {
    Op op;
    enum class Args { None, Numbers, Token, TokenAndOptional, TokenAndNumbers, Rest, OptionalRest } args;
    size_t count;       // numbers to read
    const char* usage;  // shown for a bad line
};

const std::map<std::string, Syntax, std::less<>>& syntaxTable() {
    // Built on the first call and kept. std::less<> lets find() take a string_view without making
    // a string of it.
    static const std::map<std::string, Syntax, std::less<>> table = {
        {"wait", {Op::Wait, Syntax::Args::Numbers, 1, "wait MS"}},
        {"tap", {Op::Tap, Syntax::Args::Token, 0, "tap PATH (e.g. tap root.btn_play)"}},
        {"touch", {Op::Touch, Syntax::Args::Numbers, 2, "touch X Y"}},
        {"drag", {Op::Drag, Syntax::Args::Numbers, 5, "drag X1 Y1 X2 Y2 MS"}},
        {"deactivate", {Op::Deactivate, Syntax::Args::None, 0, "deactivate"}},
        {"activate", {Op::Activate, Syntax::Args::None, 0, "activate"}},
        {"invoke", {Op::Invoke, Syntax::Args::OptionalRest, 0, "invoke [LINK]"}},
        {"screenshot", {Op::Screenshot, Syntax::Args::Rest, 0, "screenshot FILE"}},
        {"tree", {Op::Tree, Syntax::Args::Rest, 0, "tree FILE"}},
        {"state", {Op::State, Syntax::Args::Rest, 0, "state FILE"}},
        {"quit", {Op::Quit, Syntax::Args::None, 0, "quit"}},
        {"show", {Op::Show, Syntax::Args::None, 0, "show"}},
        {"mission", {Op::Mission, Syntax::Args::TokenAndNumbers, 2, "mission LABEL [DISTANCE WIND] (with --dev)"}},
        {"aim", {Op::Aim, Syntax::Args::TokenAndOptional, 0, "aim NAME [head|body|accident] (with --dev)"}},
    };
    return table;
}

// Newline is left out because parse() splits on it before trimming; '\r' is in, so a script with
// CRLF line ends reads the same.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into s, so they last only as long as the text behind it.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// A script plays at most one day of virtual time per wait or drag.
constexpr double kLongestPlayMs = 24.0 * 60 * 60 * 1000;

// The largest distance (m) or wind a developer may start a mission with.
constexpr double kLargestMissionFigure = 10000;

// The floor test turns away fractions: 40 passes, 40.5 does not. The upper limit itself, 86400000,
// is still allowed.
bool playableMs(double ms) {
    return ms >= 0 && ms <= kLongestPlayMs && std::floor(ms) == ms;
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "12px" is refused although from_chars reads 12 from it.
    // from_chars also accepts "inf" and "nan", which the isfinite test keeps out.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// Throws at the first bad line, so a caller gets the whole script or nothing.
std::vector<ScriptRunner::Command> ScriptRunner::parse(std::string_view text, const std::string& sourceName) {
    std::vector<Command> commands;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; it then ends where the text ends.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        ++lineNumber;
        // Moved on before the skip below, or a blank line would be read for ever. Skipped lines
        // have been counted by then, so reported line numbers match the file.
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;

        const std::vector<std::string_view> words = tokens(line);
        // The line is trimmed and not empty, so there is at least one word.
        const std::string_view name = words.front();
        auto fail = [&](const std::string& why) {
            return HostError(HostError::kUsage, sourceName + ":" + std::to_string(lineNumber) + ": " + why);
        };
        auto found = syntaxTable().find(name);
        if (found == syntaxTable().end()) throw fail("unknown command '" + std::string(name) + "'");
        const Syntax& syntax = found->second;
        const std::string usage = std::string("expected '") + syntax.usage + "'";
        // Taken from the line rather than the words, so inner spaces survive: "screenshot my
        // shot.png" gives "my shot.png".
        const std::string_view rest = trim(line.substr(name.size()));

        Command command;
        command.op = syntax.op;
        command.line = lineNumber;
        switch (syntax.args) {
        case Syntax::Args::None:
            if (!rest.empty()) throw fail(std::string(name) + " takes nothing after it; " + usage);
            break;
        case Syntax::Args::Numbers:
            // words includes the command name, so drag with its 5 numbers must have 6 words.
            if (words.size() != syntax.count + 1) throw fail(usage);
            for (size_t i = 1; i < words.size(); ++i) {
                auto n = number(words[i]);
                if (!n) throw fail("'" + std::string(words[i]) + "' is not a number; " + usage);
                command.numbers.push_back(*n);
            }
            // The duration is the last number of both commands: the only one of wait, the fifth of
            // drag.
            if ((command.op == Op::Wait || command.op == Op::Drag) && !playableMs(command.numbers.back()))
                throw fail("'" + std::string(words.back()) + "' is not a whole number of milliseconds from 0 to " +
                           std::to_string(int64_t(kLongestPlayMs)) + " (one day); " + usage);
            break;
        case Syntax::Args::Token:
            if (words.size() != 2) throw fail(usage);
            command.text = words[1];
            break;
        case Syntax::Args::TokenAndOptional:
            if (words.size() != 2 && words.size() != 3) throw fail(usage);
            command.text = words[1];
            if (words.size() == 3) command.zone = words[2];
            break;
        case Syntax::Args::TokenAndNumbers:
            // The token alone, or the token and all of its numbers.
            if (words.size() != 2 && words.size() != syntax.count + 2) throw fail(usage);
            command.text = words[1];
            for (size_t i = 2; i < words.size(); ++i) {
                auto n = number(words[i]);
                if (!n || *n < 0 || *n > kLargestMissionFigure || std::floor(*n) != *n)
                    throw fail("'" + std::string(words[i]) + "' is not a whole number from 0 to " +
                               std::to_string(int(kLargestMissionFigure)) + "; " + usage);
                command.numbers.push_back(*n);
            }
            break;
        case Syntax::Args::Rest:
            if (rest.empty()) throw fail(usage);
            command.text = rest;
            break;
        // May stay empty; execute() then invokes without an argument.
        case Syntax::Args::OptionalRest: command.text = rest; break;
        }
        commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return commands;
}

std::vector<ScriptRunner::Command> ScriptRunner::load(const std::string& file) {
    std::error_code ec;
    // Asked first because opening a folder for reading can succeed on some systems. With the error
    // code the test does not throw, and a missing path falls through to the open check below.
    if (std::filesystem::is_directory(file, ec))
        throw HostError(HostError::kUsage, "longshot: the script " + file + " is a folder; name a script file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HostError(HostError::kUsage, "longshot: cannot read the script " + file);
    std::stringstream text;
    // An empty file sets the fail bit on text, but str() is still an empty string, which parses to
    // no commands.
    text << in.rdbuf();
    return parse(text.str(), file);
}

ScriptRunner::ScriptRunner(Player& player, bool touch, bool strict, std::string sourceName)
    : player_(player),
      pointer_(player, touch),
      strict_(strict),
      sourceName_(std::move(sourceName)),
      renderer_(std::make_unique<Renderer>()) {
    if (strict_) {
        // The hook only records; checkErrors() throws later, outside the call that failed. It
        // captures this, so the runner cannot be copied and the destructor takes the hook out
        // again. Only the first error is kept.
        player_.runtime().strictFailure = [this](const std::string& line) {
            if (!firstError_) firstError_ = line;
        };
    }
}

ScriptRunner::~ScriptRunner() {
    // Only a strict runner put a hook there, so any other leaves the slot as it is.
    if (strict_) player_.runtime().strictFailure = nullptr;
}

// firstError_ is not cleared, so once an error is recorded each later call throws too.
void ScriptRunner::checkErrors(const std::string& where) {
    if (firstError_) {
        throw HostError(HostError::kUncaughtError, "longshot: uncaught error (" + where + "): " + *firstError_);
    }
}

bool ScriptRunner::exitRequested() const {
    return player_.runtime().service<NativeApplication>().exitRequested();
}

int ScriptRunner::exitCode() const {
    return player_.runtime().service<NativeApplication>().exitCode();
}

std::string ScriptRunner::at(const Command& command) const {
    return sourceName_ + ":" + std::to_string(command.line);
}

// Plays one frame, through the host's callback after `show` and directly otherwise. The error
// check comes before the exit test, so an error in the frame that asks to exit is still raised.
bool ScriptRunner::frame() {
    // The virtual clock runs as fast as the machine allows: an answer on its
    // way (or its failure) is waited for on the wall clock first, so no
    // transfer's guard fires before it, whatever the machine's speed.
    if (HttpClient* http = HttpClient::existing(player_.runtime()))
        http->waitUntilOffTheWire(int(http->totalTimeoutMs()) + kTransferMarginMs);
    if (shown_ && shownFrame_) shownFrame_();
    else player_.advanceFrames(1);
    checkErrors(where_);
    return !exitRequested();
}

// The clock moves in whole frames, so the time is rounded up: 50 ms at 20 ms a frame stops after
// the third frame, at 60. With 0 no frame is played.
ScriptRunner::End ScriptRunner::play(double ms) {
    if (exitRequested()) return End::ExitRequested;
    const double target = player_.nowMs() + ms;
    while (player_.nowMs() < target)
        if (!frame()) return End::ExitRequested;
    return End::Finished;
}

ScriptRunner::End ScriptRunner::run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        // A tap or an invoke may have made the movie ask to exit while execute() still returned
        // Finished, so this is asked again before each command.
        if (exitRequested()) return End::ExitRequested;
        where_ = at(command);
        const End end = execute(command);
        // Catches errors from commands that play no frame, such as tap, activate or invoke.
        checkErrors(where_);
        if (end != End::Finished) return end;
    }
    // A later play() by the caller must not blame its errors on the last command. An empty script
    // keeps the text where_ started with.
    if (!commands.empty()) where_ = sourceName_ + ": after the script";
    return exitRequested() ? End::ExitRequested : End::Finished;
}

// Indexes n without a check: parse() has made sure of 1 number for wait, 2 for touch and 5 for
// drag.
ScriptRunner::End ScriptRunner::execute(const Command& command) {
    const std::vector<double>& n = command.numbers;
    switch (command.op) {
    case Op::Wait: return play(n[0]);
    case Op::Tap: {
        DisplayObject* target = player_.find(command.text);
        if (!target) throw HostError(HostError::kNoInstance, at(command) + ": no display object at " + command.text);
        player_.tap(*target);
        break;
    }
    // Press and release come with no frame between them.
    case Op::Touch:
        pointer_.press(n[0], n[1]);
        pointer_.release(n[0], n[1]);
        break;
    case Op::Drag: {
        pointer_.press(n[0], n[1]);
        // 50 ms gives ceil(2.5) = 3 steps. 0 ms would give none, so the minimum of 1 keeps a
        // single move to the end point.
        const int steps = std::max(1, int(std::ceil(n[4] / kFrameMs)));
        for (int i = 1; i <= steps; ++i) {
            // Each step plays its frame before its move; a drag of 0 ms plays none at all.
            if (n[4] > 0 && !frame()) return End::ExitRequested;
            // t ends at 1, so the last move reaches the release point: three steps from x 0 to 300
            // move to 100, 200 and 300.
            const double t = double(i) / steps;
            pointer_.move(n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
        }
        pointer_.release(n[2], n[3]);
        break;
    }
    case Op::Deactivate: player_.runtime().service<NativeApplication>().deactivate(); break;
    case Op::Activate: player_.runtime().service<NativeApplication>().activate(); break;
    case Op::Invoke: {
        std::vector<std::string> arguments;
        if (!command.text.empty()) arguments.push_back(command.text);
        player_.runtime().service<NativeApplication>().invoke(std::move(arguments));
        break;
    }
    case Op::Screenshot: screenshot(command); break;
    case Op::Tree:
        // The replace handler puts a substitute character where text is not valid UTF-8; the
        // default would throw.
        writeFile(command,
                  player_.tree().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        break;
    case Op::State: writeFile(command, StateWriter::toText(player_.root().stateSnapshot())); break;
    case Op::Quit: return End::Quit;
    // Changes nothing by itself: frame() reads it from the next frame on, and only when a callback
    // has been set.
    case Op::Show: shown_ = true; break;
    case Op::Mission:
    case Op::Aim: developerCommand(command); break;
    }
    return End::Finished;
}

// Runs mission or aim through MissionShortcuts, and turns its refusals into usage errors that name
// the script line.
void ScriptRunner::developerCommand(const Command& command) {
    const char* name = command.op == Op::Mission ? "mission" : "aim";
    if (!player_.runtime().environment().developerMode)
        throw HostError(HostError::kUsage, at(command) + ": " + name + " needs --dev");
    try {
        if (command.op == Op::Mission) {
            std::optional<MissionShortcuts::Conditions> conditions;
            // parse() lets through either no numbers or both. Both are whole and at most 10000, so
            // the casts to int lose nothing.
            if (command.numbers.size() == 2)
                conditions = MissionShortcuts::Conditions{int(command.numbers[0]), int(command.numbers[1])};
            MissionShortcuts::enterMission(player_, command.text, conditions);
            return;
        }
        // The hand works the same pointer_ as touch and drag, so a press left from either is known
        // to the other.
        MissionShortcuts::Hand hand;
        hand.press = [this](double x, double y) { pointer_.press(x, y); };
        hand.move = [this](double x, double y) { pointer_.move(x, y); };
        hand.release = [this](double x, double y) { pointer_.release(x, y); };
        // The result is dropped; run() asks for an exit request again after this command.
        hand.frame = [this] { frame(); };
        MissionShortcuts::aim(player_, hand, command.text, command.zone.empty() ? "head" : command.zone);
    } catch (const MissionShortcuts::Refused& refused) {
        throw HostError(HostError::kUsage, at(command) + ": " + refused.what());
    }
}

namespace {

// Why a file cannot be made at `path`, or empty.
std::string folderProblem(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no parent and means the current folder. The test does not throw; a
    // folder it cannot look up counts as missing.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return "";
    return "the folder " + folder.string() + " does not exist";
}

}  // namespace

// Looks at the folder first, so the message can name the missing folder rather than just say that
// writing failed.
void ScriptRunner::writeFile(const Command& command, const std::string& text) const {
    const std::string problem = folderProblem(command.text);
    const std::string prefix = at(command) + ": cannot write " + command.text;
    if (!problem.empty()) throw HostError(HostError::kUsage, prefix + ": " + problem);
    std::ofstream out(command.text, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Closing flushes what is still buffered, so a full disk shows up in the test below instead of
    // being lost in the destructor.
    if (out) out.close();
    if (!out) throw HostError(HostError::kUsage, prefix);
}

void ScriptRunner::screenshot(const Command& command) {
    const std::string problem = folderProblem(command.text);
    const std::string prefix = at(command) + ": cannot write the screenshot " + command.text;
    if (!problem.empty()) throw HostError(HostError::kUsage, prefix + ": " + problem);
    // Draws the stage as it stands now, so no frame needs to have been shown before.
    renderer_->render(player_.stage());
    if (!renderer_->writePng(command.text)) throw HostError(HostError::kUsage, prefix);
}

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Pointer.h"

namespace platform {

class Player;
class Renderer;

// The headless runner's automation script: one command per line, blank
// lines and lines starting with '#' skipped.
//
//   wait MS                    play MS of virtual time (whole 20 ms frames);
//                              MS, here and in drag, a whole number up to one day
//   tap PATH                   press and release on the object at PATH
//   touch X Y                  press and release at stage coordinates
//   drag X1 Y1 X2 Y2 MS        press at 1, move each frame over MS, release at 2
//   deactivate | activate      the application loses or gets the focus
//   invoke [LINK]              a launch, through LINK when given
//   screenshot FILE            the current frame as PNG
//   tree FILE                  the display tree as JSON
//   state FILE                 the root's state snapshot as JSON
//   quit                       stop here
//   show                       the window: the rest of the script plays in
//                              it in real time, each frame drawn and shown
//                              (the headless runner: no effect)
//
// With --dev only:
//   mission LABEL [DISTANCE WIND]
//                              from the start-up or the hub into that mission,
//                              at the catalogue's distance and wind unless given
//   aim NAME [ZONE]            pan until a shot lands on the actor's zone
//                              (head, the default; body; accident)
//
// FILE and LINK are the rest of the line. Faults are HostErrors naming the
// script and line: exit 2 for a bad line or an unwritable file, 3 for a path
// that names no object, 4 for an uncaught error in strict mode.
class ScriptRunner {
public:
    struct Command {
        enum class Op {
            Wait, Tap, Touch, Drag, Deactivate, Activate, Invoke, Screenshot, Tree, State, Quit, Show, Mission, Aim
        };
        Op op = Op::Quit;
        int line = 0;
        std::string text;             // path, file, link, mission label or actor name
        std::string zone;             // aim: the zone, empty for the default
        std::vector<double> numbers;  // wait: ms; touch: x y; drag: x1 y1 x2 y2 ms; mission: distance wind
    };

    // The whole script, or a HostError (exit 2) for its first bad line.
    static std::vector<Command> parse(std::string_view text, const std::string& sourceName);
    static std::vector<Command> load(const std::string& file);

    // Installs the strict-mode error hook on the player's runtime. Make it
    // before the movie starts: text measures with the renderer's fonts.
    ScriptRunner(Player& player, bool touch, bool strict, std::string sourceName);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // How a frame plays once the script has reached `show` (the window's:
    // one frame played, drawn and shown at its time). Unset, `show` changes nothing.
    void setShownFrame(std::function<void()> playFrame) { shownFrame_ = std::move(playFrame); }

    enum class End { Finished, Quit, ExitRequested };
    End run(const std::vector<Command>& commands);
    // Plays `ms` of virtual time frame by frame; stops early when the movie asks to exit.
    End play(double ms);
    // Raises the first uncaught error of a strict run as a HostError (exit 4).
    void checkErrors(const std::string& where);
    // The movie asked to exit (NativeApplication.exit).
    bool exitRequested() const;
    int exitCode() const;

private:
    End execute(const Command& command);
    bool frame();  // false once the movie asked to exit
    std::string at(const Command& command) const;
    void writeFile(const Command& command, const std::string& text) const;
    void screenshot(const Command& command);
    // The --dev commands (mission, aim).
    void developerCommand(const Command& command);

    Player& player_;
    Pointer pointer_;
    bool strict_;
    std::string sourceName_;
    std::string where_ = "while running";
    std::optional<std::string> firstError_;
    std::function<void()> shownFrame_;
    bool shown_ = false;  // `show` has run
    std::unique_ptr<Renderer> renderer_;  // made first, so text measures as in the window
};

}  // namespace platform

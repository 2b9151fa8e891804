#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

// A stand-in for the desktop's page opener: a shell script named xdg-open,
// first on PATH while this lives (nothing leaves the machine). Each run
// notes its pid and its arguments; a held opener then waits until it is
// released; last it runs `ending` ("exit 0", "exit 3", "kill -9 $$", ...).
// Its end releases every held run, so none outlives the test. An empty
// `ending` stands for a desktop without any opener: PATH then holds only an
// empty folder.
class ScriptOpener {
public:
    static constexpr int kWaitMs = 20000;

    explicit ScriptOpener(const std::string& ending, bool held = false);
    ~ScriptOpener();
    ScriptOpener(const ScriptOpener&) = delete;
    ScriptOpener& operator=(const ScriptOpener&) = delete;

    // Lets held runs go on to their ending.
    void release();
    // The pids of the runs started so far, in order.
    std::vector<pid_t> pids() const;
    // The pid of run `run` (from 0), waiting up to kWaitMs for it to note
    // itself; 0 when it did not.
    pid_t pidOfRun(std::size_t run = 0) const;
    // What each run got: its argument count and first argument ("1|https://...").
    std::vector<std::string> arguments() const;

    // Waits, up to kWaitMs of wall time, until the process has ended (a
    // zombie counts), without reaping it. False when it is still running.
    static bool waitUntilEnded(pid_t pid);
    // Waits, up to kWaitMs, until the process is gone altogether: someone
    // reaped it.
    static bool waitUntilReaped(pid_t pid);
    // True when the process was reaped already (by the game). Reaps an ended
    // one itself, so call it once the game had its chance.
    static bool reapedAlready(pid_t pid);

private:
    TempDir dir_;
    std::string oldPath_;
    bool hadPath_ = false;
};

}  // namespace testing_support

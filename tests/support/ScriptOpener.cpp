/*
 * Puts a shell script named xdg-open in a folder at the front of PATH, so that a program looking
 * for that command runs the script. Each run appends its pid and arguments to files there, which
 * the accessors read back. A held run loops until release() creates the file `go`. PATH belongs to
 * the whole process, so objects that overlap must be destroyed in reverse order.
 */
#include "support/ScriptOpener.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {

namespace {

// Polls `done` until it holds or the bounded wait is over.
template <class Done>
bool pollUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ScriptOpener::kWaitMs);
    // The condition is tested before the clock, so it is tried at least once.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

ScriptOpener::ScriptOpener(const std::string& ending, bool held) {
    const std::string folder = dir_.str();
    if (!ending.empty()) {
        std::ofstream script(dir_.path() / "xdg-open");
        script << "#!/bin/sh\n"
               << "echo $$ >> '" << folder << "/pids'\n"
               << "printf '%s|%s\\n' \"$#\" \"$1\" >> '" << folder << "/arguments'\n";
        if (held) script << "while [ ! -e '" << folder << "/go' ]; do sleep 0.01; done\n";
        script << ending << "\n";
        // The script must be written out and closed before anyone runs it: Linux refuses to
        // execute a file still open for writing.
        script.close();
        ::chmod((dir_.path() / "xdg-open").c_str(), 0755);
    }
    if (const char* path = std::getenv("PATH")) {
        hadPath_ = true;
        oldPath_ = path;
    }
    // With an empty ending no script is written and PATH is the bare folder, so no xdg-open can be
    // found through it.
    const std::string path = ending.empty() || !hadPath_ ? folder : folder + ":" + oldPath_;
    ::setenv("PATH", path.c_str(), 1);
}

ScriptOpener::~ScriptOpener() {
    if (hadPath_) ::setenv("PATH", oldPath_.c_str(), 1);
    else ::unsetenv("PATH");
    release();
    // A held run may still be looking for its release: it must see it before the folder goes.
    for (const pid_t pid : pids()) waitUntilEnded(pid);
}

void ScriptOpener::release() {
    std::ofstream(dir_.path() / "go") << "go\n";
}

std::vector<pid_t> ScriptOpener::pids() const {
    std::vector<pid_t> out;
    for (const std::string& line : linesOf(dir_.path() / "pids")) out.push_back(pid_t(std::atoi(line.c_str())));
    return out;
}

pid_t ScriptOpener::pidOfRun(std::size_t run) const {
    std::vector<pid_t> started;
    pollUntil([&] {
        started = pids();
        return started.size() > run;
    });
    // Runs count from 0; a result of 0 means that the run did not start in time.
    return started.size() > run ? started[run] : 0;
}

std::vector<std::string> ScriptOpener::arguments() const {
    return linesOf(dir_.path() / "arguments");
}

bool ScriptOpener::waitUntilEnded(pid_t pid) {
    return pollUntil([pid] {
        siginfo_t info{};
        // WNOWAIT: the game is still the one to reap it.
        if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0) return true;  // reaped already
        // While the child still runs, waitid() succeeds but leaves si_pid at 0.
        return info.si_pid == pid;
    });
}

bool ScriptOpener::waitUntilReaped(pid_t pid) {
    // Signal 0 only probes. An ended but unreaped child still has its pid, so ESRCH comes only
    // after the reaping.
    return pollUntil([pid] { return ::kill(pid, 0) < 0 && errno == ESRCH; });
}

bool ScriptOpener::reapedAlready(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) < 0 && errno == ECHILD;
}

}  // namespace testing_support

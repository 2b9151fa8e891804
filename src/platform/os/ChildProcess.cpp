#include "platform/os/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

std::string ChildProcess::End::describe() const {
    switch (kind) {
    case Kind::Exited: return "exit status " + std::to_string(code);
    case Kind::Signalled: return "ended by signal " + std::to_string(code);
    case Kind::Lost: break;
    }
    return "status lost";
}

std::unique_ptr<ChildProcess> ChildProcess::start(const std::string& program,
                                                  const std::vector<std::string>& arguments, std::string& why) {
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Whatever it prints goes nowhere: it can neither fill the game's
    // output nor stall on a pipe nobody reads.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A browser it starts may outlive the game: it must not hold the game's
    // files (the data folder's lock above all) open after the game ended.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        why = std::strerror(failed);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::~ChildProcess() {
    if (end_) return;
    // Still running: whoever waits for it is a thread of its own, which
    // ends with it (or with the game's process, whose end hands the child
    // to the system's reaper).
    std::thread([pid = pid_] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

std::optional<ChildProcess::End> ChildProcess::poll() {
    if (end_) return end_;
    int status = 0;
    pid_t done = 0;
    do {
        done = waitpid(pid_, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return std::nullopt;
    if (done < 0) end_ = End{End::Kind::Lost, 0};
    else if (WIFEXITED(status)) end_ = End{End::Kind::Exited, WEXITSTATUS(status)};
    else if (WIFSIGNALED(status)) end_ = End{End::Kind::Signalled, WTERMSIG(status)};
    else return std::nullopt;  // stopped or continued: still there
    return end_;
}

}  // namespace platform

#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A program started beside the game and followed without ever waiting for
// it. It reads from and writes to the null device and inherits no other open
// file of the game (no save, no lock). poll() reaps it once it has ended; one
// still running when its ChildProcess is destroyed is reaped on the side
// when it ends, so none is left behind as a zombie.
class ChildProcess {
public:
    // How the program ended.
    struct End {
        enum class Kind {
            Exited,    // `code` is its exit status
            Signalled, // `code` is the signal that ended it
            Lost,      // its status could not be read (someone else reaped it)
        };
        Kind kind = Kind::Exited;
        int code = 0;

        bool succeeded() const { return kind == Kind::Exited && code == 0; }
        // "exit status 3", "ended by signal 9", "status lost".
        std::string describe() const;
    };

    // Starts `program` (looked up on PATH) with `arguments`, each passed as
    // one argument, never through a shell. Null, with the reason in `why`,
    // when it cannot be started.
    static std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                               std::string& why);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Returns at once: how the program ended once it has (it is reaped
    // then, and later calls give the same end), nothing while it runs.
    std::optional<End> poll();
    pid_t pid() const { return pid_; }

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}

    pid_t pid_;
    std::optional<End> end_;
};

}  // namespace platform

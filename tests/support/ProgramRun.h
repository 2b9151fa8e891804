#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A program started as a user starts it, in a folder of the test's own; its
// stdout and stderr go to stdout.txt and stderr.txt there (one run at a time
// per folder). A run still going when the object goes is killed.
class ProgramRun {
public:
    struct Exit {
        int code = -1;  // -1 when it did not exit by itself
        std::string err;
    };

    ProgramRun(const std::string& program, const std::vector<std::string>& arguments, const std::filesystem::path& dir);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The program with these arguments, to its end.
    static Exit run(const std::string& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& dir);

    // Waits for the end of the run.
    Exit wait();
    // Ends the run at once, as a crash or `kill -9` does.
    void kill();
    // Waits until the program has written the named pipe `fifo` (a script
    // line such as `tree FIFO` blocks there until it is read) and reads it
    // to its end, without waiting on wall time; false when the program
    // ended without writing it.
    bool readPipe(const std::filesystem::path& fifo);

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int pidfd_ = -1;
    Exit exit_;
};

}  // namespace testing_support

#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A reason for a host to stop, with the process exit code it stops with.
// The message is printed as it is, so it names the file and line itself.
class HostError : public std::runtime_error {
public:
    // Exit codes of the hosts.
    static constexpr int kFailed = 1;         // the movie could not be loaded or run
    static constexpr int kUsage = 2;          // bad option, config, script line or output file
    static constexpr int kNoInstance = 3;     // a script path names no display object
    static constexpr int kUncaughtError = 4;  // --strict: the movie raised an uncaught error
    static constexpr int kFolderInUse = 5;    // another running game holds the data folder

    HostError(int exitCode, const std::string& message);
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

}  // namespace platform

#include "platform/storage/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

DataFolderLock DataFolderLock::take(const std::filesystem::path& folder) {
    DataFolderLock lock;
    lock.state_ = State::Failed;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        lock.problem_ = "cannot make the folder: " + error.message();
        return lock;
    }
    // Opened for reading only, so that a lock file another user left behind
    // still serves; never waits on a named pipe and never follows a link.
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        lock.problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            lock.state_ = State::InUse;
            return lock;
        }
        lock.problem_ = "cannot lock " + file.string() + ": " + std::strerror(reason);
        return lock;
    }
    lock.fd_ = fd;
    lock.state_ = State::Held;
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::NotTaken)),
      problem_(std::move(other.problem_)) {}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor of the lock file drops the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform

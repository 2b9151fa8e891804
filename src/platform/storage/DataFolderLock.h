#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Holds a data folder for one running game, so that a second game never
// loads and saves over the first one's files: an advisory lock on
// "<folder>/longshot.lock" taken before any file of the folder is read, kept
// while the object lives. The system drops it when the process ends, however
// it ends, so a game that was killed leaves no stale lock behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "longshot.lock";
    enum class State { NotTaken, Held, InUse, Failed };

    // Takes the lock without waiting; makes the folder when it is missing.
    static DataFolderLock take(const std::filesystem::path& folder);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

    State state() const { return state_; }
    // Why the lock could not be taken (state Failed).
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::NotTaken;
    std::string problem_;
};

}  // namespace platform

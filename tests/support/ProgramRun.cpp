/*
 * Starts a program with posix_spawn, its output sent to files, and follows it by pid and by pidfd.
 * The pid serves wait() and kill(); the pidfd lets readPipe() sleep on the pipe and on the
 * program's end in one poll. A pid_ of -1 means that nothing is left to reap.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/ReadFile.h"

extern char** environ;

namespace testing_support {

ProgramRun::ProgramRun(const std::string& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& dir)
    : dir_(dir) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change or go before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::string out = (dir / "stdout.txt").string(), err = (dir / "stderr.txt").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added: with a relative dir, changing folder first would make
    // the two opens look for dir inside itself.
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // pid_ stays -1 here, so wait() returns at once with code -1 and kill() does nothing.
    if (spawned != 0) return;
    pid_ = pid;
    pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));  // readable once the program has ended
}

ProgramRun::~ProgramRun() {
    kill();
    if (pidfd_ >= 0) ::close(pidfd_);
}

ProgramRun::Exit ProgramRun::run(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& dir) {
    return ProgramRun(program, arguments, dir).wait();
}

ProgramRun::Exit ProgramRun::wait() {
    if (pid_ < 0) return exit_;
    int status = 0;
    pid_t done;
    do done = ::waitpid(pid_, &status, 0);
    while (done < 0 && errno == EINTR);
    if (done == pid_ && WIFEXITED(status)) exit_.code = WEXITSTATUS(status);
    // Once reaped, the pid may be given to another process; clearing it keeps kill() from
    // signalling that one, and later waits return the stored exit.
    pid_ = -1;
    exit_.err = readFile(dir_ / "stderr.txt");
    return exit_;
}

void ProgramRun::kill() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    wait();
}

bool ProgramRun::readPipe(const std::filesystem::path& fifo) {
    // Without O_NONBLOCK the open itself would block until a writer came, even if the program had
    // already ended.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || pidfd_ < 0) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    bool written = false;
    for (;;) {
        // The pipe shows an event only once a writer has opened it.
        pollfd watched[2] = {{fd, POLLIN, 0}, {pidfd_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // The pipe is looked at before the pidfd, so that what a program wrote just before its end
        // still counts.
        if (watched[0].revents != 0) {
            char buffer[65536];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0) written = true;
            if (n == 0) {
                written = true;  // the writer has closed it
                break;
            }
            continue;
        }
        if (watched[1].revents != 0) break;  // the program ended
    }
    ::close(fd);
    return written;
}

}  // namespace testing_support

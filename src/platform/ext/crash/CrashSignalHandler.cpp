/*
 * Records a fatal signal in a small marker file, then lets the process die of that signal.
 * install() stores the path in a static buffer and hooks the signals; the handler builds the text
 * on its stack, writes it and restores the default action. crash() reaches the same end on
 * purpose, without needing install(). Code run from the handler must keep to static or stack
 * memory and plain system calls, because allocating or locking in the middle of a crash can hang.
 */
#include "platform/ext/crash/CrashSignalHandler.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/player/Log.h"

namespace platform {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kPathCapacity = 4096;

char gMarkerPath[kPathCapacity];
// Zero while the path is absent or being replaced; writeMarker() then does nothing.
volatile sig_atomic_t gHasPath = 0;
volatile sig_atomic_t gInstalled = 0;
// Room to run the handler when the crash was a stack overflow.
alignas(16) char gAltStack[64 * 1024];

// Appends `text` to buf[0..cap); returns the new length.
std::size_t appendText(char* buf, std::size_t at, std::size_t cap, const char* text) {
    while (*text && at < cap) buf[at++] = *text++;
    return at;
}

// Digits are found lowest first and copied in reverse: 139 is stored as 9, 3, 1. The do-while
// gives 0 its one digit, and 24 slots cover the 20 digits of the largest 64-bit number.
std::size_t appendNumber(char* buf, std::size_t at, std::size_t cap, std::uint64_t n) {
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count > 0 && at < cap) buf[at++] = digits[--count];
    return at;
}

void writeMarker(int signal) {
    if (!gHasPath) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // 5 s and 250000000 ns give 5250.
    const std::uint64_t ms = std::uint64_t(now.tv_sec) * 1000 + std::uint64_t(now.tv_nsec) / 1000000;

    // Even with two 20-digit numbers the text takes 72 bytes, so it fits.
    char text[128];
    std::size_t n = 0;
    n = appendText(text, n, sizeof text, "signal: ");
    n = appendText(text, n, sizeof text, CrashSignalHandler::signalName(signal));
    n = appendText(text, n, sizeof text, "\nnumber: ");
    n = appendNumber(text, n, sizeof text, std::uint64_t(signal));
    n = appendText(text, n, sizeof text, "\ntime: ");
    n = appendNumber(text, n, sizeof text, ms);
    n = appendText(text, n, sizeof text, "\n");

    // Neither waits on a named pipe at the marker's name nor writes through a link.
    const int fd = ::open(gMarkerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < n) {
        const ssize_t written = ::write(fd, text + done, n - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += std::size_t(written);
    }
    ::fsync(fd);
    ::close(fd);
}

// The default action must be back before the raise, or the signal would lead into onFatalSignal()
// again.
void dieOf(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void onFatalSignal(int signal) {
    const int savedErrno = errno;
    writeMarker(signal);
    // Still blocked while the handler runs: the signal is delivered, with
    // the default action, as soon as the handler returns.
    dieOf(signal);
    errno = savedErrno;
}

bool setPath(const std::string& markerPath) {
    // Cleared first, so a signal arriving during the copy does not use a half-written path.
    gHasPath = 0;
    // The terminating zero needs a byte too: 4095 characters is the longest path accepted.
    if (markerPath.size() >= kPathCapacity) {
        Log::error("crash: the crash marker path is too long; crashes will not be recorded");
        return false;
    }
    std::memcpy(gMarkerPath, markerPath.c_str(), markerPath.size() + 1);
    gHasPath = markerPath.empty() ? 0 : 1;
    return true;
}

}  // namespace

void CrashSignalHandler::install(const std::string& markerPath) {
    // The hooks go in even if the path is empty or refused; a crash then leaves no marker but
    // still ends the process.
    setPath(markerPath);

    // The alternate stack belongs to the calling thread, and SA_ONSTACK below makes the handler
    // run on it.
    stack_t alternate{};
    alternate.ss_sp = gAltStack;
    alternate.ss_size = sizeof gAltStack;
    ::sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
    gInstalled = 1;
}

bool CrashSignalHandler::installed() {
    return gInstalled != 0;
}

void CrashSignalHandler::crash(const std::string& markerPath) {
    setPath(markerPath);
    // Written directly, because dieOf() removes the handler before raising and onFatalSignal()
    // would not run.
    writeMarker(SIGABRT);
    // A blocked SIGABRT would only stay pending, so this thread unblocks it before raising.
    sigset_t abortOnly;
    sigemptyset(&abortOnly);
    sigaddset(&abortOnly, SIGABRT);
    ::sigprocmask(SIG_UNBLOCK, &abortOnly, nullptr);
    dieOf(SIGABRT);
    ::_exit(128 + SIGABRT);
}

const char* CrashSignalHandler::signalName(int signal) {
    // String literals need no allocation, so the handler can call this during a crash.
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        default: return "signal";
    }
}

}  // namespace platform

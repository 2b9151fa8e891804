#include "platform/net/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

extern char** environ;

namespace platform {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

Browser::Browser(Runtime&) {}

bool Browser::allowed(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = lower(url.substr(0, colon));
    for (const char* open : {"http", "https", "mailto", "itms-apps", "itms-appss", "market"})
        if (scheme == open) return colon + 1 < url.size();
    return false;
}

bool Browser::open(const std::string& url) {
    if (!allowed(url)) {
        Log::warning("navigateToURL: refused to open \"" + url + "\"");
        return false;
    }
    const bool handedOver = opener_ ? opener_(url) : openWithSystem(url);
    if (!handedOver) Log::warning("navigateToURL: \"" + url + "\" did not reach a browser");
    return handedOver;
}

void Browser::setOpener(Opener opener) {
    opener_ = std::move(opener);
}

bool Browser::openWithSystem(const std::string& url, const std::string& program, int waitMs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string name = program;
    std::string argument = url;
    char* argv[] = {name.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        Log::warning("navigateToURL: cannot start " + program + ": " + std::strerror(failed));
        return false;
    }
    // The opener answers quickly when it hands the page to a running
    // browser or finds none; one that is still busy at the deadline has
    // started a browser that shows the page.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Log::warning("navigateToURL: " + program + " failed (" +
                         (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                            : std::string("ended by a signal")) +
                         ")");
            return false;
        }
        if (done < 0 && errno != EINTR) {
            Log::warning(std::string("navigateToURL: lost track of ") + program + ": " + std::strerror(errno));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Reaped on the side so it never lingers as a zombie; it may run as long as the browser does.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool navigateToURL(const URLRequest& request, const std::string& window) {
    (void)window;
    return Runtime::current().service<Browser>().open(request.url);
}

}  // namespace platform

#include "platform/net/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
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
    if (opener_) opener_(url);
    else openWithSystem(url);
    return true;
}

void Browser::setOpener(Opener opener) {
    opener_ = std::move(opener);
}

void Browser::openWithSystem(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        Log::warning(std::string("navigateToURL: cannot start xdg-open: ") + std::strerror(failed));
        return;
    }
    // Reaped on the side so it never lingers as a zombie; xdg-open may run as long as the browser does.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void navigateToURL(const URLRequest& request, const std::string& window) {
    (void)window;
    Runtime::current().service<Browser>().open(request.url);
}

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/URLRequest.h"

namespace platform {

class Runtime;

// Opens addresses outside the game, in the system browser or store app.
// Only http, https, mailto and the app-store schemes (itms-apps, itms-appss,
// market) are opened; anything else is refused with a log line. Per movie
// (Runtime::service<Browser>()); tests put a recorder in place of the opener.
class Browser {
public:
    using Opener = std::function<void(const std::string& url)>;

    explicit Browser(Runtime& runtime);

    // False (and a log line) when the address is refused.
    bool open(const std::string& url);
    // Replaces how addresses are opened; an empty opener restores xdg-open.
    void setOpener(Opener opener);

    static bool allowed(std::string_view url);
    // Starts xdg-open with the address as its one argument and does not wait.
    static void openWithSystem(const std::string& url);

private:
    Opener opener_;
};

// Opens the request's address in the browser. The window name is ignored.
void navigateToURL(const URLRequest& request, const std::string& window = "");

}  // namespace platform

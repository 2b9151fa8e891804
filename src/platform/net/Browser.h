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
// (Runtime::service<Browser>()); tests put a double in place of the opener.
class Browser {
public:
    // Hands the address over; true only when it reached a browser.
    using Opener = std::function<bool(const std::string& url)>;

    // How long the system opener may take to answer before it counts as
    // showing the page (a browser it started itself can keep it running).
    static constexpr int kHandOverWaitMs = 1500;

    explicit Browser(Runtime& runtime);

    // True when the page was handed over. False, with a log line, when the
    // address is refused, the opener could not be started or it reported a
    // failure: nothing opened, and the caller must not act as if it had.
    bool open(const std::string& url);
    // Replaces how addresses are opened; an empty opener restores xdg-open.
    void setOpener(Opener opener);

    static bool allowed(std::string_view url);
    // Starts `program` (looked up on PATH) with the address as its one
    // argument and waits up to `waitMs` for it: true when it exited with
    // status 0 or still runs then; false when it could not be started,
    // exited with another status or was killed.
    static bool openWithSystem(const std::string& url, const std::string& program = "xdg-open",
                               int waitMs = kHandOverWaitMs);

private:
    Opener opener_;
};

// Opens the request's address in the browser; whether it was handed over
// (see Browser::open). The window name is ignored.
bool navigateToURL(const URLRequest& request, const std::string& window = "");

}  // namespace platform

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/URLRequest.h"

namespace platform {

class Runtime;

// Opens addresses outside the game, in the system browser or store app.
// Only http, https, mailto and the app-store schemes (itms-apps, itms-appss,
// market) are opened; anything else is refused with a log line. Per movie
// (Runtime::service<Browser>()).
//
// Nothing waits: the system opener (xdg-open) is started and followed from
// the frame loop, which looks once per frame whether it has ended. A page
// counts as handed over when the opener exits with status 0; it failed when
// the opener cannot be started, exits with another status or is killed.
// An opener that keeps running (a browser it started in the foreground can
// keep it running) is followed for as long as it runs. The answer about a
// page always comes in a later frame's idle step, never inside open().
class Browser : public std::enable_shared_from_this<Browser> {
public:
    // Whether the page reached a browser.
    using Answer = std::function<void(bool handedOver)>;
    // A stand-in for the system opener (tests): takes the address and says
    // at once whether a browser took it.
    using Opener = std::function<bool(const std::string& url)>;

    explicit Browser(Runtime& runtime);
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // Hands the address over and returns at once; `answer` (if any) runs
    // from a later frame. A refused address, an opener that could not start
    // or one that failed is named in a log line and answered false.
    void open(const std::string& url, Answer answer = {});
    // Replaces the system opener; an empty opener restores it.
    void setOpener(Opener opener);
    // The system opener, looked up on PATH.
    static constexpr const char* kProgram = "xdg-open";
    // System openers started and not yet ended.
    std::size_t running() const { return running_.size(); }

    static bool allowed(std::string_view url);

private:
    struct Running;

    void answerLater(Answer answer, bool handedOver);
    void schedulePoll();
    void poll();

    Runtime& runtime_;
    Opener opener_;
    std::vector<std::unique_ptr<Running>> running_;
    bool pollScheduled_ = false;
};

// Hands the request's address to the browser (see Browser::open), with
// `answer` to learn whether it reached one. The window name is ignored.
void navigateToURL(const URLRequest& request, const std::string& window = "", Browser::Answer answer = {});

}  // namespace platform

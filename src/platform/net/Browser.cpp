/*
 * Checks an address, hands it to an opener and reports whether that worked. open refuses what
 * allowed rejects, then uses the opener given to setOpener or starts kProgram as a child process
 * and lists it in running_. poll, posted to the runtime while processes are listed, collects the
 * ended ones and runs their answers; the other outcomes go through answerLater. The posted poll
 * holds only a weak pointer, so it does nothing once the Browser is gone.
 */
#include "platform/net/Browser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/os/ChildProcess.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

void reportNotHandedOver(const std::string& url, const std::string& why) {
    Log::warning("navigateToURL: \"" + url + "\" did not reach a browser (" + why + ")");
}

}  // namespace

// A system opener on its way, and who waits for its answer.
struct Browser::Running {
    std::unique_ptr<ChildProcess> process;
    std::string url;
    Answer answer;
    int64_t startFrame = 0;
};

Browser::Browser(Runtime& runtime) : runtime_(runtime) {}

// Openers still running are reaped on the side once they end (ChildProcess);
// nobody is left to hear their answers.
Browser::~Browser() = default;

// Control characters are refused first; then the scheme is compared in lower case and something
// must follow the colon. "mailto:" has its colon at 6 and size 7, so 7 < 7 fails, while one more
// character passes.
bool Browser::allowed(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = lower(url.substr(0, colon));
    for (const char* open : {"http", "https", "mailto", "itms-apps", "itms-appss", "market"})
        if (scheme == open) return colon + 1 < url.size();
    return false;
}

void Browser::open(const std::string& url, Answer answer) {
    if (!allowed(url)) {
        Log::warning("navigateToURL: refused to open \"" + url + "\"");
        answerLater(std::move(answer), false);
        return;
    }
    if (opener_) {
        const bool handedOver = opener_(url);
        if (!handedOver) reportNotHandedOver(url, "the opener refused it");
        answerLater(std::move(answer), handedOver);
        return;
    }
    std::string why;
    std::unique_ptr<ChildProcess> process = ChildProcess::start(kProgram, {url}, why);
    if (!process) {
        reportNotHandedOver(url, std::string("cannot start ") + kProgram + ": " + why);
        answerLater(std::move(answer), false);
        return;
    }
    running_.push_back(std::make_unique<Running>(
        Running{std::move(process), url, std::move(answer), runtime_.clock().frameIndex()}));
    schedulePoll();
}

void Browser::setOpener(Opener opener) {
    opener_ = std::move(opener);
}

// Posted, so the caller's answer does not run inside open; an empty answer posts nothing.
void Browser::answerLater(Answer answer, bool handedOver) {
    if (answer) runtime_.post(Callback([answer = std::move(answer), handedOver] { answer(handedOver); }));
}

// One pending poll serves every listed opener, however many are started.
void Browser::schedulePoll() {
    if (pollScheduled_) return;
    pollScheduled_ = true;
    runtime_.post(Callback([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->poll();
    }));
}

void Browser::poll() {
    pollScheduled_ = false;
    // Answers may open further pages, so the ended openers are taken out
    // of the list before any answer runs.
    const int64_t frame = runtime_.clock().frameIndex();
    std::vector<std::pair<std::unique_ptr<Running>, bool>> ended;
    for (auto it = running_.begin(); it != running_.end();) {
        Running& r = **it;
        // An opener started in frame 10 is first asked in frame 11, even if a poll runs again
        // within frame 10.
        const std::optional<ChildProcess::End> end = r.startFrame < frame ? r.process->poll() : std::nullopt;
        if (!end) {
            ++it;
            continue;
        }
        if (!end->succeeded()) reportNotHandedOver(r.url, std::string(kProgram) + " failed: " + end->describe());
        ended.emplace_back(std::move(*it), end->succeeded());
        it = running_.erase(it);
    }
    // Scheduled before the answers run, so a page opened by one of them finds pollScheduled_ set
    // and adds no second poll.
    if (!running_.empty()) schedulePoll();
    for (auto& [r, handedOver] : ended) {
        if (!r->answer) continue;
        // An exception from one answer is reported here, so the remaining answers still run.
        try {
            r->answer(handedOver);
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, "the answer of an opened page");
        }
    }
}

void navigateToURL(const URLRequest& request, const std::string& window, Browser::Answer answer) {
    (void)window;
    Runtime::current().service<Browser>().open(request.url, std::move(answer));
}

}  // namespace platform

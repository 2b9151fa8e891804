/*
 * Runs GET transfers on one libcurl multi handle, driven by callbacks posted to the runtime. get
 * registers a Transfer and schedules poll; collect moves the data and passes each ended transfer
 * to finish, which fills its Result and queues its id in finished_. poll then runs the
 * completions, in a later frame than the get, and is posted again while transfers remain. A
 * Transfer whose easy handle is null is off the wire but may still await its completion.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/net/CurlCalls.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

// Must stay at one address while on the wire, as libcurl holds pointers to it, its result and
// errorText; the map therefore stores it by unique_ptr.
struct HttpClient::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    int64_t startFrame = 0;
    Completion done;
    Result result;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// A time-out of 0 would mean none at all in libcurl; an hour is the longest taken.
constexpr int kLongestTimeoutMs = 60 * 60 * 1000;

// Counts the bytes as they come, so a body without an announced length is bounded too; exactly
// kMaxBodyBytes still fits. tooLarge lets finish name the reason for the abort.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& result = *static_cast<HttpClient::Result*>(user);
    const size_t n = size * count;
    if (result.body.size() + n > HttpClient::kMaxBodyBytes) {
        result.tooLarge = true;
        return 0;  // aborts the transfer
    }
    result.body.append(data, n);
    return n;
}

std::string noProxyList() {
    // Loopback never goes through a proxy; the user's exceptions still apply.
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* extra = std::getenv(name); extra && *extra) {
            list += ',';
            list += extra;
            break;
        }
    }
    return list;
}

// The clients by movie; a movie has one at most.
std::map<const Runtime*, HttpClient*>& clients() {
    static std::map<const Runtime*, HttpClient*> made;
    return made;
}

}  // namespace

HttpClient* HttpClient::existing(const Runtime& runtime) {
    auto it = clients().find(&runtime);
    return it == clients().end() ? nullptr : it->second;
}

HttpClient::HttpClient(Runtime& runtime)
    : runtime_(runtime),
      connectTimeoutMs_(runtime.settings().getInt("net.connectTimeoutMs", 10000, 1, kLongestTimeoutMs)),
      totalTimeoutMs_(runtime.settings().getInt("net.totalTimeoutMs", 20000, 1, kLongestTimeoutMs)),
      noProxy_(noProxyList()) {
    clients()[&runtime_] = this;
}

bool HttpClient::started() {
    // A failed start is remembered, so it is logged once and not tried again.
    if (multi_ || startFailed_) return multi_ != nullptr;
    std::string why;
    curl_ = CurlCalls::load(why);
    multi_ = curl_ ? curl_->multi_init() : nullptr;
    if (!multi_) {
        startFailed_ = true;
        Log::error("HttpClient: cannot start libcurl (" + (curl_ ? std::string("no multi handle") : why) +
                   "); every load will fail");
    }
    return multi_ != nullptr;
}

// Remaining transfers are dropped without running their completions; the easy handles must leave
// the multi handle before it is cleaned up.
HttpClient::~HttpClient() {
    clients().erase(&runtime_);
    for (auto& [id, transfer] : transfers_) release(*transfer);
    transfers_.clear();
    if (multi_) curl_->multi_cleanup(multi_);
}

// Does nothing when easy is already null, so cancel and the destructor can call it on a transfer
// that finish has released.
void HttpClient::release(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_->multi_remove_handle(multi_, transfer.easy);
    curl_->easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

// A load begun on https may be redirected to https only; other schemes get http and https, so no
// redirect leads to a file: address.
const char* HttpClient::redirectProtocols(const std::string& url) {
    const auto lower = [](unsigned char c) { return char(std::tolower(c)); };
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), lower);
    return scheme == "https" ? "https" : "http,https";
}

uint64_t HttpClient::get(const std::string& url, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = ++nextId_;
    t.startFrame = runtime_.clock().frameIndex();
    t.done = std::move(done);
    t.result.effectiveUrl = url;
    // Stored before libcurl is asked, so a transfer that cannot start still reports its failure to
    // done through poll.
    transfers_.emplace(t.id, std::move(transfer));

    t.easy = started() ? curl_->easy_init() : nullptr;
    if (t.easy) {
        CURL* e = t.easy;
        curl_->easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_->easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(&t));
        curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
        curl_->easy_setopt(e, CURLOPT_WRITEDATA, &t.result);
        curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_->easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_->easy_setopt(e, CURLOPT_USERAGENT, "Longshot");
        curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
        curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_->easy_setopt(e, CURLOPT_MAXREDIRS, long(kMaxRedirects));
        curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
        curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
        curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxBodyBytes));
        curl_->easy_setopt(e, CURLOPT_NOPROXY, noProxy_.c_str());
        if (curl_->multi_add_handle(multi_, e) != CURLM_OK) {
            // Never joined the multi handle, so release, which would remove it from there, is not
            // used.
            curl_->easy_cleanup(e);
            t.easy = nullptr;
        }
    }
    if (!t.easy) {
        t.result.error = "libcurl could not start the transfer";
        finished_.push_back(t.id);
    }
    schedule();
    return t.id;
}

void HttpClient::cancel(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    release(*it->second);
    transfers_.erase(it);
    // An ended transfer may already be queued here, waiting for its completion, which is now not
    // called.
    std::erase(finished_, id);
}

void HttpClient::schedule() {
    if (pollScheduled_) return;
    pollScheduled_ = true;
    runtime_.post(Callback([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->poll();
    }));
}

bool HttpClient::onTheWire() const {
    return std::any_of(transfers_.begin(), transfers_.end(),
                       [](const auto& entry) { return entry.second->easy != nullptr; });
}

void HttpClient::waitForActivity(int maxMs) {
    if (onTheWire()) curl_->multi_poll(multi_, nullptr, 0, maxMs, nullptr);
}

// Collects at least once, even for 0 ms. With maxMs 250 and a silent server the waits are about
// 100, 100 and 50 ms. Completions do not run here; they wait for poll.
void HttpClient::waitUntilOffTheWire(int maxMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, maxMs));
    for (;;) {
        collect();
        if (!onTheWire()) return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return;
        curl_->multi_poll(multi_, nullptr, 0, int(std::min<long long>(left, 100)), nullptr);
    }
}

void HttpClient::finish(Transfer& t, int code) {
    Result& r = t.result;
    long status = 0;
    // The handle is queried before release, which frees it along with the strings it owns.
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    char* effective = nullptr;
    if (curl_->easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        r.effectiveUrl = effective;
    long redirects = 0;
    curl_->easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &redirects);
    r.redirected = redirects > 0;
    curl_off_t length = -1;
    if (curl_->easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) r.contentLength = length;

    const auto result = static_cast<CURLcode>(code);
    if (result == CURLE_FILESIZE_EXCEEDED) r.tooLarge = true;
    // Completed means the transfer itself worked: an answer with status 404 counts too and keeps
    // its body.
    r.completed = result == CURLE_OK;
    if (!r.completed) {
        if (r.tooLarge) r.error = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        else r.error = t.errorText[0] ? t.errorText : curl_->easy_strerror(result);
        r.body.clear();
    }
    release(t);
    finished_.push_back(t.id);
}

void HttpClient::collect() {
    if (!multi_) return;
    int running = 0;
    curl_->multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // The result goes by value because finish removes the handle, after which libcurl's
        // message is no longer valid.
        if (owner) finish(*reinterpret_cast<Transfer*>(owner), message->data.result);
    }
}

void HttpClient::poll() {
    pollScheduled_ = false;
    collect();

    // Completions may start or cancel transfers, so each one is looked up again.
    const int64_t frame = runtime_.clock().frameIndex();
    // A copy, as the erase below and the completions change finished_.
    const std::vector<uint64_t> ready = finished_;
    for (const uint64_t id : ready) {
        auto it = transfers_.find(id);
        // A transfer that starts and ends in frame 40 stays queued until frame 41 at the earliest.
        if (it == transfers_.end() || it->second->startFrame >= frame) continue;
        // Taken out of the map before done runs, so cancelling the same id from inside it finds
        // nothing and the Transfer outlives the call.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        std::erase(finished_, id);
        try {
            if (t->done) t->done(t->result);
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, "URL load completion");
        }
    }
    if (!transfers_.empty()) schedule();
}

}  // namespace platform

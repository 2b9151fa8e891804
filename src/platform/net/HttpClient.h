#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;
struct CurlCalls;

// The movie's transfers (http, https and file addresses) on one libcurl multi
// handle. Nothing blocks: while transfers are in flight the client polls
// once per frame from the idle step, and a completion always runs in a later
// frame than the one that started its transfer. Made per movie through
// Runtime::service<HttpClient>().
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    static constexpr std::size_t kMaxBodyBytes = std::size_t(1) << 20;
    static constexpr int kMaxRedirects = 5;

    struct Result {
        bool completed = false;     // the whole body arrived (whatever the status)
        bool tooLarge = false;      // stopped at kMaxBodyBytes
        long status = 0;            // 0 when no HTTP answer came, and for files
        std::string body;
        std::string effectiveUrl;   // after redirects
        bool redirected = false;
        int64_t contentLength = -1;
        std::string error;          // why it did not complete
    };
    using Completion = std::function<void(Result&)>;

    explicit HttpClient(Runtime& runtime);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The movie's client if it was made already, else null.
    static HttpClient* existing(const Runtime& runtime);

    // The schemes a transfer of `url` may be redirected to: an https address
    // never to plain http, so a redirect cannot downgrade it.
    static const char* redirectProtocols(const std::string& url);

    // Starts a GET and returns its id (never 0).
    uint64_t get(const std::string& url, Completion done);
    // Drops a transfer: its completion never runs.
    void cancel(uint64_t id);
    // Transfers whose completion has not run yet.
    std::size_t pending() const { return transfers_.size(); }

    // Waits up to `maxMs` of wall time for socket activity or a transfer's
    // own time-out; returns at once when nothing is on the wire. For hosts
    // idling between frames, and tests that wait for loopback answers.
    void waitForActivity(int maxMs);
    // Waits up to `maxMs` of wall time until no transfer is on the wire: each
    // has completed or failed (curl's own time-outs end the wait at the
    // latest). Their completions still run from a later frame's idle step.
    // For the headless runner, whose virtual clock would otherwise outrun an
    // answer on its way.
    void waitUntilOffTheWire(int maxMs);
    // Moves the transfers on and runs the completions that are due.
    void poll();
    // The longest a transfer may take on the wall clock (net.totalTimeoutMs).
    long totalTimeoutMs() const { return totalTimeoutMs_; }

private:
    struct Transfer;

    void schedule();
    bool onTheWire() const;
    // Moves the transfers on and notes those curl has finished.
    void collect();
    void finish(Transfer& transfer, int code);
    void release(Transfer& transfer);

    bool started();  // opens libcurl on the first transfer; false when it cannot

    Runtime& runtime_;
    const CurlCalls* curl_ = nullptr;
    void* multi_ = nullptr;
    bool startFailed_ = false;
    long connectTimeoutMs_;
    long totalTimeoutMs_;
    std::string noProxy_;
    uint64_t nextId_ = 0;
    bool pollScheduled_ = false;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<uint64_t> finished_;  // in the order curl finished them
};

}  // namespace platform

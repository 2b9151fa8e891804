#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

// An HTTP server on 127.0.0.1 at a free port, answering on its own threads
// with the handlers registered before start(). Every answer closes its
// connection. Stops (releasing held answers first) when destroyed.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void get(const std::string& pattern, httplib::Server::Handler handler);
    void start();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;

    // For handlers: blocks until release() (or the server stops).
    void waitForRelease();
    void release();

    // A loopback port nothing listens on (bound, then closed again).
    static int unusedPort();

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    std::mutex mutex_;
    std::condition_variable releasedChanged_;
    bool released_ = false;
};

}  // namespace testing_support

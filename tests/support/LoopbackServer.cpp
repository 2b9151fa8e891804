/*
 * Runs an httplib server on a loopback port for a test. The constructor binds the port, so url()
 * is usable before start(), which accepts on a background thread. A flag under a mutex, with a
 * condition variable, holds handlers in waitForRelease(). The destructor releases them before it
 * stops and joins, since a held handler would otherwise keep the join waiting.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() {
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
}

LoopbackServer::~LoopbackServer() {
    release();
    if (thread_.joinable()) {
        // stop() only works once the accept loop runs.
        while (!server_.is_running() && !finished_) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
}

void LoopbackServer::get(const std::string& pattern, httplib::Server::Handler handler) {
    if (thread_.joinable()) throw std::logic_error("register handlers before start()");
    server_.Get(pattern, std::move(handler));
}

void LoopbackServer::start() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        // Lets the destructor leave its loop when listening has already ended, because
        // is_running() would then stay false for good.
        finished_ = true;
    });
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::waitForRelease() {
    std::unique_lock lock(mutex_);
    releasedChanged_.wait(lock, [this] { return released_; });
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    releasedChanged_.notify_all();
}

int LoopbackServer::unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("cannot make a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel choose a free port at bind, and getsockname() reads that choice back
    // into address.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(fd);
    if (!bound) throw std::runtime_error("cannot find a free loopback port");
    return ntohs(address.sin_port);
}

}  // namespace testing_support

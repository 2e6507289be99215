/*
 * Runs a small scripted HTTP server on one background thread. The constructor opens a loopback
 * listener and starts the thread, which accepts one client at a time, reads its request, then
 * sends the fixed reply or stays silent. Every loop asks Running between short waits, so setting
 * the stop flag or reaching the deadline ends it soon.
 */
#include "TinyHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace corvela::test_support {
namespace {

constexpr auto kLifetime = std::chrono::seconds(10);

int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so tests running side by side do not clash.
    // getsockname then tells which port it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Waits up to `ms` for `fd` to be readable.
bool Readable(int fd, int ms) {
    // A hang-up also makes poll return, so a true result may be followed by a recv that gives zero
    // or less.
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, ms) > 0;
}

}  // namespace

// Members are set up in the order of their declaration, and the thread comes last because Serve
// uses all the others at once.
TinyHttpServer::TinyHttpServer(std::string reply, Behaviour behaviour)
    : reply_(std::move(reply)),
      behaviour_(behaviour),
      listener_(ListenOnLoopback(port_)),
      deadline_(std::chrono::steady_clock::now() + kLifetime),
      thread_([this] { Serve(); }) {}

TinyHttpServer::~TinyHttpServer() {
    stop_ = true;
    // The thread still polls the listener, so it has to end before the descriptor is closed.
    thread_.join();
    close(listener_);
}

std::string TinyHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Each extra header must bring its own line ending, because the blank line that ends the headers
// follows directly.
std::string TinyHttpServer::Reply(int status, const std::string& body,
                                  const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

bool TinyHttpServer::Running() const {
    return !stop_ && std::chrono::steady_clock::now() < deadline_;
}

void TinyHttpServer::Serve() {
    while (Running()) {
        if (!Readable(listener_, 50)) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            Handle(client);
            close(client);
        }
    }
}

void TinyHttpServer::Handle(int client) {
    std::string request;
    char buffer[1024];
    // Reads until the blank line that ends the headers; 50 ms without data also ends the reading.
    while (request.find("\r\n\r\n") == std::string::npos && Running() && Readable(client, 50)) {
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }
    if (behaviour_ == Behaviour::Silent) {
        // Hold the line until the client gives up or the server stops.
        while (Running()) {
            if (Readable(client, 50) && recv(client, buffer, sizeof buffer, 0) <= 0) {
                return;
            }
        }
        return;
    }
    // The client may hang up early (a body past its limit); that must not kill
    // the test with SIGPIPE.
    for (std::size_t sent = 0; sent < reply_.size() && Running();) {
        const ssize_t wrote =
            send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

int ClosedPort() {
    int port = 0;
    // The system has just given out this port as free, and closing the listener leaves nobody
    // there, so connecting to it is refused.
    close(ListenOnLoopback(port));
    return port;
}

}  // namespace corvela::test_support

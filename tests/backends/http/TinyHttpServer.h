#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace corvela::test_support {

// A one-thread HTTP server on 127.0.0.1 for client tests. It answers every
// request with one scripted reply, or holds the connection without a word. It
// stops when destroyed, and by itself after a few seconds, so a test can never
// hang on it.
class TinyHttpServer {
  public:
    enum class Behaviour { Answer, Silent };

    // `reply` is sent as it is: status line, headers and body.
    explicit TinyHttpServer(std::string reply, Behaviour behaviour = Behaviour::Answer);
    ~TinyHttpServer();
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const;

    // A full reply with the given status and body.
    static std::string Reply(int status, const std::string& body,
                             const std::string& extraHeaders = "");

  private:
    bool Running() const;
    void Serve();
    void Handle(int client);

    std::string reply_;
    Behaviour behaviour_;
    int port_ = 0;  // before listener_, which sets it
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace corvela::test_support

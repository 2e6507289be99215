#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvela::platform {

enum class HttpError {
    None,           // a response arrived; its status may still be 404 or 500
    InvalidUrl,     // not an http:// or https:// address
    HostNotFound,   // name lookup failed, or no network
    ConnectFailed,  // refused or unreachable
    TimedOut,       // the connect or the total time-out passed
    Other,          // a broken response, a redirect to another scheme, TLS, ...
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // for the log; empty when a response arrived

    int status = 0;        // 0 unless a response arrived
    std::string body;      // at most the client's body limit
    bool bodyCut = false;  // the body went on beyond the limit

    bool Arrived() const { return error == HttpError::None; }
};

// Plain GET requests, for the one online check.
//
// Get never blocks and never completes inside the call: `done` runs once, later, on the main
// thread (through the engine's Post), with the response or the failure. A client destroyed
// first abandons its transfers; their `done` never runs. Used from the main thread only.
class HttpClient {
  public:
    using Completion = std::function<void(HttpResponse)>;
    // How a client hands a completion to the main thread: the engine's Post.
    using MainThreadPost = std::function<void(std::function<void()>)>;

    virtual ~HttpClient() = default;

    virtual void Get(std::string_view url, Completion done) = 0;
};

}  // namespace corvela::platform

#pragma once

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
// Get blocks until the response or the client's time-out. The game calls it on
// a worker thread and posts the result to the main thread. Calls from several
// threads at once are allowed.
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    virtual HttpResponse Get(std::string_view url) = 0;
};

}  // namespace corvela::platform

#pragma once

// One HTTP request, carried out on a thread of its own so that the caller can poll it, give up on it and
// go on drawing frames meanwhile.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Sets up the transfer library once for the whole process, before any transfer starts.
void InitialiseCurl();

class HttpRequest {
public:
    /// Starts a GET, or a POST of `body`. Spaces in the address are sent escaped.
    HttpRequest(const std::string& url, const std::optional<std::vector<uint8_t>>& body);
    /// Abandons a request still in flight.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const;
    /// Once done: empty after a successful transfer; otherwise what went wrong, such as "404 Not Found" for
    /// an answer with an HTTP error status.
    std::string GetError() const;
    /// Once done: the HTTP status, 0 when no answer came.
    int GetStatus() const;
    /// Once done: the body of the answer.
    std::vector<uint8_t> GetBody() const;
    /// Stops the transfer; it is then done, with an error.
    void Cancel();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform

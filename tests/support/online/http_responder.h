// A loopback HTTP server on a free port that answers every request with one fixed body and keeps the
// request lines it saw.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace online {

// Binds a listening socket on the loopback interface, then serves it from one background thread,
// one connection at a time, until destruction. Each connection is read up to the end of its
// headers, its first line is recorded, and the fixed answer is sent after the current delay. The
// test's thread and the server's share the recorded lines under a mutex, and the stop flag and
// delay as atomics.
class HttpResponder {
public:
    explicit HttpResponder(std::string body, std::string status = "200 OK")
        : body_(std::move(body)), status_(std::move(status)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so the system picks a free one, and getsockname reads it
        // back into the address.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback port for the test's web server");
        }
        port_ = ntohs(address.sin_port);
        // Started last, once the members declared after the thread, such as the mutex, are built.
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpResponder() {
        stop_ = true;
        // Joined before the close, so that the loop never polls a closed descriptor.
        thread_.join();
        close(listener_);
    }

    int Port() const { return port_; }
    /// Each answer leaves this long after its request has arrived, as from a busy server.
    void AnswerAfter(std::chrono::milliseconds delay) { delay_ = delay; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// "GET /path?query HTTP/1.1" of each request so far.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms timeout lets an idle loop notice the stop flag.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (peer < 0) continue;
            std::string request;
            char block[4096];
            // The blank line that ends the headers may arrive split over several reads, so the
            // whole text so far is searched.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t count = recv(peer, block, sizeof block, 0);
                if (count <= 0) break;
                request.append(block, static_cast<size_t>(count));
            }
            {
                const std::lock_guard lock(mutex_);
                // Recorded before the delay, so a test can see a request that is still unanswered.
                requests_.push_back(request.substr(0, request.find("\r\n")));
            }
            std::this_thread::sleep_for(delay_.load());
            const std::string answer =
                "HTTP/1.1 " + status_ +
                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body_.size()) +
                "\r\nConnection: close\r\n\r\n" + body_;
            // Without MSG_NOSIGNAL, a client that has hung up could end the test process by
            // SIGPIPE.
            send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(peer);
        }
    }

    std::string body_;
    std::string status_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<std::chrono::milliseconds> delay_ = std::chrono::milliseconds(0);
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace online

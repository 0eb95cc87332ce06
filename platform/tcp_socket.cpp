#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/threads.h"

namespace platform {
namespace {

void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

/// The address of an IPv4 text, or none.
std::optional<sockaddr_in> Literal(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return std::nullopt;
    return address;
}

sockaddr_in Resolve(const std::string& host, int port) {
    if (const auto literal = Literal(host, port)) return *literal;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        throw std::runtime_error(fmt::format("the host {} is not known", host));
    address.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace

struct TcpSocket::Lookup {
    std::mutex mutex;
    bool done = false;
    std::optional<sockaddr_in> address;
};

std::unique_ptr<TcpSocket> TcpSocket::Create() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const linger noLinger{0, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    MakeNonBlocking(fd);
    return std::unique_ptr<TcpSocket>(new TcpSocket(fd));
}

bool TcpSocket::IsAddress(const std::string& host) {
    return Literal(host, 0).has_value();
}

TcpSocket::~TcpSocket() {
    Close();
}

void TcpSocket::BeginConnect(const std::string& host, int port) {
    if (fd_ < 0) throw std::runtime_error("the socket is closed");
    if (const auto literal = Literal(host, port)) return ConnectTo(*literal);
    // The worker outlives the socket when the name server is slower than the caller's patience. On the
    // virtual clock it runs between frames, so a run with a host name repeats like any other.
    lookup_ = std::make_shared<Lookup>();
    Threads::Start([lookup = lookup_, host, port] {
        std::optional<sockaddr_in> address;
        try {
            address = Resolve(host, port);
        } catch (const std::exception&) {
            // A name that does not resolve leaves the socket unconnected, which the caller asks about.
        }
        const std::lock_guard lock(lookup->mutex);
        lookup->address = address;
        lookup->done = true;
    });
}

void TcpSocket::ConnectTo(const sockaddr_in& address) {
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        connected_ = true;
    } else if (errno != EINPROGRESS) {
        throw std::runtime_error(fmt::format("cannot connect: {}", std::strerror(errno)));
    }
}

bool TcpSocket::Connected() {
    if (fd_ < 0) return false;
    if (connected_) return true;
    if (lookup_) {
        std::optional<sockaddr_in> address;
        {
            const std::lock_guard lock(lookup_->mutex);
            if (!lookup_->done) return false;
            address = lookup_->address;
        }
        lookup_.reset();
        // A name that does not resolve leaves the socket unconnected for good.
        if (!address) {
            Close();
            return false;
        }
        try {
            ConnectTo(*address);
        } catch (const std::runtime_error&) {
            Close();
            return false;
        }
        if (connected_) return true;
    }
    pollfd waiting{fd_, POLLOUT, 0};
    if (poll(&waiting, 1, 0) != 1) return false;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return false;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    connected_ = getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
    return connected_;
}

bool TcpSocket::Poll() {
    if (fd_ < 0) return false;
    pollfd waiting{fd_, POLLIN, 0};
    return poll(&waiting, 1, 0) == 1 && (waiting.revents & (POLLIN | POLLHUP | POLLERR));
}

bool TcpSocket::Receive(std::vector<uint8_t>& into, size_t limit) {
    if (fd_ < 0 || !connected_) return false;
    while (limit > 0) {
        uint8_t chunk[16384];
        const ssize_t got = recv(fd_, chunk, std::min(limit, sizeof chunk), 0);
        if (got > 0) {
            into.insert(into.end(), chunk, chunk + got);
            limit -= size_t(got);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
    return true;
}

void TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (fd_ < 0 || !connected_) throw std::runtime_error("sending on a socket that is not connected");
    unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
    if (!Flush()) throw std::runtime_error(fmt::format("the connection failed: {}", std::strerror(errno)));
}

bool TcpSocket::Flush() {
    if (fd_ < 0) return false;
    size_t done = 0;
    while (done < unsent_.size()) {
        const ssize_t sent = send(fd_, unsent_.data() + done, unsent_.size() - done, MSG_NOSIGNAL);
        if (sent > 0) {
            done += size_t(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            return false;
        }
    }
    unsent_.erase(unsent_.begin(), unsent_.begin() + ptrdiff_t(done));
    return true;
}

void TcpSocket::Shutdown() {
    if (fd_ < 0) return;
    const bool wasConnected = connected_;
    shutdown(fd_, SHUT_RDWR);
    Close();
    if (!wasConnected) throw std::runtime_error("the socket was never connected");
}

void TcpSocket::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    connected_ = false;
    unsent_.clear();
}

TcpListener::TcpListener(const std::string& address, int port) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("no socket for listening");
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in bound = Resolve(address, port);
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 || listen(fd_, 16) != 0) {
        const std::string reason = std::strerror(errno);
        Close();
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, reason));
    }
    socklen_t length = sizeof bound;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    MakeNonBlocking(fd_);
}

TcpListener::~TcpListener() {
    Close();
}

int TcpListener::Accept() {
    if (fd_ < 0) return -1;
    const int peer = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (peer >= 0) {
        const int on = 1;
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return peer;
}

void TcpListener::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace platform

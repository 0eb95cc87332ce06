#pragma once

// A TCP client socket that never blocks the caller: the connect completes in the background and is asked
// about, reads take what has arrived, writes keep what the system cannot take yet and hand it on later.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sockaddr_in;

namespace platform {

class TcpSocket {
public:
    /// An IPv4 stream socket with no-delay and no linger; null when the system gives none.
    static std::unique_ptr<TcpSocket> Create();
    /// Whether the text is an IPv4 address in dotted form, which a connect reaches without a lookup.
    static bool IsAddress(const std::string& host);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Starts connecting to a host name or IPv4 address. A name is looked up by a worker (see Threads), so
    /// a slow name server holds nobody up; one that does not resolve leaves the socket unconnected. Throws
    /// std::runtime_error when the connect cannot start.
    void BeginConnect(const std::string& host, int port);
    /// The connect has completed and the socket has not been closed since.
    bool Connected();
    /// Bytes or the peer's close are waiting to be read.
    bool Poll();
    /// Appends what has arrived, at most `limit` bytes. False once the peer has closed or the connection
    /// failed; then nothing more will arrive.
    bool Receive(std::vector<uint8_t>& into, size_t limit);
    /// Queues the bytes and hands the system as much as it takes now. Throws std::runtime_error when the
    /// socket is closed or the connection failed.
    void Send(std::span<const uint8_t> bytes);
    /// Hands on what earlier sends left behind; false when the connection failed.
    bool Flush();
    /// Bytes waiting in this socket for the system to take them.
    size_t Unsent() const { return unsent_.size(); }
    /// Shuts both directions down and closes. Throws std::runtime_error when the socket never connected.
    void Shutdown();
    /// Closes without a word to the peer; the object stays, unconnected.
    void Close();

    struct Lookup;

private:
    explicit TcpSocket(int fd) : fd_(fd) {}
    void ConnectTo(const sockaddr_in& address);

    int fd_ = -1;
    /// The name being looked up for the connect, shared with the thread that looks it up.
    std::shared_ptr<Lookup> lookup_;
    bool connected_ = false;
    std::vector<uint8_t> unsent_;
};

/// A listening IPv4 socket for the local servers and the tests: accepts without blocking.
class TcpListener {
public:
    /// Binds the address and port (0 for a free one) and listens. Throws std::runtime_error on failure.
    TcpListener(const std::string& address, int port);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    int Port() const { return port_; }
    int Descriptor() const { return fd_; }
    /// A newly connected peer's descriptor, non-blocking, or -1 when none is waiting.
    int Accept();
    void Close();

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace platform

// The connection to the login server and the game server: one TCP socket carrying frames of a 4-byte
// length, a 2-byte opcode and one message. Connecting runs once a frame; receiving, sending and the
// ordered-response update run in FixedStep, once a second. Nothing here waits for the network: bytes are
// collected as they arrive and a frame is handled once it is whole.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/net/arc4.h"
#include "online/net/frame_reader.h"
#include "online/net/packet.h"
#include "platform/tcp_socket.h"

namespace online::net {

enum class ConnectionState { NotConnect = 0, Connecting = 1, Connected = 2, ConnectFailed = 3 };

using RevCallBack = std::function<void()>;
using NetDelegate = std::function<void(ConnectionState)>;

class NetManager {
public:
    static constexpr float RECONNECT_INTERVAL = 5;
    static constexpr int32_t MAX_PACKET_SIZE = FrameReader::MAX_PACKET_SIZE;
    /// Seconds a connect attempt may take.
    static constexpr float CONNECT_TIME_LIMIT = 10;
    /// Frames handled in one receive step at most.
    static constexpr int FRAMES_PER_STEP = 6;
    /// The fixed step's length in seconds.
    static constexpr float FIXED_STEP = 1;

    NetManager();
    virtual ~NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    /// Remembers the endpoint and callback and, when not connected, starts connecting.
    void BeginConnect(const std::string& host, int port, NetDelegate callback);
    /// Closes the socket, forgets it and switches the cipher off.
    void Disconnect();
    /// Queues the packet for the next send step; an ordered request also waits for its answer.
    void Send(PacketPtr pak, RevCallBack callBack = nullptr);

    bool Connected() const { return m_state == ConnectionState::Connected; }
    ConnectionState State() const { return m_state; }
    bool IsValidate() const { return m_socket != nullptr; }
    const Bytes& sessionKey() const { return sessionKey_; }
    void sessionKey(Bytes key) { sessionKey_ = std::move(key); }
    void OnAPPBePasued() { m_state = ConnectionState::ConnectFailed; }

    /// The connect routine; the engine runs it once a frame with the frame's length in seconds.
    void UpdateConnect(float frameSeconds);
    /// Receive, send and the ordered-response update, or the reconnect timer while down.
    virtual void FixedStep();
    virtual void ReconnectServer();

    // One-shot forms that the game does not use: a blocking connect to an IP address, of at most
    // CONNECT_TIME_LIMIT seconds, that becomes the endpoint of later reconnects; and the reading or sending
    // of a single frame.
    bool Connect(const std::string& host, int port);
    void StartReceive();
    void StartSend();

    // For the tests and the developer tools: what is waiting to go out.
    size_t PendingSendCount() const { return m_pendingSendQueue.size(); }
    const std::deque<PacketPtr>& PendingSends() const { return m_pendingSendQueue; }
    const std::string& Host() const { return serverHost; }
    int Port() const { return serverPort; }
    bool CipherOn() const { return isEncryptProtol; }

protected:
    virtual void OnEncrypt(uint8_t* data) = 0;
    virtual void OnDecrypt(uint8_t* data) = 0;
    virtual bool BeCanGetNextMessage() = 0;
    virtual void OnPacket(const PacketPtr& pak);
    virtual void ReconnectDoneProc(ConnectionState /*state*/) {}
    /// A connect attempt has just succeeded, before its done-callback runs.
    virtual void OnConnected() {}
    /// The hook of a request that shows the wait indicator.
    virtual void OnQueued(int32_t /*opcode*/) {}

    void DoConnect(NetDelegate done);
    void ConnectedDoneProc(ConnectionState state);
    void Close();
    /// Closes the socket after a broken or refused stream and leaves the rest to the reconnect timer.
    void DropStream(const std::string& reason);

    std::map<int32_t, RevCallBack> revCallBackDic;
    int32_t reconnectCount = 0;
    float reconnectInterval = 0;
    ConnectionState m_state = ConnectionState::NotConnect;
    std::string serverHost;
    int serverPort = 0;
    bool m_sequencePacket = false;
    float m_connectingTime = 0;
    NetDelegate m_connectDoneDelegate;
    std::unique_ptr<PacketCrypt> packetCrypt;
    bool isEncryptProtol = false;
    std::unique_ptr<platform::TcpSocket> m_socket;
    std::deque<PacketPtr> m_pendingSendQueue;

private:
    void ReceiveStep();
    void ReceiveFrames(int limit);
    void SendStep();
    /// Sends the first queued packet; false when the step must end behind it.
    bool SendNext(bool dropUnserializable);
    void SendPacket(const PacketPtr& pak);

    /// The running connect attempt: its done-callback, and whether the first frame has passed.
    struct ConnectAttempt {
        NetDelegate done;
        bool started = false;
    };
    std::optional<ConnectAttempt> connecting_;
    /// Bytes of the current connection not yet cut into frames; a new one per connection.
    std::unique_ptr<FrameReader> reader_;
    Bytes sessionKey_;
};

}  // namespace online::net

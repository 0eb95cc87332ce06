/*
 * Runs one TCP connection from regular calls: `UpdateConnect` settles a pending attempt, and
 * `FixedStep` receives, sends and times reconnects. `BeginConnect` leads through `DoConnect` to
 * Connecting, then to Connected or ConnectFailed. A lost stream goes through `DropStream`, which
 * keeps the socket object, and that object is what lets `FixedStep` reconnect; `Disconnect`
 * removes it and so ends the retries. `Connect` is the exception that blocks its caller.
 */
#include "online/net/net_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "online/net/net_hub.h"
#include "online/net/packet_manager.h"
#include "online/publisher/debug.h"

namespace online::net {

using publisher::Debug;
using publisher::QKDebug;

namespace {

/// The receive step reads no more while this much is waiting to be cut into frames.
constexpr size_t MAX_BUFFERED = size_t(NetManager::FRAMES_PER_STEP + 2) * (NetManager::MAX_PACKET_SIZE + 6);

}  // namespace

NetManager::NetManager() = default;

NetManager::~NetManager() {
    Close();
    m_state = ConnectionState::NotConnect;
}

// Starts an attempt only from NotConnect. In any other state it just stores the address and
// callback, which the next reconnect uses; call `Disconnect` first to switch servers at once.
void NetManager::BeginConnect(const std::string& host, int port, NetDelegate callback) {
    m_connectDoneDelegate = std::move(callback);
    serverHost = host;
    serverPort = port;
    if (m_state == ConnectionState::NotConnect)
        DoConnect([this](ConnectionState state) { ConnectedDoneProc(state); });
}

// Drops a pending attempt without calling its callback. Queued packets and registered callbacks
// are kept.
void NetManager::Disconnect() {
    Close();
    m_state = ConnectionState::NotConnect;
    isEncryptProtol = false;
    packetCrypt.reset();
    connecting_.reset();
}

void NetManager::DoConnect(NetDelegate done) {
    m_connectingTime = 0;
    m_state = ConnectionState::Connecting;
    m_socket = platform::TcpSocket::Create();
    if (!m_socket) {
        m_state = ConnectionState::ConnectFailed;
        Debug::LogWarning(" create socket failed");
        connecting_.reset();
        return;
    }
    // A throw is only logged: the attempt is still recorded below, and `UpdateConnect` ends it at
    // the time limit if no connection comes.
    try {
        m_socket->BeginConnect(serverHost, serverPort);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("m_socket.BeginConnect Exception:") + e.what());
    }
    connecting_ = ConnectAttempt{std::move(done), false};
}

void NetManager::UpdateConnect(float frameSeconds) {
    if (!connecting_ || m_state != ConnectionState::Connecting) return;
    // The first frame only starts the attempt.
    if (!connecting_->started) {
        connecting_->started = true;
        return;
    }
    const bool connected = m_socket && m_socket->Connected();
    // The connection is tested before the clock, so one that completes in the last frame still
    // counts.
    if (!connected && m_connectingTime < CONNECT_TIME_LIMIT) {
        m_connectingTime += frameSeconds;
        return;
    }
    if (connected) {
        m_state = ConnectionState::Connected;
        // A fresh reader, so half a frame left from an earlier stream cannot run into the new one.
        reader_ = std::make_unique<FrameReader>();
        OnConnected();
        Debug::LogWarning(" m_socket Connected sucess");
    } else {
        m_state = ConnectionState::ConnectFailed;
    }
    // The callback may start the next attempt.
    const auto attempt = std::move(*connecting_);
    connecting_.reset();
    if (attempt.done) attempt.done(m_state);
}

// A failure keeps the callback, so each retry reports again; success clears it. It is copied and
// cleared before the call, so the callback may set a new one through `BeginConnect` without losing
// it.
void NetManager::ConnectedDoneProc(ConnectionState state) {
    if (!m_connectDoneDelegate) return;
    const NetDelegate callback = m_connectDoneDelegate;
    if (state == ConnectionState::Connected) m_connectDoneDelegate = nullptr;
    callback(state);
}

void NetManager::FixedStep() {
    // No socket means `Disconnect` was called or none could be created, and then no reconnect is
    // timed.
    if (!m_socket || m_state == ConnectionState::Connecting) return;
    if (m_state == ConnectionState::NotConnect || m_state == ConnectionState::ConnectFailed) {
        reconnectInterval += FIXED_STEP;
        if (reconnectInterval >= RECONNECT_INTERVAL) {
            reconnectInterval = 0;
            ReconnectServer();
        }
        return;
    }
    try {
        ReceiveStep();
        // A handler may have disconnected during the receive, which resets the socket that
        // `SendStep` uses.
        if (m_state != ConnectionState::Connected) return;
        SendStep();
        if (m_sequencePacket) PacketManager::Instance().Update();
    } catch (const std::exception& e) {
        QKDebug::LogError(std::string("the connection's step failed: ") + e.what());
        // The reason is empty because the error has just been logged.
        DropStream("");
    }
}

// Closes the stream but leaves `m_socket` set, so `FixedStep` goes on to time a reconnect;
// `ReconnectServer` clears the rest.
void NetManager::DropStream(const std::string& reason) {
    if (!reason.empty()) Debug::LogWarning(reason);
    if (m_socket) m_socket->Close();
    m_state = ConnectionState::NotConnect;
}

void NetManager::ReceiveStep() {
    ReceiveFrames(FRAMES_PER_STEP);
}

void NetManager::ReceiveFrames(int limit) {
    if (!reader_ || !m_socket) return;
    bool open = true;
    // With the buffer full nothing is read in this step; the bytes wait in the socket until frames
    // have been cut off.
    if (reader_->Buffered() < MAX_BUFFERED)
        open = m_socket->Receive(reader_->Buffer(), MAX_BUFFERED - reader_->Buffered());
    for (int handled = 0; handled < limit && BeCanGetNextMessage(); ++handled) {
        auto frame = reader_->Next([this](uint8_t* lengthBytes) { OnDecrypt(lengthBytes); });
        if (reader_->Failed()) {
            NetHub::RaiseRestartFlag();
            DropStream(fmt::format("a frame of body length {} was refused; closing the connection",
                                   reader_->RefusedLength()));
            return;
        }
        // The next frame has not fully arrived; its bytes stay in the reader for a later step.
        if (!frame) break;
        const PacketPtr packet = Packet::Parse(frame->opcode, frame->body);
        if (!packet) {
            Debug::LogError(fmt::format("Unhandler Opcode:0x{:04X}", frame->opcode));
            // An unknown opcode is skipped without closing the stream, but still counts towards
            // `limit`.
            continue;
        }
        // The handler runs before the callback, so the callback sees what the handler has changed.
        OnPacket(packet);
        // Copied: a callback may replace itself.
        const auto callback = revCallBackDic.find(packet->m_packetType);
        if (callback != revCallBackDic.end() && callback->second) {
            const RevCallBack call = callback->second;
            call();
        }
        // After a disconnect `reader_` may be gone, so the loop must not go round again.
        if (m_state != ConnectionState::Connected) return;
    }
    // What arrived before the close has been handled; the reconnect timer takes over.
    if (!open) DropStream("the server closed the connection");
}

void NetManager::OnPacket(const PacketPtr& pak) {
    if (m_sequencePacket) {
        PacketManager::Instance().ReceivePacket(pak);
    } else {
        PacketManager::Instance().HandlePacket(pak);
    }
}

// Nothing is written here; the packet waits for `SendStep`. The callback is filed under the
// packet's own type and runs for every arriving packet of that type. A later one replaces it, and
// an empty one leaves it in place.
void NetManager::Send(PacketPtr pak, RevCallBack callBack) {
    SendPacket(pak);
    if (m_sequencePacket) PacketManager::Instance().RequestPacket(pak);
    if (callBack) revCallBackDic[pak->m_packetType] = std::move(callBack);
}

void NetManager::SendPacket(const PacketPtr& pak) {
    for (const int32_t opcode : PacketManager::ShowHideRadarOpcode)
        if (opcode == pak->m_packetType) OnQueued(opcode);
    // A reconnect request overtakes everything already queued.
    if (pak->m_packetType == 0x1006) {
        m_pendingSendQueue.push_front(pak);
    } else {
        m_pendingSendQueue.push_back(pak);
    }
}

void NetManager::SendStep() {
    // Finishes bytes left from earlier sends first; the throw is caught in `FixedStep`, which
    // drops the stream.
    if (!m_socket->Flush()) throw std::runtime_error("the connection failed while sending");
    while (m_state == ConnectionState::Connected && !m_pendingSendQueue.empty())
        if (!SendNext(false)) break;
}

// The queue must not be empty. The packet is removed before it is sent, so a failed send does not
// queue it again. The result tells the caller whether it may send the next one.
bool NetManager::SendNext(bool dropUnserializable) {
    const PacketPtr pak = m_pendingSendQueue.front();
    m_pendingSendQueue.pop_front();
    const bool serializable =
        pak->m_object && !PacketManager::Instance().GetSerializerType(*pak->m_object).empty();
    // `StartSend` discards a packet without a known type, while `SendStep` sends it as a frame
    // with an empty body.
    if (!serializable && dropUnserializable) return true;
    const Bytes body = serializable ? MySerialize1().Serialize(*pak->m_object) : Bytes();
    Bytes frame = MakeFrame(pak->m_packetType, body);
    OnEncrypt(frame.data());
    m_socket->Send(frame);
    // What is queued behind a reconnect request waits for the next step.
    return pak->m_packetType != 0x1006;
}

bool NetManager::Connect(const std::string& host, int port) {
    // This form reaches an address only, and leaves the connection as it was for anything else.
    if (!platform::TcpSocket::IsAddress(host)) {
        Debug::LogError("m_socket.Connect Exception: " + host + " is not an IP address");
        return false;
    }
    Close();
    serverHost = host;
    serverPort = port;
    m_state = ConnectionState::Connecting;
    m_socket = platform::TcpSocket::Create();
    if (!m_socket) {
        m_state = ConnectionState::ConnectFailed;
        Debug::LogWarning(" create socket failed");
        return false;
    }
    try {
        m_socket->BeginConnect(host, port);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("m_socket.BeginConnect Exception:") + e.what());
    }
    // Polls every 10 ms on the steady clock, so a change of the system time cannot stretch or cut
    // the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(int(CONNECT_TIME_LIMIT * 1000));
    while (!m_socket->Connected() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!m_socket->Connected()) {
        m_state = ConnectionState::ConnectFailed;
        return false;
    }
    m_state = ConnectionState::Connected;
    reader_ = std::make_unique<FrameReader>();
    OnConnected();
    return true;
}

void NetManager::StartReceive() {
    if (!m_socket) {
        Debug::LogError("receive message error,socket is null!");
        return;
    }
    if (!reader_) reader_ = std::make_unique<FrameReader>();
    ReceiveFrames(1);
}

void NetManager::StartSend() {
    if (m_state != ConnectionState::Connected || !m_socket || m_pendingSendQueue.empty()) return;
    SendNext(true);
}

// Leaves `m_state` to the caller. The socket and reader are released even when the shutdown
// throws.
void NetManager::Close() {
    if (!m_socket) return;
    try {
        m_socket->Shutdown();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("m_socket.Shutdown Exception:") + e.what());
    }
    m_socket.reset();
    reader_.reset();
}

// Uses the address stored last. The first login's callback hears these retries until one succeeds,
// after `ReconnectDoneProc` has run.
void NetManager::ReconnectServer() {
    Close();
    m_state = ConnectionState::NotConnect;
    isEncryptProtol = false;
    packetCrypt.reset();
    DoConnect([this](ConnectionState state) {
        ReconnectDoneProc(state);
        ConnectedDoneProc(state);
    });
}

}  // namespace online::net

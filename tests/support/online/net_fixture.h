// The publisher layer with the game's connection, and a bare loopback peer that the tests script byte by
// byte. The connection's fixed step and frames are stepped by hand: a test second is one FixedStep.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "online/net/frame_reader.h"
#include "online/net/gs_net_manager.h"
#include "online/net/my_serialize.h"
#include "online/net/net_receiver.h"
#include "online/net/packet_manager.h"
#include "platform/tcp_socket.h"
#include "publisher_fixture.h"

namespace online::net {

class NetTest : public publisher::PublisherTest {
protected:
    NetTest() {
        PacketManager::Forget();
        NetReceiver::Forget();
        GSNetManager::G_confirmLoginGameServer = nullptr;
        data.Awake();
        publisher::Globals::Instance().MGameDataManager = &data;
        publisher::Globals::Instance().MGSNetManager = &connection;
    }
    ~NetTest() override {
        connection.Disconnect();
        PacketManager::Forget();
        NetReceiver::Forget();
    }

    /// Lets the other side answer, then runs frames until the connect attempt has an outcome.
    void ConnectFrames(int frames = 40) {
        for (int i = 0; i < frames && connection.State() == ConnectionState::Connecting; ++i) {
            Pause();
            connection.UpdateConnect(0.05f);
        }
    }
    /// One second of the connection: its frames, then the fixed step.
    void Second() {
        Pause();
        ConnectFrames(20);
        connection.FixedStep();
    }

public:
    /// Long enough for the other side of a loopback socket to answer.
    static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(15)); }

protected:
    publisher::GameDataManager data;
    GSNetManager connection;
};

/// One accepted client at a time, fed raw bytes.
class RawPeer {
public:
    RawPeer() : listener_("127.0.0.1", 0) {}
    ~RawPeer() { Hang(); }
    int Port() const { return listener_.Port(); }

    /// Waits a little for the client's connect.
    bool Accept() {
        for (int i = 0; i < 100 && peer_ < 0; ++i) {
            peer_ = listener_.Accept();
            if (peer_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return peer_ >= 0;
    }
    /// Sends what the system takes now and keeps the rest for Flush.
    void Write(const Bytes& bytes) {
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
        Flush();
    }
    void Flush() {
        while (!pending_.empty()) {
            const ssize_t sent = ::send(peer_, pending_.data(), pending_.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            pending_.erase(pending_.begin(), pending_.begin() + sent);
        }
    }
    void WriteFrame(int32_t opcode, const google::protobuf::MessageLite& message) {
        const std::string body = message.SerializePartialAsString();
        Write(MakeFrame(opcode, Bytes(body.begin(), body.end())));
    }
    /// Everything that has arrived, as frames with plain headers.
    std::vector<Frame> ReadFrames() {
        uint8_t chunk[65536];
        for (ssize_t got; (got = recv(peer_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
            reader_.Feed(ByteView(chunk, size_t(got)));
        std::vector<Frame> frames;
        while (auto frame = reader_.Next(nullptr)) frames.push_back(std::move(*frame));
        return frames;
    }
    void Hang() {
        if (peer_ >= 0) close(peer_);
        peer_ = -1;
        reader_ = FrameReader();
        pending_.clear();
    }
    void StopListening() { listener_.Close(); }

private:
    platform::TcpListener listener_;
    int peer_ = -1;
    FrameReader reader_;
    Bytes pending_;
};

}  // namespace online::net

// The local login and game server: one loopback TCP port that plays both, as the game expects. It proves
// the device's credentials, enters the player into the game, enciphers headers from then on, answers
// heartbeats, takes up a live session after a lost connection, hands out object-store credentials and
// keeps the list of cloud saves. Accounts, roles, credentials and saves live in the services' database.
// A peer is dropped at the first frame that is out of range, out of order or not well formed.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/online/reply_code.h"
#include "services/database.h"

namespace platform {
class TcpListener;
}

namespace services {
class Host;
}

namespace services::net {

/// What a frame looked like as it arrived, for tests and the status page.
struct SeenFrame {
    int32_t opcode = 0;
    /// The length bytes as they travelled, before deciphering.
    uint32_t wireLength = 0;
    uint32_t length = 0;
    framework::Bytes body;
};

/// Ways to make the server misbehave, for the client's tests.
struct ServerFaults {
    /// Answers the version check with this code when not 0.
    std::atomic<int> versionCode{0};
    /// Sends a server proof with one bit changed.
    std::atomic<bool> wrongServerProof{false};
    /// Leaves heartbeats unanswered.
    std::atomic<bool> silentHeartbeats{false};
};

/// Answers with the codes of ReplyCode.
class GameServer : public framework::ReplyCode {
public:
    static constexpr const char* BUCKET = "persio-saves";

    /// Binds the port (0 for a free one) and creates the tables. Throws std::runtime_error when it cannot.
    GameServer(Database& db, const std::string& address, int port);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int Port() const;
    /// One line per frame and per peer's coming and going on standard error; set before Start.
    void TraceFrames(bool on) { trace_ = on; }
    void Start();
    void Stop();

    ServerFaults& Faults() { return faults_; }
    /// Every frame received, in order, over all peers.
    std::vector<SeenFrame> Seen() const;
    /// How many of the frames received have been dealt with: answered, or their peer dropped.
    int Handled() const { return handled_; }
    /// Closes every peer's connection, as a network failure would.
    void DropAllPeers();
    /// Peers connected now.
    int PeerCount() const;

    struct Peer;

private:
    void Run();
    void Serve(Peer& peer);
    void Handle(Peer& peer, int32_t opcode, const framework::Bytes& body);

    Database& db_;
    std::unique_ptr<platform::TcpListener> listener_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> dropAll_{false};
    ServerFaults faults_;
    bool trace_ = false;
    int nextPeerId_ = 1;
    mutable std::mutex seenMutex_;
    std::vector<SeenFrame> seen_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::atomic<int> peerCount_{0};
    std::atomic<int> handled_{0};
    struct Session;
    std::map<int64_t, std::shared_ptr<Session>> sessions_;
};

/// The modules table's entry: serves the game port of the host.
void StartGameServer(Host& host);

}  // namespace services::net

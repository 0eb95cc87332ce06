/*
 * Runs the login and game protocol over TCP on one thread. Run polls the sockets, Serve cuts each
 * peer's bytes into frames, and Handle answers them by opcode into a buffer that Serve then sends.
 * A peer climbs fixed steps (version, session check, challenge, proof, server confirmation,
 * entry); each leaves state that the next one tests, and a request out of turn drops the peer.
 * Entry creates a session whose key enciphers the frame lengths from then on, and RECONNECT takes
 * that session up on a new connection.
 */
#include "services/net/game_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <regex>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "platform/tcp_socket.h"
#include "protocol/cloud.pb.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"
#include "services/host.h"
#include "services/net/login_crypto.h"

namespace services::net {

using framework::Bytes;

namespace {

// The length field counts these bytes too: a 10-byte body makes a frame of length 16.
constexpr int HEADER = 6;
// The limit is for the body alone, so the longest frame accepted is 102406 bytes.
constexpr int64_t MAX_BODY = 102400;
/// A lost connection's session can be taken up again for this long.
constexpr int64_t SESSION_SECONDS = 600;
// Compared with the channel id in VERIFY_SESSION and with the cooperate id in LOGIN_CHALLENGE; a
// match selects the device's own account instead of a platform user.
constexpr const char* DEVICE_ACCOUNT = "morlak_in";
constexpr const char* SERVER_VERSION = "1.0.0";
// OSS_KEY issues one credential of each kind.
constexpr int KIND_DOWNLOAD = 1, KIND_UPLOAD = 2;
/// Credentials of the object store hold for this long.
constexpr int64_t CREDENTIAL_SECONDS = 3600;
/// Random bytes of a login's salt, and of an object-store secret or token.
constexpr size_t SECRET_BYTES = 16;
/// Random bytes that make a platform user's or an access key's name unique.
constexpr size_t NAME_BYTES = 8;
/// How long the loop waits for a socket before it looks at the stop flag again.
constexpr int POLL_MILLIS = 20;
constexpr size_t RECEIVE_CHUNK = 16384;

// A header has two bytes for the opcode, so each value must fit in 16 bits.
enum Opcode : int32_t {
    LOGIN_CHALLENGE = 0x6001,
    LOGIN_PROOF = 0x6002,
    CONFIRM_SERVER = 0x6003,
    USER_BINDING = 0x6004,
    USER_UNBINDING = 0x6005,
    CHANNEL_AND_VERSION = 0x6006,
    VERIFY_SESSION = 0x6007,
    BULLETIN_BOARD = 0x6008,
    CREATE_ROLE = 0x1001,
    ENTER_GAME = 0x1002,
    RECONNECT = 0x1006,
    HEARTBEAT = 0x1007,
    CHECK_NAME = 0x1008,
    OSS_PUT = 0x2001,
    OSS_LIST = 0x2002,
    OSS_DELETE = 0x2003,
    OSS_KEY = 0x2004,
    OSS_NOTIFY_END = 0x2005,
};

// Wall-clock seconds, because the expiry of credentials is stored in the database and must keep
// its meaning across a restart.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A digest of a secret, so that the database never holds the secret itself.
std::string SecretDigest(const std::string& secret) {
    // Sized for the 32 bytes that SHA-256 writes.
    Bytes digest(SHA256_DIGEST_LENGTH);
    unsigned length = 0;
    EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return Hex(digest);
}

// Runs at each construction, so each statement must leave existing tables and rows as they are.
void CreateTables(Database& db) {
    db.Execute(
        "CREATE TABLE IF NOT EXISTS net_accounts (account_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "account_name TEXT NOT NULL, cooperate_id TEXT NOT NULL, device_id TEXT NOT NULL, "
        "salt BLOB NOT NULL, UNIQUE (account_name, cooperate_id))");
    db.Execute(
        "CREATE TABLE IF NOT EXISTS net_sdk_users (session_id TEXT PRIMARY KEY, "
        "user_id TEXT NOT NULL UNIQUE)");
    // AUTOINCREMENT continues from the number in sqlite_sequence, so the 1233 seeded below makes
    // the first role 1234. That table exists by then because net_accounts also uses AUTOINCREMENT,
    // and the NOT EXISTS test keeps a restart from seeding again.
    db.Execute(
        "CREATE TABLE IF NOT EXISTS net_roles (role_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "account_id INTEGER NOT NULL UNIQUE, role_name TEXT NOT NULL)");
    // Role numbers start at 1234.
    db.Execute(
        "INSERT INTO sqlite_sequence (name, seq) SELECT 'net_roles', 1233 "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'net_roles')");
    db.Execute(
        "CREATE TABLE IF NOT EXISTS oss_credentials (access_key_id TEXT PRIMARY KEY, "
        "secret_digest TEXT NOT NULL, token_digest TEXT NOT NULL, kind INTEGER NOT NULL, "
        "role_id INTEGER NOT NULL, expires INTEGER NOT NULL)");
    // A row starts at OSS_PUT with finished 0 and an empty md5; OSS_NOTIFY_END fills both in.
    // OSS_LIST shows finished rows only.
    db.Execute(
        "CREATE TABLE IF NOT EXISTS oss_slots (operate_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "role_id INTEGER NOT NULL, game_id INTEGER NOT NULL, bucket TEXT NOT NULL, obj_key TEXT NOT NULL, "
        "gold INTEGER NOT NULL, save_time TEXT NOT NULL, md5 TEXT NOT NULL, fname TEXT NOT NULL, "
        "finished INTEGER NOT NULL)");
}

/// A frame's header: its whole length, little-endian, then the opcode.
uint32_t FrameLength(const std::array<uint8_t, HEADER>& header) {
    // The bytes 10 00 00 00 (hex) give 16. Widening to unsigned before the shift keeps a high last
    // byte out of a sign bit.
    return uint32_t(header[0]) | uint32_t(header[1]) << 8 | uint32_t(header[2]) << 16 |
           uint32_t(header[3]) << 24;
}

int32_t FrameOpcode(const std::array<uint8_t, HEADER>& header) {
    // Low byte first as well: 02 10 (hex) is 0x1002, ENTER_GAME.
    return int32_t(header[4] | header[5] << 8);
}

}  // namespace

// What outlives a connection. The server's map and the playing peer share ownership, so a session
// stays in the map after its peer is gone; the holder pointer owns nothing and must be cleared
// before that peer is destroyed.
struct GameServer::Session {
    Bytes key;
    int64_t accountId = 0;
    int64_t roleId = 0;
    // Set when the holder's connection closes, so it marks the start of the wait and means nothing
    // while there is a holder.
    int64_t lastSeen = 0;
    /// The peer that plays in this session now; none while the session waits to be taken up again.
    GameServer::Peer* holder = nullptr;
};

// One connection: its unparsed input, its unsent output, and how far its login has come.
struct GameServer::Peer {
    int fd = -1;
    /// Numbers the peers in the trace, from 1; 0 when frames are not traced.
    int traceId = 0;
    Bytes in;
    Bytes out;
    // Set while a header has been read but its body is still incomplete, so that the next pass
    // does not take or decipher the header again.
    std::optional<std::array<uint8_t, HEADER>> header;
    // Both are null until a session starts, and null means that headers travel plain.
    std::unique_ptr<HeaderStream> receive, send;
    // Only a mark: the socket is closed and the peer destroyed later in Run, so code that still
    // refers to the peer in this round finds it alive.
    bool closing = false;

    // Taken from the version request; the session check and the login challenge must name the same
    // device.
    std::string device;
    std::string accountName;
    std::string cooperateId;
    std::string sdkUser;
    bool versionChecked = false;
    bool sessionChecked = false;
    int64_t accountId = 0;
    // Made by the challenge and kept past the proof step, because ENTER_GAME takes the session key
    // from it.
    std::unique_ptr<ServerProof> proof;
    // Set when the client's proof holds; the next flag also needs the client to name the matching
    // account id.
    bool verified = false;
    bool confirmed = false;
    std::shared_ptr<Session> session;
    /// A peer that took a session up again holds it only once a header of its own deciphers with the
    /// session's key; until then the peer it replaces plays on.
    bool keyProven = true;

    void StartStreams(const Bytes& key) {
        // Each direction has its own stream, made from its own fixed key and the session's key. A
        // reconnect starts both anew.
        receive = std::make_unique<HeaderStream>(LoginKeys::HeaderDecryptionKey(), key);
        send = std::make_unique<HeaderStream>(LoginKeys::HeaderEncryptionKey(), key);
    }
};

namespace {

/// Seconds since the server started, for the trace.
double Uptime() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Trace(const GameServer::Peer& peer, const char* direction, int32_t opcode, uint32_t length,
           bool enciphered) {
    if (!peer.traceId) return;
    std::fprintf(stderr, "game server: %7.1f s peer %d %s 0x%04X length %u %s\n", Uptime(), peer.traceId,
                 direction, unsigned(opcode), length, enciphered ? "enciphered" : "plain");
}

}  // namespace

GameServer::GameServer(Database& db, const std::string& address, int port)
    : db_(db), listener_(std::make_unique<platform::TcpListener>(address, port)) {
    CreateTables(db_);
}

GameServer::~GameServer() {
    Stop();
}

int GameServer::Port() const {
    return listener_->Port();
}

void GameServer::Start() {
    // A second start while running does nothing; assigning to a thread that is still joinable
    // would end the program.
    if (running_.exchange(true)) return;
    // The first call fixes the zero of the trace clock, so it is made here and not at the first
    // traced frame.
    Uptime();
    thread_ = std::thread([this] { Run(); });
}

void GameServer::Stop() {
    // Lets one call through, so the destructor may follow an earlier stop.
    if (!running_.exchange(false)) return;
    // The join comes before the cleanup: from here on the loop no longer touches the peers and
    // sessions, which have no lock of their own.
    if (thread_.joinable()) thread_.join();
    for (auto& peer : peers_) close(peer->fd);
    peers_.clear();
    // The sessions remain in the map, but the peers they pointed to were destroyed by the clear
    // above.
    for (auto& [role, session] : sessions_) session->holder = nullptr;
    peerCount_ = 0;
    listener_->Close();
}

std::vector<SeenFrame> GameServer::Seen() const {
    // The loop thread appends to this list, so the copy is made under the lock.
    const std::lock_guard lock(seenMutex_);
    return seen_;
}

void GameServer::DropAllPeers() {
    // Only raises a flag, since the peers belong to the loop's thread; the loop acts on it in its
    // next round.
    dropAll_ = true;
}

int GameServer::PeerCount() const {
    return peerCount_;
}

void GameServer::Run() {
    while (running_) {
        // Rebuilt each round because peers come and go. POLLOUT is asked only while output waits;
        // otherwise an idle writable socket would wake the loop at once, over and over.
        std::vector<pollfd> waiting{{listener_->Descriptor(), POLLIN, 0}};
        for (const auto& peer : peers_)
            waiting.push_back({peer->fd, short(POLLIN | (peer->out.empty() ? 0 : POLLOUT)), 0});
        // Serves only as a wait: its results are not read, and each peer is tried in each round.
        // That needs sockets that report EAGAIN instead of blocking, or one quiet peer would hold
        // up the rest.
        poll(waiting.data(), waiting.size(), POLL_MILLIS);
        for (int fd; (fd = listener_->Accept()) >= 0;) {
            auto peer = std::make_unique<Peer>();
            peer->fd = fd;
            if (trace_) {
                peer->traceId = nextPeerId_++;
                std::fprintf(stderr, "game server: %7.1f s peer %d connected\n", Uptime(), peer->traceId);
            }
            peers_.push_back(std::move(peer));
        }
        // Comes after the accepts, so peers that connected in this round are dropped too.
        if (dropAll_.exchange(false))
            for (auto& peer : peers_) peer->closing = true;
        for (auto& peer : peers_)
            if (!peer->closing) Serve(*peer);
        // A separate pass after the serving, because serving one peer can mark another one, as
        // when a session is taken over.
        for (auto& peer : peers_) {
            if (!peer->closing) continue;
            // The holder is compared with this peer because a session that was taken over already
            // names its new peer, which must keep it.
            if (peer->session && peer->session->holder == peer.get()) {
                peer->session->holder = nullptr;
                peer->session->lastSeen = Now();
            }
            // A frame whose body never came is dealt with by the drop.
            if (peer->header) ++handled_;
            close(peer->fd);
            if (peer->traceId)
                std::fprintf(stderr, "game server: %7.1f s peer %d closed\n", Uptime(), peer->traceId);
        }
        // Destroys the peers, so it has to follow the closing of their sockets and the clearing of
        // the sessions' pointers.
        std::erase_if(peers_, [](const auto& peer) { return peer->closing; });
        peerCount_ = int(peers_.size());
    }
}

// One pass for one peer: read what has arrived, deal with each complete frame, then send as much
// as the socket takes. An incomplete frame and unsent bytes stay in the peer's buffers for the
// next round.
void GameServer::Serve(Peer& peer) {
    uint8_t chunk[RECEIVE_CHUNK];
    for (;;) {
        const ssize_t got = recv(peer.fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            peer.in.insert(peer.in.end(), chunk, chunk + got);
            // Stops reading beyond 409624 bytes, four of the longest frames, so that a fast sender
            // cannot keep the loop here. The rest waits in the socket.
            if (peer.in.size() > size_t(4 * (MAX_BODY + HEADER))) break;
            continue;
        }
        // Zero means that the other side has closed. The three excepted errors only mean that
        // there is nothing to read just now.
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) peer.closing = true;
        break;
    }
    int dealt = 0;
    while (!peer.closing) {
        if (!peer.header) {
            if (peer.in.size() < size_t(HEADER)) break;
            std::array<uint8_t, HEADER> header;
            std::copy_n(peer.in.begin(), HEADER, header.begin());
            peer.in.erase(peer.in.begin(), peer.in.begin() + HEADER);
            // Keeps the length as it came over the wire, before deciphering, for the record of
            // seen frames.
            const uint32_t wire = FrameLength(header);
            // Covers the four length bytes only; the opcode travels plain. Put does the same in
            // the other direction.
            if (peer.receive) peer.receive->Apply(header.data(), 4);
            peer.header = header;
            // Read again now that it is deciphered. The lower bound below matters for the body
            // length, which is this minus 6 in an unsigned type: 6 gives an empty body, 5 would
            // wrap to a huge one.
            const uint32_t length = FrameLength(header);
            // The client sends the slot-list request with an empty body, so 6 is a length it uses.
            if (length < uint32_t(HEADER) || length > uint32_t(MAX_BODY + HEADER)) {
                peer.closing = true;
                break;
            }
            const int32_t opcode = FrameOpcode(header);
            Trace(peer, "->", opcode, length, peer.receive != nullptr);
            // Reached only when the deciphered length lies in range, which is what counts as proof
            // of the key. The former holder is marked for closing and the session passes to this
            // peer.
            if (!peer.keyProven) {
                peer.keyProven = true;
                if (peer.session->holder) peer.session->holder->closing = true;
                peer.session->holder = &peer;
            }
            const std::lock_guard lock(seenMutex_);
            seen_.push_back({opcode, wire, length, {}});
        }
        const size_t bodyLength = FrameLength(*peer.header) - HEADER;
        // The header stays set, so the next pass resumes with the body.
        if (peer.in.size() < bodyLength) break;
        const Bytes body(peer.in.begin(), peer.in.begin() + ptrdiff_t(bodyLength));
        peer.in.erase(peer.in.begin(), peer.in.begin() + ptrdiff_t(bodyLength));
        const int32_t opcode = FrameOpcode(*peer.header);
        // Cleared before the frame is handled: if handling drops the peer, Run would otherwise
        // count the frame a second time as one whose body never came.
        peer.header.reset();
        {
            const std::lock_guard lock(seenMutex_);
            seen_.back().body = body;
        }
        // A body that does not decode, a request out of order or a database error costs this peer
        // its connection; the loop and the other peers go on.
        try {
            Handle(peer, opcode, body);
        } catch (const std::exception&) {
            peer.closing = true;
        }
        ++dealt;
    }
    while (!peer.out.empty() && !peer.closing) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error result; the signal sent
        // otherwise would by default end the process.
        const ssize_t sent = send(peer.fd, peer.out.data(), peer.out.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // A partial send keeps the remainder, and the non-empty buffer makes Run ask for
            // POLLOUT.
            peer.out.erase(peer.out.begin(), peer.out.begin() + sent);
        } else {
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) peer.closing = true;
            break;
        }
    }
    // Counted once their answers are on the way, so that whoever waits on the count finds them sent.
    handled_ += dealt;
}

namespace {

// Partial parsing accepts a message that lacks required fields, which then read as their defaults.
// The exception makes Serve drop the peer.
template <typename T>
T Parse(const Bytes& body) {
    T message;
    if (!message.ParsePartialFromArray(body.data(), int(body.size())))
        throw std::runtime_error("a request that does not decode");
    return message;
}

// Appends one frame to the peer's output without sending it, so frames leave in the order of the
// calls. Whether the length is enciphered depends on the streams at the moment of the call.
void Put(GameServer::Peer& peer, int32_t opcode, const google::protobuf::MessageLite& message) {
    const std::string body = message.SerializePartialAsString();
    const uint32_t total = uint32_t(body.size()) + HEADER;
    uint8_t header[HEADER] = {uint8_t(total),       uint8_t(total >> 8), uint8_t(total >> 16),
                              uint8_t(total >> 24), uint8_t(opcode),     uint8_t(opcode >> 8)};
    // Traced before the next line, which overwrites the length bytes in place.
    Trace(peer, "<-", opcode, total, peer.send != nullptr);
    if (peer.send) peer.send->Apply(header, 4);
    peer.out.insert(peer.out.end(), header, header + HEADER);
    peer.out.insert(peer.out.end(), body.begin(), body.end());
}

// For replies that carry nothing but a code. The peer stays connected, unlike after OutOfOrder.
template <typename Reply>
void Answer(GameServer::Peer& peer, int32_t opcode, int32_t code) {
    Reply reply;
    reply.set_errorcode(code);
    Put(peer, opcode, reply);
}

/// The request is refused and the peer is dropped: it is not where the login stands.
[[noreturn]] void OutOfOrder() {
    throw std::runtime_error("a request out of order");
}

}  // namespace

void GameServer::Handle(Peer& peer, int32_t opcode, const Bytes& body) {
    using namespace protocol;
    // True from ENTER_GAME or RECONNECT on, the two requests that attach a session.
    const bool inGame = peer.session != nullptr;
    switch (opcode) {
        case CHANNEL_AND_VERSION: {
            const auto request = Parse<C2LS_Channel_And_Version_Req>(body);
            LS2C_Channel_And_Version_Res reply;
            // A non-zero code set as a fault replaces the success and demands an upgrade. The
            // version step then stays undone, so a session check that follows drops the peer.
            const int forced = faults_.versionCode;
            reply.set_errorcode(forced ? forced : SUCCESS);
            if (forced) reply.set_isenforceupgrade(true);
            peer.device = request.deviceuniqueid();
            // A device id under 4 characters is answered with an error, but the client may send
            // the request again on the same connection.
            peer.versionChecked = !forced && peer.device.size() >= 4;
            if (!forced && !peer.versionChecked) reply.set_errorcode(INVALID_CLIENT_PARAMETER);
            Put(peer, opcode, reply);
            return;
        }
        case VERIFY_SESSION: {
            if (!peer.versionChecked) OutOfOrder();
            const auto request = Parse<C2LS_Verify_Session_Req>(body);
            LS2C_Verify_Session_Res reply;
            reply.set_errorcode(SUCCESS);
            // The refusals here leave the step undone and the connection open, so the client can
            // try again.
            if (request.deviceuniqueid() != peer.device) {
                reply.set_errorcode(INVALID_CLIENT_PARAMETER);
            } else if (request.channelid() == DEVICE_ACCOUNT) {
                // A device's own account: the device id is its credential.
                reply.set_sessionid("");
                reply.set_cuid(DeviceAccountName(peer.device));
                peer.sessionChecked = true;
            } else if (request.sessionid().empty()) {
                reply.set_errorcode(LOGIN_FAILED);
            } else {
                // The platform's session: its user stays the same for as long as the session lives.
                auto found = db_.QueryValue("SELECT user_id FROM net_sdk_users WHERE session_id = ?1",
                                            {request.sessionid()});
                // A session id seen for the first time gets a random user name, which is stored so
                // that later logins with this id find the same user. Both paths then go on with
                // the same variable.
                if (!found) {
                    const std::string user = "u" + Hex(RandomBytes(NAME_BYTES));
                    db_.Execute("INSERT INTO net_sdk_users (session_id, user_id) VALUES (?1, ?2)",
                                {request.sessionid(), user});
                    found = user;
                }
                peer.sdkUser = AsText(*found);
                reply.set_sessionid(request.sessionid());
                reply.set_cuid(peer.sdkUser);
                reply.set_fplayerid(peer.sdkUser);
                peer.sessionChecked = true;
            }
            Put(peer, opcode, reply);
            return;
        }
        case LOGIN_CHALLENGE: {
            if (!peer.sessionChecked) OutOfOrder();
            const auto request = Parse<C2LS_Login_Challenge_Req>(body);
            LS2C_Login_Challenge_Res reply;
            const bool deviceAccount = request.cooperateid() == DEVICE_ACCOUNT;
            // Taken from what this connection has already established, so the client must log in
            // under the name that VERIFY_SESSION gave it.
            const std::string expectedName = deviceAccount ? DeviceAccountName(peer.device) : peer.sdkUser;
            if (request.deviceuniqueid() != peer.device || request.accountname() != expectedName) {
                return Answer<LS2C_Login_Challenge_Res>(peer, opcode, INVALID_ACCOUNT);
            }
            auto rows = db_.Query(
                "SELECT account_id, device_id, salt FROM net_accounts WHERE account_name = ?1 AND "
                "cooperate_id = ?2",
                {request.accountname(), request.cooperateid()});
            // The first login creates the account with a random salt. The query is then repeated,
            // so that new and existing accounts continue with the same row layout.
            if (rows.empty()) {
                db_.Execute(
                    "INSERT INTO net_accounts (account_name, cooperate_id, device_id, salt) "
                    "VALUES (?1, ?2, ?3, ?4)",
                    {request.accountname(), request.cooperateid(), peer.device, RandomBytes(SECRET_BYTES)});
                rows = db_.Query(
                    "SELECT account_id, device_id, salt FROM net_accounts WHERE account_name = ?1 AND "
                    "cooperate_id = ?2",
                    {request.accountname(), request.cooperateid()});
            }
            // A device account belongs to the device that made it.
            if (deviceAccount && AsText(rows[0][1]) != peer.device)
                return Answer<LS2C_Login_Challenge_Res>(peer, opcode, LOGIN_FAILED);
            // Remembered before anything is proven; the later steps rely on it only once the proof
            // has held.
            peer.accountId = AsInteger(rows[0][0]);
            const Bytes salt = AsBytes(rows[0][2]);
            // Created afresh for each challenge. Its public value goes out with the salt, and the
            // client's answer is verified against this same object.
            peer.proof = std::make_unique<ServerProof>(salt, DeviceCredentials(peer.device));
            reply.set_errorcode(SUCCESS);
            reply.set_salt(std::string(salt.begin(), salt.end()));
            const Bytes b = peer.proof->PublicValue();
            reply.set_b(std::string(b.begin(), b.end()));
            Put(peer, opcode, reply);
            return;
        }
        case LOGIN_PROOF: {
            if (!peer.proof) OutOfOrder();
            const auto request = Parse<C2LS_Login_Proof_Req>(body);
            const auto toBytes = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
            const auto m2 = peer.proof->Verify(toBytes(request.a()), toBytes(request.m1()));
            if (!m2) {
                // Without the proof object a second attempt is out of order, so the client has to
                // ask for a new challenge first.
                peer.proof.reset();
                return Answer<LS2C_Login_Proof_Res>(peer, opcode, LOGIN_FAILED);
            }
            peer.verified = true;
            LS2C_Login_Proof_Res reply;
            reply.set_errorcode(SUCCESS);
            Bytes proof = *m2;
            // Flips the lowest bit of the last byte, a fault that lets a client's check of the
            // server's proof be tried out.
            if (faults_.wrongServerProof) proof.back() ^= 1;
            reply.set_m2(std::string(proof.begin(), proof.end()));
            reply.set_accountid(peer.accountId);
            reply.set_playername(peer.accountName.empty() ? "Player" : peer.accountName);
            reply.set_playerdegree(1);
            Put(peer, opcode, reply);
            // Sent unasked under its own opcode, right after the answer to the proof.
            LS2C_Login_Game_Notify_Res board;
            board.set_errorcode(SUCCESS);
            auto* bulletin = board.add_bulletins();
            bulletin->set_title("Persio");
            bulletin->set_content("Welcome back to the club.");
            Put(peer, BULLETIN_BOARD, board);
            return;
        }
        case CONFIRM_SERVER: {
            if (!peer.verified) OutOfOrder();
            const auto request = Parse<C2LS_Confirm_Server_Req>(body);
            LS2C_Confirm_Server_Res reply;
            const bool own = request.accountid() == peer.accountId;
            // A wrong account id also takes back an earlier confirmation, so entry needs a
            // matching request again.
            peer.confirmed = own;
            reply.set_errorcode(own ? SUCCESS : INVALID_ACCOUNT);
            reply.set_serverid(request.serverid());
            reply.set_versionnum(SERVER_VERSION);
            Put(peer, opcode, reply);
            return;
        }
        case ENTER_GAME: {
            if (!peer.confirmed || inGame) OutOfOrder();
            const auto request = Parse<C2GS_Enter_Game_Req>(body);
            auto role =
                db_.Query("SELECT role_id, role_name FROM net_roles WHERE account_id = ?1", {peer.accountId});
            // The first entry creates the account's role. The query is repeated because the
            // database assigns the role number.
            if (role.empty()) {
                db_.Execute("INSERT INTO net_roles (account_id, role_name) VALUES (?1, ?2)",
                            {peer.accountId, std::string("Coach")});
                role = db_.Query("SELECT role_id, role_name FROM net_roles WHERE account_id = ?1",
                                 {peer.accountId});
            }
            const int64_t roleId = AsInteger(role[0][0]);
            // Both ids are accepted because the login tells the client its account id, while the
            // role number first reaches it in the reply below.
            if (request.roleid() != peer.accountId && request.roleid() != roleId)
                return Answer<GS2C_Enter_Game_Res>(peer, opcode, INVALID_ACCOUNT);
            GS2C_Enter_Game_Res reply;
            reply.set_errorcode(SUCCESS);
            auto* playerRole = reply.mutable_playerrole();
            playerRole->set_roleid(roleId);
            playerRole->set_rolename(AsText(role[0][1]));
            playerRole->set_roleavatar("");
            playerRole->set_rolegender(0);
            playerRole->set_currtime(Now());
            // Has to precede the start of the streams: this reply still goes out with a plain
            // header, and the frames after it, in both directions, are enciphered.
            Put(peer, opcode, reply);
            auto session = std::make_shared<Session>();
            session->key = peer.proof->SessionKey();
            session->accountId = peer.accountId;
            session->roleId = roleId;
            session->holder = &peer;
            // Takes the place of an earlier session of the same role, so a later RECONNECT finds
            // this one.
            sessions_[roleId] = session;
            peer.session = session;
            peer.StartStreams(session->key);
            return;
        }
        case RECONNECT: {
            // Meant for a fresh connection: the login steps are not repeated, because the
            // session's key takes their place.
            if (inGame || peer.verified) OutOfOrder();
            const auto request = Parse<C2GS_Reconnection_Req>(body);
            // Sessions live in memory only, so after a restart no role is found and the client is
            // refused.
            const auto found = sessions_.find(request.roleid());
            // The old connection may not have been seen to close yet.
            const bool live = found != sessions_.end() &&
                              (found->second->holder || Now() - found->second->lastSeen <= SESSION_SECONDS);
            // A session whose connection closed at second 1000 can be taken up until second 1600;
            // at 1601 it is refused.
            if (!live) return Answer<GS2C_Reconnection_Res>(peer, opcode, INVALID_CLIENT_PARAMETER);
            // Queued before the streams start, so the client can read this answer without the key.
            Answer<GS2C_Reconnection_Res>(peer, opcode, SUCCESS);
            // Whoever cannot encipher with the session's key is dropped at the next header.
            peer.session = found->second;
            // Puts the takeover off: Serve completes it when the next header arrives.
            peer.keyProven = false;
            peer.StartStreams(peer.session->key);
            return;
        }
        case HEARTBEAT: {
            if (!inGame) OutOfOrder();
            // The result is not used; the call is there to drop a peer whose body does not decode.
            Parse<C2GS_Heartbeat_Req>(body);
            // With this fault set the client waits in vain, as it would on a dead connection.
            if (!faults_.silentHeartbeats) Answer<GS2C_Heartbeat_Res>(peer, opcode, SUCCESS);
            return;
        }
        case CHECK_NAME: {
            if (!inGame) OutOfOrder();
            Parse<C2GS_Check_Player_Name_Req>(body);
            // Role names need not be unique in the table, so no name is refused as taken.
            return Answer<GS2C_Check_Player_Name_Res>(peer, opcode, SUCCESS);
        }
        case CREATE_ROLE: {
            if (!inGame) OutOfOrder();
            Parse<C2GS_Create_Player_Req>(body);
            // Every account has its role from its first entry.
            return Answer<GS2C_Create_Player_Res>(peer, opcode, INVALID_CLIENT_PARAMETER);
        }
        case OSS_KEY: {
            if (!inGame) OutOfOrder();
            Parse<C2GS_OSS_Get_Bucket_Key_Req>(body);
            GS2C_OSS_Get_Bucket_Key_Res reply;
            reply.set_errorcode(SUCCESS);
            for (const int kind : {KIND_DOWNLOAD, KIND_UPLOAD}) {
                const std::string id = "AK" + Hex(RandomBytes(NAME_BYTES));
                const std::string secret = Hex(RandomBytes(SECRET_BYTES));
                const std::string token = Hex(RandomBytes(SECRET_BYTES));
                // Only digests of the secret and the token are stored; the plain values exist in
                // this reply alone and cannot be read back later.
                db_.Execute(
                    "INSERT INTO oss_credentials (access_key_id, secret_digest, token_digest, kind, role_id, "
                    "expires) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    {id, SecretDigest(secret), SecretDigest(token), int64_t(kind), peer.session->roleId,
                     Now() + CREDENTIAL_SECONDS});
                auto* key = reply.add_userbucketkeys();
                key->set_keytype(kind);
                key->set_endpoint("local");
                key->set_accesskeyid(id);
                key->set_accesskeysecret(secret);
                key->set_securitytoken(token);
                key->set_expiration(std::to_string(Now() + CREDENTIAL_SECONDS));
            }
            Put(peer, opcode, reply);
            return;
        }
        case OSS_LIST: {
            if (!inGame) OutOfOrder();
            // The request is not decoded, since nothing in it is needed.
            GS2C_OSS_Get_Bucket_Res reply;
            reply.set_errorcode(SUCCESS);
            for (const Row& row : db_.Query("SELECT operate_id, game_id, bucket, obj_key, gold, save_time, "
                                            "md5, fname FROM oss_slots WHERE role_id = ?1 AND finished = 1 "
                                            "ORDER BY operate_id",
                                            {peer.session->roleId})) {
                auto* slot = reply.add_userbuckets();
                slot->set_operateid(int32_t(AsInteger(row[0])));
                slot->set_gameid(int32_t(AsInteger(row[1])));
                slot->set_bucket(AsText(row[2]));
                slot->set_objkey(AsText(row[3]));
                slot->set_gold(AsInteger(row[4]));
                slot->set_savetime(AsText(row[5]));
                slot->set_md5(AsText(row[6]));
                slot->set_fname(AsText(row[7]));
            }
            Put(peer, opcode, reply);
            return;
        }
        case OSS_PUT: {
            if (!inGame) OutOfOrder();
            const auto request = Parse<C2GS_OSS_Put_Bucket_Req>(body);
            // Only the player's own slots: <game>_<role>_slotNum<n>.
            static const std::regex SLOT_NAME(R"((\d{1,9})_(\d{1,19})_slotNum(\d{1,2}))");
            std::smatch parts;
            const std::string name = request.objkey();
            // For role 1234 the name 107_1234_slotNum2 passes and 107_1235_slotNum2 is refused.
            // The game number has at most 9 digits, so its conversion below cannot overflow.
            if (!std::regex_match(name, parts, SLOT_NAME) ||
                parts[2].str() != std::to_string(peer.session->roleId))
                return Answer<GS2C_OSS_Put_Bucket_Res>(peer, opcode, INVALID_CLIENT_PARAMETER);
            // Adds a new row even when the name has a finished save, so the older save stays
            // listed until the upload is reported complete.
            db_.Execute(
                "INSERT INTO oss_slots (role_id, game_id, bucket, obj_key, gold, save_time, md5, fname, "
                "finished) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, '', ?7, 0)",
                {peer.session->roleId, int64_t(std::stoll(parts[1].str())), std::string(BUCKET), name,
                 int64_t(request.gold()), request.savetime(), request.fname()});
            GS2C_OSS_Put_Bucket_Res reply;
            reply.set_errorcode(SUCCESS);
            // The number by which the client names this upload in OSS_NOTIFY_END and OSS_DELETE.
            reply.set_operateid(int32_t(db_.LastInsertId()));
            reply.set_bucket(BUCKET);
            reply.set_objkey(name);
            Put(peer, opcode, reply);
            return;
        }
        case OSS_NOTIFY_END: {
            if (!inGame) OutOfOrder();
            const auto request = Parse<C2GS_OSS_Notify_End_Req>(body);
            // The role is part of the condition, so the number of another player's slot is
            // answered like one that does not exist.
            const auto owned =
                db_.QueryValue("SELECT obj_key FROM oss_slots WHERE operate_id = ?1 AND role_id = ?2",
                               {int64_t(request.operateid()), peer.session->roleId});
            GS2C_OSS_Notify_End_Res reply;
            reply.set_operateid(request.operateid());
            reply.set_errorcode(owned ? SUCCESS : INVALID_CLIENT_PARAMETER);
            // With any other result the row stays unfinished and the older save stays as it was;
            // the report itself is still answered with success.
            if (owned && request.result() == 1) {
                // An older save under the same name gives way to the new one.
                db_.Transaction([&] {
                    db_.Execute(
                        "DELETE FROM oss_slots WHERE role_id = ?1 AND obj_key = ?2 AND operate_id <> ?3",
                        {peer.session->roleId, AsText(*owned), int64_t(request.operateid())});
                    // Shares the transaction with the delete, so the older save does not disappear
                    // without the new one becoming listed.
                    db_.Execute("UPDATE oss_slots SET md5 = ?1, finished = 1 WHERE operate_id = ?2",
                                {request.md5(), int64_t(request.operateid())});
                });
            }
            Put(peer, opcode, reply);
            return;
        }
        case OSS_DELETE: {
            if (!inGame) OutOfOrder();
            const auto request = Parse<C2GS_OSS_Del_Bucket_Req>(body);
            // A second delete of the same slot finds nothing and gets the error code.
            const auto owned =
                db_.QueryValue("SELECT 1 FROM oss_slots WHERE operate_id = ?1 AND role_id = ?2",
                               {int64_t(request.operateid()), peer.session->roleId});
            if (owned)
                db_.Execute("DELETE FROM oss_slots WHERE operate_id = ?1", {int64_t(request.operateid())});
            GS2C_OSS_Del_Bucket_Res reply;
            reply.set_errorcode(owned ? SUCCESS : INVALID_CLIENT_PARAMETER);
            reply.set_operateid(request.operateid());
            Put(peer, opcode, reply);
            return;
        }
        case USER_BINDING:
        case USER_UNBINDING: {
            // Needs the version step alone, so a client gets this answer even before it has logged
            // in.
            if (!peer.versionChecked) OutOfOrder();
            // Named accounts are the publisher platform's; this server keeps device accounts only.
            if (opcode == USER_BINDING) {
                Parse<C2LS_Account_Bind_Req>(body);
                return Answer<LS2C_Account_Bind_Res>(peer, opcode, INVALID_ACCOUNT);
            }
            Parse<C2LS_Account_Unbind_Req>(body);
            return Answer<LS2C_Account_Unbind_Res>(peer, opcode, INVALID_ACCOUNT);
        }
        // An unknown opcode drops the peer just as a known one at the wrong moment does.
        default: OutOfOrder();
    }
}

void StartGameServer(Host& host) {
    auto server = std::make_shared<GameServer>(host.Db(), host.Options().address, host.Options().gamePort);
    // Set before the start, because the loop's thread reads the setting as peers connect.
    server->TraceFrames(host.Options().traceFrames);
    server->Start();
    // Read back from the listener, so that if the system picks the port, the real number is passed
    // on.
    host.SetGamePort(server->Port());
    // The callback shares ownership of the server; without that, the server would be destroyed,
    // and so stopped, when this function returns.
    host.OnStop([server] { server->Stop(); });
}

}  // namespace services::net

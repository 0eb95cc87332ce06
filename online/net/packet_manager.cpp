/*
 * Turns received bodies into typed messages and brings them to their handlers. The constructor
 * fills the lookup tables from the declarations of NetReceiver and NetSender; HandlePacketStream
 * decodes with them, and ReceivePacket either dispatches an answer at once or parks it. A parked
 * answer moves on only when Update finds it matching the front of _mRequestQueues, so
 * RequestPacket has to note an ordered request before its answer can be handled. The queues are
 * changed without a lock, so calls must not overlap between threads.
 */
#include "online/net/packet_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/online/reply_code.h"
#include "online/net/gs_net_manager.h"
#include "online/net/net_hub.h"
#include "online/net/net_receiver.h"
#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/debug.h"

namespace online::net {

using publisher::Debug;

namespace {

constexpr int32_t SUCCESS = framework::ReplyCode::SUCCESS;
constexpr const char* SERIALIZER = "MySerialize1";

/// The result code of a response, when its type has one: always field 1 of the LS2C_ and GS2C_ types.
std::optional<int32_t> ErrorCodeOf(const Message& message) {
    const std::string name = message.GetTypeName();
    const bool response = name.rfind("protocol.LS2C_", 0) == 0 || name.rfind("protocol.GS2C_", 0) == 0;
    // sizeof counts the closing null, so the search starts at index 10, past the dot at index 8. A
    // further dot marks a nested type, to which the rule about field 1 is not applied.
    if (!response || name.find('.', sizeof "protocol.") != std::string::npos) return std::nullopt;
    // Every response type has errorCode as field 1; read it from the message's own encoding.
    const std::string raw = message.SerializePartialAsString();
    // 0x08 is the protobuf tag of field 1 as a varint. A field left out of the encoding counts as
    // 0, so an empty message or another first tag gives 0 and not nullopt.
    if (raw.empty() || uint8_t(raw[0]) != 0x08) return 0;
    uint64_t value = 0;
    // Collects seven bits per byte, lowest group first, up to a byte without the top bit: 08 AC 02
    // gives 0x2C | 2 << 7 = 300. A negative code takes ten bytes, the last at shift 63, and the
    // bound of 64 ends the loop on an encoding that runs on.
    for (size_t i = 1, shift = 0; i < raw.size() && shift < 64; ++i, shift += 7) {
        value |= uint64_t(uint8_t(raw[i]) & 0x7F) << shift;
        if (!(uint8_t(raw[i]) & 0x80)) break;
    }
    // Protobuf extends a negative int32 to 64 bits by its sign, so the low 32 bits restore it.
    return int32_t(uint32_t(value));
}

}  // namespace

std::shared_ptr<Packet> Packet::Parse(int32_t opcode, ByteView body) {
    return PacketManager::Instance().HandlePacketStream(opcode, body);
}

std::string OpcodeName(int32_t opcode) {
    struct Name {
        int32_t opcode;
        const char* name;
    };
    static constexpr Name NAMES[] = {
        {LOGIN_CHALLENGE_RES, "LOGIN_CHALLENGE_RES"},
        {LOGIN_PROOF_RES, "LOGIN_PROOF_RES"},
        {CONFORM_SERVER_RES, "CONFORM_SERVER_RES"},
        {USER_BINDING_RES, "USER_BINDING_RES"},
        {USER_UNBINDING_RES, "USER_UNBINDING_RES"},
        {CHANNEL_AND_VERSION_RES, "CHANNEL_AND_VERSION_RES"},
        {VERIFY_SESSION_RES, "VERIFY_SESSION_RES"},
        {OPEN_GAME_RES, "OPEN_GAME_RES"},
        {ALL_GAME_BULLETIN_BOARD, "ALL_GAME_BULLETIN_BOARD"},
        {GS2C_HEARTBEAT_RES, "GS2C_HEARTBEAT_RES"},
        {NETWORK_CHECK_CONNECT, "NETWORK_CHECK_CONNECT"},
        {GS2C_LOGIN_GAME_SERVER_RES, "GS2C_LOGIN_GAME_SERVER_RES"},
        {GS2C_RECONNECT_RES, "GS2C_RECONNECT_RES"},
        {Check_Player_Name_Res, "Check_Player_Name_Res"},
        {GS2C_CREATE_ROLE_RES, "GS2C_CREATE_ROLE_RES"},
        {GS2C_OSS_GET_BUCKET_KEY_RES, "GS2C_OSS_GET_BUCKET_KEY_RES"},
        {GS2C_OSS_GET_BUCKET_RES, "GS2C_OSS_GET_BUCKET_RES"},
        {GS2C_OSS_PUT_BUCKET_RES, "GS2C_OSS_PUT_BUCKET_RES"},
        {GS2C_OSS_DEL_BUCKET_RES, "GS2C_OSS_DEL_BUCKET_RES"},
        {GS2C_OSS_NOTIFY_End_RES, "GS2C_OSS_NOTIFY_End_RES"},
        {GS2C_MANAGER_KICK_OUT, "GS2C_MANAGER_KICK_OUT"},
        {GS2C_RECHARGE_ADD_RES, "GS2C_RECHARGE_ADD_RES"},
        {GS2C_RECHARGE_UPDATE_STATE_RES, "GS2C_RECHARGE_UPDATE_STATE_RES"},
        {GS2C_MULTIPLE_LOGIN, "GS2C_MULTIPLE_LOGIN"},
    };
    for (const auto& n : NAMES)
        if (n.opcode == opcode) return n.name;
    return fmt::format("0x{:04X}", opcode);
}

int32_t ParseDecimal(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return 0;
    const std::string number = text.substr(begin, end - begin + 1);
    int64_t value = 0;
    size_t i = number[0] == '-' || number[0] == '+' ? 1 : 0;
    if (i == number.size()) return 0;
    for (; i < number.size(); ++i) {
        if (number[i] < '0' || number[i] > '9') return 0;
        value = value * 10 + (number[i] - '0');
        // Stops before a long row of digits could overflow int64_t, yet lets 2147483648 through,
        // because with a minus sign that is INT32_MIN. Without the sign, the range test below
        // refuses it.
        if (value > int64_t(INT32_MAX) + 1) return 0;
    }
    if (number[0] == '-') value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return 0;
    return int32_t(value);
}

PacketManager& PacketManager::Instance() {
    // If the constructor throws, instance_ stays empty and the next call tries again.
    if (!instance_) instance_.reset(new PacketManager());
    return *instance_;
}

// A reference taken from Instance() before this call dangles after it.
void PacketManager::Forget() {
    instance_.reset();
}

PacketManager::PacketManager() {
    NetReceiver& receiver = NetReceiver::Instance();
    for (const auto& [declaration, method, name] : NetReceiver::Declarations()) {
        // Tested here because Register ignores a second handler silently: the first handler would
        // stay while the message type below was overwritten, and the two would no longer match.
        if (_mPacketHandlers.contains(declaration.PacketOpcodeID))
            throw std::logic_error(
                fmt::format("Unable to register PacketHandler NetReceiver.{}.\nthe opcode {} "
                            "is declared twice",
                            name, OpcodeName(declaration.PacketOpcodeID)));
        // The handler keeps a reference to the receiver, which must therefore outlive this
        // registry, and its own copy of the method pointer.
        Register(declaration.PacketOpcodeID,
                 [&receiver, method = method](const Packet& p) { (receiver.*method)(p); });
        _mPacketReflections[declaration.PacketOpcodeID] = declaration.HandlerType;
    }
    for (const auto& [declaration, name] : NetSender::Declarations()) {
        if (!declaration.IsSequence) continue;
        if (_mSequencePackets.contains(declaration.PacketOpcodeID))
            throw std::logic_error(
                fmt::format("Unable to register sequence packet NetSender.{}.\nthe opcode {} "
                            "is declared ordered twice",
                            name, OpcodeName(declaration.PacketOpcodeID)));
        _mSequencePackets[declaration.PacketOpcodeID] = true;
    }
    // HandlePacketStream gives null for an opcode whose declared type is not among these names.
    for (int key = 0; key < MySerialize1::TYPE_COUNT; ++key)
        _mSerializerReflections.emplace(std::string(MySerialize1::TypeName(key)), SERIALIZER);
}

void PacketManager::Register(int32_t opcode, HandlePacketDelegate handler) {
    // The first handler of an opcode stays; replacing one takes operator[].
    if (_mPacketHandlers.contains(opcode)) return;
    _mPacketHandlers[opcode] = PacketHandler{std::move(handler)};
}

std::string PacketManager::GetSerializerType(const std::string& typeName) const {
    const auto found = _mSerializerReflections.find(typeName);
    return found == _mSerializerReflections.end() ? std::string() : found->second;
}

std::string PacketManager::MessageTypeOf(int32_t opcode) const {
    const auto found = _mPacketReflections.find(opcode);
    return found == _mPacketReflections.end() ? std::string() : found->second;
}

bool PacketManager::IsSequence(int32_t opcode) const {
    const auto found = _mSequencePackets.find(opcode);
    return found != _mSequencePackets.end() && found->second;
}

std::shared_ptr<Packet> PacketManager::HandlePacketStream(int32_t opcode, ByteView stream) {
    const std::string type = MessageTypeOf(opcode);
    if (type.empty() || GetSerializerType(type).empty()) return nullptr;
    const MessagePtr message = MySerialize1().Deserialize(stream, type);
    if (message) {
        // This happens at decoding, ahead of the handler; an ordered answer may still have to wait
        // for Update afterwards.
        if (std::find(ShowHideRadarOpcode.begin(), ShowHideRadarOpcode.end(), opcode) !=
            ShowHideRadarOpcode.end())
            if (GSNetManager* connection = NetHub::Connection()) connection->HideNetWait(opcode);
        const auto code = ErrorCodeOf(*message);
        if (code && *code != SUCCESS)
            Debug::LogWarning(fmt::format("ErrorCode:{} In Opcode:{}", *code, OpcodeName(opcode)));
    }
    return std::make_shared<Packet>(opcode, message);
}

void PacketManager::HandlePacket(const PacketPtr& packet) {
    if (!packet) return;
    // Comes before the lookup, so messages without a handler are handed over too, and a handler
    // runs after its message has been.
    NetHub::KeepServerData(packet->m_object);
    const auto found = _mPacketHandlers.find(packet->m_packetType);
    // operator[] adds an entry with an empty Handler for an opcode it does not know, and calling
    // an empty std::function would throw.
    if (found == _mPacketHandlers.end() || !found->second.Handler) return;
    // The handler may send, which can reach this registry again.
    const HandlePacketDelegate handler = found->second.Handler;
    handler(*packet);
}

void PacketManager::RequestPacket(const PacketPtr& packet) {
    if (!IsSequence(packet->m_packetType)) return;
    // Compares pointers, not contents: the same packet noted twice counts once, while two requests
    // with one opcode each take a place and each wait for an answer.
    if (std::find(_mRequestQueues.begin(), _mRequestQueues.end(), packet) != _mRequestQueues.end()) return;
    _mRequestQueues.push_back(packet);
}

void PacketManager::ReceivePacket(const PacketPtr& packet) {
    // The packet must not be null, as its opcode is read first. An ordered answer is kept even
    // when no request is pending.
    if (IsSequence(packet->m_packetType)) {
        _mReceivePackets.push_back(packet);
    } else {
        HandlePacket(packet);
    }
}

// Only the front request's opcode is looked for, so a missing answer holds back the later ones
// even if they have arrived. With 0x2001 and 0x2002 pending in that order and answers received as
// 0x2002, 0x2001, the first call handles 0x2001 and the next 0x2002. Among answers with the same
// opcode, the earliest received goes first.
void PacketManager::Update() {
    if (_mRequestQueues.empty()) return;
    const int32_t opcode = _mRequestQueues.front()->m_packetType;
    const auto found = std::find_if(_mReceivePackets.begin(), _mReceivePackets.end(),
                                    [&](const PacketPtr& p) { return p->m_packetType == opcode; });
    if (found == _mReceivePackets.end()) return;
    // The copy keeps the packet alive past the erase. Both entries are removed before the handler
    // runs, because a handler that sends or receives can change these containers and make `found`
    // invalid.
    const PacketPtr response = *found;
    _mRequestQueues.pop_front();
    _mReceivePackets.erase(found);
    HandlePacket(response);
}

void PacketManager::SendCacheRequestQueue() {
    // Moving the queue into a local lets the loop run undisturbed if sending notes requests again.
    // It also has to be empty by then, since RequestPacket passes over a packet that is still
    // queued.
    const std::deque<PacketPtr> pending = std::exchange(_mRequestQueues, {});
    GSNetManager* connection = NetHub::Connection();
    if (!connection) return;
    for (const PacketPtr& packet : pending) connection->Send(packet);
}

}  // namespace online::net

// The opcode registry: which message each received opcode carries and which handler acts on it, which
// requests expect their answers in order, and the decoding and dispatch of every received frame. One
// instance for the program's life; nothing of it is reset on a reconnect.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/net/packet.h"

namespace online::net {

using HandlePacketDelegate = std::function<void(const Packet&)>;

struct PacketHandler {
    HandlePacketDelegate Handler;
};

/// The declaration on a response handler: the opcode and the message type it reads.
struct PacketHandlerAttribute {
    int32_t PacketOpcodeID = 0;
    std::string HandlerType;
    bool IsGamePacket = true;
    bool IsRequirePacket = true;
};

/// The declaration on a request sender: the opcode and whether its answer is ordered.
struct PacketSequenceAttribute {
    int32_t PacketOpcodeID = 0;
    bool IsGamePacket = true;
    bool IsSequence = false;
};

struct PacketRepeateAttribute {
    int32_t PacketOpcodeID = 0;
    bool IsGamePacket = true;
};

class PacketManager {
public:
    /// The opcodes whose requests show the wait indicator until their answers arrive.
    static inline const std::vector<int32_t> ShowHideRadarOpcode = {0x1006, 0x1002};
    /// The opcodes whose failed answers would be shown to the player: none.
    static inline const std::vector<int32_t> ShowErrorOpcode = {};

    static PacketManager& Instance();
    /// Drops the instance, so that the next use builds the registry afresh; for tests.
    static void Forget();

    /// Decodes a received body as the opcode's message type; none when the opcode has no type.
    std::shared_ptr<Packet> HandlePacketStream(int32_t opcode, ByteView stream);
    /// Ordered answers wait for Update; the others are handled at once.
    void ReceivePacket(const PacketPtr& packet);
    /// Hands the message to the server-data store, then to its handler.
    void HandlePacket(const PacketPtr& packet);
    /// Notes an ordered request just queued.
    void RequestPacket(const PacketPtr& packet);
    /// Handles at most one waiting ordered answer: the one of the oldest pending ordered request.
    void Update();
    /// Sends the pending ordered requests again, in their order.
    void SendCacheRequestQueue();

    /// The serializer's name for a message type that it knows, else empty.
    std::string GetSerializerType(const std::string& typeName) const;
    std::string GetSerializerType(const Message& message) const {
        return GetSerializerType(message.GetTypeName());
    }

    void Register(int32_t opcode, HandlePacketDelegate handler);
    const std::map<int32_t, PacketHandler>& Handlers() const { return _mPacketHandlers; }
    PacketHandler& operator[](int32_t opcode) { return _mPacketHandlers[opcode]; }
    /// The type of message the opcode carries, or empty.
    std::string MessageTypeOf(int32_t opcode) const;
    bool IsSequence(int32_t opcode) const;
    size_t PendingRequestCount() const { return _mRequestQueues.size(); }
    /// The opcode of the oldest pending ordered request, whose answer Update handles next; 0 when none.
    int32_t NextAnswered() const {
        return _mRequestQueues.empty() ? 0 : _mRequestQueues.front()->m_packetType;
    }
    size_t WaitingResponseCount() const { return _mReceivePackets.size(); }
    void DeploySequencePackets() {}
    void AddReflectionsOfAsm() {}

private:
    PacketManager();

    static inline std::unique_ptr<PacketManager> instance_;

    std::map<int32_t, PacketHandler> _mPacketHandlers;
    std::map<int32_t, std::string> _mPacketReflections;
    std::map<std::string, std::string> _mSerializerReflections;
    std::deque<PacketPtr> _mRequestQueues;
    std::vector<PacketPtr> _mReceivePackets;
    std::map<int32_t, bool> _mSequencePackets;
};

/// Module processors: declared, created and called by nothing.
enum class PacketModule { Invalid = 0, Login = 1, Item = 2, Shop = 3, BluePrint = 4 };

class PacketProcessor {
public:
    explicit PacketProcessor(PacketModule module) : processModule(module) {}
    virtual ~PacketProcessor() = default;
    virtual void ProcessPacket(const Packet& packet) = 0;
    PacketModule processModule;
};

class PacketProcessorMgr {
public:
    static PacketModule GetPacketModule(int32_t opcode) { return PacketModule(opcode >> 8); }
    void Add(PacketProcessor* processor) { packetProcessors[processor->processModule] = processor; }
    void Remove(PacketProcessor* processor) { packetProcessors.erase(processor->processModule); }
    void ProcessPacket(const Packet& packet) {
        const auto found = packetProcessors.find(GetPacketModule(packet.m_packetType));
        if (found != packetProcessors.end()) found->second->ProcessPacket(packet);
    }
    std::map<PacketModule, PacketProcessor*> packetProcessors;
};

class LoginProcessor : public PacketProcessor {
public:
    LoginProcessor() : PacketProcessor(PacketModule::Login) {}
    void ProcessPacket(const Packet&) override {}
};

}  // namespace online::net

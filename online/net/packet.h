// One frame's content: its opcode and the message it carries.
#pragma once

#include <cstdint>
#include <memory>

#include "online/net/my_serialize.h"

namespace online::net {

enum class MySerializeId { Serialize0 = 0, Serialize1 = 1, Serialize2 = 2 };

class Packet {
public:
    Packet() = default;
    explicit Packet(MySerializeId id) : m_SerializerId(id) {}
    Packet(int32_t opcode, MessagePtr message) : m_packetType(opcode), m_object(std::move(message)) {}

    /// Decodes a received body into a packet of the opcode, or gives none when the opcode has no message
    /// type. Throws DecodeError for a malformed body.
    static std::shared_ptr<Packet> Parse(int32_t opcode, ByteView body);

    /// The message as the type the handler expects, or null when it is of another type.
    template <typename T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(m_object);
    }

    int32_t m_packetType = 0;
    MessagePtr m_object;
    MySerializeId m_SerializerId = MySerializeId::Serialize0;
};

/// A queued request sits in the send queue and among the pending ordered requests at once.
using PacketPtr = std::shared_ptr<Packet>;

}  // namespace online::net

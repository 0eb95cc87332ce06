// The serializer of every server message: the 50 types of the protocol, each with a key, written and read
// under the protocol's own rules on top of the Protocol Buffers wire format. A required number is always
// written, an optional one only when it differs from its default; repeated byte strings are joined when
// read, and a boolean other than 0 or 1 is refused.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <google/protobuf/message_lite.h>

#include "framework/base/bytes.h"

namespace online::net {

using framework::Bytes;
using framework::ByteView;
using Message = google::protobuf::MessageLite;
using MessagePtr = std::shared_ptr<Message>;

/// A body that is not well formed for its type.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MySerialize1 {
public:
    static constexpr int TYPE_COUNT = 50;

    /// The type's position in the table of known types, or -1. The name is the message's full type name,
    /// as `Message::GetTypeName` gives it.
    static int GetKeyImpl(std::string_view typeName);
    static int GetKeyImpl(const Message& message) { return GetKeyImpl(message.GetTypeName()); }
    /// The full type name of a key, or empty outside the table.
    static std::string_view TypeName(int key);

    /// Appends the message's fields, written with the rules of the key's type. Throws std::invalid_argument
    /// naming the actual type when the message is not of that type; a key outside the table writes nothing.
    void Serialize(int key, const Message& message, Bytes& out) const;
    /// Reads `data` as the key's type, merged into `message` when one is given (else into a new message),
    /// and returns the result; a key outside the table gives none. Throws DecodeError on a malformed body.
    MessagePtr Deserialize(int key, MessagePtr message, ByteView data) const;

    /// The whole body of a frame: the message alone, by the key of its own type.
    Bytes Serialize(const Message& message) const;
    /// Decodes a whole body as the named type; throws std::invalid_argument for a type outside the table.
    MessagePtr Deserialize(ByteView data, std::string_view typeName) const;

    /// A new message of the key's type with its constructor values; none outside the table.
    static MessagePtr Create(int key);
};

}  // namespace online::net

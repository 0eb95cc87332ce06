/*
 * Turns protocol messages into bytes and back in two stages, with the generated Protocol Buffers
 * classes on one side and a table-driven filter on the other. When writing, the generated class
 * encodes first, and `Written` splits that output into entries and emits them again by the field
 * table. When reading, `Readable` checks and normalises the bytes before the generated class
 * parses them. A key is a position in `KNOWN_TYPES`, and the name found there leads to the field
 * table from `Schemas`. The tables are constant, so calls share no changing state.
 */
#include "online/net/my_serialize.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "protocol/cloud.pb.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"

namespace online::net {
namespace {

// A new kind needs a case in both `WireTypeOf` and `IsZero`; their defaults would take it as
// length-delimited and never zero.
enum class Kind { Int32, Int64, Bool, Double, Text, Bytes, Record };
// `List` is told apart from the other rules for records alone; a list of another kind would be
// written like an optional field.
enum class Rule { Required, Optional, List };

struct FieldSchema {
    int number;
    Kind kind;
    Rule rule;
    std::string_view record;  ///< The element or record type of a nested field.
};

struct MessageSchema {
    std::string_view name;
    // `Written` and `Readable` walk this order, so it also fixes the order of the output, whatever
    // order the input had.
    std::vector<FieldSchema> fields;  ///< In ascending field number.
};

const std::vector<MessageSchema>& Schemas() {
    // Built on the first call and kept for the rest of the run, so references handed out by
    // `SchemaOf` stay valid.
    static const std::vector<MessageSchema> schemas = {
#include "protocol/schema.inc"
    };
    return schemas;
}

// A missing table raises std::invalid_argument rather than DecodeError, because the gap lies in
// the program's tables and not in the received data.
const MessageSchema& SchemaOf(std::string_view name) {
    const auto& schemas = Schemas();
    const auto found =
        std::find_if(schemas.begin(), schemas.end(), [&](const auto& s) { return s.name == name; });
    if (found == schemas.end()) throw std::invalid_argument(fmt::format("no field table for {}", name));
    return *found;
}

// The creator is a plain function pointer, which lets the whole table be constexpr.
struct KnownType {
    std::string_view name;
    MessagePtr (*create)();
};

template <typename T>
MessagePtr Make() {
    return std::make_shared<T>();
}

// The name must equal what `GetTypeName` returns for the class, since keys and type checks compare
// the two. An entry's position is its key, so inserting one shifts every key after it.
// `TYPE_COUNT` must follow the number of entries: a shorter list would end in empty names and null
// creators.
#define PERSIO_TYPE(name, cls) \
    { name, &Make<protocol::cls> }
// Nested record types stand directly before the message that holds them.
constexpr KnownType KNOWN_TYPES[MySerialize1::TYPE_COUNT] = {
    PERSIO_TYPE("protocol.Player_Role", Player_Role),
    PERSIO_TYPE("protocol.Role_Wealth", Role_Wealth),
    PERSIO_TYPE("protocol.C2GS_Check_Player_Name_Req", C2GS_Check_Player_Name_Req),
    PERSIO_TYPE("protocol.C2GS_Create_Player_Req", C2GS_Create_Player_Req),
    PERSIO_TYPE("protocol.C2GS_Enter_Game_Req.node", C2GS_Enter_Game_Req_node),
    PERSIO_TYPE("protocol.C2GS_Enter_Game_Req", C2GS_Enter_Game_Req),
    PERSIO_TYPE("protocol.C2GS_Heartbeat_Req", C2GS_Heartbeat_Req),
    PERSIO_TYPE("protocol.C2GS_Manager_Kick_Out_Res", C2GS_Manager_Kick_Out_Res),
    PERSIO_TYPE("protocol.C2GS_OSS_Del_Bucket_Req", C2GS_OSS_Del_Bucket_Req),
    PERSIO_TYPE("protocol.C2GS_OSS_Get_Bucket_Key_Req", C2GS_OSS_Get_Bucket_Key_Req),
    PERSIO_TYPE("protocol.C2GS_OSS_Get_Bucket_Req", C2GS_OSS_Get_Bucket_Req),
    PERSIO_TYPE("protocol.C2GS_OSS_Notify_End_Req", C2GS_OSS_Notify_End_Req),
    PERSIO_TYPE("protocol.C2GS_OSS_Put_Bucket_Req", C2GS_OSS_Put_Bucket_Req),
    PERSIO_TYPE("protocol.C2GS_Reconnection_Req", C2GS_Reconnection_Req),
    PERSIO_TYPE("protocol.C2LS_Account_Bind_Req", C2LS_Account_Bind_Req),
    PERSIO_TYPE("protocol.C2LS_Account_Unbind_Req", C2LS_Account_Unbind_Req),
    PERSIO_TYPE("protocol.C2LS_Channel_And_Version_Req", C2LS_Channel_And_Version_Req),
    PERSIO_TYPE("protocol.C2LS_Confirm_Server_Req", C2LS_Confirm_Server_Req),
    PERSIO_TYPE("protocol.C2LS_Create_Account_Req", C2LS_Create_Account_Req),
    PERSIO_TYPE("protocol.C2LS_Login_Challenge_Req", C2LS_Login_Challenge_Req),
    PERSIO_TYPE("protocol.C2LS_Login_Game_Notify_Req", C2LS_Login_Game_Notify_Req),
    PERSIO_TYPE("protocol.C2LS_Login_Proof_Req", C2LS_Login_Proof_Req),
    PERSIO_TYPE("protocol.C2LS_Verify_Session_Req", C2LS_Verify_Session_Req),
    PERSIO_TYPE("protocol.GS2C_Check_Player_Name_Res", GS2C_Check_Player_Name_Res),
    PERSIO_TYPE("protocol.GS2C_Create_Player_Res", GS2C_Create_Player_Res),
    PERSIO_TYPE("protocol.GS2C_Enter_Game_Res", GS2C_Enter_Game_Res),
    PERSIO_TYPE("protocol.GS2C_Heartbeat_Res", GS2C_Heartbeat_Res),
    PERSIO_TYPE("protocol.GS2C_Manager_Kick_Out_Res", GS2C_Manager_Kick_Out_Res),
    PERSIO_TYPE("protocol.GS2C_Multiple_Login_Res", GS2C_Multiple_Login_Res),
    PERSIO_TYPE("protocol.GS2C_OSS_Del_Bucket_Res", GS2C_OSS_Del_Bucket_Res),
    PERSIO_TYPE("protocol.GS2C_OSS_Get_Bucket_Key_Res.UserBucketKey",
                GS2C_OSS_Get_Bucket_Key_Res_UserBucketKey),
    PERSIO_TYPE("protocol.GS2C_OSS_Get_Bucket_Key_Res", GS2C_OSS_Get_Bucket_Key_Res),
    PERSIO_TYPE("protocol.GS2C_OSS_Get_Bucket_Res.UserBucket", GS2C_OSS_Get_Bucket_Res_UserBucket),
    PERSIO_TYPE("protocol.GS2C_OSS_Get_Bucket_Res", GS2C_OSS_Get_Bucket_Res),
    PERSIO_TYPE("protocol.GS2C_OSS_Notify_End_Res", GS2C_OSS_Notify_End_Res),
    PERSIO_TYPE("protocol.GS2C_OSS_Put_Bucket_Res", GS2C_OSS_Put_Bucket_Res),
    PERSIO_TYPE("protocol.GS2C_Reconnection_Res", GS2C_Reconnection_Res),
    PERSIO_TYPE("protocol.LS2C_Account_Bind_Res", LS2C_Account_Bind_Res),
    PERSIO_TYPE("protocol.LS2C_Account_Unbind_Res", LS2C_Account_Unbind_Res),
    PERSIO_TYPE("protocol.LS2C_Channel_And_Version_Res", LS2C_Channel_And_Version_Res),
    PERSIO_TYPE("protocol.LS2C_Confirm_Server_Res", LS2C_Confirm_Server_Res),
    PERSIO_TYPE("protocol.LS2C_Create_Account_Res", LS2C_Create_Account_Res),
    PERSIO_TYPE("protocol.LS2C_Login_Challenge_Res", LS2C_Login_Challenge_Res),
    PERSIO_TYPE("protocol.LS2C_Login_Game_Notify_Res.BulletinBoardInfo",
                LS2C_Login_Game_Notify_Res_BulletinBoardInfo),
    PERSIO_TYPE("protocol.LS2C_Login_Game_Notify_Res", LS2C_Login_Game_Notify_Res),
    PERSIO_TYPE("protocol.LS2C_Login_Proof_Res.LoginGameServer", LS2C_Login_Proof_Res_LoginGameServer),
    PERSIO_TYPE("protocol.LS2C_Login_Proof_Res", LS2C_Login_Proof_Res),
    PERSIO_TYPE("protocol.LS2C_Verify_Session_Res", LS2C_Verify_Session_Res),
    PERSIO_TYPE("protocol.Send_Player_Role", Send_Player_Role),
    PERSIO_TYPE("protocol.Send_Player_Wealth", Send_Player_Wealth),
};
#undef PERSIO_TYPE

constexpr int WIRE_VARINT = 0, WIRE_FIXED64 = 1, WIRE_LENGTH = 2, WIRE_GROUP_START = 3, WIRE_GROUP_END = 4,
              WIRE_FIXED32 = 5;

/// One field as it stands on the wire.
struct Entry {
    int number = 0;
    int wireType = 0;
    uint64_t varint = 0;  ///< The value of a varint field.
    ByteView payload;     ///< The bytes of a length-delimited or fixed field.
};

// A cursor over one body: each read starts at `pos_`, moves past what it consumed and throws
// DecodeError on malformed data. `pos_` never passes the end, which the subtraction in `Take`
// relies on.
class WireReader {
public:
    explicit WireReader(ByteView data) : data_(data) {}
    bool AtEnd() const { return pos_ >= data_.size(); }

    // Seven bits per byte, lowest group first, with the high bit set while more follow: AC 02
    // gives 0x2C + (2 << 7) = 300.
    uint64_t Varint() {
        uint64_t value = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            if (AtEnd()) throw DecodeError("a varint is cut off by the end of the data");
            const uint8_t byte = data_[pos_++];
            // Nine bytes fill 63 bits, so the tenth may add a single bit and may not continue; any
            // value above 1 breaks one of the two.
            if (shift == 63 && byte > 1) throw DecodeError("a varint runs past 64 bits");
            // The widening must come before the shift, as an int cannot be shifted by up to 63.
            value |= uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        throw DecodeError("a varint is longer than ten bytes");
    }

    ByteView Take(uint64_t count) {
        // `count` comes from the data and may be close to 2^64, so it is compared with what is
        // left; `pos_ + count` could wrap round.
        if (count > data_.size() - pos_) throw DecodeError("a length runs past the end of the data");
        const ByteView taken = data_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }

    // The header packs the field number above three bits of wire type: 0x1A is 26, so 26 & 7 = 2
    // (length-delimited) and 26 >> 3 = 3 (field 3).
    Entry Next() {
        Entry e;
        const uint64_t header = Varint();
        e.wireType = int(header & 7);
        // Tested on the full 64 bits, before the cast to int could cut an oversized number down to
        // a valid one.
        if ((header >> 3) == 0 || (header >> 3) > 0x1FFFFFFF)
            throw DecodeError("a field number is out of range");
        e.number = int(header >> 3);
        switch (e.wireType) {
            case WIRE_VARINT: e.varint = Varint(); break;
            case WIRE_FIXED64: e.payload = Take(8); break;
            case WIRE_LENGTH: e.payload = Take(Varint()); break;
            case WIRE_FIXED32: e.payload = Take(4); break;
            // The contents are dropped and the entry keeps just its number and type. No kind maps
            // to this wire type, so `Readable` refuses a group under a known number and ignores it
            // under an unknown one.
            case WIRE_GROUP_START: SkipGroup(e.number); break;
            // Also catches the undefined wire types 6 and 7.
            default: throw DecodeError("a group ends that never began");
        }
        return e;
    }

private:
    // Skips fields until the end marker that carries the group's own number. An inner group is
    // consumed whole by `Next`, which calls back here, so its end marker is not mistaken for the
    // outer one.
    void SkipGroup(int number) {
        for (;;) {
            if (AtEnd()) throw DecodeError("a group does not close");
            // The header is read ahead to look for the end marker; for an ordinary field the
            // position goes back so that `Next` can read it from its start.
            const size_t start = pos_;
            const uint64_t header = Varint();
            if ((header & 7) == WIRE_GROUP_END) {
                if (int(header >> 3) != number) throw DecodeError("a group closes with another number");
                return;
            }
            pos_ = start;
            Next();
        }
    }

    ByteView data_;
    size_t pos_ = 0;
};

// Keeps duplicates and their order, which both "last one wins" and joining depend on. The payloads
// are views into `data`, so the buffer must outlive the entries.
std::vector<Entry> ParseFields(ByteView data) {
    std::vector<Entry> entries;
    WireReader reader(data);
    while (!reader.AtEnd()) entries.push_back(reader.Next());
    return entries;
}

// The inverse of `Varint`: 300 gives AC, then 02. The cast keeps the low eight bits, so no mask is
// needed, and zero still takes one byte.
void PutVarint(Bytes& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(uint8_t(value | 0x80));
        value >>= 7;
    }
    out.push_back(uint8_t(value));
}

void PutHeader(Bytes& out, int number, int wireType) {
    PutVarint(out, uint64_t(number) << 3 | uint64_t(wireType));
}

// An empty payload still writes the header and a zero length, so the field remains present.
void PutLength(Bytes& out, int number, ByteView payload) {
    PutHeader(out, number, WIRE_LENGTH);
    PutVarint(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

int WireTypeOf(Kind kind) {
    switch (kind) {
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Bool: return WIRE_VARINT;
        case Kind::Double: return WIRE_FIXED64;
        default: return WIRE_LENGTH;
    }
}

// Tells whether an optional field holds its default and can be left out.
bool IsZero(const FieldSchema& field, const Entry& e) {
    switch (field.kind) {
        // An int32 is its low 32 bits; a negative one is sign-extended to 64 on the wire.
        case Kind::Int32: return int32_t(uint32_t(e.varint)) == 0;
        case Kind::Int64:
        case Kind::Bool: return e.varint == 0;
        case Kind::Double: {
            double value;
            // Copied because the payload may start at any address, while a double needs alignment.
            // Negative zero compares equal to 0.0 and so counts as zero.
            std::memcpy(&value, e.payload.data(), sizeof value);
            return value == 0.0;
        }
        case Kind::Text: return e.payload.empty();
        default: return false;
    }
}

// Varints are encoded afresh, so a padded form such as 80 00 comes out as the single byte 00.
void PutEntry(Bytes& out, const Entry& e) {
    PutHeader(out, e.number, e.wireType);
    if (e.wireType == WIRE_VARINT) {
        PutVarint(out, e.varint);
    } else {
        // A fixed field has its size in the wire type and carries no length.
        if (e.wireType == WIRE_LENGTH) PutVarint(out, e.payload.size());
        out.insert(out.end(), e.payload.begin(), e.payload.end());
    }
}

// For byte strings this is plain concatenation. For records, encodings set end to end read as one
// merged record, in which later single values override earlier ones.
Bytes Joined(const std::vector<const Entry*>& entries) {
    Bytes joined;
    for (const Entry* e : entries) joined.insert(joined.end(), e->payload.begin(), e->payload.end());
    return joined;
}

/// The encoding of `raw` (what the generated class wrote) under the protocol's writing rules.
Bytes Written(const MessageSchema& schema, ByteView raw) {
    const auto entries = ParseFields(raw);
    Bytes out;
    // Driven by the table and not by the entries, so output follows the table's order and a field
    // without a row is dropped.
    for (const FieldSchema& field : schema.fields) {
        std::vector<const Entry*> found;
        for (const Entry& e : entries)
            if (e.number == field.number) found.push_back(&e);
        if (field.kind == Kind::Record) {
            // Looked up even when the field is absent, so a missing inner table shows as soon as
            // the outer type is written.
            const MessageSchema& inner = SchemaOf(field.record);
            if (field.rule == Rule::List) {
                // Elements are rewritten one by one and never joined; an empty one keeps its place
                // with length zero.
                for (const Entry* e : found) PutLength(out, field.number, Written(inner, e->payload));
            } else if (!found.empty()) {
                // An absent single record is left out, even under a required rule.
                PutLength(out, field.number, Written(inner, Joined(found)));
            }
            continue;
        }
        const Entry* last = found.empty() ? nullptr : found.back();
        if (field.rule == Rule::Required) {
            if (last) {
                PutEntry(out, *last);
            } else if (WireTypeOf(field.kind) == WIRE_VARINT) {
                // An absent required number or boolean becomes an explicit zero: field 1 gives 08
                // 00. An absent required double, text or byte string is not filled in.
                PutHeader(out, field.number, WIRE_VARINT);
                PutVarint(out, 0);
            }
        } else if (last && (field.kind == Kind::Bytes || !IsZero(field, *last))) {
            // Only present values get here: byte strings even when empty, other kinds when not
            // zero. A boolean is therefore true and is written as 1, whatever nonzero varint it
            // held.
            if (field.kind == Kind::Bool) {
                PutHeader(out, field.number, WIRE_VARINT);
                PutVarint(out, 1);
            } else {
                PutEntry(out, *last);
            }
        }
    }
    return out;
}

/// `data` checked against the type and brought into the form the generated class reads by the protocol's
/// reading rules: unknown fields gone, byte strings and repeated records of one field joined.
Bytes Readable(const MessageSchema& schema, ByteView data) {
    const auto entries = ParseFields(data);
    Bytes out;
    for (const FieldSchema& field : schema.fields) {
        std::vector<const Entry*> found;
        for (const Entry& e : entries) {
            if (e.number != field.number) continue;
            // Every occurrence is checked, not just the one kept, so a bad duplicate fails the
            // whole body. Protocol Buffers itself would put a mismatched field among the unknown
            // ones.
            if (e.wireType != WireTypeOf(field.kind))
                throw DecodeError(fmt::format("field {} of {} arrives with wire type {}", field.number,
                                              schema.name, e.wireType));
            if (field.kind == Kind::Bool && e.varint > 1)
                throw DecodeError(
                    fmt::format("field {} of {} is a boolean of {}", field.number, schema.name, e.varint));
            found.push_back(&e);
        }
        // An absent field is no error, even a required one; the generated class then keeps its
        // default.
        if (found.empty()) continue;
        if (field.kind == Kind::Record) {
            const MessageSchema& inner = SchemaOf(field.record);
            if (field.rule == Rule::List) {
                for (const Entry* e : found) PutLength(out, field.number, Readable(inner, e->payload));
            } else {
                PutLength(out, field.number, Readable(inner, Joined(found)));
            }
        } else if (field.kind == Kind::Bytes) {
            // Two entries "ab" and "cd" become one "abcd"; the generated parser would keep just
            // "cd" for a single field.
            PutLength(out, field.number, Joined(found));
        } else {
            PutEntry(out, *found.back());
        }
    }
    return out;
}

}  // namespace

// An exact, case-sensitive match; nested types are listed with a dot, as in
// `protocol.C2GS_Enter_Game_Req.node`.
int MySerialize1::GetKeyImpl(std::string_view typeName) {
    for (int key = 0; key < TYPE_COUNT; ++key)
        if (KNOWN_TYPES[key].name == typeName) return key;
    return -1;
}

std::string_view MySerialize1::TypeName(int key) {
    if (key < 0 || key >= TYPE_COUNT) return {};
    return KNOWN_TYPES[key].name;
}

MessagePtr MySerialize1::Create(int key) {
    if (key < 0 || key >= TYPE_COUNT) return nullptr;
    return KNOWN_TYPES[key].create();
}

// All checks and the encoding come before the append, so `out` is unchanged when any of them
// throws.
void MySerialize1::Serialize(int key, const Message& message, Bytes& out) const {
    if (key < 0 || key >= TYPE_COUNT) return;
    const std::string actual = message.GetTypeName();
    if (actual != KNOWN_TYPES[key].name)
        throw std::invalid_argument(fmt::format("cannot write a {} as {}", actual, KNOWN_TYPES[key].name));
    // The partial form accepts unset required fields, leaving the gaps for `Written` to fill. The
    // string needs a name because `Written` works on views into it.
    const std::string raw = message.SerializePartialAsString();
    const Bytes written = Written(SchemaOf(KNOWN_TYPES[key].name),
                                  ByteView(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
    out.insert(out.end(), written.begin(), written.end());
}

MessagePtr MySerialize1::Deserialize(int key, MessagePtr message, ByteView data) const {
    if (key < 0 || key >= TYPE_COUNT) return nullptr;
    if (!message) message = Create(key);
    if (message->GetTypeName() != KNOWN_TYPES[key].name)
        throw std::invalid_argument(
            fmt::format("cannot read a {} into a {}", KNOWN_TYPES[key].name, message->GetTypeName()));
    // Merging is reading the present fields and the new ones as one body.
    const std::string present = message->SerializePartialAsString();
    // The order matters: present fields come first, so an incoming number replaces the old one (5
    // then 7 reads as 7), while byte strings and record lists grow at the end.
    Bytes combined(present.begin(), present.end());
    combined.insert(combined.end(), data.begin(), data.end());
    // Done before `Clear`, so a body refused here leaves the caller's message untouched. A failure
    // in the parse below comes after the clearing.
    const Bytes readable = Readable(SchemaOf(KNOWN_TYPES[key].name), combined);
    message->Clear();
    if (!message->ParsePartialFromArray(readable.data(), int(readable.size())))
        throw DecodeError(fmt::format("a {} does not decode", KNOWN_TYPES[key].name));
    return message;
}

Bytes MySerialize1::Serialize(const Message& message) const {
    const int key = GetKeyImpl(message);
    if (key < 0)
        throw std::invalid_argument(
            fmt::format("{} is not a message of the protocol", message.GetTypeName()));
    Bytes out;
    Serialize(key, message, out);
    return out;
}

// The null message makes the keyed overload create a fresh one; empty `data` is accepted as a body
// without fields.
MessagePtr MySerialize1::Deserialize(ByteView data, std::string_view typeName) const {
    const int key = GetKeyImpl(typeName);
    if (key < 0) throw std::invalid_argument(fmt::format("{} is not a message of the protocol", typeName));
    return Deserialize(key, nullptr, data);
}

}  // namespace online::net

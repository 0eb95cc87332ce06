// Feeds arbitrary bytes to the frame reader as a server would send them, in pieces, and decodes every
// frame that comes out as its opcode's message. The first byte chooses whether headers are enciphered.
// Built as a fuzzer with clang (PERSIO_FUZZ); its corpus also runs as a normal test.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "online/net/arc4.h"
#include "online/net/frame_reader.h"
#include "online/net/my_serialize.h"
#include "online/net/packet_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace online::net;
    if (size == 0) return 0;
    const bool enciphered = data[0] & 1;
    const size_t piece = 1 + (data[0] >> 1);
    PacketCrypt crypt(Bytes{0x5A, 0x01, 0x02});
    FrameReader reader;
    const FrameReader::Decipher decipher = [&](uint8_t* length) {
        if (enciphered) crypt.Decrypt(length, 0, 4);
    };
    for (size_t at = 1; at < size; at += piece) {
        reader.Feed(ByteView(data + at, std::min(piece, size - at)));
        while (auto frame = reader.Next(decipher)) {
            if (frame->body.empty() || frame->body.size() > size_t(FrameReader::MAX_PACKET_SIZE))
                __builtin_trap();
            const std::string type = PacketManager::Instance().MessageTypeOf(frame->opcode);
            if (type.empty()) continue;
            try {
                const MessagePtr message = MySerialize1().Deserialize(frame->body, type);
                MySerialize1().Serialize(*message);
            } catch (const DecodeError&) {
            }
        }
        if (reader.Failed()) return 0;
    }
    return 0;
}

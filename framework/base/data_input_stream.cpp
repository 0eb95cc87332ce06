#include "framework/base/data_input_stream.h"

#include "framework/base/exceptions.h"

namespace framework {

int8_t DataInputStream::ReadByte() {
    const int byte = Read();
    if (byte == END_OF_DATA) throw EndOfStreamException("read beyond the end of the stream");
    return static_cast<int8_t>(byte);
}

int16_t DataInputStream::ReadShort() {
    const int high = ReadByte();
    const auto low = static_cast<uint8_t>(ReadByte());
    return static_cast<int16_t>(high << 8 | low);
}

}  // namespace framework

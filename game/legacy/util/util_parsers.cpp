// Numbers joined by the master data's separators, innermost first: "," then "&", "@", "#" and "$".
#include <string>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_byte.h"
#include "framework/base/j_number.h"
#include "framework/base/j_short.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "game/legacy/util/util.h"

namespace legacy::util {

using framework::StreamUtil;
using framework::StringUtil;

namespace {

// Splits src and parses each piece, taking the element type from what parse returns. Since parse
// can itself be one of the array readers, each extra dimension needs just one more separator.
// Absent text gives an empty array.
template <class Parse>
auto SplitWith(const std::optional<std::string>& src, std::string_view separator, Parse parse) {
    std::vector<decltype(parse(std::string()))> result;
    if (!src) return result;
    for (const std::string& piece : StringUtil::Split(*src, separator)) result.push_back(parse(piece));
    return result;
}

/// The stored count, checked against the bytes that follow before it sizes anything.
int ReadCount(framework::ByteArrayInputStream& stream, int width, int size) {
    const int n = StreamUtil::ReadInt(stream);
    // A size of -1 means that the stored count decides the length, so it must not be negative.
    // With a fixed size a negative count is let through, and the callers then read no elements.
    if (size == -1 && n < 0) throw framework::IllegalFileException("negative count " + std::to_string(n));
    // Only the elements that will be read have to be present: a count of 1000 with size 10 and
    // width 4 asks for 40 bytes. The product is 64-bit, so a huge count cannot wrap to a small
    // number and pass.
    const int64_t wanted = int64_t{std::min(n, size == -1 ? n : size)} * width;
    if (wanted > stream.Available()) {
        throw framework::EOFException("request[" + std::to_string(wanted) + "] read[" +
                                      std::to_string(stream.Available()) + "]");
    }
    return n;
}

}  // namespace

std::vector<int16_t> Util::GetShortArray(const std::optional<std::string>& src) {
    return SplitWith(src, ",", [](const std::string& s) { return framework::JShort::ParseShort(s); });
}

std::vector<uint8_t> Util::GetByteArray(const std::optional<std::string>& src) {
    return SplitWith(src, ",", [](const std::string& s) {
        // The limits 0 and 255 go to the parser, so the cast to a byte loses nothing.
        return static_cast<uint8_t>(framework::ParseDecimal(s, 0, UINT8_MAX));
    });
}

std::vector<int8_t> Util::GetSByteArray(const std::optional<std::string>& src) {
    return SplitWith(src, ",", [](const std::string& s) { return framework::JByte::ParseByte(s); });
}

std::vector<int32_t> Util::GetIntArray(const std::optional<std::string>& src) {
    return SplitWith(src, ",", [](const std::string& s) { return framework::JInteger::ParseInt(s); });
}

std::vector<std::vector<int16_t>> Util::GetShort2Array(const std::optional<std::string>& src) {
    // Each piece between "&" signs is a row for the one-dimensional reader: "1,2&3" becomes
    // {{1,2},{3}}, and rows may differ in length.
    return SplitWith(src, "&", [](const std::string& s) { return GetShortArray(s); });
}

std::vector<std::vector<int32_t>> Util::GetInt2Array(const std::optional<std::string>& src) {
    return SplitWith(src, "&", [](const std::string& s) { return GetIntArray(s); });
}

std::vector<std::vector<std::vector<int32_t>>> Util::GetInt3Array(const std::optional<std::string>& src) {
    // The outermost separator is split first, which leaves the inner ones whole for the next
    // reader: "1,2&3@4" becomes {{{1,2},{3}},{{4}}}.
    return SplitWith(src, "@", [](const std::string& s) { return GetInt2Array(s); });
}

std::vector<std::vector<std::vector<std::vector<int32_t>>>> Util::GetInt4Array(
    const std::optional<std::string>& src) {
    return SplitWith(src, "#", [](const std::string& s) { return GetInt3Array(s); });
}

std::vector<std::vector<std::vector<std::vector<std::vector<int32_t>>>>> Util::GetInt5Array(
    const std::optional<std::string>& src) {
    // The chain of readers runs from here through "#", "@" and "&" down to ",". A plain "7" is
    // valid at this level too and gives one element in each dimension.
    return SplitWith(src, "$", [](const std::string& s) { return GetInt4Array(s); });
}

// Writes the count as an int and then one byte for each flag, the layout that SbyteArrayToBoolean
// reads back.
framework::Bytes Util::BooleanToByteArray(const std::vector<bool>& bools) {
    framework::ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, static_cast<int>(bools.size()));
    for (const bool b : bools) StreamUtil::WriteByte(os, b ? 1 : 0);
    return os.ToByteArray();
}

// With size -1 the result is as long as the stored count. Otherwise it has exactly size elements:
// missing ones stay false and surplus ones are not read, so 3 stored flags with size 5 end in two
// false values.
std::vector<bool> Util::SbyteArrayToBoolean(framework::ByteView src, int size) {
    framework::ByteArrayInputStream stream(src);
    const int n = ReadCount(stream, 1, size);
    std::vector<bool> result(static_cast<size_t>(size == -1 ? n : size), false);
    const int count = std::min(n, static_cast<int>(result.size()));
    // Only the value 1 counts as true; any other byte reads as false.
    for (int i = 0; i < count; ++i) result[i] = StreamUtil::ReadByte(stream) == 1;
    return result;
}

// Uses the same layout with an int for each value, which is why the reader below passes ReadCount
// a width of 4.
framework::Bytes Util::IntToByteArray(const std::vector<int32_t>& ints) {
    framework::ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, static_cast<int>(ints.size()));
    for (const int32_t v : ints) StreamUtil::WriteInt(os, v);
    return os.ToByteArray();
}

std::vector<int32_t> Util::SbyteArrayToInt(framework::ByteView src, int size) {
    framework::ByteArrayInputStream stream(src);
    const int n = ReadCount(stream, 4, size);
    std::vector<int32_t> result(static_cast<size_t>(size == -1 ? n : size), 0);
    // The smaller of the two lengths bounds the loop, so a fixed size never reads past the result
    // and a short array keeps its trailing zeros.
    const int count = std::min(n, static_cast<int>(result.size()));
    for (int i = 0; i < count; ++i) result[i] = StreamUtil::ReadInt(stream);
    return result;
}

}  // namespace legacy::util

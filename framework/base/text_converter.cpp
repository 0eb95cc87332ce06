#include "framework/base/text_converter.h"

#include <cerrno>
#include <cstdint>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/base/utf8.h"

namespace framework {

namespace {

/// Converts from the front of `input` until it ends (true) or holds something unconvertible (false).
bool ConvertRun(iconv_t converter, std::string_view& input, std::string& output) {
    while (!input.empty()) {
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        char* out = buffer;
        size_t inLeft = input.size();
        size_t outLeft = sizeof buffer;
        const bool stuck = iconv(converter, &in, &inLeft, &out, &outLeft) == SIZE_MAX && errno != E2BIG;
        output.append(buffer, out);
        input = {in, inLeft};
        if (stuck) return false;
    }
    return true;
}

bool IsOpen(iconv_t converter) {
    return reinterpret_cast<intptr_t>(converter) != -1;
}

}  // namespace

TextConverter::TextConverter(std::string_view encoding) {
    // Japanese files mean code page 932, in which 0x5C is still the backslash.
    const std::string name(IsShiftJis(encoding) ? "CP932" : encoding);
    decoder_ = iconv_open("UTF-8", name.c_str());
    encoder_ = iconv_open(name.c_str(), "UTF-8");
    if (IsOpen(decoder_) && IsOpen(encoder_)) return;

    if (IsOpen(decoder_)) iconv_close(decoder_);
    if (IsOpen(encoder_)) iconv_close(encoder_);
    throw ArgumentException("unknown encoding: " + name);
}

TextConverter::~TextConverter() {
    iconv_close(decoder_);
    iconv_close(encoder_);
}

bool TextConverter::IsUtf8(std::string_view encoding) {
    return StringEx::EqualsIgnoreCase(encoding, "UTF-8");
}

bool TextConverter::IsShiftJis(std::string_view encoding) {
    return StringEx::EqualsIgnoreCase(encoding, "Shift_JIS");
}

std::string TextConverter::Decode(ByteView bytes) {
    std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    while (!ConvertRun(decoder_, input, text)) {
        AppendCodePoint(text, REPLACEMENT_CHARACTER);
        if (!input.empty()) input.remove_prefix(1);
    }
    return text;
}

Bytes TextConverter::Encode(std::string_view text) {
    std::string output;
    while (!ConvertRun(encoder_, text, output)) {
        if (!text.empty()) TakeCodePoint(text);
        std::string_view substitute = "?";
        ConvertRun(encoder_, substitute, output);
    }
    return {output.begin(), output.end()};
}

}  // namespace framework

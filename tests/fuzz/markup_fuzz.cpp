// Lays out arbitrary marked-up texts in a box that the first two bytes size, and types them out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/graphics/text_layout.h"
#include "framework/graphics/text_markup.h"
#include "framework/text/language.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

fuzz::Seeds Texts() {
    fuzz::Seeds seeds;
    int n = 0;
    for (const char* text : {"\x40\x20<co=FF0000>あ</co><br>いう", "\x80\x10<po=c>dog<br><st=1>bold</st>",
                             "\x20\x40<si=20>big</si><bl=3>blink</bl><bo=1,2,3>line</bo>",
                             "\x00\x00<pic=p,0,1,1,0>x<co=>y</co><po=rb>z", "\xff\xff<<<br>>>><co=1,2"}) {
        seeds.push_back({"text-" + std::to_string(n++), fuzz::BytesOf(text)});
    }
    // Texts that once hung the layout or lost a letter: a stray byte in a box 10 pixels wide in Japanese, and
    // combining marks at a wrap and after a tag.
    seeds.push_back({"stray-byte", {0x0a, 0x00, '2', 0x8c, '%'}});
    seeds.push_back(
        {"marks", fuzz::BytesOf("\x19\x40Joue\u0301r c\u0327a<co=1>e</co>\u0301 \u304B\u3099\x8c")});
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int TYPING_FRAMES = 8;
    fuzz::WriteSeedsOnce(Texts);
    if (size < 2) return 0;
    framework::Language::language_ =
        data[0] % 2 ? framework::Language::ENGLISH : framework::Language::JAPANESE;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        if (const auto tag =
                framework::MarkupTag::Parse(std::string_view(text).substr(open, close - open + 1))) {
            tag->GetNumber();
            tag->GetColor();
            tag->GetAnchor();
            tag->GetPictograph();
        }
    }
    framework::TextLayout::RemoveColorTag(text);

    framework::TextLayout layout(data[1] % 2, true);
    const auto side = [](uint8_t byte) { return byte < 8 ? framework::TextLayout::UNBOUNDED : float(byte); };
    layout.SetSize(side(data[0]), side(data[1]));
    layout.SetSpeed(500);
    layout.SetText(text);
    for (int frame = 0; frame < TYPING_FRAMES && !layout.IsEnd(); ++frame) layout.Frame();
    layout.Flush();
    layout.GetHeight();
    return 0;
}
